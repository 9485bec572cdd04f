#pragma once
// CArcEnd: one end of a piece of a circle arc, the point with its direction
// seen from the centre. The measures of a piece (length, the area between
// arc and chord, its centroid) come from its two ends. CArcPieces measures
// the pieces of one line from left to right, as the slices of a slip circle
// are made: the right end of a piece serves as the left end of the next one
// on the same arc instead of being worked out again.
#include "geometry/DPoint.h"

#include <cstdint>

class CCompoundLine;
class CQuadCurve;

class CArcEnd
{
public:
    CDPointM point;
    bool onArc = false; // a point on a circle, on its branch; angle is set
    double angle = 0;

    CArcEnd() = default;
    CArcEnd(const CQuadCurve& curve, CDPointM p);

    // Direction of p seen from c, in (-pi, pi].
    static double AngleFrom(const CDPointM& c, const CDPointM& p);
    static bool NearHalfTurn(double a);
    // pi with the sign of the other end of the arc, so that an end on the
    // left of the horizontal diameter joins the half the other end lies in.
    // When the other end is the right end of that diameter (angle 0) only the
    // branch tells which half is meant; the lower half then runs from -pi to 0.
    static double HalfTurnTowards(double other, int branch);

    // The angles of the piece between two ends and the radius; false unless
    // both ends lie on the arc.
    static bool Angles(
        const CQuadCurve& curve, const CArcEnd& e1, const CArcEnd& e2, double& a1, double& a2, double& r);
    // Those of length, area and centroid that are asked for (not null).
    static void Measures(const CQuadCurve& curve, const CArcEnd& e1, const CArcEnd& e2, double* length, double* area,
        CDPointM* centroid);
    // The same, given the radius GetCircleInfo gives for the curve.
    static void Measures(const CQuadCurve& curve, double radius, const CArcEnd& e1, const CArcEnd& e2, double* length,
        double* area, CDPointM* centroid);

private:
    friend class CArcPieces;
    // A circle with all its coefficients set: the only curve an end can lie on.
    static bool IsCircle(const CQuadCurve& curve);
    // Sets onArc and angle for point on curve, a circle IsCircle passed.
    void Place(const CQuadCurve& curve);
    // The same given the circle's centre, as GetCircleInfo gives it, and whether it is set.
    void Place(const CQuadCurve& curve, const CDPointM& centre, bool centreSet);
    // The angles of two ends on the arc, an end at the half turn joining the other's half.
    static bool HalfTurns(const CQuadCurve& curve, const CArcEnd& e1, const CArcEnd& e2, double& a1, double& a2);
    // Those of a piece of the circle around centre.
    static void Measures(const CDPointM& centre, bool arc, double a1, double a2, double r, double* length, double* area,
        CDPointM* centroid, bool centroidY = true);
};

class CArcPieces
{
public:
    explicit CArcPieces(const CCompoundLine& line)
        : m_line(line)
    {
    }

    // As CCompoundLine::GetArcMeasures.
    void Measures(double x1, double x2, double* length, double* area, CDPointM* centroid);
    // The same, given the line's lower y at x1 and x2 (GetY(x, false)) as the
    // caller has them, or blank to have them sought.
    void Measures(double x1, double x2, double lower1, double lower2, double* length, double* area, CDPointM* centroid);
    // Whether the centroids are given without their y (left blank), for a
    // caller that reads only their x.
    void SetCentroidYLeftOut(bool out) { m_centroidYOut = out; }
    // Whether the line is an arc at the middle of the last piece measured,
    // as CCompoundLine::IsCurve((x1 + x2) / 2) tells.
    bool LastOnArc() const { return m_onArc; }

private:
    // CCompoundLine::GetID(x), the segment found last tried first.
    int SegmentAt(double x);
    // The same by GetID itself, kept as the hint.
    int FindSegment(double x);

    const CCompoundLine& m_line;
    // The right end of the last piece measured on an arc: the arc's
    // segment, the exact bits of its x and the end.
    int m_segment = -1;
    uint64_t m_x = 0;
    CArcEnd m_end;
    // The curve of segment m_curveOf.
    int m_curveOf = -1;
    const CQuadCurve* m_curve = nullptr;
    // The radius of the arc of segment m_radiusOf: the same for every piece on it.
    int m_radiusOf = -1;
    double m_radius = 0;
    // Its centre as GetCircleInfo gives it, and whether the centre is set.
    CDPointM m_centre;
    bool m_centreSet = false;
    bool m_circle = false;
    bool m_onArc = false;
    bool m_centroidYOut = false;
    // The segment GetID found last, its x range as GetID tests it and the
    // highest end of the segments before it: an x beyond that end lies on
    // none of them, so in the range it is on this segment first.
    int m_hintSegment = -1;
    double m_hintLo = 0, m_hintHi = 0, m_hintBefore = 0;
};
