/*
 * Accumulates overburden stress down a boring and writes it into new judgement rows. Walk moves
 * through rows and soil layers together, handing each slice between two depths to Sums, which
 * keeps three running stresses: total, effective and the one used to normalise N. Rows must come
 * in order of increasing depth, since each slice starts where the last one ended.
 */
#include "liquefaction/StressWalk.h"

#include "geometry/Tolerance.h"
#include "liquefaction/PrmLiquid.h"
#include "model/PrmBoring.h"
#include "model/PrmSoil.h"

namespace stresswalk {

namespace {

// One stress increment: thickness times unit weight, to 0.01 kN/m2.
double Increment(double thickness, double weight) { return RoundToPitch(thickness * weight + 1e-13, 0.01); }

// Once a needed unit weight or thickness is missing, blank stays set: every deeper stress would
// rest on an incomplete sum.
class Sums
{
public:
    explicit Sums(double surcharge)
        : sgmv(surcharge)
        , sgmvE(surcharge)
    {
    }

    // The fill above the surveyed surface loads the ground only.
    void AddFill(const tagSOIL& layer)
    {
        if (blank || !IsValidValue(layer.H) || !IsValidValue(layer.gmt)) {
            blank = true;
            return;
        }
        const double t = Increment(layer.H, layer.gmt);
        sgmv += t;
        sgmvE += t;
    }

    // Layer from depth c to e with the water level w; a removed layer adds
    // to the stress of the ground as surveyed only.
    void AddLayer(const tagSOIL& layer, double c, double e, double w, bool removed)
    {
        if (blank)
            return;
        double t = 0, s = 0, u = 0, n = 0;
        if (!IsValidValue(w) || IsLessEqual(e, w, kEps)) {
            if (!IsValidValue(layer.gmt)) {
                blank = true;
                return;
            }
            t = Increment(e - c, layer.gmt);
            s = u = t;
            n = t;
        } else if (IsGreater(w, c, kEps)) {
            if (!IsValidValue(layer.gmt) || !IsValidValue(layer.gmsat)) {
                blank = true;
                return;
            }
            // Split at the water level. From 1 to 3 m with water at 2 m and weights 18, 20 and 10,
            // dry is 18, wet 20 and sub 10, so the total grows by 38 and the effective stress by
            // 28.
            const double dry = Increment(w - c, layer.gmt);
            const double wet = Increment(e - w, layer.gmsat);
            const double sub = Increment(e - w, layer.gmt2d);
            s = dry + wet;
            u = dry + sub;
            n = u;
        } else {
            if (!IsValidValue(layer.gmsat)) {
                blank = true;
                return;
            }
            s = Increment(e - c, layer.gmsat);
            u = Increment(e - c, layer.gmt2d);
            n = u;
        }
        if (!removed) {
            sgmv += s;
            sgmvE += u;
        }
        sgmvN += n;
    }

    bool blank = false;
    double sgmv;
    double sgmvE;
    double sgmvN = 0.0;
};

} // namespace

void Walk(CPrmLiquid& liquid, CPrmBoring& boring, const CPrmSoil& soil, const Options& opt)
{
    liquid.RemoveAll();
    for (int r = 0; r < boring.GetSize(); ++r)
        boring.GetAt(r)->soilIndex = -1;

    auto depthOf = [&](int i) { return opt.planned ? soil.Depth(i) : soil.DepthOffset(i); };
    Sums sums(opt.planned ? opt.surcharge : 0.0);
    const int layers = soil.GetSize();
    int i = 0;
    if (opt.planned)
        for (; i < layers && depthOf(i) <= 0; ++i)
            sums.AddFill(*soil.GetAt(i));
    // With no layer below the surface, every soilIndex stays -1 and no judgement row is made.
    if (i >= layers)
        return;

    // A cut removes what lies above the planned surface: layers whose stored
    // depth is at or above it.
    auto removed = [&](int k) { return opt.cut && soil.DepthOffset(k) <= 0; };
    double c = 0.0;
    bool beyond = false;
    for (int r = 0; r < boring.GetSize(); ++r) {
        tagBORING* row = boring.GetAt(r);
        const double z = row->depth;
        if (IsValidValue(z)) {
            // With boundaries at 2 and 5 m, a row at 3 m adds 0-2 m of the first layer, then 2-3 m
            // of the second. A row on a boundary belongs to the layer above, and the last layer
            // reaches down without limit.
            while (i < layers - 1 && IsLess(depthOf(i), z, kEps)) {
                const double e = depthOf(i);
                sums.AddLayer(*soil.GetAt(i), c, e, opt.water, removed(i));
                ++i;
                c = e;
            }
            row->soilIndex = i;
            sums.AddLayer(*soil.GetAt(i), c, z, opt.water, removed(i));
            c = z;
        }
        if (!beyond && IsValidValue(z) && IsGreater(z, opt.maxDepth, kEps))
            beyond = true;
        if (beyond)
            continue;
        // Rows without a depth get an empty judgement row too, so judgement row r keeps matching
        // boring row r.
        CPrmLiqRes* res = liquid.AddNew();
        if (IsValidValue(z)) {
            const bool given
                = !sums.blank && sums.sgmv > kEps && sums.sgmvE > kEps && (!opt.planned || sums.sgmvN > kEps);
            if (given) {
                res->Sgmv = sums.sgmv;
                res->SgmvE = sums.sgmvE;
                if (opt.planned) {
                    res->SgmvN = sums.sgmvN;
                    // N = 10 under a stress of 100 gives 1700 / 170 = 10.
                    if (!opt.building && IsValidValue(row->N))
                        res->N1 = RoundToPitch(170.0 * row->N / (sums.sgmvN + 70.0), 0.001);
                }
            }
        }
    }
}

} // namespace stresswalk
