// The slice tables of a slip circle over their grids, from a slice list
// made by hand: the slice information's rows and clipboard text, the
// loads table's blocks, the excess pore-water pressure table by Δu method,
// the overburden blocks and the boundaries of the coordinate table.
#include "dialogs/section/SliceCoordTable.h"
#include "dialogs/section/SliceDetailTable.h"
#include "dialogs/section/SliceListTable.h"
#include "dialogs/section/SliceLiquidTable.h"
#include "dialogs/section/SliceLoadTable.h"
#include "dialogs/section/SliceTable.h"
#include "framework/ui/grid/Spread7.h"
#include "model/Case.h"
#include "stability/SliceList.h"
#include "stage/SpreadHelpers.h"

#include <gtest/gtest.h>

namespace {

// Empty parts are kept: "a\t\tb" gives three parts, and an empty text gives one empty part. The
// result therefore always has at least one element, which SliceTextLines needs for back(), and a
// field's index stays tied to its column even when cells are empty.
std::vector<CString> SliceTextSplit(const CString& text, char16_t separator)
{
    std::vector<CString> parts;
    CString rest = text;
    for (int at = rest.Find(separator); at >= 0; at = rest.Find(separator)) {
        parts.push_back(rest.Left(at));
        rest = rest.Mid(at + 1);
    }
    // What follows the last separator is added even when it is empty, so a text that ends in the
    // separator yields a trailing empty part.
    parts.push_back(rest);
    return parts;
}

// The empty part after the final line feed proves that the last line was ended, and is then
// removed so that size() counts real lines. EXPECT does not leave the function, so an unended last
// line is reported and dropped as well.
std::vector<CString> SliceTextLines(const CString& text)
{
    std::vector<CString> lines = SliceTextSplit(text, u'\n');
    EXPECT_TRUE(lines.back().IsEmpty()) << "every line ends with a line feed";
    lines.pop_back();
    return lines;
}

std::vector<CString> SliceTextFields(const CString& line) { return SliceTextSplit(line, u'\t'); }

// Kind 1 gets an angle of 30, any other kind a blank one. The five components are the same for
// each load, so totals are easy to foretell: two loads on one slice give Qh 1 + 1 = 2 and QvN 2 +
// 2 = 4.
tagLOADM SliceTestLoad(int kind, double q, double q1, double q2)
{
    tagLOADM load;
    load.nKind = kind;
    load.Q = q;
    load.qLeft = q1;
    load.qRight = q2;
    load.theta = kind == 1 ? 30 : BLANK_DOUBLE;
    load.Qh = 1;
    load.QvN = 2;
    load.QvT = 3;
    load.QN = 4;
    load.QT = 5;
    return load;
}

// Three slices 2 m wide; the third has no water above its base. The first
// carries a concentrated and a distributed load, the second one load; the
// first two have two stratum pieces with liquefaction values.
class SliceTablesTest : public ::testing::Test
{
protected:
    // The order matters at the end: the loads are added first, CalcLoadTotal then sums them, and
    // qv is read from that sum.
    SliceTablesTest()
    {
        for (int i = 0; i < 3; ++i) {
            CSlice* s = list.AddNewSlice();
            // The slices adjoin, each starting where the one before ends: 0 to 2, 2 to 4 and 4 to
            // 6. This agrees with the total width of 6 set below.
            s->pos.xL = 2.0 * i;
            s->pos.xR = 2.0 * (i + 1);
            s->pos.HL = 1.0 + i;
            s->pos.HR = 2.0 + i;
            // The third slice keeps the water depths it got from AddNewSlice, which the slice list
            // is expected to show as a dash.
            if (i < 2)
                s->pos.hwL = s->pos.hwR = 0.5;
            s->b = 2;
            s->l = 2.5;
            s->alpha = 10.0 * i;
            s->c = 5;
            s->phi = 30;
            s->W = 40;
            // N, U and deltaU are picked so that the two differences can be told apart: 30 - 10 =
            // 20, and 20 - 4 = 16.
            s->N = 30;
            s->U = 10;
            s->deltaU = 4;
            s->S = 20;
            s->T = 8;
            s->A = 2.25;
            s->total.A = 2.25;
            s->total.W = 40;
            s->G = CDPointM(2.0 * i + 1, 3);
            // The third slice gets neither pieces nor liquefaction values, so each table has a
            // slice without them to deal with.
            if (i < 2) {
                for (int j = 0; j < 2; ++j) {
                    CSliceDetail d;
                    d.hL = d.hR = 0.5 + j;
                    d.A = 1.0 + j;
                    d.gammaW = j == 0 ? 18 : 19;
                    d.gammaEff = 9;
                    d.W = 18.0 + j;
                    d.bWater = j;
                    // The upper piece (j = 0) has a weight above the water and none below, the
                    // lower piece the reverse, in step with bWater.
                    d.weightAbove = j == 0 ? 18 : 0;
                    d.weightBelow = j == 1 ? 19 : 0;
                    d.Weff = j == 1 ? 9 : 0;
                    s->AddDetail(&d);
                }
                CSliceLiquid& liq = s->total.liquid;
                liq.sigmaV = 25;
                liq.sigmaVe = 15;
                liq.rd = 0.9;
                liq.FL = 0.8;
                // A blank ru in the second slice, whose deltaU is still 4, lets a test tell a
                // missing ru from a missing deltaU.
                liq.ru = i == 0 ? 0.5 : BLANK_DOUBLE;
            }
        }
        const tagLOADM loads[3] = {SliceTestLoad(1, 10, BLANK_DOUBLE, BLANK_DOUBLE),
            SliceTestLoad(0, BLANK_DOUBLE, 6, 7), SliceTestLoad(0, BLANK_DOUBLE, 3, 3)};
        // Loads 0 and 1 go to the first slice and load 2 to the second; the third slice has none.
        for (int i = 0; i < 3; ++i)
            list.GetSlice(i < 2 ? 0 : 1)->AddLoadDetail(&loads[i]);
        // Runs after the last AddLoadDetail, because a total taken earlier would miss the loads
        // added later. The slice without loads is put through it too.
        for (int i = 0; i < 3; ++i)
            list.GetSlice(i)->CalcLoadTotal();
        // The first slice alone gets a qv, here 4. The second slice has a load but no qv set, and
        // the overburden table is expected to give it no load row.
        list.GetSlice(0)->qv = list.GetSlice(0)->loadTotal.QvN;
        // The totals are set by hand and not summed from the slices, so they have to be kept in
        // step with them: 3 × 2 = 6, 3 × 2.5 = 7.5 and 3 × 40 = 120.
        list.total.b = 6;
        list.total.l = 7.5;
        list.total.W = 120;
    }
    CSliceList list;
    CCase c;
    CSpread7 g;
};

} // namespace

// The grid has four rows, three slices and the totals. The copied text puts two heading lines
// before them, hence 3 + 3 lines, with slice n at index n + 1.
TEST_F(SliceTablesTest, TheSliceListCopiesNSlicesAsNPlusThreeLinesWithADashForAMissingWaterDepth)
{
    CSliceListTable::Init(g, &c);
    CSliceListTable::Fill(g, &list, &list.total, &c);
    ASSERT_EQ(g.GetMaxRows(), 4);
    EXPECT_EQ(SprGetText(&g, SS_HEADER, 4), CString(u"計"));
    EXPECT_EQ(SprGetText(&g, CSliceListTable::ColWidth, 4), CString(u"6.000"));
    // In the totals row, a column that has no total is grey and one that has a total keeps the
    // locked colour.
    EXPECT_EQ(SprGetBackColor(&g, CSliceListTable::ColDepthL, 4), CSliceTable::kGrey);
    EXPECT_EQ(SprGetBackColor(&g, CSliceListTable::ColW, 4), CSliceTable::kLockBack);
    // The hidden columns are also missing from the copied text: the number, columns 1 to 12, then
    // 15 and 16 make 1 + 12 + 2 = 15 fields.
    EXPECT_TRUE(g.IsColHidden(CSliceListTable::ColN));
    EXPECT_TRUE(g.IsColHidden(CSliceListTable::ColU));
    EXPECT_EQ(SprGetText(&g, CSliceListTable::ColNU, 1), CString(u"20.00"));
    EXPECT_EQ(SprGetText(&g, CSliceListTable::ColNUDeltaU, 1), CString(u"16.00"));

    const std::vector<CString> lines = SliceTextLines(CSliceListTable::CopyText(g));
    ASSERT_EQ(lines.size(), 3u + 3u);
    EXPECT_TRUE(lines[0].Find(CString(u"No\tすべり深さ")) == 0);
    const std::vector<CString> first = SliceTextFields(lines[2]);
    ASSERT_EQ(first.size(), 15u) << "the number, then columns 1 to 12, 15 and 16";
    EXPECT_EQ(first[0], CString(u"1"));
    EXPECT_EQ(first[6], CString(u"0.500"));
    EXPECT_EQ(SliceTextFields(lines[4])[6], CString(u"-")) << "no water above the third slice's base";
    // Field 13 is column 15, since the copy leaves out two columns after the twelfth. Up to field
    // 12 the field index equals the column number.
    EXPECT_EQ(SliceTextFields(lines[4])[13], CString(u"20.00"));
    const std::vector<CString> totals = SliceTextFields(lines[5]);
    EXPECT_EQ(totals[0], CString(u"合計"));
    EXPECT_EQ(totals[6], CString()) << "the totals' water depth stays empty";

    // Without a circle the table is empty.
    CSliceListTable::Fill(g, nullptr, nullptr, &c);
    EXPECT_EQ(g.GetMaxRows(), 0);
}

// A slice with several loads takes a row for each and one for their totals, while a single load
// stands alone without totals. That makes 2 + 1 rows for the first slice and 1 for the second; the
// third has no load and no row.
TEST_F(SliceTablesTest, TwoLoadsOfASliceTakeThreeRowsUnderOneNumber)
{
    CSliceLoadTable::Init(g);
    CSliceLoadTable::Fill(g, &list);
    ASSERT_EQ(g.GetMaxRows(), 4) << "two loads and their totals, then one load";
    EXPECT_EQ(SprGetText(&g, SS_HEADER, 1), CString(u"1"));
    EXPECT_EQ(SprGetText(&g, SS_HEADER, 4), CString(u"2"));
    // The spans come in no promised order, so the whole list is searched for one in the row header
    // that starts at row 1 and covers three rows.
    bool spanned = false;
    for (const CSpread7::Span& s : g.GetSpans())
        spanned = spanned || (s.col == SS_HEADER && s.row == 1 && s.numRows == 3);
    EXPECT_TRUE(spanned);
    // The concentrated load, the distributed one, the totals.
    EXPECT_EQ(SprGetText(&g, CSliceLoadTable::ColQ, 1), CString(u"10.00"));
    // A blank value shows as a full-width dash here, unlike the half-width one of the slice list.
    // The comparison is exact, so the two cannot be exchanged.
    EXPECT_EQ(SprGetText(&g, CSliceLoadTable::ColQ1, 1), CString(u"－"));
    EXPECT_EQ(SprGetText(&g, CSliceLoadTable::ColTheta, 1), CString(u"30.000"));
    EXPECT_EQ(SprGetText(&g, CSliceLoadTable::ColQ, 2), CString(u"－"));
    EXPECT_EQ(SprGetText(&g, CSliceLoadTable::ColQ2, 2), CString(u"7.00"));
    EXPECT_EQ(SprGetText(&g, CSliceLoadTable::ColWidth, 2), CString()) << "width on the first load row only";
    // The width column has two uses: the first row of a block holds the width, and the totals row
    // holds its caption there.
    EXPECT_EQ(SprGetText(&g, CSliceLoadTable::ColWidth, 3), CString(u"集計"));
    EXPECT_EQ(SprGetText(&g, CSliceLoadTable::ColQh, 3), CString(u"2.00"));
    EXPECT_EQ(SprGetText(&g, CSliceLoadTable::ColWidth, 4), CString(u"2.000"));

    const std::vector<CString> lines = SliceTextLines(CSliceLoadTable::CopyText(g));
    // Three heading lines come before the four grid rows, so grid row r is at index r + 2. Index 4
    // is the second load of slice 1, and index 6 the only load of slice 2.
    ASSERT_EQ(lines.size(), 3u + 4u);
    EXPECT_EQ(SliceTextFields(lines[2])[3], CString(u"Q(kN/m)")) << "the unit of the column";
    EXPECT_EQ(SliceTextFields(lines[4])[0], CString()) << "the number heads its block once";
    EXPECT_EQ(SliceTextFields(lines[6])[0], CString(u"2"));
}

// Both methods run over the same slices, so a difference between the passes comes from the method
// alone.
TEST_F(SliceTablesTest, TheExcessPorePressureTableGreysWhatAMethodWithoutSliceFlDoesNotHave)
{
    for (int method : {0, 2}) {
        // Each pass sets the grid up again before filling it, so the colours of the pass before do
        // not decide the result.
        CSliceLiquidTable::Init(g);
        CSliceLiquidTable::Fill(g, &list, method, &c);
        ASSERT_EQ(g.GetMaxRows(), 3);
        const COLORREF back = method == 2 ? CSliceTable::kLockBack : CSliceTable::kGrey;
        for (long col = 1; col <= 7; ++col)
            EXPECT_EQ(SprGetBackColor(&g, col, 1), back) << method << " " << col;
        EXPECT_EQ(SprGetBackColor(&g, 8, 1), CSliceTable::kLockBack);
        // The slice holds 25 in both passes, yet method 0 shows a dash: the method decides, not
        // whether there is a value. The dash is followed by a space, which is part of the expected
        // text.
        EXPECT_EQ(SprGetText(&g, CSliceLiquidTable::ColSigmaV, 1), CString(method == 2 ? u"25.00" : u"－ "));
        EXPECT_EQ(SprGetText(&g, CSliceLiquidTable::ColFL, 1), CString(u"0.800"));
        EXPECT_EQ(SprGetText(&g, CSliceLiquidTable::ColRL, 1), CString(u"－ "));
        EXPECT_EQ(SprGetText(&g, CSliceLiquidTable::ColDeltaU, 1), CString(u"4.00"));
        // deltaU of this slice is 4 like that of the first, but its ru is blank, and that alone
        // turns the cell into a dash.
        EXPECT_EQ(SprGetText(&g, CSliceLiquidTable::ColDeltaU, 2), CString(u"－ ")) << "no ru";
        // The third slice has no liquefaction values: only N - U and N - U - ⊿U.
        EXPECT_EQ(SprGetText(&g, CSliceLiquidTable::ColFL, 3), CString());
        EXPECT_EQ(SprGetText(&g, CSliceLiquidTable::ColNU, 3), CString(u"20.00"));
    }
    // The grid still holds the filling of the last pass, method 2, so that is what is copied: two
    // heading lines and three slices.
    const std::vector<CString> lines = SliceTextLines(CSliceLiquidTable::CopyText(g));
    ASSERT_EQ(lines.size(), 2u + 3u);
    EXPECT_EQ(SliceTextFields(lines[4])[0], CString(u"3"));
    EXPECT_EQ(SliceTextFields(lines[4]).size(), 13u);
}

TEST_F(SliceTablesTest, TheOverburdenTableGivesEachSliceWithValuesItsBlock)
{
    CSliceLiquidSubTable::Init(g);
    CSliceLiquidSubTable::Fill(g, &list);
    // Slice 1: its load, two pieces, the totals; slice 2: two pieces and the
    // totals; slice 3 has no values.
    ASSERT_EQ(g.GetMaxRows(), 7);
    EXPECT_EQ(SprGetText(&g, CSliceLiquidSubTable::ColStratum, 1), CString(u"(荷重)"));
    // The row shows the sum of the slice's two loads, 2 + 2 = 4, and not a row for each load.
    EXPECT_EQ(SprGetText(&g, CSliceLiquidSubTable::ColQvN, 1), CString(u"4.00"));
    // Row 2 is the piece above the water, so its weight stands in the first column and the second
    // has a dash. Row 3 is the piece below, the other way round and with 2 decimals.
    EXPECT_EQ(SprGetText(&g, CSliceLiquidSubTable::ColGammaT1, 2), CString(u"18.0000")) << "4 decimals above water";
    EXPECT_EQ(SprGetText(&g, CSliceLiquidSubTable::ColGammaT2, 2), CString(u"－ "));
    EXPECT_EQ(SprGetText(&g, CSliceLiquidSubTable::ColGammaT2, 3), CString(u"19.00"));
    EXPECT_EQ(SprGetText(&g, CSliceLiquidSubTable::ColGammaEff, 3), CString(u"9.00"));
    EXPECT_EQ(SprGetText(&g, CSliceLiquidSubTable::ColStratum, 4), CString(u"(合計)"));
    EXPECT_EQ(SprGetText(&g, CSliceLiquidSubTable::ColSigmaV, 4), CString(u"25.00"));
    // The last piece before the totals has a colour of its own, so the colour of a row depends on
    // its place in the block and not just on its kind.
    EXPECT_EQ(SprGetBackColor(&g, 1, 2), CSliceLiquidSubTable::kPieceBack);
    EXPECT_EQ(SprGetBackColor(&g, 1, 3), CSliceLiquidSubTable::kLastPieceBack);
    EXPECT_EQ(SprGetBackColor(&g, 1, 4), CSliceLiquidSubTable::kTotalBack);
    // The first block takes 1 + 2 + 1 = 4 rows, so the number of the second slice stands at row 5.
    EXPECT_EQ(SprGetText(&g, SS_HEADER, 5), CString(u"2"));

    // The second argument is printed in the first heading line with 5 decimals, so 9.81 becomes
    // 9.81000.
    const std::vector<CString> lines = SliceTextLines(CSliceLiquidSubTable::CopyText(g, 9.81));
    ASSERT_EQ(lines.size(), 3u + 7u);
    EXPECT_EQ(SliceTextFields(lines[0])[6], CString(u"9.81000"));
}

// The third argument of Fill, 0 or 1, switches the seismic columns, and CopyText has to be given
// the same value. A copied line then has 10 fields for 0 and 12 for 1.
TEST_F(SliceTablesTest, TheDetailTableListsPiecesAndTotalsAndItsSeismicColumnsByCase)
{
    CSliceDetailTable::Init(g, &c);
    CSliceDetailTable::Fill(g, &list, 0, &c);
    // A slice with two pieces takes three rows, the pieces and their totals. The third slice has
    // no pieces and still takes one.
    ASSERT_EQ(g.GetMaxRows(), 3 + 3 + 1);
    EXPECT_EQ(SprGetText(&g, CSliceDetailTable::ColPlace, 1), CString(u"水位線より上"));
    EXPECT_EQ(SprGetText(&g, CSliceDetailTable::ColPlace, 2), CString(u"水位線より下"));
    EXPECT_EQ(SprGetText(&g, CSliceDetailTable::ColStratum, 3), CString(u"集計"));
    EXPECT_EQ(SprGetText(&g, CSliceDetailTable::ColWidth, 3), CString(u"2.000"));
    EXPECT_EQ(SprGetText(&g, CSliceDetailTable::ColWidth, 1), CString(u"-      "));
    EXPECT_EQ(SprGetBackColor(&g, CSliceDetailTable::ColWe, 1), CSliceTable::kGrey);
    EXPECT_EQ(SprGetText(&g, CSliceDetailTable::ColGammaWe, 1), CString());
    EXPECT_EQ(SliceTextFields(SliceTextLines(CSliceDetailTable::CopyText(g, 0))[2]).size(), 10u);

    // Filled again without Init, so Fill itself has to turn the grey seismic cells of the first
    // filling white.
    CSliceDetailTable::Fill(g, &list, 1, &c);
    EXPECT_EQ(SprGetBackColor(&g, CSliceDetailTable::ColWe, 1), CSliceTable::kWhite);
    EXPECT_EQ(SprGetText(&g, CSliceDetailTable::ColGammaWe, 3), CString(u"-   "));
    EXPECT_EQ(SliceTextFields(SliceTextLines(CSliceDetailTable::CopyText(g, 1))[2]).size(), 12u);
}

// A boundary between blocks of different strata is listed. One between blocks of the same name is
// left out where it lies at one of the two levels passed in. The top at 5 and the slip surface at
// -2 are not listed.
TEST(SliceCoordTable, BoundariesOfOneStratumShowOnlyWhereTheyMeetNothingElse)
{
    CSpBlockArray blocks;
    // The second and third blocks share a name on purpose: a boundary counts as inside one stratum
    // by its name, not by its block index.
    const char16_t* names[] = {u"盛土", u"砂", u"砂"};
    for (const char16_t* n : names)
        blocks.AddNew()->stratumProp.name = CString(n);
    CSliceHeight h;
    h.Start(4, 5.0, 5.0, -2.0, 1.0, BLANK_DOUBLE);
    h.pBlocks = &blocks;
    h.AddNew(5.0, 0);
    h.AddNew(3.0, 1); // fill to sand: a stratum boundary
    h.AddNew(1.0, 2); // sand to sand at the water level
    h.AddNew(-2.0, CSliceHeight::kSlip);
    EXPECT_EQ(CSliceCoordTable::Boundaries(h, 1.0, BLANK_DOUBLE), CString(u"3.000"));
    // Away from the water level the same boundary is listed.
    EXPECT_EQ(CSliceCoordTable::Boundaries(h, 0.5, BLANK_DOUBLE), CString(u"3.000\n1.000"));
    // The third argument hides the boundary just as the second one did: 1.0 is dropped though the
    // second argument is now 0.5.
    EXPECT_EQ(CSliceCoordTable::Boundaries(h, 0.5, 1.0), CString(u"3.000"));

    // The table: a row per boundary, the last without a centroid; two
    // boundary lines make the row taller.
    CSliceList list;
    for (int i = 0; i < 2; ++i) {
        CSlice* s = list.AddNewSlice();
        s->pos.xL = 4.0 * i;
        s->pos.xR = 4.0 * (i + 1);
        s->G = CDPointM(4.0 * i + 2, 2);
    }
    // One object is changed and added three times. The rows expected below differ in x and strata,
    // so each addition has to keep its own values.
    for (double x : {0.0, 4.0, 8.0}) {
        h.x = x;
        // At the middle boundary the level is moved from 1.0 to 0.5, so the boundary at 1.0 no
        // longer coincides with it and row 2 gets two lines.
        h.soak = x == 4.0 ? 0.5 : 1.0;
        list.AddAltitude(&h);
    }
    CSpread7 g;
    CSliceCoordTable::Init(g);
    CSliceCoordTable::Fill(g, &list);
    ASSERT_EQ(g.GetMaxRows(), 3);
    const double height = g.GetRowHeight(1);
    EXPECT_EQ(SprGetText(&g, CSliceCoordTable::ColStrata, 2), CString(u"3.000\n1.000"));
    // Two lines give 2 × 0.8 + 0.2 = 1.8 times the height of a row with one line; for a single
    // line the same formula gives 1.
    EXPECT_DOUBLE_EQ(g.GetRowHeight(2), (2 * 0.8 + 0.2) * height);
    EXPECT_EQ(SprGetText(&g, CSliceCoordTable::ColWater, 1), CString(u"1.000"));
    // Each row shows the centroid of the slice that starts at its boundary. Three boundaries
    // enclose two slices, so the last row has a dash instead.
    EXPECT_EQ(SprGetText(&g, CSliceCoordTable::ColCentreX, 1), CString(u"2.000"));
    EXPECT_EQ(SprGetText(&g, SS_HEADER, 3), CString(u"-"));
    EXPECT_EQ(SprGetText(&g, CSliceCoordTable::ColCentreY, 3), CString(u"-      "));
    EXPECT_EQ(SprGetText(&g, CSliceCoordTable::ColX, 3), CString(u"8.000"));

    CSliceCoordTable::Fill(g, nullptr);
    EXPECT_EQ(g.GetMaxRows(), 0);
}
