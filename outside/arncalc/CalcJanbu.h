#pragma once
// Simplified Janbu (Janbu 1954; correction factor after Janbu 1973):
//   Fs = f0 Σ[(c b + (W − u b) tanφ) / (cosα mα)] / Σ(W tanα + Kh W),
//   f0 = 1 + k (da / La − 1.4 (da / La)²), k 0.69 when φ = 0 on every slice,
//   0.31 when c = 0 on every slice, 0.50 otherwise; La the chord from entry
//   to exit, da the greatest depth of the slip line below it.
// SHIN-Janbu (formula 6) adds the head crack block: the slices between a
// tension crack of depth z and the head of the mass. The Rankine thrust on
// the crack face is EaN = Ka (½ γt h1² + γt h1 Zw + ½ γ' Zw²), Ka =
// tan²(45° − φe / 2), with γt, γsat and φe of the top stratum, Zw the water
// standing in the crack (the water line at the crack above its bottom, at
// most z), h1 = z − Zw and γ' = γsat − γw; the water thrust Q = ½ γw Zw²;
// in the seismic state ΔEa = Kh·Wk, Wk = ½ γt z² / tanθ the wedge behind a
// wall slipping at θ (Rankine's 45° + φe / 2 unless the case gives θ).
// Zw, γt, γsat, φe and θ given with the case replace the stratum's and the
// water line's. The slip type says how the block moves:
//   0 initial slip: the block slides as one body on the initial slip of
//     angle θ (the chord of its base unless given): W'n = Σ(W − u b) of its
//     slices, S = (c d + W'n tanφ) / (cosθ mθ), T = W'n tanθ + Kh W'n, with
//     c and tanφ the width means of its base; Q drives.
//   1 irregular slip: the block stays in the sums; EaN + Q (+ ΔEa) drive.
//   2 single slip: the block drops out; EaN + Q (+ ΔEa) drive.
//   3 joint slip: the block stays in the sums; Q alone drives.
// In the initial slip the block's first slice carries the block's forces
// as one body, its other slices none.
// Simplified Janbu takes a crown crack inside the mass as the irregular
// slip does; one just behind the head adds its water thrust Q alone.
// Variant 1 adds the seepage force of free groundwater to the driving sum:
// on each slice P = γw A sinθ along the water surface, A the slice's area
// below the water (and the ground), θ the surface's inclination; its
// horizontal part P cosθ drives towards the side where the surface falls.
#include "outside/arncalc/CalcBase.h"

namespace arn {

class CCalcJanbu : public CCalcBase
{
public:
    CCalcJanbu(bool crackBlock, int variant)
        : m_crackBlock(crackBlock)
        , m_variant(variant)
    {
    }
    Sums Evaluate(
        const slicekernel::SliceData* d, size_t n, const CalcContext& ctx, double F, SliceForce* out) const override;
    bool Iterative() const override { return true; }
    bool LinearStrength() const override { return false; }

    static double CorrectionF0(const slicekernel::SliceData* d, size_t n);
    // The chord La from entry to exit and the greatest depth da below it.
    static void Chord(const slicekernel::SliceData* d, size_t n, double& da, double& La);
    // The wall thrust EaN + Q + ΔEa of the context (0 without a crack).
    static double CrackBlock(const CalcContext& ctx);
    // The crack block of the slices as the context's slip type takes it.
    static CrackTerms Crack(const slicekernel::SliceData* d, size_t n, const CalcContext& ctx);
    // The crown crack of simplified Janbu: inside the mass its block stays
    // in the sums and Ea + Q (+ ΔEa) drive; behind the head, no farther
    // than its own depth, only its water thrust Q drives.
    static CrackTerms CrownCrack(const slicekernel::SliceData* d, size_t n, const CalcContext& ctx);
    // The terms of the formula (SHIN-Janbu with its crack block or not).
    static CrackTerms Terms(bool crackBlock, const slicekernel::SliceData* d, size_t n, const CalcContext& ctx)
    {
        return crackBlock ? Crack(d, n, ctx) : CrownCrack(d, n, ctx);
    }
    // The horizontal seepage force on a slice, positive in the sliding direction.
    static double SeepageForce(const slicekernel::SliceData& q, const CalcContext& ctx);

private:
    bool m_crackBlock;
    int m_variant;
};

} // namespace arn
