// The references of the reduction factor DE: the table of the reference
// data behind the "？" of the reduction-factor dialogs, and the point's DE
// by depth behind their "詳細（深度別）".
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/liquefaction/CmdLiquidDeDlg.h"
#include "dialogs/reference/RefDeRoadDlg.h"
#include "dialogs/reference/RefLiquidResultDeRoadDlg.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmResultDE.h"
#include "model/reference/DataRef.h"
#include "stage/SpreadHelpers.h"

#include <QLabel>

using resultfixture::ResultProject;

namespace {

// Every entry of the DE tables named after its place: "t1 r0 f2 d1".
CString EntryName(int table, int r, int f, int d) { return FormatString(CString(u"t%d r%d f%d d%d"), table, r, f, d); }

// An entry's text spells out its own indices, so a cell that shows it reveals which table, R, FL
// and depth index it was read from. The loops also name indices the grids have no cell for, f = 3
// and d = 2, so a wrong lookup there shows a wrong name instead of a blank.
void NameEntries(CDataRef& ref)
{
    for (int t = 0; t < 2; ++t)
        for (int r = 0; r < 2; ++r)
            for (int f = 0; f < 4; ++f)
                for (int d = 0; d < 3; ++d)
                    ref.m_aTypeDE[t][CDataRef::DEIndex(r, f, d)].strValue = EntryName(t, r, f, d);
}

class DeReferenceTest : public ResultProject
{
protected:
    // Opens the road-family dialog of the type modeless and clicks a button.
    template <class Dlg> void ClickIn(int button)
    {
        // The caller must set up AnswerModal first: the click opens a modal dialog inside this
        // one, and its handler runs before the click returns. A failed ASSERT here leaves only
        // this helper, and the calling test goes on to its own checks.
        Dlg dlg;
        dlg.SetManageCore(&core);
        ASSERT_TRUE(dlg.Create(Dlg::IDD, &frame));
        testsupport::WindowDriver(dlg).Click(button);
        testsupport::WindowDriver(dlg).Click(IDOK);
    }
};

} // namespace

TEST(RefDeTable, EachCellShowsItsEntry)
{
    CData data;
    data.Default();
    CDataRef& ref = *data.GetDataRef(0);
    NameEntries(ref);
    // Road and water supply: level 1 and level 2 side by side for each R range.
    CSpread7 g;
    const CRefDeTable road(DeVariant::Road);
    road.InitGrid(&g);
    road.Fill(&g, &ref);
    EXPECT_EQ(road.Cells().size(), 24u);
    EXPECT_EQ(g.GetMaxCols(), 4);
    EXPECT_EQ(g.GetMaxRows(), 6);
    // Column = 2r + t + 1 and row = 2f + d + 1. For {4, 6, 1, 1, 2, 1} that is 2 × 1 + 1 + 1 = 4
    // and 2 × 2 + 1 + 1 = 6, the last cell of the grid.
    const struct
    {
        long col, row;
        int t, r, f, d;
    } cells[] = {{1, 1, 0, 0, 0, 0}, {2, 1, 1, 0, 0, 0}, {1, 2, 0, 0, 0, 1}, {3, 1, 0, 1, 0, 0}, {4, 6, 1, 1, 2, 1},
        {2, 3, 1, 0, 1, 0}};
    for (const auto& c : cells)
        EXPECT_EQ(SprGetText(&g, c.col, c.row), EntryName(c.t, c.r, c.f, c.d)) << c.col << "," << c.row;
    EXPECT_EQ(SprGetText(&g, 2, SS_HEADER3), CString(u"レベル2地震動\nに対する照査"));
    EXPECT_EQ(SprGetText(&g, SS_HEADER2, 2), CString(u"10＜x≦20"));
    EXPECT_EQ(SprGetText(&g, SS_HEADER, SS_HEADER), CString(u"FLの範囲"));

    // Road H24: level 1 only, one column per R range.
    CSpread7 h;
    // With table 0 alone the column is r + 1, while the row stays 2f + d + 1; 2 columns × 6 rows
    // give the 12 cells.
    const CRefDeTable h24(DeVariant::RoadH24);
    h24.InitGrid(&h);
    h24.Fill(&h, &ref);
    EXPECT_EQ(h24.Cells().size(), 12u);
    EXPECT_EQ(h.GetMaxCols(), 2);
    EXPECT_EQ(SprGetText(&h, 2, 1), EntryName(0, 1, 0, 0));
    EXPECT_EQ(SprGetText(&h, 1, 6), EntryName(0, 0, 2, 1));
    EXPECT_EQ(SprGetText(&h, SS_HEADER2, SS_HEADER), CString(u"地表面からの\n深度x(m)"));

    // The water-supply table's lower depth reaches 25 m; an empty entry is
    // an empty cell.
    ref.m_aTypeDE[0][CDataRef::DEIndex(0, 0, 0)].strValue = CString();
    CSpread7 w;
    const CRefDeTable water(DeVariant::Water);
    water.InitGrid(&w);
    water.Fill(&w, &ref);
    EXPECT_EQ(SprGetText(&w, SS_HEADER2, 4), CString(u"10＜x≦25"));
    EXPECT_EQ(SprGetText(&w, 1, 1), CString());
}

TEST_F(DeReferenceTest, TheQuestionButtonsOpenTheStandardsTable)
{
    Start(0, {2, 3});
    AddPoint(CString(u"B-1"), 6);
    // The names go into the project's own reference data before the dialog opens, as the dialog
    // fills its grid from there.
    NameEntries(*core.GetDataRef());
    AnswerModal(IDOK, [](CDialog& d) {
        auto& dlg = dynamic_cast<CRefDeRoadDlg&>(d);
        EXPECT_EQ(d.Widget()->windowTitle(), QStringLiteral("土質定数の低減係数"));
        // Column 2 is table 1 at r = 0, and row 5 is 2 × 2 + 0 + 1, so f = 2 and d = 0.
        EXPECT_EQ(SprGetText(&dlg.Grid(), 2, 5), EntryName(1, 0, 2, 0));
        auto* note = qobject_cast<QLabel*>(testsupport::WindowDriver(d).Control(CRefDeRoadDlg::IDC_NOTE));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text(), QStringLiteral("※FL＞1またはx＞20(m)の場合は、DE=1となります。"));
        testsupport::WindowDriver(d).Click(IDOK);
    });
    ClickIn<CCmdLiquidDeRoadDlg>(CCmdLiquidDeBaseDlg::IDC_TABLE_HELP);
    // One id only: the reduction-factor dialog is created modeless and so is not recorded.
    EXPECT_EQ(modalIds, std::vector<UINT> {5163});
}

TEST_F(DeReferenceTest, TheRoadDetailShowsBothLevelTwoSlotsByDepth)
{
    Start(0, {2, 3});
    CPrmAnapack& point = AddPoint(CString(u"B-1"), 6);
    AnswerModal(IDCANCEL, [&point](CDialog& d) {
        // The handler also runs for the help dialog opened from within this one. It leaves that
        // one at IDCANCEL; going on would make the reference cast below throw std::bad_cast.
        if (d.GetTemplateId() != CRefLiquidResultDeRoadDlg::IDD)
            return;
        auto& dlg = dynamic_cast<CRefLiquidResultDeRoadDlg&>(d);
        CSpread7& g = dlg.Grid();
        testsupport::WindowDriver w(d);
        EXPECT_EQ(d.Widget()->windowTitle(), QStringLiteral("土層の低減係数（深度別）"));
        EXPECT_EQ(w.Control(CRefLiquidResultDeRoadDlg::IDC_NAME)->property("text").toString(), QStringLiteral("B-1"));
        EXPECT_EQ(g.GetMaxCols(), 12);
        // Both motions are read with the same index below, so their row counts must agree before
        // the loop starts.
        const CPrmResultDE* type1 = point.pResDE(2);
        const CPrmResultDE* type2 = point.pResDE(3);
        ASSERT_GT(type1->GetSizeAllDepth(), 6);
        ASSERT_EQ(type1->GetSizeAllDepth(), type2->GetSizeAllDepth());
        // These flags prove that the loop met both row kinds and a grey row; without them a point
        // lacking one would pass with that case untested.
        bool sawDepthRow = false, sawBoundary = false, sawGrey = false;
        for (int i = 0; i < type1->GetSizeAllDepth(); ++i) {
            const long row = i + 1;
            const tagRESULTDE* a = type1->GetAtAllDepth(i);
            const tagRESULTDE* b = type2->GetAtAllDepth(i);
            EXPECT_EQ(SprGetText(&g, SS_HEADER, row), FormatString(CString(u"%d"), i + 1));
            // The name stands in column 1 for a depth row and in column 2 for the others, and the
            // column not used must be empty.
            const bool depthRow = a->kind == tagRESULTDE::kindRow;
            sawDepthRow |= depthRow;
            sawBoundary |= !depthRow;
            EXPECT_EQ(SprGetText(&g, depthRow ? 1 : 2, row), a->name) << row;
            EXPECT_EQ(SprGetText(&g, depthRow ? 2 : 1, row), CString()) << row;
            EXPECT_EQ(SprGetText(&g, 4, row), FormatDouble(a->depth, 3)) << row;
            EXPECT_EQ(SprGetText(&g, 3, row), FormatDouble(a->level, 3)) << row;
            EXPECT_EQ(SprGetText(&g, 7, row), IsValidValue(a->R) ? FormatDouble(a->R, 3) : CString(u"-    "));
            EXPECT_EQ(SprGetText(&g, 8, row), IsValidValue(a->FL) ? FormatDouble(a->FL, 3) : CString(u"-    "));
            EXPECT_EQ(SprGetText(&g, 9, row), a->DE.strValue) << row;
            EXPECT_EQ(SprGetText(&g, 11, row), IsValidValue(b->FL) ? FormatDouble(b->FL, 3) : CString(u"-    "));
            EXPECT_EQ(SprGetText(&g, 12, row), b->DE.strValue) << row;
            // The first motion's thickness decides the colour of the whole row, so column 12,
            // which belongs to the second motion, is checked against it too.
            const COLORREF color = IsValidValue(a->thickness) ? 0 : 0xC0C0C0;
            sawGrey |= color != 0;
            EXPECT_EQ(g.CellAt(6, row)->fore, color) << row;
            EXPECT_EQ(g.CellAt(12, row)->fore, color) << row;
        }
        EXPECT_TRUE(sawDepthRow && sawBoundary && sawGrey);
        EXPECT_EQ(SprGetText(&g, 1, type1->GetSizeAllDepth() + 1), CString());
        // Its "？" explains the averages.
        w.Click(CRefLiquidResultDeRoadDlg::IDC_HELP);
        w.Click(IDCANCEL);
    });
    ClickIn<CCmdLiquidDeRoadDlg>(CCmdLiquidDeBaseDlg::IDC_DETAIL);
    // The detail dialog comes first, then the help it opened while still running.
    EXPECT_EQ(modalIds, (std::vector<UINT> {5160, 5196}));
}

TEST_F(DeReferenceTest, SlotsWithoutRowsLeaveTheirColumnsEmpty)
{
    Start(5, {0, 2, 3});
    CPrmAnapack& point = AddPoint(CString(u"B-2"), 4);
    // No level-1 rows: the leading columns come from level 2 type I.
    point.pResDE(0)->RemoveAllDepth();
    const CPrmResultDE* type1 = point.pResDE(2);
    ASSERT_GT(type1->GetSizeAllDepth(), 0);
    CSpread7 g;
    const CRefDeDepthTable table(DeVariant::RoadH24);
    table.InitGrid(&g);
    table.Fill(&g, point);
    // Six leading columns and three for each motion: 6 + 3 × 3 = 15, against 12 with two motions.
    EXPECT_EQ(g.GetMaxCols(), 15);
    EXPECT_EQ(g.GetMaxRows(), CRefLiquidResultDeRoadDlg::kGridRows);
    const tagRESULTDE* first = type1->GetAtAllDepth(0);
    EXPECT_EQ(SprGetText(&g, 4, 1), FormatDouble(first->depth, 3));
    // A motion without rows leaves its cells truly empty, unlike the dash shown for an invalid
    // value in a row that exists.
    for (long c = 7; c <= 9; ++c)
        EXPECT_EQ(SprGetText(&g, c, 1), CString()) << c;
    // The second motion's DE is in column 9 + 3 = 12; the emptied first motion keeps its place and
    // does not shift the others left.
    EXPECT_EQ(SprGetText(&g, 12, 1), first->DE.strValue);

    // No results at all: an empty table.
    CPrmAnapack empty(5);
    CSpread7 e;
    table.InitGrid(&e);
    table.Fill(&e, empty);
    EXPECT_EQ(SprGetText(&e, 4, 1), CString());
    EXPECT_EQ(SprGetText(&e, SS_HEADER, 1), CString());
    // The headings stay when there is nothing to fill in, while the row numbers are missing.
    EXPECT_EQ(SprGetText(&e, 7, SS_HEADER3), CString(u"せん断\n強度比\nRi"));
}
