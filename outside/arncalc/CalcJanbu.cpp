/*
 * Computes the resisting and driving sums of the Janbu forms for one trial F, which enters through
 * mα, so a caller has to repeat Evaluate until F settles. Evaluate first asks Terms for the head
 * crack, then sums the slices, leaving out a block that moves apart, and for the initial slip adds
 * that block back as one body. The correction factor and the crack thrusts come last, on the
 * finished sums. Wall supplies the thrusts to CrackBlock, Crack and CrownCrack alike, and the
 * slices must run from low x to high x.
 */
#include "outside/arncalc/CalcJanbu.h"

#include "outside/arninput/Angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace arn {

void CCalcJanbu::Chord(const slicekernel::SliceData* d, size_t n, double& da, double& La)
{
    da = La = 0;
    if (n == 0)
        return;
    const double xa = d[0].xl, ya = d[0].baseL;
    const double xb = d[n - 1].xr, yb = d[n - 1].baseR;
    La = std::hypot(xb - xa, yb - ya);
    if (!(La > 0))
        return;
    // Both base ends of each slice are measured. For a chord from (0, 10) to (10, 10), a base
    // point at (5, 7) gives 10 · 3 / 10 = 3.
    for (size_t i = 0; i < n; ++i)
        for (auto [x, y] : {std::pair {d[i].xl, d[i].baseL}, {d[i].xr, d[i].baseR}}) {
            // Distance below the chord.
            const double dist = ((xb - xa) * (ya - y) - (xa - x) * (yb - ya)) / La;
            da = std::max(da, std::fabs(dist));
        }
}

// With da 2 and La 20, r is 0.1 and the bracket 0.086, so mixed soil (k 0.50) gives 1.043. A slip
// line without length gets 1, which leaves the resistance as it is. When both c and φ are zero
// everywhere, the φ = 0 value of k wins.
double CCalcJanbu::CorrectionF0(const slicekernel::SliceData* d, size_t n)
{
    double da, La;
    Chord(d, n, da, La);
    if (!(La > 0))
        return 1.0;
    bool allPhi0 = true, allC0 = true;
    for (size_t i = 0; i < n; ++i) {
        allPhi0 = allPhi0 && d[i].tanPhi == 0;
        allC0 = allC0 && d[i].c == 0;
    }
    const double k = allPhi0 ? 0.69 : allC0 ? 0.31 : 0.50;
    const double r = da / La;
    return 1.0 + k * (r - 1.4 * r * r);
}

namespace {

// The unset value -9e32 lies below the limit and so counts as not given, as do NaN and the
// infinities.
bool Given(double v) { return std::isfinite(v) && v > -1e32; }

// The wall thrust of the context's first crack into k (Ka, Zw, Wk, Ea, ΔEa, Q).
bool Wall(const CalcContext& ctx, CrackTerms& k)
{
    const double z = ctx.crackDepth[0];
    // Every refusal happens before k is written, so on false the caller's terms are unchanged.
    if (!(z > 0) || z > 1e30 || !ctx.section || ctx.section->layers.empty())
        return false;
    const slicekernel::Layer& top = ctx.section->layers[0];
    const double gammaT = Given(ctx.crackGammaT) ? ctx.crackGammaT : top.gammaT;
    const double gammaSat = Given(ctx.crackGammaSat) ? ctx.crackGammaSat : top.gammaSat;
    const double phi = Given(ctx.crackPhi) ? ctx.crackPhi * kRad : std::atan(top.tanPhi);
    const double t = std::tan(std::numbers::pi / 4 - phi / 2);
    // Water standing in the crack: Zw above its bottom, given or from the water line.
    double zw = 0;
    const slicekernel::Section& s = *ctx.section;
    if (Given(ctx.crackZw)) {
        zw = std::clamp(ctx.crackZw, 0.0, z);
    } else if (!s.water.Empty() && !s.bounds.empty()) {
        const double x = ctx.crackX[0];
        // With ground at 10, z 3 and water at 8 the crack bottom is at 7 and Zw is 1. Water below
        // the bottom gives 0, and water above the ground gives the full 3.
        zw = std::clamp(s.water.At(x) - (s.bounds[0].At(x) - z), 0.0, z);
    }
    const double h1 = z - zw;
    const double gammaSub = std::max(0.0, gammaSat - ctx.gammaW);
    k.zw = zw;
    k.Ka = t * t;
    // For z 3, Zw 1, γt 18, γsat 20, γw 10 and φe 30°, Ka is 1/3 and the bracket 36 + 36 + 5 = 77,
    // so Ea is about 25.7.
    k.Ea = k.Ka * (0.5 * gammaT * h1 * h1 + gammaT * h1 * zw + 0.5 * gammaSub * zw * zw);
    k.Q = 0.5 * ctx.gammaW * zw * zw;
    // The wedge behind a wall slipping at θ; Rankine's plane unless the case gives θ.
    const bool wallTheta = ctx.slipType != 0 && Given(ctx.crackTheta) && ctx.crackTheta > 0 && ctx.crackTheta < 90;
    // On Rankine's plane 1 / tan(45° + φe / 2) equals tan(45° − φe / 2), which is t, so no second
    // tangent is needed.
    k.Wk = 0.5 * gammaT * z * z * (wallTheta ? 1.0 / std::tan(ctx.crackTheta * kRad) : t);
    // This is filled in whatever the state; the callers add it to the driving sum only when the
    // context is seismic.
    k.dEa = ctx.kh * k.Wk;
    return true;
}

} // namespace

// Neither the crack's position nor which thrusts the slip type lets drive is looked at here; Crack
// decides both.
double CCalcJanbu::CrackBlock(const CalcContext& ctx)
{
    CrackTerms k;
    if (!Wall(ctx, k))
        return 0;
    return k.Ea + k.Q + (ctx.seismic ? k.dEa : 0.0);
}

CrackTerms CCalcJanbu::Crack(const slicekernel::SliceData* d, size_t n, const CalcContext& ctx)
{
    CrackTerms k;
    const double xc = ctx.crackX[0];
    if (!(xc > ctx.xEntry && xc < ctx.xExit) || !Wall(ctx, k))
        return k;
    k.exists = true;
    k.hasQ = true;
    k.drivesEa = ctx.slipType == 1 || ctx.slipType == 2;
    // The head lies at the high-x end when the mass slides towards -x.
    for (size_t i = 0; i < n; ++i) {
        // A slice cut by the crack belongs to the side that holds its middle. When no middle lies
        // beyond the crack, c0 stays negative and the block is empty, which the steps below test
        // for.
        const double mid = (d[i].xl + d[i].xr) / 2;
        if (ctx.direction > 0 ? mid > xc : mid < xc) {
            if (k.c0 < 0)
                k.c0 = int(i);
            k.c1 = int(i);
            k.d += d[i].b;
        }
    }
    if (ctx.slipType == 0) {
        for (int i = k.c0; i >= 0 && i <= k.c1; ++i)
            k.Wn += d[i].W + d[i].Q + (ctx.seismic ? d[i].Qe : d[i].Qn) - d[i].u * d[i].b;
        double theta = ctx.crackTheta;
        if (!Given(theta) && k.c0 >= 0) {
            const auto& a = d[size_t(k.c0)];
            const auto& b = d[size_t(k.c1)];
            // The angle runs between the outer base ends of the block's first and last slices. The
            // absolute values make it the same for either sliding direction: a rise of 4 over a
            // run of 4 gives 45°.
            theta = std::atan2(std::fabs(b.baseR - a.baseL), std::fabs(b.xr - a.xl)) / kRad;
        }
        k.theta = Given(theta) ? theta : 0.0;
        const double s = std::sin(k.theta * kRad), c = std::cos(k.theta * kRad);
        // Evaluate does not read these four components; it works out the body's forces again from
        // Wn and theta, with its side loads.
        k.Nn = k.Wn * c;
        k.Tn = k.Wn * s;
        k.Nq = ctx.kh * k.Wn * s;
        k.Tq = ctx.kh * k.Wn * c;
    } else {
        // atan(√Ka) gives back 45° − φe / 2, so a Ka of 1/3 yields 90 − 30 = 60°.
        const bool wallTheta = Given(ctx.crackTheta) && ctx.crackTheta > 0 && ctx.crackTheta < 90;
        // Rankine's plane 45° + φe / 2 unless the case gives θ.
        k.theta = wallTheta ? ctx.crackTheta : 90 - std::atan(std::sqrt(k.Ka)) / kRad;
    }
    return k;
}

CrackTerms CCalcJanbu::CrownCrack(const slicekernel::SliceData* d, size_t n, const CalcContext& ctx)
{
    // The copy forces the irregular slip, so that Ea drives, and blanks θ, so that Wall uses
    // Rankine's plane whatever the case holds.
    CalcContext irregular = ctx;
    irregular.slipType = 1;
    irregular.crackTheta = -9e32;
    CrackTerms k = Crack(d, n, irregular);
    if (k.exists)
        return k;
    k = CrackTerms();
    const double xc = ctx.crackX[0], z = ctx.crackDepth[0];
    // Sliding towards -x with the exit at 50 and z 3, a crack at 52 is 2 behind and counts, while
    // one at 54 does not. Zero is included here because Crack refuses a crack exactly at the end.
    const double behind = ctx.direction > 0 ? xc - ctx.xExit : ctx.xEntry - xc;
    if (n > 0 && Given(xc) && behind >= 0 && behind <= z && Wall(ctx, k)) {
        k.hasQ = true;
        // The exists flag stays false, so Evaluate treats no slice as a block and adds Q alone.
        k.Ea = k.dEa = 0;
    }
    return k;
}

double CCalcJanbu::SeepageForce(const slicekernel::SliceData& q, const CalcContext& ctx)
{
    if (!ctx.section || ctx.section->water.Empty() || !(q.b > 0))
        return 0;
    const slicekernel::Profile& w = ctx.section->water;
    const double wl = w.At(q.xl), wr = w.At(q.xr);
    // The water is capped at the ground, and the depth is 0 when its mean level lies below the
    // base.
    const double h = std::max(0.0, std::min((wl + wr) / 2, (q.groundL + q.groundR) / 2) - (q.baseL + q.baseR) / 2);
    // A surface rising from 6 to 8 over b 4 gives g 0.5. With h 2, γw 10 and sliding towards -x
    // the force is 10 · 2 · 4 · 0.5 / 1.25 = 32, positive because the surface falls the way the
    // mass slides.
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
    const CrackTerms k = Terms(m_crackBlock, d, n, ctx);
    // Types 0 and 2 take the block's slices out of the sums.
    const bool apart = m_crackBlock && k.exists && (ctx.slipType == 0 || ctx.slipType == 2);
    for (size_t i = 0; i < n; ++i) {
        if (apart && int(i) >= k.c0 && int(i) <= k.c1) {
            if (out)
                out[i] = SliceForce();
            continue;
        }
        const slicekernel::SliceData& q = d[i];
        const LoadedWeight w = Loaded(q, ctx.seismic);
        const double ma = q.cosA + q.sinA * q.tanPhi / F;
        // A base too steep, or an mα at or below zero, would make S infinite or negative. The sums
        // are then marked not ok and the remaining entries of out are not written.
        if (!(ma > 1e-9) || !(q.cosA > 1e-9)) {
            s.ok = false;
            return s;
        }
        SliceForce f;
        f.U = q.u * q.b;
        // Vertical equilibrium for N; horizontal loads add to the driving
        // sum Σ(W tanα + Q) as they stand.
        f.N = Effective(w.WN - f.U, ctx);
        // With sinα 0.6, cosα 0.8, tanφ 0.5 and F 1.5, mα is 0.8 + 0.2 = 1. For c·b 10 and N 40, S
        // is 30 / 0.8 = 37.5.
        f.S = (q.c * q.b + f.N * q.tanPhi) / (q.cosA * ma);
        f.T = w.WT * q.sinA / q.cosA + w.hT;
        f.Te = kh * w.WT;
        if (m_variant == 1)
            f.P = SeepageForce(q, ctx);
        s.S += f.S;
        s.T += f.T + f.Te + f.P;
        if (out)
            out[i] = f;
    }
    if (m_crackBlock && k.exists && ctx.slipType == 0 && k.c0 >= 0) {
        // The block as one body on its slip: width-mean strength of its base.
        // Loads entering one side only, and horizontal loads, join the
        // block's own side.
        double c = 0, tanPhi = 0, vN = 0, vT = 0, hT = 0;
        for (int i = k.c0; i <= k.c1; ++i) {
            c += d[i].c * d[i].b;
            tanPhi += d[i].tanPhi * d[i].b;
            const slicekernel::SliceData::SideLoads& side = d[i].side[ctx.seismic ? 1 : 0];
            vN += side.vN;
            vT += side.vT;
            hT += side.hT;
        }
        // Two slices with c 10 on width 2 and c 4 on width 1 give 24 / 3 = 8. The test on c0 keeps
        // an empty block from reaching this division.
        c /= k.d;
        tanPhi /= k.d;
        const double sn = std::sin(k.theta * kRad), cs = std::cos(k.theta * kRad);
        const double mt = cs + sn * tanPhi / F;
        if (!(mt > 1e-9) || !(cs > 1e-9)) {
            s.ok = false;
            return s;
        }
        SliceForce body;
        // Wn already has the pore pressure taken off, so U is not subtracted again; it is summed
        // below only for the body's record.
        body.N = Effective(k.Wn + vN, ctx);
        body.S = (c * k.d + body.N * tanPhi) / (cs * mt);
        body.T = (k.Wn + vT) * sn / cs + hT;
        body.Te = kh * (k.Wn + vT);
        for (int i = k.c0; i <= k.c1; ++i)
            body.U += d[i].u * d[i].b;
        s.S += body.S;
        s.T += body.T + body.Te;
        if (out)
            out[k.c0] = body;
    }
    // The factor scales the resistance alone and uses the chord of all slices, even those of a
    // block left out of the sums.
    s.S *= CorrectionF0(d, n);
    if (k.hasQ)
        s.T += k.Q;
    if (k.drivesEa)
        s.T += k.Ea + (ctx.seismic ? k.dEa : 0.0);
    return s;
}

} // namespace arn
