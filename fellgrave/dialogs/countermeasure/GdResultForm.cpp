/*
 * Prepares the texts and the two chart panels of the gravel-drain result page. MakeGdGraphData
 * takes the stored results, picks the values of the lower or higher Rw by panel, and fills a
 * figure with design curves, three marks and axes. GdChartFamily decides from Tl which range
 * applies, so the caption and the horizontal axis follow the same choice.
 */
#include "dialogs/countermeasure/GdResultForm.h"

#include "countermeasure/PrmMeasure.h"
#include "countermeasure/gd/GdChartFigure.h"
#include "countermeasure/gd/GdDesignChart.h"
#include "geometry/CommonFunc.h"

#include <vector>

const GdOverruleCell kGdTlCells[2] = {{1063, 4, 2}, {1063, 4, 3}};
const GdOverruleCell kGdRwCell = {1066, 4, 2};

// Tl = 80 still belongs to family 1 and 80.1 to family 2; a blank Tl counts as family 1.
int GdChartFamily(double Tl) { return IsValidValue(Tl) && Tl > 80.0 ? 2 : 1; }

CString GdRangeText(double Tl)
{
    return GdChartFamily(Tl) == 1 ? CString(u"  Tl = 2～80") : CString(u"  Tl = 50～2000");
}

CString GdChartCaption(double rw, double Tl)
{
    CString caption(u"Rw = ");
    if (IsValidValue(rw)) {
        CString value;
        value.Format(CString(u"%.2f"), rw);
        caption += value;
    }
    return caption + GdRangeText(Tl);
}

CString GdSpacingLabel(double pitch)
{
    if (!IsValidValue(pitch))
        return CString(u"打設間隔（間隔丸め 未設定）：");
    CString text;
    text.Format(CString(u"打設間隔（間隔丸め %.3fm）："), pitch);
    return text;
}

// Both factors make a circle of radius b as large as one drain's share of the ground: sqrt(pi) is
// about 1.77, and 1.90 is the triangle's equivalent. Any layout other than 0 takes the triangle's.
CString GdSpacingFormula(int layout) { return CString(layout == 0 ? u"S = 1.77×b =" : u"S = 1.90×b ="); }

namespace {

// A blank ab still yields a mark, with the label alone and a blank abscissa.
GraphMark Mark(const char16_t* label, double ab, double ratio, COLORREF colour)
{
    GraphMark mark;
    CString number;
    if (IsValidValue(ab))
        number.Format(CString(u"%.2f"), ab);
    mark.name = CString(label) + number;
    mark.point = CDPoint(IsValidValue(ab) ? ab : BLANK_DOUBLE, ratio);
    mark.colour = colour;
    return mark;
}

void BuildCurves(const CGdDesignChart& chart, double rw, int family, GdChartFigure& figure)
{
    figure.Rw = rw;
    figure.curves.clear();
    std::vector<int> tls;
    std::vector<double> abs;
    chart.GetTList(&tls, &abs, family == 2 ? 1 : 0);
    // Without abscissas both limits are 0 and the curves are tried at x = 0 only.
    const double x0 = abs.empty() ? 0.0 : abs.front();
    const double x1 = abs.empty() ? 0.0 : abs.back();
    for (int tl : tls) {
        if (tl == -1)
            continue;
        GraphCurve curve;
        curve.name.Format(CString(u"Tl = %d"), tl);
        // Repeated addition, as the chart was always sampled: the last
        // abscissa may fall just outside and is then left out.
        for (double x = x0; x <= x1; x += 0.001) {
            const double y = chart.GetF(rw, tl, x);
            if (IsValidValue(x) && IsValidValue(y))
                curve.points.emplace_back(x, y);
        }
        curve.colour = 0;
        figure.curves.push_back(std::move(curve));
    }
}

} // namespace

void MakeGdGraphData(
    const CGdDesignChart& chart, const CPrmMeasure& measure, int panel, const CRect& outer, GdChartFigure& figure)
{
    const CPrmMesGdRes& res = measure.gdRes;
    const double rw = panel == 0 ? res.RwLow : res.RwHigh;
    const int family = GdChartFamily(res.Tl);
    if (figure.Rw != rw || figure.curves.empty())
        BuildCurves(chart, rw, family, figure);

    const double ratio = measure.gd.allowRatio;
    const double read1 = panel == 0 ? res.abLowLow : res.abHighLow;
    const double read2 = panel == 0 ? res.abLowHigh : res.abHighHigh;
    const double interpolated = panel == 0 ? res.abRwLow : res.abRwHigh;
    figure.marks.clear();
    // All three marks share the allowed ratio as ordinate, so only a/b differs. The two readings
    // are white, the interpolated value red.
    figure.marks.push_back(Mark(u"読値2:", read2, ratio, 0xffffff));
    figure.marks.push_back(Mark(u"補間値:", interpolated, ratio, 255));
    figure.marks.push_back(Mark(u"読値1:", read1, ratio, 0xffffff));

    CRect plot(outer.left + 25, outer.top + 20, outer.right - 20, outer.bottom - 15);
    figure.axes.Init();
    figure.axes.SetData(outer, plot, CString(u"a/b"), CString(u"(umax/σ'v)ave"), 0, 0);
    if (family == 2)
        figure.axes.SetRangeX(0.0, 0.3, 0.05);
    else
        figure.axes.SetRangeX(0.0, 0.7, 0.1);
    figure.axes.SetRangeY(0.0, 1.0, 0.1);
}
