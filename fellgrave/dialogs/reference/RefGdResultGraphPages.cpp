/*
 * Computes the curves and graph rectangles of the chart pages for the dialog to draw. Build does
 * the costly part once and remembers the starting area; Layout later replaces the rectangles
 * alone. Both use GraphRects, so the pages keep their places on the sheet after a resize.
 */
#include "dialogs/reference/RefGdResultGraphPages.h"

#include "countermeasure/gd/GdDesignChart.h"
#include "geometry/CommonFunc.h"

namespace {

constexpr double kStep = 0.001;
const char16_t* const kCaptionX = u"a/b";
const char16_t* const kCaptionY = u"(umax/σ'v)ave";

} // namespace

// For a start area from 24 to 424 high and an area from 10 to 610 wide, page 1 runs from 24 + 400
// + 50 = 474 down to 424 + 400 - 22 = 802. The left graph then spans 45 to 270 and the right one
// 335 to 580.
void CRefGdResultGraphPages::GraphRects(const CRect& start, const CRect& area, int i, CRect& left, CRect& right)
{
    const int p = start.Height();
    const int top = start.top + p * i + 50;
    const int bottom = start.bottom + p * i - 22;
    const int half = area.Width() / 2;
    left = CRect(area.left + 35, top, half - 30, bottom);
    right = CRect(half + 35, top, area.right - 30, bottom);
}

std::vector<GraphCurve> CRefGdResultGraphPages::Curves(const CGdDesignChart& chart, double rw, int family)
{
    std::vector<int> tls;
    std::vector<double> abs;
    chart.GetTList(&tls, &abs, family);
    std::vector<GraphCurve> curves;
    if (abs.empty())
        return curves;
    const double first = abs.front();
    const double last = abs.back();
    for (int tl : tls) {
        // An entry of -1 gets no curve.
        if (tl == -1)
            continue;
        GraphCurve curve;
        curve.name.Format(CString(u"T1 = %d"), tl);
        // The last step may fall a rounding short of the last a/b.
        for (double ab = first; ab <= last + 1e-9; ab += kStep) {
            const double f = chart.GetF(rw, tl, ab);
            // A blank result adds no point, so the curve holds just the a/b values for which the
            // chart gives a number.
            if (f != BLANK_DOUBLE)
                curve.points.emplace_back(ab, f);
        }
        curves.push_back(std::move(curve));
    }
    return curves;
}

void CRefGdResultGraphPages::SetAxes(CGraphData& axes, const CRect& rect) const
{
    axes.Init();
    axes.SetData(m_area, rect, CString(kCaptionX), CString(kCaptionY), 0, 0);
}

void CRefGdResultGraphPages::Build(const CGdDesignChart& chart, const CRect& area)
{
    m_start = area;
    m_area = area;
    m_pages.clear();
    for (int i = 0; i < chart.GetRwCt(); ++i) {
        Page page;
        page.rw = chart.GetRw(i);
        CRect left, right;
        GraphRects(m_start, m_area, i, left, right);
        SetAxes(page.left.axes, left);
        page.left.curves = Curves(chart, page.rw, 0);
        page.left.axes.SetRangeX(0, 0.7, 0.1);
        page.left.axes.SetRangeY(0, 1, 0.1);
        SetAxes(page.right.axes, right);
        page.right.curves = Curves(chart, page.rw, 1);
        page.right.axes.SetRangeX(0, 0.3, 0.05);
        page.right.axes.SetRangeY(0, 1, 0.1);
        m_pages.push_back(std::move(page));
    }
}

// The curves are held in chart values, not pixels, so a new rectangle is enough to redraw them at
// another width.
void CRefGdResultGraphPages::Layout(const CRect& area)
{
    m_area = area;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        CRect left, right;
        GraphRects(m_start, m_area, int(i), left, right);
        for (auto [graph, rect] : {std::pair {&m_pages[i].left, left}, std::pair {&m_pages[i].right, right}}) {
            graph->axes.rcFrame = m_area;
            graph->axes.rcPlot = rect;
        }
    }
}

// Eleven pages 400 high give 4000, the top of the last one. The empty case is taken apart because
// size() is unsigned and size() - 1 would wrap.
int CRefGdResultGraphPages::ScrollMax() const { return m_pages.empty() ? 0 : PageHeight() * int(m_pages.size() - 1); }
