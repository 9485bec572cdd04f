// A polygon cut by a line, the crossings of polylines, and points ordered
// and merged.
#include "outside/arninput/Shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace arn;

namespace {

std::unique_ptr<CShape> ShapeCutOf(std::initializer_list<std::pair<double, double>> points)
{
    auto s = std::make_unique<CShape>(0);
    for (auto [x, y] : points)
        s->Add(x, y);
    return s;
}

// Shoelace formula over consecutive points. No closing edge is added, so the shape must repeat its
// first point at the end; the absolute value makes the direction of the outline irrelevant.
double ShapeCutTestArea(const CShape& s)
{
    double a = 0;
    for (int i = 0; i + 1 < s.GetSize(); ++i)
        a += s.GetAt(i)->x * s.GetAt(i + 1)->y - s.GetAt(i + 1)->x * s.GetAt(i)->y;
    return std::fabs(a) / 2;
}

} // namespace

TEST(ShapeCut, AFrameCutByADecreasingLineGivesTheTriangleBelowThenTheRestAbove)
{
    // The frame 0..1 x 0..10 and the line (0, 10) - (0.5, 0).
    const auto frame = ShapeCutOf({{0, 0}, {0, 10}, {1, 10}, {1, 0}, {0, 0}});
    const auto line = ShapeCutOf({{0, 10}, {0.5, 0}});
    CShapeArray pieces;
    // The piece below the line comes first, and the checks rely on that order.
    frame->CutPolyWithLine(*line, pieces);
    ASSERT_EQ(pieces.GetSize(), 2);
    EXPECT_NEAR(ShapeCutTestArea(*pieces.GetAt(0)), 0.5 * 0.5 * 10, 1e-9) << "below the line: the triangle";
    EXPECT_NEAR(ShapeCutTestArea(*pieces.GetAt(1)), 10 - 2.5, 1e-9);
    // Each piece is closed.
    const CShape& below = *pieces.GetAt(0);
    EXPECT_EQ(below.GetAt(0)->x, below.GetAt(below.GetSize() - 1)->x);
    EXPECT_EQ(below.GetAt(0)->y, below.GetAt(below.GetSize() - 1)->y);

    // A line that misses the frame leaves it whole on one side.
    pieces.RemoveAll();
    // At x = 1 this line is still at about 26.7, well above the frame's top at 10.
    frame->CutPolyWithLine(*ShapeCutOf({{0, 30}, {3, 20}}), pieces);
    ASSERT_EQ(pieces.GetSize(), 1);
    EXPECT_NEAR(ShapeCutTestArea(*pieces.GetAt(0)), 10, 1e-9);

    // A curve of several points is carried on past its ends.
    pieces.RemoveAll();
    // The curve stops at x = 0.5 but the frame reaches 1. Carried on level at y = 4, it splits the
    // area of 10 into 4 and 6.
    frame->CutPolyWithLine(*ShapeCutOf({{0, 4}, {0.25, 4}, {0.5, 4}}), pieces);
    ASSERT_EQ(pieces.GetSize(), 2);
    EXPECT_NEAR(ShapeCutTestArea(*pieces.GetAt(0)), 4, 1e-9);
    EXPECT_NEAR(ShapeCutTestArea(*pieces.GetAt(1)), 6, 1e-9);
}

TEST(ShapeCut, CrossingsAreFoundSortedByYAndMergedWithinTheTolerance)
{
    const auto a = ShapeCutOf({{0, 0}, {2, 2}});
    const auto b = ShapeCutOf({{0, 2}, {2, 0}});
    const auto parallel = ShapeCutOf({{0, 1}, {2, 3}});
    CShape out(0);
    EXPECT_EQ(a->GetCrossPointList(*b, out), 1);
    // Parallel lines count 0 and leave the point found before in out.
    EXPECT_EQ(a->GetCrossPointList(*parallel, out), 0);
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_NEAR(out.GetAt(0)->x, 1, 1e-12);
    EXPECT_NEAR(out.GetAt(0)->y, 1, 1e-12);

    const auto owned = ShapeCutOf({{0, 3}, {1, 1}, {2, 2}, {1.000001, 1.000001}, {5, 1 + 2e-5}});
    CShape& pts = *owned;
    // Ascending, the x values run 1, 1.000001, 5, 2, 0. The first two points are about 1.4e-6
    // apart and merge; the third has nearly the same y but lies 4 away in x, so it stays and moves
    // to index 1.
    pts.SortY(true);
    EXPECT_EQ(pts.GetAt(0)->x, 1);
    EXPECT_EQ(pts.GetAt(4)->y, 3);
    pts.DelSamePoint(1e-5);
    ASSERT_EQ(pts.GetSize(), 4) << "the point within 1e-5 of (1, 1) goes";
    EXPECT_EQ(pts.GetAt(1)->x, 5);
    pts.SortY(false);
    EXPECT_EQ(pts.GetAt(0)->y, 3);
}
