#include "PolyFixture.h"

#include "geometry/PolyFunc.h"
#include "geometry/QuadCurve.h"

#include <cmath>

using namespace testsupport;

TEST(PolyFunc, RectangleAndAxisSegments)
{
    CDPolyM out;
    RectanglePoly(CDPointM(5, 0), CDPointM(0, 3), out);
    EXPECT_EQ(Text(out), "(0,3) (5,3) (5,0) (0,0) (0,3)");
    RectanglePoly(CDPointM(1, 1), 4, 2, out);
    EXPECT_EQ(Text(out), "(-1,0) (3,0) (3,2) (-1,2) (-1,0)");
    EXPECT_GT(out.GetArea(), 0); // counter-clockwise from a centre

    LinePolyY(2, 4, 1, out);
    EXPECT_EQ(Text(out), "(1,2) (4,2)");
    LinePolyX(2, 1, 4, out);
    EXPECT_EQ(Text(out), "(2,4) (2,1)");
    // A blank argument leaves the polyline as it was, and unsets a segment.
    LinePolyY(BLANK_DOUBLE, 0, 1, out);
    EXPECT_EQ(Text(out), "(2,4) (2,1)");
    CDLineM seg;
    LinePolyX(3, 0, 5, seg);
    EXPECT_EQ(seg.GetStartPoint(), CDPointM(3, 5));
    EXPECT_EQ(seg.GetEndPoint(), CDPointM(3, 0));
    LinePolyX(3, BLANK_DOUBLE, 5, seg);
    EXPECT_FALSE(seg.IsValid());
}

TEST(PolyFunc, SamePointFilterKeepsWhatDeleteSamePointKeeps)
{
    // A chain of close points (each near the one before, the first and the
    // third apart), a repeat after a dropped point, and unset points, which
    // are never dropped and never drop the next.
    const double B = BLANK_DOUBLE;
    const Coords cases[] = {
        {{0, 0}, {0.6, 0}, {1.2, 0}, {1.8, 0}, {5, 0}},
        {{0, 0}, {0, 0}, {0, 0}, {3, 0}, {3, 0.5}, {0, 0}},
        {{1, 1}, {B, B}, {1, 1}, {B, B}, {B, B}, {2, 2}},
        {},
    };
    for (const Coords& coords : cases) {
        CDPolyM expected;
        Fill(expected, coords);
        expected.DeleteSamePoint(1.0);
        CDPolyM kept;
        CSamePointFilter same(1.0);
        for (const auto& [x, y] : coords)
            if (same.Keep(CDPointM(x, y)))
                kept.AddNew(x, y, 0);
        EXPECT_EQ(Text(kept), Text(expected));
    }
}

TEST(PolyFunc, CrossingsOfTwoPolylines)
{
    struct Case
    {
        const char* what;
        Coords a, b;
        double tol;
        const char* expected;
    };
    const Case cases[] = {
        {"shared vertex found once", {{0, 0}, {5, 5}, {10, 0}}, {{0, 5}, {5, 5}, {10, 5}}, 0, "(5,5)"},
        {"end on a segment", {{2, 4}, {2, 0}}, {{0, 0}, {10, 0}}, 0, "(2,0)"},
        {"end just short snaps onto the end", {{0, 4}, {2, 0.001}}, {{0, 0}, {10, 0}}, 0.01, "(2,0.001)"},
        {"end off a segment by half the tolerance", {{0, 4}, {2, 0.005}}, {{0, 0}, {10, 0}}, 0.01, "(2,0.005)"},
        {"end short of a long segment within the tolerance", {{-500, 1}, {500, 1}}, {{0, -500}, {0, 1 - 5e-10}}, 0,
            "(0,1)"},
        {"ordered by b's segments", {{1, -1}, {1, 5}, {8, 5}, {8, -1}}, {{10, 0}, {5, 0}, {0, 0}}, 0, "(8,0) (1,0)"},
        {"parallel overlap gives nothing", {{0, 0}, {10, 0}}, {{2, 0}, {5, 0}}, 0, ""},
        {"misses", {{0, 0}, {1, 1}}, {{5, 0}, {6, -1}}, 0, ""},
    };
    for (const Case& c : cases) {
        CDPolyM a, b, out;
        Fill(a, c.a);
        Fill(b, c.b);
        CrossPointAry(&a, &b, out, c.tol);
        EXPECT_EQ(Text(out), c.expected) << c.what;
    }
    CDPolyM a, out;
    Fill(a, {{0, 0}, {10, 10}});
    out.AddNew(1, 1);
    CrossPointAry(&a, static_cast<const CDPolyM*>(nullptr), out, 0);
    EXPECT_EQ(out.GetSize(), 0);
    const CDLineM line(CDPointM(0, 10), CDPointM(10, 0));
    CrossPointAry(&a, &line, out, 0);
    EXPECT_EQ(Text(out), "(5,5)");
}

TEST(PolyFunc, CrossingsWithACircle)
{
    CQuadCurve circle;
    circle.SetCircle(0, 0, 5, CQuadCurve::BranchWhole);
    CDPolyM a, out;
    // Through the middle: both crossings.
    Fill(a, {{-10, 3}, {10, 3}});
    CrossPointAry(&a, &circle, out, 0);
    EXPECT_EQ(Text(out), "(4,3) (-4,3)"); // in the order of the roots
    // Tangent at the top, at the bottom, and at the right end.
    Fill(a, {{-10, 5}, {10, 5}});
    CrossPointAry(&a, &circle, out, 0);
    EXPECT_EQ(Text(out), "(0,5)");
    Fill(a, {{10, -5}, {-10, -5}});
    CrossPointAry(&a, &circle, out, 0);
    EXPECT_EQ(Text(out), "(0,-5)");
    Fill(a, {{5, -8}, {5, 8}});
    CrossPointAry(&a, &circle, out, 0);
    EXPECT_EQ(Text(out), "(5,0)");
    // A segment ending inside the circle crosses once; the lower half alone
    // keeps only its own crossing.
    Fill(a, {{-10, -3}, {0, -3}});
    CrossPointAry(&a, &circle, out, 0);
    EXPECT_EQ(Text(out), "(-4,-3)");
    CQuadCurve lower;
    lower.SetCircle(0, 0, 5, CQuadCurve::BranchLower);
    Fill(a, {{-3, -10}, {-3, 10}});
    CrossPointAry(&a, &lower, out, 0);
    EXPECT_EQ(Text(out), "(-3,-4)");
    // A straight curve is no curve.
    CQuadCurve none;
    CrossPointAry(&a, &none, out, 0);
    EXPECT_EQ(out.GetSize(), 0);
    const CDLineM line(CDPointM(-10, 0), CDPointM(10, 0));
    CrossPointAry(&line, &circle, out, 0);
    EXPECT_EQ(out.GetSize(), 2);
}

// Segments that miss the circle by no more than the tolerance still touch it
// at an extreme point; on an oblique segment the tolerance bounds the
// difference of the parameters, so a gentle slope lets a point pass farther
// off than the tolerance. Segments beyond it touch nothing.
TEST(PolyFunc, CircleTouchedWithinTheTolerance)
{
    CQuadCurve circle;
    circle.SetCircle(0, 0, 5, CQuadCurve::BranchWhole);
    struct Case
    {
        CDPointM a, b;
        double tol;
        const char* expected;
    };
    const Case cases[] = {
        {{-10, 5.0005}, {10, 5.0005}, 1e-3, "(0,5)"},
        {{-10, 5.002}, {10, 5.002}, 1e-3, ""},
        {{5.0005, -10}, {5.0005, 10}, 1e-3, "(5,0)"},
        {{-1, 4.96}, {1, 5.16}, 0.31, "(0,5)"}, // 0.035 off the circle
        {{-1, 4.96}, {1, 5.16}, 0.29, ""},
        {{20, 20}, {30, 40}, 1e-3, ""},
    };
    for (const Case& c : cases) {
        CDPolyM a, out;
        Fill(a, {{c.a.x, c.a.y}, {c.b.x, c.b.y}});
        CrossPointAry(&a, &circle, out, c.tol);
        EXPECT_EQ(Text(out), c.expected) << c.a.x << "," << c.a.y << " " << c.tol;
    }
}

// Beside the circle's box corners only the circle itself counts: segments
// there cross it where they reach it, also as a tangent, and meet nothing
// where they pass the corner outside it; so also for an arc of a circle far
// from the origin.
TEST(PolyFunc, CircleMetOnlyWhereItReachesIntoItsBoxCorners)
{
    CQuadCurve circle;
    circle.SetCircle(0, 0, 5, CQuadCurve::BranchWhole);
    CQuadCurve far;
    far.SetCircle(1000, -2000, 5, CQuadCurve::BranchLower);
    const double t = 5 / std::sqrt(2.0);
    struct Case
    {
        const CQuadCurve* curve;
        Coords a;
        double tol;
        const char* expected;
    };
    const Case cases[] = {
        {&circle, {{3, 3}, {5, 5}}, 0, "(3.53553,3.53553)"},
        {&circle, {{t - 1, t + 1}, {t + 1, t - 1}}, 0, "(3.53553,3.53553)"}, // tangent
        {&circle, {{4.5, 4.5}, {6, 4.5}}, 0, ""},
        {&circle, {{3, 4.5}, {4.5, 3}}, 0, ""},
        {&circle, {{-4.9, -4.9}, {-3.6, -3.6}}, 0, ""},
        {&far, {{996, -2004}, {998, -2002}}, 0, "(996.464,-2003.54)"},
        {&far, {{1004.5, -2004.5}, {1004.5, -2003}}, 0, ""},
        {&far, {{1003.5, -2003.6}, {1004.6, -2004.5}}, 0, ""},
    };
    for (const Case& c : cases) {
        CDPolyM a, out;
        Fill(a, c.a);
        CrossPointAry(&a, c.curve, out, c.tol);
        EXPECT_EQ(Text(out), c.expected) << c.a.front().first << "," << c.a.front().second << " " << c.tol;
    }
}

// A segment inside the circle crosses nothing, but one whose end lies inside
// by no more than the tolerance lets pass still meets it beyond that end.
TEST(PolyFunc, SegmentsInsideACircle)
{
    CQuadCurve circle;
    circle.SetCircle(0, 0, 5, CQuadCurve::BranchWhole);
    struct Case
    {
        Coords a;
        double tol;
        const char* expected;
    };
    const Case cases[] = {
        {{{-3, -1}, {2, 3}, {4, 0}}, 0, ""},
        {{{-4.9999999999, 0}, {4.9999999999, 0}}, 0, "(5,0) (-5,0)"},
        {{{0, -4.9999999999}, {0, 0}}, 0, "(0,-5)"},
        {{{-4.8, 0}, {4.8, 0}}, 0.31, "(5,0) (-5,0)"},
        {{{-4.8, 0}, {4.8, 0}}, 0.1, ""},
    };
    for (const Case& c : cases) {
        CDPolyM a, out;
        Fill(a, c.a);
        CrossPointAry(&a, &circle, out, c.tol);
        EXPECT_EQ(Text(out), c.expected) << c.a.front().first << " " << c.tol;
    }
}

TEST(PolyFunc, SelfCrossings)
{
    CDPolyM a, out;
    Fill(a, {{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    CrossPointSelf(&a, out);
    EXPECT_EQ(Text(out), "(1,1)");
    Fill(a, {{0, 0}, {2, 2}, {2, 0}});
    CrossPointSelf(&a, out);
    EXPECT_EQ(out.GetSize(), 0);
    // A closed ring meets itself only at its shared end, which is not reported.
    Fill(a, {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
    CrossPointSelf(&a, out);
    EXPECT_EQ(out.GetSize(), 0);
}

TEST(PolyFunc, LowerProfile)
{
    struct Case
    {
        const char* what;
        Coords a, b;
        const char* expected;
    };
    const Case cases[] = {
        {"no common x range: the first line", {{0, 0}, {5, 0}}, {{6, 1}, {9, 1}}, "(0,0) (5,0)"},
        {"same range, no crossing: the lower line", {{0, 2}, {10, 2}}, {{10, 1}, {0, 1}}, "(0,1) (10,1)"},
        {"same range, a lower: a turned right", {{10, 0}, {0, 0}}, {{0, 1}, {10, 1}}, "(0,0) (10,0)"},
        {"one crossing", {{0, 0}, {10, 10}}, {{0, 5}, {10, 5}}, "(0,0) (5,5) (10,5)"},
        {"one crossing, b shorter on the left", {{0, 0}, {10, 10}}, {{2, 5}, {10, 5}}, "(0,0) (5,5) (10,5)"},
        {"two crossings", {{0, 0}, {5, 10}, {10, 0}}, {{0, 4}, {10, 4}}, "(0,0) (2,4) (8,4) (10,0)"},
        {"two crossings, dip", {{0, 8}, {5, 0}, {10, 8}}, {{0, 4}, {10, 4}}, "(0,4) (2.5,4) (5,0) (7.5,4) (10,4)"},
    };
    for (const Case& c : cases) {
        CDPolyM a, b, out;
        Fill(a, c.a);
        Fill(b, c.b);
        GetMinPointArray(&a, &b, out);
        EXPECT_EQ(Text(out), c.expected) << c.what;
    }
}

TEST(PolyFunc, UpperProfileOfAnOverhang)
{
    CDPolyM p, out;
    // A ground line that steps up at x = 5 (vertical cliff).
    Fill(p, {{0, 0}, {5, 0}, {5, 3}, {10, 3}});
    GetBuryHang(&p, out);
    EXPECT_EQ(Text(out), "(0,0) (5,0) (5,3) (10,3)");
    // An overhang: the line runs back under itself; the profile keeps the top.
    Fill(p, {{0, 0}, {6, 0}, {4, 3}, {10, 3}});
    GetBuryHang(&p, out);
    EXPECT_EQ(Text(out), "(0,0) (4,0) (4,3) (6,3) (10,3)");
    Fill(p, {});
    GetBuryHang(&p, out);
    EXPECT_EQ(out.GetSize(), 0);
}

TEST(PolyFunc, CircleThroughTwoPointsWithATangent)
{
    // Tangent horizontal at (0,0), through (5,5): centre (0,5), radius 5.
    const CQuadCurve c = GetCircle(CDPointM(0, 0), 0, CDPointM(5, 5), CQuadCurve::BranchLower);
    double cx = 0, cy = 0, r = 0;
    c.GetCircleInfo(cx, cy, r);
    EXPECT_NEAR(cx, 0, 1e-9);
    EXPECT_NEAR(cy, 5, 1e-9);
    EXPECT_NEAR(r, 5, 1e-9);
    EXPECT_EQ(c.branch, CQuadCurve::BranchLower);
    // The second point on the tangent: no circle.
    EXPECT_FALSE(GetCircle(CDPointM(0, 0), 0, CDPointM(5, 0), 0).IsCurve());
}
