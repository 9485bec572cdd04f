#include "geometry/FlatLine.h"

#include "PolyFixture.h"

#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>
#include <vector>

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
// Every line is also asked at each vertex's x and 5e-14 to 2e-13 either side
// of it, and along a fine sweep, so that a walk started from the table of
// buckets (a long ground of uneven segments, one whose first segment reaches
// past later ones, a fold back near the end) meets its edges too.
TEST(FlatLine, AnswersAsThePolyline)
{
    const double blank = BLANK_DOUBLE;
    const Coords lines[] = {
        {{0, 0}, {20, 0}, {32, 6}, {38, 6}, {50, 0}, {70, 0}}, {{0, 1}, {10, 1}, {10, 4}, {20, 4}}, // vertical step
        {{0, 0}, {10, 5}, {6, 8}, {14, 9}, {12, 2}}, // overhangs
        {{5, 2}, {blank, blank}, {8, 3}, {12, 1}}, // an unset vertex
        {{30, 1}, {20, 2}, {10, 0}}, // right to left
        {{10, 0}, {20, 0}, {0, 5}, {5, 5}}, // folds back left of its start
        {{3, 3}}, {},
        {{-4, 2}, {-3.9, 2.5}, {1, 3}, {1.25, 3}, {1.25, 1}, {7, 0.5}, {7.001, 4}, {19, 4}, {20, 2}, {33, 2.5}, {34, 9},
            {60, 9}, {61, 3}}, // a long ground of uneven segments
        {{0, 0}, {40, 2}, {41, 1}, {5, 6}, {6, 6}, {42, 8}, {43, 0}}, // the first reaches past later ones
        {{0, 0}, {10, 1}, {20, 0}, {30, 3}, {40, 1}, {35, 5}, {50, 2}, {60, 2}, {55, 6}}, // folds back late
    };
    const double xs[] = {-1, 0, 1e-14, 3, 5, 6, 8, 10 - 1e-14, 10, 10 + 1e-13, 10 + 3e-13, 12, 14, 19.999999999999, 20,
        26.5, 32, 35, 38, 44.25, 50, 70, 70 + 5e-14, 71, blank, std::numeric_limits<double>::quiet_NaN()};
    for (const Coords& coords : lines) {
        CDPolyM poly;
        Fill(poly, coords);
        const CFlatLine flat(poly);
        EXPECT_EQ(flat.Source(), &poly);
        std::vector<double> asked(std::begin(xs), std::end(xs));
        for (const auto& [vx, vy] : coords)
            for (double d : {-2e-13, -1e-13, -5e-14, 0.0, 5e-14, 1e-13, 2e-13})
                asked.push_back(vx + d);
        for (int k = 0; k <= 400; ++k)
            asked.push_back(-5 + 0.17 * k);
        for (double x : asked) {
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
