// The grids of the slip-circle range editors on their own: the range
// dialog's side, valid ranges, strata and copy rules, the arc-type pages'
// fill, read-back and clicks, and the line editor's lines and rows.
#include "../../dunmarrow/model/SmallCase.h"
#include "dialogs/section/ArcLineForm.h"
#include "dialogs/section/ArcRangeForm.h"
#include "dialogs/section/ArcTypeForm.h"
#include "framework/Clipboard.h"
#include "framework/ui/grid/Spread7.h"
#include "stability/Rounding.h"
#include "stage/SpreadHelpers.h"

#include <gtest/gtest.h>

namespace {

// Three groups of tests drive the range, arc-type and line forms on bare CSpread7 grids, with no
// dialog around them. A form is given pointers into a case or arc, lays out its grids, writes the
// model into cells, and writes typed values or clicked positions back. The checks therefore
// compare both the cells and the model that the form points at. Setting the model pointers comes
// before filling or clicking, and the grids are declared before the form that works on them.
class ArcRangeFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        smallcase::Build(c);
        form.SetArc(&Arc(), &c.m_prmSection.danmenTikei.blocks, &c.m_prmArc[0].packArn);
        form.SetupGrids();
    }
    CPrmArc& Arc() { return c.m_prmArc[0]; }
    CArcPack& Left() { return *Arc().GetAreaSet(0); }
    CArcPack& Right() { return *Arc().GetAreaSet(1); }

    // Members are constructed in this order and destroyed in reverse. The form takes the three
    // grids in its initialiser, so it has to stay below them.
    CCase c;
    CSpread7 sides, range, strata;
    CArcRangeForm form {sides, range, strata};
};

} // namespace

TEST_F(ArcRangeFormTest, RangesReadBackOrderedAndEmptyCellsBlank)
{
    // Both rows are switched on before Fill, because Fill also settles the locking: the value
    // cells of a row in use must be open for typing.
    Left().bUseEffectX = 1;
    Left().bUseEffectY = 1;
    form.Fill(0);
    EXPECT_FALSE(SprIsLocked(&range, 2, 1));
    SprSetText(&range, 2, 1, CString(u"12.5"));
    SprSetText(&range, 3, 1, CString(u"3.0"));
    SprSetText(&range, 2, 2, CString(u"5"));
    SprClearCell(&range, 3, 2);
    // The second argument is the chosen arc kind and comes back as nChoiceKind. Row 1 was typed as
    // 12.5 to 3.0 and is stored as 3.0 to 12.5, so Read orders the ends and the user need not.
    form.Read(0, 2);
    EXPECT_DOUBLE_EQ(Left().dEffectX1, 3.0);
    EXPECT_DOUBLE_EQ(Left().dEffectX2, 12.5);
    // An empty end is the lowest value there is: the start moves to the end.
    EXPECT_EQ(Left().dEffectY1, BLANK_DOUBLE);
    EXPECT_DOUBLE_EQ(Left().dEffectY2, 5.0);
    EXPECT_EQ(Left().nChoiceKind, 2u);

    // A row that is not considered has its values locked.
    SprSetCheck(&range, 1, 2, 0);
    form.LockRange(2);
    EXPECT_TRUE(SprIsLocked(&range, 2, 2));
    EXPECT_TRUE(SprIsLocked(&range, 3, 2));
}

TEST_F(ArcRangeFormTest, ABlockFromTheChecksToTheEndsClearsOnlyTheValues)
{
    Left().bUseEffectX = 1;
    Left().bUseEffectY = 1;
    // Four distinct values that are not blank, each pair already in order, so any value the
    // clearing leaves behind shows in the checks.
    Left().dEffectX1 = 1;
    Left().dEffectX2 = 2;
    Left().dEffectY1 = -4;
    Left().dEffectY2 = 3;
    form.Fill(0);
    // Columns 1 to 3 are the check, the start and the end. The selection covers the checks as
    // well, and the true passed to ClearSelection is what spares column 1.
    range.SetSelection(1, 1, 3, 2);
    CArcRangeForm::ClearSelection(range, true);
    form.Read(0, 0);
    EXPECT_EQ(Left().bUseEffectX, 1);
    EXPECT_EQ(Left().bUseEffectY, 1);
    for (double v : {Left().dEffectX1, Left().dEffectX2, Left().dEffectY1, Left().dEffectY2})
        EXPECT_EQ(v, BLANK_DOUBLE);

    // In the other grids the first column goes too.
    form.Fill(0);
    SprSetCheck(&strata, 1, 1, 1);
    // With false the check cell in column 1 is emptied too: its text is gone, not merely set to
    // unticked.
    strata.SetSelection(1, 1, 4, 1);
    CArcRangeForm::ClearSelection(strata, false);
    EXPECT_EQ(SprGetText(&strata, 1, 1), CString());
}

TEST_F(ArcRangeFormTest, StrataListTheBlocksAndTheTickedOnesAreNotPassed)
{
    CSpBlockArray& blocks = c.m_prmSection.danmenTikei.blocks;
    ASSERT_EQ(blocks.GetSize(), 2);
    blocks.GetAt(0)->stratumProp.name = CString(u"盛土");
    // Strata are remembered by their unique id, not by row or name. The id is also what column 4
    // shows.
    const CString lower = blocks.GetAt(1)->stratumProp.uniqueId;
    Left().aryNotPassPolygon = {lower};
    form.Fill(0);
    ASSERT_EQ(strata.GetMaxRows(), 2);
    EXPECT_EQ(SprGetText(&strata, 2, 1), CString(u"盛土"));
    EXPECT_EQ(SprGetBackColor(&strata, 3, 1), blocks.GetAt(0)->stratumProp.color);
    // A COLORREF holds blue, green and red from the high byte down, so 0xB8FFFF is red 255, green
    // 255, blue 184: a pale yellow.
    EXPECT_EQ(SprGetBackColor(&strata, 2, 2), COLORREF(0xB8FFFF));
    EXPECT_EQ(SprGetText(&strata, 4, 2), lower);
    EXPECT_EQ(SprGetIntCommaDef(&strata, 1, 1, 0), 0);
    EXPECT_EQ(SprGetIntCommaDef(&strata, 1, 2, 0), 1);

    SprSetCheck(&strata, 1, 1, 1);
    form.Read(0, 0);
    // Read builds the list in row order. The lower block was listed first, yet the newly ticked
    // upper block now stands before it.
    EXPECT_EQ(Left().aryNotPassPolygon, (std::vector<CString> {blocks.GetAt(0)->stratumProp.uniqueId, lower}));
}

TEST_F(ArcRangeFormTest, TheSideFollowsTheStudyFlags)
{
    EXPECT_EQ(CArcRangeForm::InitialSide(Arc()), 0);
    Left().bUseSide = 0;
    Right().bUseSide = 1;
    EXPECT_EQ(CArcRangeForm::InitialSide(Arc()), 1) << "only the right side is studied";
    // With neither side studied the editor still needs a side to show and falls back to the left,
    // 0.
    Right().bUseSide = 0;
    EXPECT_EQ(CArcRangeForm::InitialSide(Arc()), 0);

    // (left, right, clicked column, shown) -> shown after the click.
    const struct
    {
        // The flags are those after the click. A clicked side that is now studied is shown; if it
        // was switched off, the other side is shown when that one is studied; with neither studied
        // the shown side stays. For example {0, 1, 1, 0}: the left was switched off and the right
        // is still on, so the result is 1.
        int left, right, col, current, expected;
    } rows[] = {
        {1, 0, 1, 1, 0},
        {0, 1, 1, 0, 1},
        {0, 1, 2, 0, 1},
        {1, 0, 2, 1, 0},
        {0, 0, 1, 1, 1},
        {0, 0, 2, 0, 0},
        {1, 1, 2, 0, 1},
    };
    for (const auto& r : rows) {
        Left().bUseSide = r.left;
        Right().bUseSide = r.right;
        EXPECT_EQ(CArcRangeForm::SideAfterStudyClick(Arc(), r.col, r.current), r.expected)
            << r.left << r.right << " column " << r.col;
    }

    // The study flags come from the sides grid.
    form.Fill(0);
    SprSetCheck(&sides, 2, 1, 1);
    form.Read(0, 0);
    EXPECT_EQ(Right().bUseSide, 1);
}

TEST_F(ArcRangeFormTest, TheHandedOverRangesCopyIntoASideThatKeepsItsStudyFlag)
{
    EXPECT_FALSE(form.CopyVisible()) << "nothing was handed over";
    // This is the very object whose address SetUp gave the form, so the form sees these edits
    // without another SetArc.
    CArcPack& handed = c.m_prmArc[0].packArn;
    handed.bUseSide = 1;
    handed.nChoiceKind = 3;
    handed.setPass2.ptPass[0] = CDPointM(5, 1);
    handed.bUseEffectX = 1;
    handed.dEffectX1 = 2;
    EXPECT_TRUE(form.CopyVisible());
    EXPECT_TRUE(form.CopyEnabled());
    // The button stays visible but cannot be used: there are ranges to copy, but no studied side
    // to copy them into.
    Left().bUseSide = 0;
    EXPECT_FALSE(form.CopyEnabled()) << "no side is studied";

    // Copies into side 1 and returns the arc kind that came with the ranges, here 3.
    EXPECT_EQ(form.CopyHandedOver(1), 3);
    // The handed-over flag is 1, so a copy of the whole pack would have switched the right side
    // on.
    EXPECT_EQ(Right().bUseSide, 0);
    EXPECT_EQ(Right().nChoiceKind, 3u);
    EXPECT_DOUBLE_EQ(Right().setPass2.ptPass[0].x, 5);
    EXPECT_DOUBLE_EQ(Right().dEffectX1, 2);
    EXPECT_EQ(CArcRangeForm::LineCountText(3), CString(u" 3本"));
    EXPECT_EQ(CArcRangeForm::LineCountText(0), CString(u" なし"));

    // The handed-over ranges are no part of the set's copy or comparison.
    CPrmArc copy;
    copy.Copy(&c.m_prmArc[0]);
    EXPECT_EQ(copy.packArn.bUseSide, 0);
    EXPECT_TRUE(copy.IsSame(&c.m_prmArc[0]));
}

namespace {

// Holds an arc and two grids that successive pages reuse. A page is built for one arc kind, 0 to
// 4, and SetArc picks the side and the rounding. A page of another kind must call SetupGrids
// first, as the cells still have the layout of the page before.
class ArcTypeFormTest : public ::testing::Test
{
protected:
    CArcSet& Set(int kind) { return *arc.GetRange(0, kind); }
    // Reads the text as shown, so the number of decimals is tested along with the value.
    CString Cell(CSpread7& g, long col, long row) { return g.DisplayText(col, row); }

    CPrmArc arc;
    CRounding rounding; // the project defaults: centres to whole metres
    CSpread7 first, second;
};

} // namespace

TEST_F(ArcTypeFormTest, CentreClicksFillStartAndEndInTurn)
{
    CArcTypeForm page(0, first, second);
    page.SetArc(&arc, 0, &rounding);
    page.SetupGrids();
    page.Fill();
    // The active column decides which end a click fills, and each click moves on to the other one.
    // The first goes to column 1, the second to column 2 as 20 and 42, and the third is back at
    // column 1, where 8 and 9 replace the first. No Read is needed: a click reaches the set by
    // itself.
    first.SetActiveCell(1, 1);
    page.SetCmdPos(12.64, 30.2);
    page.SetCmdPos(20.4, 41.5);
    page.SetCmdPos(8, 9);
    EXPECT_DOUBLE_EQ(Set(0).dCenterX1, 8);
    EXPECT_DOUBLE_EQ(Set(0).dCenterY1, 9);
    EXPECT_DOUBLE_EQ(Set(0).dCenterX2, 20);
    EXPECT_DOUBLE_EQ(Set(0).dCenterY2, 42);
    EXPECT_EQ(first.GetActiveCol(), 2);

    // The first click as it went in: 12.64 to the nearest metre.
    CArcTypeForm again(0, first, second);
    // The third click overwrote the first, so a second page repeats it. It works on the grids as
    // the first page left them, without setting up or filling again.
    again.SetArc(&arc, 0, &rounding);
    first.SetActiveCell(1, 1);
    again.SetCmdPos(12.64, 30.2);
    EXPECT_DOUBLE_EQ(Set(0).dCenterX1, 13);
    EXPECT_EQ(Cell(first, 1, 1), CString(u"13.0000"));

    // The pitch column takes no click.
    first.SetActiveCell(3, 1);
    again.SetCmdPos(1, 1);
    EXPECT_EQ(Set(0).dCenterPitchX, BLANK_DOUBLE);
}

TEST_F(ArcTypeFormTest, APassPointKeepsItsMillimetresAndLeavesTheCentres)
{
    CArcTypeForm page(2, first, second);
    page.SetArc(&arc, 1, &rounding);
    page.SetupGrids();
    CArcSet& set = *arc.GetRange(1, 2);
    // The centres go into the grid through Fill. A click meant for the pass point must neither
    // replace nor round them.
    set.dCenterX1 = 3;
    set.dCenterX2 = 9;
    page.Fill();
    // Target 1 sends the clicks to the second grid. Pass points are rounded to three decimals, not
    // to the centres' whole metres: 12.64 stays as it is, where a centre would become 13, and
    // -2.0004 becomes -2.
    page.SetTarget(1);
    page.SetCmdPos(12.64, -2.0004);
    EXPECT_EQ(Cell(second, 1, 1), CString(u"12.6400"));
    EXPECT_DOUBLE_EQ(set.ptPass[0].x, 12.64);
    EXPECT_DOUBLE_EQ(set.ptPass[0].y, -2.0);
    EXPECT_DOUBLE_EQ(set.dCenterX1, 3);
    EXPECT_DOUBLE_EQ(set.dCenterX2, 9);

    // A page without a click target always fills its centres.
    CArcTypeForm depth(1, first, second);
    depth.SetArc(&arc, 0, &rounding);
    depth.SetupGrids();
    depth.SetTarget(1);
    EXPECT_EQ(depth.GetTarget(), 0);
}

TEST_F(ArcTypeFormTest, EachKindReadsItsOwnCells)
{
    // Centre X 20 to 10 on the depth page reads back as 10 to 20.
    CArcTypeForm depth(1, first, second);
    depth.SetArc(&arc, 0, &rounding);
    depth.SetupGrids();
    EXPECT_EQ(SprGetText(&second, SS_HEADER, 1), CString(u"深度"));
    SprSetText(&first, 1, 1, CString(u"20"));
    SprSetText(&first, 2, 1, CString(u"10"));
    SprSetText(&second, 1, 1, CString(u"7"));
    SprSetText(&second, 2, 1, CString(u"2"));
    SprSetText(&second, 3, 1, CString(u"0.5"));
    // Read orders the depths just like the centres: 7 and 2 come back as 2 and 7. The pitch in
    // column 3 is not part of that ordering.
    depth.Read();
    EXPECT_DOUBLE_EQ(Set(1).dCenterX1, 10);
    EXPECT_DOUBLE_EQ(Set(1).dCenterX2, 20);
    EXPECT_DOUBLE_EQ(Set(1).dRange1, 2);
    EXPECT_DOUBLE_EQ(Set(1).dRange2, 7);
    EXPECT_DOUBLE_EQ(Set(1).dRangePitch, 0.5);

    // Two pass points keep their order and alternate from clicks.
    CArcTypeForm two(3, first, second);
    two.SetArc(&arc, 0, &rounding);
    two.SetupGrids();
    EXPECT_EQ(SprGetText(&first, 2, SS_HEADER), CString(u"通過点 2"));
    // The clicks go to point 1, point 2 and point 1 again, so 31 replaces 30.12345. The points are
    // not sorted by x: 31 stays before 10.001, since they are two separate points and not the ends
    // of a range.
    first.SetActiveCell(1, 1);
    two.SetCmdPos(30.12345, 4);
    two.SetCmdPos(10.0005, 1);
    two.SetCmdPos(31, 5);
    EXPECT_DOUBLE_EQ(Set(3).ptPass[0].x, 31);
    EXPECT_DOUBLE_EQ(Set(3).ptPass[1].x, 10.001);
    EXPECT_DOUBLE_EQ(Set(3).ptPass[1].y, 1);
    EXPECT_EQ(first.GetActiveCol(), 2);

    // The pass range: clicks fill the two points, never the radius pitch.
    CSpread7 centres, range;
    CArcTypeForm line(4, centres, range);
    line.SetArc(&arc, 0, &rounding);
    line.SetupGrids();
    // The test never calls Read on this page, so the 0.5 expected below gets into the set through
    // the form's own write-back.
    SprSetText(&range, 3, 1, CString(u"0.5"));
    line.SetTarget(1);
    // Starting in column 2, the click fills the second point and the turn goes back to column 1.
    range.SetActiveCell(2, 1);
    line.SetCmdPos(5, 6);
    EXPECT_EQ(range.GetActiveCol(), 1);
    // On the pitch column the click is dropped rather than passed to a point, so the first point
    // stays blank.
    range.SetActiveCell(3, 1);
    line.SetCmdPos(7, 8);
    EXPECT_DOUBLE_EQ(Set(4).ptPass[1].x, 5);
    EXPECT_EQ(Set(4).ptPass[0].x, BLANK_DOUBLE);
    EXPECT_DOUBLE_EQ(Set(4).dRangePitch, 0.5);
    EXPECT_TRUE(SprIsLocked(&range, 3, 2));
}

namespace {

// Edits the lines of the left side of a built case. The lines pointer leads into the case, so it
// is taken only after Build, and changes made by the form can be checked straight on the model.
class ArcLineFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        smallcase::Build(c);
        lines = &c.m_prmArc[0].GetAreaSet(0)->linePass;
    }
    // Line i gets the vertices (i, 1) and (i, 2): the x in a cell tells which line is shown, the y
    // tells which vertex.
    void AddLines(int n)
    {
        for (int i = 0; i < n; ++i) {
            CDPolyM* line = lines->aryLine.AddNew();
            line->AddNew(i, 1, 0);
            line->AddNew(i, 2, 0);
        }
    }
    CString Cell(long col, long row) { return grid.DisplayText(col, row); }

    CCase c;
    CArcNotLine* lines = nullptr;
    CSpread7 grid;
};

} // namespace

TEST_F(ArcLineFormTest, ThreeLinesOpenOnTheLastAndItIsEmphasised)
{
    AddLines(3);
    CArcLineForm form(grid);
    form.SetLines(lines, &c.m_prmSection);
    form.SetupGrid();
    form.Open();
    EXPECT_EQ(form.Current(), 2);
    EXPECT_EQ(lines->nSelectLine, 2);
    EXPECT_EQ(Cell(1, 1), CString(u"2.000"));
    EXPECT_EQ(Cell(2, 2), CString(u"2.000"));
    // The set points at a point owned by the form, so this pointer must not outlive the form.
    ASSERT_EQ(lines->pMarkPoint, &form.CurrentPoint());
    EXPECT_DOUBLE_EQ(lines->pMarkPoint->y, 1);

    // The neighbours of the rubber band are the rows around the active one.
    grid.SetActiveCell(1, 2);
    CDPointM before, after;
    form.GetNeighborPoints(before, after);
    EXPECT_DOUBLE_EQ(before.y, 1);
    EXPECT_FALSE(after.IsValid());

    // The cursor goes one row below the last vertex, not two.
    EXPECT_TRUE(form.LeaveTo(3));
    EXPECT_FALSE(form.LeaveTo(4));
    // With no vertices yet, row 1 is the only row to enter.
    EXPECT_FALSE(CArcLineForm::CanEnterRow(0, 2));
    EXPECT_TRUE(CArcLineForm::CanEnterRow(0, 1));
}

TEST_F(ArcLineFormTest, DeletingALineShowsTheOneNowAtItsPlace)
{
    AddLines(3);
    CArcLineForm form(grid);
    form.SetLines(lines, &c.m_prmSection);
    form.SetupGrid();
    form.Open();
    form.Select(1);
    // Delete returns the index shown next. The x values 0, 1, 2 become 0, 2 with index 1 kept,
    // then only 0 with index 0, and then -1 for no line at all.
    EXPECT_EQ(form.Delete(), 1);
    ASSERT_EQ(form.Count(), 2);
    EXPECT_EQ(Cell(1, 1), CString(u"2.000")) << "the former line 3 is line 2 now";
    EXPECT_EQ(form.Delete(), 0) << "the last of two goes: the new last one shows";
    EXPECT_EQ(form.Delete(), -1);
    EXPECT_EQ(form.Count(), 0);
    EXPECT_TRUE(SprIsLocked(&grid, 1, 1));
    EXPECT_EQ(Cell(1, 1), CString());
    grid.SetActiveCell(1, 1);
    EXPECT_FALSE(form.SetCmdPos(1, 2, false)) << "no line takes a click";

    // Added again: an empty unlocked line takes clicks; Shift snaps to the
    // section's nearest vertex.
    EXPECT_EQ(form.Add(), 0);
    EXPECT_FALSE(SprIsLocked(&grid, 1, 1));
    ASSERT_TRUE(form.SetCmdPos(12.34567, -3.21049, false));
    // Plain rounding to millimetres would keep 15.6 and 3.7. With the last argument true, the
    // point becomes the section's vertex at (16, 4).
    ASSERT_TRUE(form.SetCmdPos(15.6, 3.7, true));
    ASSERT_EQ(lines->aryLine.GetAt(0)->GetSize(), 2);
    EXPECT_DOUBLE_EQ(lines->aryLine.GetAt(0)->GetPoint(0).x, 12.346);
    EXPECT_DOUBLE_EQ(lines->aryLine.GetAt(0)->GetPoint(1).x, 16);
    EXPECT_DOUBLE_EQ(lines->aryLine.GetAt(0)->GetPoint(1).y, 4);
    // Each click appends a vertex and moves down, so after two the cursor waits on the empty row
    // 3.
    EXPECT_EQ(grid.GetActiveRow(), 3);
}

TEST_F(ArcLineFormTest, InsertedCopiedRowsGoInExactlyAndTheFormLetsGo)
{
    CDPolyM* line = lines->aryLine.AddNew();
    for (int i = 1; i <= 4; ++i)
        line->AddNew(i, i, 0);
    // The clipboard is shared by the whole program, so the former one is kept here and put back at
    // the end.
    auto previous = SetClipboard(std::make_unique<CMemoryClipboard>());
    {
        // The form lives in a block of its own, so that its destructor has run before the set is
        // checked below.
        CArcLineForm form(grid);
        form.SetLines(lines, &c.m_prmSection);
        form.SetupGrid();
        form.Open();
        AfxClipboard().SetText(CString(u"10\t10\n11\t11\n12\t12\n"));
        // The copied rows go in before the active row: with row 2 active, the first vertex stays
        // in front and the old 2, 3 and 4 follow the three new ones.
        grid.SetActiveCell(1, 2);
        ASSERT_TRUE(form.RunMenuCommand(CPointGrid::IDM_INSERT_COPIED));
        const double xs[] = {1, 10, 11, 12, 2, 3, 4};
        ASSERT_EQ(line->GetSize(), 7);
        for (int i = 0; i < 7; ++i)
            EXPECT_DOUBLE_EQ(line->GetPoint(i).x, xs[i]) << i;
        EXPECT_EQ(Cell(1, 8), CString()) << "no empty row between";
        EXPECT_NE(lines->pMarkPoint, nullptr);
    }
    // The form is gone without OK or Cancel: the set no longer points at it.
    EXPECT_EQ(lines->nSelectLine, -1);
    EXPECT_EQ(lines->pMarkPoint, nullptr);
    SetClipboard(std::move(previous));
}
