#pragma once
// CSpLoad: a load standing on the ground surface of a cross-section, either
// distributed over an x range (intensity varying linearly) or concentrated at
// one x. The inherited points are its drawing line on the surface.
// tagLOADM: what one load puts on one slice. CSpLoadArray: the owning list of
// a section's loads.
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "geometry/CommonFunc.h"
#include "geometry/DPolyM.h"
#include "geometry/Recycled.h"
#include "stability/SpLoadThrust.h"

class CArchive;
class CDPolyMArray;
class CRounding;
class CRoundingRule;
class CViewInfo;

// A slice's load records are made and freed with the slice, circle by circle.
struct tagLOADM : CRecycled<tagLOADM>
{
    int nKind = 0;
    double Q = BLANK_DOUBLE;
    double qLeft = BLANK_DOUBLE;
    double qRight = BLANK_DOUBLE;
    double theta = BLANK_DOUBLE;
    double Qh = BLANK_DOUBLE;
    double QvN = BLANK_DOUBLE;
    double QvT = BLANK_DOUBLE;
    double QN = BLANK_DOUBLE;
    double QT = BLANK_DOUBLE;

    void Init() { *this = tagLOADM(); }
    // No force of the record acts on the slice.
    bool IsZero() const { return Qh == 0 && QvN == 0 && QvT == 0 && QN == 0 && QT == 0; }
};

class CSpLoad : public CDPolyM
{
public:
    CString strName;
    double dQ1 = BLANK_DOUBLE;
    double dQ2 = BLANK_DOUBLE;
    double dX1 = BLANK_DOUBLE;
    double dX2 = BLANK_DOUBLE;
    int nKind = 0; // 0 distributed, 1 concentrated
    int nDirection = 0; // 0 vertical, 1 right, 2 left, 3 angle input
    double dAngle = 0.0; // from the vertical, +90 to the right
    int bAddResist = 1;
    int bAddSlide = 1;
    int bCase[2] = {1, 1}; // acts in the normal / the seismic case

    CSpLoad() { Init(); }

    void Init();
    // Below version 100 the older layout: the points and, from version 12,
    // the case flags. A failed read leaves the load as it was.
    void Store(CArchive& ar, long version) const;
    void Load(CArchive& ar, long version);
    void StoreZr400(CArchive& ar, long version) const;
    void LoadZr400(CArchive& ar, long version);
    void Copy(const CSpLoad* source);
    std::unique_ptr<CSpLoad> Copy() const;
    bool IsSame(const CSpLoad* other) const;

    bool IsDist() const { return nKind == 0; }
    bool IsConcent() const { return nKind == 1; }
    bool IsValidSettings() const;
    bool IsEmptyShape() const { return !IsValidSettings(); }
    // Values outside their input range become blank; the others are rounded
    // to their input pitch.
    void ChangeValid();
    // A distributed load's range from left to right, its intensities going
    // with their ends; a range with an end not given stays as it is.
    void Normalize();
    double GetFlatAngle() const;
    double GetConcentAngle() const;
    bool IsInRange(double a, double b) const;
    // Whether the slice from xLeft to xRight lies under the load, as CalcQ
    // tests it first: a distributed load by the slice's middle, a
    // concentrated one by its x. Most slices lie outside every load.
    bool Covers(double xLeft, double xRight) const
    {
        if (IsDist()) {
            const double m = (xLeft + xRight) / 2.0;
            return dX1 - 1e-8 <= m && m <= dX2 - 1e-8;
        }
        return xLeft - 1e-8 <= dX1 && dX1 <= xRight - 1e-8;
    }
    // What CalcQ finds of the load alone for a slip line of that side.
    CSpLoadThrust GetThrust(bool rightUpper) const;
    // Fills rec for the slice from xLeft to xRight; false when the load does
    // not act on it. alpha: the slip surface's inclination (radians).
    bool CalcQ(bool rightUpper, const CRounding* rounding, double xLeft, double xRight, double width, double alpha,
        tagLOADM& rec) const
    {
        return CalcQ(GetThrust(rightUpper), rounding, xLeft, xRight, width, alpha, rec);
    }
    // The same with the load's thrust found once for many slices.
    bool CalcQ(const CSpLoadThrust& thrust, const CRounding* rounding, double xLeft, double xRight, double width,
        double alpha, tagLOADM& rec) const;
    // The same with the rule of the forces' item (271) taken once for many slices.
    bool CalcQ(const CSpLoadThrust& thrust, const CRoundingRule& round, double xLeft, double xRight, double width,
        double alpha, tagLOADM& rec) const;
    // Rebuilds the drawing line on the surface line (may be null), raised by dy.
    void CreateDrawPoly(const CDPolyM* surface, double dy);
    void Draw(CViewInfo* view, int selected) const;

private:
    void DrawArrows(CViewInfo* view, double phi) const;
};

class CSpLoadArray : public COwnArray<CSpLoad>
{
public:
    CSpLoadArray() = default;
    ~CSpLoadArray() override = default;

    void Init() { RemoveAll(true); }
    void Store(CArchive& ar, long version) const;
    // Appends; a failed read appends nothing.
    void Load(CArchive& ar, long version);
    void Copy(const CSpLoadArray* source);
    bool IsSame(const CSpLoadArray* other) const;
    bool IsValid() const;

    CSpLoad* AddNew(const CString& name);
    CSpLoad* AddNew(const CDPolyM* poly, const CString& name);
    // Deletes load index and answers the load to select next (-1: none).
    int Delete(int index);
    bool IsNameDuplication(const CString& name) const;
    void ConvertPolyArray(CDPolyMArray* out) const;
    void ConvertStratumArray(const CDPolyMArray* polys);
};
