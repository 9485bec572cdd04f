#pragma once
// CCalcBase: a slice method computing the safety factor of one slip line for
// one slice list. CCalcFellenius: the Fellenius method, for the normal case
// and, with liquefaction, the seismic case.
#include "framework/String.h"
#include "geometry/DPoint.h"
#include "stability/SpLoadThrust.h"

#include <vector>

class CCompoundLine;
class CPrmResult;
class CSliceList;

class CCalcBase
{
public:
    int nMethod = -1;
    CString strName;
    const CPrmResult* pResult = nullptr;
    CSliceList* pList = nullptr;
    const CCompoundLine* pLine = nullptr;
    // Set by a search, which reads only a list's total W, N, S, T and Te and
    // its safety factor: the other totals and what of the slices feeds none
    // of them (the strength ranges, the heights of the centroids, a slice's
    // heights of soil and water and its ground, water and base levels, the
    // thickness of the parts at the centroid, the effective weights and
    // stresses where no FL is found from them) is then left unmade.
    bool bTotalsOnly = false;

    CCalcBase() = default;
    virtual ~CCalcBase() = default;

    void Init()
    {
        nMethod = -1;
        strName.Empty();
        pResult = nullptr;
        pList = nullptr;
        pLine = nullptr;
        bTotalsOnly = false;
    }
    virtual void CalcFs() = 0;
    // Whether the list of a calculation case gets forces: a case that gets
    // none comes out with its W, N, S, T and Fs blank whatever its slices.
    virtual bool GivesForces(int calcCase) const = 0;
};

class CCalcFellenius : public CCalcBase
{
public:
    CCalcFellenius() { Init(); }

    void Init()
    {
        CCalcBase::Init();
        nMethod = 0;
        strName = CString(u"Fellenius法");
    }
    void CalcFs() override;
    // Only the normal case: CalcFsQuake computes nothing.
    bool GivesForces(int calcCase) const override { return calcCase == 0; }
    void CreateSliceObject();
    void SetSliceParam();
    // A slice whose strength is still blank after the reference section
    // fails the list.
    void CalcFsNormal();
    // The seismic case computes no forces: its N, T and S stay blank.
    void CalcFsQuake() { }
    void SetSliceRange();

private:
    // The arc's area and centroid under a slice, by slice index: found with
    // its base length when the slice is made, taken when its weight is. The
    // slip line's lower y at the slice's middle comes with them from the
    // middle profile (blank where the part was measured apart from it).
    struct ArcPart
    {
        const CCompoundLine* line;
        double xL, xR, area;
        CDPointM centroid;
        double slipMiddle;
    };
    const ArcPart& GetArcPart(int slice, double xL, double xR);
    // The inclination of a slice's base in degrees with the sine and cosine of
    // it in radians, by slice index: taken once when the slice's loads and
    // water are found, and handed to its forces when the inclination is still
    // the same.
    struct Incline
    {
        double alpha, sinA, cosA;
    };
    // SetSliceParam's and CalcFsNormal's work with the rounding rules in the
    // form they chose (SetSliceParam's also with bTotalsOnly at hand as a
    // constant, so that a search's loops carry none of what it leaves out).
    template <bool TotalsOnly, class Rules> void SetSliceParamBy(const Rules& rules);
    template <class Rules> void CalcFsNormalBy(const Rules& rules);
    std::vector<ArcPart> m_arcParts;
    std::vector<Incline> m_inclines;
    // The directions of the section's loads, by load, for the slip line at hand.
    std::vector<CSpLoadThrust> m_thrusts;
    bool IsLiquid() const;
};
