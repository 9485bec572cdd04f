#include "outside/arncalc/Roots.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace arn {

double BrentRoot(const std::function<double(double)>& f, double a, double b, double tol)
{
    double fa = f(a), fb = f(b);
    if (!std::isfinite(fa) || !std::isfinite(fb))
        return -9e32;
    // Grow the bracket in both directions until the sign changes, on the
    // side nearer to zero first. A probe where f is not defined (a safety
    // factor whose driving sum has run out) is drawn back halfway towards
    // the end it grew from, so that a root close to where f ends is still
    // bracketed; a side that cannot grow any more is given up.
    double step[2] = {1.6 * (b - a), 1.6 * (b - a)};
    bool open[2] = {true, true};
    for (int i = 0; i < 200 && fa * fb > 0 && (open[0] || open[1]); ++i) {
        int side = std::fabs(fa) < std::fabs(fb) ? 0 : 1;
        if (!open[side])
            side = 1 - side;
        const double x = side ? b + step[1] : a - step[0];
        const double fx = f(x);
        if (!std::isfinite(fx)) {
            step[side] /= 2;
            open[side] = step[side] > 1e-9 * std::max(1.0, b - a);
            continue;
        }
        (side ? b : a) = x;
        (side ? fb : fa) = fx;
        step[0] = step[1] = 1.6 * (b - a);
    }
    if (fa * fb > 0)
        return -9e32;
    if (fa == 0)
        return a;
    if (fb == 0)
        return b;
    double c = a, fc = fa, d = b - a, e = d;
    for (int it = 0; it < 200; ++it) {
        if (fb * fc > 0) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double t = 2 * 2.2e-16 * std::fabs(b) + 0.5 * tol;
        const double m = 0.5 * (c - b);
        if (std::fabs(m) <= t || fb == 0)
            return b;
        if (std::fabs(e) >= t && std::fabs(fa) > std::fabs(fb)) {
            double p, q;
            const double s = fb / fa;
            if (a == c) {
                p = 2 * m * s;
                q = 1 - s;
            } else {
                const double qq = fa / fc, r = fb / fc;
                p = s * (2 * m * qq * (qq - r) - (b - a) * (r - 1));
                q = (qq - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            else
                p = -p;
            if (2 * p < std::min(3 * m * q - std::fabs(t * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = m;
                e = m;
            }
        } else {
            d = m;
            e = m;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > t ? d : (m > 0 ? t : -t);
        fb = f(b);
        if (!std::isfinite(fb))
            return -9e32;
    }
    return b;
}

} // namespace arn
