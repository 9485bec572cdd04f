#include "outside/arncalc/Roots.h"

#include <cmath>
#include <utility>

namespace arn {

double BrentRoot(const std::function<double(double)>& f, double a, double b, double tol)
{
    double fa = f(a), fb = f(b);
    // Grow the bracket in both directions until the sign changes.
    for (int i = 0; i < 60 && std::isfinite(fa) && std::isfinite(fb) && fa * fb > 0; ++i) {
        const double w = b - a;
        if (std::fabs(fa) < std::fabs(fb)) {
            a -= 1.6 * w;
            fa = f(a);
        } else {
            b += 1.6 * w;
            fb = f(b);
        }
    }
    if (!std::isfinite(fa) || !std::isfinite(fb) || fa * fb > 0)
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
