/*
 * Rounds by cutting off the fraction and stepping one unit away from zero when that fraction
 * reaches a half, less a small tolerance.
 */
#include "framework/NumberRound.h"

#include <algorithm>
#include <cmath>

double RoundHalfAwayScaled(double s)
{
    const double t = std::trunc(s);
    const double frac = std::fabs(s - t);
    // 1.005 * 100 gives 100.49999999999999, which the tolerance still counts as a half, so the
    // result is 101.
    const double eps = std::max(1e-9, std::fabs(s) * 4e-15);
    if (frac >= 0.5 - eps)
        return t + (s < 0 ? -1.0 : 1.0);
    return t;
}

double RoundHalfAway(double x, int decimals)
{
    if (!std::isfinite(x))
        return x;
    if (decimals >= 0) {
        const double scale = std::pow(10.0, decimals);
        const double s = x * scale;
        if (!std::isfinite(s) || std::fabs(s) >= 4.5e15)
            return x;
        return RoundHalfAwayScaled(s) / scale;
    }
    // Divides by a positive power of ten: 1250 at -2 becomes 12.5, then 13, then 1300.
    const double scale = std::pow(10.0, -decimals);
    return RoundHalfAwayScaled(x / scale) * scale;
}
