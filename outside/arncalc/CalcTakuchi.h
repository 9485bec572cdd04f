#pragma once
// Residential-land forms (two-dimensional method of slices on any slip line):
// the Fellenius (formula 10) or modified Fellenius (11) resistance of each
// slice taken as a moment about the centre XO, YO:
//   Fs = Σ S r / Σ [W (xg − XO) + Kh W (YO − yg)]
// r the distance of the centre from the slice base, xg, yg the centroid;
// the sums are reported divided by the mean lever so that Pr is a force.
#include "outside/arncalc/CalcBase.h"

namespace arn {

class CCalcTakuchi : public CCalcBase
{
public:
    explicit CCalcTakuchi(bool modified)
        : m_modified(modified)
    {
    }
    Sums Evaluate(
        const slicekernel::SliceData* d, size_t n, const CalcContext& ctx, double F, SliceForce* out) const override;

private:
    bool m_modified;
};

} // namespace arn
