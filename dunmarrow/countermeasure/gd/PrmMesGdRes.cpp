/*
 * Sizes the drains by a chain that CalcGd runs from the cycles and time to liquefaction through
 * the time factor and well resistance to the chart ratio, the circle radius and the spacing. Each
 * step returns blank when an input it needs is blank, so a gap travels down to the result without
 * an error. calc_b reads Rw and TlChart from the object and leaves its chart readings there, so
 * both must be set before it runs.
 */
#include "countermeasure/gd/PrmMesGdRes.h"

#include "countermeasure/MesSoil.h"
#include "countermeasure/gd/GdDesignChart.h"
#include "countermeasure/gd/PrmMesGd.h"
#include "geometry/CommonFunc.h"
#include "model/Rounding.h"

#include <cmath>
#include <numbers>

namespace {

// Turns the integer blank into the double one; otherwise calc_hokan would interpolate with it as
// if it were a reading.
double AsDouble(int v) { return IsValidInt(v) ? double(v) : BLANK_DOUBLE; }

} // namespace

void CPrmMesGdRes::initCalc()
{
    depthTop = depthBottom = 0.0;
    Nl = Tl = tl = Rw = RwLow = RwHigh = TlChart = BLANK_DOUBLE;
    TlLow = TlHigh = BLANK_INT;
    abRwLow = abRwHigh = abLowLow = abLowHigh = abHighLow = abHighHigh = ab = BLANK_DOUBLE;
    b = BLANK_INT;
    bMetre = S = SCalc = BLANK_DOUBLE;
}

bool CPrmMesGdRes::operator==(const CPrmMesGdRes& o) const
{
    return depthTop == o.depthTop && depthBottom == o.depthBottom && Nl == o.Nl && Tl == o.Tl && tl == o.tl
        && Rw == o.Rw && RwLow == o.RwLow && RwHigh == o.RwHigh && TlChart == o.TlChart && TlLow == o.TlLow
        && TlHigh == o.TlHigh && abRwLow == o.abRwLow && abRwHigh == o.abRwHigh && abLowLow == o.abLowLow
        && abLowHigh == o.abLowHigh && abHighLow == o.abHighLow && abHighHigh == o.abHighHigh && ab == o.ab && b == o.b
        && bMetre == o.bMetre && S == o.S && SCalc == o.SCalc;
}

// Covers the chart readings only. b and S can still be blank when this is true, for example when a
// is blank.
bool CPrmMesGdRes::IsValid() const
{
    for (double v : {RwLow, RwHigh, TlChart, abRwLow, abRwHigh, abLowLow, abLowHigh, abHighLow, abHighHigh, ab})
        if (!IsValidValue(v))
            return false;
    return IsValidInt(TlLow) && IsValidInt(TlHigh);
}

double CPrmMesGdRes::gdWidth(const CPrmMesGd& params) const
{
    // Drain diameter in metres from the radius in millimetres: 250 gives 0.5.
    const double d = IsValidValue(params.a) ? 2.0 * params.a / 1000.0 : BLANK_DOUBLE;
    return params.GetMeasureW(S, d);
}

void CPrmMesGdRes::GetMesSoil(const CPrmMesGd& params, CPrmAnapack* point, CMesSoilAry& table) const
{
    params.GetMesSoil(point, depthTop, depthBottom, table);
    for (int i = 1; i < table.GetSize(); ++i)
        table[i].ru = params.allowRatio;
}

double CPrmMesGdRes::calc_Nl(double FL)
{
    // Zero gives blank here, where CPrmMesGd::CalcN1 gives 0, so tl and Tl become blank as well.
    if (!IsValidValue(FL) || FL == 0.0)
        return BLANK_DOUBLE;
    return RoundToPitch(20.0 * std::pow(1.0 / FL, -5.88235294117647), 0.001);
}

double CPrmMesGdRes::calc_tl(double Nl, double td, double Neq)
{
    if (!IsValidValue(Nl) || !IsValidValue(td) || !IsValidValue(Neq))
        return BLANK_DOUBLE;
    // Rounded before the zero test, since a small value such as 0.04 becomes 0 only by rounding
    // and would then be the divisor.
    const double neq = RoundToPitch(Neq, 0.1);
    if (neq == 0.0)
        return BLANK_DOUBLE;
    return RoundToPitch(Nl, 0.001) * RoundToPitch(td, 0.1) / neq;
}

double CPrmMesGdRes::calc_Tl(double ks, double tl, double mv, double gammaW, double a)
{
    for (double v : {mv, gammaW, a})
        if (!IsValidValue(v) || v == 0.0)
            return BLANK_DOUBLE;
    if (!IsValidValue(ks) || !IsValidValue(tl))
        return BLANK_DOUBLE;
    // Everything is brought to N and cm: 250 mm is 25 cm, and 9.8 kN/m3 divided by 1000 is 0.0098
    // N/cm3. With ks 0.01, tl 15 and mv 0.005 the result is 4.9.
    const double radius = a / 10.0; // cm
    return RoundToPitch(ks * tl / ((gammaW / 1000.0) * mv * radius * radius), 0.1);
}

double CPrmMesGdRes::calc_Rw(double ks, double kd, double L, double a)
{
    if (!IsValidValue(ks) || !IsValidValue(L) || !IsValidValue(kd) || kd == 0.0 || !IsValidValue(a) || a == 0.0)
        return BLANK_DOUBLE;
    // Length and radius both go to centimetres: 10 m over 250 mm is 1000 / 25 = 40. With ks/kd at
    // 0.001 that gives an Rw of 1.30.
    const double ratio = (L * 100.0) / (a / 10.0);
    return RoundToPitch(8.0 / (std::numbers::pi * std::numbers::pi) * (ks / kd) * ratio * ratio, 0.01);
}

double CPrmMesGdRes::calc_hokan(double x1, double x2, double y1, double y2, double x)
{
    for (double v : {x1, x2, y1, y2, x})
        if (!IsValidValue(v))
            return BLANK_DOUBLE;
    if (IsNearlyEqual(x2 - x1, 0.0, 1e-13))
        return BLANK_DOUBLE;
    return RoundToPitch((x - x1) * (y2 - y1) / (x2 - x1) + y1, 0.001);
}

double CPrmMesGdRes::calc_S(int layout, double b)
{
    if (!IsValidValue(b))
        return BLANK_DOUBLE;
    // For b 800 the spacing is 1.416 m in layout 0 and 1.52 m in the others.
    return RoundToPitch((layout != 0 ? 1.9 : 1.77) * b / 1000.0, 0.001);
}

double CPrmMesGdRes::calc_b(const CPrmMesGd& p)
{
    if (!IsValidValue(TlChart) || !IsValidValue(Rw))
        return BLANK_DOUBLE;
    const CGdDesignChart chart;
    const auto rw = chart.GetReadRw(Rw);
    RwLow = rw.first;
    RwHigh = rw.second;
    const auto tls = chart.GetReadT1(TlChart, TlChart > 80.0 ? 1 : 0);
    TlLow = tls.first;
    TlHigh = tls.second;

    // The four corner readings are interpolated over Tl on each Rw curve, then between the curves
    // over Rw. They are taken even when entered values replace the interpolation, because IsValid
    // checks them.
    abLowLow = RoundToPitch(chart.GetAb(RwLow, TlLow, p.allowRatio), 0.001);
    abLowHigh = RoundToPitch(chart.GetAb(RwLow, TlHigh, p.allowRatio), 0.001);
    abRwLow = p.editAbTl ? p.abTl1 : calc_hokan(AsDouble(TlLow), AsDouble(TlHigh), abLowLow, abLowHigh, TlChart);
    abHighLow = RoundToPitch(chart.GetAb(RwHigh, TlLow, p.allowRatio), 0.001);
    abHighHigh = RoundToPitch(chart.GetAb(RwHigh, TlHigh, p.allowRatio), 0.001);
    abRwHigh = p.editAbTl ? p.abTl2 : calc_hokan(AsDouble(TlLow), AsDouble(TlHigh), abHighLow, abHighHigh, TlChart);

    ab = p.editAbRw ? p.abRw : calc_hokan(RwLow, RwHigh, abRwLow, abRwHigh, Rw);
    // An entered ratio is rounded too, so 0.0004 becomes 0 and is refused below before it can
    // divide. With a at 250, a ratio of 0.3 gives 833.
    ab = RoundToPitch(ab, 0.001);
    if (!IsValidValue(ab) || ab == 0.0 || !IsValidValue(p.a))
        return BLANK_DOUBLE;
    return RoundToPitch(p.a / ab, 1.0);
}

bool CPrmMesGdRes::CalcGd(CPrmMesGd& p, CPrmAnapack* point, double gammaW)
{
    initCalc();
    depthTop = p.GetDepthUp(point);
    depthBottom = p.GetDepthDw(point);
    Nl = p.NlMode == 1 ? calc_Nl(p.FL) : p.NlInput;
    tl = calc_tl(Nl, p.td, p.Neq);
    Tl = calc_Tl(p.ks, tl, p.mv, gammaW, p.a);
    if (IsValidValue(Tl))
        TlChart = Tl;

    const double L = p.GetMesLength(point);
    if (!IsValidValue(L) || IsNearlyEqual(L, 0.0, 1e-4))
        return false;
    Rw = calc_Rw(p.ks, p.kd, L, p.a);
    const double radius = calc_b(p);
    b = IsValidValue(radius) ? int(std::trunc(radius)) : BLANK_INT;
    if (IsValidInt(b)) {
        bMetre = RoundToPitch(b / 1000.0, 0.001);
        SCalc = calc_S(p.layout, b);
    }
    // True with S still blank: the return value speaks for the design length alone, so callers
    // have to check S themselves.
    if (!IsValidValue(SCalc))
        return true;
    // Without a rounding unit the spacing is used as calculated. With one of 0.05, 1.474 becomes
    // 1.45, never more than the calculated spacing.
    S = SCalc;
    // A unit of 0 or below counts as not set rather than dividing by it.
    if (IsValidValue(p.pitchRound) && p.pitchRound > 0.0)
        S = RoundDown(SCalc, p.pitchRound);
    return true;
}
