// The point grid of the section line editors: clicked points, the Shift
// snap, the "*" interpolation, the insertion of copied rows and long lines.
#include "dialogs/section/PointGrid.h"
#include "framework/Clipboard.h"
#include "framework/ui/grid/Spread7.h"
#include "model/settings/SystemEditConfig.h"
#include "stability/PrmSection.h"
#include "stage/SpreadHelpers.h"

#include <gtest/gtest.h>

namespace {

// Each test binds a polyline to the point grid with SetLine, copies it into the cells with
// LoadGrid, makes an edit at the active cell and then reads back the cells, the polyline or both.
// That order matters: LoadGrid fills the grid from whichever line was set last, and the edit acts
// on the row activated just before it. The ground, strata and water of the shared section supply
// the vertices for the Shift snap, so the snap test fills them before it clicks. Edits are
// expected to reach the bound line at once, while SaveGrid rewrites it from the cells on demand.
class PointGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        points.SetupGrid();
        points.SetSection(&section);
        points.OnBasePosChanged = [this] { ++baseSignals; };
    }
    void Fill(CDPolyM& line, std::initializer_list<std::pair<double, double>> pts)
    {
        for (auto [x, y] : pts)
            line.AddNew(x, y, 0);
    }
    // Takes the column first and the row second, and returns the displayed text, so expectations
    // carry the three decimals of the cell format.
    CString Cell(long col, long row) { return grid.DisplayText(col, row); }

    CSpread7 grid;
    // Constructed from grid, so it has to be declared after it: members are initialised in
    // declaration order.
    CPointGrid points {grid};
    CPrmSection section;
    // Checked only against a lower bound, so a click may signal the base position more than once.
    int baseSignals = 0;
};

TEST_F(PointGridTest, AClickIsRoundedWrittenAndMovesDown)
{
    CDPolyM& ground = section.danmenTikei.ground;
    points.SetLine(&ground);
    points.LoadGrid();
    grid.SetActiveCell(1, 1);
    // The third argument is the Shift state. The line is still empty, so this click on row 1 also
    // creates its first point.
    ASSERT_TRUE(points.SetCmdPos(12.34567, -3.21049, false));
    EXPECT_EQ(Cell(1, 1), CString(u"12.346"));
    EXPECT_EQ(Cell(2, 1), CString(u"-3.210"));
    EXPECT_EQ(grid.GetActiveRow(), 2);
    EXPECT_EQ(grid.GetActiveCol(), 1);
    ASSERT_EQ(ground.GetSize(), 1);
    // The line receives the rounded value and not the raw click: 12.34567 would miss this
    // tolerance.
    EXPECT_NEAR(ground.GetPoint(0).x, 12.346, 1e-9);
    EXPECT_NEAR(ground.GetPoint(0).y, -3.21, 1e-9);
    EXPECT_NEAR(SystemEditConfig::GetBasePos().x, 12.346, 1e-9);
    EXPECT_GE(baseSignals, 1);

    // Halves round up, also below zero.
    EXPECT_NEAR(CPointGrid::RoundPos(0.0625), 0.063, 1e-12);
    // 0.0625 is exact in binary, so this is a true tie: -62.5 thousandths go up to -62, where
    // rounding away from zero would give -63.
    EXPECT_NEAR(CPointGrid::RoundPos(-0.0625), -0.062, 1e-12);
    // The blank marker has to pass through unrounded, or an empty coordinate would no longer
    // compare equal to it.
    EXPECT_EQ(CPointGrid::RoundPos(BLANK_DOUBLE), BLANK_DOUBLE);

    // The last row is written and the active row stays there.
    grid.SetActiveCell(1, grid.GetMaxRows());
    points.SetCmdPos(1, 2, false);
    EXPECT_EQ(grid.GetActiveRow(), grid.GetMaxRows());
    EXPECT_EQ(Cell(1, grid.GetMaxRows()), CString(u"1.000"));
}

TEST_F(PointGridTest, ShiftSnapsToGroundOrBoundaryNeverWater)
{
    Fill(section.danmenTikei.ground, {{0, 0}, {10, 0}});
    CDPolyM boundary;
    Fill(boundary, {{0, -5}, {10, -5}});
    section.danmenTikei.strata.AddNew(&boundary, CString(u"境界線 1"));
    Fill(section.danmenTikei.water, {{1, 1}, {9, 1}});
    CDPolyM line;
    points.SetLine(&line);
    points.LoadGrid();
    grid.SetActiveCell(1, 1);
    // The water vertex (1, 1) is about 0.22 away and the ground vertex (0, 0) about 1.63, yet the
    // ground wins: water is left out of the search and not merely ranked lower.
    points.SetCmdPos(1.1, 1.2, true); // next to a water vertex
    EXPECT_EQ(Cell(1, 1), CString(u"0.000"));
    EXPECT_EQ(Cell(2, 1), CString(u"0.000"));
    // The first click moved the active row to 2. The boundary vertex (10, -5) is about 0.67 away
    // and the ground end (10, 0) about 4.4, so the nearer line decides.
    points.SetCmdPos(9.7, -4.4, true);
    EXPECT_EQ(Cell(1, 2), CString(u"10.000"));
    EXPECT_EQ(Cell(2, 2), CString(u"-5.000"));
    points.SetCmdPos(9.7, -4.4, false);
    EXPECT_EQ(Cell(1, 3), CString(u"9.700"));
}

TEST_F(PointGridTest, StarExtrapolatesRowOneFromRowsTwoAndThree)
{
    CDPolyM line;
    Fill(line, {{2, 1}, {4, 2}});
    points.SetLine(&line);
    points.LoadGrid();
    // Pushes the two loaded points down to rows 2 and 3 and leaves row 1 blank. With only its Y
    // typed, X is the one value left to work out.
    grid.InsertRows(1, 1);
    SprSetText(&grid, 2, 1, CString(u"3.000"));
    grid.SetActiveCell(1, 1);
    ASSERT_TRUE(points.InterpolateCell());
    // Through (2, 1) and (4, 2): X = 2 + (3 - 1) * 2.
    EXPECT_EQ(Cell(1, 1), CString(u"6.000"));
    EXPECT_EQ(grid.GetActiveRow(), 2);
    // The completed row becomes a point ahead of the two it was derived from.
    ASSERT_EQ(line.GetSize(), 3);
    EXPECT_DOUBLE_EQ(line.GetPoint(0).x, 6.0);

    // Column 2 of row 1 from its X.
    SprSetText(&grid, 1, 1, CString(u"8.000"));
    grid.SetActiveCell(2, 1);
    points.InterpolateCell();
    EXPECT_EQ(Cell(2, 1), CString(u"4.000"));

    // Equal points in rows 2 and 3 make no line: nothing is written.
    CDPolyM same;
    Fill(same, {{9, 9}, {2, 2}, {2, 2}});
    points.SetLine(&same);
    points.LoadGrid();
    SprClearCell(&grid, 1, 1);
    grid.SetActiveCell(1, 1);
    EXPECT_FALSE(points.InterpolateCell());
    EXPECT_EQ(Cell(1, 1), CString());
}

TEST_F(PointGridTest, InsertedCopiedRowsPushTheRestDownByTheirCount)
{
    CDPolyM line;
    Fill(line, {{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    points.SetLine(&line);
    points.LoadGrid();
    // SetClipboard hands back the clipboard it replaces; it is kept here so that the end of the
    // test can reinstate it.
    auto previous = SetClipboard(std::make_unique<CMemoryClipboard>());
    // Five rows: the second holds two empty cells and still takes a grid row, while the final line
    // break adds no sixth one.
    AfxClipboard().SetText(CString(u"10\t10\n\t\n12\t12\n13\t13\n14\t14\n"));
    grid.SetActiveCell(1, 3);
    ASSERT_TRUE(points.RunMenuCommand(CPointGrid::IDM_INSERT_COPIED));
    EXPECT_EQ(Cell(1, 3), CString(u"10.000"));
    EXPECT_EQ(Cell(1, 4), CString());
    EXPECT_EQ(Cell(1, 7), CString(u"14.000"));
    EXPECT_EQ(Cell(1, 8), CString(u"3.000")) << "the old row 3 moved down 5";
    EXPECT_EQ(Cell(1, 9), CString(u"4.000"));
    // Four old points plus five pasted rows, less the blank one.
    EXPECT_EQ(line.GetSize(), 8) << "the blank row is kept in the grid, not in the line";

    // A full grid keeps every row: it grows instead of dropping the last.
    CDPolyM full;
    for (int i = 0; i < CPointGrid::MIN_ROWS; ++i)
        full.AddNew(i, 0, 0);
    points.SetLine(&full);
    points.LoadGrid();
    grid.SetActiveCell(1, 1);
    points.RunMenuCommand(CPointGrid::IDM_INSERT_COPIED);
    // Five rows go in and the blank one is no point, hence 4 more. The end point still has the
    // last X of the loop, which shows that the bottom row survived the shift.
    EXPECT_EQ(full.GetSize(), CPointGrid::MIN_ROWS + 4);
    EXPECT_DOUBLE_EQ(full.GetEndPoint().x, CPointGrid::MIN_ROWS - 1);
    SetClipboard(std::move(previous));
}

TEST_F(PointGridTest, LongLineRoundTripsAndRowsDelete)
{
    CDPolyM line;
    for (int i = 0; i < 1200; ++i)
        line.AddNew(i * 0.5, -0.25 * i, 0);
    points.SetLine(&line);
    points.LoadGrid();
    EXPECT_GE(grid.GetMaxRows(), 1201);
    // Nothing was edited, so this rebuilds the line purely from the cells. Steps of 0.5 and 0.25
    // fit into three decimals, which is why the values can be compared without a loss from
    // rounding.
    points.SaveGrid();
    ASSERT_EQ(line.GetSize(), 1200);
    EXPECT_DOUBLE_EQ(line.GetPoint(1199).x, 599.5);
    EXPECT_DOUBLE_EQ(line.GetPoint(1199).y, -299.75);

    // Row 3 holds the point with index 2, X = 1.0, so its neighbours are 0.5 and 1.5.
    grid.SetActiveCell(2, 3);
    CDPointM prev, next;
    points.GetNeighborPoints(prev, next);
    EXPECT_DOUBLE_EQ(prev.x, 0.5);
    EXPECT_DOUBLE_EQ(next.x, 1.5);
    ASSERT_TRUE(points.DeleteActiveRow());
    EXPECT_EQ(line.GetSize(), 1199);
    // Index 2 now holds the point that followed the deleted one, and the active row steps up from
    // 3 to 2.
    EXPECT_DOUBLE_EQ(line.GetPoint(2).x, 1.5);
    EXPECT_EQ(grid.GetActiveRow(), 2);
    grid.SetActiveCell(1, 1);
    points.GetNeighborPoints(prev, next);
    // prev still held a valid point from the earlier call, so the first row has to reset it
    // actively.
    EXPECT_FALSE(prev.IsValid());

    // A row with X alone stays in the grid but not in the line.
    SprClearCell(&grid, 2, 1);
    points.SaveGrid();
    EXPECT_EQ(line.GetSize(), 1198);
    EXPECT_EQ(Cell(1, 1), CString(u"0.000"));
}

} // namespace
