#include "geometry/FlatLine.h"

#include "geometry/CommonFunc.h"
#include "geometry/DPolyM.h"

CFlatLine::CFlatLine(const CDPolyM& poly)
    : m_source(&poly)
{
    poly.GetRangeX(m_min, m_max);
    // The closing segment is never scanned.
    for (int k = 0; k + 1 < poly.GetSize(); ++k) {
        const CDPointM a = poly.GetPoint(k);
        const CDPointM b = poly.GetPoint(k + 1);
        if (!a.IsValid() || !b.IsValid())
            continue;
        // IsInRange's own bounds.
        m_segments.push_back({b.x < a.x ? b.x : a.x, a.x < b.x ? b.x : a.x, CDLineM(a, b)});
    }
    for (size_t k = 1; k < m_segments.size() && m_rising; ++k)
        m_rising = !(m_segments[k].lo < m_segments[k - 1].lo);
}

double CFlatLine::GetY(double x) const
{
    if (!IsValidValue(m_min) || !IsInRange(m_min, m_max, x) || !IsValidValue(x))
        return BLANK_DOUBLE;
    for (const Segment& s : m_segments) {
        if (IsLess(x, s.lo, 1e-13) || IsGreater(x, s.hi, 1e-13))
            continue;
        const double y = s.line.GetY(x);
        if (IsValidValue(y))
            return y;
    }
    return BLANK_DOUBLE;
}

double CFlatLine::GetYmax(double x) const
{
    double y = BLANK_DOUBLE, ymax = BLANK_DOUBLE;
    GetYAndYmax(x, y, ymax);
    return ymax;
}

void CFlatLine::GetYAndYmax(double x, double& y, double& ymax) const
{
    y = ymax = BLANK_DOUBLE;
    if (!IsValidValue(x))
        return;
    // GetY answers only within the line's range; its answer is the first
    // segment's that has one.
    bool wantY = IsValidValue(m_min) && IsInRange(m_min, m_max, x);
    for (const Segment& s : m_segments) {
        // lo - x > 1e-13 holds for every later segment once it holds for
        // one whose lo is no greater: the rest are all passed by.
        if (IsLess(x, s.lo, 1e-13)) {
            if (m_rising)
                break;
            continue;
        }
        if (IsGreater(x, s.hi, 1e-13))
            continue;
        const double v = s.line.GetY(x);
        if (!IsValidValue(v))
            continue;
        if (wantY) {
            y = v;
            wantY = false;
        }
        if (!IsValidValue(ymax) || IsGreater(v, ymax, 1e-13))
            ymax = v;
    }
}
