// The slip-circle list of a stability set over its grids: sorting and its
// marks, the order of equal safety factors, the adoption of one circle per
// side, the release of an adopted circle a filter hides, and the columns a
// case without the liquefied calculation greys.
#include "CaseProject.h"
#include "dialogs/section/ResultList.h"
#include "framework/ui/grid/Spread7.h"
#include "model/Rounding.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>
#include <vector>

using casefixture::CaseProject;

namespace {

// Fills one grid with the slip circles of a side and a second one with the adopted safety factor
// per side, then checks how sorting, checking and filtering keep them in step. An adoption shows
// in several places that have to agree: the check box of the row, the selection in the mesh
// result, the mark on the circle itself and the cell of the small grid. Open makes the calls in
// the order the list is used: bind, lay out the grids, pick the side, reset the sort, then fill
// the rows. Rows move with each sort or filter, so the tests identify circles by pointer.
class ResultListTest : public CaseProject
{
protected:
    void BuildAndCompute()
    {
        Build();
        Compute();
    }
    void Open()
    {
        list.Bind(&core, 0);
        list.InitGrids();
        bool left = false, right = false;
        list.InitSide(left, right);
        // Comes before the refresh so that the rows are filled in the default order.
        list.ResetSort();
        list.Refresh(true);
    }
    // Reads the numbers back from the cells, so the sort checks cover what the grid shows and not
    // an internal list. Rows count from 1.
    std::vector<double> Column(long col)
    {
        std::vector<double> values;
        for (long r = 1; r <= grid.GetMaxRows(); ++r)
            values.push_back(SprGetDouble(&grid, col, r));
        return values;
    }
    // Column 1 holds the check box, and a ticked one reads as 1.
    std::vector<long> CheckedRows()
    {
        std::vector<long> rows;
        for (long r = 1; r <= grid.GetMaxRows(); ++r)
            if (SprGetIntComma(&grid, 1, r) == 1)
                rows.push_back(r);
        return rows;
    }
    // Null while no circle is adopted. Comparing the pointer proves that it is the same circle and
    // not one with equal values.
    CRepPoint* Adopted() { return Result().meshResult[0].selectResult.GetSelect(0, 0); }

    CSpread7 grid;
    CSpread7 fs;
    // Built from both grids, which therefore have to be declared before it.
    CResultList list {grid, fs};
};

} // namespace

TEST_F(ResultListTest, TheComputedListAdoptsTheSmallestFsAndSortsByIt)
{
    BuildAndCompute();
    Open();
    // With fewer rows the order and the later row comparisons would prove little.
    ASSERT_GT(grid.GetMaxRows(), 2);
    const std::vector<double> fsColumn = Column(CResultList::ColFs);
    EXPECT_TRUE(std::is_sorted(fsColumn.begin(), fsColumn.end())) << "a new list sorts by Fs";
    // The calculation adopted the circle of the smallest Fs: the first row.
    EXPECT_EQ(CheckedRows(), std::vector<long> {1});
    ASSERT_NE(Adopted(), nullptr);
    EXPECT_EQ(Adopted(), list.RowPoint(1));
    EXPECT_EQ(SprGetBackColor(&grid, CResultList::ColFs, 1), CResultList::kMinFsBack);
    // Column 1 of the small grid belongs to the left side and column 2 to the right one.
    EXPECT_EQ(SprGetText(&fs, 1, 1), SprGetText(&grid, CResultList::ColFs, 1));
    EXPECT_EQ(SprGetBackColor(&fs, 2, 1), CResultList::kGrey) << "the right side has no circles";
    EXPECT_EQ(SprGetBackColor(&fs, 1, 1), CResultList::kFsBack);
    // The default order by Fs carries no mark: after a reset, every column shows a single space,
    // not an empty text.
    for (int c = 1; c <= CResultList::Cols; ++c)
        EXPECT_EQ(SprGetText(&grid, c, SS_HEADER3), CString(u" ")) << c;
}

TEST_F(ResultListTest, TwoSortsOnOneColumnReverseTheOrderAndMarkIt)
{
    BuildAndCompute();
    Open();
    list.ShowRow(3);
    // Remembers the circle itself, because its row number changes with each sort below.
    CRepPoint* shown = list.RowPoint(3);

    list.HeaderClick(CResultList::ColRadius);
    const std::vector<double> up = Column(CResultList::ColRadius);
    EXPECT_TRUE(std::is_sorted(up.begin(), up.end()));
    EXPECT_EQ(SprGetText(&grid, CResultList::ColRadius, SS_HEADER3), CString(u"▲"));
    EXPECT_EQ(list.RowPoint(grid.GetActiveRow()), shown) << "the shown circle's row stays active";
    EXPECT_EQ(grid.GetActiveCol(), long(CResultList::ColX));

    list.HeaderClick(CResultList::ColRadius);
    const std::vector<double> down = Column(CResultList::ColRadius);
    // Ascending when read from the back means descending from the top.
    EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend()));
    // If all radii were equal, both order checks would pass without any reversal; this rules that
    // out.
    EXPECT_NE(up, down);
    EXPECT_EQ(SprGetText(&grid, CResultList::ColRadius, SS_HEADER3), CString(u"▼"));
    EXPECT_EQ(list.RowPoint(grid.GetActiveRow()), shown);

    // Another column starts ascending; the first column's mark goes.
    list.HeaderClick(CResultList::ColDepth);
    EXPECT_EQ(SprGetText(&grid, CResultList::ColRadius, SS_HEADER3), CString(u" "));
    EXPECT_EQ(SprGetText(&grid, CResultList::ColDepth, SS_HEADER3), CString(u"▲"));
    const std::vector<double> depth = Column(CResultList::ColDepth);
    EXPECT_TRUE(std::is_sorted(depth.begin(), depth.end()));

    // OK keeps the sort in the result.
    list.StoreSort();
    // The stored pair is the last column clicked and its direction, 0 being the ascending order
    // that ▲ marks.
    EXPECT_EQ(Result().pairSort.nColumn, int(CResultList::ColDepth));
    EXPECT_EQ(Result().pairSort.bDescend, 0);
}

TEST_F(ResultListTest, EqualSafetyFactorsAreOrderedByCentreRadiusAndDepth)
{
    // Four circles of one Fs, given in an order their keys do not have.
    struct Circle
    {
        double x, y, r, depth;
    };
    // The expected order is exactly the reverse of this one, so a list that left ties in input
    // order would fail.
    const Circle circles[] = {{12, 5, 8, 2}, {10, 6, 9, 3}, {10, 5, 9, 1}, {10, 5, 8, 4}};
    CRepMesh& mesh = Result().meshResult[0];
    // One entry holds all four circles. The X and Y columns have to come from each circle's own
    // centre, as the (0, 0) given here appears in none of the expected rows.
    CRepPointArray* centre = mesh.AddCenter(CDPointM(0, 0));
    for (const Circle& c : circles) {
        CRepPoint* p = centre->AddNew();
        p->ptCenter = CDPointM(c.x, c.y);
        p->dRadius[0] = c.r;
        p->dDepth[0] = c.depth;
        // Nothing is calculated in this test, so the values are set by hand and agree with each
        // other: 150 / 100 = 1.5.
        p->dS[0][0] = 150;
        p->dT[0][0] = 100;
        p->dFs[0][0] = 1.5;
    }
    // InitSide picks the side from these flags, so side 0 has to be in use before Open.
    Case().m_prmArc[0].packArea[0].bUseSide = 1;
    Open();
    ASSERT_EQ(grid.GetMaxRows(), 4);
    // X puts the circle at 12 last; among those at 10, Y = 5 comes before 6; for the two left,
    // radius 8 comes before 9. The depths 4, 1, 3, 2 simply follow their circles.
    EXPECT_EQ(Column(CResultList::ColX), (std::vector<double> {10, 10, 10, 12}));
    EXPECT_EQ(Column(CResultList::ColY), (std::vector<double> {5, 5, 6, 5}));
    EXPECT_EQ(Column(CResultList::ColRadius), (std::vector<double> {8, 9, 9, 8}));
    EXPECT_EQ(Column(CResultList::ColDepth), (std::vector<double> {4, 1, 3, 2}));
    // Every row is the smallest Fs; none is adopted yet.
    for (long r = 1; r <= 4; ++r)
        EXPECT_EQ(SprGetBackColor(&grid, CResultList::ColFs, r), CResultList::kMinFsBack) << r;
    EXPECT_TRUE(CheckedRows().empty());
}

TEST_F(ResultListTest, ASecondCheckMovesTheAdoptionAndAClearedOneDropsIt)
{
    BuildAndCompute();
    Open();
    CRepPoint* first = list.RowPoint(1);
    CRepPoint* second = list.RowPoint(2);
    // The press changes the cell, CheckClicked carries the new state into the result, and
    // RefreshFsGrid then shows the adopted value. The same three steps clear the box further down.
    grid.UserPress(CResultList::ColCheck, 2);
    list.CheckClicked(2);
    list.RefreshFsGrid();
    EXPECT_EQ(CheckedRows(), std::vector<long> {2});
    EXPECT_EQ(Adopted(), second);
    // The old circle has to lose its mark when the new one gains it, or two circles would count as
    // adopted on one side.
    EXPECT_EQ(first->nMinMark[0][0], 0);
    EXPECT_EQ(second->nMinMark[0][0], 1);
    // The selection keeps its own copy of the safety factor, which must change along with the
    // pointer.
    EXPECT_DOUBLE_EQ(Result().meshResult[0].selectResult.fs[0][0], second->dFs[0][0]);
    EXPECT_EQ(SprGetText(&fs, 1, 1), SprGetText(&grid, CResultList::ColFs, 2));

    // A second press on the same row clears the box and leaves the side with no adoption; it does
    // not fall back to the first circle.
    grid.UserPress(CResultList::ColCheck, 2);
    list.CheckClicked(2);
    list.RefreshFsGrid();
    EXPECT_TRUE(CheckedRows().empty());
    EXPECT_EQ(Adopted(), nullptr);
    EXPECT_EQ(second->nMinMark[0][0], 0);
    EXPECT_EQ(SprGetText(&fs, 1, 1), CString());
}

TEST_F(ResultListTest, AFilterThatHidesTheAdoptedCircleReleasesIt)
{
    BuildAndCompute();
    Open();
    CRepPoint* adopted = Adopted();
    ASSERT_NE(adopted, nullptr);
    const long rows = grid.GetMaxRows();
    // Only circles above the adopted (smallest) Fs are listed.
    CResultShowKey& key = Result().keyShow;
    key.bFiltFs = 1;
    // Mode 1 is the strict comparison, so a circle whose Fs only equals the bound is not listed.
    key.nFsMode = 1;
    key.dFsMin = RoundOff(adopted->dFs[0][0], 0.001);
    // The refresh alone has to release the hidden circle; no check box is touched in this test.
    list.Refresh(true);
    EXPECT_LT(grid.GetMaxRows(), rows);
    EXPECT_EQ(Adopted(), nullptr);
    // The mark is cleared on the circle as well as in the selection. The circle leaves the list
    // but can still be used through this pointer.
    EXPECT_EQ(adopted->nMinMark[0][0], 0);
    EXPECT_TRUE(CheckedRows().empty());
    EXPECT_EQ(SprGetText(&fs, 1, 1), CString());

    // The shown circle was hidden too: the first listed one is shown.
    Result().SetPointSlide(adopted, &adopted->lineSlide[0]);
    list.KeepSelection();
    EXPECT_EQ(Result().pPointSlide, list.RowPoint(1));
    EXPECT_EQ(grid.GetActiveRow(), 1);
}

TEST_F(ResultListTest, ACaseStudiedOnTheRightOpensThereAndWithoutTheLiquefiedCaseGreysItsColumns)
{
    BuildAndCompute();
    CPrmArc& arc = Case().m_prmArc[0];
    // Changed after the calculation, so the left side keeps its computed circles for the second
    // half of the test.
    arc.packArea[0].bUseSide = 0;
    arc.packArea[1].bUseSide = 1;
    list.Bind(&core, 0);
    // Both start with the opposite of the expected value, so InitSide has to write the two of
    // them.
    bool left = true, right = false;
    EXPECT_EQ(list.InitSide(left, right), 1);
    EXPECT_FALSE(left);
    EXPECT_TRUE(right);
    EXPECT_EQ(Result().keyShow.nShowSide, 1);

    // Goes back to the side that has circles. The grids are laid out again after the case is
    // switched off, before the rows are refilled.
    list.SetSide(0);
    Case().m_prmCalc.pattern[0].nCase0 = 0;
    list.InitGrids();
    list.ResetSort();
    list.Refresh(false);
    ASSERT_GT(grid.GetMaxRows(), 0);
    // The check box and three value columns turn grey, and the locked box keeps the user from
    // adopting a circle that has no safety factor here. The geometry does not depend on that case,
    // so X stays filled.
    for (long c : {1L, 6L, 7L, 8L})
        EXPECT_EQ(SprGetBackColor(&grid, c, 1), CResultList::kGrey) << c;
    EXPECT_TRUE(SprIsLocked(&grid, CResultList::ColCheck, 1));
    EXPECT_EQ(SprGetText(&grid, CResultList::ColFs, 1), CString());
    EXPECT_FALSE(SprGetText(&grid, CResultList::ColX, 1).IsEmpty());
}
