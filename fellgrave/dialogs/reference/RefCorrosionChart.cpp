/*
 * Interpolates the corrosion reduction ratio between two chart readings and builds the curves
 * drawn over the chart. Build keeps its curves by section type alone, so a caller whose t1 or
 * readings have changed must pass force.
 */
#include "dialogs/reference/RefCorrosionChart.h"

#include "geometry/CommonFunc.h"
#include "stage/UiFunc.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

GraphCurve Curve(const CString& name, std::vector<CDPoint> points, COLORREF colour)
{
    GraphCurve c;
    c.name = name;
    c.points = std::move(points);
    c.colour = colour;
    return c;
}

} // namespace

double RefCorrosionEta(double a, double a1, double a2, double eta1, double eta2)
{
    for (double v : {a, a1, a2, eta1, eta2})
        if (!IsValidValue(v))
            return BLANK_DOUBLE;
    if (a2 == a1)
        return BLANK_DOUBLE;
    // With a = 0.5 between 0.4 and 0.6 and readings of 0.804 and 0.696, the ratio is 0.5 and the
    // result 0.80 − 0.10 × 0.5 = 0.75. Nothing limits a to the bracket; outside it the line is
    // extended.
    const double ratio = (a - a1) / (a2 - a1);
    const double r1 = RoundToPitch(eta1, 0.01);
    const double r2 = RoundToPitch(eta2, 0.01);
    return r1 + (r2 - r1) * ratio;
}

void CRefCorrosionLines::Build(const CArwGraph& chart, int type, double t1, double eta1, double eta2, bool force)
{
    if (m_chart.first == type && !m_chart.second.empty() && !force)
        return;
    m_chart.first = type;
    std::vector<GraphCurve>& lines = m_chart.second;
    lines.clear();
    CArray<double> alphas;
    chart.GetAlphaList(alphas);
    for (int i = 0; i < alphas.GetSize(); ++i) {
        const double alpha = alphas[i];
        if (alpha == -1)
            continue;
        const double te = chart.GetEt1(type, alpha);
        const double etaStart = chart.GetEta(type, 0, alpha);
        const double etaEnd = chart.GetEta(type, te, alpha);
        std::vector<CDPoint> points;
        // A chart line is drawn straight from thickness 0 to its end te. A blank end is left out,
        // so a curve may hold one point or none.
        if (IsValidValue(etaStart))
            points.emplace_back(0, etaStart);
        if (IsValidValue(te) && IsValidValue(etaEnd))
            points.emplace_back(te, etaEnd);
        lines.push_back(Curve(CString(u"α=") + FormatTrim(FormatDouble(alpha, 2)), std::move(points), 0));
    }
    if (IsValidValue(t1))
        lines.push_back(Curve(CString(), {CDPoint(t1, 0), CDPoint(t1, 100)}, kRed));
    for (double v : {eta1, eta2})
        if (IsValidValue(v))
            lines.push_back(Curve(CString(), {CDPoint(0, v), CDPoint(100, v)}, kRed));
}
