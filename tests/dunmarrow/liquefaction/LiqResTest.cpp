// Judgement rows and the slot container: texts, records of every layout and
// the container's list operations.
#include "../model/RecordArchive.h"
#include "liquefaction/PrmLiquidStandards.h"

#include <gtest/gtest.h>

namespace {

// Checks how judgement rows and their slot container are read, written, shown and rearranged.
// OldRow writes a record as a given file version laid it out, and LoadRow reads it into a fresh
// row, so a field read at the wrong place shows up as a wrong number. Rows of the civil and
// building standards share the leading fields, and building rows add their own at the end. The
// container tests use FL as a label to follow rows through moves, inserts and copies, then damage
// a stored record to see that a failed load changes nothing.
constexpr double B = BLANK_DOUBLE;

// A row record as files of the given version hold it: FL = 1, R = 2, ...,
// SgmvE = 7, [SgmvN = 8], RL .. c2 = 9 .. 13, the state, [judge 0].
QByteArray OldRow(int version, int state, bool arch = false)
{
    return testsupport::StoreBytes([&](CArchive& ar) {
        // The two 99.0 values must be skipped on reading; if they were not, FL would come back as
        // 99.
        if (version < 41)
            ar << 99.0 << 99.0;
        for (int i = 1; i <= 7; ++i)
            ar << double(i);
        if (version >= 52)
            ar << 8.0;
        for (int i = 9; i <= 13; ++i)
            ar << double(i);
        ar << int32_t(state);
        if (version >= 44)
            ar << int32_t(0);
        if (version >= 48)
            ar << 0.5 << CString(u"2/3") << 2.0 / 3.0;
        // Building rows alone go on from here. 24 (Csb) exists from version 67 on, 27 and 28
        // (Gmcy, Dcy) from 69 on, so an older record is shorter and 25 follows straight after 23.
        if (arch) {
            ar << 21.0 << 22.0 << 23.0;
            if (version > 66)
                ar << 24.0;
            ar << 25.0 << 26.0;
            if (version > 68)
                ar << 27.0 << 28.0;
        }
    });
}

template <class Row> Row LoadRow(const QByteArray& bytes, int version)
{
    // A fresh row per call, so fields the record lacks show their defaults and not values from an
    // earlier load.
    Row row;
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { row.Load(ar, version); }));
    return row;
}

} // namespace

TEST(LiqRes, StateCodesOfOlderFiles)
{
    struct Case
    {
        // Version 43 holds no judgement, so it is derived from the code: 0 and 1 both become state
        // 20 and differ in judge alone. The other codes are renumbered or kept, with judge 0.
        int old, state, judge;
        const char* text;
    } cases[] = {
        {0, 20, 1, "液状化する"},
        {1, 20, 2, "しない"},
        {2, 1, 0, "水位10m超"},
        {3, 9, 0, "FC>35, Ip>15"},
        {4, 10, 0, "D50>10mm"},
        {5, 11, 0, "D10>1mm"},
        {6, 4, 0, "水位より上"},
        {7, 7, 0, "粘性土"},
        {8, 8, 0, "洪積土層"},
        {9, 6, 0, "検討除外"},
        {10, 3, 0, "基盤面より下"},
        {13, 13, 0, "岩盤"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.old);
        const auto row = LoadRow<CPrmLiqResRoad>(OldRow(43, c.old), 43);
        EXPECT_EQ(row.state, c.state);
        EXPECT_EQ(row.judge, c.judge);
        EXPECT_EQ(row.GetJudgeStr(0), c.text);
        // Before DE was kept, the row has none.
        EXPECT_EQ(row.DE.dValue, B);
        EXPECT_EQ(row.spare, B);
    }
    // From version 44 the codes are read as they are.
    EXPECT_EQ(LoadRow<CPrmLiqResRoad>(OldRow(44, 9), 44).state, 9);
}

TEST(LiqRes, FieldsOfOlderLayouts)
{
    const auto v40 = LoadRow<CPrmLiqResRoad>(OldRow(40, 20), 40);
    EXPECT_EQ(v40.FL, 1.0); // the two leading doubles were dropped
    EXPECT_EQ(v40.SgmvN, 7.0); // no own stress for N: the effective one
    EXPECT_EQ(v40.c2, 13.0);

    const auto v52 = LoadRow<CPrmLiqResRoad>(OldRow(52, 20), 52);
    EXPECT_EQ(v52.SgmvN, 8.0);
    EXPECT_EQ(v52.DE.strValue, "2/3");

    const auto a66 = LoadRow<CPrmLiqResArch>(OldRow(66, 20, true), 66);
    EXPECT_EQ(a66.Csb, B);
    // Nf reads 25 only if the loader does not expect a Csb in version 66.
    EXPECT_EQ(a66.Nf, 25.0);
    const auto a68 = LoadRow<CPrmLiqResArch>(OldRow(68, 20, true), 68);
    EXPECT_EQ(a68.Csb, 24.0);
    EXPECT_EQ(a68.Gmcy, B);
    EXPECT_EQ(a68.Dcy, B);
    const auto a69 = LoadRow<CPrmLiqResArch>(OldRow(69, 20, true), 69);
    EXPECT_EQ(a69.Dcy, 28.0);

    // Current layout: what is stored comes back.
    CPrmLiqResArch2019 row;
    row.FL = 0.983;
    row.state = 21;
    row.judge = 2;
    row.DE.SetNoReduce();
    row.Gmcy = 1.5;
    row.Dcy = 12.5;
    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { row.Store(ar, 101); });
    const auto back = LoadRow<CPrmLiqResArch2019>(bytes, 101);
    EXPECT_EQ(back.FL, 0.983);
    EXPECT_EQ(back.state, 21);
    EXPECT_EQ(back.DE.strValue, "1");
    EXPECT_EQ(back.Gmcy, 1.5);
    // 12.5 is held in centimetres; the 2019 row shows it in metres, the older building row in
    // centimetres with one decimal.
    EXPECT_EQ(back.GetDcyStr(), "0.125");
}

TEST(LiqRes, JudgementTexts)
{
    CPrmLiqResRoad row;
    for (int state : {-1, 12, 18, 20, 21})
        EXPECT_EQ(row.GetJudgeStr(0), "") << (row.state = state);
    row.state = 5;
    EXPECT_EQ(row.GetJudgeStr(0), "N値なし");
    // The argument picks the form of the text: 0 the reason, 1 a dash, 2 nothing.
    EXPECT_EQ(row.GetJudgeStr(1), "－");
    EXPECT_EQ(row.GetJudgeStr(2), "");
    // State 5 is still set, so the empty text comes from judge 3.
    row.judge = 3;
    EXPECT_EQ(row.GetJudgeStr(0), "");

    CPrmLiqResArch arch;
    arch.state = 9;
    // Without an argument a building row gives its own wording; with 0 it gives the same text as a
    // road row.
    EXPECT_EQ(arch.GetJudgeStr(), "Fc>35, Ip>15, Cc>10");
    EXPECT_EQ(arch.GetJudgeStr(0), "FC>35, Ip>15");
    arch.Dcy = 12.26;
    EXPECT_EQ(arch.GetDcyStr(), "12.3");
    arch.Dcy = B;
    EXPECT_EQ(arch.GetDcyStr(), "");
    // A blank settlement stays blank in the 2019 row and is not converted.
    EXPECT_EQ(CPrmLiqResArch2019().GetDcy(), B);
}

TEST(Liquid, SlotContainer)
{
    CPrmLiquidArch liq;
    // An empty slot counts as an input error and yet as valid.
    EXPECT_TRUE(liq.IsExistInputError());
    EXPECT_FALSE(liq.IsExistCanFL());
    EXPECT_FALSE(liq.IsExistNeedFL());
    EXPECT_TRUE(liq.IsValid());

    for (int i = 0; i < 4; ++i)
        liq.AddNew()->FL = i;
    EXPECT_EQ(liq.GetAt(0)->ClassType(), 3);
    EXPECT_EQ(liq.GetAt(4), nullptr);
    EXPECT_EQ(liq.GetAt(-1), nullptr);
    EXPECT_FALSE(liq.IsValid()); // rows not judged yet
    // One row in state 21 is enough to turn all three answers.
    liq.GetAt(1)->state = 21;
    EXPECT_TRUE(liq.IsExistNeedFL());
    EXPECT_TRUE(liq.IsExistCanFL());
    EXPECT_FALSE(liq.IsExistInputError());

    auto order = [&liq] {
        std::vector<double> v;
        for (int i = 0; i < liq.GetSize(); ++i)
            v.push_back(liq.GetAt(i)->FL);
        return v;
    };
    // The run of two at index 1 trades places with the row before it: 0 1 2 3 becomes 1 2 0 3.
    // MoveNext then carries the run 2 0 past the 3.
    liq.MovePrev(1, 2);
    EXPECT_EQ(order(), (std::vector<double> {1, 2, 0, 3}));
    liq.MoveNext(1, 2);
    EXPECT_EQ(order(), (std::vector<double> {1, 3, 2, 0}));
    // An index out of range is brought to the nearer end: -5 inserts at the front, 99 at the back.
    liq.InsertAtNew(-5)->FL = 9;
    liq.InsertAtNew(99)->FL = 8;
    EXPECT_EQ(order(), (std::vector<double> {9, 1, 3, 2, 0, 8}));

    // PL and the rows are results: not compared.
    CPrmLiquidArch other;
    other.SetSize(6);
    other.PL() = 12.0;
    EXPECT_TRUE(liq.IsSame(&other));
    // Khg is an input, so a difference in it counts.
    other.Khg() = 0.2;
    EXPECT_FALSE(liq.IsSame(&other));

    // Copy builds rows of the destination's standard.
    CPrmLiquidArch2019 copy;
    copy.Copy(&liq);
    ASSERT_EQ(copy.GetSize(), 6);
    // The source rows were of type 3; their values are carried over, their class is not.
    EXPECT_EQ(copy.GetAt(0)->ClassType(), 9);
    EXPECT_EQ(copy.GetAt(0)->FL, 9.0);
}

TEST(Liquid, RecordAndDamagedCount)
{
    CPrmLiquidRoadH29 liq;
    liq.Khg() = 0.25;
    liq.PL() = 7.5;
    liq.AddNew()->state = 20;
    liq.AddNew()->state = 4;
    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { liq.Store(ar, 101); });
    CPrmLiquidRoadH29 back;
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_EQ(back.GetSize(), 2);
    EXPECT_EQ(back.PL(), 7.5);
    EXPECT_EQ(back.GetAt(1)->state, 4);

    // A negative or impossible row count fails the load and keeps the slot.
    for (int32_t count : {-1, 1000000}) {
        QByteArray damaged = bytes;
        // The row count is an int32 at byte 32. Writing through data() detaches the copy, so bytes
        // stays whole for the next round.
        std::memcpy(damaged.data() + 32, &count, 4);
        EXPECT_THROW(testsupport::LoadBytes(damaged, [&](CArchive& ar) { back.Load(ar, 101); }), CArchiveException);
        // The two rows are those of the good load above, so a load that cleared them before
        // failing would be noticed.
        EXPECT_EQ(back.GetSize(), 2);
    }
}
