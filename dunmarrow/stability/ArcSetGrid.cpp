// Centres of the search kinds.
#include "stability/ArcSet.h"
#include "stability/RepGridInfo.h"
#include "stability/SpBlock.h"

#include <algorithm>
#include <cmath>

std::vector<double> CArcSet::RadiusWalk(double a, double b, double p)
{
    std::vector<double> radii;
    if (!(p > 0) || !IsValidValue(a) || !IsValidValue(b))
        return radii;
    // From 5 to 10 by 2 this gives 5, 7, 9 and then 11 clamped to 10; the next value, 12, ends the
    // loop. The 1e-9 keeps rounding from giving b twice. WalkCount must stay in step with this.
    for (double v = a; v < b + p - 1e-9; v += p) {
        v = std::min(v, b);
        radii.push_back(v);
    }
    return radii;
}

void CArcSet::CreateGridCenters(CDPolyM& centres, CRepGridInfo* grid) const
{
    // Cleared before the size check, so a refused grid leaves no centres from an earlier call.
    centres.RemoveAll(true);
    if (grid)
        grid->Init();
    const int64_t nx = NodeCount(dCenterX1, dCenterX2, dCenterPitchX);
    const int64_t ny = NodeCount(dCenterY1, dCenterY2, dCenterPitchY);
    if (nx <= 0 || ny <= 0 || nx * ny > kMaxCircles)
        return;
    const bool restricted = bRestrict && polyRestrict.GetSize() >= 2;
    CSpBlock area;
    if (restricted)
        area.CDPolyM::Copy(&polyRestrict, true);
    if (grid)
        grid->SetSize(int(nx), int(ny));
    int id = 0;
    for (int j = 0; j < ny; ++j) {
        const double y = std::min(dCenterY1 + j * dCenterPitchY, dCenterY2);
        for (int i = 0; i < nx; ++i) {
            const double x = std::min(dCenterX1 + i * dCenterPitchX, dCenterX2);
            if (!restricted || area.IsInside(CDPointM(x, y))) {
                centres.AddNew(x, y, 0);
                if (grid)
                    grid->SetID(i, j, id);
                // The id is the centre's position in the list, so it advances only when one is
                // added. Nodes outside the polygon get -1 and use up no number.
                ++id;
            } else if (grid) {
                grid->SetID(i, j, -1);
            }
        }
    }
}

void CArcSetPass2::CreateCenterPoint(CDPolyM& centres, CRepGridInfo* grid) const
{
    centres.RemoveAll(true);
    if (grid)
        grid->Init();
    const CDPointM a = ptPass[0], b = ptPass[1];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    if (!(len > 0))
        return;
    double nx = -dy / len, ny = dx / len;
    if (ny < 0) {
        nx = -nx;
        ny = -ny;
    }
    const CDPointM m((a.x + b.x) / 2, (a.y + b.y) / 2);
    for (double r : RadiusWalk(dRange1, dRange2, dRangePitch)) {
        const double h2 = r * r - (len / 2) * (len / 2);
        // A radius below half the distance cannot reach both points: for points 6 apart, 2 is
        // skipped and 3 gives the midpoint. The list may therefore be shorter than the walk.
        if (h2 < 0)
            continue;
        const double h = std::sqrt(h2);
        centres.AddNew(m.x + nx * h, m.y + ny * h, 0);
    }
}
