// The judgement tables of the result dialogs written row by row over the
// grid's cell model: formats, blank texts, soil marks and judgement colours
// of the road-type and building layouts.
#include "dialogs/liquefaction/LiquidJudgeTable.h"
#include "framework/ui/grid/Spread7.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiquid.h"
#include "model/Data.h"
#include "model/PrmBoring.h"
#include "model/PrmSoil.h"
#include "model/PrmTest.h"
#include "stage/SpreadHelpers.h"

#include <gtest/gtest.h>

namespace {

// Writes single judged depths into a grid through CLiquidJudgeTable and reads back the text,
// colour and tip of the cells. The fixture holds the default criteria, one boring row, one soil
// and the test values; Table() picks the layout of a type, SetTest() replaces the test values and
// Row() builds the result. SetRowData or SetRowDataAll then puts them together in one grid row,
// which needs InitOneGrid or InitAllGrid on that grid first. Several tests write row 1 again and
// again without clearing it, so a colour, text or tip left from the previous write fails them.
class JudgeTableTest : public ::testing::Test
{
protected:
    JudgeTableTest() { data.Default(); }

    // A table of the type's dialog with its one-motion and all-motions grids.
    CLiquidJudgeTable Table(int type)
    {
        // The pointer is dereferenced at once, so the type must be one that has a result variant.
        const LiquidResultVariant& v = *FindResultVariant(type);
        // Building layouts take data set 3, other layouts set 1. The set comes from the fixture's
        // own data, which outlives the tables local to a test.
        return CLiquidJudgeTable(v, data.GetDataRef(v.layout == JudgeLayout::Building ? 3 : 1));
    }
    // A judged result row of the type's class.
    std::unique_ptr<CPrmLiqRes> Row(int type, int judge, double fl)
    {
        // The type's own factory makes the row, which is why the building tests may cast a row of
        // type 3 to CPrmLiqResArch.
        auto r = CreatePrmLiquid(type)->CreateLiqRes();
        r->judge = judge;
        // Any judge but 0 counts as calculated; judge 0 gets state 3 instead. A test that needs
        // another state, such as an input error, sets it afterwards.
        r->state = judge ? LIQ_STATE_CALC : 3;
        r->FL = fl;
        r->R = 0.3;
        r->L = 0.4;
        r->Cw = 1.0;
        r->rd = 0.95;
        // The checks read this back: c1 of 1.0 appears as "1.00" in column 12 of the road table.
        r->c1 = 1.0;
        r->c2 = 0.0;
        r->Sgmv = 50.0;
        r->SgmvE = 40.0;
        return r;
    }
    void SetTest(double fc, double ip, double d50, double d10, double cc = BLANK_DOUBLE)
    {
        // Leaves exactly one test, at the 2.0 m that the tests also give the boring row. Cc stays
        // blank unless it is passed.
        test.RemoveAll();
        tagTEST* t = test.AddNew();
        t->depth = 2.0;
        t->FC = fc;
        t->Ip = ip;
        t->D50 = d50;
        t->D10 = d10;
        t->Cc = cc;
    }
    COLORREF Fore(CSpread7& g, long col, long row) { return g.CellAt(col, row)->fore; }

    CData data;
    CPrmTest test;
    tagBORING boring;
    tagSOIL sand;
};

} // namespace

TEST_F(JudgeTableTest, SoilMarksAskTheSewerLimitsForEveryRoadType)
{
    boring.depth = 2.0;
    boring.N = 12.5;
    sand.soilType = 1;
    sand.age = 0;
    // FC and Ip are marked as a pair. At FC 40 the step from Ip 10 to 20 turns columns 5 and 6
    // violet; at FC 30 the same Ip 20 marks neither. D50 and D10 are marked each on its own
    // column, here at 12 and 2.
    const struct
    {
        double fc, ip, d50, d10;
        bool fcIp, d50Mark, d10Mark;
    } cases[] = {
        {40, 10, 0.2, 0.01, false, false, false},
        {40, 20, 0.2, 0.01, true, false, false},
        {30, 20, 12, 2, false, true, true},
    };
    for (int type : {0, 1}) {
        CLiquidJudgeTable table = Table(type);
        CSpread7 g;
        table.InitOneGrid(&g, false);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "type " << type << " FC " << c.fc << " Ip " << c.ip);
            SetTest(c.fc, c.ip, c.d50, c.d10);
            // No result row is passed, so the marks have to come from the soil and its test alone.
            // The third case follows one with violet FC and Ip, which also proves that the marks
            // are taken away again.
            table.SetRowData(&g, 1, boring, &sand, test, nullptr, false);
            EXPECT_EQ(Fore(g, 5, 1) == kJudgeViolet, c.fcIp);
            EXPECT_EQ(Fore(g, 6, 1) == kJudgeViolet, c.fcIp);
            EXPECT_EQ(Fore(g, 7, 1) == kJudgeViolet, c.d50Mark);
            EXPECT_EQ(Fore(g, 8, 1) == kJudgeViolet, c.d10Mark);
        }
    }
    // Values beyond a cell's typing range show as they are.
    CLiquidJudgeTable road = Table(0);
    CSpread7 g;
    road.InitOneGrid(&g, false);
    SetTest(30, 20, 12, 2);
    road.SetRowData(&g, 1, boring, &sand, test, nullptr, false);
    EXPECT_EQ(g.DisplayText(7, 1), CString(u"12.000"));
    EXPECT_EQ(SprGetText(&g, 4, 1), CString(u"12.5"));
    EXPECT_EQ(SprGetText(&g, 9, 1), CString()) << "without a result row the row ends after the tests";
}

TEST_F(JudgeTableTest, JudgementColoursAndBlankTextsOfOneMotion)
{
    boring.depth = 2.0;
    SetTest(10, 5, 0.2, 0.01);
    sand.soilType = 1;
    CLiquidJudgeTable table = Table(0);
    CSpread7 g;
    table.InitOneGrid(&g, false);

    // FL 0.8 with judge 1 gives two colours in one row: the FL in column 20 is red, the judgement
    // beside it blue.
    auto liquefies = Row(0, 1, 0.8);
    table.SetRowData(&g, 1, boring, &sand, test, liquefies.get(), false);
    EXPECT_EQ(Fore(g, 20, 1), kJudgeRed);
    EXPECT_EQ(Fore(g, 21, 1), kJudgeBlue);
    EXPECT_EQ(SprGetText(&g, 21, 1), CString(u"液状化する"));
    EXPECT_EQ(SprGetText(&g, 20, 1), CString(u"0.800"));
    EXPECT_EQ(SprGetText(&g, 12, 1), CString(u"1.00"));
    EXPECT_EQ(Fore(g, 12, 1), kJudgeBlack);

    auto unjudged = Row(0, 0, BLANK_DOUBLE);
    // Row() fills rd and R with 0.95 and 0.3, so they are blanked by hand to get the dashes.
    unjudged->rd = BLANK_DOUBLE;
    unjudged->R = BLANK_DOUBLE;
    table.SetRowData(&g, 1, boring, &sand, test, unjudged.get(), false);
    // Grey starts at column 11; column 10, checked next, is the last one that stays black.
    for (int c = 11; c <= 21; ++c)
        EXPECT_EQ(Fore(g, c, 1), kJudgeGrey) << "column " << c;
    EXPECT_EQ(Fore(g, 10, 1), kJudgeBlack);
    // The blanks after the dash are part of the text: three in column 11, four in column 18.
    EXPECT_EQ(SprGetText(&g, 11, 1), CString(u"-   "));
    EXPECT_EQ(SprGetText(&g, 18, 1), CString(u"-    "));
    EXPECT_EQ(SprGetText(&g, 21, 1), unjudged->GetJudgeStr(0));

    auto error = Row(0, 2, 1.5);
    error->state = LIQ_STATE_INPUT_ERROR;
    // The flags are one bit set and carry no order. The tip lists the unit weight before FC
    // although FC is named first here.
    error->lack = LIQ_LACK_FC | LIQ_LACK_WEIGHT;
    table.SetRowData(&g, 1, boring, &sand, test, error.get(), false);
    EXPECT_EQ(Fore(g, 21, 1), kJudgeRed) << "an input error turns the judgement red";
    EXPECT_EQ(g.CellAt(21, 1)->tip, CString(u"不足している入力: 単位体積重量、細粒分含有率 FC"))
        << "the mouse on the judgement names what the row lacks";
    // A judged result in the same row has to remove the tip of the input error before it.
    table.SetRowData(&g, 1, boring, &sand, test, liquefies.get(), false);
    EXPECT_TRUE(g.CellAt(21, 1)->tip.IsEmpty());

    // Only the soil type differs from the sand. Columns 12 and 13 turn grey although the row is
    // judged, while the FL keeps its red.
    tagSOIL gravel = sand;
    gravel.soilType = 2;
    table.SetRowData(&g, 1, boring, &gravel, test, liquefies.get(), false);
    EXPECT_EQ(Fore(g, 12, 1), kJudgeGrey);
    EXPECT_EQ(Fore(g, 13, 1), kJudgeGrey);
    EXPECT_EQ(Fore(g, 20, 1), kJudgeRed);
}

TEST_F(JudgeTableTest, RiverShowsCFCAndADashColumn)
{
    boring.depth = 2.0;
    CLiquidJudgeTable table = Table(6);
    CSpread7 g;
    table.InitOneGrid(&g, false);
    EXPECT_EQ(SprGetText(&g, 13, SS_HEADER), CString(u"-"));
    EXPECT_EQ(SprGetText(&g, 12, SS_HEADER), CString(u"N値\n補正\n係数\ncFC"));
    EXPECT_EQ(SprGetText(&g, 7, SS_HEADER), CString(u"50%\n粒径\nD50\n(mm)"));
    auto r = Row(6, 2, 1.2);
    r->c1 = 1.25;
    // A real value, so that the dash in column 13 cannot come from a blank c2.
    r->c2 = 3.0;
    table.SetRowData(&g, 1, boring, &sand, test, r.get(), false);
    EXPECT_EQ(SprGetText(&g, 12, 1), CString(u"1.25"));
    EXPECT_EQ(SprGetText(&g, 13, 1), CString(u"-   "));
}

TEST_F(JudgeTableTest, AllMotionsTableTakesStressesFromTheFirstMotionOnly)
{
    boring.depth = 2.0;
    CLiquidJudgeTable table = Table(0);
    CSpread7 g;
    table.InitAllGrid(&g);
    EXPECT_EQ(g.GetMaxCols(), 20);
    EXPECT_EQ(SprGetText(&g, 11, SS_HEADER), CString(u"タイプⅠ"));
    EXPECT_EQ(SprGetText(&g, 19, SS_HEADER2), CString(u"液状化\n抵抗率\nFL"));
    auto second = Row(0, 1, 0.5);
    // The index is the motion: only the second has a result. The pointers are borrowed, so the row
    // objects must live until the table is written.
    const CPrmLiqRes* results[3] = {nullptr, second.get(), nullptr};
    table.SetRowDataAll(&g, 1, boring, &sand, test, results);
    EXPECT_EQ(SprGetText(&g, 9, 1), CString()) << "no σv without the first motion's row";
    EXPECT_EQ(SprGetText(&g, 14, 1), CString()) << "the first motion's columns stay empty";
    EXPECT_EQ(SprGetText(&g, 19, 1), CString(u"0.500"));
    EXPECT_EQ(Fore(g, 19, 1), kJudgeRed);
    EXPECT_EQ(Fore(g, 20, 1), kJudgeBlue);

    CLiquidJudgeTable h24 = Table(5);
    CSpread7 three;
    h24.InitAllGrid(&three);
    auto unjudged = Row(5, 0, BLANK_DOUBLE);
    const CPrmLiqRes* rows[3] = {nullptr, unjudged.get(), nullptr};
    h24.SetRowDataAll(&three, 1, boring, &sand, test, rows);
    // For type 5 the unjudged second motion greys columns 13 to 16, and column 12 before them
    // stays black.
    for (int c = 13; c <= 16; ++c)
        EXPECT_EQ(Fore(three, c, 1), kJudgeGrey) << "column " << c;
    EXPECT_EQ(Fore(three, 12, 1), kJudgeBlack);
    EXPECT_EQ(SprGetText(&three, 15, 1), CString(u"-    "));
}

TEST_F(JudgeTableTest, BuildingTableHeadsFollowTheCsbSwitch)
{
    CLiquidJudgeTable arch = Table(3);
    CSpread7 g;
    arch.InitOneGrid(&g, true);
    EXPECT_EQ(g.GetMaxCols(), 19);
    EXPECT_FALSE(g.IsColHidden(14));
    EXPECT_EQ(SprGetText(&g, 10, SS_HEADER), CString(u"深さ\n方向\n低減\nrd"));
    EXPECT_DOUBLE_EQ(g.GetColWidth(13), 5.5);
    EXPECT_EQ(SprGetText(&g, 16, SS_HEADER), CString(u"液状化\n抵抗比\nτl/σ'z"));
    // The switch works on a grid already set up. Column 14 is hidden, not removed, so the columns
    // after it keep their numbers and 15 is still the corrected N value.
    arch.SetColumnHeads(&g, false);
    EXPECT_TRUE(g.IsColHidden(14));
    EXPECT_EQ(SprGetText(&g, 15, SS_HEADER), CString(u"補正N値\nNa"));
    EXPECT_DOUBLE_EQ(g.GetColWidth(10), 6.5);

    // Type 9 writes τL with a capital letter where type 3 has a small one; the heads are compared
    // to the letter.
    CLiquidJudgeTable arch2019 = Table(9);
    CSpread7 h;
    arch2019.InitOneGrid(&h, false);
    EXPECT_EQ(SprGetText(&h, 16, SS_HEADER), CString(u"液状化\n抵抗比\nτL/σ'z"));
    EXPECT_EQ(SprGetText(&h, 18, SS_HEADER), CString(u"液状化\n安全率\nFL"));
    CSpread7 all;
    arch2019.InitAllGrid(&all);
    EXPECT_EQ(all.GetMaxCols(), 17);
    EXPECT_EQ(SprGetText(&all, 12, SS_HEADER2), CString(u"液状化\n安全率\nFL"));
}

TEST_F(JudgeTableTest, BuildingRowsGreyFromTheEffectiveStress)
{
    boring.depth = 2.0;
    CLiquidJudgeTable arch = Table(3);
    CSpread7 g;
    arch.InitOneGrid(&g, true);
    auto r = Row(3, 0, BLANK_DOUBLE);
    auto* a = static_cast<CPrmLiqResArch*>(r.get());
    // Row() does not fill Csb. The value is printed as "1.200" even though the unjudged row is
    // grey.
    a->Csb = 1.2;
    arch.SetRowData(&g, 1, boring, &sand, test, r.get(), true);
    EXPECT_EQ(Fore(g, 8, 1), kJudgeBlack) << "σz stays black";
    for (int c = 9; c <= 19; ++c)
        EXPECT_EQ(Fore(g, c, 1), kJudgeGrey) << "column " << c;
    EXPECT_EQ(SprGetText(&g, 14, 1), CString(u"1.200"));
    EXPECT_EQ(SprGetText(&g, 18, 1), CString(u"-    "));

    auto liq = Row(3, 1, 0.7);
    arch.SetRowData(&g, 1, boring, &sand, test, liq.get(), true);
    EXPECT_EQ(Fore(g, 18, 1), kJudgeRed);
    EXPECT_EQ(Fore(g, 19, 1), kJudgeBlue);
    EXPECT_EQ(SprGetText(&g, 19, 1), static_cast<CPrmLiqResArch*>(liq.get())->GetJudgeStr());
}

TEST_F(JudgeTableTest, FillKeepsBoringRowNumbersAndSkipsRowsWithoutALayer)
{
    auto p = std::make_unique<CPrmAnapack>(0);
    CLiquidJudgeTable table = Table(0);
    CSpread7 g;
    table.InitOneGrid(&g, false);
    // A leftover text in row 5, which Fill has to clear even when there is nothing to write.
    SprSetText(&g, 1, 5, CString(u"9.000"));
    table.Fill(&g, *p, 0, false);
    EXPECT_EQ(g.GetDataRowCnt(), 0) << "an empty boring log leaves the table empty";
    EXPECT_EQ(g.GetMaxRows(), kJudgeTableRows);

    tagSOIL* s = p->SoilPlan().AddNew();
    s->depth = 10;
    s->soilType = 1;
    for (int i = 0; i < 3; ++i) {
        tagBORING* b = p->BoringPlan().AddNew();
        b->depth = 1.0 + i;
        b->N = 5;
        // Gives the indexes 0, -1 and 7 while the plan has one layer. Index -1 drops the whole
        // row; index 7 still writes the depth, 3.000 in row 3, but no soil name.
        b->soilIndex = i == 1 ? -1 : (i == 2 ? 7 : 0);
    }
    table.Fill(&g, *p, 0, false);
    EXPECT_EQ(SprGetText(&g, 1, 1), CString(u"1.000"));
    EXPECT_EQ(SprGetText(&g, 1, 2), CString()) << "a row without a layer stays empty";
    EXPECT_EQ(SprGetText(&g, 1, 3), CString(u"3.000")) << "rows below keep their boring numbers";
    EXPECT_EQ(SprGetText(&g, 3, 3), CString()) << "a layer index beyond the layers writes no soil cells";
    EXPECT_EQ(SprGetText(&g, 3, 1), CString(u"砂質"));

    // Three rows exist already, so 117 more make 120.
    for (int i = 3; i < 120; ++i) {
        tagBORING* b = p->BoringPlan().AddNew();
        b->depth = 1.0 + i * 0.1;
        b->soilIndex = 0;
    }
    table.Fill(&g, *p, 0, false);
    EXPECT_EQ(g.GetMaxRows(), 120) << "the table grows to the boring log";
}
