/*
 * Checks the load rows that CalcLoad builds from the wall values and the soil layers. Rows are set
 * at the pitch, and a layer boundary gets two rows of the same depth, one per layer, so that the
 * load can jump there. The static calc_ functions supply the expected figures for single rows.
 * GetMaxValue and GetArwLoadP then read the finished rows, so they come after CalcLoad.
 */
#include "countermeasure/sheetpile/ArwLoad.h"
#include "countermeasure/sheetpile/ArwResValue.h"
#include "countermeasure/sheetpile/ArwSoil.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

namespace {

constexpr double B = BLANK_DOUBLE;

// Values of a run whose loaded range ends at 3.5 m.
CPrmMesArwResValue Values()
{
    CPrmMesArwResValue v;
    v.la = 0.5;
    v.lb = 0.5;
    // The range ends at 4.5 - 0.5 - 0.5 = 3.5, which is above zLiqBottom. With L = 20 it would be
    // 19, and zLiqBottom would set the end instead.
    v.L = 4.5;
    v.zLiqBottom = 6;
    v.gt = 19;
    v.h = 4;
    v.q = 10;
    v.alpha2 = 0.8;
    v.alpha3 = 1.0;
    v.k = 0.2;
    v.gw = 10;
    v.hw = 1.5;
    v.Hd = 4.5;
    v.alphad = 0.5;
    return v;
}

// Dry crust to the boundary, then a liquefiable layer to 6 m.
CPrmMesArwSoil Soil(double boundary)
{
    // z is the depth of a layer's lower boundary, not its thickness, so the rows must be added
    // from the top down.
    CPrmMesArwSoil soil;
    tagMARW_SOIL* top = soil.AddNew();
    top->z = boundary;
    top->liqClass = 2;
    top->gtDash = 9;
    tagMARW_SOIL* liq = soil.AddNew();
    liq->z = 6;
    liq->liqClass = 0;
    liq->FL = 0.8;
    liq->alpha1 = 0.6;
    liq->gtDash = 8;
    return soil;
}

std::vector<double> Depths(const CPrmMesArwLoad& load)
{
    // Twin rows stay in the result. The tests compare the depths exactly, which works because
    // multiples of 0.5 have no rounding error in binary.
    std::vector<double> z;
    for (int i = 0; i < load.GetSize(); ++i)
        z.push_back(load.GetAt(i)->z);
    return z;
}

} // namespace

TEST(ArwLoad, Fz)
{
    // F = 86, so the result is 0.725 · 86 = 62.35 at 10 m and 0.275 · 86 = 23.65 at the surface. A
    // blank q counts as 0, but a blank unit weight or a negative depth makes the result blank.
    const double F = 19 * 4 + 10;
    EXPECT_DOUBLE_EQ(CPrmMesArwLoad::calc_Fz(10, 19, 4, 10), std::floor((0.725 * F * 1000 + 0.5)) / 1000);
    EXPECT_DOUBLE_EQ(CPrmMesArwLoad::calc_Fz(10.0000001, 19, 4, 10), CPrmMesArwLoad::calc_Fz(10, 19, 4, 10));
    EXPECT_DOUBLE_EQ(CPrmMesArwLoad::calc_Fz(0, 19, 4, 10), 0.275 * F);
    EXPECT_DOUBLE_EQ(CPrmMesArwLoad::calc_Fz(0, 19, 4, B), 0.275 * 76);
    EXPECT_EQ(CPrmMesArwLoad::calc_Fz(-0.1, 19, 4, 10), B);
    EXPECT_EQ(CPrmMesArwLoad::calc_Fz(1, B, 4, 10), B);
    EXPECT_EQ(CPrmMesArwLoad::calc_Pdmax(0.2, 10, 8, 1, 4.5, -0.5), B);
}

TEST(ArwLoad, BoundaryOnAPitchRowSplitsIt)
{
    CPrmMesArwLoad load;
    ASSERT_TRUE(load.CalcLoad(Values(), Soil(2.0), 1.0));
    EXPECT_EQ(Depths(load), (std::vector<double> {0, 1, 2, 2, 3}));
    EXPECT_EQ(load.GetAt(2)->liqClass, 2);
    EXPECT_EQ(load.GetAt(3)->liqClass, 0);

    // The dry row has Fz and nothing else; P is 0.
    const tagMARW_LOAD& dry = *load.GetAt(2);
    EXPECT_NE(dry.Fz, B);
    EXPECT_EQ(dry.Ps, B);
    EXPECT_EQ(dry.Pdmax, B);
    EXPECT_EQ(dry.Pd, B);
    EXPECT_EQ(dry.P, 0);

    // The liquefied row at 3 m: Ps = α1 α2 α3 Fz, Pd from the depth below the water.
    const tagMARW_LOAD& liq = *load.GetAt(4);
    const double fz = CPrmMesArwLoad::calc_Fz(3, 19, 4, 10);
    EXPECT_DOUBLE_EQ(liq.Fz, fz);
    EXPECT_DOUBLE_EQ(liq.Ps, CPrmMesArwLoad::calc_Ps(0.6, 0.8, 1.0, fz));
    EXPECT_DOUBLE_EQ(liq.Ru, 1);
    EXPECT_DOUBLE_EQ(liq.zhw, 1.5);
    // (8 + 10) · 0.2 · √(4.5 · 1.5) = 9.3531, rounded to 9.353 before Pd is taken from it.
    const double pdmax = std::floor((8 * 1 + 10) * 0.2 * std::sqrt(4.5 * 1.5) * 1000 + 0.5) / 1000;
    EXPECT_DOUBLE_EQ(liq.Pdmax, pdmax);
    EXPECT_DOUBLE_EQ(liq.Pd, CPrmMesArwLoad::calc_Pd(0.5, pdmax));
    EXPECT_DOUBLE_EQ(liq.P, liq.Ps + liq.Pd);

    double Ps, Pd, P;
    load.GetMaxValue(Ps, Pd, P);
    EXPECT_DOUBLE_EQ(P, liq.P);
    double p, next;
    // No row lies at 1.5, so the first row below it answers: the upper twin at 2 m gives p and the
    // lower twin gives next. Below the last row both are blank.
    load.GetArwLoadP(1.5, p, next);
    EXPECT_EQ(p, load.GetAt(2)->P);
    EXPECT_EQ(next, load.GetAt(3)->P);
    load.GetArwLoadP(3.01, p, next);
    EXPECT_EQ(p, B);
    EXPECT_EQ(next, B);
}

TEST(ArwLoad, BoundaryBetweenPitchRowsAddsTwoRows)
{
    CPrmMesArwLoad load;
    ASSERT_TRUE(load.CalcLoad(Values(), Soil(2.5), 1.0));
    EXPECT_EQ(Depths(load), (std::vector<double> {0, 1, 2, 2.5, 2.5, 3}));
    EXPECT_EQ(load.GetAt(3)->liqClass, 2);
    EXPECT_EQ(load.GetAt(4)->liqClass, 0);
    // Above the water the liquefied rows have no vibration load.
    CPrmMesArwResValue v = Values();
    v.hw = 2.8;
    // A new run replaces the rows. The lower twin at 2.5 m is now above the water at 2.8 m, while
    // the row at 3 m is 0.2 m below it.
    ASSERT_TRUE(load.CalcLoad(v, Soil(2.5), 1.0));
    EXPECT_EQ(load.GetAt(4)->Pdmax, B);
    EXPECT_EQ(load.GetAt(4)->Pd, B);
    EXPECT_NE(load.GetAt(5)->Pd, B);
}

TEST(ArwLoad, RangeEndsAtTheLowestLiquefiedLayerAndPitchMustBePositive)
{
    CPrmMesArwResValue v = Values();
    v.L = 20;
    CPrmMesArwLoad load;
    ASSERT_TRUE(load.CalcLoad(v, Soil(2.0), 1.0));
    EXPECT_EQ(Depths(load), (std::vector<double> {0, 1, 2, 2, 3, 4, 5, 6}));

    // Steps of 0 or less would never reach the end of the range. The refusal also empties the list
    // of the earlier run.
    EXPECT_FALSE(load.CalcLoad(v, Soil(2.0), 0));
    EXPECT_EQ(load.GetSize(), 0);
    EXPECT_FALSE(load.CalcLoad(v, Soil(2.0), -1));
    double Ps, Pd, P;
    load.GetMaxValue(Ps, Pd, P);
    // With no rows the maxima keep the start value DBL_MIN, a tiny positive number and not the
    // blank value, so a caller has to test for it separately.
    EXPECT_EQ(Ps, DBL_MIN);
    EXPECT_EQ(Pd, DBL_MIN);
    EXPECT_EQ(P, DBL_MIN);
}
