/*
 * Makes one pass over the computed slices and turns their forces into levers, moment terms and
 * totals, without running the formula again. Within a slice the order matters: the loads give the
 * loaded weight, that gives H, and H enters the seismic normal force and so the seismic driving
 * moment.
 */
#include "outside/arnplan/TakuchiTerms.h"

#include "outside/arncalc/CalcTakuchi.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Helpers.h"

#include <cmath>

namespace arn {

CTakuchiTerms TakuchiTerms(const CSliceList& list)
{
    CTakuchiTerms out;
    const CalcContext& ctx = list.m_ctx;
    out.XO = isvalids(ctx.xo) ? ctx.xo : ctx.xc;
    out.YO = isvalids(ctx.yo) ? ctx.yo : ctx.yc;
    out.Kh = isvalids(ctx.kh) ? ctx.kh : 0.0;
    const int dir = ctx.direction;
    for (const CSlice& s : list.m_slices) {
        const slicekernel::SliceData& q = s.m_d;
        CTakuchiSliceTerms t;
        t.centroid = s.TotalJuushin();
        t.base = s.TotalJuushinBtm();
        t.alpha = q.alpha;
        t.Rw = (q.xg - out.XO) * dir;
        t.Re = out.YO - q.yg;
        // Rr comes from the formula's own lever function and takes the direction, while r below is
        // an absolute distance, so the two are not interchangeable.
        t.Rr = CCalcTakuchi::NormalLever(q, out.XO, out.YO, dir);
        t.Rt = out.YO - (q.groundL + q.groundR) / 2;
        t.W = q.W;
        double loaded[2];
        for (int k = 0; k < 2; ++k) {
            const slicekernel::SliceData::SideLoads& side = q.side[k];
            // With W 100, Q 10, Qn 5, Qe 0 and no side loads, QT is 15 and 10; at Kh 0.2, H is 0.2
            // × 110 = 22.
            const double loads = q.Q + (k == 1 ? q.Qe : q.Qn) + side.vT;
            loaded[k] = q.W + loads;
            t.QT[k] = loads;
            t.QTRt[k] = loads * t.Rw + side.hT * t.Rt;
        }
        t.H = out.Kh * loaded[1];
        t.Nd[0] = loaded[0] * q.cosA - q.side[0].hT * q.sinA;
        t.Nd[1] = loaded[1] * q.cosA - (q.side[1].hT + t.H) * q.sinA;
        t.WRw = t.W * t.Rw;
        t.HRe = t.H * t.Re;
        const double r = q.l > 0
            ? std::fabs((q.xl - out.XO) * (q.baseR - q.baseL) - (q.baseL - out.YO) * (q.xr - q.xl)) / q.l
            : 0.0;
        for (int k = 0; k < 2; ++k) {
            t.NdRr[k] = t.Nd[k] * t.Rr;
            t.MR[k] = s.Force(k == 1).S * r;
            t.MD[k] = t.WRw + t.QTRt[k] + (k == 1 ? t.HRe : 0.0) - t.NdRr[k];
            out.MR[k] += t.MR[k];
            out.MD[k] += t.MD[k];
        }
        out.H += t.H;
        out.slices.push_back(t);
    }
    return out;
}

} // namespace arn
