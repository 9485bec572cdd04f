#pragma once
// Residential-land forms (two-dimensional method of slices on any slip line):
// the Fellenius (formula 10) or modified Fellenius (11) resistance of each
// slice taken as a moment about the centre XO, YO:
//   Fs = Σ S r / Σ [W (xg − XO) + Kh W (YO − yg) − N' f]
// r the distance of the centre from the slice base, xg, yg the centroid,
// N' = W cosα (less Kh W sinα when seismic) the normal force for sliding on
// the base below the centroid and f its lever (NormalLever): off a circle
// about the centre the base's normal force has a moment of its own, so that
// a flat base drives nothing. The sums are reported divided by the mean
// lever so that Pr is a force.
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
    // The lever about the centre of the slice's base normal force, which acts
    // on the base below the centroid: positive where its moment holds the
    // slide back; 0 on a circle about the centre.
    static double NormalLever(const slicekernel::SliceData& q, double xo, double yo, int direction);

private:
    bool m_modified;
};

} // namespace arn
