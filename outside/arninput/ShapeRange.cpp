// The extents of a shape and the parts of it the CAD output draws: heights
// at an x, extreme points, the stretch between two x values and where one
// line leaves another.
#include "outside/arninput/Shape.h"

#include <algorithm>
#include <cmath>

namespace arn {

double CShape::GetY(double x) const
{
    double y = kBlank;
    return GetYAt(x, y) ? y : kBlank;
}

bool CShape::IsVerticalOverhung() const
{
    const CDPoint* last = nullptr;
    for (int i = 0; i < GetSize(); ++i) {
        const CDPoint* p = GetAt(i);
        if (!p->IsValidPoint())
            continue;
        // A step straight up or down, or back to the left, gives true, while an exact repeat of
        // the previous point does not. A line stored right to left is thus reported at its first
        // step.
        if (last && p->x <= last->x && !(p->x == last->x && p->y == last->y))
            return true;
        last = p;
    }
    return false;
}

namespace {

// The first given point of the shape that beats every other by `better`.
template <class Better> CDPoint ShapeRangeExtreme(const CShape& s, Better better)
{
    // best starts out invalid, which stands for "none yet" and is also the result for a shape
    // without valid points. The strict comparisons of the callers keep the first of equal points.
    CDPoint best;
    for (int i = 0; i < s.GetSize(); ++i) {
        const CDPoint& p = *s.GetAt(i);
        if (p.IsValidPoint() && (!best.IsValidPoint() || better(p, best)))
            best = p;
    }
    return best;
}

} // namespace

CDPoint CShape::Top() const
{
    return ShapeRangeExtreme(*this, [](const CDPoint& a, const CDPoint& b) { return a.y > b.y; });
}
CDPoint CShape::Bottom() const
{
    return ShapeRangeExtreme(*this, [](const CDPoint& a, const CDPoint& b) { return a.y < b.y; });
}
CDPoint CShape::Left() const
{
    return ShapeRangeExtreme(*this, [](const CDPoint& a, const CDPoint& b) { return a.x < b.x; });
}
CDPoint CShape::Right() const
{
    return ShapeRangeExtreme(*this, [](const CDPoint& a, const CDPoint& b) { return a.x > b.x; });
}

bool CShape::IsPointOnline(const CDPoint& p, double tol) const
{
    if (!p.IsValidPoint())
        return false;
    double dist = kBlank;
    int index = -1;
    GetOnlineNear(p, dist, index);
    // index tells whether a segment was found at all; dist alone does not, as it keeps its
    // starting value when the shape has fewer than two points.
    return index >= 0 && dist <= tol;
}

void CShape::GetShapePointRange(CShape& result, double x1, double x2) const
{
    // result is emptied before the points are read, so it must not be this shape itself.
    result.RemoveAll();
    const double lo = std::min(x1, x2), hi = std::max(x1, x2);
    // Neighbouring segments share a vertex; comparing with the last point added stores it once.
    auto add = [&](double x, double y) {
        const CDPoint* last = result.GetSize() ? result.GetAt(result.GetSize() - 1) : nullptr;
        if (!last || last->x != x || last->y != y)
            result.Add(x, y);
    };
    for (int i = 0; i + 1 < GetSize(); ++i) {
        const CDPoint& a = *GetAt(i);
        const CDPoint& b = *GetAt(i + 1);
        if (!a.IsValidPoint() || !b.IsValidPoint())
            continue;
        // The segment cut to [lo, hi] (a vertical one whole when its x lies in it).
        double t0 = 0, t1 = 1;
        if (a.x != b.x) {
            // From a.x = 0 to b.x = 10 with the range [2, 5], ta is 0.2 and tb 0.5. A segment
            // running to the left gives them in reverse order, hence the min and max.
            const double ta = (lo - a.x) / (b.x - a.x), tb = (hi - a.x) / (b.x - a.x);
            t0 = std::max(0.0, std::min(ta, tb));
            t1 = std::min(1.0, std::max(ta, tb));
        } else if (a.x < lo || a.x > hi) {
            continue;
        }
        // The segment lies wholly outside the range. One that just touches it has t0 == t1 and
        // adds a single point.
        if (t0 > t1)
            continue;
        for (const double t : {t0, t1}) {
            // At 0 and 1 the stored coordinates are taken unchanged, since add compares exactly
            // and a rounded vertex would be stored twice.
            const double x = t == 0 ? a.x : t == 1 ? b.x : a.x + (b.x - a.x) * t;
            const double y = t == 0 ? a.y : t == 1 ? b.y : a.y + (b.y - a.y) * t;
            add(std::clamp(x, lo, hi), y);
        }
    }
}

void CShape::GetShapePointRange(CShape& result, const CDPoint& a, const CDPoint& b) const
{
    GetShapePointRange(result, a.x, b.x);
}

bool CShape::GetShapeNotOverlapRange(const CShape& other, CDPoint& first, CDPoint& second, double tol) const
{
    // The result is one stretch, from the start of the first segment that leaves the other line to
    // the end of the last one. Segments between them that do overlap are included.
    first = second = CDPoint();
    for (int i = 0; i + 1 < GetSize(); ++i) {
        const CDPoint& a = *GetAt(i);
        const CDPoint& b = *GetAt(i + 1);
        if (!a.IsValidPoint() || !b.IsValidPoint())
            continue;
        // Both ends can lie on the other line while the segment cuts across a bend of it; the
        // midpoint catches that.
        const CDPoint mid((a.x + b.x) / 2, (a.y + b.y) / 2);
        if (other.IsPointOnline(a, tol) && other.IsPointOnline(b, tol) && other.IsPointOnline(mid, tol))
            continue;
        if (!first.IsValidPoint())
            first = CDPoint(a.x, a.y);
        second = CDPoint(b.x, b.y);
    }
    return first.IsValidPoint();
}

CDPoint CShape::GetInnerPoint() const
{
    CDPoint p;
    return CalcInnerPoint(p) ? p : CDPoint();
}

} // namespace arn
