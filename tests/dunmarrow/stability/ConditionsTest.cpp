// Calculation conditions, case texts, load rows and the result display key.
#include "model/DanmenTikei.h"
#include "stability/PrmCalc.h"
#include "stability/PrmCase.h"
#include "stability/PrmLoad.h"
#include "stability/RefPrint.h"
#include "stability/ResultShowKey.h"

#include "common/ArchiveBytes.h"

#include <gtest/gtest.h>

using namespace testsupport;

// IsValid is the stricter of the two checks: the steps below include settings that
// IsValidCalcCondition still accepts and IsValid turns down.
TEST(CalcConditions, DefaultsAndChecks)
{
    CPrmCalc c;
    // The text starts non-empty so that the IsEmpty check below shows a passed check clearing it.
    CString msg(u"x");
    EXPECT_TRUE(c.IsValid());
    EXPECT_TRUE(c.IsValidCalcCondition(msg));
    EXPECT_TRUE(msg.IsEmpty());
    EXPECT_EQ(c.pattern[0].nCase0, 1);
    EXPECT_EQ(c.pattern[0].nCase1, 0);
    EXPECT_EQ(c.pattern[0].nSeismicPercent, 50);

    c.nDuMethod = 2;
    EXPECT_FALSE(c.IsValid());
    EXPECT_FALSE(c.IsValidCalcCondition(msg));
    EXPECT_FALSE(c.IsValidLiquid());
    // The value 2 failed both checks; at 1 only IsValid fails. The field then goes back to 0 so
    // that the next failure comes from nCrackMethod alone.
    c.nDuMethod = 1;
    EXPECT_FALSE(c.IsValid());
    EXPECT_TRUE(c.IsValidCalcCondition(msg));
    c.nDuMethod = 0;
    c.nCrackMethod = 1;
    EXPECT_FALSE(c.IsValid());
    EXPECT_TRUE(c.IsValidCalcCondition(msg));
    c.nCrackMethod = 0;
    c.pattern[0].nCase1 = 1;
    // nDuMethod and nCrackMethod are both at 0 again, so the failure comes from nCase1 being on
    // with INT_MIN as the percentage.
    c.pattern[0].nSeismicPercent = INT_MIN;
    EXPECT_FALSE(c.IsValid());

    CPrmCalc arn;
    arn.arnCrackMethod = 1;
    arn.arnZt = 2;
    // The arn values are copied to nCrackMethod and dZt only while bArnCrack is set, so this first
    // call changes nothing.
    arn.SetCopyARNTmpCrack();
    EXPECT_EQ(arn.nCrackMethod, 0);
    arn.bArnCrack = 1;
    arn.SetCopyARNTmpCrack();
    EXPECT_EQ(arn.nCrackMethod, 1);
    EXPECT_EQ(arn.dZt, 2);
}

TEST(CalcConditions, RecordsAndTheCrackLineThreshold)
{
    CPrmCalc c;
    c.nRuMethod = 1;
    c.nCrackLine = 1;
    c.dKh = 0.2;
    c.pattern[0].nStrength = 1;
    c.soakLine[0].AddNew(1, 2, CString(u"s"));
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { c.Store(ar, 101); });
    CPrmCalc back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_TRUE(back.IsSame(&c));
    // Comparing the bytes as well as the objects also covers anything IsSame might leave out.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Store(ar, 101); }), bytes);
    EXPECT_THROW(LoadBytes(bytes.left(bytes.size() - 4), [&](CArchive& ar) { back.Load(ar, 101); }), CArchiveException);
    EXPECT_TRUE(back.IsSame(&c));

    // nCrackLine is in the record from version 58 on. The targets start at 7 and 5, unlike the
    // stored 1 and 1, so a field that Load leaves alone can be told from one it has read.
    for (int version : {57, 58}) {
        const QByteArray old = StoreBytes([&](CArchive& ar) { c.Store(ar, version); });
        CPrmCalc o;
        o.nCrackLine = 7;
        o.nRuMethod = 5;
        EXPECT_TRUE(LoadBytes(old, [&](CArchive& ar) { o.Load(ar, version); })) << version;
        EXPECT_EQ(o.nCrackLine, version == 58 ? 1 : 7);
        EXPECT_EQ(o.nRuMethod, 5); // not in the older record
        EXPECT_EQ(o.dKh, 0.2);
        EXPECT_EQ(o.soakLine[0].GetSize(), 1);
    }
}

TEST(CaseTexts, RecordsAtEveryLayout)
{
    CPrmCase c;
    c.text1 = CString(u"a");
    c.caseName = CString(u"ケース1");
    c.number = 3;
    c.texts[9] = CString(u"z");
    CPrmCase back;
    EXPECT_TRUE(
        LoadBytes(StoreBytes([&](CArchive& ar) { c.Store(ar, 101); }), [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_TRUE(back.IsSame(&c));

    // Layout 60 carries caseName but not text1, which therefore comes back empty.
    CPrmCase older;
    EXPECT_TRUE(
        LoadBytes(StoreBytes([&](CArchive& ar) { c.Store(ar, 60); }), [&](CArchive& ar) { older.Load(ar, 60); }));
    EXPECT_EQ(older.caseName, c.caseName);
    EXPECT_TRUE(older.text1.IsEmpty());
    CPrmCase oldest;
    oldest.caseName = CString(u"x");
    // At version 51 Load needs no bytes at all, yet it still clears the caseName set before.
    EXPECT_TRUE(LoadBytes(QByteArray(), [&](CArchive& ar) { oldest.Load(ar, 51); }));
    EXPECT_TRUE(oldest.caseName.IsEmpty());
}

TEST(LoadRows, ValidityAndFixedLoads)
{
    CPrmLoad rows;
    rows.rows[0].bUse = 1;
    rows.rows[0].bCase[0] = rows.rows[0].bCase[1] = 0;
    EXPECT_TRUE(rows.IsValid()); // used, but in no case
    rows.rows[1].bUse = 1;
    // Row 1 is used and still has a case switched on by default, so its missing range and load now
    // count, unlike those of row 0.
    EXPECT_FALSE(rows.IsValid());
    rows.rows[1].dXFrom = 2;
    rows.rows[1].dXTo = 6;
    rows.rows[1].dQ = 10;
    rows.rows[1].bCase[1] = 0;
    EXPECT_TRUE(rows.IsValid());

    CDanmenTikei t;
    for (auto [x, y] : {std::pair {0.0, 5.0}, {4.0, 5.0}, {10.0, 0.0}})
        t.ground.AddNew(x, y, 0);
    // A load left over in a slot whose row is unused; CreateLoad has to empty it.
    t.fixedLoads[5].AddNew(1, 1, 0);
    rows.CreateLoad(&t);
    EXPECT_EQ(t.fixedLoads[5].GetSize(), 0);
    // Row 1 fills slot 1. The load runs from 2 to 6 and takes in the ground's corner at x = 4,
    // which makes three points.
    const CSpLoad& l = t.fixedLoads[1];
    ASSERT_EQ(l.GetSize(), 3);
    EXPECT_EQ(l.GetPoint(0).x, 2);
    EXPECT_EQ(l.GetPoint(1).x, 4);
    EXPECT_EQ(l.GetPoint(2).x, 6);
    EXPECT_EQ(l.bCase[1], 0);
    EXPECT_EQ(l.dQ1, -9e32);

    double q0 = 0, q1 = 0;
    // At 3, inside 2 to 6, row 1 gives its 10 to the first total only, since its bCase[1] is off.
    // Row 0 is used but in no case and adds nothing.
    rows.GetTotalq(3, q0, q1);
    EXPECT_EQ(q0, 10);
    EXPECT_EQ(q1, 0);

    CPrmLoad back;
    // Written as version 101 and read as 99: the rows have the same layout in both.
    EXPECT_TRUE(
        LoadBytes(StoreBytes([&](CArchive& ar) { rows.Store(ar, 101); }), [&](CArchive& ar) { back.Load(ar, 99); }));
    EXPECT_TRUE(back.IsSame(&rows));
}

TEST(DisplayKey, Filters)
{
    CResultShowKey k;
    EXPECT_TRUE(k.IsFilt_Fs(0.1, -9e32));
    k.bFiltFs = 1;
    k.dFsMin = 1.2;
    EXPECT_TRUE(k.IsFilt_Fs(1.2, -9e32));
    // Mode 0 lets a value equal to the bound pass, mode 1 does not.
    k.nFsMode = 1;
    EXPECT_FALSE(k.IsFilt_Fs(1.2, -9e32));
    EXPECT_TRUE(k.IsFilt_Fs(1.1, 1.3));
    // Two blank factors pass even with the filter on, whereas a blank depth fails its filter
    // further down.
    EXPECT_TRUE(k.IsFilt_Fs(-9e32, -9e32));
    k.nFsMode = 0;
    k.dFsMin = 1.0;
    k.dFsMax = 1.5;
    // Neither value lies within 1.0 to 1.5, but 2.0 meets the lower bound and 0.5 the upper one,
    // and that is enough. With 0.5 and 0.9 nothing reaches 1.0.
    EXPECT_TRUE(k.IsFilt_Fs(0.5, 2.0));
    EXPECT_FALSE(k.IsFilt_Fs(0.5, 0.9));

    k.bFiltDepth = 1;
    k.dDepthMin = 2;
    EXPECT_FALSE(k.IsFilt_Depth(-9e32));
    EXPECT_TRUE(k.IsFilt_Depth(2));
    k.dDepthMax = 10;
    k.nDepthMode = 1;
    // The wording follows the mode: mode 1 excludes the bounds, mode 0 includes them. With the
    // filter off the bounds are ignored, and a blank bound drops its phrase.
    EXPECT_EQ(k.GetPrintMoji_Depth(), CString(u"2.000 より深く、10.000(m) より浅い"));
    k.nDepthMode = 0;
    EXPECT_EQ(k.GetPrintMoji_Depth(), CString(u"2.000 以上、10.000(m) 以下"));
    EXPECT_EQ(k.GetPrintMoji_Fs(), CString(u"1.000 以上、1.500 以下"));
    k.bFiltDepth = 0;
    EXPECT_EQ(k.GetPrintMoji_Depth(), CString(u"全て出力"));
    k.bFiltT = 1;
    k.dTMax = 5;
    k.nTMode = 1;
    EXPECT_EQ(k.GetPrintMoji_T(), CString(u"5.000 より小さい"));
}

TEST(DisplayKey, ColoursLevelsAndContourRounding)
{
    CResultShowKey k;
    struct Colour
    {
        double v;
        COLORREF c;
        int level;
    };
    // COLORREF holds red in its lowest byte, so 0x0000FF is red and 0x00FFFF yellow. 0.825 is
    // halfway from red at 0.8 to yellow at 0.85, and half of 255 is cut to 0x7F in the green byte.
    // Below the range the level is -1 with the lowest colour; at the top, 1.01 and 1.2 share level
    // 4.
    for (const Colour& c :
        {Colour {0.8, 0x0000FF, 0}, Colour {0.7, 0x0000FF, -1}, Colour {1.2, 0xFF0000, 4}, Colour {0.9, 0x00FFFF, 1},
            Colour {0.825, 0x007FFF, 0}, Colour {0.85, 0x00FFFF, 0}, Colour {1.01, 0xFF0000, 4}}) {
        EXPECT_EQ(k.GetColor(c.v), c.c) << c.v;
        EXPECT_EQ(k.GetColorLevel(c.v), c.level) << c.v;
    }
    EXPECT_EQ(k.IsOutOfRange(0.7), -1);
    EXPECT_EQ(k.IsOutOfRange(1.1), 1);
    k.dInterval = 0.05;
    // Rounding goes down to a multiple of the interval: 1.234 / 0.05 = 24.68, cut to 24, gives
    // 1.2. Negative values go away from zero, so -0.01 becomes -0.05.
    EXPECT_NEAR(k.RoundForContour(1.234), 1.2, 1e-12);
    EXPECT_NEAR(k.RoundForContour(-0.01), -0.05, 1e-12);
    k.dInterval = 0.1;
    // In doubles 0.3 / 0.1 falls just below 3, so a plain floor would give 0.2; a value already on
    // a multiple must stay there.
    EXPECT_NEAR(k.RoundForContour(0.3), 0.3, 1e-12);
}

TEST(DisplayKey, RecordsOldLayoutAndSurplusLevels)
{
    CResultShowKey k;
    k.bFiltSeepage = 1;
    k.dFsMin = 1.1;
    k.dLevel[4] = 1.5;
    k.bDrawAll = 1;
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { k.Store(ar, 101); });
    CResultShowKey back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    // IsSame holds although bDrawAll differs, so the comparison does not cover that switch.
    EXPECT_TRUE(back.IsSame(&k));
    EXPECT_EQ(back.bFiltSeepage, 1);
    EXPECT_EQ(back.bDrawAll, 0); // not stored
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Store(ar, 101); }), bytes);
    EXPECT_THROW(LoadBytes(bytes.left(20), [&](CArchive& ar) { back.Load(ar, 101); }), CArchiveException);
    EXPECT_TRUE(back.IsSame(&k));

    // Version 99: three bounds, exclusive modes; seven level pairs of which
    // two are dropped, the seepage switch after them still read.
    const QByteArray old = StoreBytes([&](CArchive& ar) {
        ar << 2.0 << 3.0 << 4.0;
        for (int v : {1, 1, 1, 0, 0, 1})
            ar << int32_t(v);
        ar << 0.05 << int32_t(1) << int32_t(0) << int32_t(1) << int32_t(0);
        ar << int32_t(7);
        // The fifth pair, 0.9 with colour 4, is the last one kept. The two after it must still be
        // read, or the switch that follows would be taken from the wrong bytes.
        for (int i = 0; i < 7; ++i)
            ar << 0.5 + i * 0.1 << uint32_t(i);
        ar << int32_t(1);
    });
    CResultShowKey o;
    EXPECT_TRUE(LoadBytes(old, [&](CArchive& ar) { o.Load(ar, 99); }));
    EXPECT_EQ(o.dFsMax, 2.0);
    EXPECT_EQ(o.dTMin, 3.0);
    EXPECT_EQ(o.dDepthMin, 4.0);
    // The old record has only an upper bound for Fs, so the lower one is blank.
    EXPECT_EQ(o.dFsMin, -9e32);
    EXPECT_EQ(o.nFsMode, 1);
    EXPECT_EQ(o.nDepthMode, 1);
    EXPECT_EQ(o.nShowMode, 1);
    EXPECT_EQ(o.nDrawMode, 1);
    EXPECT_NEAR(o.dLevel[4], 0.9, 1e-12);
    EXPECT_EQ(o.colorLevel[4], 4u);
    EXPECT_EQ(o.bFiltSeepage, 1);
    CResultShowKey again;
    EXPECT_TRUE(
        LoadBytes(StoreBytes([&](CArchive& ar) { o.Store(ar, 99); }), [&](CArchive& ar) { again.Load(ar, 99); }));
    EXPECT_TRUE(again.IsSame(&o));

    CRefPrint print;
    print.Default();
    EXPECT_EQ(print.values[3], 1);
    EXPECT_FALSE(print.IsPrintCalcCase(0, 1));
    EXPECT_FALSE(print.IsPrintCalcCase(0, 0));
    // values[30] switches on the output of case 0, which Default leaves off.
    print.values[30] = 1;
    EXPECT_TRUE(print.IsPrintCalcCase(0, 0));
}
