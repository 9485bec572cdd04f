// The window-free decisions of the result dialogs: the motion buttons at
// opening, the PL rows, the input check and the list print's switches.
#include "dialogs/liquefaction/LiquidResultVariant.h"
#include "framework/ui/grid/Spread7.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiquid.h"
#include "map/DataZoning.h"
#include "model/PrintInfo.h"
#include "stage/SpreadHelpers.h"

#include <gtest/gtest.h>

namespace {

// Wraps the four motion flags so that a brace list can be written in a table row or as an
// argument. In Quakes {{1, 0, 0, 0}}.b the array belongs to a temporary that lives until the end
// of the full expression, long enough for the call it is passed to.
struct Quakes
{
    int b[4];
};

} // namespace

// The buttons follow the variant's own slots, not the slot numbers. Road has slots 2 and 3, so
// slot 3 alone selects button 1. The h24 cases put slots 0, 2 and 3 on buttons 0 to 2, so slot 3
// alone selects button 2. Several chosen motions select the button after the last slot. With
// nothing chosen the two differ: Road enables all its buttons, h24 just the last.
TEST(ResultVariant, InitialSelectionAndEnabledButtons)
{
    const LiquidResultVariant& road = *FindResultVariant(0);
    const LiquidResultVariant& h24 = *FindResultVariant(5);
    const struct
    {
        const LiquidResultVariant* v;
        Quakes q;
        int selection;
        bool enabled[4];
    } cases[] = {
        // Road shows slots 2 and 3.
        {&road, {{0, 0, 1, 0}}, 0, {true, false, false, false}},
        {&road, {{0, 0, 0, 1}}, 1, {false, true, false, false}},
        {&road, {{0, 0, 1, 1}}, 2, {true, true, true, false}},
        {&road, {{0, 0, 0, 0}}, 2, {true, true, true, false}},
        {&h24, {{0, 0, 0, 0}}, 0, {false, false, false, true}},
        {&h24, {{1, 0, 0, 0}}, 0, {true, false, false, false}},
        {&h24, {{0, 0, 0, 1}}, 2, {false, false, true, false}},
        {&h24, {{1, 0, 1, 0}}, 3, {true, true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v->type << ": " << c.q.b[0] << c.q.b[1] << c.q.b[2] << c.q.b[3]);
        // Left unset on purpose of the check: InitialQuakeSelection has to write the entries from
        // 0 to slotCount itself, including the false ones.
        bool enabled[4];
        EXPECT_EQ(InitialQuakeSelection(*c.v, c.q.b, enabled), c.selection);
        // Runs through slotCount itself because there is one button more than there are slots. For
        // Road this compares entries 0 to 2, and the fourth value in its rows is not looked at.
        for (int i = 0; i <= c.v->slotCount; ++i)
            EXPECT_EQ(enabled[i], c.enabled[i]) << "button " << i;
    }
}

TEST(ResultVariant, VariantTableDiffers)
{
    EXPECT_EQ(FindResultVariant(4), nullptr);
    EXPECT_FALSE(FindResultVariant(1)->hasAllBorings) << "the Sewer dialog has no 全ボーリング一括";
    EXPECT_TRUE(FindResultVariant(2)->checkBeforeListSwitch);
    EXPECT_EQ(CString(FindResultVariant(3)->aveButton), CString(u"平均Fl"));
    EXPECT_EQ(CString(FindResultVariant(9)->aveButton), CString(u"平均FL"));
    EXPECT_EQ(FindResultVariant(6)->layout, JudgeLayout::ThreeMotionCFC);
    EXPECT_EQ(FindResultVariant(7)->layout, JudgeLayout::ThreeMotion);
    // Indexed by type. Type 4 has no variant and its lookup gives null, so the loop must step over
    // it before it dereferences the result.
    const UINT idd[10] = {5105, 5106, 5107, 5108, 0, 5155, 5372, 8074, 8076, 8085};
    for (int type = 0; type < 10; ++type)
        if (type != 4) {
            EXPECT_EQ(FindResultVariant(type)->idd, idd[type]);
        }
}

namespace {

// A point of the type whose slots hold one judged row each, PL 3.5 and 12.
std::unique_ptr<CPrmAnapack> JudgedPoint(int type)
{
    // The type decides which slots exist; pLiquid gives null for the others and they are skipped.
    // The counter moves on just for existing slots, so 3.5 goes to the first one there is,
    // whatever its number, and the later ones get 12.
    auto p = std::make_unique<CPrmAnapack>(type);
    int n = 0;
    for (int slot = 0; slot < 4; ++slot) {
        CPrmLiquid* liquid = p->pLiquid(slot);
        if (!liquid)
            continue;
        CPrmLiqRes* r = liquid->AddNew();
        r->state = LIQ_STATE_CALC;
        r->judge = 1;
        liquid->PL() = n++ == 0 ? 3.5 : 12.0;
    }
    return p;
}

} // namespace

TEST(ResultVariant, PLRowsFollowTheChosenMotions)
{
    CDataZoning zoning;
    const LiquidResultVariant& sewer = *FindResultVariant(1);
    auto p = JudgedPoint(1);
    CSpread7 grid;
    InitPLGrid(&grid, sewer);
    EXPECT_EQ(SprGetText(&grid, SS_HEADER, SS_HEADER), CString(u"液状化指数"));

    // With slot 1 alone chosen the Sewer grid shrinks to one row, and Level 2 moves up into row 1.
    // The judgement text still goes by the slot, hence the 1 passed to JudgePLStr.
    const int second[4] = {0, 1, 0, 0};
    FillPLGrid(&grid, sewer, *p, second, zoning);
    EXPECT_EQ(grid.GetMaxRows(), 1);
    EXPECT_EQ(grid.GetVisibleRows(), 1);
    EXPECT_EQ(SprGetText(&grid, SS_HEADER, 1), CString(u"レベル 2"));
    EXPECT_EQ(SprGetText(&grid, 1, 1), CString(u"12.000"));
    EXPECT_EQ(SprGetText(&grid, 2, 1), zoning.JudgePLStr(12.0, 1));

    const int both[4] = {1, 1, 0, 0};
    // The error is put into slot 1 after the first fill, so the second fill has to read the states
    // again. HasInputError looks at the chosen motions: it is true for both, but false once slot 1
    // is left out.
    p->pLiquid(1)->GetAt(0)->state = LIQ_STATE_INPUT_ERROR;
    FillPLGrid(&grid, sewer, *p, both, zoning);
    EXPECT_EQ(grid.GetMaxRows(), 2);
    EXPECT_EQ(SprGetText(&grid, SS_HEADER, 1), CString(u"レベル 1"));
    EXPECT_EQ(SprGetText(&grid, 1, 1), CString(u"3.500"));
    EXPECT_EQ(SprGetText(&grid, 1, 2), CString(u" ")) << "a motion with an input error shows a blank row";
    EXPECT_EQ(SprGetText(&grid, 2, 2), CString(u" "));
    EXPECT_TRUE(HasInputError(sewer, *p, both));
    EXPECT_FALSE(HasInputError(sewer, *p, Quakes {{1, 0, 0, 0}}.b));

    // Unjudged rows keep the dash in the PL column.
    p->pLiquid(0)->GetAt(0)->state = 3;
    FillPLGrid(&grid, sewer, *p, Quakes {{1, 0, 0, 0}}.b, zoning);
    EXPECT_EQ(SprGetText(&grid, 1, 1), CString(u"－   "));
    // The state affects the PL column alone: the judgement still comes from the stored PL of 3.5.
    EXPECT_EQ(SprGetText(&grid, 2, 1), zoning.JudgePLStr(3.5, 0));

    // This layout keeps its three rows in place and hides the ones not chosen. Slot 3 therefore
    // stays in row 3 although row 2 is hidden, unlike the Sewer grid, which closes up.
    const LiquidResultVariant& h24 = *FindResultVariant(5);
    auto q = JudgedPoint(5);
    CSpread7 three;
    InitPLGrid(&three, h24);
    FillPLGrid(&three, h24, *q, Quakes {{1, 0, 0, 1}}.b, zoning);
    EXPECT_EQ(SprGetText(&three, SS_HEADER, 2), CString(u"ﾚﾍﾞﾙ2 (ﾀｲﾌﾟⅠ)"));
    EXPECT_FALSE(three.IsRowHidden(1));
    EXPECT_TRUE(three.IsRowHidden(2));
    EXPECT_FALSE(three.IsRowHidden(3));
    EXPECT_EQ(SprGetText(&three, 1, 2), CString(u"－   ")) << "a hidden row is not written";
    EXPECT_EQ(SprGetText(&three, 1, 3), CString(u"12.000"));
}

// A result of 1 leaves the choice to the item dialog. A result of 0 means there is nothing to ask:
// a single chosen motion has its own switch set and the others cleared, and no motion at all
// leaves the switches as they were.
TEST(ResultVariant, ListPrintMotionSwitches)
{
    tagPRINTINFO info;
    const LiquidResultVariant& road = *FindResultVariant(0);
    EXPECT_EQ(ListPrintMotions(road, Quakes {{0, 0, 1, 1}}.b, info), 1) << "both chosen: the item dialog asks";
    EXPECT_EQ(ListPrintMotions(road, Quakes {{0, 0, 0, 1}}.b, info), 0);
    EXPECT_EQ(info.bLevel[3], 1);
    EXPECT_EQ(info.bLevel[0] + info.bLevel[1] + info.bLevel[2], 0);
    info.bLevel[0] = 1;
    EXPECT_EQ(ListPrintMotions(road, Quakes {{0, 0, 0, 0}}.b, info), 0);
    EXPECT_EQ(info.bLevel[0], 1) << "nothing chosen keeps the switches";

    const LiquidResultVariant& h24 = *FindResultVariant(5);
    EXPECT_EQ(ListPrintMotions(h24, Quakes {{1, 0, 0, 1}}.b, info), 1);
    EXPECT_EQ(ListPrintMotions(h24, Quakes {{0, 0, 1, 0}}.b, info), 0);
    EXPECT_EQ(info.bLevel[2], 1);
    // Switch 0 was still on before the h24 calls, so a sum of zero shows that choosing slot 2
    // alone also clears what was set earlier.
    EXPECT_EQ(info.bLevel[0] + info.bLevel[1] + info.bLevel[3], 0);
}
