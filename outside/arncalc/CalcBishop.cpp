#include "outside/arncalc/CalcBishop.h"

#include <cmath>

namespace arn {

Sums CCalcBishop::Evaluate(
    const slicekernel::SliceData* d, size_t n, const CalcContext& ctx, double F, SliceForce* out) const
{
    Sums s;
    const double kh = ctx.seismic ? ctx.kh : 0.0;
    for (size_t i = 0; i < n; ++i) {
        const slicekernel::SliceData& q = d[i];
        const LoadedWeight w = Loaded(q, ctx.seismic);
        const double ma = q.cosA + q.sinA * q.tanPhi / F;
        if (!(ma > 1e-9)) {
            s.ok = false;
            return s;
        }
        const bool arc = ctx.circle && ctx.r > 0;
        SliceForce f;
        f.U = q.u * q.b;
        // Vertical equilibrium of the slice: horizontal loads take no part.
        f.N = Effective(w.WN - f.U, ctx);
        f.S = (q.c * q.b + f.N * q.tanPhi) / ma;
        // Moments about the centre over R: a horizontal load acts at the
        // ground, y below the centre, as the seismic force at the centroid.
        f.T = w.WT * q.sinA + (arc ? w.hT * (ctx.yc - (q.groundL + q.groundR) / 2) / ctx.r : w.hT * q.cosA);
        f.Te = arc ? kh * w.WT * (ctx.yc - q.yg) / ctx.r : kh * w.WT * q.cosA;
        s.S += f.S;
        s.T += f.T + f.Te;
        if (out)
            out[i] = f;
    }
    return s;
}

} // namespace arn
