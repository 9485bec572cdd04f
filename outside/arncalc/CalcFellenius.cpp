#include "outside/arncalc/CalcFellenius.h"

#include <cmath>

namespace arn {

double CCalcFellenius::CrackDriving(const CalcContext& ctx)
{
    if (!ctx.circle || !(ctx.r > 0) || !ctx.section || ctx.section->bounds.empty())
        return 0;
    double t = 0;
    for (int i = 0; i < 2; ++i) {
        const double z = ctx.crackDepth[i];
        const double x = ctx.crackX[i];
        if (!(z > 0) || z > 1e30 || x <= ctx.xEntry || x >= ctx.xExit)
            continue;
        const double bottom = ctx.section->bounds[0].At(x) - z;
        const double pw = 0.5 * ctx.gammaW * z * z;
        const double a = ctx.yc - (bottom + z / 3);
        t += pw * a / ctx.r;
    }
    return t;
}

Sums CCalcFellenius::Evaluate(
    const slicekernel::SliceData* d, size_t n, const CalcContext& ctx, double, SliceForce* out) const
{
    Sums s;
    const double kh = ctx.seismic ? ctx.kh : 0.0;
    for (size_t i = 0; i < n; ++i) {
        const slicekernel::SliceData& q = d[i];
        const double W = q.W + q.Q + (ctx.seismic ? q.Qe : 0.0);
        SliceForce f;
        f.T = W * q.sinA;
        f.Ne = kh * W * q.sinA;
        double effective;
        if (m_mode == Modified || m_mode == Road) {
            f.U = q.u * q.b;
            f.N = (W - f.U) * q.cosA;
            effective = f.N - f.Ne;
        } else {
            f.U = q.u * q.l;
            f.N = W * q.cosA;
            effective = f.N - f.U - f.Ne;
        }
        if (m_mode == Road && ctx.circle && ctx.r > 0)
            f.Te = kh * W * (ctx.yc - q.yg) / ctx.r;
        else
            f.Te = kh * W * q.cosA;
        f.S = q.c * q.l + Effective(effective, ctx) * q.tanPhi;
        s.S += f.S;
        s.T += f.T + f.Te;
        if (out)
            out[i] = f;
    }
    if (m_mode == Crack)
        s.T += CrackDriving(ctx);
    return s;
}

} // namespace arn
