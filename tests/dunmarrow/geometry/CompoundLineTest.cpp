#include "common/ArchiveBytes.h"
#include "PolyFixture.h"

#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "geometry/CompoundLine.h"
#include "geometry/PolyFunc.h"
#include "geometry/ViewInfo.h"

#include <cmath>

using namespace testsupport;

namespace {

// The slip line of the circle of centre (10, 5) and radius 4.
struct SlideArc : ::testing::Test
{
    CCompoundLine line;
    void SetUp() override { CreateSlideArc(CDPointM(10, 5), 4, &line); }
};

std::vector<int> Kinds(const CCompoundLine& line)
{
    std::vector<int> kinds;
    for (const auto& c : line.m_aCurve)
        kinds.push_back(c->kind);
    return kinds;
}

} // namespace

TEST_F(SlideArc, ShapeAndLookups)
{
    EXPECT_EQ(Text(line.m_aPoint), "(6,2005) (6,5) (14,5) (14,2005)");
    EXPECT_EQ(Kinds(line), (std::vector<int> {0, 2, 0, 0}));
    EXPECT_EQ(line.m_aCurve.GetAt(1)->branch, CQuadCurve::BranchLower);

    EXPECT_EQ(line.GetID(6.0), 0);
    EXPECT_EQ(line.GetID(14.0), 1);
    EXPECT_EQ(line.GetID(10.0), 1);
    EXPECT_EQ(line.GetID(20.0), -1);
    EXPECT_DOUBLE_EQ(line.GetY(10, false), 1);
    EXPECT_DOUBLE_EQ(line.GetY(6, false), 5);
    EXPECT_DOUBLE_EQ(line.GetY(6, true), 2005);
    EXPECT_EQ(line.GetY(30, false), BLANK_DOUBLE);
    EXPECT_DOUBLE_EQ(line.GetYmax(6, false), 2005);
    EXPECT_EQ(line.GetYmax(-1, false), BLANK_DOUBLE);

    // A point at a shared vertex belongs to the earlier segment.
    EXPECT_EQ(line.GetID(CDPointM(6, 5)), 0);
    EXPECT_EQ(line.GetID(CDPointM(10, 1)), 1);
    EXPECT_EQ(line.GetID(CDPointM(10, 9)), -1); // upper half: off the branch
    EXPECT_TRUE(line.IsCurve(10.0));
    EXPECT_FALSE(line.IsCurve(CDPointM(6, 100)));
    EXPECT_FALSE(line.IsCurve(CDPointM(50, 50)));
    EXPECT_TRUE(line.IsOnline(CDPointM(14, 100)));
    EXPECT_FALSE(line.IsOnline(CDPointM(10, 0)));
}

TEST_F(SlideArc, MadeOverAnotherLineAsAfresh)
{
    const QByteArray fresh = StoreBytes([&](CArchive& ar) { line.Store(ar, 101); });
    CCompoundLine over;
    CreateSlideArc(CDPointM(-3, 40), 11, &over);
    over.SetFlag(2, 5);
    over.m_aPoint.m_nUse = 2;
    over.m_aPoint.m_dArea = 7;
    over.m_aPoint.m_bClose = 1;
    CreateSlideArc(CDPointM(10, 5), 4, &over);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { over.Store(ar, 101); }), fresh);

    CCompoundLine shorter;
    shorter.AddData(CDPointM(0, 0), 0);
    shorter.AddData(CDPointM(1, 1), 0);
    CreateSlideArc(CDPointM(10, 5), 4, &shorter);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { shorter.Store(ar, 101); }), fresh);
}

TEST_F(SlideArc, APieceOfTwoVerticesReachesItsEndsWidened)
{
    // A piece of the arc given from right to left, as the whole line answers
    // within it and NEAREQUAL() beyond either end.
    const double x1 = 7, x2 = 13;
    CCompoundLine piece;
    piece.AddData(CDPointM(x2, line.GetY(x2, false)), *line.m_aCurve.GetAt(1), 0);
    piece.AddData(CDPointM(x1, line.GetY(x1, false)), 0);
    struct Case
    {
        double x;
        int id;
    };
    for (const Case c : {Case {10, 0}, Case {x1 - 5e-10, 0}, Case {x2 + 5e-10, 0}, Case {x1 - 2e-9, -1},
             Case {x2 + 2e-9, -1}, Case {BLANK_DOUBLE, -1}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(piece.GetID(c.x), c.id);
        const double y = piece.GetY(c.x, false);
        if (c.id < 0)
            EXPECT_EQ(y, BLANK_DOUBLE);
        else
            EXPECT_EQ(y, line.GetY(c.x, false));
        EXPECT_EQ(piece.GetAngle(c.x, false), c.id < 0 ? BLANK_DOUBLE : line.GetAngle(c.x, false));
    }
}

TEST_F(SlideArc, Measures)
{
    EXPECT_NEAR(line.GetLength(6, 14), 4 * M_PI, 1e-9);
    EXPECT_NEAR(line.GetKoArea(6, 14), 8 * M_PI, 1e-9);
    EXPECT_NEAR(line.GetLength(6, 10), 2 * M_PI, 1e-9);
    // Chord to arc area of the half disc sits 4r/(3 pi) below the centre.
    const CDPointM g = line.GetKoCenterBalance(6, 14);
    EXPECT_NEAR(g.x, 10, 1e-9);
    EXPECT_NEAR(g.y, 5 - 16 / (3 * M_PI), 1e-9);
    EXPECT_EQ(line.GetLength(30, 40), 0);
    EXPECT_EQ(line.GetKoArea(6, 6), 0); // on the straight leg
    EXPECT_FALSE(line.GetKoCenterBalance(6, 6).IsValid());

    EXPECT_NEAR(line.GetAngle(10, false), 0, 1e-12);
    EXPECT_NEAR(line.GetAngle(10 + 4 * std::sin(M_PI / 4), false), M_PI / 4, 1e-9);
    EXPECT_NEAR(line.GetAngle(6, false), -M_PI / 2, 1e-12); // the left leg runs downwards

    CDPointM centre;
    double radius = 0;
    line.GetCircle(centre, radius);
    EXPECT_EQ(centre, CDPointM(10, 5));
    EXPECT_DOUBLE_EQ(radius, 4);
}

TEST_F(SlideArc, MiddlePoints)
{
    EXPECT_EQ(line.GetCircleMiddlePoint(), CDPointM(10, 1));
    EXPECT_EQ(line.GetMiddlePoint(CDPointM(14, 10), CDPointM(14, 20)), CDPointM(14, 15));
    // Across a vertex: 4 along the leg, then 2 pi along the arc.
    const CDPointM m = line.GetMiddlePoint(CDPointM(6, 9), CDPointM(10, 1));
    EXPECT_NEAR(GetDistance(m, CDPointM(10, 5)), 4, 1e-9); // on the circle
    EXPECT_NEAR(std::atan2(m.y - 5, m.x - 10), -M_PI + (M_PI - 2) / 4, 1e-9);
    // Reversed order, or a point off the line: no answer.
    EXPECT_FALSE(line.GetMiddlePoint(CDPointM(14, 10), CDPointM(6, 9)).IsValid());
    EXPECT_FALSE(line.GetMiddlePoint(CDPointM(0, 0), CDPointM(14, 10)).IsValid());
}

TEST_F(SlideArc, CrossingsWithAGroundLine)
{
    CDPolyM ground, out;
    Fill(ground, {{0, 3}, {20, 3}});
    line.GetCrossPointAry(&ground, out, 0);
    ASSERT_EQ(out.GetSize(), 2);
    const double dx = std::sqrt(12.0);
    double x0 = out.GetPoint(0).x, x1 = out.GetPoint(1).x;
    if (x0 > x1)
        std::swap(x0, x1);
    EXPECT_NEAR(x0, 10 - dx, 1e-9);
    EXPECT_NEAR(x1, 10 + dx, 1e-9);

    // A ground line above the circle meets only the legs.
    Fill(ground, {{0, 8}, {20, 8}});
    line.GetCrossPointAry(&ground, out, 0);
    EXPECT_EQ(Text(out), "(6,8) (14,8)");
    // A sloping line through the vertex between the left leg and the arc,
    // crossing the arc again at (12.4, 1.8). The vertex is found by both
    // segments; callers take the extremes or merge after sorting.
    line.GetCrossPointAry(CDLineM(CDPointM(0, 8), CDPointM(20, -2)), out, 0);
    out.SortArrayX(true);
    out.DeleteSamePoint(0.001);
    EXPECT_EQ(Text(out), "(6,5) (12.4,1.8)");
    // The circle beyond its segment does not count.
    CCompoundLine part;
    line.GetCutCompound(CDPointM(6, 5), CDPointM(10, 1), &part);
    Fill(ground, {{0, 3}, {20, 3}});
    part.GetCrossPointAry(&ground, out, 0);
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_NEAR(out.GetPoint(0).x, 10 - dx, 1e-9);
}

TEST_F(SlideArc, ALegFindsWhatItsSegmentFindsOfALineThatJustReachesIt)
{
    // Lines ending on the left leg, just short of it within the tolerance
    // and beyond it, and lines passing just over and under its top end: the
    // slip line skips a leg only where the leg alone finds nothing.
    const double t = NEAREQUAL();
    const std::vector<Coords> lines = {{{0, 8}, {6, 8}}, {{0, 8}, {6 - 0.4 * t, 8}}, {{0, 8}, {6 - 3 * t, 8}},
        {{0, 2005 - 0.4 * t}, {6, 2005 - 0.4 * t}}, {{0, 2005 + 0.4 * t}, {6, 2005 + 0.4 * t}},
        {{0, 2005 + 3 * t}, {6, 2005 + 3 * t}}, {{6 + 0.4 * t, 3000}, {6 + 0.4 * t, 2004}}};
    const CDLineM leg(CDPointM(6, 2005), CDPointM(6, 5));
    for (const auto& points : lines) {
        CDPolyM ground, out, alone;
        Fill(ground, points);
        line.GetCrossPointAry(&ground, out, 0);
        CrossPointAry(&ground, &leg, alone, 0);
        EXPECT_EQ(Text(out), Text(alone)) << Text(ground);
    }
    // A long segment's own test lets a crossing pass beyond its end by a
    // share of its length, far more than a short piece's test does.
    CCompoundLine stub;
    stub.AddData(CDPointM(6, 9), 0);
    stub.AddData(CDPointM(6, 7), 0);
    CDPolyM ground, out;
    Fill(ground, {{-1e6, 2 - 1e6}, {6 - 5e-8, 8 - 5e-8}});
    stub.GetCrossPointAry(&ground, out, 0);
    EXPECT_EQ(Text(out), "(6,8)");
}

TEST_F(SlideArc, CuttingOutAPart)
{
    CCompoundLine part;
    line.GetCutCompound(CDPointM(6, 5), CDPointM(10, 1), &part);
    EXPECT_EQ(Text(part.m_aPoint), "(6,5) (6,5) (10,1)");
    EXPECT_EQ(Kinds(part), (std::vector<int> {0, 2, 0}));

    line.GetCutCompound(CDPointM(10, 1), CDPointM(14, 100), &part);
    EXPECT_EQ(Text(part.m_aPoint), "(10,1) (14,5) (14,100)");
    EXPECT_EQ(Kinds(part), (std::vector<int> {2, 0, 0}));

    line.GetCutCompound(CDPointM(0, 0), CDPointM(14, 100), &part);
    EXPECT_EQ(part.GetSize(), 0);
}

TEST_F(SlideArc, OverhangContactAndDirection)
{
    EXPECT_TRUE(line.IsOverhang());
    CCompoundLine plain;
    plain.AddData(CDPointM(0, 0), 0);
    plain.AddData(CDPointM(5, 2), 0);
    plain.AddData(CDPointM(10, 1), 0);
    EXPECT_FALSE(plain.IsOverhang());
    plain.AddData(CDPointM(9, 3), 0);
    EXPECT_TRUE(plain.IsOverhang());

    // The arc's bottom touches a horizontal line; a sloping line crosses it.
    const CDLineM flat(CDPointM(0, 1), CDPointM(20, 1));
    EXPECT_TRUE(line.IsContactPoint(CDPointM(10, 1), flat, false));
    EXPECT_FALSE(line.IsContactPoint(CDPointM(10, 1), CDLineM(CDPointM(0, 0), CDPointM(20, 2)), false));
    EXPECT_FALSE(line.IsContactPoint(CDPointM(10, 0), flat, false));
    // A line running left is the same direction as one running right.
    EXPECT_TRUE(line.IsContactPoint(CDPointM(10, 1), CDLineM(CDPointM(20, 1), CDPointM(0, 1)), false));

    EXPECT_TRUE(line.IsRightUpper());
    CCompoundLine down;
    down.AddData(CDPointM(0, 5), 0);
    down.AddData(CDPointM(10, 0), 0);
    EXPECT_FALSE(down.IsRightUpper());
    EXPECT_TRUE(CCompoundLine().IsRightUpper());
}

TEST_F(SlideArc, EndingAtAPoint)
{
    CCompoundLine l2;
    CreateSlideArc2(CDPointM(10, 5), 4, CDPointM(10, 1), true, &l2);
    EXPECT_EQ(Text(l2.m_aPoint), "(10,2001) (10,1) (14,5) (14,2005)");
    EXPECT_EQ(Kinds(l2), (std::vector<int> {0, 2, 0, 0}));
    CreateSlideArc2(CDPointM(10, 5), 4, CDPointM(10, 1), false, &l2);
    EXPECT_EQ(Text(l2.m_aPoint), "(6,2005) (6,5) (10,1) (10,2001)");
    EXPECT_EQ(Kinds(l2), (std::vector<int> {0, 2, 0, 0}));
    EXPECT_NEAR(l2.GetLength(6, 10), 2 * M_PI, 1e-9);
}

TEST_F(SlideArc, EditingCopyAndArchive)
{
    CCompoundLine copy;
    copy.Copy(&line);
    EXPECT_TRUE(copy.IsSame(&line));
    EXPECT_TRUE(copy.IsValid());
    copy.InsertData(1, CDPointM(6, 50), 7);
    EXPECT_EQ(Text(copy.m_aPoint), "(6,2005) (6,50) (6,5) (14,5) (14,2005)");
    EXPECT_EQ(Kinds(copy), (std::vector<int> {0, 0, 2, 0, 0}));
    EXPECT_EQ(copy.m_aPoint.GetAt(1)->flag, 7);
    copy.InsertData(99, CDPointM(20, 0), 0);
    EXPECT_EQ(copy.GetSize(), 6);
    copy.SetFlag(0, 3);
    copy.SetFlag(99, 3);
    EXPECT_EQ(copy.m_aPoint.GetAt(0)->flag, 3);
    EXPECT_FALSE(copy.IsSame(&line));
    EXPECT_FALSE(CCompoundLine().IsValid());

    const QByteArray bytes = StoreBytes([&](CArchive& ar) { line.Store(ar, 101); });
    CCompoundLine loaded;
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Load(ar, 101); });
    EXPECT_TRUE(loaded.IsSame(&line));
    // Points record (use, area, closed, count, 4 x 20 bytes), then the
    // curves (count, kind and branch each, six coefficients for the circle).
    EXPECT_EQ(bytes.size(), 4 + 8 + 4 + 4 + 4 * 20 + 4 + 4 * 8 + 6 * 8);
    // A short record fails as an archive error.
    EXPECT_THROW(
        LoadBytes(bytes.left(bytes.size() - 3), [&](CArchive& ar) { loaded.Load(ar, 101); }), CArchiveException);
}

TEST_F(SlideArc, DrawsLegsAsLinesAndTheArcAsOneArc)
{
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);
    CViewInfo view;
    view._dc = &dc;
    view._rectD = CRect(0, 0, 500, 400);
    view._rectL = CRect(0, 0, 1000, -800);
    view.SetRange(0, 0, 20, 10);
    view.SetStandardRect();
    view.SetGridRect();
    line.Draw(&view, true);
    EXPECT_EQ(rec.Count(DCRecord::Arc), 1);
    EXPECT_EQ(rec.Count(DCRecord::Polyline), 3);
    // The arc runs from the left end of the diameter to the right end.
    const DCRecord arc = rec.OfKind(DCRecord::Arc).front();
    EXPECT_LT(arc.start.x, arc.end.x);
    rec.Clear();
    line.Draw(&view, false);
    EXPECT_EQ(rec.Count(DCRecord::Polyline), 5); // with the two radii
}
