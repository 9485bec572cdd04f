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

// All crossings, ordered by the segments of the second line first and of
// the first line second; consecutive points closer than the tolerance merged.
void CrossPointAry(const CDPolyM* a, const CDPolyM* b, CDPolyM& out, double tolerance);
void CrossPointAry(const CDPolyM* a, const CDLineM* line, CDPolyM& out, double tolerance);
// Crossings with a curve, in the order of the line's segments. A segment
// touching a circle at its top, bottom, left or right yields that point.
void CrossPointAry(const CDPolyM* a, const CQuadCurve* curve, CDPolyM& out, double tolerance);
void CrossPointAry(const CDLineM* line, const CQuadCurve* curve, CDPolyM& out, double tolerance);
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
