// The strength methods of slip-face segments and the extension of slip
// lines whose ends lie below the ground.
#include "SlopeFixture.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/SpSlideFace.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace arn;

namespace {

const auto kGround = {std::pair {0.0, 0.0}, {20.0, 0.0}, {35.0, 10.0}, {60.0, 10.0}};

double Fs(CConditionList& cl, CCase& c)
{
    CCalcDriver drv;
    drv.SetDataPtr(&c, &cl);
    drv.CreateCalc(c);
    double fs = -9e32, fsq = -9e32;
    EXPECT_EQ(drv.KeisanFs(fs, fsq, nullptr), kCalcOk);
    return fs;
}

CSpSlideFace& Face(CConditionList& cl) { return *static_cast<CSpSlideFace*>(cl.GetShape(kSlideFace, 0)); }

// The face from above the toe to above the crest, and the same section with
// other strata values.
double Section(double coh, double phi, int type = 2, double dc = -9e32, double dphi = -9e32)
{
    CConditionList cl;
    CCase c;
    slopefixture::Homogeneous(cl, c, kGround, coh, phi);
    slopefixture::SetLine(cl, c, {{15, 1}, {22, -3}, {34, -2}, {42, 11}});
    for (int i = 0; i < 3; ++i)
        Face(cl).SetStrengthType(i, type);
    cl.SetDesignatedCF(1, dc, dphi);
    c.m_revC = 8;
    c.m_revPhi = 22;
    return Fs(cl, c);
}

} // namespace

TEST(SegmentStrength, EachMethodTakesItsStrength)
{
    const double strata = Section(10, 30);
    EXPECT_EQ(Section(10, 30, 4, 10, 30), strata);
    EXPECT_DOUBLE_EQ(Section(10, 30, 4, 5, 20), Section(5, 20));
    EXPECT_DOUBLE_EQ(Section(10, 30, 3), Section(0, 30));
    EXPECT_DOUBLE_EQ(Section(10, 30, 0), Section(8, 22));
    EXPECT_DOUBLE_EQ(Section(10, 30, 1), Section(0, 22));
    // A designated set that is not given leaves the strata.
    EXPECT_EQ(Section(10, 30, 5), strata);
}

TEST(SegmentStrength, MixedSegmentsLieBetween)
{
    CConditionList cl;
    CCase c;
    slopefixture::Homogeneous(cl, c, kGround, 10, 30);
    slopefixture::SetLine(cl, c, {{15, 1}, {22, -3}, {34, -2}, {42, 11}});
    const double strata = Fs(cl, c);
    Face(cl).SetStrengthType(1, 3); // the bottom segment without cohesion
    const double weaker = Fs(cl, c);
    EXPECT_LT(weaker, strata);
    EXPECT_GT(weaker, Section(0, 30));
}

TEST(SegmentStrength, EndsBelowTheGroundAreExtendedByTheProgramRules)
{
    CShape terrain(kTerrain);
    for (auto [x, y] : kGround)
        terrain.Add(x, y);
    CSpSlideFace f;
    for (auto [x, y] : {std::pair {18.0, -1.0}, {24.0, -3.0}, {34.0, -2.0}, {40.0, 5.0}})
        f.Add(x, y);
    const int oldTail = CSpSlideFace::stretchTypeTail, oldHead = CSpSlideFace::stretchTypeHead;
    const double oldAngle = CSpSlideFace::stretchAngleHead;
    const int oldStrength = CSpSlideFace::stretchStrengthHead;

    // Straight on: the tail goes on along its end segment (rising 1 in 3 to
    // the left) and meets the ground at y 0.
    CSpSlideFace::stretchTypeTail = 1;
    CSpSlideFace::stretchTypeHead = 2;
    CSpSlideFace::stretchAngleHead = 90 - 1e-9; // straight up
    std::vector<CDPoint> line = f.StretchedLine(&terrain);
    ASSERT_EQ(line.size(), 6u);
    EXPECT_NEAR(line.front().x, 15, 1e-6);
    EXPECT_NEAR(line.front().y, 0, 1e-6);
    EXPECT_NEAR(line.back().x, 40, 1e-6);
    EXPECT_NEAR(line.back().y, 10, 1e-6);

    // At 45° the head meets the crest 5 m further on.
    CSpSlideFace::stretchAngleHead = 45;
    line = f.StretchedLine(&terrain);
    EXPECT_NEAR(line.back().x, 45, 1e-6);
    EXPECT_NEAR(line.back().y, 10, 1e-6);

    // The extended head takes its own strength method when one is set.
    EXPECT_EQ(f.StrengthTypeAt(42), CSpSlideFace::kStrengthStratum);
    f.SetStrengthType(2, 3);
    EXPECT_EQ(f.StrengthTypeAt(42), 3);
    CSpSlideFace::stretchStrengthHead = 4;
    EXPECT_EQ(f.StrengthTypeAt(42), 4);
    EXPECT_EQ(f.StrengthTypeAt(16), CSpSlideFace::kStrengthStratum);

    // The calculation runs on the extended line.
    CConditionList cl;
    CCase c;
    slopefixture::Homogeneous(cl, c, kGround, 10, 30);
    slopefixture::SetLine(cl, c, {{18, -1}, {24, -3}, {34, -2}, {40, 5}});
    CSpSlideFace::stretchStrengthHead = -1;
    const double at45 = Fs(cl, c);
    CSpSlideFace::stretchAngleHead = 80;
    EXPECT_NE(Fs(cl, c), at45);

    CSpSlideFace::stretchTypeTail = oldTail;
    CSpSlideFace::stretchTypeHead = oldHead;
    CSpSlideFace::stretchAngleHead = oldAngle;
    CSpSlideFace::stretchStrengthHead = oldStrength;
}
