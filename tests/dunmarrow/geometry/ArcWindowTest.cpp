// The height and inclination of a line inside its arc's window are the
// line's own, bit for bit, on every kind of arc and line the window treats apart: a slip circle,
// a circle cut by a vertical leg, an arc after a straight piece reaching
// into it, the other branches, a parabola whose height takes the whole way,
// and x beyond the arc's ends and off the line.
#include "geometry/ArcWindow.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace {

uint64_t ArcWindowBits(double v) { return std::bit_cast<uint64_t>(v); }

void ExpectAsLine(const CCompoundLine& line, double from, double to)
{
    const CArcWindow window(line);
    std::vector<double> xs {
        BLANK_DOUBLE, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (double x = from; x <= to; x += (to - from) / 397)
        xs.push_back(x);
    for (const double x : xs) {
        SCOPED_TRACE(testing::Message() << "x " << x);
        EXPECT_EQ(ArcWindowBits(window.Lower(x)), ArcWindowBits(line.GetY(x, false)));
        EXPECT_EQ(ArcWindowBits(window.Angle(x, false)), ArcWindowBits(line.GetAngle(x, false)));
        EXPECT_EQ(ArcWindowBits(window.Angle(x, true)), ArcWindowBits(line.GetAngle(x, true)));
    }
}

CQuadCurve Circle(double cx, double cy, double r, long branch)
{
    CQuadCurve c;
    c.SetCircle(cx, cy, r, branch);
    return c;
}

CQuadCurve Parabola(double k)
{
    CQuadCurve c;
    c.SetParabolaX(2, 1, k, true, CQuadCurve::BranchLower);
    return c;
}

// A line of one curved piece from a to b.
std::function<void(CCompoundLine&)> Piece(CQuadCurve curve, CDPointM a, CDPointM b)
{
    return [=](CCompoundLine& l) {
        l.AddData(a, curve, 0);
        l.AddData(b, 0);
    };
}

} // namespace

TEST(ArcWindow, GivesTheLinesHeightAndInclinationBitForBit)
{
    struct Case
    {
        const char* name;
        std::function<void(CCompoundLine&)> make;
        double from, to;
    };
    const std::vector<Case> cases {
        {"slip circle", [](CCompoundLine& l) { CreateSlideArc(CDPointM(33.3, 14.1), 18.7, &l); }, 10, 56},
        {"cut by a leg",
            [](CCompoundLine& l) {
                CreateSlideArc2(
                    CDPointM(-4.2, 7.5), 11.3, CDPointM(-4.2 + 6, 7.5 - std::sqrt(11.3 * 11.3 - 36)), false, &l);
            },
            -17, 9},
        {"straight piece reaching into the arc",
            [](CCompoundLine& l) {
                l.AddData(CDPointM(2, 3), 0);
                Piece(Circle(0, 0, 5, CQuadCurve::BranchLower), CDPointM(-5, 0), CDPointM(5, 0))(l);
            },
            -6, 6},
        {"upper branch", Piece(Circle(1, 2, 3, CQuadCurve::BranchUpper), CDPointM(-2, 2), CDPointM(4, 2)), -3, 5},
        {"whole circle", Piece(Circle(1, 2, 3, CQuadCurve::BranchWhole), CDPointM(-2, 2), CDPointM(4, 2)), -3, 5},
        {"parabola on its axis", Piece(Parabola(0), CDPointM(1, 0), CDPointM(9, -4)), 0, 10},
        {"parabola off its axis", Piece(Parabola(1.5), CDPointM(1, 1.5), CDPointM(9, 1.5 - 4)), 0, 10},
        {"straight only",
            [](CCompoundLine& l) {
                l.AddData(CDPointM(0, 0), 0);
                l.AddData(CDPointM(4, 1), 0);
            },
            -1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCompoundLine line;
        c.make(line);
        ExpectAsLine(line, c.from, c.to);
    }
}
