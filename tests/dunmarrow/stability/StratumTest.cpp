// Stratum lines and the names of the levee strata.
#include "geometry/DPolyMArray.h"
#include "stability/SpBlock.h"
#include "stability/SpStratum.h"

#include "common/ArchiveBytes.h"

#include <gtest/gtest.h>

using namespace testsupport;

// Checks how the unique ID and the mode choose the displayed name. Mode 0 gives the plain kind
// name, mode 1 adds the downstream suffix for an ID ending in R, and mode 2 returns the stratum's
// own name. An ID that is not known, or is written in lower case, gives an empty name in modes 0
// and 1.
TEST(Stratum, KindNames)
{
    struct Case
    {
        const char16_t* id;
        int mode;
        const char16_t* name;
    };
    for (const Case& c : {Case {u"DODAI2R", 0, u"基礎地盤2"}, Case {u"DODAI2R", 1, u"基礎地盤2下流"},
             Case {u"TEITAI_MAINR", 3, u"ランダム下流"}, Case {u"BLOCK1", 1, u"裏込め材"},
             Case {u"USERSTRA000001", 0, u""}, Case {u"dodai2r", 1, u""}, Case {u"DODAI2R", 2, u"名前"}}) {
        CStratumProp p;
        p.uniqueId = CString(c.id);
        p.name = CString(u"名前");
        EXPECT_EQ(p.GetUniqueStratumName(c.mode), CString(c.name));
    }
}

TEST(Stratum, LinesListRecordAndEditing)
{
    CSpStratumArray list;
    CDPolyM poly;
    poly.AddNew(0, 1, 0);
    poly.AddNew(5, 2, 0);
    list.AddNew(&poly, CString(u"a"));
    // A line may be added without points. It still counts as an entry and goes through the record
    // with the others.
    list.AddNew(nullptr, CString(u"b"));
    list.AddNew(&poly, CString(u"c"));
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { list.Store(ar, 101); });
    CSpStratumArray back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_TRUE(back.IsSame(&list));
    EXPECT_THROW(LoadBytes(bytes.left(bytes.size() - 1), [&](CArchive& ar) { back.Load(ar, 101); }), CArchiveException);
    // The failed load must leave the three lines read before untouched.
    EXPECT_EQ(back.GetSize(), 3);

    EXPECT_EQ(list.Delete(2), 1);
    EXPECT_EQ(list.Delete(5), -1);
    EXPECT_EQ(list.GetSize(), 2);
    EXPECT_TRUE(list.IsNameDuplication(CString(u"b")));

    CDPolyMArray plain;
    // Plain polygons carry no names, so converting back numbers the lines from 1 and the names "a"
    // and "b" are lost.
    list.ConvertPolyArray(&plain);
    CSpStratumArray named;
    named.ConvertStratumArray(&plain);
    ASSERT_EQ(named.GetSize(), 2);
    EXPECT_EQ(named.GetAt(0)->name, CString(u"境界線 1"));
    EXPECT_EQ(named.GetAt(1)->name, CString(u"境界線 2"));
}

TEST(Stratum, BlockListLookupsAndDump)
{
    CSpBlockArray blocks;
    CSpBlock* a = blocks.AddNew();
    // This ring repeats its first corner at the end, and the one below does the same from another
    // start. Both visit the corners in the same order, so they must be recognised as one polygon.
    // The result is the index of the matching block, here 0.
    for (auto [x, y] : {std::pair {0.0, 0.0}, {4.0, 0.0}, {4.0, 2.0}, {0.0, 0.0}})
        a->AddNew(x, y, 0);
    a->stratumProp.uniqueId = CString(u"X");
    a->stratumProp.name = CString(u"砂");
    a->stratumProp.fl = 0.5;
    a->stratumProp.rl = 0.25;
    a->stratumProp.cEff = 10;
    a->stratumProp.phiEff = 30;
    CSpBlock turned;
    for (auto [x, y] : {std::pair {4.0, 2.0}, {0.0, 0.0}, {4.0, 0.0}, {4.0, 2.0}})
        turned.AddNew(x, y, 0);
    EXPECT_EQ(blocks.IsSamePolygonExist(&turned), 0);
    EXPECT_TRUE(blocks.IsExistSameID(CString(u"X")));
    EXPECT_FALSE(blocks.IsExistStraName(CString(u"粘土")));
    blocks.SetStratumKh(0.2);
    EXPECT_EQ(a->stratumProp.kh, 0.2);
    // The dump writes one line per block with six decimals and a closing line break. The
    // comparison covers the whole text, so a change of format or field order fails here.
    EXPECT_EQ(blocks.ToString(), CString(u"No=0 FL=0.500000 RL=0.250000 C'=10.000000 φ'=30.000000 NonLiquid=0\n"));
}
