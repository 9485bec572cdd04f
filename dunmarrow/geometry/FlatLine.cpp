#include "geometry/FlatLine.h"

#include "geometry/CommonFunc.h"
#include "geometry/DPolyM.h"

#include <algorithm>
#include <cmath>
#include <limits>

CFlatLine::CFlatLine(const CDPolyM& poly)
    : m_source(&poly)
{
    poly.GetRangeX(m_min, m_max);
    m_rangeLo = m_max < m_min ? m_max : m_min;
    m_rangeHi = m_min < m_max ? m_max : m_min;
    // The closing segment is never scanned.
    for (int k = 0; k + 1 < poly.GetSize(); ++k) {
        const CDPointM a = poly.GetPoint(k);
        const CDPointM b = poly.GetPoint(k + 1);
        if (!a.IsValid() || !b.IsValid())
            continue;
        const CDLineM line(a, b);
        if (IsZero(line.vector.x, 1e-13))
            continue;
        // IsInRange's own bounds.
        m_segments.push_back({b.x < a.x ? b.x : a.x, a.x < b.x ? b.x : a.x, 0, line});
    }
    // lo - x only grows with lo where every end is a finite number; else the
    // walk goes on to the last segment.
    const bool finite = std::all_of(m_segments.begin(), m_segments.end(),
        [](const Segment& s) { return std::isfinite(s.lo) && std::isfinite(s.hi); });
    double floor = finite ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    for (size_t k = m_segments.size(); k-- > 0;) {
        if (finite && m_segments[k].lo < floor)
            floor = m_segments[k].lo;
        m_segments[k].floor = floor;
    }
}

namespace {

// CDLineM::GetY for a segment known not upright and an x known set.
inline double FlatLineYAt(const CDLineM& l, double x)
{
    return l.vector.y * ((x - l.start.x) / l.vector.x) + l.start.y;
}

} // namespace

double CFlatLine::GetY(double x) const
{
    if (!IsValidValue(m_min) || IsLess(x, m_rangeLo, 1e-13) || IsGreater(x, m_rangeHi, 1e-13) || !IsValidValue(x))
        return BLANK_DOUBLE;
    for (const Segment& s : m_segments) {
        // lo - x > 1e-13 holds for every later segment once it holds for the
        // least lo among them: the rest are all passed by.
        if (IsLess(x, s.floor, 1e-13))
            break;
        if (IsLess(x, s.lo, 1e-13) || IsGreater(x, s.hi, 1e-13))
            continue;
        const double y = FlatLineYAt(s.line, x);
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
    bool wantY = IsValidValue(m_min) && !IsLess(x, m_rangeLo, 1e-13) && !IsGreater(x, m_rangeHi, 1e-13);
    for (const Segment& s : m_segments) {
        if (IsLess(x, s.floor, 1e-13))
            break;
        if (IsLess(x, s.lo, 1e-13) || IsGreater(x, s.hi, 1e-13))
            continue;
        const double v = FlatLineYAt(s.line, x);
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
