// Slices and slice lists: totals, safety factor, ru, profiles.
#include "stability/Rounding.h"
#include "stability/SliceList.h"

#include <gtest/gtest.h>

// These tests fill slices, slice parts, liquefaction values and height points by hand, run one
// calculation and compare the result fields. The value -9e32 marks a number that is not set or
// could not be computed, and it must stay distinct from a real 0. CalcTotalSlice has to run before
// a list's Fs and total are read, just as CalcLiquid has to run before ru and FL.
TEST(SliceList, TotalsAndSafetyFactor)
{
    struct Case
    {
        std::vector<std::pair<double, double>> st; // S, T per slice
        double fs;
    };
    // Fs is the sum of S over the sum of T, so the first case gives 60 / 20 = 3. A T sum of
    // 0.000001 counts as none and leaves Fs blank, while 10 / 0.0001 = 100000 is cut to 9999, with
    // the sign kept.
    const Case cases[] = {
        {{{10, 5}, {20, 5}, {30, 10}}, 3.0}, {{{0, 0}, {0, 0}}, -9e32}, {{{1, 0.000001}}, -9e32},
        {{{10, 0.0001}}, 9999}, {{{-10, 0.0001}}, -9999},
        {{{10, 5}, {-9e32, -9e32}}, 2.0}, // a slice not computed is skipped
    };
    for (const Case& c : cases) {
        CSliceList list;
        for (auto [s, t] : c.st) {
            CSlice slice;
            slice.S = s;
            slice.T = t;
            slice.U = 0;
            list.AddSlice(&slice);
        }
        list.CalcTotalSlice();
        EXPECT_EQ(list.Fs, c.fs) << c.st.size() << " " << c.st[0].first;
    }
    CSliceList zero;
    CSlice s;
    s.S = s.T = 0;
    zero.AddSlice(&s);
    zero.CalcTotalSlice();
    EXPECT_EQ(zero.total.S, -9e32);
    EXPECT_EQ(zero.total.T, -9e32);
    EXPECT_EQ(zero.total.W, -9e32); // no slice has a weight
    EXPECT_EQ(zero.GetSlice(-1), nullptr);
    EXPECT_EQ(zero.GetSlice(1), nullptr);

    CSliceList failed;
    s.S = 10;
    s.T = 5;
    s.W = 3;
    failed.AddSlice(&s);
    // The failed flag blanks Fs and the force totals, although 10 / 5 would give 2. The weight is
    // still summed.
    failed.bFailed = true;
    failed.CalcTotalSlice();
    EXPECT_EQ(failed.Fs, -9e32);
    EXPECT_EQ(failed.total.S, -9e32);
    EXPECT_EQ(failed.total.W, 3);
}

TEST(SliceLiquid, RuFromFL)
{
    CRounding r;
    struct Case
    {
        int ruMethod;
        double fl;
        double ru;
    };
    // Method 0 falls to 0 at FL 2.2, below the 2.68 passed in, and still gives 0.1 at 2.19. In
    // method 1 the 0.008 for FL 2 fits 2 to the power -7 = 0.0078125 at three decimals, and FL
    // 2.68 already gives 0.
    for (const Case& c : {Case {0, 0.6, 1.0}, Case {0, 2.2, 0}, Case {0, 2.19, 0.1}, Case {0, 1.0, 0.5},
             Case {1, 2.0, 0.008}, Case {1, 0.9, 1.0}, Case {1, 2.68, 0}}) {
        CSliceLiquid l;
        l.nFLMethod = 0;
        l.nRuMethod = c.ruMethod;
        l.FL = c.fl;
        l.CalcLiquid(&r, 0.2, 2.68);
        EXPECT_NEAR(l.ru, c.ru, 1e-12) << c.ruMethod << " " << c.fl;
        EXPECT_EQ(l.cw, -9e32);
    }

    CSliceLiquid deep;
    // At this depth 1 - 0.015 * 70 would be -0.05, so rd is held at 0. L is then 0 as well, and
    // with nothing to divide by, FL and ru stay blank.
    deep.z = 70;
    deep.sigmaV = 100;
    deep.sigmaVe = 50;
    deep.RL = 0.3;
    deep.CalcLiquid(&r, 0.2, 2.68);
    EXPECT_EQ(deep.rd, 0);
    EXPECT_EQ(deep.L, 0);
    EXPECT_EQ(deep.FL, -9e32);
    EXPECT_EQ(deep.ru, -9e32);

    CSliceLiquid computed;
    computed.z = 10;
    computed.sigmaV = 180;
    computed.sigmaVe = 100;
    computed.RL = 0.3;
    computed.CalcLiquid(&r, 0.2, 2.68);
    // Here rd = 1 - 0.015 * 10 = 0.85 and L = 0.85 * 0.2 * 180 / 100 = 0.306. FL = 0.3 / 0.306 =
    // 0.9804 is rounded to 0.98, which the tight tolerance checks.
    EXPECT_NEAR(computed.rd, 0.85, 1e-12);
    EXPECT_NEAR(computed.L, 0.306, 1e-12);
    EXPECT_NEAR(computed.R, 0.3, 1e-12);
    EXPECT_NEAR(computed.FL, 0.98, 1e-12);
    EXPECT_EQ(computed.ru, 1.0);
}

TEST(SliceList, ProfileLookupAndWaterHeight)
{
    CSliceList list;
    for (int i = 0; i < 10; ++i) {
        CSliceHeight h;
        h.x = i;
        list.AddAltitude(&h);
    }
    // A position matches a stored x within a small tolerance. Between two points there is no
    // interpolation, so 7.5 finds nothing.
    ASSERT_NE(list.GetAltitudeFromPos(7 + 1e-14), nullptr);
    EXPECT_EQ(list.GetAltitudeFromPos(7 + 1e-14)->x, 7);
    EXPECT_EQ(list.GetAltitudeFromPos(7.5), nullptr);
    EXPECT_EQ(list.GetAltitudeFromPos(0)->x, 0);
    EXPECT_EQ(list.GetAltitudeFromPos(9)->x, 9);

    CSlice s;
    EXPECT_EQ(s.GetHw(), -9e32);
    s.pos.hwL = 1;
    s.pos.hwR = 2;
    s.b = 2;
    CSliceDetail arc;
    arc.bArc = 1;
    arc.A = 0.5;
    s.AddDetail(&arc);
    // The mean of the two heights is 1.5, and the arc part adds its area over the width, 0.5 / 2 =
    // 0.25.
    EXPECT_NEAR(s.GetHw(), 1.75, 1e-12);

    CSlice n;
    n.N = 10;
    n.U = 10 + 1e-7;
    n.deltaU = 1;
    // N - U is -1e-7 here and comes back as exactly 0, so the exact comparison is intended. Taking
    // off deltaU as well gives -1.
    EXPECT_EQ(n.GetNU(), 0);
    EXPECT_NEAR(n.GetNUdeltaU(), -1, 1e-6);
}

// A slice's liquefaction values are read from its total: a copy of the
// slice takes them along and a slice set back clears them.
TEST(SliceTotal, LiquefactionValuesGoWithTheTotal)
{
    CSlice s;
    CSliceDetail part;
    s.AddDetail(&part);
    s.total.W = 4;
    s.total.liquid.nFLMethod = 0;
    s.total.liquid.FL = 0.8;
    ASSERT_NE(s.GetSliceLiquidInfo(), nullptr);
    EXPECT_EQ(s.GetSliceLiquidInfo()->FL, 0.8);

    const CSlice copy(&s);
    EXPECT_EQ(copy.total.W, 4);
    EXPECT_EQ(copy.total.liquid.FL, 0.8);
    EXPECT_EQ(copy.total.liquid.nFLMethod, 0);

    s.Init();
    // The weight goes back to 0 but FL to the blank value, so the two cannot be tested for "not
    // set" in the same way.
    EXPECT_EQ(s.total.W, 0);
    EXPECT_EQ(s.total.liquid.FL, -9e32);
    EXPECT_EQ(s.total.liquid.nFLMethod, 2);
    EXPECT_EQ(s.GetSliceLiquidInfo(), nullptr);
}
