#pragma once
// Computes a case: builds its slices, applies its formula and writes the
// safety factors and required deterrent forces into the case. Also the
// back-calculations of strength and of the yield seismic coefficient.
#include "framework/String.h"
#include "outside/arncalc/SliceList.h"

#include <memory>

namespace arn {

class CArcAnchorResult;
class CCase;
class CConditionList;

class CCalcDriver
{
public:
    CCalcDriver();
    ~CCalcDriver();
    CCalcDriver(const CCalcDriver&) = delete;
    CCalcDriver& operator=(const CCalcDriver&) = delete;

    void SetDataPtr(CCase* c, const CConditionList* cl);
    // The anchors' result of the slip (null: none): the safety factor of
    // each state it solved is the one with the anchors, and the slices'
    // forces are taken at it.
    void SetDataPtrAnchor(const CArcAnchorResult* record) { m_anchor = record; }
    CCase* GetCase() const { return m_case; }
    // The moment centre the residential-land formulas take in place of the
    // case's own (both valid), for every later calculation of the driver.
    void SetMomentCentre(double xo, double yo)
    {
        m_xo = xo;
        m_yo = yo;
    }
    // The formula of the case; false for an index outside 0-11.
    bool CreateCalc(const CCase& c);
    CCalcBase* GetCalc() const { return m_calc.get(); }
    // Nonzero when the case has what its formula needs.
    int CheckCaseParams();
    // The driver's own slice list, built for the case (null when it cannot be).
    CSliceList* CreateSliceList();
    // The driver's own slice list, made empty when it has none yet.
    CSliceList& GetSliceList() { return List(nullptr); }

    // Normal and seismic Fs (-9e32 for a state the case does not compute or
    // that cannot be computed), and Pr at the planned safety factors (-9e32
    // allowed). The slices and their forces go to list when given. Writes the
    // results into the case. Returns a CalcCheck code.
    int KeisanFsPr(
        double& fs, double& fsq, double& pr, double& prq, double pfs, double pfsq, CSliceList* list = nullptr);
    int KeisanFs(double& fs, double& fsq, CSliceList* list = nullptr);
    // Pr at the planned safety factors (as KeisanFsPr): on the given list's
    // slices as they stand when it has some (after KeisanFs, or a ponding
    // list), else on slices built for the case.
    int KeisanPr(double& pr, double& prq, double pfs, double pfsq, CSliceList* list = nullptr);
    // The same on a list that is already built (by SetSliceArray, or the
    // ponding slices CTansuiData::CreatePeculiarData makes with its own
    // water): the list's slices are taken as they are. kCalcNoCrossing for
    // a list without slices.
    int KeisanFsPrOnList(double& fs, double& fsq, double& pr, double& prq, double pfs, double pfsq, CSliceList& list);
    int KeisanFsOnList(double& fs, double& fsq, CSliceList& list);
    // Refills the two lists with the slice forces at the planned safety
    // factors (normal into the first, seismic into the second).
    int KeisanFixNaToGetS(CSliceList& normal, CSliceList& seismic);

    // Back-calculation on a uniform strength along the slip line: c from
    // tanφ, or tanφ from c, so that the state's Fs equals fs. -9e32 when no
    // value gives it.
    double KeisanCFromTF(double tanPhi, double fs, bool seismic);
    double KeisanTFFromC(double c, double fs, bool seismic);
    // c (cFromTanPhi) or tanφ from the other, at the case's assumed Fs, in
    // the case's state (seismic when it computes the seismic state only).
    double KeisanReverse(bool cFromTanPhi, double given);
    // The same on the slices of a list built for the case (SetSliceArray),
    // in the case's state: c from tanφ, tanφ from c. The list keeps the
    // totals of the back-calculation (CSliceList::m_revSC0, m_revSF0) and
    // the slices' forces at the strength found.
    double KeisanCFromTF(CSliceList& list, double tanPhi, double fs);
    double KeisanTFFromC(CSliceList& list, double c, double fs);
    // The line of the back-calculation at Fs on the list's slices: c0, the
    // C at tanφ = 0, and tanφ0, the tanφ at C = 0. False, both blank, when
    // either cannot be found.
    bool KeisanReverse(CSliceList& list, double* c0, double* tanPhi0, double fs);
    // The Kh at which the seismic Fs is 1 (Newmark's yield coefficient).
    // A negative Ky is 0 when the case-wide rule says so.
    double KeisanKhReverse();
    // The same on slices already made (the case's formula and context).
    double KeisanKhReverse(const CSliceList& list);
    // Effective resistance at each slice boundary of the list for the state.
    void GetFullRu(CSliceList& list, int seismic, double fs, std::vector<CDPoint>& points);
    // The least and greatest of those values (both 0 when there is none).
    void GetMinMaxRu(CSliceList& list, int seismic, double fs, double& min, double& max);

    static CString CalcNameFromID(int formula, int ponding = 0, int janbu = 0, int shinJanbu = 0);
    static CString CalcNameFromCase(const CCase& c);

private:
    CSliceList& List(CSliceList* given);
    double CFromTFOnList(CSliceList& list, double tanPhi, double fs, bool seismic);
    double TFFromCOnList(CSliceList& list, double c, double fs, bool seismic);
    double SolveCFromTF(CSliceList& list, double tanPhi, double fs, bool seismic);
    double SolveTFFromC(CSliceList& list, double c, double fs, bool seismic);
    // What a back-calculation leaves in the list: the resisting sums per
    // unit tanφ and per unit C, and the slices' forces of the state at the
    // strength found (when it was found).
    void LeaveReverseTotals(CSliceList& list, double c, double tanPhi, bool seismic);
    // The formula on the list's slices; the results go to the case.
    int Solve(double& fs, double& fsq, double& pr, double& prq, double pfs, double pfsq, CSliceList& list);
    double StateFs(CSliceList& list, bool seismic, const slicekernel::SliceData* d, size_t n);
    // nα of each slice at F for the Bishop and Janbu forms.
    void FillNAlpha(const slicekernel::SliceData* d, std::vector<SliceForce>& forces, double F) const;
    // The R/a cracks and zone sums of the list after a calculation.
    static void FillRa(CSliceList& list);

    CCase* m_case = nullptr;
    const CConditionList* m_cl = nullptr;
    const CArcAnchorResult* m_anchor = nullptr;
    double m_xo = -9e32, m_yo = -9e32;
    std::unique_ptr<CCalcBase> m_calc;
    std::unique_ptr<CSliceList> m_own;
};

} // namespace arn
