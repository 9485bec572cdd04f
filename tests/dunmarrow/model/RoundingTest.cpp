/*
 * Checks the rounding functions against tables of hand-picked values, covering direction, blank
 * and signed zero, and the split into mantissa and exponent.
 */
#include "model/Rounding.h"

#include "geometry/CommonFunc.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Rounding, DirectedRoundingAbsorbsRepresentationError)
{
    // Direction is along the number line, not by magnitude: -2.31 goes down to -2.4, -2.39 goes up
    // to -2.3, and the tie -2.5 goes to -2.
    struct Case
    {
        double (*f)(double, double);
        const char* name;
        double v, pitch, expected;
    } cases[] = {
        {RoundOff, "off", 2.45, 0.1, 2.5}, // 2.45 is held as 2.4500000000000002
        {RoundOff, "off", 0.285, 0.01, 0.29}, // held as 0.28499999999999998
        {RoundOff, "off", -2.5, 1, -2},
        {RoundDown, "down", 2.3, 0.1, 2.3},
        {RoundDown, "down", 2.39, 0.1, 2.3},
        {RoundDown, "down", -2.31, 0.1, -2.4},
        {RoundUp, "up", 2.31, 0.1, 2.4},
        {RoundUp, "up", 2.3, 0.1, 2.3},
        {RoundUp, "up", -2.39, 0.1, -2.3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.f(c.v, c.pitch), c.expected, 1e-12) << c.name << " " << c.v;
}

TEST(Rounding, ZeroAndBlank)
{
    EXPECT_FALSE(std::signbit(RoundUp(0.0, 0.1)));
    // A plain ceiling of -0.4 is -0.0, which compares equal to 0.0, so only the sign bit shows it.
    EXPECT_FALSE(std::signbit(RoundUp(-0.04, 0.1)));
    EXPECT_EQ(RoundOff(BLANK_DOUBLE, 0.01), BLANK_DOUBLE);
    EXPECT_EQ(RoundSignificant(BLANK_DOUBLE, 3), BLANK_DOUBLE);
}

TEST(Rounding, MantissaAndSignificantDigits)
{
    struct Case
    {
        double v, mantissa;
        int exponent;
    } cases[] = {{0.1, 1, -1}, {-250, -2.5, 2}, {0, 0, 0}, {1, 1, 0}, {0.012345, 1.2345, -2}, {999.9, 9.999, 2}};
    for (const Case& c : cases) {
        // 99 is no expected result, so an output left unset shows up, also for the value 0.
        double m = 99;
        int e = 99;
        GetMantissaExp(c.v, m, e);
        EXPECT_NEAR(m, c.mantissa, 1e-12) << c.v;
        EXPECT_EQ(e, c.exponent) << c.v;
    }
    EXPECT_NEAR(RoundSignificant(0.012345, 3), 0.0123, 1e-15);
    EXPECT_NEAR(RoundSignificant(987.65, 2), 990, 1e-9);
    EXPECT_NEAR(RoundSignificant(-987.65, 2), -990, 1e-9);
    // 9.996 carries over into another digit: three digits give 10.0.
    EXPECT_NEAR(RoundSignificant(9.996, 3), 10, 1e-12);
}
