// What the countermeasure dialogs decide without a window: the list of
// countermeasure entries and its enabling, the OK checks of the
// improvement depth, and the driving interval of sand compaction piles.
#include "countermeasure/PrmMeasureArray.h"
#include "countermeasure/scp/PrmMesScpRes.h"
#include "dialogs/countermeasure/MtdDepthCheck.h"
#include "dialogs/countermeasure/MtdSetList.h"
#include "dialogs/countermeasure/ScpInterval.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"

#include <gtest/gtest.h>

namespace {

CString Name(const char16_t* text) { return CString(text); }

// The list is built on the address of target and edits its entries directly, so target has to be
// declared first. The tests act through list and read the outcome from Measures().
class MtdSetListTest : public ::testing::Test
{
protected:
    CCase target;
    CMtdSetList list {&target};
    CPrmMeasureArray& Measures() { return target.m_measures; }
};

} // namespace

TEST_F(MtdSetListTest, AddingNamesNewSandPileEntriesUpToThreeAndRefusesADuplicate)
{
    EXPECT_EQ(list.ProposedAddName(), Name(u"改良仕様 1"));
    ASSERT_TRUE(list.Add(Name(u"改良仕様 1")));
    EXPECT_EQ(list.GetSel(), 0);
    // A new entry starts as type 1; the copy below is told apart from a new one by this.
    EXPECT_EQ(Measures().GetAt(0)->type, 1);
    EXPECT_FALSE(list.Add(Name(u"改良仕様 1"))) << "a name in use adds nothing";
    EXPECT_EQ(list.GetCount(), 1);

    EXPECT_EQ(list.ProposedCopyName(), Name(u"改良仕様 1(コピー)"));
    // Values a new entry would not have, so the second entry can only have got them by copying.
    Measures().GetAt(0)->type = 2;
    Measures().GetAt(0)->gd.ks = 0.0025;
    ASSERT_TRUE(list.CopySelected(list.ProposedCopyName()));
    EXPECT_EQ(list.GetSel(), 1);
    EXPECT_EQ(Measures().GetAt(1)->type, 2);
    EXPECT_DOUBLE_EQ(Measures().GetAt(1)->gd.ks, 0.0025);
    ASSERT_TRUE(list.Add(Name(u"改良仕様 3")));

    // Three entries are the limit: adding and copying go off while everything that works on the
    // selected entry stays on.
    const MtdSetEnable full = list.UpdateEnable();
    EXPECT_FALSE(full.add);
    EXPECT_FALSE(full.copy);
    EXPECT_TRUE(full.rename && full.erase && full.methods && full.list && full.remark);
    // The limit is kept by Add() and CopySelected() themselves as well, not only by the disabled
    // buttons.
    EXPECT_FALSE(list.Add(Name(u"改良仕様 4")));
    EXPECT_FALSE(list.CopySelected(Name(u"別名")));
}

TEST_F(MtdSetListTest, WithoutASelectionOnlyAddingIsOffered)
{
    // The static form takes the number of entries and the selected index, with -1 for no
    // selection.
    const MtdSetEnable empty = CMtdSetList::UpdateEnable(0, -1);
    EXPECT_TRUE(empty.add);
    EXPECT_FALSE(empty.list || empty.methods || empty.remark || empty.rename || empty.copy || empty.erase);
    const MtdSetEnable unselected = CMtdSetList::UpdateEnable(2, -1);
    EXPECT_TRUE(unselected.add);
    EXPECT_FALSE(unselected.list);
    // At three entries adding is off even without a selection, so the count is checked
    // independently of it.
    EXPECT_FALSE(CMtdSetList::UpdateEnable(3, -1).add);
}

TEST_F(MtdSetListTest, DeletingTheLastRowSelectsTheNewLastAndTheOnlyRowLeavesNone)
{
    for (const char16_t* n : {u"A", u"B", u"C"})
        ASSERT_TRUE(list.Add(Name(n)));
    // Each Add() selects the new entry, so C at index 2 is selected. Deleting it moves the
    // selection to B at index 1; deleting A at index 0 then keeps index 0, where B has moved up.
    ASSERT_EQ(list.GetSel(), 2);
    ASSERT_TRUE(list.DeleteSelected());
    EXPECT_EQ(list.GetSel(), 1);
    EXPECT_EQ(Measures().GetAt(1)->name, Name(u"B"));
    list.Select(0);
    ASSERT_TRUE(list.DeleteSelected());
    EXPECT_EQ(list.GetSel(), 0) << "the entry that took its place";
    EXPECT_EQ(Measures().GetAt(0)->name, Name(u"B"));
    ASSERT_TRUE(list.DeleteSelected());
    EXPECT_EQ(list.GetSel(), -1);
    EXPECT_FALSE(list.DeleteSelected());
}

TEST_F(MtdSetListTest, RenamingToTheSameNameDoesNothingAndToAnotherEntrysNameIsRefused)
{
    ASSERT_TRUE(list.Add(Name(u"A")));
    ASSERT_TRUE(list.Add(Name(u"B")));
    // B was added last and is selected. Its own name has to be told apart from one taken by
    // another entry, or confirming an unchanged name would be refused as a duplicate.
    EXPECT_EQ(list.RenameSelected(Name(u"B")), CMtdSetList::RenameSame);
    EXPECT_EQ(list.RenameSelected(Name(u"A")), CMtdSetList::RenameTaken);
    EXPECT_EQ(list.RenameSelected(Name(u"C")), CMtdSetList::Renamed);
    EXPECT_EQ(Measures().GetAt(1)->name, Name(u"C"));
}

TEST_F(MtdSetListTest, StoringThePageSetsTheCaseMethodAndKeepsDeepMixing)
{
    ASSERT_TRUE(list.Add(Name(u"A")));
    Measures().GetAt(0)->type = 3;
    // The page's method goes to two places, the entry's type and the case's m_nMeasureIndex. They
    // part when no radio is on: Store(0) leaves type at 3 but sets the index to 0.
    list.Store(3, Name(u"備考です"));
    EXPECT_EQ(Measures().GetAt(0)->type, 3);
    EXPECT_EQ(target.m_nMeasureIndex, 3);
    EXPECT_EQ(Measures().GetAt(0)->remark, Name(u"備考です"));
    list.Store(0, Name(u""));
    EXPECT_EQ(Measures().GetAt(0)->type, 3) << "no radio on keeps the method";
    EXPECT_EQ(target.m_nMeasureIndex, 0);
    list.Store(4, Name(u""));
    EXPECT_EQ(Measures().GetAt(0)->type, 4);
}

TEST(MtdDepthCheckTest, OkNeedsAPointAndTypedDepthsInOrder)
{
    CPrmMeasure measure;
    measure.type = 1;
    CString message;
    // The missing point is reported first, before any depth has been set.
    EXPECT_FALSE(CMtdDepthCheck::Check(measure, nullptr, message));
    EXPECT_EQ(message, CString(u"解析地点を選択してください。"));

    // A point id whose point is gone: only the order of the depths counts.
    measure.scp.anaID = 7;
    // The upper depth has to be strictly smaller: 2.0 over 5.0 passes, while 5.0 over 5.0 fails. A
    // blank depth fails with the same message.
    const struct
    {
        double top, bottom;
        bool ok;
    } cases[] = {{2.0, 5.0, true}, {5.0, 5.0, false}, {6.0, 5.0, false}, {2.0, BLANK_DOUBLE, false}};
    for (const auto& c : cases) {
        measure.scp.depthUp = c.top;
        measure.scp.depthDw = c.bottom;
        // Cleared so that the text of an earlier round cannot satisfy the comparison.
        message = CString();
        EXPECT_EQ(CMtdDepthCheck::Check(measure, nullptr, message), c.ok) << c.top << " " << c.bottom;
        if (!c.ok) {
            EXPECT_EQ(message,
                CString(u"改良深度の設定に誤りがあります。\n上面深度＜下面深度となるように設定してください。"));
        }
    }
    // With automatic depth and no point there is nothing to check.
    measure.scp.depthType = 1;
    EXPECT_TRUE(CMtdDepthCheck::Check(measure, nullptr, message));
}

TEST(MtdDepthCheckTest, TheHandEnteredRatioNoteIsWordedByStandard)
{
    // The argument picks the wording: 0 speaks of RL, 3 of τl with a small l, and 9 of τL with a
    // capital L.
    EXPECT_EQ(CMtdDepthCheck::InputRLText(0),
        CString(u"改良深度内に手入力指定した「繰返三軸強度比（RL）」が\nありますが、目標N値や対策後のFL計算は、N値から"
                u"\n「繰"
                u"返三軸強度比（RL）」を算出します。"));
    EXPECT_EQ(CMtdDepthCheck::InputRLText(3),
        CString(
            u"改良深度内に手入力指定した「液状化抵抗比（τl/σ'v）」が\nありますが、目標N値や対策後のFl計算は、N値から\n"
            u"「液状化抵抗比（τl/σ'v）」を算出します。"));
    EXPECT_NE(CMtdDepthCheck::InputRLText(9).Find(CString(u"液状化抵抗比（τL/σ'v）")), -1);
}

TEST(ScpIntervalTest, TheIntervalOfASquareLayoutFromTheRatioAndItsStep)
{
    // π·0.35² = 0.384845 -> 0.3848 m²; √(0.3848/0.2) = 1.3871 -> 1.387 m,
    // cut down to 0.05 m steps: 1.35 m.
    EXPECT_DOUBLE_EQ(CPrmMesScpRes::CalcCrsSecAs(700), 0.3848);
    // A blank diameter gives a blank area instead of a number worked out from the blank marker.
    EXPECT_FALSE(IsValidValue(CPrmMesScpRes::CalcCrsSecAs(BLANK_DOUBLE)));
    CPrmMesScpRes res;
    double raw = 0, rounded = 0;
    // Cutting down keeps the ratio at or above its target: 0.3848/1.35² is about 0.211, while the
    // next step up, 1.40 m, would give about 0.196, below 0.2.
    CScpInterval::Intervals(res, 700, 0.2, 0.05, raw, rounded);
    EXPECT_NEAR(raw, 1.387, 1e-9);
    EXPECT_NEAR(rounded, 1.35, 1e-9);
    // raw and rounded still hold the results from above, so this also shows that a blank ratio
    // overwrites both with blanks.
    CScpInterval::Intervals(res, 700, BLANK_DOUBLE, 0.05, raw, rounded);
    EXPECT_FALSE(IsValidValue(raw) || IsValidValue(rounded));
}

TEST(ScpIntervalTest, CheckIntervalRefusesWhatCannotBeDriven)
{
    using F = CScpInterval;
    // With no diameter nothing is checked. The diameter is in millimetres and the interval in
    // metres, so 700 meets 0.7: piles that just touch are refused and 0.701 passes. The second
    // value chooses between an interval derived from a ratio (1) and a typed one (0). For a
    // derived interval the third tells which ratio counts, and so whether the focus goes to
    // FieldTarget or FieldRatio.
    const struct
    {
        ScpIntervalInput in;
        const char16_t* message; // null: accepted
        F::Field focus;
    } cases[] = {
        {{BLANK_DOUBLE, 0, 0, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE}, nullptr, F::FieldNone},
        {{700, 1, 1, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE},
            u"置換率の算出に失敗しました。FL値を見直してください。", F::FieldTarget},
        {{700, 1, 1, 0.0, BLANK_DOUBLE, 1.0, BLANK_DOUBLE}, u"置換率の算出に失敗しました。FL値を見直してください。",
            F::FieldTarget},
        {{700, 1, 0, BLANK_DOUBLE, BLANK_DOUBLE, 1.0, BLANK_DOUBLE},
            u"置換率の指定に誤りがあります。置換率を見直してください。", F::FieldRatio},
        {{700, 1, 0, BLANK_DOUBLE, 0.2, BLANK_DOUBLE, BLANK_DOUBLE},
            u"打設間隔の指定に誤りがあります。置換率(目標値)を見直してください。", F::FieldRatio},
        {{700, 1, 1, 0.2, BLANK_DOUBLE, 0.7, BLANK_DOUBLE},
            u"隣り合う砂杭が干渉する打設間隔です。置換率(目標値)を見直してください。", F::FieldTarget},
        {{700, 1, 1, 0.2, BLANK_DOUBLE, 1.35, BLANK_DOUBLE}, nullptr, F::FieldNone},
        {{700, 0, 1, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE},
            u"打設間隔の指定に誤りがあります。打設間隔を見直してください。", F::FieldInterval},
        {{700, 0, 1, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, 0.7},
            u"隣り合う砂杭が干渉する打設間隔です。打設間隔を見直してください。", F::FieldInterval},
        {{700, 0, 1, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, 0.701}, nullptr, F::FieldNone},
    };
    for (const auto& c : cases) {
        const F::Result r = F::CheckInterval(c.in);
        EXPECT_EQ(r.ok, c.message == nullptr) << CString(c.message ? c.message : u"").ToUtf8();
        // Text and focus are compared for refusals only; an accepted input is judged by ok alone.
        if (c.message) {
            EXPECT_EQ(r.message, CString(c.message));
            EXPECT_EQ(r.focus, c.focus);
        }
    }
}
