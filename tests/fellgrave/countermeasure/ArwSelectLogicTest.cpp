// What the steel sheet-pile selection decides without a window: the rows its
// list shows with the hide box, the corrosion page's enabling, and the
// corrosion allowances its OK refuses.
#include "countermeasure/estimate/EstyJouken.h"
#include "countermeasure/sheetpile/PrmMesArw.h"
#include "dialogs/countermeasure/ArwResultForm.h"
#include "dialogs/countermeasure/ArwSelectForm.h"
#include "geometry/CommonFunc.h"

#include <gtest/gtest.h>

namespace {

constexpr double B = BLANK_DOUBLE;
// The expected texts are compared in full, line breaks included, so rewording a message in the
// dialog means changing it here too.
const CString kT1Order(u"t1≧t2となるように腐食代を入力してください。");
const CString kEtaMissing(u"「腐食時の鋼矢板断面性能低減率（η）」が未入力です。");
const CString kEtaNegative(
    u"「腐食時の鋼矢板断面性能低減率（η）」がマイナスです。\n腐食代（t1、t2）を見直してください。");

} // namespace

TEST(ArwSteelList, HidingTypesTwoToFiveLLeavesTheirRowsOutAndClearsTheirChoice)
{
    const CEstyJouken set; // the ten shipped sections, IDs 1 to 10
    const CEstyArwSteel& catalogue = set.m_arw.m_steel;
    ASSERT_EQ(CArwSteelList::Rows(catalogue, false).size(), 10u);
    const auto shown = CArwSteelList::Rows(catalogue, true);
    // Hiding takes out four of the ten sections, and the first one left is SP-ⅥL, the section with
    // ID 5.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown.front()->strName, CString(u"U形鋼矢板 SP-ⅥL"));
    EXPECT_EQ(shown.back()->strName, CString(u"ハット形鋼矢板 SP-25H"));

    CPrmMesArw wall;
    // The return value tells whether the choice was cleared. With the box off nothing is hidden
    // and ID 2 stays; with it on, the row of ID 2 is gone and the choice becomes blank.
    wall.steelID = 2; // SP-Ⅲ
    EXPECT_FALSE(CArwSteelList::DropHiddenChoice(wall, catalogue, false));
    EXPECT_EQ(wall.steelID, 2);
    EXPECT_TRUE(CArwSteelList::DropHiddenChoice(wall, catalogue, true));
    EXPECT_EQ(wall.steelID, BLANK_INT);
    wall.steelID = 5; // SP-ⅥL stays
    EXPECT_FALSE(CArwSteelList::DropHiddenChoice(wall, catalogue, true));
    EXPECT_EQ(wall.steelID, 5);
}

TEST(ArwCorrosionEnable, ControlsFollowTheUsesTheEtaRadioAndTheBoxes)
{
    // In these rows everything is off until at least one use considers corrosion. After that the
    // cells follow the edit box, the round box and the chart need η not to be given, the digits
    // also need rounding to be ticked, and the field for a given η is the reverse of the chart.
    const struct
    {
        int use1, use2;
        bool given, edit, round;
        bool corrosion, editCells, roundBox, digits, chart, givenEta;
    } cases[] = {
        {0, 0, false, true, true, false, false, false, false, false, false},
        {1, 0, false, false, true, true, false, true, true, true, false},
        {0, 1, false, false, false, true, false, true, false, true, false},
        {0, 1, true, true, true, true, true, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.use1 << c.use2 << c.given << c.edit << c.round);
        const ArwCorrosionEnable e = ArwCorrosionEnable::From(c.use1, c.use2, c.given, c.edit, c.round);
        EXPECT_EQ(e.corrosion, c.corrosion);
        EXPECT_EQ(e.editCells, c.editCells);
        EXPECT_EQ(e.round, c.roundBox);
        EXPECT_EQ(e.digits, c.digits);
        EXPECT_EQ(e.chart, c.chart);
        EXPECT_EQ(e.given, c.givenEta);
    }
}

TEST(ArwSelectCheck, RefusesAllowancesThatGiveNoEta)
{
    const CEstyJouken set;
    const CEstyArwSteel& catalogue = set.m_arw.m_steel;
    using F = ArwSelectRefusal;
    // An etaMode of 0 takes η from the chart and 1 takes the given value. The order of t1 and t2
    // is checked only for the chart, and even when no section is chosen. Allowances of zero pass,
    // because they mean no loss, and a negative η sends the user back to T1 because the allowances
    // are what must change.
    const struct
    {
        const char* name;
        int steelID, etaMode;
        double t1, t2, eta;
        int use2;
        F::Field field;
        const CString* message;
    } cases[] = {
        {"t1 below t2 from the chart", 2, 0, 0.5, 1.0, B, 1, F::T1, &kT1Order},
        {"t1 below t2 without a section", BLANK_INT, 0, 1.0, 2.0, B, 1, F::T1, &kT1Order},
        {"t1 below t2 with η given", 2, 1, 0.5, 1.0, 80, 1, F::None, nullptr},
        {"no allowances at all: η 100", 2, 0, 0, 0, B, 1, F::None, nullptr},
        {"t1 missing", 2, 0, B, 1.0, B, 1, F::T1, &kEtaMissing},
        {"η given but empty", 2, 1, 1.0, 1.0, B, 1, F::EtaGiven, &kEtaMissing},
        {"η negative", 2, 1, 1.0, 1.0, -5, 1, F::T1, &kEtaNegative},
        {"a section the catalogue lost", 99, 1, 1.0, 1.0, B, 1, F::None, nullptr},
        {"corrosion considered by no use", 2, 0, 0.5, 1.0, B, 0, F::None, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPrmMesArw wall;
        wall.steelID = c.steelID;
        wall.etaMode = c.etaMode;
        wall.t1 = c.t1;
        wall.t2 = c.t2;
        wall.etaValue = c.eta;
        // The first use stays off in every case, so use2 alone decides whether corrosion is
        // considered. The last case repeats the values of the first with both uses off, and is
        // accepted.
        wall.g1Corroded = 0;
        wall.g2Corroded = c.use2;
        const ArwSelectRefusal r = CArwSelectCheck::Check(wall, catalogue);
        // A null message in the table stands for no refusal, which Check reports as an empty text.
        EXPECT_EQ(r.field, c.field);
        EXPECT_EQ(r.message, c.message ? *c.message : CString());
    }
}

TEST(ArwResultForm, CompareMarksAndJudgementColours)
{
    EXPECT_EQ(ArwCompareMark(150, 180, 1), CString(u"≦"));
    EXPECT_EQ(ArwCompareMark(190, 180, 0), CString(u"＞"));
    // A blank on either side leaves nothing to compare, so no mark is shown.
    EXPECT_EQ(ArwCompareMark(B, 180, 0), CString());
    EXPECT_EQ(ArwCompareMark(12, B, 0), CString());
    // A judgement of 1 is drawn in blue and one of 0 in red.
    EXPECT_EQ(ArwJudgeColour(1), RGB(0, 0, 255));
    EXPECT_EQ(ArwJudgeColour(0), RGB(255, 0, 0));
}
