#pragma once
// Crossings of infinite lines with lines and conics. Whether a crossing also
// lies on a segment is the caller's test (CDLineM::IsOnline).
#include "geometry/DPoint.h"

class CDLineM;
class CQuadCurve;

// a.x b.y - a.y b.x, 0 below 1e-13; blank when a vector is unset.
double Det(CDPointM a, CDPointM b);
// Crossing of the lines through two segments; unset when they run parallel
// (cross product of the vectors below 1e-13) or a segment is unset.
CDPointM GetLineCross(const CDLineM* l1, const CDLineM* l2);
// Crossings of a line with a conic; unset outputs where there is none, or
// where the crossing lies off the curve's branch.
void GetLineCross(const CDLineM* line, const CQuadCurve* curve, CDPointM& p1, CDPointM& p2);
