// The nearest-point searches of a shape and its rubber band under mouse input.
#include "framework/DC.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/ViewInf.h"

#include <cmath>

namespace arn {

namespace {

// The foot of the perpendicular from p on the segment a-b, or the nearer end.
CDPoint OnSegment(const CDPoint& p, const CDPoint& a, const CDPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // The negated test also catches a NaN length, so two coinciding ends give a instead of a
    // division by zero.
    if (!(len2 > 0))
        return CDPoint(a.x, a.y);
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
    if (t <= 0)
        return CDPoint(a.x, a.y);
    if (t >= 1)
        return CDPoint(b.x, b.y);
    return CDPoint(a.x + t * dx, a.y + t * dy);
}

} // namespace

void CDPoint::SetRound(double unit)
{
    if (!(unit > 0))
        return;
    // Coordinates at or below -1e32 count as blank and stay as they are. With unit 0.5, 1.3
    // becomes round(2.6) * 0.5 = 1.5.
    for (double* v : {&x, &y})
        if (*v > -1e32)
            *v = std::round(*v / unit) * unit;
}

void CDPoint::SetDigit(int decimals)
{
    x = RoundValue(x, decimals);
    y = RoundValue(y, decimals);
}

CDPoint CShape::FindNearPoint(const CDPoint& p, double& dist) const
{
    // dist is read before it is written: a valid positive value is the search radius, anything
    // else means no limit.
    const double limit = isvalids(dist) && dist > 0 ? dist : INFINITY;
    double best = INFINITY;
    CDPoint found;
    for (int i = 0; i < GetSize(); ++i) {
        const CDPoint& v = *GetAt(i);
        if (!v.IsValidPoint())
            continue;
        const double d = std::hypot(v.x - p.x, v.y - p.y);
        // A point exactly at the limit still counts; of equally near points the first one stays.
        if (d <= limit && d < best) {
            best = d;
            found = CDPoint(v.x, v.y);
        }
    }
    // Without a hit the caller's dist keeps its value, so the returned point has to be tested.
    if (found.IsValidPoint())
        dist = best;
    return found;
}

CDPoint CShape::GetOnlineNear(const CDPoint& p, double& dist, int& index) const
{
    index = -1;
    if (GetSize() < 2)
        return CDPoint();
    // The incoming dist is no limit here, unlike in FindNearPoint. If no segment has two valid
    // ends it stays at 9e32 and index at -1.
    dist = 9e32;
    CDPoint found;
    for (int k = 0; k + 1 < GetSize(); ++k) {
        const CDPoint& a = *GetAt(k);
        const CDPoint& b = *GetAt(k + 1);
        if (!a.IsValidPoint() || !b.IsValidPoint())
            continue;
        const CDPoint c = OnSegment(p, a, b);
        const double d = std::hypot(c.x - p.x, c.y - p.y);
        if (d < dist) {
            dist = d;
            found = c;
            index = k;
            if (d == 0)
                break;
        }
    }
    return found;
}

// The band is static, one for all shapes, so its end points must stay unchanged between drawing
// and erasing.
bool CShape::bMovCap = false;
CDPoint CShape::s_bandFrom;
CDPoint CShape::s_bandTo;

void CShape::OnLButtonDown(CDC*, const ViewInf*, int, const CDPoint&)
{
    // The click redraws the view: the band it had is gone with it.
    bMovCap = false;
}

void CShape::OnMouseMove(CDC* dc, const ViewInf* view, int pointId, const CDPoint& p)
{
    if (!dc || !view)
        return;
    // Under this mode drawing the same line twice restores the pixels. The old band is therefore
    // erased by drawing it again from the saved points, before they are overwritten.
    const int old = dc->SetROP2(R2_NOTXORPEN);
    if (bMovCap) {
        dc->MoveTo(view->DPtoLP(s_bandFrom));
        dc->LineTo(view->DPtoLP(s_bandTo));
        bMovCap = false;
    }
    // An id out of range falls back to the last point; an empty shape gives -1, which the next
    // test rejects.
    const int i = pointId >= 0 && pointId < GetSize() ? pointId : GetSize() - 1;
    if (i >= 0 && GetAt(i)->IsValidPoint() && p.IsValidPoint()) {
        s_bandFrom = *GetAt(i);
        s_bandTo = p;
        dc->MoveTo(view->DPtoLP(s_bandFrom));
        dc->LineTo(view->DPtoLP(s_bandTo));
        bMovCap = true;
    }
    dc->SetROP2(old);
}

} // namespace arn
