#include "outside/arninput/Arc.h"

#include <cmath>
#include <numbers>

namespace arn {

namespace {

// The angles of the arc's start and the signed turn to its end, the way
// round that passes the lower halfway point.
void ArcSweep(const CArc& a, double& from, double& turn)
{
    from = std::atan2(a.start.y - a.center.y, a.start.x - a.center.x);
    const double to = std::atan2(a.end.y - a.center.y, a.end.x - a.center.x);
    double ccw = std::fmod(to - from, 2 * std::numbers::pi);
    if (ccw < 0)
        ccw += 2 * std::numbers::pi;
    // Counter-clockwise from the start the halfway point lies at from +
    // ccw / 2; the other way round it lies opposite. Take the lower one.
    const double mid = from + ccw / 2;
    turn = std::sin(mid) <= 0 ? ccw : ccw - 2 * std::numbers::pi;
}

} // namespace

void CArc::GetSweep(double& from, double& turn) const { ArcSweep(*this, from, turn); }

CDPoint CArc::PointAt(double angle) const
{
    return CDPoint(center.x + r * std::cos(angle), center.y + r * std::sin(angle));
}

CDPoint CArc::GetMid() const
{
    double from, turn;
    ArcSweep(*this, from, turn);
    const double t = from + turn / 2;
    return CDPoint(center.x + r * std::cos(t), center.y + r * std::sin(t));
}

int CArc::CrossAL(const CDPoint& a, const CDPoint& b, double tol, CDPoint& c1, CDPoint& c2) const
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    if (!(r > 0) || !(len2 > 0))
        return 0;
    // |a + t (b - a) - centre| = r
    const double fx = a.x - center.x, fy = a.y - center.y;
    const double B = 2 * (fx * dx + fy * dy);
    const double C = fx * fx + fy * fy - r * r;
    const double disc = B * B - 4 * len2 * C;
    if (disc < 0)
        return 0;
    double from, turn;
    ArcSweep(*this, from, turn);
    const double root = std::sqrt(disc);
    const double ts[2] = {(-B - root) / (2 * len2), (-B + root) / (2 * len2)};
    const double slack = std::max(tol, 0.0);
    int n = 0;
    for (int k = 0; k < (root > 0 ? 2 : 1); ++k) {
        const double t = ts[k];
        if (t < -slack || t > 1 + slack)
            continue;
        const CDPoint p(a.x + t * dx, a.y + t * dy);
        // On the arc when the turn from the start to the point lies within
        // the arc's own turn (same sense).
        double d = std::atan2(p.y - center.y, p.x - center.x) - from;
        d = std::fmod(d, 2 * std::numbers::pi);
        if (turn >= 0 && d < 0)
            d += 2 * std::numbers::pi;
        if (turn < 0 && d > 0)
            d -= 2 * std::numbers::pi;
        if (std::fabs(d) > std::fabs(turn) + 1e-12)
            continue;
        (n == 0 ? c1 : c2) = p;
        ++n;
    }
    return n;
}

} // namespace arn
