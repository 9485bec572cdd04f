/*
 * Checks how legends turn a PL value or a class number into a colour, name or grade, how they list
 * their classes and measure column widths, and how their records load. Lookups run on default or
 * preset tables, which the tests then alter entry by entry to show which field decides the result.
 * The record tests store at version 51 and read back, then feed older layouts and damaged counts.
 * Several tests reuse one object, so later expectations depend on the changes made before them.
 */
#include "common/ArchiveBytes.h"
#include "geometry/CommonFunc.h"
#include "map/DataLegend.h"
#include "map/DataZoning.h"

#include <gtest/gtest.h>

using namespace testsupport;

TEST(PLLegend, ColourOfAPLValue)
{
    CDataLegend legend;
    struct Case
    {
        double pl;
        COLORREF color;
    };
    // An upper limit belongs to its own class by default, so 0.5 and 1 share a colour. Values past
    // the last limit, such as 25, still get a colour, and a blank value is coloured like 0.
    const Case cases[] = {
        {0, RGB(200, 40, 255)},
        {0.5, RGB(160, 80, 200)},
        {1, RGB(160, 80, 200)},
        {19.5, RGB(255, 0, 0)},
        {25, RGB(255, 0, 0)},
        {BLANK_DOUBLE, RGB(200, 40, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(legend.GetColorPL(c.pl), c.color) << c.pl;

    legend.m_ColorPL[1].nSign = 1; // strictly less than 1
    // With the limit now exclusive, 1 no longer fits entry 1 and takes the colour of the following
    // class.
    EXPECT_EQ(legend.GetColorPL(1), RGB(120, 120, 160));
    legend.m_ColorPL[20].nUse = 0;
    // With entry 20 out of use, 25 is not left without a colour but gets that of another entry
    // still in use.
    EXPECT_EQ(legend.GetColorPL(25), RGB(255, 40, 0));
    for (tagCOLORPL& c : legend.m_ColorPL)
        c.nUse = 0;
    // With no entry in use there is nothing to fall back on, and the result is 0.
    EXPECT_EQ(legend.GetColorPL(3), 0u);
}

TEST(PLLegend, ListAndWidth)
{
    CDataLegend legend;
    EXPECT_EQ(legend.GetMaxLengthPL(false), 9); // the title's 10 characters less one
    EXPECT_EQ(legend.GetMaxLengthPL(true), 15);
    legend.m_Info.nDescend = 1;
    legend.m_ColorPL[3].nUse = 0;
    legend.m_ColorPL[5].nUse = 0;
    CUIntArray list;
    // Two of the 21 entries are off, leaving 19. The list holds entry indexes in descending order:
    // position 14 is entry 6, then 5 and 3 are skipped, so positions 15 and 16 are entries 4 and
    // 2.
    EXPECT_EQ(legend.GetColorListPL(list), 19);
    EXPECT_EQ(list[0], 20u);
    EXPECT_EQ(list[14], 6u);
    EXPECT_EQ(list[15], 4u);
    EXPECT_EQ(list[16], 2u);
    EXPECT_EQ(list[18], 0u);
}

TEST(PLLegend, RecordsByVersion)
{
    CDataLegend legend;
    legend.m_Info.strComment = u"注記";
    legend.m_Info.nText = 0;
    legend.m_Info.nGrade3 = 1;
    legend.m_nNorthPosition = 2;
    legend.m_nScaleShow = 0;
    legend.m_ColorPL[7].strName = u"七";
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { legend.Store(ar, 51); });
    CDataLegend back;
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 51); }));
    EXPECT_TRUE(back.IsSame(&legend));

    // Version 38: no comment or map title, no point text, and the north
    // arrow and scale go back to their initial values.
    const QByteArray v38 = StoreBytes([&](CArchive& ar) {
        ar << CString(u"題") << int32_t(0) << int32_t(50) << int32_t(1) << int32_t(0);
        for (int v : {4, 2, 60, 1, 70, 0})
            ar << int32_t(v);
        ar << int32_t(1) << int32_t(1) << int32_t(3) << uint32_t(255) << int32_t(1) << CString(u"x");
    });
    // The target still holds the version 51 values, such as point text 0, north position 2 and
    // scale display 0. The expectations below therefore show that loading resets fields the older
    // record lacks, rather than leaving them alone.
    ASSERT_TRUE(LoadBytes(v38, [&](CArchive& ar) { back.Load(ar, 38); }));
    EXPECT_EQ(back.m_Info.strTitle, CString(u"題"));
    EXPECT_EQ(back.m_Info.strMapTitle, CString(u"PL値に基づく液状化判定図"));
    EXPECT_EQ(back.m_Info.nAdjust, 50);
    EXPECT_EQ(back.m_Info.nText, 2);
    EXPECT_EQ(back.m_nSingle0, 4);
    EXPECT_EQ(back.m_nNorthPosition, 0);
    EXPECT_EQ(back.m_nScalePosition, 3);
    EXPECT_EQ(back.m_nScaleShow, 1);
    // The record carries a single class, which lands in entry 0; entry 1 has its default name.
    EXPECT_EQ(back.m_ColorPL[0].nValue, 3);
    EXPECT_EQ(back.m_ColorPL[1].strName, CString(u"～1"));

    CDataLegend old;
    old.m_Info.strTitle = u"kept?";
    // At version 36 the load succeeds on an empty archive, so it reads nothing, yet it still
    // replaces the title with the default.
    EXPECT_TRUE(LoadBytes(QByteArray(), [&](CArchive& ar) { old.Load(ar, 36); }));
    EXPECT_EQ(old.m_Info.strTitle, CString(u"PL値(液状化指数)"));

    QByteArray damaged = bytes;
    const QByteArray count21 = StoreBytes([](CArchive& ar) { ar << int32_t(21) << int32_t(1); });
    // The class count 21 is found by searching for it together with the 1 that follows it.
    // Overwriting its low byte makes it 22, one more than the legend can hold, and the failed load
    // must not change the title.
    const int at = bytes.indexOf(count21);
    ASSERT_GT(at, 0);
    damaged[at] = char(22);
    back.m_Info.strTitle = u"untouched";
    EXPECT_THROW(LoadBytes(damaged, [&](CArchive& ar) { back.Load(ar, 51); }), CArchiveException);
    EXPECT_EQ(back.m_Info.strTitle, CString(u"untouched"));
}

TEST(ZoningLegends, GradeThreeClassOfAPLValue)
{
    CDataZoning z;
    z.InfluenceFormat_Normal();
    struct Case
    {
        double pl;
        int quake;
        int grade;
    };
    // In this format 5 is still grade 1 and 5.001 is grade 2. The second argument selects the
    // limits: 15.5 is grade 3 with 0 but grade 2 with 1. A blank value or the selector 4 gives
    // grade 0.
    for (const Case& c : {Case {5, 0, 1}, Case {5.001, 0, 2}, Case {15.5, 0, 3}, Case {15.5, 1, 2},
             Case {BLANK_DOUBLE, 0, 0}, Case {3, 4, 0}})
        EXPECT_EQ(z.ChangePLToInfluence(c.pl, c.quake), c.grade) << c.pl << " " << c.quake;
    EXPECT_EQ(z.JudgePLStr(5, 0), CString(u"小"));
    EXPECT_EQ(z.JudgePLStr(15.5, 0), CString(u"極大"));

    z.InfluenceFormat_Osaka();
    // Here the limit belongs to the upper class instead: 4.99 is grade 1 and 5 is already grade 2.
    for (const Case& c : {Case {5, 0, 2}, Case {4.99, 0, 1}, Case {35, 3, 5}})
        EXPECT_EQ(z.JudgePL(c.pl, c.quake), c.grade) << c.pl;
    z.InfluenceFormat_Iwasaki();
    // In this format 0 has a grade of its own, and 0.1 is already in the next one.
    for (const Case& c : {Case {0, 0, 1}, Case {0.1, 0, 2}})
        EXPECT_EQ(z.JudgePL(c.pl, c.quake), c.grade) << c.pl;

    // Classes 0 and 1 map to 0, and 2 and 4 map to 1; numbers outside the range, 5 and -1, give
    // -1.
    for (auto [possible, exam] : {std::pair {1, 0}, {0, 0}, {2, 1}, {4, 1}, {5, -1}, {-1, -1}})
        EXPECT_EQ(CDataZoning::ChangePossibleToExam(possible), exam) << possible;
}

TEST(ZoningLegends, ClassesListsAndWidths)
{
    CDataZoning z;
    z.DefaultTopo();
    z.DefaultExam();
    z.PossibleFormat_Zoning();
    z.DefaultInfluence();
    EXPECT_EQ(z.GetZoningTopo(-1).strName, CString(u"除外領域"));
    // INT_MIN has no positive counterpart in an int, so a lookup that negated the number would
    // overflow; it must give the same excluded class as -1.
    EXPECT_EQ(z.GetZoningTopo(INT_MIN).strName, CString(u"除外領域"));
    EXPECT_EQ(z.GetZoningColor(0, 7), 0u);
    EXPECT_EQ(z.GetZoningColor(1, 1), RGB(200, 255, 200));
    EXPECT_EQ(z.GetZoningUse(59, 0), 0);
    EXPECT_EQ(z.GetZoningExam(5).strName, CString());

    CUIntArray list;
    z.m_Info[1].nDescend = 1;
    EXPECT_EQ(z.GetZoningListExam(list), 2);
    EXPECT_EQ(list[0], 1u);
    z.m_Exam[0].nUse = 0;
    EXPECT_EQ(z.GetZoningListExam(list), 1);
    EXPECT_EQ(z.GetZoningListTopo(list), 59);
    EXPECT_EQ(z.GetZoningListInfluence(list), 4);

    EXPECT_EQ(z.GetMaxLengthPossible(1, false), 3);
    EXPECT_EQ(z.GetMaxLengthPossible(2, false), 0);
    EXPECT_EQ(z.GetMaxLengthPossible(0, false), 5);

    for (tagZONINGTOPO& c : z.m_Topo)
        c.strName = u"六文字の名前";
    z.m_Info[0].strTitle = u"八文字の凡例題名";
    // The title counts one character less than its length, as in the PL legend: 8 - 1 = 7 beats
    // the 6-character names. With the one-character title below, the names decide and the width is
    // 6.
    EXPECT_EQ(z.GetMaxLengthTopo(false), 7);
    EXPECT_EQ(z.GetMaxLengthTopo(true), 15);
    z.m_Info[0].strTitle = u"短";
    EXPECT_EQ(z.GetMaxLengthTopo(false), 6);

    // Grade 3: the name column is shown, the level column hidden.
    EXPECT_EQ(z.GetMaxLengthInfluence(1, false), 0);
    EXPECT_EQ(z.GetMaxLengthInfluence(2, false), 15); // 液状化による影響は非常に大きい
    z.m_Info[3].nShowLevel = 1;
    EXPECT_EQ(z.GetMaxLengthInfluence(1, false), 7);
    // Column 0 stands for the whole width: 7 for the level, 15 for the name and 1 more make 23.
    EXPECT_EQ(z.GetMaxLengthInfluence(0, false), 23);

    EXPECT_TRUE(z.IsDataExist());
    CDataZoning empty;
    EXPECT_FALSE(empty.IsDataExist());
}

TEST(ZoningLegends, RecordsByVersion)
{
    CDataZoning z;
    z.DefaultTopo();
    z.DefaultExam();
    z.DefaultPossible();
    z.DefaultInfluence();
    z.DefaultCompose();
    z.m_Topo[40].strName = u"四十";
    z.m_Influence[2].dPL2 = 17.5;
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { z.Store(ar, 51); });
    CDataZoning back;
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 51); }));
    EXPECT_TRUE(back.IsSame(&z));
    EXPECT_EQ(back.m_Info[4].nAlpha, 128);

    // Version 50 knew 30 landform classes: the rest go out of use.
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 50); }));
    // Index 29 is the last of the 30 classes kept. Entry 40 loses the name stored above and turns
    // white, although the bytes are the same as before.
    EXPECT_EQ(back.m_Topo[29].nUse, 1);
    EXPECT_EQ(back.m_Topo[40].nUse, 0);
    EXPECT_EQ(back.m_Topo[40].strName, CString());
    EXPECT_EQ(back.m_Topo[40].crColor, RGB(255, 255, 255));

    // Version 37: full headers without the mesh background, which becomes 1.
    const QByteArray v37 = StoreBytes([](CArchive& ar) {
        // The leading 1 is the number of headers, so a single header follows, and the four zeros
        // at the end leave the class lists empty.
        ar << int32_t(1) << CString(u"c") << CString(u"t") << int32_t(100) << CString(u"m");
        for (int i = 0; i < 8; ++i)
            ar << int32_t(0);
        ar << uint32_t(0);
        for (int k = 0; k < 4; ++k)
            ar << int32_t(0);
    });
    // A value other than 1 is set first, so that the 1 expected after loading must come from the
    // load.
    back.m_Info[0].nBackMesh = 3;
    ASSERT_TRUE(LoadBytes(v37, [&](CArchive& ar) { back.Load(ar, 37); }));
    EXPECT_EQ(back.m_Info[0].nBackMesh, 1);
    EXPECT_EQ(back.m_Info[0].nAlpha, 100);
    EXPECT_EQ(back.m_Info[0].strMapTitle, CString(u"m"));

    // A count above the capacity is a damaged record; the legends stay.
    const QByteArray six = StoreBytes([](CArchive& ar) { ar << int32_t(6); });
    back.m_Info[0].strTitle = u"kept";
    EXPECT_THROW(LoadBytes(six, [&](CArchive& ar) { back.Load(ar, 51); }), CArchiveException);
    EXPECT_EQ(back.m_Info[0].strTitle, CString(u"kept"));
}
