#pragma once
// Crossings of infinite lines with lines and conics. Whether a crossing also
// lies on a segment is the caller's test (CDLineM::IsOnline).
#include "geometry/DLine.h"
#include "geometry/DPoint.h"

class CQuadCurve;

// a.x b.y - a.y b.x, 0 below 1e-13; blank when a vector is unset.
inline double Det(CDPointM a, CDPointM b)
{
    if (!a.IsValid() || !b.IsValid())
        return BLANK_DOUBLE;
    const double d = a.x * b.y - a.y * b.x;
    return IsZero(d, 1e-13) ? 0.0 : d;
}
// Crossing of the lines through two segments; unset when they run parallel
// (cross product of the vectors below 1e-13) or a segment is unset. Inline:
// the searches cross every edge they meet.
inline CDPointM GetLineCross(const CDLineM* l1, const CDLineM* l2)
{
    const CDPointM& p1 = l1->start;
    const CDPointM& v1 = l1->vector;
    const CDPointM& p2 = l2->start;
    const CDPointM& v2 = l2->vector;
    if (!p1.IsValid() || !p2.IsValid())
        return CDPointM();
    const CDPointM s = p2 - p1;
    const double d = Det(v1, v2 * (-1));
    // Blank as well as zero: an unset vector has no direction to cross.
    if (d == 0.0 || !IsValidValue(d))
        return CDPointM();
    const double t = (v2.x * s.y - v2.y * s.x) / d;
    return p1 + v1 * t;
}
// Crossings of a line with a conic; unset outputs where there is none, or
// where the crossing lies off the curve's branch.
void GetLineCross(const CDLineM* line, const CQuadCurve* curve, CDPointM& p1, CDPointM& p2);
