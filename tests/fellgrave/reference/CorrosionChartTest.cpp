// The corrosion chart detail of the sheet-pile selection: η proportioned
// between the chart lines around α, the lines drawn over the chart, and the
// dialog's readings that the user may type over or delete.
#include "MeasureFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/reference/RefCorrosionChart.h"
#include "dialogs/reference/RefMeasureArwSelectDetailDlg.h"
#include "stage/SpreadHelpers.h"

#include <QImage>
#include <QLabel>

namespace {

constexpr double B = BLANK_DOUBLE;
constexpr COLORREF kRed = RGB(255, 0, 0);

using Detail = CRefMeasureArwSelectDetailDlg;

class CorrosionChartTest : public measurefixture::MeasureProject
{
protected:
    // A wall of the section type with t1 and t2, its sheet pile in the
    // estimate's catalogue.
    CPrmMeasure& Wall(int type, double t1, double t2)
    {
        CPrmMeasure& m = AddMeasure(4);
        CEstyArwSteel& steel = core.m_Core.m_EstyManager.GetEstyJouken(1)->m_arw.m_steel;
        tagMARW_STEEL* row = steel.AddSteel(CString(u"テスト"), type, 400, 100, 10, 100, 100, 8000, 500, 50, 100000);
        m.arw.steelID = row->nID;
        m.arw.t1 = t1;
        m.arw.t2 = t2;
        return m;
    }
};

} // namespace

TEST(RefCorrosionEta, ProportionsTheRoundedReadings)
{
    const struct
    {
        const char* what;
        double a, a1, a2, eta1, eta2, want;
    } cases[] = {
        // 60.12 + (55.56 − 60.12) × 0.4
        {"between", 0.6, 0.5, 0.75, 60.123, 55.555, 58.296},
        {"on the lower line", 0.5, 0.5, 0.75, 60.123, 55.555, 60.12},
        // Above the chart: (0.75, 1) and a ratio above 1.
        {"extrapolated", 1.2, 0.75, 1, 70, 60, 52},
        {"blank alpha", B, 0.5, 0.75, 60, 55, B},
        {"blank reading", 0.6, 0.5, 0.75, B, 55, B},
        {"blank chart alpha", 0.6, B, 0.75, 60, 55, B},
        // The same chart α on both sides: the ratio has no value.
        {"equal chart alphas", 0.5, 0.5, 0.5, 60, 55, B},
    };
    for (const auto& c : cases) {
        const double eta = RefCorrosionEta(c.a, c.a1, c.a2, c.eta1, c.eta2);
        if (c.want == B)
            EXPECT_EQ(eta, B) << c.what;
        else
            EXPECT_NEAR(eta, c.want, 1e-9) << c.what;
    }
}

TEST(RefCorrosionLines, ChartLinesThenTheMarksAndACache)
{
    const CArwGraph chart;
    CRefCorrosionLines lines;
    lines.Build(chart, 0, 2.5, 69.5, 63.6364, false);
    const ArwGraphChart& c = lines.Chart();
    EXPECT_EQ(c.first, 0);
    ASSERT_EQ(c.second.size(), 8u);
    const char16_t* const labels[] = {u"α=0", u"α=0.25", u"α=0.5", u"α=0.75", u"α=1"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(c.second[size_t(i)].name, CString(labels[i])) << i;
        EXPECT_EQ(c.second[size_t(i)].colour, 0u);
        ASSERT_EQ(c.second[size_t(i)].points.size(), 2u);
        // From 100 % at t1 = 0 to where the chart of type 0 ends (52 %).
        EXPECT_DOUBLE_EQ(c.second[size_t(i)].points[0].y, 100);
        EXPECT_NEAR(c.second[size_t(i)].points[1].y, 52, 1e-9);
    }
    // α = 0.25 of type 0 reaches 69.5 % at 2.5 mm: it ends at 3.9344 mm.
    EXPECT_NEAR(c.second[1].points[1].x, 48 / 12.2, 1e-9);
    // The countermeasure's t1, then the two readings, red and unnamed.
    EXPECT_EQ(c.second[5].points, (std::vector<CDPoint> {CDPoint(2.5, 0), CDPoint(2.5, 100)}));
    EXPECT_EQ(c.second[6].points, (std::vector<CDPoint> {CDPoint(0, 69.5), CDPoint(100, 69.5)}));
    EXPECT_EQ(c.second[7].points, (std::vector<CDPoint> {CDPoint(0, 63.6364), CDPoint(100, 63.6364)}));
    for (int i = 5; i < 8; ++i) {
        EXPECT_EQ(c.second[size_t(i)].colour, kRed);
        EXPECT_TRUE(c.second[size_t(i)].name.IsEmpty());
    }
    // Built for the type already: kept unless forced; a blank reading
    // draws no line.
    lines.Build(chart, 0, 2.5, 70, B, false);
    EXPECT_EQ(lines.Chart().second[6].points[0].y, 69.5);
    lines.Build(chart, 0, 2.5, 70, B, true);
    ASSERT_EQ(lines.Chart().second.size(), 7u);
    EXPECT_EQ(lines.Chart().second[6].points[0].y, 70);
    // Another type rebuilds.
    lines.Build(chart, 7, B, B, B, false);
    EXPECT_EQ(lines.Chart().first, 7);
    EXPECT_EQ(lines.Chart().second.size(), 5u);
}

TEST_F(CorrosionChartTest, ReadsInterpolatesAndFollowsTheUsersReadings)
{
    // Type 0 at t1 = 2.5 mm, α = 0.4 between the lines 0.25 and 0.5:
    // η1 = 100 − 12.2 × 2.5 = 69.5, η2 = 100 − 40 / 2.75 × 2.5 = 63.6364;
    // η = 69.5 + (63.64 − 69.5) × 0.6 = 65.984.
    Wall(0, 2.5, 1.0);
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto& dlg = static_cast<Detail&>(d);
        CSpread7* g = &dlg.Grid();
        testsupport::WindowDriver w(d);
        EXPECT_EQ(qobject_cast<QLabel*>(w.Control(Detail::IDC_TITLE))->text(),
            QStringLiteral("腐食時の断面性能算定図(SP－Ⅱ)"));
        EXPECT_EQ(d.GetDlgItem(Detail::IDC_T1)->GetWindowText(), CString(u"2.5"));
        EXPECT_EQ(d.GetDlgItem(Detail::IDC_T2)->GetWindowText(), CString(u"1.0"));
        EXPECT_EQ(d.GetDlgItem(Detail::IDC_ALPHA)->GetWindowText(), CString(u"0.400"));
        const char16_t* const want[2][3] = {{u"0.2500", u"0.5000", u"0.4000"}, {u"69.5000", u"63.6364", u"65.9840"}};
        for (long r = 1; r <= 2; ++r)
            for (long c = 3; c <= 5; ++c)
                EXPECT_EQ(SprGetText(g, c, r), CString(want[r - 1][c - 3])) << c << "," << r;
        EXPECT_EQ(dlg.Lines().second.size(), 8u);

        // A typed reading: η again, and its line.
        EXPECT_TRUE(g->UserEdit(3, 2, CString(u"70")));
        EXPECT_EQ(SprGetText(g, 5, 2), CString(u"66.1840"));
        EXPECT_EQ(dlg.Lines().second[6].points[0].y, 70);
        // Delete on the readings empties them and η; their lines go.
        g->UserSelect(3, 2, 4, 2, 3, 2);
        EXPECT_EQ(g->UserKeyDown(46, 0), 46);
        EXPECT_EQ(SprGetText(g, 3, 2), CString());
        EXPECT_EQ(SprGetText(g, 4, 2), CString());
        EXPECT_EQ(SprGetText(g, 5, 2), CString());
        EXPECT_EQ(SprGetText(g, 3, 1), CString(u"0.2500"));
        EXPECT_EQ(dlg.Lines().second.size(), 6u);
        // The chart is drawn in its frame.
        const QImage image = d.Widget()->grab().toImage();
        const QRect frame = w.Control(Detail::IDC_CHART)->geometry();
        int ink = 0;
        for (int y = frame.top(); y <= frame.bottom(); ++y)
            for (int x = frame.left(); x <= frame.right(); ++x)
                ink += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        EXPECT_GT(ink, 100);
        w.Click(IDOK);
    });
    Detail dlg;
    dlg.SetManageCore(&core);
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(CorrosionChartTest, WithoutASheetPileOnlyAlphaAndTheEditsAreFilled)
{
    CPrmMeasure& wall = Wall(0, 2.0, 1.0);
    wall.arw.steelID = -1;
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto& dlg = static_cast<Detail&>(d);
        EXPECT_EQ(qobject_cast<QLabel*>(testsupport::WindowDriver(d).Control(Detail::IDC_TITLE))->text(),
            QStringLiteral("腐食時の断面性能算定図(SP-)"));
        EXPECT_EQ(SprGetText(&dlg.Grid(), 5, 1), CString(u"0.5000"));
        EXPECT_EQ(SprGetText(&dlg.Grid(), 3, 1), CString());
        EXPECT_EQ(SprGetText(&dlg.Grid(), 5, 2), CString());
        EXPECT_TRUE(dlg.Lines().second.empty());
        testsupport::WindowDriver(d).Click(IDCANCEL);
    });
    Detail dlg;
    dlg.SetManageCore(&core);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);

    // A catalogue ID that is not there is the same; so is no countermeasure.
    wall.arw.steelID = 999;
    AnswerModal(IDCANCEL, [](CDialog& d) {
        EXPECT_TRUE(static_cast<Detail&>(d).Lines().second.empty());
        EXPECT_EQ(SprGetText(&static_cast<Detail&>(d).Grid(), 3, 2), CString());
    });
    Detail missing;
    missing.SetManageCore(&core);
    missing.DoModal();
    Detail none;
    none.SetManageCore(nullptr);
    EXPECT_EQ(none.DoModal(), IDCANCEL);
}
