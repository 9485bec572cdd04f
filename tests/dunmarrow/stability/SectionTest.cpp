// The cross-section of a case: stratum recognition, FL areas and the terrain
// records.
#include "model/DanmenTikei.h"
#include "stability/PrmFlArea.h"
#include "stability/PrmSection.h"

#include "common/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace testsupport;

namespace {

void Line(CDPolyM& poly, std::initializer_list<std::pair<double, double>> pts)
{
    for (const auto& [x, y] : pts)
        poly.AddNew(x, y, 0);
}

void AddStratum(CPrmSection& s, double y)
{
    CDPolyM line;
    Line(line, {{0, y}, {20, y}});
    s.danmenTikei.strata.AddNew(&line, CString(u"line"));
}

CPrmSection& LayeredSection(CPrmSection& s)
{
    Line(s.danmenTikei.ground, {{0, 10}, {20, 10}});
    AddStratum(s, 5);
    return s;
}

} // namespace

TEST(StratumRecognition, NamesKeepsAndSplits)
{
    CPrmSection s;
    EXPECT_FALSE(s.CreatePolygon(0)); // no terrain line
    LayeredSection(s);
    ASSERT_TRUE(s.CreatePolygon(0));
    CSpBlockArray& blocks = s.danmenTikei.blocks;
    ASSERT_EQ(blocks.GetSize(), 2);
    EXPECT_EQ(blocks.GetAt(0)->stratumProp.uniqueId, CString(u"USERSTRA000001"));
    EXPECT_EQ(blocks.GetAt(0)->stratumProp.name, CString(u"地層1"));
    EXPECT_GT(blocks.GetAt(0)->innerPoint.y, 5); // from the top down
    EXPECT_EQ(blocks.GetAt(1)->stratumProp.uniqueId, CString(u"USERSTRA000002"));
    EXPECT_EQ(blocks.GetAt(1)->stratumProp.name, CString(u"地層2"));

    // Recognising again keeps everything.
    blocks.GetAt(1)->stratumProp.gammaT1 = 18;
    blocks.GetAt(1)->stratumProp.name = CString(u"砂");
    CSpBlockArray before;
    before.Copy(&blocks);
    ASSERT_TRUE(s.CreatePolygon(0));
    EXPECT_TRUE(blocks.IsSame(&before));

    // A split block: the higher half keeps the ID, both halves the name.
    AddStratum(s, 2.5);
    ASSERT_TRUE(s.CreatePolygon(0));
    ASSERT_EQ(blocks.GetSize(), 3);
    EXPECT_EQ(blocks.GetAt(1)->stratumProp.uniqueId, CString(u"USERSTRA000002"));
    EXPECT_EQ(blocks.GetAt(2)->stratumProp.uniqueId, CString(u"USERSTRA000003"));
    EXPECT_EQ(blocks.GetAt(1)->stratumProp.name, CString(u"砂"));
    EXPECT_EQ(blocks.GetAt(2)->stratumProp.name, CString(u"砂"));
    EXPECT_EQ(blocks.GetAt(2)->stratumProp.gammaT1, 18);

    EXPECT_EQ(s.GetEditBottom(), 2.5);
    const CDPointM near = s.GetNearPointSimple(CDPointM(19, 3));
    EXPECT_EQ(near.x, 20);
    EXPECT_EQ(near.y, 2.5);
    CPrmSection empty;
    EXPECT_FALSE(empty.GetNearPointSimple(CDPointM(0, 0)).IsValid());
}

// Where the recognition closes the section: a whole metre below its lowest
// point or the grid's bottom, unless a boundary drawn below the whole ground
// is the lowest of all and the grid goes no lower; the section then closes
// at that boundary, and its bands are all the strata there are.
TEST(StratumRecognition, ClosesAtABaseBoundaryTypedAtAFractionOfAMetre)
{
    const double blank = BLANK_DOUBLE;
    struct Case
    {
        const char* what;
        std::vector<double> strata; // flat boundaries from x 0 to 20
        double grid;
        double bottom;
    } cases[] = {
        {"ground only", {}, 0, 0},
        {"ground only, grid above its lowest point", {}, 10.5, 10},
        {"a boundary at -11.5", {5, -11.5}, 0, -11.5},
        {"a boundary at -11.5 and no grid bound", {5, -11.5}, blank, -11.5},
        {"a boundary at -11.5, the grid lower", {5, -11.5}, -11.7, -12},
        {"a boundary at -11.5, the grid at it", {5, -11.5}, -11.5, -11.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPrmSection s;
        Line(s.danmenTikei.ground, {{0, 10.5}, {20, 10.5}});
        for (double y : c.strata)
            AddStratum(s, y);
        EXPECT_DOUBLE_EQ(s.GetRecognitionBottom(c.grid), c.bottom);
    }
    // Two bands between the ground, the boundaries and the base, and no
    // sliver below the base.
    CPrmSection s;
    Line(s.danmenTikei.ground, {{0, 10.5}, {20, 10.5}});
    AddStratum(s, 5);
    AddStratum(s, -11.5);
    ASSERT_TRUE(s.CreatePolygon(s.GetRecognitionBottom(0)));
    ASSERT_EQ(s.danmenTikei.blocks.GetSize(), 2);
    double area = 0;
    for (int i = 0; i < 2; ++i)
        area += s.danmenTikei.blocks.GetAt(i)->GetArea();
    EXPECT_NEAR(area, 20 * (10.5 + 11.5), 1e-9);
}

TEST(FlAreas, DivisionLinesAndAreas)
{
    CPrmSection s;
    LayeredSection(s);
    ASSERT_TRUE(s.CreatePolygon(0));
    CDanmenTikei& t = s.danmenTikei;
    t.blocks.GetAt(1)->stratumProp.nonLiquid = 1; // the lower block
    double top = 0, bottom = 0;
    CDPolyMArray polygons;
    t.GetFlAreaPoly(top, bottom, polygons);
    EXPECT_EQ(top, 10);
    EXPECT_EQ(bottom, 0);
    EXPECT_EQ(polygons.GetSize(), 2);

    CPrmFlArea& fl = t.flArea;
    // Without lines the FL areas are the liquefiable blocks.
    fl.CreateFlArea(t.blocks);
    ASSERT_EQ(fl.areaBlocks.GetSize(), 1);
    EXPECT_EQ(fl.areaBlocks.GetAt(0)->stratumProp.uniqueId, t.blocks.GetAt(0)->stratumProp.uniqueId);

    EXPECT_FALSE(fl.AddFlXPos(-5, top, bottom, polygons)); // left of all blocks
    ASSERT_TRUE(fl.AddFlXPos(10.0, top, bottom, polygons));
    EXPECT_FALSE(fl.AddFlXPos(10.0005, top, bottom, polygons));
    ASSERT_TRUE(fl.AddFlXPos(10.002, top, bottom, polygons));
    fl.DelFlXPos(1);
    fl.DelFlXPos(7);
    ASSERT_EQ(fl.lines.GetSize(), 1);
    CPrmFlXPos* line = fl.lines.GetAt(0);
    EXPECT_EQ(line->pieceCount, 2);
    EXPECT_EQ(line->line.GetStartPoint().y, 0);
    EXPECT_EQ(line->line.GetEndPoint().y, 10);

    // The piece in the non-liquefied block is switched off; the line still cuts.
    fl.DisableFlLine(t.blocks);
    EXPECT_EQ(line->pieces.GetAt(0)->m_nUse, 1);
    EXPECT_EQ(line->pieces.GetAt(1)->m_nUse, 0);
    fl.CreateFlArea(t.blocks);
    EXPECT_EQ(fl.areaBlocks.GetSize(), 2);

    line->ResetLine();
    EXPECT_FALSE(line->IsEnabled());
    line->ResetLine();
    EXPECT_EQ(line->pieces.GetAt(0)->m_nUse, 0);
    EXPECT_FALSE(fl.IsDelLine(10, 5, 1, nullptr));
    EXPECT_FALSE(fl.EdtFlXPos(10, 5, 1));

    // Moved blocks: the terrain rebuilds lines and areas.
    t.RefreshFlArea();
    ASSERT_EQ(fl.lines.GetSize(), 1);
    EXPECT_EQ(fl.lines.GetAt(0)->pieces.GetAt(0)->m_nUse, 1);
    EXPECT_EQ(fl.areaBlocks.GetSize(), 2);

    fl.AddFlXPos(4, top, bottom, polygons);
    fl.lines.SortArrayX(false);
    EXPECT_EQ(fl.lines.GetAt(0)->x, 10);

    const QByteArray bytes = StoreBytes([&](CArchive& ar) { fl.Store(ar, 101); });
    CPrmFlArea back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_TRUE(back.IsSame(&fl));
    EXPECT_THROW(LoadBytes(bytes.left(bytes.size() - 1), [&](CArchive& ar) { back.Load(ar, 101); }), CArchiveException);
    EXPECT_TRUE(back.IsSame(&fl));
}

TEST(SectionTerrain, RecordsAtEveryLayout)
{
    CPrmSection s;
    LayeredSection(s);
    ASSERT_TRUE(s.CreatePolygon(0));
    CDanmenTikei& t = s.danmenTikei;
    Line(t.water, {{0, 8}, {20, 8}});
    Line(t.crack, {{2, 10}, {2, 9}});
    CSpLoad* load = t.loads.AddNew(CString(u"荷重1"));
    load->dX1 = 1;
    load->dX2 = 4;
    load->dQ1 = load->dQ2 = 10;
    t.fixedLoads[3].AddNew(5, 10, 0);
    t.segments.AddNew()->SetLinePoint(CDPointM(0, 0), CDPointM(1, 1));
    Line(*t.polygonsA.AddNew(), {{1, 1}});
    t.RefreshFlArea();

    // Current layout: stored, loaded and stored again identically; the
    // fixed loads are not part of it.
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { t.Store(ar, 101); });
    CDanmenTikei back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_TRUE(back.IsSame(&t));
    EXPECT_EQ(back.fixedLoads[3].GetSize(), 0);
    EXPECT_EQ(back.segments.GetSize(), 1);
    EXPECT_EQ(back.polygonsA.GetSize(), 1);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Store(ar, 101); }), bytes);

    // A truncated record changes nothing.
    EXPECT_THROW(LoadBytes(bytes.left(bytes.size() / 2), [&](CArchive& ar) { back.Load(ar, 101); }), CArchiveException);
    EXPECT_TRUE(back.IsSame(&t));

    // Version 99: ten fixed loads and no load list.
    const QByteArray old = StoreBytes([&](CArchive& ar) { t.Store(ar, 99); });
    CDanmenTikei o;
    o.loads.AddNew(CString(u"kept"));
    EXPECT_TRUE(LoadBytes(old, [&](CArchive& ar) { o.Load(ar, 99); }));
    EXPECT_EQ(o.loads.GetSize(), 1); // not in the record: kept
    EXPECT_EQ(o.fixedLoads[3].GetSize(), 1);
    EXPECT_TRUE(o.blocks.IsSame(&t.blocks));
    EXPECT_TRUE(o.flArea.IsSame(&t.flArea));
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { o.Store(ar, 99); }), old);

    // Version 6, built by hand: the stratum lines are plain polylines.
    const QByteArray v6 = StoreBytes([&](CArchive& ar) {
        t.ground.Store(ar);
        CDPolyMArray plain;
        t.strata.ConvertPolyArray(&plain);
        plain.Store(ar);
        ar << int32_t(0); // blocks
        t.water.Store(ar);
        t.crack.Store(ar);
        ar << int32_t(0) << int32_t(0) << int32_t(0); // polygon lists, segments
        ar << int32_t(10);
        for (const CSpLoad& l : t.fixedLoads)
            static_cast<const CDPolyM&>(l).Store(ar);
        ar << int32_t(0) << int32_t(0); // FL lines and areas
    });
    CDanmenTikei o6;
    EXPECT_TRUE(LoadBytes(v6, [&](CArchive& ar) { o6.Load(ar, 6); }));
    ASSERT_EQ(o6.strata.GetSize(), 1);
    EXPECT_EQ(o6.strata.GetAt(0)->name, CString(u"境界線 1"));
    EXPECT_TRUE(o6.ground.IsSame(&t.ground, true));
    EXPECT_EQ(o6.fixedLoads[3].GetSize(), 1);
    EXPECT_EQ(o6.fixedLoads[3].bCase[0], 1);

    // An older record with a fixed-load count above ten fails and changes nothing.
    QByteArray bad = StoreBytes([&](CArchive& ar) {
        CDanmenTikei e;
        e.ground.Store(ar);
        e.strata.Store(ar, 99);
        e.blocks.Store(ar, 99);
        e.water.Store(ar);
        e.crack.Store(ar);
        e.polygonsA.Store(ar);
        e.polygonsB.Store(ar);
        e.segments.Store(ar);
        ar << int32_t(11);
    });
    EXPECT_THROW(LoadBytes(bad, [&](CArchive& ar) { back.Load(ar, 99); }), CArchiveException);
    EXPECT_TRUE(back.IsSame(&t));
}

TEST(SectionTerrain, CopiesAndTemporaryCrack)
{
    CPrmSection s;
    LayeredSection(s);
    ASSERT_TRUE(s.CreatePolygon(0));
    CDanmenTikei& t = s.danmenTikei;
    EXPECT_EQ(t.tmpCrackSet, 0);
    Line(t.tmpCrack, {{1, 1}, {2, 2}});
    t.SetCopyARNTmpCrack();
    EXPECT_EQ(t.crack.GetSize(), 0);
    t.tmpCrackSet = 1;
    t.SetCopyARNTmpCrack();
    EXPECT_EQ(t.crack.GetSize(), 2);

    CDanmenTikei copy(&t);
    EXPECT_EQ(copy.tmpCrackSet, 0);
    EXPECT_EQ(copy.tmpCrack.GetSize(), 0);
    EXPECT_TRUE(copy.IsSame(&t));

    // Soil constants from a section with more blocks; own flags and RL stay.
    CDanmenTikei other(&t);
    other.blocks.GetAt(0)->stratumProp.nonLiquid = 1;
    other.blocks.GetAt(0)->stratumProp.rl = 0.3;
    other.blocks.GetAt(0)->stratumProp.cEff = 12;
    other.blocks.AddBlock(other.blocks.GetAt(1))->stratumProp.nonLiquid = 1;
    t.CopyTisoProp(&other);
    ASSERT_EQ(t.blocks.GetSize(), 3);
    EXPECT_EQ(t.blocks.GetAt(0)->stratumProp.nonLiquid, 0);
    EXPECT_EQ(t.blocks.GetAt(0)->stratumProp.rl, -9e32);
    EXPECT_EQ(t.blocks.GetAt(0)->stratumProp.cEff, 12);
    EXPECT_EQ(t.blocks.GetAt(2)->stratumProp.nonLiquid, 1);

    CDPointM l, r, top, b;
    CDanmenTikei strataOnly;
    CDPolyM line;
    Line(line, {{-3, 1}, {4, 2}});
    strataOnly.strata.AddNew(&line, CString());
    strataOnly.GetRangePoint(l, r, top, b);
    EXPECT_EQ(l.x, -3);
    EXPECT_EQ(top.y, 2);
    CDanmenTikei none;
    none.GetRangePoint(l, r, top, b);
    EXPECT_FALSE(l.IsValid());
}
