/*
 * Finds where a line meets a conic by putting start + vector * t into the conic's equation and
 * solving the resulting quadratic in t.
 */
#include "geometry/LineCross.h"

#include "geometry/DLine.h"
#include "geometry/QuadCurve.h"

void GetLineCross(const CDLineM* line, const CQuadCurve* curve, CDPointM& p1, CDPointM& p2)
{
    p1.Init();
    p2.Init();
    const CDPointM& p = line->start;
    const CDPointM& v = line->vector;
    if (!p.IsValid() || !v.IsValid() || !curve->IsValid())
        return;
    const double A = curve->A;
    const double B = curve->B;
    const double C = curve->C;
    const double D = curve->D;
    const double E = curve->E;
    const double F = curve->F;
    // For the circle A = B = 1, F = -1 with start (-2, 0) and vector (1, 0), a, b and c are 1, -4
    // and 3, so t is 1 and 3 and the points are (-1, 0) and (1, 0).
    const double a = A * v.x * v.x + B * v.y * v.y + C * v.x * v.y;
    const double b = 2 * (A * p.x * v.x + B * p.y * v.y) + C * (p.x * v.y + p.y * v.x) + D * v.x + E * v.y;
    const double c = A * p.x * p.x + B * p.y * p.y + C * p.x * p.y + D * p.x + E * p.y + F;
    double t1 = 0;
    double t2 = 0;
    SolveQuadratic(a, b, c, t1, t2);
    if (!IsValidValue(t1))
        return;
    p1 = p + v * t1;
    p2 = p + v * t2;
    p1.flag = p2.flag = 0;
    // Each point is tested alone, so one may stay set while the other is cleared.
    if (curve->branch != CQuadCurve::BranchWhole) {
        if (!curve->IsOnlineOfValid(p1))
            p1.Init();
        if (!curve->IsOnlineOfValid(p2))
            p2.Init();
    }
}
