/*
 * Exercises CDPolyM, a list of flagged vertices read as a polyline: its segments, list editing,
 * archive record, extents, lookups along the line, nearest points, area and transformations. Tests
 * fill a line from literal coordinates and compare it through Text, Flags or ExpectPoint. A lookup
 * without an answer reports BLANK_DOUBLE, an invalid point, an index of -1 or false, depending on
 * the method. Some calls leave state behind: GetNextX and GetNextY move the caller's position,
 * GetArea also fills m_dArea, and Load appends to what is there.
 */
#include "common/ArchiveBytes.h"
#include "PolyFixture.h"

#include <cmath>

using namespace testsupport;

namespace {

// ASSERT_TRUE leaves only this helper, so the calling test runs on after an invalid point; it also
// requires the void return type.
void ExpectPoint(const CDPointM& p, double x, double y)
{
    ASSERT_TRUE(p.IsValid());
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

} // namespace

TEST(DPolyM, SegmentsAndTheClosingSegment)
{
    CDPolyM p;
    Fill(p, {{0, 0}, {4, 0}, {4, 3}});
    EXPECT_EQ(p.GetLineCount(), 2);
    EXPECT_FALSE(p.GetLine(2).start.IsValid());
    EXPECT_FALSE(p.GetLine(-1).start.IsValid());
    ExpectPoint(p.GetEndLine().GetEndPoint(), 4, 3);
    CDPointM onClosing(2, 1.5);
    EXPECT_FALSE(p.IsOnline(&onClosing));
    EXPECT_EQ(p.GetAngle(onClosing), BLANK_DOUBLE);

    // Closing adds a segment from the last vertex back to the first without storing a vertex:
    // GetLine(2) becomes valid, while GetPoint(3) below stays invalid.
    p.m_bClose = 1;
    const CDLineM closing = p.GetLine(2);
    ExpectPoint(closing.start, 4, 3);
    ExpectPoint(closing.GetEndPoint(), 0, 0);
    EXPECT_TRUE(p.IsOnline(&onClosing));
    EXPECT_NEAR(p.GetAngle(onClosing), std::atan2(-3, -4), 1e-12);
    EXPECT_EQ(p.GetID(CDPointM(4, 3.000001)), 2);
    EXPECT_EQ(p.GetID(CDPointM(4, 3.1)), -1);
    EXPECT_FALSE(p.GetPoint(3).IsValid());
}

TEST(DPolyM, ListOperationsAndFlags)
{
    CDPolyM p;
    EXPECT_TRUE(p.IsValid());
    CDPointM q(3, 4);
    q.flag = 9;
    p.AddNew(q, 1); // the flag given, not the point's own
    p.InsertAtNew(0, CDPointM(1, 2), 0);
    // A negative index inserts at the front. The new vertex has no coordinates, which makes the
    // whole line invalid until it is removed.
    p.InsertAtNew(-5);
    EXPECT_FALSE(p.IsValid());
    EXPECT_EQ(Flags(p), (std::vector<int> {0, 0, 1}));
    p.RemoveAt(0);
    EXPECT_TRUE(p.IsValid());
    EXPECT_THROW(p.GetAt(2), std::out_of_range);

    CDPolyM r;
    r.m_nUse = 2;
    r.m_bClose = 1;
    r.CopyRev(&p, true);
    EXPECT_EQ(Text(r), "(3,4) (1,2)");
    EXPECT_EQ(Flags(r), (std::vector<int> {1, 0}));
    EXPECT_EQ(r.m_bClose, 0);
    // Here true appends in reverse order, each flag travelling with its vertex; p itself runs
    // (1,2) (3,4).
    r.AddPoly(&p, true);
    EXPECT_EQ(Text(r), "(3,4) (1,2) (3,4) (1,2)");
    EXPECT_EQ(Flags(r), (std::vector<int> {1, 0, 1, 0}));

    CDPolyM near;
    Fill(near, {{1, 2 + 5e-10}, {3, 4}});
    EXPECT_TRUE(near.IsSame(&p, true));
    near.GetAt(0)->y = 2.001;
    EXPECT_FALSE(near.IsSame(&p, true));
    EXPECT_TRUE(near.IsSame(&p, false));
}

TEST(DPolyM, StoreLoadRoundTripAppends)
{
    CDPolyM p;
    Fill(p, {{0, 0}, {10, -2.5}, {20, 1}}, {1, 0, 1});
    p.m_nUse = 2;
    p.m_dArea = -12.5;
    p.m_bClose = 1;
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { p.Store(ar); });
    // A 20-byte header and three 20-byte points: 80 bytes.
    EXPECT_EQ(bytes.size(), 4 + 8 + 4 + 4 + 3 * 20);

    CDPolyM back;
    LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar); });
    EXPECT_TRUE(back.IsSame(&p, true));
    EXPECT_EQ(back.m_nUse, 2);
    EXPECT_EQ(back.m_dArea, -12.5);
    EXPECT_EQ(back.m_bClose, 1);
    EXPECT_EQ(Flags(back), (std::vector<int> {1, 0, 1}));

    // Loading into a filled line adds to it, 3 + 3 vertices, so a caller who wants a replacement
    // must empty the line first.
    LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar); });
    EXPECT_EQ(back.GetSize(), 6);
}

TEST(DPolyM, ExtentSkipsUnsetVertices)
{
    CDPolyM p;
    Fill(p, {{5, 1}, {0, 3}, {9, 3}, {0, -2}});
    // The unset vertex holds hugely negative coordinates and would win both left and bottom if it
    // were not skipped.
    p.InsertAtNew(1);
    CDPointM l, r, t, b;
    p.GetRangePoint(l, r, t, b);
    ExpectPoint(l, 0, 3); // ties keep the earlier vertex
    ExpectPoint(r, 9, 3);
    ExpectPoint(t, 0, 3);
    ExpectPoint(b, 0, -2);
    EXPECT_DOUBLE_EQ(p.GetHeight(), 5);

    CDPolyM empty;
    double min = 0, max = 0;
    empty.GetRangeX(min, max);
    EXPECT_EQ(min, BLANK_DOUBLE);
    EXPECT_EQ(max, BLANK_DOUBLE);
    EXPECT_EQ(empty.GetHeight(), BLANK_DOUBLE);
    EXPECT_FALSE(empty.Left().IsValid());
}

TEST(DPolyM, HeightsAlongTheLine)
{
    CDPolyM p;
    // Up, a vertical step down, and back up at x = 10.
    Fill(p, {{0, 0}, {10, 10}, {10, 4}, {20, 4}, {10, 8}});
    EXPECT_DOUBLE_EQ(p.GetY(5), 5);
    EXPECT_DOUBLE_EQ(p.GetY(10), 10); // the first segment in vertex order
    EXPECT_EQ(p.GetY(-0.1), BLANK_DOUBLE);
    EXPECT_EQ(p.GetY(20.1), BLANK_DOUBLE);
    // Two segments cover x = 15: the flat one at 4 and the one from (20,4) back to (10,8), which
    // is at 6 there.
    EXPECT_DOUBLE_EQ(p.GetYmax(15), 6);
    EXPECT_DOUBLE_EQ(p.GetYmin(15), 4);
    EXPECT_DOUBLE_EQ(p.GetYmax(10), 10);
    EXPECT_DOUBLE_EQ(p.GetYmin(10), 4);
    EXPECT_DOUBLE_EQ(p.GetX(2), 2);
    EXPECT_EQ(p.GetX(11), BLANK_DOUBLE);
}

TEST(DPolyM, NextCrossingsOfHorizontalAndVerticalLines)
{
    CDPolyM p;
    Fill(p, {{0, 0}, {10, 10}, {20, 0}});
    // The position is read and written: a hit leaves it just past the segment found, so the next
    // call continues from there. At height 5 the hits are x = 5 and x = 15, leaving 1 and then 2.
    // A new search must reset it to 0.
    int pos = 0;
    double x = 0;
    ASSERT_TRUE(p.GetNextX(5, &pos, x));
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_EQ(pos, 1);
    ASSERT_TRUE(p.GetNextX(5, &pos, x));
    EXPECT_DOUBLE_EQ(x, 15);
    EXPECT_EQ(pos, 2);
    EXPECT_FALSE(p.GetNextX(5, &pos, x));
    EXPECT_EQ(pos, 3);
    pos = 0;
    ASSERT_TRUE(p.GetNextX(0, &pos, x)); // the first vertex exactly
    EXPECT_EQ(x, 0);
    EXPECT_FALSE(p.GetNextX(0, &pos, x)); // never the last vertex

    double y = 0;
    pos = 0;
    ASSERT_TRUE(p.GetNextY(15, &pos, y));
    EXPECT_DOUBLE_EQ(y, 5);
    EXPECT_EQ(pos, 2);
    pos = 0;
    ASSERT_TRUE(p.GetNextY(20, &pos, y)); // the right end of the last segment
    EXPECT_EQ(y, 0);
    EXPECT_EQ(pos, 2);
    pos = 0;
    // A failed GetNextY leaves the position alone, whereas the failed GetNextX above moved it to
    // 3; only the return value tells that the search is over.
    EXPECT_FALSE(p.GetNextY(25, &pos, y));
    EXPECT_EQ(pos, 0);
}

TEST(DPolyM, NearestPoints)
{
    CDPolyM p;
    Fill(p, {{0, 0}, {10, 0}});
    int index = 9;
    double dist = 0;
    ExpectPoint(p.GetNearPoint(CDPointM(5, 3), index, dist), 5, 0);
    EXPECT_EQ(index, 0);
    EXPECT_DOUBLE_EQ(dist, 3);
    ExpectPoint(p.GetNearPoint(CDPointM(-2, 0), index, dist), 0, 0);
    EXPECT_EQ(index, 0);
    EXPECT_DOUBLE_EQ(dist, 2);

    CDPolyM bent;
    Fill(bent, {{0, 0}, {10, 0}, {10, 10}});
    ExpectPoint(bent.GetNearPoint(CDPointM(12, 5), index, dist), 10, 5);
    EXPECT_EQ(index, 1);
    // A vertex wins over a foot at the same distance.
    ExpectPoint(bent.GetNearPoint(CDPointM(12, -2), index, dist), 10, 0);
    EXPECT_EQ(index, 1);
    // Only vertices compete here: (10,10) is returned although the line passes at (10,6), just 1
    // away.
    ExpectPoint(bent.GetNearPointSimple(CDPointM(9, 6)), 10, 10);

    CDPointM pt(12, 5);
    ExpectPoint(bent.GetOnlineNear(&pt, dist, index), 10, 5);
    EXPECT_EQ(index, 1);
    EXPECT_DOUBLE_EQ(dist, 2);
    pt = CDPointM(11, 12);
    // The index names the segment, 1, even though the point returned is vertex 2.
    ExpectPoint(bent.GetOnlineNear(&pt, dist, index), 10, 10);
    EXPECT_EQ(index, 1);

    CDPolyM empty;
    EXPECT_FALSE(empty.GetNearPoint(pt, index, dist).IsValid());
    EXPECT_EQ(index, -1);
    EXPECT_EQ(dist, BLANK_DOUBLE);
    EXPECT_FALSE(empty.GetOnlineNear(&pt, dist, index).IsValid());
}

TEST(DPolyM, AreaAndPolygonIdentity)
{
    CDPolyM ring;
    // The ring repeats its first vertex at the end. Counterclockwise order gives a positive area,
    // and the reversed copy a negative one.
    Fill(ring, {{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}});
    EXPECT_DOUBLE_EQ(ring.GetArea(), 12);
    EXPECT_DOUBLE_EQ(ring.m_dArea, 12);
    CDPolyM cw;
    cw.CopyRev(&ring, true);
    EXPECT_DOUBLE_EQ(cw.GetArea(), -12);

    CDPolyM rotated;
    // The same ring started at another corner: neither the starting vertex nor the direction may
    // matter.
    Fill(rotated, {{4, 3}, {0, 3}, {0, 0}, {4, 0}, {4, 3}});
    EXPECT_TRUE(ring.IsSamePolygon(&rotated));
    EXPECT_TRUE(ring.IsSamePolygon(&cw));
    CDPolyM other;
    Fill(other, {{4, 3}, {0, 3}, {0, 0}, {4, 1}, {4, 3}});
    EXPECT_FALSE(ring.IsSamePolygon(&other));
    EXPECT_EQ(Text(rotated), "(4,3) (0,3) (0,0) (4,0) (4,3)"); // untouched
}

TEST(DPolyM, OverhangsInEitherVertexOrder)
{
    // An overhang is a step against the overall run in x. In the third line x goes from 5 back to
    // 4 on its way to 10; the fourth is the same line reversed.
    struct Case
    {
        Coords coords;
        bool overhang;
    } cases[] = {
        {{{0, 0}, {5, 1}, {10, 0}}, false},
        {{{10, 0}, {5, 1}, {0, 0}}, false},
        {{{0, 0}, {5, 1}, {4, 2}, {10, 3}}, true},
        {{{10, 3}, {4, 2}, {5, 1}, {0, 0}}, true},
    };
    for (const Case& c : cases) {
        CDPolyM p;
        Fill(p, c.coords);
        EXPECT_EQ(p.IsOverHang(), c.overhang) << Text(p);
    }
}

TEST(DPolyM, Transformations)
{
    CDPolyM p;
    Fill(p, {{3, 1}, {1, 2}, {2, 0}}, {1, 2, 3});
    p.SortArrayX(true);
    EXPECT_EQ(Text(p), "(1,2) (2,0) (3,1)");
    EXPECT_EQ(Flags(p), (std::vector<int> {2, 3, 1}));
    p.SortArrayY(false);
    EXPECT_EQ(Text(p), "(1,2) (3,1) (2,0)");

    p.LeftToRight();
    EXPECT_EQ(Text(p), "(1,2) (3,1) (2,0)");
    p.Move(1, -1);
    EXPECT_EQ(Text(p), "(2,1) (4,0) (3,-1)");
    // One blank offset cancels the whole move, including the valid one in y.
    p.Move(BLANK_DOUBLE, 1);
    EXPECT_EQ(Text(p), "(2,1) (4,0) (3,-1)");

    // A quarter turn counterclockwise: (4,0) lies (2,-1) from the centre, which turns into (1,2)
    // and lands on (3,3).
    p.Rotate(M_PI / 2, CDPointM(2, 1));
    EXPECT_EQ(Text(p), "(2,1) (3,3) (4,2)");
    EXPECT_EQ(Flags(p), (std::vector<int> {0, 0, 0}));

    CDPolyM r;
    Fill(r, {{1.23449999, 2.345}, {-0.005, 7}});
    r.InsertAtNew(1);
    // Halves round upward, so 2.345 becomes 2.35 and -0.005 becomes 0, not -0.01. The unset vertex
    // must keep its blank values.
    r.SetVertexRound(0.01);
    EXPECT_EQ(Text(r), "(1.23,2.35) (-9e+32,-9e+32) (0,7)");
}
