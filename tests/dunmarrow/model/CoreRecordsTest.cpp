#include "RecordArchive.h"
#include "model/PrintInfo.h"
#include "model/ShowInfo.h"

#include <gtest/gtest.h>

using namespace testsupport;

TEST(ShowInfo, QuakeIdOfTheShownLevel)
{
    struct Case
    {
        int setType, level, type, id;
    };
    // Level 2 set under a level-3 standard reads as level 1 under others.
    const Case cases[]
        = {{5, 2, 0, 3}, {5, 0, 0, 2}, {5, 2, 5, 3}, {5, 1, 8, 2}, {5, 0, 7, 0}, {5, 2, 3, 1}, {5, 0, 9, 0}};
    for (const Case& c : cases) {
        tagSHOWINFO show;
        show.SetQuakeLevel(c.setType, c.level);
        EXPECT_EQ(show.GetQuakeID(c.type), c.id) << c.level << " " << c.type;
    }
    tagSHOWINFO show;
    show.SetQuakeLevel(2, 2); // not a level-3 standard: stored as 1
    EXPECT_EQ(show.nQuakeLevel, 1);
    EXPECT_EQ(show.GetQuakeLevelStr(0, true).ToQString(), QString::fromUtf8("［レベル2（タイプⅡ）地震動］"));
    EXPECT_EQ(show.GetQuakeLevelStr(2, false).ToQString(), QString::fromUtf8("レベル2地震動"));
}

TEST(ShowInfo, OnlyTheLevelIsStoredAndReadFromVersion60)
{
    tagSHOWINFO show;
    show.nQuakeLevel = 2;
    show.bMesh = 0;
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { show.Store(ar, 101); });
    EXPECT_EQ(bytes.size(), 4);
    tagSHOWINFO back;
    back.nQuakeLevel = 1;
    EXPECT_FALSE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 59); }));
    EXPECT_EQ(back.nQuakeLevel, 1);
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 60); }));
    EXPECT_EQ(back.nQuakeLevel, 2);
    EXPECT_EQ(back.bMesh, 1);
}

TEST(PrintInfo, PaperSizes)
{
    struct Case
    {
        int sheet, houkou;
        double w, h, dw, dh;
    };
    const Case cases[] = {{0, 1, 420, 297, 21960 / 56.7, 14400 / 56.7}, {0, 0, 297, 420, 15000 / 56.7, 21360 / 56.7},
        {1, 1, 297, 210, 15000 / 56.7, 9600 / 56.7}, {1, 0, 210, 297, 10080 / 56.7, 14520 / 56.7},
        {2, 1, 420, 297, 21960 / 56.7, 14400 / 56.7}};
    for (const Case& c : cases) {
        tagPRINTINFO p;
        p.nSheetSize = c.sheet;
        p.nHoukou = c.houkou;
        EXPECT_EQ(p.GetPaperSize().x, c.w);
        EXPECT_EQ(p.GetPaperSize().y, c.h);
        EXPECT_DOUBLE_EQ(p.GetDrawPaperSize().x, c.dw);
        EXPECT_DOUBLE_EQ(p.GetDrawPaperSize().y, c.dh);
    }
}

TEST(PrintInfo, StoredFieldsRoundTripAndOlderVersionsKeepTheRest)
{
    tagPRINTINFO p;
    p.nScale = 14;
    p.nSheetSize = 1;
    p.nHoukou = 0;
    p.bGamen = 1;
    p.bPLMap = 1;
    p.bHazard[2] = 1;
    p.bHazard[4] = 1;
    p.SetCenter(-1200.5, 3400.25);
    p.bKaisekiItem[1] = 1;
    p.bJudge = 1; // not stored
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { p.Store(ar, 101); });
    EXPECT_EQ(bytes.size(), 10 * 4 + 16 + 8);

    tagPRINTINFO back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Store(ar, 101); }), bytes);
    EXPECT_EQ(back.CenterX(), -1200.5);
    EXPECT_EQ(back.bJudge, 0);

    // Version 38 holds three ints; 39 to 41 lack the int of version 42.
    tagPRINTINFO old;
    old.bGamen = 1;
    old.bPLMap = 1;
    const QByteArray v38 = bytes.left(12);
    EXPECT_TRUE(LoadBytes(v38, [&](CArchive& ar) { old.Load(ar, 38); }));
    EXPECT_EQ(old.nScale, 14);
    EXPECT_EQ(old.nHoukou, 0);
    EXPECT_EQ(old.bGamen, 1);
    EXPECT_EQ(old.bPLMap, 0);
    QByteArray v41 = bytes;
    v41.remove(16, 4);
    tagPRINTINFO mid;
    EXPECT_TRUE(LoadBytes(v41, [&](CArchive& ar) { mid.Load(ar, 41); }));
    EXPECT_EQ(mid.bGamen, 1);
    EXPECT_EQ(mid.bPLMap, 0);
    EXPECT_EQ(mid.bHazard[2], 1);
    EXPECT_EQ(mid.CenterY(), 3400.25);
}

TEST(PrintItem, SecondHalfFromVersion52)
{
    tagPRINTITEM items;
    for (int i = 0; i < tagPRINTITEM::COUNT; ++i)
        items.bItem[i] = 0;
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { items.Store(ar, 101); });
    EXPECT_EQ(bytes.size(), 88);
    tagPRINTITEM v51;
    EXPECT_TRUE(LoadBytes(bytes.left(44), [&](CArchive& ar) { v51.Load(ar, 51); }));
    EXPECT_EQ(v51.bItem[10], 0);
    EXPECT_EQ(v51.bItem[11], 1);
    EXPECT_EQ(v51.bItem[21], 1);
    tagPRINTITEM v52;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { v52.Load(ar, 52); }));
    EXPECT_EQ(v52.bItem[21], 0);
}
