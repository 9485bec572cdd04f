#include "geometry/FlatLine.h"

#include "PolyFixture.h"

#include <bit>
#include <cstdint>
#include <limits>

using testsupport::Coords;
using testsupport::Fill;

namespace {

uint64_t FlatLineBits(double v) { return std::bit_cast<uint64_t>(v); }

} // namespace

// The flat copy answers every x as the polyline does, bit for bit: at and
// within 1e-13 of vertices, on vertical steps, on an overhang whose later
// segments lie higher or lower, on one folding back left of its start
// (later segments hold an x that earlier ones pass by), beyond the ends,
// with unset vertices and for the blank and NaN; both at once as each alone.
TEST(FlatLine, AnswersAsThePolyline)
{
    const double blank = BLANK_DOUBLE;
    const Coords lines[] = {
        {{0, 0}, {20, 0}, {32, 6}, {38, 6}, {50, 0}, {70, 0}},
        {{0, 1}, {10, 1}, {10, 4}, {20, 4}}, // vertical step
        {{0, 0}, {10, 5}, {6, 8}, {14, 9}, {12, 2}}, // overhangs
        {{5, 2}, {blank, blank}, {8, 3}, {12, 1}}, // an unset vertex
        {{30, 1}, {20, 2}, {10, 0}}, // right to left
        {{10, 0}, {20, 0}, {0, 5}, {5, 5}}, // folds back left of its start
        {{3, 3}},
        {},
    };
    const double xs[] = {-1, 0, 1e-14, 3, 5, 6, 8, 10 - 1e-14, 10, 10 + 1e-13, 10 + 3e-13, 12, 14, 19.999999999999, 20,
        26.5, 32, 35, 38, 44.25, 50, 70, 70 + 5e-14, 71, blank, std::numeric_limits<double>::quiet_NaN()};
    for (const Coords& coords : lines) {
        CDPolyM poly;
        Fill(poly, coords);
        const CFlatLine flat(poly);
        EXPECT_EQ(flat.Source(), &poly);
        for (double x : xs) {
            SCOPED_TRACE(x);
            EXPECT_EQ(FlatLineBits(flat.GetY(x)), FlatLineBits(poly.GetY(x)));
            EXPECT_EQ(FlatLineBits(flat.GetYmax(x)), FlatLineBits(poly.GetYmax(x)));
            double y = 0, ymax = 0;
            flat.GetYAndYmax(x, y, ymax);
            EXPECT_EQ(FlatLineBits(y), FlatLineBits(poly.GetY(x)));
            EXPECT_EQ(FlatLineBits(ymax), FlatLineBits(poly.GetYmax(x)));
        }
    }
}
