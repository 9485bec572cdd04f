// The soil-column grids of an analysis point: headers by design standard,
// N values as short texts, the FL colours against the threshold, and the
// boring grid's layer values.
#include "dunmarrow/liquefaction/PointFixture.h"
#include "framework/ui/grid/Spread7.h"
#include "countermeasure/scp/PrmMesScpAs.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquid.h"
#include "model/DspSprData.h"
#include "stage/DspExmData.h"
#include "stage/SpreadHelpers.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using pointfixture::MakePoint;

// Water at 1.0 m, layers to 2.0 and 5.0 m, N values at 1.5, 2.5 and 3.5 m.
std::unique_ptr<CPrmAnapack> Point()
{
    auto p = MakePoint(1, 1.0, {{2.0, 18, 19, 9}, {5.0, 17, 18, 8}}, {{1.5, 12.5}, {2.5, 12.0}, {3.5, BLANK_DOUBLE}});
    CPrmLiquid* liquid = p->pLiquid(0);
    // One result for each of the three N values, in the same order.
    liquid->SetSize(3);
    const double fl[] = {0.8, 1.0, 1.2};
    // FL runs from below to above 1.0 and meets it exactly in the middle. R is set to L x FL, for
    // example 0.3 x 0.8 = 0.24, so that each result agrees with itself.
    for (int i = 0; i < 3; ++i) {
        liquid->GetAt(i)->FL = fl[i];
        liquid->GetAt(i)->L = 0.3;
        liquid->GetAt(i)->R = 0.3 * fl[i];
    }
    return p;
}

// Several rows can show the same depth, so nCol names a column that must also be filled; 0 drops
// that condition. The depth is compared as text and has to be written with the decimals of the
// grid in question. Returns the first match, counted from 1, or -1.
long RowOfDepth(CSpread7& grid, long depthCol, const char16_t* depth, long nCol)
{
    for (long r = 1; r <= grid.GetMaxRows(); ++r)
        if (SprGetText(&grid, depthCol, r) == CString(depth) && (nCol == 0 || !SprGetText(&grid, nCol, r).IsEmpty()))
            return r;
    return -1;
}

} // namespace

TEST(DspExmDataTest, ExamDataShowsShortNValuesAndColoursFLAgainstTheThreshold)
{
    CSpread7 grid;
    grid.SetMaxCols(13);
    // The road standard of 2002 has no level 1: its columns are those of
    // level 2 type I.
    CDspExmData::PreControlExmData(&grid, 0);
    EXPECT_EQ(SprGetText(&grid, 10, SS_HEADER), CString(u"抵抗率\n(タイプⅠ)\nFL"));
    EXPECT_EQ(SprGetText(&grid, 13, SS_HEADER), CString(u"抵抗率\n(平均)\nFL\nタイプⅠ"));
    CDspExmData::PreControlExmData(&grid, 1);
    EXPECT_EQ(grid.GetMaxRows(), 100);
    EXPECT_EQ(SprGetText(&grid, 10, SS_HEADER), CString(u"抵抗率\n(レベル1)\nFL"));
    auto point = Point();
    // The two unset values mean that there is no improvement range; the last argument is the FL
    // threshold.
    CDspExmData::SetExmData(&grid, point.get(), 1, 1 | 2, BLANK_DOUBLE, BLANK_DOUBLE, 1.0);

    const long first = RowOfDepth(grid, 4, u"1.5000", 7);
    const long second = RowOfDepth(grid, 4, u"2.5000", 7);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    // The short form drops a decimal of zero: 12.5 stays as it is, while 12.0 becomes 12.
    EXPECT_EQ(SprGetText(&grid, 7, first), CString(u"12.5"));
    EXPECT_EQ(SprGetText(&grid, 7, second), CString(u"12"));
    // This row has no N, so it is looked up by its FL column instead; asking for a filled N column
    // would not find it.
    const long third = RowOfDepth(grid, 4, u"3.5000", 10);
    ASSERT_GT(third, 0);
    EXPECT_TRUE(SprGetText(&grid, 7, third).IsEmpty()) << "an unset N shows an empty cell";

    EXPECT_EQ(SprGetText(&grid, 10, first), CString(u"0.800"));
    EXPECT_EQ(grid.CellAt(10, first)->fore, CDspExmData::kMagenta);
    EXPECT_EQ(grid.CellAt(10, second)->fore, CDspExmData::kMagenta) << "an FL equal to the threshold";
    EXPECT_EQ(grid.CellAt(10, third)->fore, CDspExmData::kBlack);
    EXPECT_EQ(grid.CellAt(1, first)->back, CDspExmData::kYellow) << "no improvement: no salmon row";

    // Without a threshold, FL is magenta where the planned N exceeds the surveyed one.
    point->BoringPlan().GetAt(0)->N = 14.0;
    CDspExmData::SetExmData(&grid, point.get(), 1, 1 | 2, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE);
    EXPECT_EQ(grid.CellAt(10, RowOfDepth(grid, 4, u"1.5000", 7))->fore, CDspExmData::kMagenta);
    EXPECT_EQ(grid.CellAt(10, RowOfDepth(grid, 4, u"2.5000", 7))->fore, CDspExmData::kBlack);

    // With the improvement flag and no improvement, no row shows results.
    CDspExmData::SetExmData(&grid, point.get(), 1, 1 | 2 | 0x10, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE);
    const long n = RowOfDepth(grid, 4, u"2.5000", 7);
    ASSERT_GT(n, 0);
    // With flag 0x10 N keeps its decimal, 12.0, where the earlier call shortened it to 12.
    EXPECT_EQ(SprGetText(&grid, 7, n), CString(u"12.0"));
    EXPECT_TRUE(SprGetText(&grid, 10, n).IsEmpty());

    // No result of the first slot: the grid stays empty.
    CDspExmData::SetExmData(&grid, nullptr, 0, 3, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE);
    EXPECT_EQ(grid.GetDataRowCnt(), 0);
}

TEST(DspExmDataTest, HeadersFollowTheDesignStandard)
{
    // One grid serves all the standards, so each call also has to replace the header texts left by
    // the one before.
    CSpread7 grid;
    grid.SetMaxCols(19);
    CDspExmData::PreControlDetailData(&grid, 4, false);
    EXPECT_EQ(SprGetText(&grid, 13, SS_HEADER), CString(u"\nD50\n(mm)")) << "type 4 has no title";
    CDspExmData::PreControlDetailData(&grid, 9, false);
    EXPECT_EQ(SprGetText(&grid, 13, SS_HEADER), CString(u"50%粒径\nD50\n(mm)"));
    EXPECT_TRUE(grid.IsColHidden(13));
    EXPECT_TRUE(grid.IsColHidden(19));
    EXPECT_TRUE(SprGetText(&grid, 10, SS_HEADER).IsEmpty());
    CDspExmData::PreControlExmData(&grid, 3);
    // Standard 3 heads this column as a safety factor written Fl, where standard 1 has a
    // resistance ratio written FL.
    EXPECT_EQ(SprGetText(&grid, 10, SS_HEADER), CString(u"安全率\n(レベル1)\nFl"));
    CDspExmData::PreControlChikanData(&grid, 1);
    EXPECT_EQ(SprGetText(&grid, 19, SS_HEADER), CString(u"置換率\n方法D\nas"));
}

TEST(DspExmDataTest, TheBoringGridShowsLayerValuesAndResults)
{
    CSpread7 grid;
    grid.SetMaxCols(18);
    CDspExmData::PreControlBoringData(&grid);
    auto point = Point();
    // The name is there to find the layer's row by, since its row number depends on the water and
    // N rows sorted in between.
    point->SoilPlan().GetAt(0)->name = CString(u"B1");
    point->SoilPlan().GetAt(0)->aveFL[0] = 0.95;
    CDspExmData::SetBoringData(&grid, point.get(), 1, 1);
    long soilRow = -1;
    for (long r = 1; r <= grid.GetMaxRows(); ++r)
        if (SprGetText(&grid, 2, r) == CString(u"B1"))
            soilRow = r;
    ASSERT_GT(soilRow, 0);
    EXPECT_EQ(SprGetText(&grid, 3, soilRow), CString(u"沖積"));
    EXPECT_EQ(grid.CellAt(3, soilRow)->fore, RGB(48, 72, 192));
    EXPECT_EQ(SprGetText(&grid, 4, soilRow), CString(u"砂質"));
    // The first of the two unit weights given for the layer, with four decimals.
    EXPECT_EQ(SprGetText(&grid, 10, soilRow), CString(u"18.0000"));
    EXPECT_EQ(SprGetText(&grid, 18, soilRow), CString(u"0.950"));
    const long nRow = RowOfDepth(grid, 5, u"1.5000", 8);
    ASSERT_GT(nRow, 0);
    EXPECT_EQ(SprGetText(&grid, 17, nRow), CString(u"0.800"));
    EXPECT_EQ(grid.CellAt(1, nRow)->fore, CDspExmData::kBlack);
    long waterRow = -1;
    for (long r = 1; r <= grid.GetMaxRows(); ++r)
        if (SprGetText(&grid, 1, r) == CString(u"水位"))
            waterRow = r;
    ASSERT_GT(waterRow, 0);
    EXPECT_EQ(grid.CellAt(1, waterRow)->fore, CDspExmData::kGreen);
}

namespace {

// Gives the row the same depth before and after improvement. The index is the row's place in the
// point's own lists.
void AddRow(CDspSprData& data, int kind, double depth, const char16_t* name, int index)
{
    CDspSpr* d = data.AddNew();
    d->kind = kind;
    d->depth = depth;
    d->depthSurvey = depth;
    d->name = CString(name);
    d->index = index;
}

} // namespace

TEST(DspExmDataTest, TheResultGridUnlocksTheAveragesInsideTheImprovementAndReadsThemBack)
{
    auto point = Point();
    CDspSprData data;
    // The surface and the top of the improvement belong to no entry of the point and get INT_MIN
    // as index; the boring row's 0 leads to the first result, with FL 0.8.
    AddRow(data, CDspSpr::KindSurface, 0.0, u"地表", INT_MIN);
    AddRow(data, CDspSpr::KindTop, 1.0, u"上面", INT_MIN);
    AddRow(data, CDspSpr::KindBoring, 1.5, u"", 0);
    AddRow(data, CDspSpr::KindSoil, 2.0, u"B1", 0);
    AddRow(data, CDspSpr::KindBottom, 3.0, u"下面", 1);
    // Records count from 0 and grid rows from 1: record 3 is row 4, the soil layer, and record 4
    // is row 5, the bottom of the improvement.
    data.GetAt(3)->aveN = 10.0;
    data.GetAt(3)->thickness = 0.5;
    data.GetAt(4)->fai = 30.0;

    CSpread7 grid;
    grid.SetMaxCols(16);
    CDspExmData::PreControlExmResultData(&grid, 1);
    EXPECT_EQ(SprGetText(&grid, 14, SS_HEADER2), CString(u"換算N値\n\nN1"));
    // The last two arguments release the average N and the friction angle for editing; the call
    // further down passes false for both.
    CDspExmData::SetExmResultData(&grid, point.get(), 1, data, 1 | 2, false, true, true);
    ASSERT_EQ(grid.GetMaxRows(), 5);
    EXPECT_EQ(SprGetText(&grid, 1, 2), CString(u"上面"));
    EXPECT_EQ(grid.CellAt(1, 2)->back, CDspExmData::kSalmon);
    EXPECT_EQ(SprGetText(&grid, 10, 3), CString(u"0.800")) << "the result inside the improvement";
    EXPECT_EQ(SprGetText(&grid, 15, 4), CString(u"10.000"));
    EXPECT_FALSE(SprIsLocked(&grid, 15, 4));
    // A released cell is white, which sets it apart from the locked ones in the row colour.
    EXPECT_EQ(grid.CellAt(15, 4)->back, RGB(255, 255, 255));
    EXPECT_FALSE(SprIsLocked(&grid, 16, 5)) << "the bottom row's friction angle is editable";
    EXPECT_EQ(SprGetText(&grid, 6, 4), CString(u"0.5000")) << "the stored thickness with flag 1";

    // Changes the cells as a user would, one to a new number and one to nothing. The records still
    // hold 10 and 30 until the two read-back calls below, which get the same flags as the fill.
    SprSetText(&grid, 15, 4, CString(u"12.5"));
    SprSetText(&grid, 16, 5, CString());
    CDspExmData::GetExmResultDataN(&grid, data, 1 | 2, false);
    CDspExmData::GetExmResultDataFai(&grid, data, 1 | 2);
    EXPECT_EQ(data.GetAt(3)->aveN, 12.5);
    EXPECT_EQ(data.GetAt(4)->fai, BLANK_DOUBLE) << "an emptied cell stores the unset value";

    // Neither N nor the angle editable: both stay locked in the row colour.
    CDspExmData::SetExmResultData(&grid, point.get(), 1, data, 1 | 2, false, false, false);
    EXPECT_TRUE(SprIsLocked(&grid, 15, 4));
    EXPECT_TRUE(SprIsLocked(&grid, 16, 4));
    EXPECT_EQ(grid.CellAt(16, 4)->back, CDspExmData::kYellow);

    // A grid of 13 columns has no average columns to write or lock.
    CSpread7 narrow;
    // Columns 15 and 16 do not exist here. The fill is still told that both are editable and must
    // neither add them nor fail on them.
    narrow.SetMaxCols(13);
    CDspExmData::SetExmResultData(&narrow, point.get(), 1, data, 2, false, true, true);
    EXPECT_EQ(narrow.GetMaxCols(), 13);
    EXPECT_EQ(narrow.GetMaxRows(), 5);
    EXPECT_EQ(SprGetText(&narrow, 6, 3), CString(u"1.0000")) << "without flag 1: from the previous survey depth";
    EXPECT_EQ(SprGetText(&narrow, 13, 4), CString(u"-   "));
}

TEST(DspExmDataTest, TheDetailGridShowsTheStressesAndCorrectedN)
{
    auto point = Point();
    // Only the first result gets these values, so they are looked for in the row at 1.5 m.
    point->pLiquid(0)->GetAt(0)->N1 = 15.25;
    point->pLiquid(0)->GetAt(0)->Sgmv = 27.5;
    CSpread7 grid;
    grid.SetMaxCols(19);
    CDspExmData::PreControlDetailData(&grid, 1, false);
    // Flag 0x10 is passed without an improvement range, so the surveyed N and the stresses appear
    // but the results do not.
    CDspExmData::SetDetailData(&grid, point.get(), 1, nullptr, 1 | 2 | 0x10, BLANK_DOUBLE, BLANK_DOUBLE);
    const long n = RowOfDepth(grid, 4, u"1.5000", 7);
    ASSERT_GT(n, 0);
    EXPECT_EQ(SprGetText(&grid, 7, n), CString(u"12.5"));
    EXPECT_EQ(SprGetText(&grid, 8, n), CString(u"27.50"));
    EXPECT_EQ(SprGetText(&grid, 16, n), CString(u"15.250"));
    EXPECT_TRUE(SprGetText(&grid, 11, n).IsEmpty()) << "no improvement: no result columns with flag 0x10";
}

TEST(DspExmDataTest, TheReplacementRatiosFillTheNRowsInsideTheImprovement)
{
    CSpread7 grid;
    grid.SetMaxCols(19);
    CDspExmData::PreControlChikanData(&grid, 0);
    auto point = Point();
    CPrmMesScpAs ratios;
    // One ratio for each N row, matched by position: 0.12 for 1.5 m, 0.25 for 2.5 m and 0.30 for
    // 3.5 m.
    const double as[] = {0.12, 0.25, 0.30};
    for (double a : as) {
        tagMSCP_AS* r = ratios.AddNew();
        r->N0 = 10;
        // The first row gets a target equal to N0 and the other two a higher one, which the colour
        // checks on column 7 need.
        r->targetN = a < 0.2 ? 10 : 15;
        r->as = a;
        r->beta = 0.5;
        r->Rc = 0.9;
    }
    // The improvement from 1.2 to 3.0 m holds the N rows at 1.5 and 2.5 m.
    for (const auto& [method, mark] : {std::pair {0, false}, std::pair {1, true}}) {
        SCOPED_TRACE(method);
        CDspExmData::SetChikanData(&grid, point.get(), &ratios, method, 1 | 2, 1.2, 3.0, mark);
        // This grid writes depths with three decimals, so the text differs from the 1.5000 used
        // for the other grids.
        const long first = RowOfDepth(grid, 4, u"1.500", 6);
        const long second = RowOfDepth(grid, 4, u"2.500", 6);
        ASSERT_GT(first, 0);
        ASSERT_GT(second, 0);
        // A ratio exists for this row, but 3.5 m is deeper than the lower end at 3.0 m.
        EXPECT_EQ(RowOfDepth(grid, 4, u"3.500", 6), -1) << "below the improvement nothing is written";
        EXPECT_EQ(SprGetText(&grid, 19, first), CString(u"0.120"));
        EXPECT_EQ(SprGetText(&grid, 10, second), CString(u"5.0"));
        // N with one decimal, as the report prints it.
        EXPECT_EQ(SprGetText(&grid, 6, first), CString(u"10.0"));
        EXPECT_EQ(grid.CellAt(7, first)->fore, CDspExmData::kBlack) << "the target equals N0";
        EXPECT_EQ(grid.CellAt(7, second)->fore, CDspExmData::kMagenta);
        // Method 0 shows beta and method 1 shows Rc; the column of the other value gets a dash.
        EXPECT_EQ(SprGetText(&grid, 15, first), CString(method == 0 ? u"0.500" : u"-   "));
        EXPECT_EQ(SprGetText(&grid, 16, first), CString(method == 0 ? u"-   " : u"0.900"));
        // The red goes to 0.25, not to the 0.30 at 3.5 m, because only rows inside the improvement
        // compete, and it appears only when marking is asked for.
        EXPECT_EQ(grid.CellAt(19, second)->fore, mark ? CDspExmData::kRed : CDspExmData::kBlack)
            << "the largest ratio inside the improvement";
        EXPECT_EQ(grid.CellAt(19, first)->fore, CDspExmData::kBlack);
    }
    // Fewer ratio rows than boring rows: the rows without one stay empty.
    ratios.RemoveAt(1);
    ratios.RemoveAt(1);
    CDspExmData::SetChikanData(&grid, point.get(), &ratios, 0, 1 | 2, 1.2, 3.0, true);
    EXPECT_GT(RowOfDepth(grid, 4, u"1.500", 19), 0);
    // The row at 2.5 m is inside the improvement but has no ratio at its position any more, so the
    // fill must stop short of reading past the list.
    EXPECT_EQ(RowOfDepth(grid, 4, u"2.500", 19), -1);
}
