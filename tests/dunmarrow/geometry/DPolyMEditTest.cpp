#include "PolyFixture.h"

#include <cmath>

using namespace testsupport;

using FlagList = std::vector<int>;

TEST(PolyCross, CrossingLinesGainTheNodeBoth)
{
    CDPolyM a, b;
    Fill(a, {{0, 0}, {10, 0}});
    Fill(b, {{5, -5}, {5, 5}});
    a.InsertCrossPoint(&b, true);
    EXPECT_EQ(Text(a), "(0,0) (5,0) (10,0)");
    EXPECT_EQ(Flags(a), (FlagList {0, 1, 0}));
    EXPECT_EQ(Text(b), "(5,-5) (5,0) (5,5)");
    EXPECT_EQ(Flags(b), (FlagList {0, 1, 0}));

    // Without both, only this line changes.
    Fill(a, {{0, 0}, {10, 0}});
    Fill(b, {{5, -5}, {5, 5}});
    a.InsertCrossPoint(&b, false);
    EXPECT_EQ(a.GetSize(), 3);
    EXPECT_EQ(b.GetSize(), 2);
}

TEST(PolyCross, SharedAndTouchingVertices)
{
    CDPolyM a, b;
    Fill(a, {{0, 0}, {5, 0}, {10, 0}});
    Fill(b, {{10, 0}, {10, 5}});
    a.InsertCrossPoint(&b, true);
    EXPECT_EQ(Text(a), "(0,0) (5,0) (10,0)");
    EXPECT_EQ(Flags(a), (FlagList {0, 0, 1}));
    EXPECT_EQ(Flags(b), (FlagList {1, 0}));

    // b ends on a vertex of a inside the line: that vertex becomes the node.
    Fill(a, {{0, 0}, {5, 0}, {10, 0}});
    Fill(b, {{5, 5}, {5, 0}});
    a.InsertCrossPoint(&b, true);
    EXPECT_EQ(Flags(a), (FlagList {0, 1, 0}));
    EXPECT_EQ(Flags(b), (FlagList {0, 1}));

    // b ends on a's segment within 1e-6: the point goes into a.
    Fill(a, {{0, 0}, {10, 0}});
    Fill(b, {{3, 4}, {3, 0.0000005}});
    a.InsertCrossPoint(&b, true);
    EXPECT_EQ(Text(a), "(0,0) (3,0) (10,0)");
    EXPECT_EQ(Flags(b), (FlagList {0, 1}));
    EXPECT_EQ(b.GetSize(), 2);

    // Collinear overlapping lines are parallel: their ends meet nothing.
    Fill(a, {{0, 0}, {10, 0}});
    Fill(b, {{5, 0}, {15, 0}});
    a.InsertCrossPoint(&b, true);
    EXPECT_EQ(Text(a), "(0,0) (10,0)");
    EXPECT_EQ(Text(b), "(5,0) (15,0)");
}

TEST(PolyCross, SeveralCrossingsOnOneSegment)
{
    CDPolyM a, zig;
    Fill(a, {{0, 0}, {10, 0}});
    Fill(zig, {{1, 1}, {3, -1}, {5, 1}, {7, -1}});
    a.InsertCrossPoint(&zig, true);
    EXPECT_EQ(Text(a), "(0,0) (2,0) (4,0) (6,0) (10,0)");
    EXPECT_EQ(Flags(a), (FlagList {0, 1, 1, 1, 0}));
    EXPECT_EQ(Text(zig), "(1,1) (2,0) (3,-1) (4,0) (5,1) (6,0) (7,-1)");
}

TEST(PolyCross, SelfCrossings)
{
    // Ends 0.0005 apart: joined, nothing else touched.
    CDPolyM ring;
    Fill(ring, {{0, 0}, {10, 0}, {10, 10}, {0.0005, 0}});
    ring.InsertCrossPointSelf();
    EXPECT_EQ(Text(ring), "(0,0) (10,0) (10,10) (0,0)");
    EXPECT_EQ(Flags(ring), (FlagList {1, 0, 0, 1}));

    // A loop: the crossing goes in twice, at both passes.
    CDPolyM loop;
    Fill(loop, {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, -5}});
    loop.InsertCrossPoint(&loop, true);
    EXPECT_EQ(Text(loop), "(0,0) (5,0) (10,0) (10,5) (5,5) (5,0) (5,-5)");
    EXPECT_EQ(Flags(loop), (FlagList {0, 1, 0, 0, 0, 1, 0}));

    CDPolyM plain;
    Fill(plain, {{0, 0}, {1, 1}, {2, 0}, {3, 1}});
    plain.InsertCrossPoint(nullptr, true);
    EXPECT_EQ(plain.GetSize(), 4);
}

TEST(PolyCut, DeleteSamePoint)
{
    CDPolyM p;
    Fill(p, {{0, 0}, {0.05, 0}, {1, 0}}, {0, 1, 0});
    p.DeleteSamePoint(0.1);
    EXPECT_EQ(Text(p), "(0,0) (1,0)");
    EXPECT_EQ(Flags(p), (FlagList {0, 0})); // the earlier vertex keeps its own flag

    Fill(p, {{0, 0}, {5e-10, 0}, {1, 0}});
    p.DeleteSamePoint(0);
    EXPECT_EQ(p.GetSize(), 2);

    Fill(p, {{0, 0}, {1, 0}, {0.00001, 0}, {2, 0}});
    p.DeleteSamePoint(CDPointM(0, 0), 0.001);
    EXPECT_EQ(Text(p), "(1,0) (2,0)");
    p.DeleteSamePoint(CDPointM(), 100);
    EXPECT_EQ(p.GetSize(), 2);
}

TEST(PolyCut, PieceBetweenTwoPoints)
{
    struct Case
    {
        Coords line;
        CDPointM a, b;
        const char* piece;
    } cases[] = {
        {{{0, 0}, {5, 0}, {10, 0}}, {2, 0}, {8, 0}, "(2,0) (5,0) (8,0)"},
        {{{0, 0}, {5, 0}, {10, 0}}, {8, 0}, {2, 0}, "(2,0) (5,0) (8,0)"},
        {{{10, 0}, {5, 0}, {0, 0}}, {8, 0}, {2, 0}, "(8,0) (5,0) (2,0)"},
        {{{10, 0}, {5, 0}, {0, 0}}, {6, 0}, {9, 0}, "(6,0) (9,0)"}, // one segment: from the smaller x
        {{{0, 0}, {5, 0}, {10, 0}}, {5, 0}, {10, 0}, "(5,0) (10,0)"}, // a cut at a vertex
        {{{0, 0}, {5, 5}, {10, 0}}, {0, 0}, {10, 0}, "(0,0) (5,5) (10,0)"},
        {{{0, 0}, {5, 0}, {10, 0}}, {2, 1}, {8, 0}, ""},
        {{{0, 0}, {5, 0}, {10, 0}}, {2, 0}, {12, 0}, ""},
    };
    for (const Case& c : cases) {
        CDPolyM line, piece;
        Fill(line, c.line, {1, 1, 1});
        piece.AddNew(99, 99, 0);
        line.CutPoly(c.a, c.b, &piece);
        EXPECT_EQ(Text(piece), c.piece) << Text(line) << " from " << c.a.x << "," << c.a.y;
        for (int f : Flags(piece))
            EXPECT_EQ(f, 0);
    }
}

TEST(PolyCut, NearDistanceToAPieceIsThatOfThePieceCut)
{
    struct Case
    {
        Coords line;
        CDPointM a, b;
    } cases[] = {
        {{{0, 0}, {5, 0}, {10, 3}}, {2, 0}, {8, 1.8}}, {{{0, 0}, {5, 0}, {10, 3}}, {8, 1.8}, {2, 0}},
        {{{10, 3}, {5, 0}, {0, 0}}, {6, 0.6}, {9, 2.4}}, // one segment
        {{{0, 0}, {5, 0}, {10, 3}}, {5 - 4e-10, 0}, {10, 3}}, // a vertex dropped beside an end
        {{{0, 0}, {5, 0}, {5, 0}, {10, 3}}, {1, 0}, {9, 2.4}}, // a vertex repeated
        {{{0, 0}, {5, 0}, {10, 0}}, {2, 1}, {8, 0}}, // off the line: nothing
    };
    const CDPointM from[] = {{3, 4}, {5, -2}, {12, 3}, {-1, 0.5}};
    for (const Case& c : cases) {
        CDPolyM line, piece;
        Fill(line, c.line);
        line.CutPoly(c.a, c.b, &piece);
        for (const CDPointM& pt : from) {
            int index = -1;
            double want = 0;
            piece.GetNearPoint(pt, index, want);
            EXPECT_EQ(line.CutNearDistance(c.a, c.b, pt), want) << Text(line) << " from " << c.a.x << "," << c.a.y;
        }
    }
}

TEST(PolyCut, MovingATail)
{
    CDPolyM p, tail;
    Fill(p, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {0, 1, 0, 1});
    p.m_nUse = 2;
    EXPECT_EQ(p.CutPoly(4, &tail), 0);
    EXPECT_EQ(p.CutPoly(2, &tail), 2);
    EXPECT_EQ(Text(p), "(0,0) (1,0)");
    EXPECT_EQ(Text(tail), "(2,0) (3,0)");
    EXPECT_EQ(Flags(tail), (FlagList {0, 1}));
    EXPECT_EQ(tail.m_nUse, 2);
}

TEST(PolyCut, TrimPointExtendsAnEndOntoThisLine)
{
    CDPolyM wall;
    Fill(wall, {{0, 10}, {0, 0}});
    CDPointM out;
    double dist = 0;
    // A line ending 0.05 short of the wall.
    CDPointM inner(5, 5), end(0.05, 5);
    EXPECT_EQ(wall.TrimPoint(&inner, &end, out, dist), 0);
    EXPECT_NEAR(out.x, 0, 1e-12);
    EXPECT_NEAR(out.y, 5, 1e-12);
    EXPECT_NEAR(dist, 0.05, 1e-12);
    // Pointing away from the wall: a crossing behind a is not taken.
    CDPointM away(10, 5);
    EXPECT_EQ(wall.TrimPoint(&end, &away, out, dist), -1);
    // An end on the last vertex counts as reached.
    CDPointM atEnd(0, 0);
    EXPECT_EQ(wall.TrimPoint(&inner, &atEnd, out, dist), 1);
    EXPECT_EQ(dist, 0);
}

TEST(PolyCut, TrimStartPoint)
{
    struct Case
    {
        std::initializer_list<int> flags;
        int left;
    } cases[] = {{{0, 1, 0, 1, 0}, 3}, {{0, 0, 1}, 3}, {{1, 0, 0}, 3}, {{0, 1}, 1}};
    for (const Case& c : cases) {
        CDPolyM p;
        Coords coords;
        for (size_t i = 0; i < c.flags.size(); ++i)
            coords.push_back({double(i), 0});
        Fill(p, coords, c.flags);
        p.TrimStartPoint();
        EXPECT_EQ(p.GetSize(), c.left);
    }
}

TEST(PolyCut, BaseLineUnderAGroundLine)
{
    CDPolyM ground, base;
    Fill(ground, {{0, 5}, {10, 0}, {20, 5}}, {1, 1, 1});
    ground.CreateBaseLine(-10, &base);
    EXPECT_EQ(Text(base), "(0,5) (0,-10) (20,-10) (20,5)");
    EXPECT_EQ(Flags(base), (FlagList {0, 0, 0, 0}));
    ground.CreateBaseLine(3, &base);
    EXPECT_EQ(Text(base), "(0,5) (0,0) (20,0) (20,5)");
    // The lowest vertex at an end is repeated only when the base lies lower.
    Fill(ground, {{0, 0}, {10, 4}, {20, 5}});
    ground.CreateBaseLine(-2, &base);
    EXPECT_EQ(Text(base), "(0,0) (0,-2) (20,-2) (20,5)");
    ground.CreateBaseLine(1, &base);
    EXPECT_EQ(Text(base), "(0,0) (20,0) (20,5)");
    Fill(ground, {{0, 5}, {20, 5}});
    ground.CreateBaseLine(0, &base);
    EXPECT_EQ(Text(base), "(0,5) (0,0) (20,0) (20,5)");
}

TEST(PolyCut, NearestCrossingWithARay)
{
    CDPolyM p;
    Fill(p, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    CDPointM a(5, 5), b(20, 5), out;
    ASSERT_TRUE(p.GetCrossPoint(&a, &b, &out, 1e-6));
    EXPECT_NEAR(out.x, 10, 1e-12);
    CDPointM from(-5, 5);
    ASSERT_TRUE(p.GetCrossPoint(&from, 0.0, &out, 1e-6));
    EXPECT_NEAR(out.x, 0, 1e-12); // the nearer of two crossings
    ASSERT_TRUE(p.GetCrossPoint(&a, M_PI / 2, &out, 1e-6));
    EXPECT_NEAR(out.y, 10, 1e-12);
    CDPointM outside(20, 20);
    EXPECT_FALSE(p.GetCrossPoint(&outside, 0.0, &out, 1e-6));
}

TEST(PolyOffset, CornersAndSpecialDistances)
{
    struct Case
    {
        Coords line;
        double d;
        bool left;
        const char* offset;
    } cases[] = {
        // Concave corner: the offset segments meet at their crossing.
        {{{0, 0}, {10, 0}, {10, 10}}, 1, true, "(0,1) (9,1) (9,10)"},
        // Convex corner: bridged from one offset end to the next.
        {{{0, 0}, {10, 0}, {10, 10}}, 1, false, "(0,-1) (10,-1) (11,0) (11,10)"},
        // A short step inside the offset is swallowed.
        {{{0, 0}, {10, 0}, {10, 1}, {20, 1}}, 2, true, "(0,2) (10,2) (10,3) (20,3)"},
        // A short first segment inside the corner is dropped from the front.
        {{{0, 0.5}, {0, 0}, {10, 0}}, 1, true, "(0,1) (10,1)"},
        // A single segment.
        {{{0, 0}, {10, 0}}, 2, false, "(0,-2) (10,-2)"},
        {{{0, 0}, {10, 0}}, 0, true, "(0,0) (10,0)"},
        {{{0, 0}, {10, 0}}, BLANK_DOUBLE, true, ""},
        {{{0, 0}}, 1, true, ""},
    };
    for (const Case& c : cases) {
        CDPolyM line, offset;
        Fill(line, c.line);
        line.DistancePoly(c.d, c.left, &offset);
        EXPECT_EQ(Text(offset), c.offset) << Text(line) << " d " << c.d << (c.left ? " left" : " right");
    }
}

TEST(PolyOffset, OffsetKeepsItsDistanceFromTheLine)
{
    // A valley: every vertex of the offset above it lies 2 from the line.
    CDPolyM line, offset;
    Fill(line, {{0, 10}, {10, 2}, {12, 0}, {14, 2}, {24, 10}});
    line.DistancePoly(2, false, &offset);
    ASSERT_GE(offset.GetSize(), 2);
    for (int i = 0; i < offset.GetSize(); ++i) {
        int index = 0;
        double dist = 0;
        line.GetNearPoint(offset.GetPoint(i), index, dist);
        EXPECT_GE(dist, 2 - 1e-9) << Text(offset);
    }
}
