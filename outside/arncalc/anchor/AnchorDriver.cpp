#include "outside/arncalc/anchor/AnchorDriver.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace arn {

CAnchorPrintFlag CAnchorDriver::printFlag;

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

struct Crossing
{
    double x = 0, y = 0, alphaDeg = 0;
};

// Where a ray from inside the sliding mass leaves it through the slip
// surface, and the base angle there (positive where the base rises against
// the sliding). False when the ray starts outside the mass or never meets
// the slip.
bool CrossSlip(const CSliceList& list, double x0, double y0, double dx, double dy, Crossing& out)
{
    const slicekernel::Slip& slip = list.m_slip;
    const int dir = list.m_ws.direction;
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
        out.alphaDeg = std::atan(dir * slope) / kRad;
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
            out.alphaDeg = std::atan(dir * sy / sx) / kRad;
        }
    }
    return best > 0;
}

// The slice whose base holds x, null when none does.
const CSlice* SliceAt(const CSliceList& list, double x)
{
    for (const CSlice& s : list.m_slices)
        if (x >= s.m_d.xl - 1e-9 && x <= s.m_d.xr + 1e-9)
            return &s;
    return nullptr;
}

// Effective vertical stress at (x, y) under the section's strata and water.
double VerticalStress(const slicekernel::Section& s, double x, double y, double& tanPhi)
{
    tanPhi = 0;
    double sv = 0;
    const bool wet = !s.water.Empty() && s.water.Covers(x);
    const double wl = wet ? s.water.At(x) : -1e300;
    for (size_t k = 0; k < s.bounds.size() && k < s.layers.size(); ++k) {
        const double top = s.bounds[k].At(x);
        const double bottom = k + 1 < s.bounds.size() ? s.bounds[k + 1].At(x) : -1e300;
        if (y >= top)
            break;
        const double lo = std::max(bottom, y);
        const double dry = std::max(0.0, top - std::max(lo, std::min(wl, top)));
        const double sub = std::max(0.0, std::min(top, wl) - lo);
        sv += s.layers[k].gammaT * dry + s.layers[k].gammaSat * sub;
        if (y >= bottom) {
            tanPhi = s.layers[k].tanPhi;
            break;
        }
    }
    return sv - s.gammaW * std::max(0.0, wl - y);
}

// Computes the case copy into list; the Fs, Pr and slice sums into out.
int BaseCalc(const CConditionList& cl, const CCase& c, const CAnchorData& data, CSliceList& list, CArcAnchorResult& out)
{
    out = CArcAnchorResult();
    CCase work = c;
    CCalcDriver d;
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
    out.m_SA = pr;
    if (list.m_slip.circle) {
        out.m_xc = list.m_slip.xc;
        out.m_yc = list.m_slip.yc;
        out.m_r = list.m_slip.r;
    }
    return status;
}

// AFs and the remaining Pr once the restraint P per metre is known.
void AddRestraint(CArcAnchorResult& out, int q, double pcos, double psin)
{
    const size_t i = size_t(q);
    out.m_Pcos[i] = pcos;
    out.m_Psin[i] = psin;
    const double p = out.GetP(q);
    if (isvalids(out.m_Fs[i]) && isvalids(out.m_T[i]) && out.m_T[i] > 0)
        out.m_AFs[i] = out.m_Fs[i] + (isvalids(p) ? p : 0.0) / out.m_T[i];
    if (isvalids(out.m_Pr[i]) && isvalids(p))
        out.m_Pr[i] -= p;
}

} // namespace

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

int CAnchorDriver::KeisanAnchor(
    const CConditionList& cl, const CCase& c, CAnchorData& data, CArcAnchorResult& out, int installed)
{
    CSliceList list;
    CAnchorArray& anchors = data.GetArrayAnchor();
    for (int i = 0; i < anchors.GetSize(); ++i)
        anchors.GetAt(i)->ClearResult();
    const int status = BaseCalc(cl, c, data, list, out);
    if (status != kCalcOk)
        return status;
    const int n = installed < 0 ? anchors.GetSize() : std::min(installed, anchors.GetSize());
    const int dir = list.m_ws.direction;
    double pcos = 0, psin = 0;
    for (int i = 0; i < n; ++i) {
        CAnchor& a = *anchors.GetAt(i);
        if (!a.IsCalc() || !isvalids(a.m_theta) || !isvalids(a.m_Td) || !isvalids(a.m_pitch) || a.m_pitch <= 0)
            continue;
        Crossing x;
        if (!CrossSlip(list, a.m_x, a.m_y, dir * std::cos(a.m_theta * kRad), -std::sin(a.m_theta * kRad), x))
            continue;
        const CSlice* s = SliceAt(list, x.x);
        a.m_cross = CDPoint(x.x, x.y);
        a.m_alpha = x.alphaDeg;
        a.m_tanPhi = s ? s->m_d.tanPhi : 0.0;
        const double perMetre = a.m_Td / a.m_pitch;
        if (data.m_nEffect != 1) {
            a.m_Ph = perMetre * AnchorPullFactor(a.m_alpha, a.m_theta);
            pcos += a.m_Ph;
        }
        if (data.m_nEffect != 0) {
            a.m_Ps = perMetre * AnchorTightenFactor(a.m_alpha, a.m_theta, a.m_tanPhi);
            psin += a.m_Ps;
        }
    }
    for (int q = 0; q < 2; ++q)
        if (isvalids(out.m_Fs[size_t(q)]))
            AddRestraint(out, q, data.m_nEffect != 1 ? pcos : -9e32, data.m_nEffect != 0 ? psin : -9e32);
    return status;
}

int CAnchorDriver::KeisanAnchor(const CConditionList& cl, const CCase& c, CAnchorData& data)
{
    return KeisanAnchor(cl, c, data, data.GetResult());
}

int CAnchorDriver::KeisanOrder(const CConditionList& cl, const CCase& c, CAnchorData& data)
{
    std::vector<CAnchorStep> steps;
    int status = kCalcOk;
    for (int k = 0; k <= data.GetSizeAllAnchor(); ++k) {
        CAnchorStep step;
        step.m_nInstalled = k;
        step.m_remark = k == 0 ? CString(u"当初状態") : CString(u"施工Step") + GetIntStr(k);
        status = KeisanAnchor(cl, c, data, step.m_result, k);
        steps.push_back(std::move(step));
    }
    // The anchors' own values are those with every anchor installed.
    KeisanAnchor(cl, c, data);
    data.GetSteps() = std::move(steps);
    return status;
}

int CAnchorDriver::KeisanGeotext(const CConditionList& cl, const CCase& c, CAnchorData& data)
{
    CSliceList list;
    CArcAnchorResult& out = data.GetResult();
    CAnchorArray& layers = data.GetArrayAnchor();
    for (int i = 0; i < layers.GetSize(); ++i)
        layers.GetAt(i)->ClearResult();
    int status = BaseCalc(cl, c, data, list, out);
    if (status != kCalcOk)
        return status;
    if (!list.m_slip.circle)
        return out.m_nStatus = kCalcNeedsArc;
    const slicekernel::Slip& circle = list.m_slip;
    const int dir = list.m_ws.direction;
    double moment[2] = {0, 0};
    for (int i = 0; i < layers.GetSize(); ++i) {
        CAnchor& g = *layers.GetAt(i);
        if (!g.IsCalc() || !isvalids(g.m_x) || !isvalids(g.m_y) || !isvalids(g.m_L) || g.m_L <= 0)
            continue;
        const double dy = circle.yc - g.m_y;
        if (dy <= 0 || dy >= circle.r)
            continue; // the layer passes above the centre or below the circle
        // The layer runs into the slope, against the sliding.
        const double xCross = circle.xc + dir * std::sqrt(circle.r * circle.r - dy * dy);
        const double inside = dir * (xCross - g.m_x);
        if (inside <= 0 || inside >= g.m_L)
            continue; // starts behind the slip or does not reach through it
        const double le = g.m_L - inside;
        const double xMid = xCross + dir * le / 2;
        double tanPhi = 0;
        const double sv = std::max(0.0, VerticalStress(list.m_section, xMid, g.m_y, tanPhi));
        g.m_cross = CDPoint(xCross, g.m_y);
        g.m_alpha = std::atan(dir * (xCross - circle.xc) / dy) / kRad;
        g.m_tanPhi = tanPhi;
        const double pitch = isvalids(g.m_pitch) && g.m_pitch > 0 ? g.m_pitch : 1.0;
        for (int q = 0; q < 2; ++q) {
            GeotextState& st = g.m_geo[size_t(q)];
            st.Le = le;
            st.Sv = sv;
            st.Tp = 2 * le * sv * data.m_alpha1 * tanPhi;
            const double ta = g.GetTA(q);
            st.Tavail = isvalids(ta) ? std::min(ta, st.Tp) : st.Tp;
            st.part[0] = st.Tavail / pitch * dy / circle.r;
            st.part[1] = 0;
            moment[q] += st.part[0];
        }
    }
    for (int q = 0; q < 2; ++q)
        if (isvalids(out.m_Fs[size_t(q)]))
            AddRestraint(out, q, moment[q], 0.0);
    return status;
}

} // namespace arn
