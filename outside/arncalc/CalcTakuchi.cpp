#include "outside/arncalc/CalcTakuchi.h"

#include "outside/arninput/Helpers.h"

#include <cmath>

namespace arn {

Sums CCalcTakuchi::Evaluate(
    const slicekernel::SliceData* d, size_t n, const CalcContext& ctx, double, SliceForce* out) const
{
    Sums s;
    double xo = ctx.xo, yo = ctx.yo;
    if (!isvalids(xo) || !isvalids(yo)) {
        if (!ctx.circle) {
            s.ok = false;
            return s;
        }
        xo = ctx.xc;
        yo = ctx.yc;
    }
    const double kh = ctx.seismic ? ctx.kh : 0.0;
    double mr = 0, md = 0, levers = 0;
    for (size_t i = 0; i < n; ++i) {
        const slicekernel::SliceData& q = d[i];
        const LoadedWeight w = Loaded(q, ctx.seismic);
        SliceForce f;
        f.Ne = kh * w.WN * q.sinA;
        double effective;
        if (m_modified) {
            f.U = q.u * q.b;
            f.N = (w.WN - f.U) * q.cosA - w.hN * q.sinA;
            effective = f.N - f.Ne;
        } else {
            f.U = q.u * q.l;
            f.N = w.WN * q.cosA - w.hN * q.sinA;
            effective = f.N - f.U - f.Ne;
        }
        f.S = q.c * q.l + Effective(effective, ctx) * q.tanPhi;
        // Distance of the centre from the base line of the slice.
        const double bx = q.xr - q.xl, by = q.baseR - q.baseL;
        const double r = std::fabs((q.xl - xo) * by - (q.baseL - yo) * bx) / q.l;
        const double arm = r > 0 ? r : 1.0;
        // A horizontal load acts at the ground of the slice.
        const double mh = w.hT * (yo - (q.groundL + q.groundR) / 2);
        // The normal force for sliding holds the slide back with its own
        // moment; the seismic force takes Kh W sinα from it.
        const double fn = NormalLever(q, xo, yo, ctx.direction);
        const double nd = w.WT * q.cosA - w.hT * q.sinA, ndSeismic = kh * w.WT * q.sinA;
        f.T = (w.WT * (q.xg - xo) * ctx.direction + mh - nd * fn) / arm;
        f.Te = (kh * w.WT * (yo - q.yg) + ndSeismic * fn) / arm;
        mr += f.S * r;
        md += w.WT * (q.xg - xo) * ctx.direction + kh * w.WT * (yo - q.yg) + mh - (nd - ndSeismic) * fn;
        levers += r;
        if (out)
            out[i] = f;
    }
    const double mean = n ? levers / double(n) : 0.0;
    if (!(mean > 0)) {
        s.ok = false;
        return s;
    }
    s.S = mr / mean;
    s.T = md / mean;
    return s;
}

double CCalcTakuchi::NormalLever(const slicekernel::SliceData& q, double xo, double yo, int direction)
{
    const double bx = q.xr - q.xl, by = q.baseR - q.baseL;
    if (!(bx > 0) || !(q.l > 0))
        return 0.0;
    // The point of the base below the centroid, along the base.
    const double yb = q.baseL + (q.xg - q.xl) * by / bx;
    return direction * ((q.xg - xo) * bx + (yb - yo) * by) / q.l;
}

} // namespace arn
