// Soil blocks, their stratum properties and the division lines' records.
#include "stability/PrmFlXPos.h"
#include "stability/SpBlock.h"

#include "common/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace testsupport;

namespace {

// Appends the corners in the given order without repeating the first one. The edge from the last
// corner back to the first is implied, which the inside test on the closing edge relies on.
void Ring(CSpBlock& b, std::initializer_list<std::pair<double, double>> ring)
{
    for (const auto& [x, y] : ring)
        b.AddNew(x, y, 0);
}

} // namespace

// Checks that the inner point lies within the outline and that points on an edge count as inside,
// for a rectangle, a concave outline and one without area.
TEST(SoilBlock, InnerPointAndInsideTest)
{
    CSpBlock b;
    Ring(b, {{0, 0}, {10, 0}, {10, 4}, {0, 4}});
    const CDPointM p = b.CalcInnerPoint();
    // The probe stands slightly right of the middle: (sin 0.8 + sin 0.9) / 200 is about 0.0075, so
    // x is about 5.075 on a width of 10. The y is the middle of the stretch from 0 to 4.
    EXPECT_NEAR(p.x, 10 * (0.5 + (std::sin(0.8) + std::sin(0.9)) / 200), 1e-9);
    EXPECT_NEAR(p.y, 2, 1e-3);
    EXPECT_TRUE(b.IsInside(p));
    EXPECT_TRUE(b.IsInside(CDPointM(10, 2))); // on an edge
    EXPECT_TRUE(b.IsInside(CDPointM(0, 2))); // on the closing edge
    EXPECT_FALSE(b.IsInside(CDPointM(11, 2)));

    // A U open upwards: the lowest stretch of the probe is its bottom.
    CSpBlock u;
    // Near x = 5 the outline is filled from y = 0 to 2, so the inner point is at about 1. The
    // point (5, 9) lies in the open notch, and (1, 9) in the left arm.
    Ring(u, {{0, 0}, {10, 0}, {10, 10}, {8, 10}, {8, 2}, {2, 2}, {2, 10}, {0, 10}});
    const CDPointM q = u.CalcInnerPoint();
    EXPECT_NEAR(q.y, 1, 1e-2);
    EXPECT_TRUE(u.IsInside(CDPointM(1, 9)));
    EXPECT_FALSE(u.IsInside(CDPointM(5, 9)));

    // Too small for a probe: only its edges count.
    CSpBlock line;
    Ring(line, {{0, 0}, {4, 0}});
    EXPECT_FALSE(line.CalcInnerPoint().IsValid());
    EXPECT_TRUE(line.IsInside(CDPointM(2, 0)));
    EXPECT_FALSE(line.IsInside(CDPointM(2, 1)));
}

TEST(SoilBlock, ListLookupsAndNames)
{
    CSpBlockArray blocks;
    CDPointM l, r, t, bt;
    // An empty list has no extent and leaves the points invalid, so a caller has to check them
    // before use.
    blocks.GetRangePoint(l, r, t, bt);
    EXPECT_FALSE(l.IsValid());
    Ring(*blocks.AddNew(), {{0, 0}, {10, 0}, {10, 4}, {0, 4}});
    Ring(*blocks.AddNew(), {{10, 0}, {20, 0}, {20, 6}, {10, 4}});
    blocks.GetAt(1)->stratumProp.nonLiquid = 1;
    // A point on the shared edge belongs to the earlier block.
    EXPECT_EQ(blocks.IsInslide(CDPointM(10, 2)), 0);
    EXPECT_EQ(blocks.GetBlock(CDPointM(15, 1)), blocks.GetAt(1));
    EXPECT_EQ(blocks.GetBlock(CDPointM()), nullptr);
    blocks.GetRangePoint(l, r, t, bt);
    // Both (20, 0) and (20, 6) are furthest right. The one met first is kept.
    EXPECT_EQ(r, CDPointM(20, 0));
    EXPECT_EQ(t, CDPointM(20, 6));

    blocks.RenameStratumUniqueID(CString("LIQBEFORE"));
    // The new ID is the prefix followed by the block's zero-based index in six digits, and the
    // lookup by ID below finds blocks under these new names.
    EXPECT_EQ(blocks.GetAt(1)->stratumProp.uniqueId, CString("LIQBEFORE000001"));
    EXPECT_EQ(blocks.GetBlock(CString("LIQBEFORE000000")), blocks.GetAt(0));
    blocks.NormalizeParameter();
    // NormalizeParameter derives liquefiable from nonLiquid: the block marked nonLiquid gets 0,
    // the other gets 1.
    EXPECT_EQ(blocks.GetAt(0)->stratumProp.liquefiable, 1);
    EXPECT_EQ(blocks.GetAt(1)->stratumProp.liquefiable, 0);
    EXPECT_FALSE(blocks.IsValid()); // unit weights and strength missing
    for (const auto& b : blocks) {
        CStratumProp& s = b->stratumProp;
        s.gammaT1 = 18;
        s.gammaT2 = 19;
        s.phiEff = 30;
        s.cEff = 0;
    }
    // A cohesion of 0 counts as given. The first block is liquefiable and has had no FL set, yet
    // the list is valid, so this check does not ask for FL.
    EXPECT_TRUE(blocks.IsValid());
}

TEST(SoilBlock, RecordsRoundTripAndOlderVersions)
{
    CSpBlockArray blocks;
    CSpBlock* b = blocks.AddNew();
    Ring(*b, {{0, 0}, {10, 0}, {10, 4}, {0, 4}});
    b->CalcInnerPoint();
    b->measureKind = 2;
    b->stratumProp.name = CString("砂質土");
    b->stratumProp.fl = 0.8;
    b->stratumProp.ru = 0.3;
    CDPolyM* hole = b->innerRings.AddNew();
    hole->AddNew(4, 1, 0);
    hole->AddNew(6, 1, 0);
    hole->AddNew(5, 2, 0);
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { blocks.Store(ar, 101); });
    CSpBlockArray back;
    LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); });
    ASSERT_EQ(back.GetSize(), 1);
    EXPECT_TRUE(back.IsSame(&blocks));
    // These two are checked on their own, so that the test does not depend on IsSame comparing
    // them.
    EXPECT_EQ(back.GetAt(0)->measureKind, 2);
    EXPECT_EQ(back.GetAt(0)->m_bClose, 1);

    // A record of version 54 ends before the measure kind.
    CSpBlockArray older;
    // The measure kind is the last field, so cutting its 4 bytes from the single block's record
    // gives the older layout. Reading with version 54 must stop before it and leave the default 0.
    // A field added after it would break this shortcut.
    LoadBytes(bytes.left(bytes.size() - 4), [&](CArchive& ar) { older.Load(ar, 54); });
    ASSERT_EQ(older.GetSize(), 1);
    EXPECT_EQ(older.GetAt(0)->measureKind, 0);
    EXPECT_DOUBLE_EQ(older.GetAt(0)->stratumProp.ru, 0.3);
    // Two bytes short, the measure kind is cut in half, and reading at the current version must
    // throw instead of giving a partial value.
    EXPECT_THROW(
        LoadBytes(bytes.left(bytes.size() - 2), [&](CArchive& ar) { older.Load(ar, 101); }), CArchiveException);
}

TEST(SoilBlock, StratumComparisons)
{
    CStratumProp a, b;
    EXPECT_FALSE(a.IsValid(0, 0, 0, -1));
    a.uniqueId = CString("USERSTRA000001");
    a.gammaT1 = 18;
    a.gammaT2 = 19;
    a.phiEff = 30;
    a.cEff = 5;
    EXPECT_TRUE(a.IsValid(0, 0, 0, -1));
    a.liquefiable = 1;
    EXPECT_FALSE(a.IsValid(0, 0, 1, 0)); // FL input asks for FL
    b = a;
    b.uniqueId = CString("X");
    b.liquefiable = 0;
    b.extraText = CString("t");
    // With true, the comparison passes over the ID, the liquefiable flag and the extra text, which
    // all differ here. With false at least one of them counts, and FL counts even with true.
    EXPECT_TRUE(a.IsSame(&b, true));
    EXPECT_FALSE(a.IsSame(&b, false));
    b.fl = 1.2;
    EXPECT_FALSE(a.IsSame(&b, true));
    // The effective weight is taken from gammaT2, not gammaT1: 19 - 9.81 = 9.19.
    EXPECT_NEAR(a.GetEffectiveWeight(9.81), 9.19, 1e-12);
}

TEST(SoilBlock, DivisionLineRecordAndList)
{
    CPrmFlXPosArray lines;
    auto line = std::make_unique<CPrmFlXPos>();
    EXPECT_FALSE(line->IsEnabled());
    line->x = 5;
    line->line.SetLinePoint(CDPointM(5, 0), CDPointM(5, 4));
    line->crossPoints.AddNew(5, 0, 0);
    line->crossPoints.AddNew(5, 4, 0);
    line->pieceCount = 1;
    line->pieces.AddNew()->m_nUse = 1;
    EXPECT_FALSE(line->IsEnabled());
    // A line with position, points and a piece in use is still not enabled. It becomes so once its
    // flags are set to 0, so 0 is the enabling value here.
    line->SetFlagAryAll(0);
    EXPECT_TRUE(line->IsEnabled());
    // The list takes ownership, so the moved pointer must not be used afterwards.
    EXPECT_TRUE(lines.AddFlX(std::move(line)));
    auto near = std::make_unique<CPrmFlXPos>();
    // This x is 0.0005 away from the stored 5, close enough to be refused as a line already there.
    // The list therefore still has one entry when it is written.
    near->x = 5.0005;
    EXPECT_FALSE(lines.AddFlX(std::move(near)));

    const QByteArray bytes = StoreBytes([&](CArchive& ar) { lines.Store(ar, 101); });
    CPrmFlXPosArray back;
    LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); });
    ASSERT_EQ(back.GetSize(), 1);
    EXPECT_EQ(back.GetAt(0)->x, 5);
    EXPECT_EQ(back.GetAt(0)->pieceCount, 1);
    EXPECT_TRUE(back.GetAt(0)->IsEnabled());
    EXPECT_EQ(back.GetAt(0)->line.GetEndPoint(), CDPointM(5, 4));
}
