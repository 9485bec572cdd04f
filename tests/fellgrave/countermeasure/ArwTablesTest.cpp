// What the sheet-pile soil conditions and subgrade-reaction dialogs decide
// without a window: thicknesses, the one-tick columns, the read-back of the
// layer grid, the fill's range, the derived columns and locks of the
// subgrade rows, and the semi-infinite question.
#include "countermeasure/sheetpile/ArwSoil.h"
#include "dialogs/countermeasure/ArwGroundTable.h"
#include "dialogs/countermeasure/ArwSoilTable.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "stage/SpreadHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Marks a value that was not entered. It is compared exactly, since it is a marker and not a
// measured number.
constexpr double kArwBlank = BLANK_DOUBLE;

// Builds layers from the top down with only their depths set; a test adds the flags it needs
// afterwards.
CPrmMesArwSoil ArwDepths(std::initializer_list<double> depths)
{
    CPrmMesArwSoil soil;
    for (double z : depths)
        soil.AddNew()->z = z;
    return soil;
}

} // namespace

TEST(ArwSoilTable, ThicknessesRunFromTheLastGivenDepth)
{
    // A thickness is the depth less the last depth given above it, starting from 0. In the second
    // case the middle layer has no depth and so no thickness, and the third takes 9 - 2 = 7.
    const struct
    {
        std::vector<double> z;
        std::vector<double> hi;
    } cases[] = {
        {{2, 5, 9}, {2, 3, 4}},
        {{2, kArwBlank, 9}, {2, kArwBlank, 7}},
        {{kArwBlank, 3, 4.5}, {kArwBlank, 3, 1.5}},
    };
    for (const auto& c : cases) {
        CPrmMesArwSoil soil;
        for (double z : c.z)
            soil.AddNew()->z = z;
        // The results are written into the layers themselves, as Hi.
        CArwSoilTable::CalcLayerThickness(soil);
        for (int i = 0; i < soil.GetSize(); ++i)
            EXPECT_DOUBLE_EQ(soil.GetAt(i)->Hi, c.hi[size_t(i)]) << "layer " << i;
    }
}

TEST(ArwSoilTable, SupportAndWaterKeepOneTickWhileReactionTakesMany)
{
    CSpread7 grid;
    CArwSoilTable::Prepare(grid);
    CPrmMesArwSoil soil = ArwDepths({2, 5, 9});
    // The first row starts with both ticks, so the presses on other rows have something to take
    // away.
    soil.GetAt(0)->support = 1;
    soil.GetAt(0)->water = 1;
    CArwSoilTable::Fill(grid, soil);
    // The handler runs for every button column, so it is KeepOneTick that has to leave the
    // reaction column alone.
    grid.OnButtonClicked = [&grid](long col, long row, short) { CArwSoilTable::KeepOneTick(grid, col, row); };

    grid.UserPress(CArwSoilTable::COL_SUPPORT, 3);
    grid.UserPress(CArwSoilTable::COL_WATER, 2);
    for (long row = 1; row <= 3; ++row)
        grid.UserPress(CArwSoilTable::COL_REACTION, row);
    // The ticks have moved from row 1 to row 3 for support and to row 2 for water, while all three
    // reaction ticks remain.
    const int support[] = {0, 0, 1}, water[] = {0, 1, 0};
    for (long row = 1; row <= 3; ++row) {
        EXPECT_EQ(SprGetInt(&grid, CArwSoilTable::COL_SUPPORT, row), support[row - 1]) << row;
        EXPECT_EQ(SprGetInt(&grid, CArwSoilTable::COL_WATER, row), water[row - 1]) << row;
        EXPECT_EQ(SprGetInt(&grid, CArwSoilTable::COL_REACTION, row), 1) << row;
    }
    // Clearing a tick clears only that one.
    grid.UserPress(CArwSoilTable::COL_WATER, 2);
    EXPECT_EQ(SprGetInt(&grid, CArwSoilTable::COL_WATER, 2), 0);
}

TEST(ArwSoilTable, OkReadsTheRowsUpToTheLastNumberAndLeavesTheRestAsTheyWere)
{
    CSpread7 grid;
    CArwSoilTable::Prepare(grid);
    CPrmMesArwSoil soil = ArwDepths({2, 5, 9});
    // Class 1 is shown as 準液状化層. The text 非液状化層 chosen further down is read back as class 2.
    soil.GetAt(2)->liqClass = 1;
    CArwSoilTable::Fill(grid, soil);
    EXPECT_EQ(grid.DisplayText(CArwSoilTable::COL_STATE, 3), CString(u"準液状化層"));
    EXPECT_EQ(grid.DisplayText(CArwSoilTable::COL_Z, 2), CString(u"5.0000"));
    EXPECT_TRUE(SprIsLocked(&grid, CArwSoilTable::COL_HI, 1)) << "Hi follows the depths";

    // The third row's numbers are emptied and it is ticked: OK does not
    // read it, an edit does.
    grid.UserEdit(CArwSoilTable::COL_Z, 3, CString());
    grid.UserPress(CArwSoilTable::COL_WATER, 3);
    grid.UserEdit(CArwSoilTable::COL_FLB, 1, CString(u"0.85"));
    grid.UserEdit(CArwSoilTable::COL_STATE, 1, CString(u"非液状化層"));
    // With its numbers emptied, the third row lies past the last row that holds one. The tick does
    // not count as a number, so the layer keeps its depth of 9 and its water flag of 0.
    CArwSoilTable::Read(grid, soil, CArwSoilTable::READ_OK);
    EXPECT_DOUBLE_EQ(soil.GetAt(0)->FLB, 0.85);
    EXPECT_EQ(soil.GetAt(0)->liqClass, 2);
    EXPECT_DOUBLE_EQ(soil.GetAt(2)->z, 9);
    EXPECT_EQ(soil.GetAt(2)->water, 0);
    // The edit read takes in every row, so the emptied depth and the new tick now reach the third
    // layer.
    CArwSoilTable::Read(grid, soil, CArwSoilTable::READ_EDIT);
    EXPECT_EQ(soil.GetAt(2)->z, kArwBlank);
    EXPECT_EQ(soil.GetAt(2)->water, 1);
    EXPECT_EQ(soil.GetAt(2)->liqClass, 1);
}

TEST(ArwSoilTable, TheFillRangeCountsABlankAsOutside)
{
    // Both ends belong to the range: Bb passes at 10 and at 20 but not at 9.999 or 20.001, and n
    // passes at 1 but not at 0.99. Bu passes at 6 and fails at 5.
    const struct
    {
        double Bu, Bb, n;
        bool inside;
    } cases[] = {
        {6, 10, 1, true},
        {20, 20, 3, true},
        {5, 15, 3, false},
        {10, 20.001, 3, false},
        {10, 9.999, 3, false},
        {10, 15, 0.99, false},
        {kArwBlank, 15, 3, false},
        {10, 15, kArwBlank, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CArwSoilTable::IsFillInRange(c.Bu, c.Bb, c.n), c.inside) << c.Bu << " " << c.Bb << " " << c.n;
}

namespace {

// Layers 1 and 2 above the support depth, 3 the support depth without
// reaction, 4 and 5 with reaction.
class ArwGroundTableTest : public ::testing::Test
{
protected:
    // The flags are set before GetHanryokuSoil because they decide which layers it collects. The
    // locks come after Fill because UpdateCellLocks sees only the grid and has to find the methods
    // in its cells.
    ArwGroundTableTest()
    {
        soil = ArwDepths({2, 4, 6, 8, 10});
        soil.GetAt(2)->support = 1;
        soil.GetAt(3)->reaction = 1;
        soil.GetAt(4)->reaction = 1;
        soil.GetHanryokuSoil(rows);
        CArwGroundTable::Prepare(grid, rows.GetSize());
        CArwGroundTable::Fill(grid, rows);
        CArwGroundTable::UpdateCellLocks(grid);
        // Does for an edit what the dialog needs: the typed value goes into the rows, the locks
        // are set from the new methods, and the second Fill puts the derived values back into the
        // grid. Without that Fill, E0 and α would still show the state before the edit.
        grid.OnChange = [this](long, long) {
            CArwGroundTable::Read(grid, rows);
            CArwGroundTable::UpdateCellLocks(grid);
            CArwGroundTable::Fill(grid, rows);
        };
    }
    CPrmMesArwSoil soil;
    CArray<tagMARW_SOIL*> rows;
    CSpread7 grid;
};

} // namespace

TEST_F(ArwGroundTableTest, RowsStartAtTheFirstFlaggedLayerAndKeepTheirNumbers)
{
    // Of the five layers the first two carry no flag and lie above the first that does, so three
    // rows remain. Their headers show the layer numbers 3 to 5, not 1 to 3.
    ASSERT_EQ(grid.GetMaxRows(), 3);
    for (long row = 1; row <= 3; ++row)
        EXPECT_EQ(grid.DisplayText(SS_HEADER, row), CString(std::to_string(row + 2).c_str()));
    // The support row has no subgrade reaction: dashes, locked grey.
    EXPECT_EQ(grid.DisplayText(CArwGroundTable::COL_KH, 1), CString(u"－     "));
    EXPECT_EQ(grid.DisplayText(CArwGroundTable::COL_ALPHA, 1), CString(u"－  "));
    for (long col = CArwGroundTable::COL_KH_METHOD; col <= CArwGroundTable::COL_N; ++col) {
        EXPECT_TRUE(SprIsLocked(&grid, col, 1)) << col;
        EXPECT_EQ(SprGetBackColor(&grid, col, 1), CArwGroundTable::kGrey) << col;
    }
    // A locked N cell does not count as a boring cell, although the column is the right one.
    EXPECT_FALSE(CArwGroundTable::IsBoringCell(grid, CArwGroundTable::COL_N, 1));

    // Without a single flag no layer is collected at all.
    CPrmMesArwSoil none = ArwDepths({2, 4});
    CArray<tagMARW_SOIL*> noRows;
    none.GetHanryokuSoil(noRows);
    EXPECT_EQ(noRows.GetSize(), 0);
}

TEST_F(ArwGroundTableTest, E0FromNAndAGivenKh)
{
    // A new layer takes E0 from N: E0 = 2800 N, α = 2.
    EXPECT_EQ(grid.DisplayText(CArwGroundTable::COL_E0_METHOD, 2), CString(u"N値(2,800N)"));
    // Grid row 2 is layer 4, the first with a reaction. Grid rows count from 1 and the array from
    // 0, so it is read below as rows.GetAt(1).
    EXPECT_FALSE(SprIsLocked(&grid, CArwGroundTable::COL_N, 2));
    EXPECT_TRUE(SprIsLocked(&grid, CArwGroundTable::COL_E0, 2));
    EXPECT_TRUE(CArwGroundTable::IsBoringCell(grid, CArwGroundTable::COL_N, 2));
    EXPECT_FALSE(CArwGroundTable::IsBoringCell(grid, CArwGroundTable::COL_E0, 2));
    // The edit runs through OnChange, so E0 is already recalculated when it returns: 2800 * 10 =
    // 28000.
    ASSERT_TRUE(grid.UserEdit(CArwGroundTable::COL_N, 2, CString(u"10")));
    EXPECT_EQ(grid.DisplayText(CArwGroundTable::COL_E0, 2), CString(u"28000.00"));
    EXPECT_EQ(grid.DisplayText(CArwGroundTable::COL_ALPHA, 2), CString(u"2"));
    EXPECT_DOUBLE_EQ(rows.GetAt(1)->N, 10);

    // "孔内測定": E0 is typed, α 8, N no longer applies.
    ASSERT_TRUE(grid.UserEdit(CArwGroundTable::COL_E0_METHOD, 2, CString(u"孔内測定")));
    // Changing the method swaps the two locks: E0 opens for typing and N closes, and with it the
    // boring lookup.
    EXPECT_EQ(rows.GetAt(1)->e0Method, 1);
    EXPECT_EQ(grid.DisplayText(CArwGroundTable::COL_ALPHA, 2), CString(u"8"));
    EXPECT_FALSE(SprIsLocked(&grid, CArwGroundTable::COL_E0, 2));
    EXPECT_TRUE(SprIsLocked(&grid, CArwGroundTable::COL_N, 2));
    EXPECT_FALSE(CArwGroundTable::IsBoringCell(grid, CArwGroundTable::COL_N, 2));

    // A given kH: its cell opens white and kH0 no longer applies.
    EXPECT_TRUE(SprIsLocked(&grid, CArwGroundTable::COL_KH, 3));
    // A kH that is locked because it is calculated has a colour of its own, different from the
    // grey of the support row.
    EXPECT_EQ(SprGetBackColor(&grid, CArwGroundTable::COL_KH, 3), CArwGroundTable::kLockedKh);
    ASSERT_TRUE(grid.UserEdit(CArwGroundTable::COL_KH_METHOD, 3, CString(u"指定")));
    EXPECT_FALSE(SprIsLocked(&grid, CArwGroundTable::COL_KH, 3));
    EXPECT_EQ(SprGetBackColor(&grid, CArwGroundTable::COL_KH, 3), CArwGroundTable::kWhite);
    EXPECT_EQ(grid.DisplayText(CArwGroundTable::COL_KH0, 3), CString(u"－      "));
    ASSERT_TRUE(grid.UserEdit(CArwGroundTable::COL_KH, 3, CString(u"5000")));
    // With the method set to given, GetKh returns the typed number itself.
    EXPECT_DOUBLE_EQ(rows.GetAt(2)->GetKh(), 5000);
}

TEST_F(ArwGroundTableTest, DeleteClearsOneColumnOfOpenCellsOnly)
{
    // Both rows still take E0 from N, so their N cells are open and the values can be cleared.
    grid.UserEdit(CArwGroundTable::COL_N, 2, CString(u"10"));
    grid.UserEdit(CArwGroundTable::COL_N, 3, CString(u"12"));
    // The arguments are the two corners of the block, each as column and row, and then the active
    // cell.
    grid.UserSelect(CArwGroundTable::COL_E0, 2, CArwGroundTable::COL_N, 3, CArwGroundTable::COL_N, 2);
    EXPECT_FALSE(CArwGroundTable::DeleteClears(grid)) << "two columns";
    grid.UserSelect(CArwGroundTable::COL_N, 2, CArwGroundTable::COL_N, 3, CArwGroundTable::COL_N, 2);
    EXPECT_TRUE(CArwGroundTable::DeleteClears(grid));
    EXPECT_EQ(SprGetDouble(&grid, CArwGroundTable::COL_N, 2), kArwBlank);
    EXPECT_EQ(SprGetDouble(&grid, CArwGroundTable::COL_N, 3), kArwBlank);
    // The block starts on the support row, whose N is locked. That alone refuses the delete,
    // although the second cell is open.
    grid.UserSelect(CArwGroundTable::COL_N, 1, CArwGroundTable::COL_N, 2, CArwGroundTable::COL_N, 1);
    EXPECT_FALSE(CArwGroundTable::DeleteClears(grid)) << "its first cell is locked";
}

TEST(ArwGroundTable, ASemiInfiniteModelWithAShortEmbedmentAsks)
{
    // The first argument is the model, where 1 is the semi-infinite one. The question is asked
    // below 2.5, so 2.4 still asks and 2.5 does not.
    const CString asked = CArwGroundTable::SemiInfiniteQuestion(1, 2, 2);
    // The length is shown with one decimal, so 2 appears as 2.0.
    EXPECT_EQ(asked,
        CString(u"根入れの設定が l = 2.0 / β ですが、\n半無限長モデルで計算しますか?\n\n半無限長の目安： "
                u"l≧(2.5～π(円周率)) / β"));
    EXPECT_FALSE(CArwGroundTable::SemiInfiniteQuestion(1, 2.4, 2.4).IsEmpty());
    EXPECT_TRUE(CArwGroundTable::SemiInfiniteQuestion(1, 2.5, 2.5).IsEmpty());
    EXPECT_TRUE(CArwGroundTable::SemiInfiniteQuestion(1, 3, 3).IsEmpty());
    // With the model at 0 the same short embedment raises no question.
    EXPECT_TRUE(CArwGroundTable::SemiInfiniteQuestion(0, 2, 2).IsEmpty());
}
