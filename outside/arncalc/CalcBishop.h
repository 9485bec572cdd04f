#pragma once
// Simplified Bishop (Bishop 1955):
//   Fs = Σ[(c b + (W − u b) tanφ) / mα] / Σ(W sinα + Kh W y / R),
//   mα = cosα + sinα tanφ / Fs,
// y the height of the centre above the slice centroid (a non-circular line
// takes Kh W cosα). Solved by fixed-point iteration to |ΔFs| < 1e-6 in at
// most 100 steps; a slice with mα <= 0 makes the line not computable.
#include "outside/arncalc/CalcBase.h"

namespace arn {

class CCalcBishop : public CCalcBase
{
public:
    Sums Evaluate(
        const slicekernel::SliceData* d, size_t n, const CalcContext& ctx, double F, SliceForce* out) const override;
    bool Iterative() const override { return true; }
    bool LinearStrength() const override { return false; }
};

} // namespace arn
