/*
 * Checks the chart's built-in table of straight lines, first through the lookups for η, t1 and
 * slope, then through the α list, the grid ranges and the comparison. The lookups need an α that
 * is in the list; GetReadAlpha and GetAlphaIdx find the neighbours of one that is not.
 */
#include "countermeasure/sheetpile/ArwGraph.h"
#include "geometry/CommonFunc.h"

#include <gtest/gtest.h>

TEST(ArwGraph, LookupsFollowTheChart)
{
    const CArwGraph g;
    // The line falls from 100 by 9.6 per mm, so t1 = 2 gives 100 - 19.2 = 80.8. GetAngle returns
    // this slope, not an angle in degrees.
    EXPECT_NEAR(g.GetEta(0, 2, 0), 80.8, 1e-12);
    EXPECT_NEAR(g.GetEt1(0, 0), 5, 1e-12);
    // ⅣW, α 0.5: the end point (4, 65.5), the chart ends at 60.5.
    EXPECT_NEAR(g.GetEta(7, 1, 0.5), 100 - 34.5 / 4, 1e-12);
    // The line is extended past its end point: a drop of 100 - 60.5 = 39.5 at 34.5 per 4 mm gives
    // about 4.58.
    EXPECT_NEAR(g.GetEt1(7, 0.5), 39.5 / 34.5 * 4, 1e-12);
    EXPECT_NEAR(g.GetAngle(0, 0), -9.6, 1e-12);

    // Between two curves, a user section, a blank t1 or a sixth curve: no value.
    EXPECT_EQ(g.GetEta(0, 2, 0.3), BLANK_DOUBLE);
    EXPECT_EQ(g.GetEta(10, 2, 0), BLANK_DOUBLE);
    EXPECT_EQ(g.GetEt1(10, 0), BLANK_DOUBLE);
    EXPECT_EQ(g.GetEta(0, BLANK_DOUBLE, 0), BLANK_DOUBLE);
    // Curve indices run from 0 to 4. Past them the slope falls back to 1, not to the blank value.
    EXPECT_EQ(g.GetAngle(0, 5), 1);
}

TEST(ArwGraph, ReadAlphaPairs)
{
    const CArwGraph g;
    const struct
    {
        // A listed α closes the pair below it, so 0.25 gives 0 and 0.25. Values outside the list
        // on either side give the last pair.
        double alpha, lo, hi;
    } cases[] = {{0.3, 0.25, 0.5}, {0.25, 0, 0.25}, {0, 0, 0.25}, {1, 0.75, 1}, {1.2, 0.75, 1}, {-0.1, 0.75, 1}};
    for (const auto& c : cases) {
        double lo = -5, hi = -5;
        g.GetReadAlpha(c.alpha, lo, hi);
        EXPECT_EQ(lo, c.lo) << c.alpha;
        EXPECT_EQ(hi, c.hi) << c.alpha;
    }

    int lo = 9, hi = 9;
    // The return value is a found flag, not an index; lo and hi take the indices. An exact hit
    // sets both alike, and a miss returns -1 and leaves lo as it was.
    EXPECT_EQ(g.GetAlphaIdx(0.6, g.alphaList, lo, hi), 1);
    EXPECT_EQ(lo, 2);
    EXPECT_EQ(hi, 3);
    EXPECT_EQ(g.GetAlphaIdx(0.75, g.alphaList, lo, hi), 1);
    EXPECT_EQ(lo, 3);
    EXPECT_EQ(hi, 3);
    EXPECT_EQ(g.GetAlphaIdx(1.5, g.alphaList, lo, hi), -1);
    EXPECT_EQ(g.GetAlphaIdx(-0.5, g.alphaList, lo, hi), -1);
    EXPECT_EQ(lo, 3);
}

TEST(ArwGraph, AlphaListAppendsAndGridRanges)
{
    const CArwGraph g;
    CArray<double> list;
    list.Add(7);
    g.GetAlphaList(list);
    ASSERT_EQ(list.GetSize(), 6);
    EXPECT_EQ(list[0], 7);
    EXPECT_EQ(list[5], 1);

    double t0, t1, e0, e1;
    g.GetGrid(7, t0, t1, e0, e1);
    EXPECT_EQ(t1, 7);
    EXPECT_EQ(e0, 60);
    g.GetGrid(5, t0, t1, e0, e1);
    EXPECT_EQ(t1, 5);
    EXPECT_EQ(e0, 40);
    g.GetGrid(9, t0, t1, e0, e1);
    EXPECT_EQ(t1, 4);
    g.GetGrid(3, t0, t1, e0, e1);
    EXPECT_EQ(t1, 6);
    EXPECT_EQ(e0, 50);
    EXPECT_EQ(t0, 0);
    EXPECT_EQ(e1, 100);
}

TEST(ArwGraph, Compare)
{
    const CArwGraph a;
    CArwGraph b(a);
    // Compare returns 1 for equal and 0 for different, unlike strcmp.
    EXPECT_EQ(a.Compare(b), 1);
    b.symbols[4].curves[2].end.y += 0.001;
    EXPECT_EQ(a.Compare(b), 0);
    // Undoes the first change, so that the next one is measured alone.
    b = a;
    b.symbols[4].curves[2].end.y += 1e-6; // closer than the point tolerance
    EXPECT_EQ(a.Compare(b), 1);
}
