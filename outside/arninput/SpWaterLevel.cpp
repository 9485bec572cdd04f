/*
 * Fits a water line to the terrain, tests whether the stored water still follows a given line, and
 * draws a water line with its mark. Fitting and testing take heights from the same interpolation,
 * so they agree between vertices and beyond the ends. The fit replaces the shape's points, the
 * test only reads them, and the drawing uses nothing but its arguments.
 */
#include "outside/arninput/SpWaterLevel.h"

#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/ViewInf.h"

#include <algorithm>
#include <cmath>

namespace arn {

namespace {

// y of the polyline at x, its end values carried on level beyond its ends.
double LevelAt(const std::vector<CDPoint>& line, double x)
{
    // The line must hold at least one point; both callers rule out an empty one first.
    if (x <= line.front().x)
        return line.front().y;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const CDPoint& a = line[i];
        const CDPoint& b = line[i + 1];
        // From (0,10) to (4,12), x = 1 gives 10 + 2 * 1 / 4 = 10.5. The equal-x case avoids
        // dividing by zero.
        if (x >= a.x && x <= b.x)
            return b.x == a.x ? std::min(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return line.back().y;
}

} // namespace

void CSpWaterLevel::CreateFitSuii(const CShape& terrain, const std::vector<CDPoint>& line)
{
    // The terrain must be another shape, since its points are read after this.
    RemoveAll();
    if (line.size() < 2 || terrain.GetSize() < 2) {
        for (const CDPoint& p : line)
            Add(p.x, p.y);
        return;
    }
    double left = terrain.GetAt(0)->x, right = left;
    std::vector<double> xs;
    for (int i = 0; i < terrain.GetSize(); ++i) {
        left = std::min(left, terrain.GetAt(i)->x);
        right = std::max(right, terrain.GetAt(i)->x);
        xs.push_back(terrain.GetAt(i)->x);
    }
    for (const CDPoint& p : line)
        xs.push_back(p.x);
    std::vector<CDPoint> crossings;
    // Without a point at each crossing, a straight piece between neighbouring vertices could cut
    // through the ground.
    for (size_t i = 0; i + 1 < line.size(); ++i)
        if (terrain.GetCrossPoint(line[i], line[i + 1], crossings) > 0)
            for (const CDPoint& c : crossings)
                xs.push_back(c.x);
    std::sort(xs.begin(), xs.end());
    const bool lower = CConditionList::GetFitWtoG() != 0;
    std::vector<CDPoint> fitted;
    for (double x : xs) {
        // Sorting has put equal x values side by side, so comparing with the last kept point
        // removes duplicates.
        if (!fitted.empty() && x - fitted.back().x < 1e-9)
            continue;
        // The line's own points keep their levels as typed (an interpolation
        // would give them back a hair off); the others take the line's.
        const auto own = std::find_if(line.begin(), line.end(), [x](const CDPoint& p) { return p.x == x; });
        double y = own != line.end() ? own->y : LevelAt(line, x);
        // Beyond the terrain there is no ground to fit to.
        if (double ground = 0; x >= left && x <= right && lower && terrain.GetYAt(x, ground))
            y = std::min(y, ground);
        fitted.push_back(CDPoint(x, y));
    }
    for (const CDPoint& p : fitted)
        Add(p.x, p.y);
}

bool CSpWaterLevel::FollowsLine(const std::vector<CDPoint>& line) const
{
    if (line.empty() || GetSize() == 0)
        return line.empty() && GetSize() == 0;
    // LevelAt runs level past the ends, so heights alone would not reveal water that is shorter or
    // longer than the line.
    if (GetAt(0)->x != line.front().x || GetAt(GetSize() - 1)->x != line.back().x)
        return false;
    for (int i = 0; i < GetSize(); ++i) {
        const CDPoint& p = *GetAt(i);
        // Written as a negated <= so that a NaN height counts as a mismatch.
        if (!(std::abs(LevelAt(line, p.x) - p.y) <= 1e-6))
            return false;
    }
    return true;
}

void CSpWaterLevel::LineWaterLev(
    CDC* dc, const ViewInf& view, bool rightUpper, double xl, double yl, double xr, double yr)
{
    if (!dc || !isvalids(xl) || !isvalids(yl) || !isvalids(xr) || !isvalids(yr))
        return;
    CPen pen(PS_DASH, 1, RGB(0, 0, 255));
    CPen* old = dc->SelectObject(&pen);
    const CPoint a = view.DPtoLP(xl, yl);
    const CPoint b = view.DPtoLP(xr, yr);
    dc->MoveTo(a);
    dc->LineTo(b);
    // The mark: 8 device units wide, its tip on the line.
    const double t = rightUpper ? 0.75 : 0.25;
    // With ends at x 100 and 200, a fraction of 0.75 puts the tip at 175.
    const CPoint tip(a.x + int((b.x - a.x) * t), a.y + int((b.y - a.y) * t));
    CPen solid(PS_SOLID, 1, RGB(0, 0, 255));
    dc->SelectObject(&solid);
    const CPoint mark[4] = {tip, CPoint(tip.x - 4, tip.y - 7), CPoint(tip.x + 4, tip.y - 7), tip};
    dc->Polyline(mark, 4);
    // The earlier pen goes back before the two local pens are destroyed, so the context is not
    // left holding either.
    dc->SelectObject(old);
}

} // namespace arn
