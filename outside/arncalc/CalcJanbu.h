#pragma once
// Simplified Janbu (Janbu 1954; correction factor after Janbu 1973):
//   Fs = f0 Σ[(c b + (W − u b) tanφ) / (cosα mα)] / Σ(W tanα + Kh W),
//   f0 = 1 + k (da / La − 1.4 (da / La)²), k 0.69 when φ = 0 on every slice,
//   0.31 when c = 0 on every slice, 0.50 otherwise; La the chord from entry
//   to exit, da the greatest depth of the slip line below it.
// SHIN-Janbu (formula 6) adds the head crack block of depth z to the driving
// sum: the Rankine thrust EaN = Ka (½ γt h1² + γt h1 Zw + ½ γ' Zw²) with
// Ka = tan²(45° − φe / 2), γt, γsat and φe of the top stratum, Zw the water
// standing in the crack (the water line at the crack above its bottom, at
// most z), h1 = z − Zw and γ' = γsat − γw; the water thrust ½ γw Zw²; and
// in the seismic state Kh·Wk, Wk = ½ γt z² tan(45° − φe / 2). Zw, γt, γsat
// and φe given with the case take the place of the stratum's and the water
// line's.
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
    // The crack block's driving addend of the context (0 without a crack).
    static double CrackBlock(const CalcContext& ctx);
    // The horizontal seepage force on a slice, positive in the sliding direction.
    static double SeepageForce(const slicekernel::SliceData& q, const CalcContext& ctx);

private:
    bool m_crackBlock;
    int m_variant;
};

} // namespace arn
