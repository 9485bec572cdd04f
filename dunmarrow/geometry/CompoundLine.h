#pragma once
// CCompoundLine: a line of straight and curved segments, the slip surface of
// the stability calculation. Segment i runs from point i to point i+1 and has
// the shape of curve i: the arc of that curve (on its branch) when it is a
// curve, else the straight segment. The curve kept with the last point has
// no segment. Points and curves are added together, so both lists have the
// same count. Questions without an answer give -1, 0, false, the blank value
// or the unset point.
#include "geometry/DLine.h"
#include "geometry/DPolyM.h"
#include "geometry/QuadCurve.h"

class CArchive;
class CViewInfo;

class CCompoundLine
{
public:
    CDPolyM m_aPoint;
    CQuadCurveArray m_aCurve;

    CCompoundLine() = default;
    ~CCompoundLine() { Init(); }
    CCompoundLine(const CCompoundLine&) = delete;
    CCompoundLine& operator=(const CCompoundLine&) = delete;

    void Init();
    // The points, then the curves; Load appends. The version is not used.
    void Store(CArchive& ar, long version) const;
    void Load(CArchive& ar, long version);
    void Copy(const CCompoundLine* other);
    bool IsSame(const CCompoundLine* other) const;
    bool IsValid() const;

    void AddData(CDPointM pt, CQuadCurve curve, int flag);
    void AddData(CDPointM pt, int flag);
    void InsertData(int index, CDPointM pt, CQuadCurve curve, int flag);
    void InsertData(int index, CDPointM pt, int flag);
    void SetFlag(int index, int flag);

    // Each segment with the pen selected into the view's device context;
    // noRadii leaves out the radii of circular segments.
    void Draw(CViewInfo* view, bool noRadii) const;

    int GetSize() const { return m_aPoint.GetSize(); }
    // The segment at x (the ends widened by NEAREQUAL()), or -1.
    int GetID(double x) const;
    // The segment on which the point lies (the earlier one at a shared vertex), or -1.
    int GetID(CDPointM pt) const;
    bool IsCurve(double x) const;
    bool IsCurve(CDPointM pt) const;
    bool IsOnline(CDPointM pt) const;
    bool IsOverhang() const;

    double GetY(double x, bool upper) const;
    double GetYmax(double x, bool upper) const;
    // Measures between two x on one segment (the one at their middle).
    double GetLength(double x1, double x2) const;
    double GetKoArea(double x1, double x2) const;
    CDPointM GetKoCenterBalance(double x1, double x2) const;
    // Those of the three above that are asked for (not null), finding the
    // segment and the arc's angles once.
    void GetArcMeasures(double x1, double x2, double* length, double* area, CDPointM* centroid) const;

    void GetCrossPointAry(const CDPolyM* poly, CDPolyM& out, double tolerance) const;
    void GetCrossPointAry(CDLineM line, CDPolyM& out, double tolerance) const;
    // The point halfway along the line from a to b.
    CDPointM GetMiddlePoint(CDPointM a, CDPointM b) const;
    // The part of the line from a to b.
    void GetCutCompound(CDPointM a, CDPointM b, CCompoundLine* out) const;
    // Both of the above for a and b on the segments i0 and i1 that GetID
    // gives them, for a caller that asks both and finds the segments once.
    CDPointM GetMiddlePoint(CDPointM a, CDPointM b, int i0, int i1) const;
    void GetCutCompound(CDPointM a, CDPointM b, int i0, int i1, CCompoundLine* out) const;
    double GetAngle(double x, bool upper) const;
    // The line passes through pt in the direction of line there.
    bool IsContactPoint(CDPointM pt, CDLineM line, bool upper) const;
    CDPointM GetStartPoint() const { return m_aPoint.GetStartPoint(); }
    CDPointM GetEndPoint() const { return m_aPoint.GetEndPoint(); }
    bool IsRightUpper() const;
    // Centre and radius of the first circular segment; untouched when none.
    void GetCircle(CDPointM& centre, double& radius) const;
    CDPointM GetCircleMiddlePoint() const;

private:
    CDLineM Segment(int i) const { return CDLineM(m_aPoint.GetPoint(i), m_aPoint.GetPoint(i + 1)); }
    // Curve i when it is a curve, else null. Inline: every height asks for it.
    const CQuadCurve* Arc(int i) const
    {
        const CQuadCurve* c = i >= 0 && i < m_aCurve.GetSize() ? (m_aCurve.begin() + i)->get() : nullptr;
        return c && c->IsCurve() ? c : nullptr;
    }
    int SegmentCount() const;
    // GetY and GetAngle on straight segment i, apart from the arcs' path.
    double StraightY(int i, double x, bool upper) const;
    double StraightAngle(int i) const;
    double PieceLength(int i, const CDPointM& from, const CDPointM& to) const;
};

// The slip line of a circle: a vertical leg 2000 high down to the left end of
// the horizontal diameter, the lower half of the circle, and a leg up again.
void CreateSlideArc(CDPointM centre, double radius, CCompoundLine* out);
// The same with the arc replaced on one side (left when left is true) by the
// vertical leg through p, a point of the lower half.
void CreateSlideArc2(CDPointM centre, double radius, CDPointM p, bool left, CCompoundLine* out);
