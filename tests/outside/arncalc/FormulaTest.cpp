// Stability formulas against cases worked by hand.
#include "outside/arncalc/CalcBishop.h"
#include "outside/arncalc/CalcFellenius.h"
#include "outside/arncalc/CalcJanbu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace arn;

namespace {

// One slice: b 2, h 3, γ 18 (W = 108), α 30°, c 10, φ 30°, pore pressure u.
slicekernel::SliceData OneSlice(double u)
{
    slicekernel::SliceData d;
    const double a = std::numbers::pi / 6;
    d.b = 2;
    d.W = 2 * 3 * 18;
    d.alpha = a;
    d.sinA = std::sin(a);
    d.cosA = std::cos(a);
    d.l = 2 / d.cosA;
    d.u = u;
    d.c = 10;
    d.tanPhi = std::tan(std::numbers::pi / 6);
    d.yg = 2; // the centre below lies 8 above the centroid
    return d;
}

} // namespace

TEST(Formulas, OneSliceByHand)
{
    // Working (W = 108, l = 2 / cos30° = 2.309401, tan30° = 0.577350, Kh 0.15):
    //   kind 0: [c l + (W cosα − u l) tanφ] / W sinα
    //   kind 2: [c l + (W − u b) cosα tanφ] / W sinα
    //   seismic, kinds 0 and 2: N reduced by Kh W sinα, T increased by Kh W cosα
    //   kind 8 seismic: T increased by Kh W y / R with y / R = 8 / 10
    const struct
    {
        CCalcFellenius::Mode mode;
        double u;
        bool seismic;
        double fs;
    } cases[] = {
        {CCalcFellenius::Ordinary, 0, false, 1.427666866},
        {CCalcFellenius::Ordinary, 10, false, 1.180753286},
        {CCalcFellenius::Modified, 0, false, 1.427666866},
        {CCalcFellenius::Modified, 10, false, 1.242481681},
        {CCalcFellenius::Road, 10, false, 1.242481681},
        {CCalcFellenius::Ordinary, 0, true, 1.064499296},
        {CCalcFellenius::Ordinary, 10, true, 0.868506212},
        {CCalcFellenius::Modified, 10, true, 0.917504483},
        {CCalcFellenius::Road, 0, true, 1.081503488},
        {CCalcFellenius::Road, 10, true, 0.932160597},
    };
    for (const auto& c : cases) {
        const slicekernel::SliceData d = OneSlice(c.u);
        CalcContext ctx;
        ctx.seismic = c.seismic;
        ctx.kh = 0.15;
        ctx.circle = true;
        ctx.r = 10;
        ctx.yc = 10;
        EXPECT_NEAR(CCalcFellenius(c.mode).Fs(&d, 1, ctx), c.fs, 1e-8) << c.mode << " u " << c.u << " " << c.seismic;
    }
}

TEST(Formulas, NoDrivingForceIsNotComputable)
{
    slicekernel::SliceData d = OneSlice(0);
    d.alpha = d.sinA = 0;
    d.cosA = 1;
    CalcContext ctx;
    EXPECT_EQ(CCalcFellenius(CCalcFellenius::Ordinary).Fs(&d, 1, ctx), kNoFs);
    EXPECT_EQ(CCalcBishop().Fs(&d, 1, ctx), kNoFs);
    EXPECT_EQ(CCalcFellenius(CCalcFellenius::Ordinary).Fs(&d, 0, ctx), kNoFs);
}

TEST(Formulas, TheNMinusUZeroRuleClipsOnlyNegativeNormalForces)
{
    slicekernel::SliceData d = OneSlice(60); // u l = 138.6 > W cosα = 93.5
    CalcContext ctx;
    ctx.nu0 = true;
    const double clipped = CCalcFellenius(CCalcFellenius::Ordinary).Fs(&d, 1, ctx);
    EXPECT_NEAR(clipped, 10 * d.l / 54.0, 1e-12);
    ctx.nu0 = false;
    EXPECT_LT(CCalcFellenius(CCalcFellenius::Ordinary).Fs(&d, 1, ctx), clipped);
}

TEST(Formulas, BishopIterationConvergesToItsOwnFixedPoint)
{
    slicekernel::SliceData s[2] = {OneSlice(0), OneSlice(5)};
    s[1].alpha = -0.2;
    s[1].sinA = std::sin(-0.2);
    s[1].cosA = std::cos(-0.2);
    CalcContext ctx;
    const CCalcBishop bishop;
    const double fs = bishop.Fs(s, 2, ctx);
    ASSERT_GT(fs, 0);
    const Sums at = bishop.Evaluate(s, 2, ctx, fs, nullptr);
    EXPECT_NEAR(at.S / at.T, fs, 1e-6);
}

TEST(Formulas, JanbuCorrectionFactorFollowsTheStrengthKind)
{
    // A slip line 10 long whose deepest point lies 1 below its chord.
    slicekernel::SliceData s[2];
    s[0].xl = 0;
    s[0].baseL = 0;
    s[0].xr = 5;
    s[0].baseR = -1;
    s[1].xl = 5;
    s[1].baseL = -1;
    s[1].xr = 10;
    s[1].baseR = 0;
    const double r = 0.1, shape = r - 1.4 * r * r;
    s[0].c = s[1].c = 5;
    EXPECT_NEAR(CCalcJanbu::CorrectionF0(s, 2), 1 + 0.69 * shape, 1e-12); // φ = 0
    s[0].c = s[1].c = 0;
    s[0].tanPhi = s[1].tanPhi = 0.5;
    EXPECT_NEAR(CCalcJanbu::CorrectionF0(s, 2), 1 + 0.31 * shape, 1e-12); // c = 0
    s[0].c = 5;
    EXPECT_NEAR(CCalcJanbu::CorrectionF0(s, 2), 1 + 0.50 * shape, 1e-12);
}

TEST(Formulas, ShinJanbuCrackBlockWithWaterInTheCrack)
{
    // Level ground at 10, crack at x 25 of depth 3 (bottom at 7); top
    // stratum γt 18, γsat 20, φ 30° (Ka = 1/3); γw 9.81, γ' = 10.19.
    slicekernel::Section s;
    s.bounds = {slicekernel::MakeProfile({0, 50}, {10, 10})};
    s.layers = {{18, 20, 0, std::tan(std::numbers::pi / 6)}};
    CalcContext ctx;
    ctx.section = &s;
    ctx.gammaW = 9.81;
    ctx.crackX[0] = 25;
    ctx.crackDepth[0] = 3;
    const struct
    {
        double water; // elevation of the water line
        double expected; // EaN + ½ γw Zw²
    } cases[] = {
        {5, 27.0}, // below the crack: ½ Ka γt z² = 9 · 3
        {8, 77.095 / 3 + 4.905}, // Zw 1, h1 2: Ka (36 + 36 + 5.095) + ½ γw
        {12, 15.285 + 44.145}, // the crack full: Ka ½ γ' 9 + ½ γw 9
    };
    for (const auto& c : cases) {
        s.water = slicekernel::MakeProfile({0, 50}, {c.water, c.water});
        EXPECT_NEAR(CCalcJanbu::CrackBlock(ctx), c.expected, 1e-9) << c.water;
    }
    // The seismic addend Kh·Wk, Wk = ½ γt z² tan(45° − φ/2), whatever the water.
    ctx.seismic = true;
    ctx.kh = 0.2;
    EXPECT_NEAR(CCalcJanbu::CrackBlock(ctx), 15.285 + 44.145 + 0.2 * 81 * std::tan(std::numbers::pi / 6), 1e-9);
    s.water = slicekernel::Profile();
    ctx.seismic = false;
    EXPECT_NEAR(CCalcJanbu::CrackBlock(ctx), 27.0, 1e-9); // no water line
}

TEST(Formulas, ShinJanbuCrackBlockTakesTheCaseValues)
{
    // As above with the water line at 8 (Zw 1 from the line), but the case
    // gives Zw 2, γt 16, γsat 19 and φe 20°: Ka = tan²35°, h1 = 1, γ' = 9.19.
    slicekernel::Section s;
    s.bounds = {slicekernel::MakeProfile({0, 50}, {10, 10})};
    s.layers = {{18, 20, 0, std::tan(std::numbers::pi / 6)}};
    s.water = slicekernel::MakeProfile({0, 50}, {8, 8});
    CalcContext ctx;
    ctx.section = &s;
    ctx.gammaW = 9.81;
    ctx.crackX[0] = 25;
    ctx.crackDepth[0] = 3;
    ctx.crackZw = 2;
    ctx.crackGammaT = 16;
    ctx.crackGammaSat = 19;
    ctx.crackPhi = 20;
    const double t = std::tan(35 * std::numbers::pi / 180);
    const double expected = t * t * (0.5 * 16 * 1 + 16 * 1 * 2 + 0.5 * 9.19 * 4) + 0.5 * 9.81 * 4;
    EXPECT_NEAR(CCalcJanbu::CrackBlock(ctx), expected, 1e-9);
}
