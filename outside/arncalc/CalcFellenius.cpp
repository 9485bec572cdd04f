/*
 * Sums resisting and driving forces over the slices in one direct pass that never uses the trial
 * F. The modes differ in how pore pressure and the seismic moment enter. Evaluate adds
 * CrackDriving after the slices in Crack mode alone; that term and RaZoneOf both rely on RaTerm to
 * decide whether a crack counts.
 */
#include "outside/arncalc/CalcFellenius.h"

#include <cmath>

namespace arn {

bool CCalcFellenius::RaTerm(const CalcContext& ctx, int i, RaCrack& out)
{
    out = RaCrack();
    if (!ctx.circle || !(ctx.r > 0) || !ctx.section || ctx.section->bounds.empty())
        return false;
    const double z = ctx.crackDepth[i];
    const double x = ctx.crackX[i];
    // The negated test also turns away a NaN depth, and a crack exactly at either end of the slip
    // line does not count.
    if (!(z > 0) || z > 1e30 || x <= ctx.xEntry || x >= ctx.xExit)
        return false;
    const double top = ctx.section->bounds[0].At(x);
    const double bottom = top - z;
    const double pw = 0.5 * ctx.gammaW * z * z;
    // With yc 20, ground at 10 and z 3, the thrust acts at 7 + 1 = 8, so a is 12.
    out.a = ctx.yc - (bottom + z / 3);
    out.r = ctx.r;
    out.x = x;
    out.y = top;
    out.drive = pw * out.a / ctx.r;
    return true;
}

double CCalcFellenius::CrackDriving(const CalcContext& ctx)
{
    double t = 0;
    RaCrack k;
    for (int i = 0; i < 2; ++i)
        if (RaTerm(ctx, i, k))
            t += k.drive;
    return t;
}

int CCalcFellenius::RaZoneOf(const CalcContext& ctx, double x)
{
    // Distance from the head along the sliding direction.
    auto along = [&](double v) { return ctx.direction > 0 ? -v : v; };
    // Sliding towards -x with cracks at 30 and 10, x = 35 gives 0, 20 gives 1 and 5 gives 2.
    RaCrack k;
    if (RaTerm(ctx, 0, k) && along(x) < along(k.x))
        return 0;
    if (RaTerm(ctx, 1, k) && along(x) > along(k.x))
        return 2;
    return 1;
}

Sums CCalcFellenius::Evaluate(
    const slicekernel::SliceData* d, size_t n, const CalcContext& ctx, double, SliceForce* out) const
{
    Sums s;
    const double kh = ctx.seismic ? ctx.kh : 0.0;
    for (size_t i = 0; i < n; ++i) {
        const slicekernel::SliceData& q = d[i];
        const LoadedWeight w = Loaded(q, ctx.seismic);
        SliceForce f;
        f.T = w.WT * q.sinA + w.hT * q.cosA;
        f.Ne = kh * w.WN * q.sinA;
        double effective;
        if (m_mode == Modified || m_mode == Road) {
            f.U = q.u * q.b;
            f.N = (w.WN - f.U) * q.cosA - w.hN * q.sinA;
            effective = f.N - f.Ne;
        } else {
            f.U = q.u * q.l;
            f.N = w.WN * q.cosA - w.hN * q.sinA;
            effective = f.N - f.U - f.Ne;
        }
        if (m_mode == Road && ctx.circle && ctx.r > 0)
            f.Te = kh * w.WT * (ctx.yc - q.yg) / ctx.r;
        else
            f.Te = kh * w.WT * q.cosA;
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
