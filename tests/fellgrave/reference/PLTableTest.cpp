// The PL tables of an analysis point: the levels, columns and totals the
// quake settings leave, the row texts with their colours and the pLi of a
// boundary row above the first boring, and the dialogs as the result
// dialogs open them.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/liquefaction/CmdLiquidResultDlg.h"
#include "dialogs/reference/RefLiquidResultPLDlg.h"
#include "dialogs/reference/RefLiquidResultPLTable.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "model/PrmJudge.h"
#include "stage/SpreadHelpers.h"

#include <QWidget>

using resultfixture::ResultProject;
using Table = CRefLiquidResultPLTable;

namespace {

class PLTableTest : public ResultProject
{
protected:
    CPrmQuake& Quake() { return core.m_Core.m_CoreCommon.m_PrmQuake; }
    // The table rows of the point and the boring row of each.
    std::vector<Table::Row> Rows(CPrmAnapack& p, const Table& table, std::vector<int>& borings, bool& note)
    {
        CPrmJudgeAry records;
        p.MakeRecord(records, core.GetDataRef(), 3);
        borings.clear();
        for (int i = 0; i < records.GetSize(); ++i)
            borings.push_back(records.GetAt(i).boringIndex);
        return table.BuildRows(p, Quake(), core.GetDataRef(), note);
    }
    // The width of the PL dialog as it opens for the current settings.
    int OpenWidth(CPrmAnapack& p, bool three)
    {
        int width = 0;
        AnswerModal(IDCANCEL, [&width](CDialog& d) {
            CRect r;
            d.GetWindowRect(&r);
            width = r.Width();
        });
        if (three) {
            CRefLiquidResultPLRoadH24Dlg dlg;
            dlg.SetAnapack(&core, &p);
            dlg.DoModal();
        } else {
            CRefLiquidResultPLDlg dlg;
            dlg.SetAnapack(&core, &p);
            dlg.DoModal();
        }
        return width;
    }
};

} // namespace

TEST_F(PLTableTest, LevelsColumnsAndTotalsFollowTheChosenMotions)
{
    Start(1, {0});
    CPrmAnapack& p = AddPoint(CString(u"B-1"), 12);
    const Table table(1, false);
    ASSERT_EQ(table.Levels().size(), 2u);
    EXPECT_EQ(table.Levels()[1].firstCol, 8);
    EXPECT_EQ(table.ShownLevels(Quake()), std::vector<int>({0}));
    EXPECT_EQ(table.HiddenColumns(Quake()), std::vector<long>({8, 9, 10}));
    EXPECT_EQ(table.Narrowing(Quake()), 132);
    const auto one = table.Totals(p, Quake());
    ASSERT_EQ(one.size(), 1u);
    ASSERT_TRUE(one[0].has_value());
    EXPECT_EQ(*one[0], p.pLiquid(0)->PL());

    // Only level 2: its PL in the first total, level 1's columns hidden.
    Quake().bQuake[0] = 0;
    Quake().bQuake[1] = 1;
    EXPECT_EQ(table.HiddenColumns(Quake()), std::vector<long>({5, 6, 7}));
    // Both (or neither): two totals, nothing hidden; a level without a
    // judgement keeps its dash.
    Quake().bQuake[0] = 1;
    EXPECT_TRUE(table.HiddenColumns(Quake()).empty());
    EXPECT_EQ(table.Narrowing(Quake()), 0);
    const auto two = table.Totals(p, Quake());
    ASSERT_EQ(two.size(), 2u);
    EXPECT_TRUE(two[0].has_value());
    EXPECT_FALSE(two[1].has_value()) << "level 2 was not judged";

    // The three-level table: one level alone leaves 264 pixels out.
    const Table three(5, true);
    CPrmQuake q;
    q.type = 5;
    for (int& chosen : q.bQuake)
        chosen = 0;
    q.bQuake[2] = 1;
    EXPECT_EQ(three.ShownLevels(q), std::vector<int>({1}));
    EXPECT_EQ(three.HiddenColumns(q), std::vector<long>({5, 6, 7, 11, 12, 13}));
    EXPECT_EQ(three.Narrowing(q), 264);
    q.bQuake[0] = 1;
    EXPECT_EQ(three.ShownLevels(q), std::vector<int>({0, 1, 2}));
    // The road standard's levels are its type I and II motions.
    EXPECT_EQ(Table(0, false).Levels()[0].slot, 2);
}

TEST_F(PLTableTest, RowsShowFLInRedUpToOneAndThePLiOfTheWaterRow)
{
    Start(1, {0});
    CPrmAnapack& p = AddPoint(CString(u"B-1"), 12);
    CPrmLiquid& level1 = *p.pLiquid(0);
    level1.GetAt(0)->FL = 0.8;
    level1.GetAt(1)->FL = 1.0;
    level1.GetAt(2)->FL = 1.0001;
    const Table table(1, false);
    std::vector<int> borings;
    bool note = false;
    const std::vector<Table::Row> rows = Rows(p, table, borings, note);
    ASSERT_EQ(rows.size(), borings.size());

    // The water level at 1.0 m lies above the first boring depth (1.3 m):
    // pLi = (1 - 0.8)(10 - 0.5 x 1.0) = 1.9, and no PL of an interval.
    ASSERT_EQ(rows[0].name, CString(u"水位"));
    EXPECT_EQ(borings[0], 0);
    EXPECT_EQ(rows[0].depths[0], CString(u"1.0000"));
    EXPECT_EQ(rows[0].cells[0].text, CString(u"0.800"));
    EXPECT_EQ(rows[0].cells[1].text, CString(u"1.900"));
    EXPECT_EQ(rows[0].cells[2].text, Table::Dash());
    EXPECT_TRUE(note) << "a boundary row shows its FL";
    for (size_t c = 3; c < 6; ++c)
        EXPECT_EQ(rows[0].cells[c].text, Table::Dash()) << "level 2 has no results";

    for (size_t i = 1; i < rows.size(); ++i) {
        if (borings[i] == 1) {
            EXPECT_EQ(rows[i].cells[0].text, CString(u"1.000"));
            EXPECT_EQ(rows[i].cells[0].color, Table::kLiquefies);
        } else if (borings[i] == 2) {
            EXPECT_EQ(rows[i].cells[0].text, CString(u"1.000"));
            EXPECT_EQ(rows[i].cells[0].color, COLORREF(0)) << "1.0001 does not liquefy";
        }
    }

    // With the water below the first borings, their rows keep the dashes.
    p.hw() = 2.0;
    p.Plan().hw() = 2.0;
    const std::vector<Table::Row> deeper = Rows(p, table, borings, note);
    for (size_t i = 0; i < deeper.size(); ++i)
        if (borings[i] == 0 && deeper[i].name.IsEmpty()) {
            EXPECT_EQ(deeper[i].cells[0].text, Table::Dash());
            EXPECT_EQ(deeper[i].cells[1].text, Table::Dash());
        }
}

TEST_F(PLTableTest, ResultDialogsPLButtonShowsTheTotals)
{
    Start(1, {0, 1});
    AddPoint(CString(u"B-1"), 12);
    const CString pl1 = FormatDouble(Points().GetAt(0)->pLiquid(0)->PL(), 3);
    const CString pl2 = FormatDouble(Points().GetAt(0)->pLiquid(1)->PL(), 3);
    int width = 0;
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        auto& dlg = static_cast<CRefLiquidResultPLDlg&>(d);
        EXPECT_EQ(d.GetTemplateId(), 5158u);
        EXPECT_EQ(d.Widget()->windowTitle(), QStringLiteral("PL表"));
        EXPECT_EQ(dlg.Total(0).GetText(), pl1);
        EXPECT_EQ(dlg.Total(1).GetText(), pl2);
        EXPECT_TRUE(dlg.Total(1).IsWindowVisible());
        EXPECT_EQ(SprGetText(&dlg.Grid(), 5, SS_HEADER), CString(u"レベル 1"));
        EXPECT_EQ(SprGetText(&dlg.Grid(), 9, SS_HEADER3), CString(u"pLi(m)"));
        EXPECT_EQ(SprGetText(&dlg.Grid(), 1, 1), CString(u"水位"));
        CRect r;
        d.GetWindowRect(&r);
        width = r.Width();
    });
    CCmdLiquidResultSewerDlg result;
    result.SetManageCore(&core);
    ASSERT_TRUE(result.Create(CCmdLiquidResultSewerDlg::IDD, &frame));
    testsupport::WindowDriver(result).Click(CCmdLiquidResultBaseDlg::IDC_PL_TABLE);
    EXPECT_EQ(modalIds, std::vector<UINT>({5158}));

    // Sewer with level 1 alone: one total, its level's columns only, 132
    // pixels narrower.
    Quake().bQuake[1] = 0;
    AnswerModal(IDCANCEL, [&](CDialog& d) {
        auto& dlg = static_cast<CRefLiquidResultPLDlg&>(d);
        EXPECT_EQ(dlg.Total(0).GetText(), pl1);
        EXPECT_FALSE(dlg.Total(1).IsWindowVisible());
        EXPECT_FALSE(d.GetDlgItem(CRefLiquidResultPLDlg::IDC_TOTAL_LABEL2)->IsWindowVisible());
        for (long c = 8; c <= 10; ++c)
            EXPECT_TRUE(dlg.Grid().IsColHidden(c)) << c;
        EXPECT_FALSE(dlg.Grid().IsColHidden(7));
        CRect r;
        d.GetWindowRect(&r);
        EXPECT_EQ(r.Width(), width - 132);
    });
    CRefLiquidResultPLDlg dlg;
    dlg.SetAnapack(&core, Points().GetAt(0));
    dlg.DoModal();
    result.DestroyWindow();
}

TEST_F(PLTableTest, ThreeLevelDialogNarrowsForOneLevel)
{
    Start(5, {0, 2, 3});
    CPrmAnapack& p = AddPoint(CString(u"B-1"), 10);
    const int full = OpenWidth(p, true);
    Quake().bQuake[0] = Quake().bQuake[3] = 0;
    EXPECT_EQ(OpenWidth(p, true), full - 264);
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto& dlg = static_cast<CRefLiquidResultPLDlg&>(d);
        EXPECT_EQ(d.GetTemplateId(), 5169u);
        EXPECT_EQ(SprGetText(&dlg.Grid(), 11, SS_HEADER), CString(u"レベル2(タイプⅡ)"));
        EXPECT_FALSE(dlg.Total(1).IsWindowVisible());
        EXPECT_FALSE(dlg.Total(2).IsWindowVisible());
        EXPECT_EQ(SprGetText(&dlg.Grid(), 5, 2), CString()) << "unchosen levels stay empty";
    });
    CRefLiquidResultPLRoadH24Dlg dlg;
    dlg.SetAnapack(&core, &p);
    dlg.DoModal();
}
