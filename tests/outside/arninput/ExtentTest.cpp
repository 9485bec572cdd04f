// The box a drawing takes, grown over points: blank, infinite and NaN
// coordinates lie nowhere and leave it as it is.
#include "outside/arninput/DPoint.h"
#include "outside/arninput/Extent.h"
#include "outside/arninput/Shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace arn;

namespace {

// The order of the fields is the order in which Get fills its arguments: left, bottom, right, top.
struct Box
{
    double l, b, r, t;
};

void ExpectBox(const CExtent& e, Box want)
{
    double l = 0, b = 0, r = 0, t = 0;
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(e.Get(l, b, r, t));
    EXPECT_EQ(l, want.l);
    EXPECT_EQ(b, want.b);
    EXPECT_EQ(r, want.r);
    EXPECT_EQ(t, want.t);
}

} // namespace

TEST(Extent, GrowsOverGivenPointsOnly)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    CExtent e;
    double l = 7, b = 7, r = 7, t = 7;
    EXPECT_FALSE(e.Get(l, b, r, t)) << "no point taken in yet";
    // Five of the six pairs join one unusable coordinate to a usable one, so a point must be
    // dropped whole.
    for (auto [x, y] : {std::pair {kBlank, 1.0}, {1.0, kBlank}, {-1e32, 0.0}, {nan, 0.0}, {0.0, inf}, {-inf, 0.0}})
        e.Add(x, y);
    EXPECT_FALSE(e.Valid()) << "a point not given lies nowhere";
    e.Add(1, 2);
    ExpectBox(e, {1, 2, 1, 2});
    e.Add(-3, 5);
    // Had the 100 been taken on its own, the top would be 100, not 5.
    e.Add(kBlank, 100);
    e.Add(0, 3);
    ExpectBox(e, {-3, 2, 1, 5});
}

TEST(Extent, GivenBoxGrowsOverAShapesGivenPoints)
{
    CExtent e {0, 0, 10, 5};
    CShape s(kTerrain);
    s.Add(12, 1);
    s.Add(kBlank, -40);
    s.Add(4, -2);
    e.Add(s);
    // Left 0 and top 5 stay from the starting box, 12 comes from the first point and -2 from the
    // last; the -40 goes with its blank x.
    ExpectBox(e, {0, -2, 12, 5});
    CExtent inside {0, 0, 10, 5};
    inside.Add(5, 2);
    ExpectBox(inside, {0, 0, 10, 5});
}
