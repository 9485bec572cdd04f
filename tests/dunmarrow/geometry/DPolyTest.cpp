#include "geometry/DPoly.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Coords = std::vector<std::pair<double, double>>;

void Fill(CDPoly& poly, const Coords& coords)
{
    poly.Init();
    for (const auto& [x, y] : coords)
        *poly.AddNew() = CDPoint(x, y);
}

std::string Text(const CDPoly& poly)
{
    std::ostringstream out;
    for (int i = 0; i < poly.GetSize(); ++i)
        out << (i ? " " : "") << "(" << poly.GetAt(i)->x << "," << poly.GetAt(i)->y << ")";
    return out.str();
}

std::vector<int> Flags(const CDPoly& poly)
{
    std::vector<int> flags;
    for (int i = 0; i < poly.GetSize(); ++i)
        flags.push_back(poly.GetAt(i)->flag);
    return flags;
}

const Coords kSquare {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};

} // namespace

TEST(PointPolygon, AreaAndBox)
{
    CDPoly sq;
    Fill(sq, kSquare);
    EXPECT_DOUBLE_EQ(sq.GetArea(), 100);
    EXPECT_DOUBLE_EQ(sq.m_dArea, 100);
    sq.Reverse();
    EXPECT_DOUBLE_EQ(sq.GetArea(), -100);
    // The box is a cache: empty until computed, kept through Init.
    EXPECT_EQ(sq.m_ptMin.x, 9e32);
    sq.CalcRectBound();
    EXPECT_EQ(sq.m_ptMin.x, 0);
    EXPECT_EQ(sq.m_ptMax.y, 10);
    sq.Init();
    EXPECT_EQ(sq.m_dArea, 0);
    EXPECT_EQ(sq.m_ptMax.y, 10);
    EXPECT_FALSE(sq.AddNew()->IsValid());
}

TEST(PointPolygon, PointInside)
{
    CDPoly sq;
    Fill(sq, kSquare);
    const CDPoint inside(5, 5), right(15, 5), onRightEdge(10, 5);
    EXPECT_TRUE(sq.IsPointInner(&inside));
    EXPECT_FALSE(sq.IsPointInner(&right));
    EXPECT_TRUE(sq.IsPointInner(&onRightEdge));
    // The box is computed on the first test and not refreshed by edits.
    for (int i = 0; i < sq.GetSize(); ++i)
        sq.GetAt(i)->x += 20;
    EXPECT_FALSE(sq.IsPointInner(&right));
    sq.CalcRectBound();
    const CDPoint moved(25, 5);
    EXPECT_TRUE(sq.IsPointInner(&moved));

    CDPoly two;
    Fill(two, {{0, 0}, {10, 10}});
    EXPECT_FALSE(two.IsPointInner(&inside));
}

TEST(PointPolygon, ZoneUnderAPoint)
{
    // Two zones side by side: a point on their common border or corner of
    // the inner ring belongs to one of them at most, never to both.
    CDPolyArray zones;
    Fill(*zones.AddNew(), kSquare);
    Fill(*zones.AddNew(), {{10, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 0}});
    for (int i = 0; i < zones.GetSize(); ++i)
        zones.GetAt(i)->CalcRectBound();
    const CDPoint a(3, 3), b(13, 7), border(10, 5), outside(25, 5);
    EXPECT_EQ(zones.FindPolygonIndex(&a), 0);
    EXPECT_EQ(zones.FindPolygonIndex(&b), 1);
    EXPECT_EQ(zones.FindPolygonIndex(&border), 0);
    EXPECT_EQ(zones.FindPolygonIndex(&outside), -1);
    int holders = 0;
    for (int i = 0; i < zones.GetSize(); ++i)
        holders += zones.GetAt(i)->IsPointInner(&border) ? 1 : 0;
    EXPECT_EQ(holders, 1);

    // Stacked zones: a point on the common horizontal border belongs to the
    // lower one (its top edge), not to the upper one (its bottom edge).
    CDPolyArray stack;
    Fill(*stack.AddNew(), {{0, 10}, {10, 10}, {10, 20}, {0, 20}, {0, 10}});
    Fill(*stack.AddNew(), kSquare);
    const CDPoint onTop(5, 10);
    EXPECT_FALSE(stack.GetAt(0)->IsPointInner(&onTop));
    EXPECT_EQ(stack.FindPolygonIndex(&onTop), 1);
    // A vertex crosses two edges at once and counts as outside.
    const CDPoint corner(10, 10);
    EXPECT_FALSE(stack.GetAt(1)->IsPointInner(&corner));
}

TEST(PointPolygon, DuplicatesAndSameRing)
{
    CDPoly p;
    Fill(p, {{0, 0}, {1, 1}, {1, 1}, {1, 1}, {2, 0}});
    p.GetAt(1)->flag = 1;
    p.DeleteSamePoint();
    EXPECT_EQ(Text(p), "(0,0) (1,1) (2,0)");
    EXPECT_EQ(Flags(p), (std::vector<int> {0, 1, 0}));

    CDPoly sq, other;
    Fill(sq, kSquare);
    Fill(other, {{10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}});
    EXPECT_TRUE(sq.IsSamePolygon(&other));
    other.Reverse();
    EXPECT_TRUE(sq.IsSamePolygon(&other));
    EXPECT_EQ(Text(other), "(10,10) (10,0) (0,0) (0,10) (10,10)"); // untouched by the test
    Fill(other, {{0, 0}, {10, 0}, {10, 11}, {0, 10}, {0, 0}});
    EXPECT_FALSE(sq.IsSamePolygon(&other));
}

TEST(PointPolygon, CopyCutAndDivide)
{
    CDPoly p, q;
    Fill(p, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    p.m_nUse = 1;
    p.GetAt(2)->flag = 1;
    EXPECT_EQ(p.DividePoly(2, &q), 3);
    EXPECT_EQ(Text(p), "(0,0) (1,0) (2,0)");
    EXPECT_EQ(Text(q), "(2,0) (3,0) (4,0)");
    EXPECT_EQ(q.m_nUse, 1);
    EXPECT_EQ(Flags(q), (std::vector<int> {1, 0, 0}));
    CDPoly r;
    EXPECT_EQ(p.DividePoly(3, &r), 0);
    EXPECT_EQ(p.CutPoly(1, &r), 2);
    EXPECT_EQ(Text(p), "(0,0)");
    EXPECT_EQ(p.CutPoly(5, &r), 0);

    CDPoly c;
    c.CopyRev(&q, true);
    EXPECT_EQ(Text(c), "(4,0) (3,0) (2,0)");
    EXPECT_TRUE(c.IsSame(&c, true));
    EXPECT_FALSE(c.IsSame(&q, true));
    EXPECT_TRUE(c.IsSame(&q, false));
    c.AddPoly(&q);
    EXPECT_EQ(c.GetSize(), 6);
}

TEST(PointPolygon, CrossingInsertionRoundsToWholeUnits)
{
    CDPoly a, b;
    Fill(a, {{0, 0}, {10, 0}});
    Fill(b, {{3.4, -5}, {3.4, 5}});
    a.InsertCrossPoint(&b, true);
    EXPECT_EQ(Text(a), "(0,0) (3,0) (10,0)");
    EXPECT_EQ(Flags(a), (std::vector<int> {0, 1, 0}));
    EXPECT_EQ(Text(b), "(3.4,-5) (3,0) (3.4,5)");
    // A shared end is only flagged.
    Fill(a, {{0, 0}, {10, 0}});
    Fill(b, {{10, 0}, {10, 5}});
    a.InsertCrossPoint(&b, true);
    EXPECT_EQ(a.GetSize(), 2);
    EXPECT_EQ(Flags(a), (std::vector<int> {0, 1}));
    EXPECT_EQ(Flags(b), (std::vector<int> {1, 0}));
}

TEST(PointPolygon, ClippingToARectangle)
{
    CDPolyArray arr;
    Fill(*arr.AddNew(), {{-5, 5}, {15, 5}});
    arr.AddBasePoly(0, 10, 10, 0);
    ASSERT_EQ(arr.GetSize(), 2);
    EXPECT_EQ(Text(*arr.GetAt(0)), "(0,5) (10,5)");
    EXPECT_EQ(Flags(*arr.GetAt(0)), (std::vector<int> {1, 1}));
    EXPECT_EQ(Text(*arr.GetAt(1)), "(0,10) (10,10) (10,5) (10,0) (0,0) (0,5) (0,10)");
    EXPECT_EQ(arr.GetAt(1)->m_nUse, 1);

    // A line leaving and entering again becomes two lines; a line wholly
    // outside disappears.
    CDPolyArray two;
    Fill(*two.AddNew(), {{2, 2}, {2, 20}, {8, 20}, {8, 2}});
    Fill(*two.AddNew(), {{20, 20}, {30, 30}});
    two.DeleteRectOut(0, 10, 10, 0);
    ASSERT_EQ(two.GetSize(), 3);
    EXPECT_EQ(Text(*two.GetAt(0)), "(2,2)");
    EXPECT_EQ(Text(*two.GetAt(1)), "");
    EXPECT_EQ(Text(*two.GetAt(2)), "(8,2)");
}

TEST(PointPolygon, FacesOfLinesInARectangle)
{
    // A rectangle 0..10 x 0..10 divided by a horizontal line at y = 5 and a
    // vertical line at x = 5 in its upper half: three faces. The lines
    // carry their common point as a vertex.
    CDPolyArray arr;
    Fill(*arr.AddNew(), {{-5, 5}, {5, 5}, {15, 5}});
    Fill(*arr.AddNew(), {{5, 5}, {5, 15}});
    arr.AddBasePoly(0, 10, 10, 0);
    arr.SearchBranchPoint();
    arr.CutPolyBranch();
    arr.OutlinePolygon();
    CDPolyArray faces;
    arr.MakePolygonArray(&faces);
    ASSERT_EQ(faces.GetSize(), 3);
    // Largest first; every face runs clockwise.
    EXPECT_DOUBLE_EQ(faces.GetAt(0)->m_dArea, -50);
    EXPECT_DOUBLE_EQ(faces.GetAt(1)->m_dArea, -25);
    EXPECT_DOUBLE_EQ(faces.GetAt(2)->m_dArea, -25);
    const CDPoint lower(5, 2), upperLeft(2, 8), upperRight(8, 8);
    EXPECT_EQ(faces.FindPolygonIndex(&lower), 0);
    EXPECT_NE(faces.FindPolygonIndex(&upperLeft), faces.FindPolygonIndex(&upperRight));
    EXPECT_GE(faces.FindPolygonIndex(&upperLeft), 1);
}
