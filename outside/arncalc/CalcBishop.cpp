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
        const double W = q.W + q.Q + (ctx.seismic ? q.Qe : q.Qn);
        const double ma = q.cosA + q.sinA * q.tanPhi / F;
        if (!(ma > 1e-9)) {
            s.ok = false;
            return s;
        }
        SliceForce f;
        f.U = q.u * q.b;
        f.N = Effective(W - f.U, ctx);
        f.S = (q.c * q.b + f.N * q.tanPhi) / ma;
        f.T = W * q.sinA;
        f.Te = (ctx.circle && ctx.r > 0) ? kh * W * (ctx.yc - q.yg) / ctx.r : kh * W * q.cosA;
        s.S += f.S;
        s.T += f.T + f.Te;
        if (out)
            out[i] = f;
    }
    return s;
}

} // namespace arn
