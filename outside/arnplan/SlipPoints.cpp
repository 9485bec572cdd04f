/*
 * Turns a slip line, circle or polyline alike, into a list of points and interpolates elevations
 * along that list.
 */
#include "outside/arnplan/SlipPoints.h"

#include <cmath>
#include <numbers>

namespace arn {

std::vector<std::pair<double, double>> SlipPoints(const slicekernel::Slip& slip)
{
    std::vector<std::pair<double, double>> pts;
    if (slip.circle) {
        // 181 points in rising x: k = 0 gives xc - r, k = 90 the lowest point at yc - r.
        for (int k = 0; k <= 180; ++k) {
            // From the left end round the bottom.
            const double a = (180.0 + k) * std::numbers::pi / 180.0;
            pts.emplace_back(slip.xc + slip.r * std::cos(a), slip.yc + slip.r * std::sin(a));
        }
        return pts;
    }
    for (size_t i = 0; i < slip.line.x.size(); ++i)
        pts.emplace_back(slip.line.x[i], slip.line.y[i]);
    return pts;
}

double SlipY(const std::vector<std::pair<double, double>>& pts, double x, bool& ok)
{
    ok = false;
    // The first piece holding x wins; vertical pieces are skipped, so the divisor stays above
    // zero. From (0, 10) to (4, 6), x = 1 gives t = 0.25 and y = 9.
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        if (x >= pts[i].first && x <= pts[i + 1].first && pts[i + 1].first > pts[i].first) {
            ok = true;
            const double t = (x - pts[i].first) / (pts[i + 1].first - pts[i].first);
            return pts[i].second + t * (pts[i + 1].second - pts[i].second);
        }
    return 0;
}

} // namespace arn
