#include "outside/arncalc/CalcJanbu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace arn {

double CCalcJanbu::CorrectionF0(const slicekernel::SliceData* d, size_t n)
{
    if (n == 0)
        return 1.0;
    const double xa = d[0].xl, ya = d[0].baseL;
    const double xb = d[n - 1].xr, yb = d[n - 1].baseR;
    const double La = std::hypot(xb - xa, yb - ya);
    if (!(La > 0))
        return 1.0;
    double da = 0;
    bool allPhi0 = true, allC0 = true;
    for (size_t i = 0; i < n; ++i) {
        for (auto [x, y] : {std::pair {d[i].xl, d[i].baseL}, {d[i].xr, d[i].baseR}}) {
            // Distance below the chord.
            const double dist = ((xb - xa) * (ya - y) - (xa - x) * (yb - ya)) / La;
            da = std::max(da, std::fabs(dist));
        }
        allPhi0 = allPhi0 && d[i].tanPhi == 0;
        allC0 = allC0 && d[i].c == 0;
    }
    const double k = allPhi0 ? 0.69 : allC0 ? 0.31 : 0.50;
    const double r = da / La;
    return 1.0 + k * (r - 1.4 * r * r);
}

double CCalcJanbu::CrackBlock(const CalcContext& ctx)
{
    const double z = ctx.crackDepth[0];
    if (!(z > 0) || z > 1e30 || !ctx.section || ctx.section->layers.empty())
        return 0;
    const slicekernel::Layer& top = ctx.section->layers[0];
    auto given = [](double v) { return std::isfinite(v) && v > -1e32; };
    const double gammaT = given(ctx.crackGammaT) ? ctx.crackGammaT : top.gammaT;
    const double gammaSat = given(ctx.crackGammaSat) ? ctx.crackGammaSat : top.gammaSat;
    const double phi = given(ctx.crackPhi) ? ctx.crackPhi * std::numbers::pi / 180 : std::atan(top.tanPhi);
    const double t = std::tan(std::numbers::pi / 4 - phi / 2);
    // Water standing in the crack: Zw above its bottom, given or from the water line.
    double zw = 0;
    const slicekernel::Section& s = *ctx.section;
    if (given(ctx.crackZw)) {
        zw = std::clamp(ctx.crackZw, 0.0, z);
    } else if (!s.water.Empty() && !s.bounds.empty()) {
        const double x = ctx.crackX[0];
        zw = std::clamp(s.water.At(x) - (s.bounds[0].At(x) - z), 0.0, z);
    }
    const double h1 = z - zw;
    const double gammaSub = std::max(0.0, gammaSat - ctx.gammaW);
    const double ea = t * t * (0.5 * gammaT * h1 * h1 + gammaT * h1 * zw + 0.5 * gammaSub * zw * zw);
    const double water = 0.5 * ctx.gammaW * zw * zw;
    const double wk = 0.5 * gammaT * z * z * t;
    return ea + water + (ctx.seismic ? ctx.kh * wk : 0.0);
}

double CCalcJanbu::SeepageForce(const slicekernel::SliceData& q, const CalcContext& ctx)
{
    if (!ctx.section || ctx.section->water.Empty() || !(q.b > 0))
        return 0;
    const slicekernel::Profile& w = ctx.section->water;
    const double wl = w.At(q.xl), wr = w.At(q.xr);
    const double h = std::max(0.0, std::min((wl + wr) / 2, (q.groundL + q.groundR) / 2) - (q.baseL + q.baseR) / 2);
    const double g = (wr - wl) / q.b;
    // γw·A·sinθ along the flow, its horizontal part γw·A·sinθ·cosθ, towards
    // the side where the water surface falls.
    return ctx.direction * ctx.gammaW * h * q.b * g / (1 + g * g);
}

Sums CCalcJanbu::Evaluate(
    const slicekernel::SliceData* d, size_t n, const CalcContext& ctx, double F, SliceForce* out) const
{
    Sums s;
    const double kh = ctx.seismic ? ctx.kh : 0.0;
    for (size_t i = 0; i < n; ++i) {
        const slicekernel::SliceData& q = d[i];
        const double W = q.W + q.Q + (ctx.seismic ? q.Qe : 0.0);
        const double ma = q.cosA + q.sinA * q.tanPhi / F;
        if (!(ma > 1e-9) || !(q.cosA > 1e-9)) {
            s.ok = false;
            return s;
        }
        SliceForce f;
        f.U = q.u * q.b;
        f.N = Effective(W - f.U, ctx);
        f.S = (q.c * q.b + f.N * q.tanPhi) / (q.cosA * ma);
        f.T = W * q.sinA / q.cosA;
        f.Te = kh * W;
        if (m_variant == 1)
            f.P = SeepageForce(q, ctx);
        s.S += f.S;
        s.T += f.T + f.Te + f.P;
        if (out)
            out[i] = f;
    }
    s.S *= CorrectionF0(d, n);
    if (m_crackBlock)
        s.T += CrackBlock(ctx);
    return s;
}

} // namespace arn
