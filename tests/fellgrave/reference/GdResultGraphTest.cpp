// The gravel-drain chart pages: their rectangles and curves, and the dialog
// paging, scrolling and panning over them.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "countermeasure/gd/GdDesignChart.h"
#include "dialogs/reference/RefGdResultGraphDlg.h"
#include "dialogs/reference/RefGdResultGraphPages.h"

#include <QImage>
#include <QWidget>

using resultfixture::ResultProject;
using Pages = CRefGdResultGraphPages;

namespace {

// Init runs before the chart is handed out, so the page tests can keep their copy const.
CGdDesignChart Chart()
{
    CGdDesignChart chart;
    chart.Init();
    return chart;
}

// Adds nothing to the project fixture. Only the dialog test runs on it; the page tests are plain
// TESTs, since they need just a chart and a rectangle.
class GdResultGraphTest : public ResultProject
{
};

} // namespace

TEST(GdResultGraphPages, OnePagePerRwWithTheGraphsItsAreaLeaves)
{
    const CGdDesignChart chart = Chart();
    Pages pages;
    const CRect area(10, 40, 610, 440);
    pages.Build(chart, area);
    // An ASSERT, because the indexing of pages 0, 3 and 10 below would be out of range with fewer
    // pages. The scroll range leaves one page in view: (11 - 1) x 400 = 4000.
    ASSERT_EQ(pages.Pages().size(), 11u);
    EXPECT_EQ(pages.PageHeight(), 400);
    EXPECT_EQ(pages.ScrollMax(), 4000) << "ten page heights";
    EXPECT_EQ(pages.Pages()[0].rw, 0.0);
    EXPECT_EQ(pages.Pages()[10].rw, 10.0);

    // Page 3: 50 below its top, 22 above its bottom; the halves of 600.
    const Pages::Page& third = pages.Pages()[3];
    // Page 3 starts 3 x 400 = 1200 below the area's top, so the plot runs from 40 + 1200 + 50 =
    // 1290 to 440 + 1200 - 22 = 1618. The halves meet at x = 310: the left plot spans 10 + 35 to
    // 310 - 40, the right one 310 + 25 to 610 - 30.
    EXPECT_EQ(third.left.axes.rcPlot, CRect(45, 40 + 1200 + 50, 270, 440 + 1200 - 22));
    EXPECT_EQ(third.right.axes.rcPlot, CRect(335, 1290, 580, 1618));
    // The frame is the unshifted area, unlike the plot, which carries the page's 1200 offset.
    EXPECT_EQ(third.left.axes.rcFrame, area);
    EXPECT_EQ(third.left.axes.dMaxX, 0.7);
    EXPECT_EQ(third.right.axes.dMaxX, 0.3);
    EXPECT_EQ(third.right.axes.dPitchX, 0.05);
    EXPECT_EQ(third.left.axes.strLabelY, CString(u"(umax/σ'v)ave"));

    // A wider area widens the graphs; their heights keep to the start.
    pages.Layout(CRect(10, 40, 810, 640));
    // With a width of 800 the halves meet at 410, giving 410 - 40 = 370 and 410 + 25 = 435. The
    // new area is 600 high, yet the page offset and the plot height still follow the first 400.
    EXPECT_EQ(pages.Pages()[3].left.axes.rcPlot, CRect(45, 1290, 370, 1618));
    EXPECT_EQ(pages.Pages()[3].right.axes.rcPlot, CRect(435, 1290, 780, 1618));
    EXPECT_EQ(pages.Pages()[3].left.curves.size(), third.left.curves.size()) << "the curves stay";
}

TEST(GdResultGraphPages, CurvesAreSampledEveryThousandthOfAb)
{
    const CGdDesignChart chart = Chart();
    std::vector<int> tls;
    std::vector<double> abs;
    // The same table index, 0, is passed to Curves below, so the a/b values fetched here bound the
    // sampled curves.
    chart.GetTList(&tls, &abs, 0);
    const std::vector<GraphCurve> left = Pages::Curves(chart, 0.3, 0);
    ASSERT_EQ(left.size(), 6u);
    EXPECT_EQ(left[0].name, CString(u"T1 = 2"));
    EXPECT_EQ(left[5].name, CString(u"T1 = 80"));
    const std::vector<CDPoint>& points = left[2].points;
    ASSERT_GT(points.size(), 100u);
    EXPECT_DOUBLE_EQ(points.front().x, abs.front());
    // Steps of 0.001 have no exact binary form, so the end and the spacing are compared with a
    // tolerance.
    EXPECT_NEAR(points.back().x, abs.back(), 1e-9) << "the last a/b is reached";
    for (size_t i = 1; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].x - points[i - 1].x, 0.001, 1e-9);
        // Compared exactly: a point must hold what GetF returns for its own stored x. The curve at
        // index 2 is the one for a T1 of 10.
        EXPECT_EQ(points[i].y, chart.GetF(0.3, 10, points[i].x));
    }
    const std::vector<GraphCurve> right = Pages::Curves(chart, 0.3, 1);
    ASSERT_EQ(right.size(), 8u);
    EXPECT_EQ(right[7].name, CString(u"T1 = 2000"));
    // An Rw the tables do not hold gives curves without points.
    for (const GraphCurve& c : Pages::Curves(chart, 0.5, 0))
        EXPECT_TRUE(c.points.empty());
}

TEST_F(GdResultGraphTest, RwButtonsScrollingAndDragging)
{
    // The handler is set before DoModal at the end of the test, which does not return until the
    // dialog is closed.
    AnswerModal(IDOK, [](CDialog& d) {
        auto& dlg = static_cast<CRefGdResultGraphDlg&>(d);
        testsupport::WindowDriver w(d);
        EXPECT_EQ(d.Widget()->windowTitle(), QStringLiteral("Rw, Tl 別図表一覧"));
        const int p = dlg.Pages().PageHeight();
        // With a page height of 0 the multiples of p below would all be 0 and prove nothing.
        ASSERT_GT(p, 0);
        EXPECT_EQ(dlg.GetScrollPosition(), 0);
        EXPECT_EQ(dlg.GetTextHeight(), p / 30);

        w.Click(CRefGdResultGraphDlg::IDC_RW_LAST);
        EXPECT_EQ(dlg.GetScrollPosition(), 10 * p);
        // The vertical pan is the scroll position with its sign turned.
        EXPECT_EQ(dlg.GetPanY(), -10 * p);
        d.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        EXPECT_EQ(dlg.GetScrollPosition(), 10 * p) << "the last page is the end";
        w.Click(CRefGdResultGraphDlg::IDC_RW_FIRST);
        d.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        EXPECT_EQ(dlg.GetScrollPosition(), p);
        // A line step is one page height and a page step two, so p becomes 3p. The two page-ups
        // then go to p and stop at 0 instead of -p.
        d.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
        EXPECT_EQ(dlg.GetScrollPosition(), 3 * p);
        d.SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
        d.SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
        EXPECT_EQ(dlg.GetScrollPosition(), 0);

        // A drag pans both ways; the right button snaps back.
        const CRect area = dlg.Pages().Area();
        const CPoint from = area.CenterPoint();
        // The drag starts from pan (0, 0), as the page-ups left it. Moving 30 right and 50 up
        // gives pan (30, -50) and so scroll position 50.
        d.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(from.x, from.y));
        d.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(from.x + 30, from.y - 50));
        d.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(from.x + 30, from.y - 50));
        EXPECT_EQ(dlg.GetPanX(), 30);
        EXPECT_EQ(dlg.GetPanY(), -50);
        EXPECT_EQ(dlg.GetScrollPosition(), 50);
        d.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(from.x, from.y));
        EXPECT_EQ(dlg.GetPanX(), 30) << "no drag after the button is up";
        d.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(from.x, from.y));
        // Only the sideways pan returns to 0; the vertical one stays at -50, so the reader keeps
        // the place in the pages.
        EXPECT_EQ(dlg.GetPanX(), 0);
        EXPECT_EQ(dlg.GetPanY(), -50);

        // The first page is drawn at the top of the area.
        w.Click(CRefGdResultGraphDlg::IDC_RW_FIRST);
        d.ShowWindow(SW_SHOW);
        const QImage image = d.Widget()->grab().toImage();
        // The mask drops the alpha byte, so a pixel counts when its colour is not white. More than
        // a fiftieth of the area must be inked, which a blank page fails.
        int inked = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                inked += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        EXPECT_GT(inked, area.Width() * area.Height() / 50);

        // Wider, the graphs widen with the area.
        const CRect plot = dlg.Pages().Pages()[0].right.axes.rcPlot;
        CRect client;
        d.GetClientRect(&client);
        // The right margin is fixed, so 100 more pixels of client width move the right plot's edge
        // by 100, while the 60 of extra height leave the plot as tall as before.
        w.Resize(client.Width() + 100, client.Height() + 60);
        EXPECT_EQ(dlg.Pages().Area().Width(), area.Width() + 100);
        EXPECT_EQ(dlg.Pages().Pages()[0].right.axes.rcPlot.right, plot.right + 100);
        EXPECT_EQ(dlg.Pages().Pages()[0].right.axes.rcPlot.Height(), plot.Height()) << "no taller";
        w.Click(IDOK);
    });
    CRefGdResultGraphDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
}
