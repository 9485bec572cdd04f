#include "outside/arncalc/anchor/AnchorDriver.h"

#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/CalcJanbu.h"
#include "outside/arncalc/MeshDataMinMaxInfo.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace arn {

CAnchorPrintFlag CAnchorDriver::printFlag;

namespace {

constexpr double kAnchorRad = std::numbers::pi / 180.0;

struct AnchorCrossing
{
    double x = 0, y = 0, alphaDeg = 0;
};

// Where a ray from inside the sliding mass leaves it through the slip
// surface, and the base angle there (positive where the base rises against
// the sliding). False when the ray starts outside the mass or never meets
// the slip.
bool AnchorCrossSlip(
    const slicekernel::Slip& slip, int dir, double x0, double y0, double dx, double dy, AnchorCrossing& out)
{
    if (slip.circle) {
        const double ex = x0 - slip.xc, ey = y0 - slip.yc;
        const double c = ex * ex + ey * ey - slip.r * slip.r;
        if (c >= 0)
            return false;
        const double b = ex * dx + ey * dy;
        const double t = -b + std::sqrt(b * b - c);
        out.x = x0 + t * dx;
        out.y = y0 + t * dy;
        if (out.y >= slip.yc)
            return false; // the upper half is no slip surface
        const double slope = (out.x - slip.xc) / (slip.yc - out.y);
        out.alphaDeg = std::atan(dir * slope) / kAnchorRad;
        return true;
    }
    const slicekernel::Profile& p = slip.line;
    if (p.Empty() || !p.Covers(x0) || y0 <= p.At(x0))
        return false;
    double best = -1;
    for (size_t i = 0; i + 1 < p.x.size(); ++i) {
        const double sx = p.x[i + 1] - p.x[i], sy = p.y[i + 1] - p.y[i];
        const double den = dx * sy - dy * sx;
        if (std::abs(den) < 1e-12)
            continue;
        const double qx = p.x[i] - x0, qy = p.y[i] - y0;
        const double t = (qx * sy - qy * sx) / den;
        const double u = (qx * dy - qy * dx) / den;
        if (t > 0 && u >= 0 && u <= 1 && (best < 0 || t < best)) {
            best = t;
            out.x = x0 + t * dx;
            out.y = y0 + t * dy;
            out.alphaDeg = std::atan(dir * sy / sx) / kAnchorRad;
        }
    }
    return best > 0;
}

// The slice whose base holds x, null when none does.
const slicekernel::SliceData* AnchorSliceAt(const std::vector<slicekernel::SliceData>& slices, double x)
{
    for (const slicekernel::SliceData& s : slices)
        if (x >= s.xl - 1e-9 && x <= s.xr + 1e-9)
            return &s;
    return nullptr;
}

// The strength of the stratum a level at y lies in at x: its tanφ and c
// (both 0 above the ground).
void AnchorStratumAt(const slicekernel::Section& s, double x, double y, double& tanPhi, double& c)
{
    tanPhi = 0;
    c = 0;
    for (size_t k = 0; k < s.bounds.size() && k < s.layers.size(); ++k) {
        const double top = s.bounds[k].At(x);
        const double bottom = k + 1 < s.bounds.size() ? s.bounds[k + 1].At(x) : -1e300;
        if (y >= top)
            return;
        if (y >= bottom) {
            tanPhi = s.layers[k].tanPhi;
            c = s.layers[k].c;
            return;
        }
    }
}

// The effective vertical stress at x on a level at y: the strata over it,
// each by its unit weight above the water and its submerged weight below.
double AnchorEffectiveStress(const slicekernel::Section& s, double x, double y)
{
    const bool wet = !s.water.Empty() && s.water.Covers(x);
    const double wl = wet ? s.water.At(x) : -1e300;
    double sv = 0;
    for (size_t k = 0; k < s.bounds.size() && k < s.layers.size(); ++k) {
        const double top = s.bounds[k].At(x);
        const double bottom = k + 1 < s.bounds.size() ? s.bounds[k + 1].At(x) : -1e300;
        if (y >= top)
            break;
        const double lo = std::max(bottom, y);
        const double split = std::clamp(wl, lo, top);
        sv += s.layers[k].gammaT * (top - split) + (s.layers[k].gammaSat - s.gammaW) * (split - lo);
        if (y >= bottom)
            break;
    }
    return sv;
}

// The weight of the soil over the level stretch a..b at y, less the water,
// per metre of the stretch: the vertical stress the whole anchorage carries.
// The boundaries and the water are linear between their nodes and where
// they cross one another or the level, so the stress is linear between
// those points and the trapezoids over them give the weight exactly.
double AnchorMeanVerticalStress(const slicekernel::Section& s, double a, double b, double y)
{
    const double lo = std::min(a, b), hi = std::max(a, b);
    if (!(hi > lo))
        return std::max(0.0, AnchorEffectiveStress(s, lo, y));
    std::vector<const slicekernel::Profile*> lines;
    for (const slicekernel::Profile& p : s.bounds)
        lines.push_back(&p);
    if (!s.water.Empty())
        lines.push_back(&s.water);
    std::vector<double> xs {lo, hi};
    for (const slicekernel::Profile* p : lines)
        for (double x : p->x)
            if (x > lo && x < hi)
                xs.push_back(x);
    std::sort(xs.begin(), xs.end());
    const size_t nodes = xs.size();
    for (size_t i = 0; i + 1 < nodes; ++i) {
        const double x0 = xs[i], x1 = xs[i + 1];
        if (!(x1 > x0))
            continue;
        // Every pair of the lines (and the level) that changes sides inside.
        std::vector<std::pair<double, double>> ends;
        for (const slicekernel::Profile* p : lines)
            ends.emplace_back(p->At(x0), p->At(x1));
        ends.emplace_back(y, y);
        for (size_t m = 0; m < ends.size(); ++m)
            for (size_t n = m + 1; n < ends.size(); ++n) {
                const double d0 = ends[m].first - ends[n].first, d1 = ends[m].second - ends[n].second;
                if ((d0 < 0 && d1 > 0) || (d0 > 0 && d1 < 0))
                    xs.push_back(x0 + (x1 - x0) * d0 / (d0 - d1));
            }
    }
    std::sort(xs.begin(), xs.end());
    double weight = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        weight
            += (AnchorEffectiveStress(s, xs[i], y) + AnchorEffectiveStress(s, xs[i + 1], y)) / 2 * (xs[i + 1] - xs[i]);
    return std::max(0.0, weight / (hi - lo));
}

// The mean vertical surcharge of the section's loads over the stretch a..b
// of the ground in a state: a distributed load by the part of it over the
// stretch, a concentrated one when it stands on the stretch.
double AnchorSurcharge(const slicekernel::Section& s, double a, double b, bool seismic)
{
    const double lo = std::min(a, b), hi = std::max(a, b);
    if (!(hi > lo))
        return 0;
    double total = 0;
    for (const slicekernel::Load& q : s.loads) {
        if ((seismic && q.normalOnly) || (!seismic && q.seismicOnly))
            continue;
        if (q.x1 == q.x2) {
            if (q.x1 >= lo && q.x1 <= hi)
                total += q.q1 * q.vertical;
            continue;
        }
        const double x1 = std::min(q.x1, q.x2), x2 = std::max(q.x1, q.x2);
        const double from = std::max(lo, x1), to = std::min(hi, x2);
        if (!(to > from))
            continue;
        // The intensity varies linearly from q1 at x1 to q2 at x2.
        const auto at = [&](double x) { return q.q1 + (q.q2 - q.q1) * (x - q.x1) / (q.x2 - q.x1); };
        total += (at(from) + at(to)) / 2 * (to - from) * q.vertical;
    }
    return total / (hi - lo);
}

// What a slip surface gives the works: its circle (when it is one), the
// direction of sliding, its slices and the section they cut, and the
// formula that computed them with its context and case.
struct AnchorSlip
{
    const slicekernel::Slip& slip;
    int dir;
    const std::vector<slicekernel::SliceData>& slices;
    const slicekernel::Section& section;
    const CCalcBase& calc;
    const CalcContext& ctx;
    const CCase& c;
};

// The resisting sum the reports show beside ΣT: that of the normal state
// when the case computes it, else the seismic one. The formulas that do not
// depend on Fs have it whatever the Fs; Bishop and Janbu replace it by the
// one at the Fs with the anchors.
void AnchorResistingSum(CArcAnchorResult& out) { out.m_SA = out.m_S[isvalids(out.m_Fs[0]) ? 0 : 1]; }

// Computes the case copy into list with the driver d; the Fs, Pr and slice
// sums into out.
int AnchorBaseCalc(const CConditionList& cl, CCase& work, const CAnchorData& data, CCalcDriver& d, CSliceList& list,
    CArcAnchorResult& out)
{
    out = CArcAnchorResult();
    if (!d.CreateCalc(work))
        return out.m_nStatus = kCalcBadFormula;
    d.SetDataPtr(&work, &cl);
    double fs, fsq, pr, prq;
    const int status = d.KeisanFsPr(fs, fsq, pr, prq, data.m_pFs[0], data.m_pFs[1], &list);
    out.m_nStatus = status;
    if (status != kCalcOk)
        return status;
    out.m_Fs = {fs, fsq};
    out.m_Pr = {pr, prq};
    out.m_S = {list.GetTotalS(), list.GetTotalSe()};
    out.m_T = {list.GetTotalT(), list.GetTotalTTe()};
    out.m_f0 = list.m_f0;
    AnchorResistingSum(out);
    if (list.m_slip.circle) {
        out.m_xc = list.m_slip.xc;
        out.m_yc = list.m_slip.yc;
        out.m_r = list.m_slip.r;
    }
    return status;
}

// The same for one circle of a repeated-arc search, step by step as the
// case calculation takes its slices, so that a circle gives the numbers the
// case would give with that circle as its slip.
void AnchorCircleCalc(const CArcCircleCalc& k, const CAnchorData& data, CArcAnchorResult& out)
{
    out = CArcAnchorResult();
    const std::vector<slicekernel::SliceData>& d = k.ws.slices;
    const size_t n = d.size();
    std::vector<SliceForce> forces[2] = {std::vector<SliceForce>(n), std::vector<SliceForce>(n)};
    for (int state = 0; state < 2; ++state) {
        const bool seismic = state == 1;
        if ((seismic && !k.c.HasSeismic()) || (!seismic && !k.c.HasNormal()))
            continue;
        CalcContext ctx = k.ctx;
        ctx.seismic = seismic;
        const double f = k.calc.Fs(d.data(), n, ctx);
        const double p = data.m_pFs[size_t(state)];
        double r = -9e32;
        if (isvalids(p) && p > 0 && isvalids(f))
            r = k.calc.Pr(d.data(), n, ctx, p);
        k.calc.Evaluate(d.data(), n, ctx, isvalids(f) ? f : 1.0, forces[state].data());
        out.m_Fs[size_t(state)] = f;
        out.m_Pr[size_t(state)] = r;
    }
    const auto sum = [](const std::vector<SliceForce>& v, double SliceForce::*field) {
        double t = 0;
        for (const SliceForce& f : v)
            t += f.*field;
        return t;
    };
    out.m_S = {sum(forces[0], &SliceForce::S), sum(forces[1], &SliceForce::S)};
    out.m_T = {sum(forces[0], &SliceForce::T), sum(forces[1], &SliceForce::T) + sum(forces[1], &SliceForce::Te)};
    const bool janbu = k.c.m_nCalcType == CCase::kJanbu || k.c.m_nCalcType == CCase::kShinJanbu;
    out.m_f0 = janbu ? CCalcJanbu::CorrectionF0(d.data(), n) : 1.0;
    AnchorResistingSum(out);
    out.m_xc = k.slip.xc;
    out.m_yc = k.slip.yc;
    out.m_r = k.slip.r;
    out.m_nStatus = kCalcOk;
}

// AFs and the Pr the works leave missing once the restraint P per metre is
// known; the Pr needed without them stays.
void AnchorAddRestraint(CArcAnchorResult& out, int q, double pcos, double psin)
{
    const size_t i = size_t(q);
    out.m_Pcos[i] = pcos;
    out.m_Psin[i] = psin;
    const double p = out.GetP(q);
    if (isvalids(out.m_Fs[i]) && isvalids(out.m_T[i]) && out.m_T[i] > 0)
        out.m_AFs[i] = out.m_Fs[i] + (isvalids(p) ? p : 0.0) / out.m_T[i];
    if (isvalids(out.m_Pr[i]))
        out.m_PrRest[i] = out.m_Pr[i] - (isvalids(p) ? p : 0.0);
}

// How the case's formula takes an anchor: the Fellenius form for the
// formulas whose resistance does not depend on Fs, Bishop's (method code 4)
// and the Janbu forms', whose resistance is divided by each slice's nα.
enum class AnchorForm { kFellenius, kBishop, kJanbu };

AnchorForm AnchorFormOf(const CCase& c)
{
    if (c.IsCalcJanbu())
        return AnchorForm::kJanbu;
    return c.m_nCalcType == CCase::kBishop ? AnchorForm::kBishop : AnchorForm::kFellenius;
}

// Where one anchor crosses the slip: the crossing, the base angle there, the
// slice whose base holds it (null: none) with its strength, and the force
// per metre.
struct AnchorAtSlip
{
    int index = -1;
    AnchorCrossing x;
    const slicekernel::SliceData* base = nullptr;
    double tanPhi = 0, po = 0, theta = 0;
};

// The restraint of the Fellenius form, the same for both states:
// Ph = Po cosβ, Ps = Po sinβ tanφ with β = α + θ.
void AnchorFelleniusRestraint(
    const std::vector<AnchorAtSlip>& at, int effect, CArcAnchorResult& out, CAnchorArray* write)
{
    double pcos = 0, psin = 0;
    for (const AnchorAtSlip& a : at) {
        const double ph = effect != 1 ? a.po * AnchorPullFactor(a.x.alphaDeg, a.theta) : -9e32;
        const double ps = effect != 0 ? a.po * AnchorTightenFactor(a.x.alphaDeg, a.theta, a.tanPhi) : -9e32;
        if (effect != 1)
            pcos += ph;
        if (effect != 0)
            psin += ps;
        if (write) {
            CAnchor& w = *write->GetAt(a.index);
            w.m_Ph = ph;
            w.m_Ps = ps;
        }
    }
    for (int q = 0; q < 2; ++q)
        if (isvalids(out.m_Fs[size_t(q)]))
            AnchorAddRestraint(out, q, effect != 1 ? pcos : -9e32, effect != 0 ? psin : -9e32);
}

// The restraint of Bishop's and the Janbu forms. The anchor force acts on
// the slice whose base it crosses: its vertical part Po sinθ joins the
// slice's weight in the vertical equilibrium that gives the base's normal
// force, so the tightening part is Ps = Po sinθ tanφ / nα. Its moment about
// the centre over R (Bishop) is Ph = Po cosβ; in Janbu's horizontal
// equilibrium, where the driving is W tanα, it counts Po cosθ less the
// Po sinθ tanα its vertical part adds: Ph = Po cosβ / cosα.
// Since nα holds Fs, the Fs with the anchors is solved as the formula's own
// Fs is, by the same fixed-point iteration from 1 to the same tolerance,
// with the restraint added to the resisting sum at every step:
//   Bishop AFs = (ΣS + ΣPh + ΣPs) / ΣT,
//   Janbu  AFs = f0 (ΣS + ΣPh + ΣPs) / ΣT,
// S and Ps at the Fs of the step. The correction f0 takes the anchors with
// the slices: the restraint enters each slice's equilibrium as its weight
// does, before the correction for the forces between the slices. Each
// anchor's nα and Ps, the sum ΣPs and SA (ΣS) are those at the Fs of the
// last step, so that the sums reproduce AFs; ΣPs differs between the states,
// and the anchors hold the values of the normal state when the case
// computes it, else of the seismic one.
void AnchorMethodRestraint(const AnchorSlip& s, const std::vector<AnchorAtSlip>& at, bool janbu, int effect,
    const std::array<double, 2>& pfs, CArcAnchorResult& out, CAnchorArray* write)
{
    const slicekernel::SliceData* d = s.slices.data();
    const size_t n = s.slices.size();
    const double f0 = janbu ? CCalcJanbu::CorrectionF0(d, n) : 1.0;
    std::vector<double> ph(at.size(), -9e32);
    double sumPh = 0;
    for (size_t i = 0; i < at.size() && effect != 1; ++i) {
        const double beta = (at[i].x.alphaDeg + at[i].theta) * kAnchorRad;
        const double cosAlpha = std::cos(at[i].x.alphaDeg * kAnchorRad);
        if (janbu && !(cosAlpha > 1e-9))
            continue;
        ph[i] = at[i].po * std::cos(beta) / (janbu ? cosAlpha : 1.0);
        sumPh += ph[i];
    }
    const auto nAlpha
        = [janbu](const AnchorAtSlip& a, double F) { return a.base ? CCalcBase::NAlpha(*a.base, F, janbu) : -9e32; };
    const auto psOf = [&nAlpha](const AnchorAtSlip& a, double F) {
        const double na = nAlpha(a, F);
        if (!a.base || !(na > 1e-9))
            return 0.0;
        return a.po * std::sin(a.theta * kAnchorRad) * a.tanPhi / na;
    };
    const auto sumPs = [&at, &psOf](double F) {
        double t = 0;
        for (const AnchorAtSlip& a : at)
            t += psOf(a, F);
        return t;
    };
    const auto restraint = [&](double F) { return (effect != 1 ? sumPh : 0.0) + (effect != 0 ? sumPs(F) : 0.0); };
    const size_t held = isvalids(out.m_Fs[0]) ? 0 : 1;
    double heldF = -9e32;
    for (size_t q = 0; q < 2; ++q) {
        if (!isvalids(out.m_Fs[q]))
            continue;
        CalcContext ctx = s.ctx;
        ctx.seismic = q == 1;
        Sums sums;
        double F = -9e32;
        const double afs = s.calc.FsWith(
            d, n, ctx, [&](double f) { return f0 * restraint(f); }, &sums, &F);
        out.m_AFs[q] = afs;
        out.m_Pcos[q] = effect != 1 ? sumPh : -9e32;
        out.m_Psin[q] = effect != 0 && isvalids(afs) ? sumPs(F) : -9e32;
        // What is still missing at the planned Fs once the anchors restrain
        // with their nα at that Fs.
        if (isvalids(out.m_Pr[q]) && isvalids(pfs[q]) && pfs[q] > 0)
            out.m_PrRest[q] = out.m_Pr[q] - f0 * restraint(pfs[q]);
        if (q == held) {
            heldF = isvalids(afs) ? F : -9e32;
            out.m_SA = isvalids(afs) && f0 > 0 ? sums.S / f0 : -9e32;
        }
    }
    if (!write)
        return;
    for (size_t i = 0; i < at.size(); ++i) {
        CAnchor& w = *write->GetAt(at[i].index);
        w.m_Ph = ph[i];
        const bool solved = isvalids(heldF);
        w.m_nAlpha = solved ? nAlpha(at[i], heldF) : -9e32;
        w.m_Ps = effect != 0 && solved ? psOf(at[i], heldF) : -9e32;
    }
}

// The first n anchors on the slip: their restraint into out (whose Fs, T and
// Pr are set) in the form of the case's formula, and each anchor's crossing
// and restraint into `write` (the same array) when given.
void AnchorRestraint(const AnchorSlip& s, const CAnchorArray& anchors, const CAnchorData& data, int installed,
    CArcAnchorResult& out, CAnchorArray* write)
{
    const int n = installed < 0 ? anchors.GetSize() : std::min(installed, anchors.GetSize());
    std::vector<AnchorAtSlip> at;
    for (int i = 0; i < n; ++i) {
        const CAnchor& a = *anchors.GetAt(i);
        if (!a.IsCalc() || !isvalids(a.m_theta) || !isvalids(a.m_Td) || !isvalids(a.m_pitch) || a.m_pitch <= 0)
            continue;
        AnchorAtSlip k;
        if (!AnchorCrossSlip(s.slip, s.dir, a.m_x, a.m_y, s.dir * std::cos(a.m_theta * kAnchorRad),
                -std::sin(a.m_theta * kAnchorRad), k.x))
            continue;
        // An anchorage that does not lie wholly beyond the slip holds
        // nothing: the crossing is kept to show where the slip meets it.
        if (!a.IsAnchorageBeyond(std::hypot(k.x.x - a.m_x, k.x.y - a.m_y))) {
            if (write) {
                CAnchor& w = *write->GetAt(i);
                w.m_cross = CDPoint(k.x.x, k.x.y);
                w.m_alpha = k.x.alphaDeg;
            }
            continue;
        }
        k.index = i;
        k.base = AnchorSliceAt(s.slices, k.x.x);
        k.tanPhi = k.base ? k.base->tanPhi : 0.0;
        k.po = a.m_Td / a.m_pitch;
        k.theta = a.m_theta;
        at.push_back(k);
        if (write) {
            CAnchor& w = *write->GetAt(i);
            w.m_cross = CDPoint(k.x.x, k.x.y);
            w.m_alpha = k.x.alphaDeg;
            w.m_tanPhi = w.m_tanPhi2 = k.tanPhi;
            w.m_phi = std::atan(k.tanPhi) / kAnchorRad;
            w.m_beta = k.x.alphaDeg + a.m_theta;
            w.m_Po = k.po;
        }
    }
    const AnchorForm form = AnchorFormOf(s.c);
    if (form == AnchorForm::kFellenius)
        AnchorFelleniusRestraint(at, data.m_nEffect, out, write);
    else
        AnchorMethodRestraint(s, at, form == AnchorForm::kJanbu, data.m_nEffect, data.m_pFs, out, write);
}

// The geotextile layers on a circular slip, as AnchorRestraint.
void AnchorLayerRestraint(const AnchorSlip& s, const CAnchorArray& layers, const CAnchorData& data,
    CArcAnchorResult& out, CAnchorArray* write)
{
    const double alpha1 = data.m_alpha1;
    const std::array<double, 2>& hfs = data.m_HFs;
    const slicekernel::Slip& circle = s.slip;
    double moment[2] = {0, 0};
    for (int i = 0; i < layers.GetSize(); ++i) {
        const CAnchor& g = *layers.GetAt(i);
        if (!g.IsCalc() || !isvalids(g.m_x) || !isvalids(g.m_y) || !isvalids(g.m_L) || g.m_L <= 0)
            continue;
        // Where the layer ends, crossed or not: the drawings lay it the way
        // the calculation did.
        if (write)
            write->GetAt(i)->m_anchorEnd = CDPoint(g.m_x + s.dir * g.m_L, g.m_y);
        const double dy = circle.yc - g.m_y;
        if (dy <= 0 || dy >= circle.r)
            continue; // the layer passes above the centre or below the circle
        // The layer runs into the slope, against the sliding.
        const double xCross = circle.xc + s.dir * std::sqrt(circle.r * circle.r - dy * dy);
        const double inside = s.dir * (xCross - g.m_x);
        if (inside <= 0 || inside >= g.m_L)
            continue; // starts behind the slip or does not reach through it
        const double le = g.m_L - inside;
        const double xMid = xCross + s.dir * le / 2;
        double tanPhi = 0, c = 0;
        AnchorStratumAt(s.section, xMid, g.m_y, tanPhi, c);
        // σv is the weight of the soil over the anchorage divided by its
        // length, as the anchorage tables make it up slice by slice.
        const double sv = AnchorMeanVerticalStress(s.section, xCross, xCross + s.dir * le, g.m_y);
        const double pitch = isvalids(g.m_pitch) && g.m_pitch > 0 ? g.m_pitch : 1.0;
        std::array<GeotextState, 2> geo;
        for (int q = 0; q < 2; ++q) {
            GeotextState& st = geo[size_t(q)];
            st.Le = le;
            // With the surcharges counted, those on the ground over the
            // anchorage add their mean to its vertical stress.
            st.Sv = data.m_bSurcharge ? sv + AnchorSurcharge(s.section, xCross, xCross + s.dir * le, q == 1) : sv;
            st.Tp = 2 * le * st.Sv * alpha1 * tanPhi;
            const double ta = g.GetTA(q);
            const double f = hfs[size_t(q)];
            const double tp = isvalids(f) && f > 0 ? st.Tp / f : st.Tp;
            st.Tavail = isvalids(ta) ? std::min(ta, tp) : tp;
            st.part[0] = st.Tavail / pitch * dy / circle.r;
            st.part[1] = 0;
            moment[q] += st.part[0];
        }
        if (write) {
            CAnchor& w = *write->GetAt(i);
            w.m_cross = CDPoint(xCross, g.m_y);
            w.m_alpha = std::atan(s.dir * (xCross - circle.xc) / dy) / kAnchorRad;
            w.m_tanPhi = w.m_tanPhi2 = tanPhi;
            w.m_phi = std::atan(tanPhi) / kAnchorRad;
            w.m_c = c;
            w.m_geo = geo;
        }
    }
    for (int q = 0; q < 2; ++q)
        if (isvalids(out.m_Fs[size_t(q)]))
            AnchorAddRestraint(out, q, moment[q], 0.0);
}

void AnchorClearResults(CAnchorArray& anchors)
{
    for (int i = 0; i < anchors.GetSize(); ++i)
        anchors.GetAt(i)->ClearResult();
}

// One circle with the works (the first `installed` anchors, or every layer).
void AnchorCircleWorks(const CArcCircleCalc& k, const CAnchorData& data, bool geotext, int installed,
    CArcAnchorResult& out, CAnchorArray* write)
{
    AnchorCircleCalc(k, data, out);
    const AnchorSlip s {k.slip, k.ws.direction, k.ws.slices, k.section, k.calc, k.ctx, k.c};
    if (geotext)
        AnchorLayerRestraint(s, data.GetArrayAnchor(), data, out, write);
    else
        AnchorRestraint(s, data.GetArrayAnchor(), data, installed, out, write);
}

// One circle of a bound arc set again, alone, with the works: the values
// of each anchor or layer on it go to the data.
int AnchorOneCircle(const CArcSetRadius& set, CAnchorData& data, bool geotext, int installed, const CRepMeshPoint& p,
    CArcAnchorResult& out)
{
    CArcSetRadius one = set;
    one.m_nKind = CArcSetRadius::kRadius;
    one.m_x0 = one.m_x1 = p.xc;
    one.m_y0 = one.m_y1 = p.yc;
    one.m_r0 = one.m_r1 = p.r;
    one.m_nx = one.m_ny = one.m_nr = 1;
    bool found = false;
    one.Calculate(1, [&](const CArcCircleCalc& k, CRepMeshPoint&) {
        AnchorCircleWorks(k, data, geotext, installed, out, &data.GetArrayAnchor());
        found = true;
    });
    if (!found)
        return out.m_nStatus = kCalcNoCrossing;
    return out.m_nStatus;
}

// The works over the circles of the arc set: every circle with them, then
// the circle of least Fs with them again, alone, for the values of each
// anchor or layer on it.
int AnchorArcSearch(const CConditionList& cl, const CCase& c, CAnchorData& data, bool geotext, int installed,
    const CAnchorArcs& arcs, CArcAnchorResult& out, std::shared_ptr<CRepMesh>* meshOut)
{
    out = CArcAnchorResult();
    AnchorClearResults(data.GetArrayAnchor());
    if (meshOut)
        meshOut->reset();
    if (!arcs.set)
        return out.m_nStatus = kCalcArcSetting;
    // A copy: the binding must not reach the list's own setting.
    CArcSetRadius set = *arcs.set;
    set.SetDataPtr(&c, &cl, arcs.arcCase, arcs.list);
    const CAnchorData& shared = data;
    std::shared_ptr<CRepMesh> mesh
        = set.Calculate(arcs.threads, [&shared, geotext, installed](const CArcCircleCalc& k, CRepMeshPoint& p) {
              CArcAnchorResult r;
              AnchorCircleWorks(k, shared, geotext, installed, r, nullptr);
              for (size_t q = 0; q < 2; ++q) {
                  p.ancFs[q] = r.m_AFs[q];
                  p.ancPcos[q] = r.m_Pcos[q];
                  p.ancPsin[q] = r.m_Psin[q];
              }
          });
    if (!mesh)
        return out.m_nStatus = kCalcArcSetting;
    const int state = arcs.arcCase ? arcs.arcCase->GetKey().State() : (c.HasNormal() ? 0 : 1);
    const int best = CAnchorDriver::FindMinMaxResult(mesh.get(), state);
    if (meshOut)
        *meshOut = mesh;
    // The contours of the Fs with the works, as the arc case's key wants
    // them drawn.
    if (arcs.arcCase)
        mesh->CreateContour(arcs.arcCase->GetKey(), true);
    if (best < 0)
        return out.m_nStatus = kCalcNoCrossing;
    const CRepMeshPoint& p = *mesh->GetAt(best);
    // Its place in the list of computed circles (GetCurrentSerial).
    const std::vector<const CRepMeshPoint*> serial = mesh->GetComputedPoints();
    mesh->SetSelected(int(std::find(serial.begin(), serial.end(), &p) - serial.begin()), best);
    return AnchorOneCircle(set, data, geotext, installed, p, out);
}

} // namespace

CAnchorArcs CAnchorArcs::Of(const CCase& c, CArcCase* arcCase, CRepeatList* list, int threads)
{
    CAnchorArcs a;
    a.repeated = c.IsRepeatCaseSetting() && arcCase && list;
    if (a.repeated) {
        a.set = list->GetActiveArcset(arcCase);
        a.arcCase = arcCase;
        a.list = list;
    }
    a.threads = std::max(1, threads);
    return a;
}

CAnchorDriver& CAnchorDriver::Get()
{
    static CAnchorDriver driver;
    return driver;
}

void CAnchorDriver::SetData(CAnchorData* data, const CCase* c, const CConditionList* cl)
{
    m_data = data;
    m_case = c;
    m_cl = cl;
}

double CAnchorDriver::RequiredForce(double pr, double pitch, double factor)
{
    if (!isvalids(pr) || !isvalids(pitch) || !isvalids(factor) || factor <= 1e-12)
        return -9e32;
    return pr * pitch / factor;
}

int CAnchorDriver::FindMinMaxResult(const CRepMesh* mesh, int state)
{
    if (!mesh)
        return -1;
    sMeshDataMinMaxInfo info;
    info.Collect(mesh->GetComputedPoints());
    return mesh->IndexOf(info.minAncFs[state ? 1 : 0].point);
}

int CAnchorDriver::FindMinMaxResult(const std::vector<const CRepMeshPoint*>& results, sMeshDataMinMaxInfo& info)
{
    info.Init();
    info.Collect(results);
    return info.minAncFs[0].IsSet() ? info.minAncFs[0].index : info.minAncFs[1].index;
}

std::vector<const CRepMeshPoint*> CAnchorDriver::GetCurrentSerial() const
{
    const CRepMesh* mesh = GetCurrentMesh();
    return mesh ? mesh->GetComputedPoints() : std::vector<const CRepMeshPoint*>();
}

void CAnchorDriver::RemakeContour(bool plainFs)
{
    if (CRepMesh* mesh = GetCurrentMesh(); mesh && m_arcCase)
        mesh->CreateContour(m_arcCase->GetKey(), !plainFs);
}

const CConstructionHeight* CAnchorDriver::GetCurrentHeightLine() const
{
    return m_nKind == kCutStages && m_data ? m_data->GetCurrentHeight() : nullptr;
}

CAnchorArcs CAnchorDriver::StageArcs(const CAnchorArcs& arcs, const CConstructionHeight& height, int followCut,
    double cutStart, double cutEnd, CArcSetRadius& stageSet)
{
    if (followCut != 1 || !arcs.repeated || !arcs.set || arcs.set->m_nKind != CArcSetRadius::kPass1)
        return arcs;
    const CDPoint toe = GetKatanPt(height.GetTerrain(), height.m_height, cutStart, cutEnd);
    if (!toe.IsValidPoint())
        return arcs;
    stageSet = *arcs.set;
    stageSet.m_pass[0] = toe;
    CAnchorArcs stage = arcs;
    stage.set = &stageSet;
    return stage;
}

CDPoint CAnchorDriver::GetKatanPt(const CShape* ground, double height, double cutStart, double cutEnd)
{
    const CDPoint none(-9e32, -9e32);
    if (!ground || !isvalids(height))
        return none;
    double h = height;
    if (isvalids(cutStart) && isvalids(cutEnd))
        h = std::clamp(h, std::min(cutStart, cutEnd), std::max(cutStart, cutEnd));
    std::vector<CDPoint> pts;
    for (int i = 0; i < ground->GetSize(); ++i)
        if (const CDPoint* p = ground->GetAt(i); p && p->IsValidPoint())
            pts.push_back(*p);
    if (pts.size() < 2)
        return none;
    // Walk uphill: from the lower end of the section to the higher.
    if (pts.back().y < pts.front().y)
        std::reverse(pts.begin(), pts.end());
    CDPoint toe = none;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const CDPoint& a = pts[i];
        const CDPoint& b = pts[i + 1];
        if (a.y <= h && b.y > h)
            toe = CDPoint(a.x + (h - a.y) / (b.y - a.y) * (b.x - a.x), h);
    }
    return toe;
}

int CAnchorDriver::KeisanAnchor(const CConditionList& cl, const CCase& c, CAnchorData& data, CArcAnchorResult& out,
    int installed, const CAnchorArcs* arcs, std::shared_ptr<CRepMesh>* mesh)
{
    if (arcs && arcs->repeated)
        return AnchorArcSearch(cl, c, data, false, installed, *arcs, out, mesh);
    if (mesh)
        mesh->reset();
    CSliceList list;
    CAnchorArray& anchors = data.GetArrayAnchor();
    AnchorClearResults(anchors);
    CCase work = c;
    CCalcDriver d;
    const int status = AnchorBaseCalc(cl, work, data, d, list, out);
    if (status != kCalcOk)
        return status;
    const AnchorSlip s {
        list.m_slip, list.m_ws.direction, list.m_ws.slices, list.m_section, *d.GetCalc(), list.m_ctx, work};
    AnchorRestraint(s, anchors, data, installed, out, &anchors);
    return status;
}

int CAnchorDriver::KeisanCircle(const CConditionList& cl, const CCase& c, CAnchorData& data, bool geotext,
    int installed, const CAnchorArcs& arcs, const CRepMeshPoint& circle, CArcAnchorResult& out)
{
    out = CArcAnchorResult();
    AnchorClearResults(data.GetArrayAnchor());
    if (!arcs.set)
        return out.m_nStatus = kCalcArcSetting;
    CArcSetRadius set = *arcs.set;
    set.SetDataPtr(&c, &cl, arcs.arcCase, arcs.list);
    return AnchorOneCircle(set, data, geotext, installed, circle, out);
}

int CAnchorDriver::KeisanAnchor(const CConditionList& cl, const CCase& c, CAnchorData& data, const CAnchorArcs* arcs)
{
    std::shared_ptr<CRepMesh> mesh;
    const int status = KeisanAnchor(cl, c, data, data.GetResult(), -1, arcs, &mesh);
    data.SetMesh(std::move(mesh));
    data.m_nInstalled = data.GetSizeAllAnchor();
    data.CalcDesign();
    return status;
}

int CAnchorDriver::KeisanOrder(const CConditionList& cl, const CCase& c, CAnchorData& data, const CAnchorArcs* arcs)
{
    std::vector<CAnchorStep> steps;
    int status = kCalcOk;
    for (int k = 0; k <= data.GetSizeAllAnchor(); ++k) {
        CAnchorStep step;
        step.m_nStep = k;
        step.m_nInstalled = k;
        step.m_remark = k == 0 ? CString(u"当初状態") : CString(u"施工Step") + GetIntStr(k);
        status = KeisanAnchor(cl, c, data, step.m_result, k, arcs, &step.m_mesh);
        step.m_bCalc = status == kCalcOk ? 1 : 0;
        // The anchor installed by this step, on the step's own slip.
        step.SetAnchor(k > 0 ? data.GetArrayAnchor().GetAt(k - 1) : nullptr);
        steps.push_back(std::move(step));
    }
    if (arcs && arcs->repeated) {
        // The last step has every anchor installed: the anchors already hold
        // their values on its circle.
        data.GetResult() = steps.back().m_result;
        data.CopyMesh(steps.back().m_mesh);
        data.m_nInstalled = data.GetSizeAllAnchor();
    } else {
        // The anchors' own values are those with every anchor installed.
        KeisanAnchor(cl, c, data);
    }
    data.GetSteps() = std::move(steps);
    // The current step is the last one, whose result is the current result.
    data.m_nCurrentStep = int(data.GetSteps().size()) - 1;
    data.CalcDesign();
    return status;
}

int CAnchorDriver::KeisanGeotext(const CConditionList& cl, const CCase& c, CAnchorData& data, const CAnchorArcs* arcs)
{
    CArcAnchorResult& out = data.GetResult();
    if (arcs && arcs->repeated) {
        std::shared_ptr<CRepMesh> mesh;
        const int status = AnchorArcSearch(cl, c, data, true, -1, *arcs, out, &mesh);
        data.SetMesh(std::move(mesh));
        data.m_nInstalled = data.GetSizeAllAnchor();
        return status;
    }
    data.SetMesh(nullptr);
    data.m_nInstalled = data.GetSizeAllAnchor();
    CSliceList list;
    CAnchorArray& layers = data.GetArrayAnchor();
    AnchorClearResults(layers);
    CCase work = c;
    CCalcDriver d;
    int status = AnchorBaseCalc(cl, work, data, d, list, out);
    if (status != kCalcOk)
        return status;
    if (!list.m_slip.circle)
        return out.m_nStatus = kCalcNeedsArc;
    const AnchorSlip s {
        list.m_slip, list.m_ws.direction, list.m_ws.slices, list.m_section, *d.GetCalc(), list.m_ctx, work};
    AnchorLayerRestraint(s, layers, data, out, &layers);
    return status;
}

} // namespace arn
