#pragma once
// Free functions over points, segments, polylines and conic curves: rectangles
// and axis-parallel segments as polylines, all crossings of two lines (or of a
// line with a curve), self-crossings, the lower profile of two lines, the
// upper profile of an overhanging line and the circle through two points with
// a given tangent. A polyline here never has a closing segment. Points that
// these functions add carry the flag 0; a tolerance of 0 means NEAREQUAL().
#include "geometry/DPoint.h"

class CDLineM;
class CDPolyM;
class CQuadCurve;

// Closed rectangle of 5 points from the left corner round through the other.
void RectanglePoly(CDPointM p1, CDPointM p2, CDPolyM& out);
void RectanglePoly(CDPointM centre, double width, double height, CDPolyM& out);

// Horizontal segment from the smaller x to the larger; the output is left as
// it was when an argument is blank.
void LinePolyY(double y, double x1, double x2, CDPolyM& out);
// The same segment as a CDLineM; unset when an argument is blank.
void LinePolyY(double y, double x1, double x2, CDLineM& out);
// Vertical segment running downwards.
void LinePolyX(double x, double y1, double y2, CDPolyM& out);
void LinePolyX(double x, double y1, double y2, CDLineM& out);

// Tells of the points of a line, given one by one, which DeleteSamePoint
// keeps: a point goes when it and the point given before it are both set and
// closer than the tolerance (0: NEAREQUAL()). The crossing searches keep
// their points this way as they find them instead of collecting them first.
class CSamePointFilter
{
public:
    explicit CSamePointFilter(double tolerance)
        : m_tol(tolerance == 0 ? NEAREQUAL() : tolerance)
    {
    }
    bool Keep(const CDPointM& p)
    {
        const bool keep = !m_any || !(p.IsValid() && m_prev.IsValid() && p.Dist(m_prev) < m_tol);
        m_prev = p;
        m_any = true;
        return keep;
    }

private:
    double m_tol;
    bool m_any = false;
    CDPointM m_prev;
};

// All crossings, ordered by the segments of the second line first and of
// the first line second; consecutive points closer than the tolerance merged.
void CrossPointAry(const CDPolyM* a, const CDPolyM* b, CDPolyM& out, double tolerance);
void CrossPointAry(const CDPolyM* a, const CDLineM* line, CDPolyM& out, double tolerance);
// Crossings with a curve, in the order of the line's segments. A segment
// touching a circle at its top, bottom, left or right yields that point.
void CrossPointAry(const CDPolyM* a, const CQuadCurve* curve, CDPolyM& out, double tolerance);
void CrossPointAry(const CDLineM* line, const CQuadCurve* curve, CDPolyM& out, double tolerance);
// For a line of pieces: the crossings CrossPointAry finds of a with a
// segment, or with a curve of which those with x within [lo, hi] (with
// IsInRange's slack) count, each given to next and added to out when it
// keeps them. out is not cleared.
void AddCrossPoints(const CDPolyM* a, const CDLineM* segment, double tolerance, CSamePointFilter& next, CDPolyM& out);
// The box of a polyline's vertices; false (the box left as it is) when it
// has none or a vertex is unset or no number.
bool PolyVertexBox(const CDPolyM& a, double& x0, double& x1, double& y0, double& y1);
// The box of a polyline's vertices, widened beyond the box that the crossing
// test with a segment gives any of its segments; unusable when a vertex is
// unset or no number.
struct CPolySegmentReach
{
    bool usable = false;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};
CPolySegmentReach PolySegmentReach(const CDPolyM& a, double tolerance);
// True when the segment's box lies apart from the reach of a: then
// AddCrossPoints(a, segment, tolerance, ...) finds no crossing.
bool SegmentMissesReach(const CPolySegmentReach& reach, const CDLineM& segment, double tolerance);
void AddCrossPoints(const CDPolyM* a, const CQuadCurve* curve, double tolerance, double lo, double hi,
    CSamePointFilter& next, CDPolyM& out);
// Crossings of non-adjacent segments; one on an end of the later segment is
// not reported.
void CrossPointSelf(const CDPolyM* poly, CDPolyM& out);

// The lower profile of a and b where both exist, a where b does not.
void GetMinPointArray(const CDPolyM* a, const CDPolyM* b, CDPolyM& out);
// The upper profile of a line that may overhang.
void GetBuryHang(const CDPolyM* poly, CDPolyM& out);
// Circle through p1 with the tangent angle there and through p2; a curve of
// kind 0 when p2 lies on the tangent (no circle exists).
CQuadCurve GetCircle(CDPointM p1, double angle, CDPointM p2, int branch);
