#include "geometry/ArcWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>

CArcWindow::CArcWindow(const CCompoundLine& line)
    : m_line(line)
{
    const CDPolyM& points = line.m_aPoint;
    const int n = std::min(points.GetSize() - 1, line.m_aCurve.GetSize());
    double before = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; ++i) {
        const CDPointM* a = points.GetAt(i);
        const CDPointM* b = points.GetAt(i + 1);
        // A segment with an end unset, or not finite, may hold any x.
        if (!a || !b || !IsValidValue(a->x) || !IsValidValue(b->x) || !std::isfinite(a->x) || !std::isfinite(b->x))
            return;
        const double lo = std::min(a->x, b->x), hi = std::max(a->x, b->x);
        const CQuadCurve* curve = line.m_aCurve.GetAt(i);
        if (curve && curve->IsCurve()) {
            // No x in range is then blank either.
            if (!(before <= lo) || !(lo > BLANK_DOUBLE))
                return;
            // Far beyond the widening of the segments' ends by which the
            // line seeks the segment at x, and beyond its rounding.
            const double margin = 1e-6 * (1 + std::fabs(lo) + std::fabs(hi));
            m_lo = lo + margin;
            m_hi = hi - margin;
            m_arc = curve;
            m_plain = curve->B > 0 && curve->C == 0 && curve->E != 0;
            m_second = curve->branch != CQuadCurve::BranchUpper;
            m_A = curve->A;
            m_D = curve->D;
            m_F = curve->F;
            const double b = curve->E;
            m_bb = b * b;
            m_minusB = -b;
            m_4B = 4 * curve->B;
            m_2B = 2 * curve->B;
            return;
        }
        before = std::max(before, hi);
    }
}
