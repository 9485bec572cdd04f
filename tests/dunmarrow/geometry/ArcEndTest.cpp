// Pieces of a line measured from left to right, each arc end worked out once,
// give every bit of the answers the line gives piece by piece, and tell
// whether the line is an arc at each piece's middle as the line does.
#include "geometry/ArcEnd.h"
#include "geometry/CompoundLine.h"
#include "geometry/DLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }

void ExpectSameAsLine(const CCompoundLine& line, const std::vector<std::pair<double, double>>& pieces)
{
    CArcPieces walk(line), walkX(line);
    // A walk that leaves the centroids' y out gives the same x on the arcs.
    walkX.SetCentroidYLeftOut(true);
    for (const auto& [x1, x2] : pieces) {
        SCOPED_TRACE(testing::Message() << x1 << " .. " << x2);
        double length = 0, area = 0, wantLength = 0, wantArea = 0;
        CDPointM centroid, wantCentroid, centroidX;
        walk.Measures(x1, x2, &length, &area, &centroid);
        line.GetArcMeasures(x1, x2, &wantLength, &wantArea, &wantCentroid);
        EXPECT_EQ(Bits(length), Bits(wantLength));
        EXPECT_EQ(Bits(area), Bits(wantArea));
        EXPECT_EQ(Bits(centroid.x), Bits(wantCentroid.x));
        EXPECT_EQ(Bits(centroid.y), Bits(wantCentroid.y));
        EXPECT_EQ(walk.LastOnArc(), line.IsCurve((x1 + x2) / 2));
        walkX.Measures(x1, x2, &length, &area, &centroidX);
        EXPECT_EQ(Bits(area), Bits(wantArea));
        EXPECT_EQ(Bits(centroidX.x), Bits(wantCentroid.x));
        if (walkX.LastOnArc() && IsValidValue(wantCentroid.y)) {
            EXPECT_FALSE(IsValidValue(centroidX.y));
        }
    }
}

} // namespace

TEST(ArcPieces, GiveTheLinesMeasuresBitForBit)
{
    CCompoundLine circle;
    CreateSlideArc(CDPointM(33.3, 14.1), 18.7, &circle);
    const double left = 33.3 - 18.7, right = 33.3 + 18.7;
    std::vector<std::pair<double, double>> pieces;
    // Slices across the whole arc, from the end on the horizontal diameter
    // (a half turn) to the other one, then a gap, a piece met again, pieces
    // on the legs and a piece in reverse.
    double x = left;
    for (double next = left + 0.37; next < right; next += 0.37) {
        pieces.push_back({x, next});
        x = next;
    }
    pieces.push_back({x, right});
    pieces.push_back({left + 3, left + 4});
    pieces.push_back({left + 3, left + 4});
    pieces.push_back({left + 5, left + 5});
    pieces.push_back({left - 1, left});
    pieces.push_back({right, right + 1});
    pieces.push_back({left + 6, left + 2});
    ExpectSameAsLine(circle, pieces);

    // A line without arcs measures its straight pieces.
    CCompoundLine straight;
    straight.AddData(CDPointM(0, 0), 0);
    straight.AddData(CDPointM(4, 3), 0);
    straight.AddData(CDPointM(8, 3), 0);
    ExpectSameAsLine(straight, {{0, 2}, {2, 4}, {4, 8}, {9, 10}});

    // Two arcs of other radii meeting at the bottom: each piece takes its own
    // arc's radius, also after a walk back to the first arc.
    CQuadCurve wide, narrow;
    wide.SetCircle(0, 10, 10, CQuadCurve::BranchLower);
    narrow.SetCircle(5, 5, std::sqrt(50.0), CQuadCurve::BranchLower);
    CCompoundLine twoArcs;
    twoArcs.AddData(CDPointM(-10, 10), wide, 0);
    twoArcs.AddData(CDPointM(0, 0), narrow, 0);
    twoArcs.AddData(CDPointM(10, 0), 0);
    pieces.clear();
    for (double a = -10; a < 9.9; a += 0.7)
        pieces.push_back({a, std::min(a + 0.7, 10.0)});
    pieces.push_back({-6, -5});
    pieces.push_back({4, 5});
    ExpectSameAsLine(twoArcs, pieces);

    // A circle, its copy moved along and its copy twice the size, cut at
    // x's moved and doubled alike: their pieces meet the same directions
    // again, on the same radius and on another one.
    for (const auto& [dx, scale] : {std::pair {0.0, 1.0}, std::pair {2.0, 1.0}, std::pair {0.0, 2.0}}) {
        CCompoundLine copy;
        CreateSlideArc(CDPointM((33.5 + dx) * scale, 14.25 * scale), 18.75 * scale, &copy);
        pieces.clear();
        for (double a = 15; a < 52; a += 0.5)
            pieces.push_back({(a + dx) * scale, (a + 0.5 + dx) * scale});
        ExpectSameAsLine(copy, pieces);
    }

    // A straight leg before an arc: a middle at their common end, or within
    // the leg's widened end, lies on the leg, also after pieces on the arc.
    CCompoundLine legAndArc;
    legAndArc.AddData(CDPointM(-10, 10), 0);
    legAndArc.AddData(CDPointM(0, 0), narrow, 0);
    legAndArc.AddData(CDPointM(10, 0), 0);
    ExpectSameAsLine(legAndArc, {{2, 3}, {-0.5, 0.5}, {2, 3}, {-0.5, 0.5 + 1e-9}, {3, 4}, {-1, -0.5}});
}

// The direction of a point from a centre is the line's angle, bit for bit,
// also for unset ends and vectors too short to have a direction.
TEST(ArcEnd, DirectionIsTheLinesAngle)
{
    const CDPointM c(33.3, 14.1);
    const CDPointM points[] = {CDPointM(51.9, 14.1), CDPointM(14.6, 14.1), CDPointM(33.3, -4.6), CDPointM(33.3, 32.8),
        CDPointM(20.1, 0.8), CDPointM(47.0, 1.3), CDPointM(33.3 + 1e-10, 14.1), CDPointM(33.3, 14.1 - 5e-10),
        CDPointM(33.3 + 2e-9, 14.1 - 2e-9), CDPointM(33.3, 14.1), CDPointM(), CDPointM(1.0, BLANK_DOUBLE),
        CDPointM(-9e32 + 1e17, 0.0)};
    for (const CDPointM& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        EXPECT_EQ(Bits(CArcEnd::AngleFrom(c, p)), Bits(CDLineM(c, p).GetAngle()));
        EXPECT_EQ(Bits(CArcEnd::AngleFrom(p, c)), Bits(CDLineM(p, c).GetAngle()));
    }
    EXPECT_EQ(CArcEnd::AngleFrom(CDPointM(), c), 0.0);
}
