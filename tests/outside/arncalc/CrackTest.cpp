// Tension cracks: the zones of the R/a correction and the crack block of
// the SHIN-Janbu slip types, computed through the driver.
#include "SlopeFixture.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/CalcJanbu.h"
#include "outside/arncalc/SliceList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace arn;

namespace {

double Compute(CConditionList& cl, CCase& c, CSliceList& list, double* fsq = nullptr)
{
    CCalcDriver drv;
    drv.SetDataPtr(&c, &cl);
    drv.CreateCalc(c);
    double fs, q;
    drv.KeisanFs(fs, q, &list);
    if (fsq)
        *fsq = q;
    return fs;
}

double Mid(const CSlice& s) { return (s.GetLeftX() + s.GetRightX()) / 2; }

} // namespace

TEST(RaCorrection, ZonesSplitTheSumsAtTheCracks)
{
    // The ground rises to the right: the head of the mass is at the high x.
    // Crack 1 at x 26 (ground 10, depth 2), crack 2 at x 14 (ground 4, depth 1).
    CConditionList cl;
    CCase c;
    slopefixture::Homogeneous(cl, c, {{0, 0}, {10, 0}, {20, 10}, {40, 10}}, 10, 20);
    slopefixture::SetCircle(cl, c, 15, 18, 16);
    c.SetQuake(1);
    c.m_Kh = 0.1;
    c.m_nCalcType = CCase::kFelleniusRa;
    c.m_crackX = {26, 14};
    c.m_crackDepth = {2, 1};
    CSliceList list;
    double fsq;
    const double fs = Compute(cl, c, list, &fsq);

    const RaZone* z = list.m_raZone;
    const double drive = list.m_ra[0].drive + list.m_ra[1].drive;
    EXPECT_NEAR(z[0].S + z[1].S + z[2].S, list.GetTotalS(), 1e-9);
    EXPECT_NEAR(z[0].Se + z[1].Se + z[2].Se, list.GetTotalSe(), 1e-9);
    EXPECT_NEAR(z[0].T + z[1].T + z[2].T, list.GetTotalT() + drive, 1e-9);
    EXPECT_NEAR(z[0].TTe + z[1].TTe + z[2].TTe, list.GetTotalTTe() + drive, 1e-9);
    EXPECT_NEAR(fs, list.GetTotalS() / (z[0].T + z[1].T + z[2].T), 1e-12);
    EXPECT_NEAR(fsq, list.GetTotalSe() / (z[0].TTe + z[1].TTe + z[2].TTe), 1e-12);

    // ab: head side of crack 1; cd: toe side of crack 2; each with its crack's term.
    double ab = 0, cd = 0, abT = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CSlice& s = *list.GetSlicePtr(i);
        if (Mid(s) > 26) {
            ab += s.m_normal.S;
            abT += s.m_normal.T;
        }
        if (Mid(s) < 14)
            cd += s.m_normal.S;
    }
    EXPECT_GT(ab, 0);
    EXPECT_GT(cd, 0);
    EXPECT_NEAR(z[0].S, ab, 1e-9);
    EXPECT_NEAR(z[2].S, cd, 1e-9);
    EXPECT_NEAR(z[0].T, abT + list.m_ra[0].drive, 1e-9);

    // Crack 1: bottom at 8, thrust z/3 above it, 18 − 8.6667 below the centre.
    EXPECT_NEAR(list.m_ra[0].a, 28.0 / 3, 1e-12);
    EXPECT_DOUBLE_EQ(list.m_ra[0].r, 16);
    EXPECT_DOUBLE_EQ(list.m_ra[0].x, 26);
    EXPECT_DOUBLE_EQ(list.m_ra[0].y, 10);
    EXPECT_NEAR(list.m_ra[0].drive, 0.5 * 9.81 * 4 * (28.0 / 3) / 16, 1e-12);
    ASSERT_EQ(list.GetKukanSize(), 1);
    EXPECT_NEAR(list.GetKukanRa(0), 16 / (28.0 / 3), 1e-12); // the first crack of the arc

    // Only the second crack: the first one's values are zero and zone ab is empty.
    c.m_crackDepth[0] = -9e32;
    Compute(cl, c, list);
    EXPECT_EQ(list.m_ra[0].a, 0);
    EXPECT_EQ(list.m_ra[0].r, 0);
    EXPECT_EQ(list.m_ra[0].x, -9e32);
    EXPECT_EQ(list.m_raZone[0].S, 0);
    EXPECT_EQ(list.m_raZone[0].T, 0);
    EXPECT_GT(list.m_ra[1].a, 0);
    c.m_crackDepth[1] = -9e32;
    Compute(cl, c, list);
    EXPECT_EQ(list.GetKukanRa(0), -9e32);
}

namespace {

// A plane slip under a ridge (tanα = 0.25), c 5, φ 25, dry; crack at x 28, 2 m deep.
void PlaneCase(CConditionList& cl, CCase& c)
{
    slopefixture::Homogeneous(cl, c, {{0, 0}, {10, 0}, {20, 10}, {30, 10}, {40, 0}}, 5, 25);
    slopefixture::SetLine(cl, c, {{8, 0.5}, {40, 8.5}});
    c.m_nCalcType = CCase::kShinJanbu;
    c.m_crackX[0] = 28;
    c.m_crackDepth[0] = 2;
}

// The sums of the list's slices at F as the slip type takes them.
Sums At(const CSliceList& list, int type, double F, SliceForce* out = nullptr)
{
    CalcContext ctx = list.m_ctx;
    ctx.slipType = type;
    return CCalcJanbu(true, 0).Evaluate(list.m_ws.slices.data(), list.m_ws.slices.size(), ctx, F, out);
}

} // namespace

TEST(ShinJanbu, SlipTypesTakeTheCrackBlockAsTheySay)
{
    CConditionList cl;
    CCase c;
    PlaneCase(cl, c);
    CSliceList list;
    // Plain simplified Janbu: without the crack, which it would take too.
    c.m_nCalcType = CCase::kJanbu;
    c.m_crackDepth[0] = -9e32;
    const double janbu = Compute(cl, c, list);
    c.m_crackDepth[0] = 2;
    c.m_nCalcType = CCase::kShinJanbu;

    // A dry crack in a joint slip changes nothing.
    c.m_nSlipType = 3;
    EXPECT_NEAR(Compute(cl, c, list), janbu, 1e-9);
    const CrackTerms& k = list.m_crack;
    ASSERT_TRUE(k.exists);
    ASSERT_LE(k.c0, k.c1);
    EXPECT_EQ(k.Q, 0);
    double d = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        const bool head = list.m_ctx.direction > 0 ? Mid(*list.GetSlicePtr(i)) > 28 : Mid(*list.GetSlicePtr(i)) < 28;
        EXPECT_EQ(head, i >= k.c0 && i <= k.c1) << i;
        if (head)
            d += list.GetSlicePtr(i)->GetWidth();
    }
    EXPECT_NEAR(k.d, d, 1e-12);

    // The initial slip moves the block as one body: on a plane at the
    // plane's own angle (given, or the chord of its base) that is the same.
    c.m_nSlipType = 0;
    EXPECT_NEAR(Compute(cl, c, list), janbu, 1e-9);
    c.m_shinTheta[0] = std::atan(0.25) * 180 / std::numbers::pi;
    EXPECT_NEAR(Compute(cl, c, list), janbu, 1e-9);
    c.m_shinTheta[0] = 30; // steeper: the block drives harder
    EXPECT_LT(Compute(cl, c, list), janbu - 0.01);

    // Irregular slip: the wall thrust drives the whole mass; single slip:
    // the block drops out besides.
    const double F = 1.7;
    std::vector<SliceForce> joint(size_t(list.GetSize())), single(size_t(list.GetSize()));
    const Sums s3 = At(list, 3, F, joint.data());
    const Sums s1 = At(list, 1, F);
    const Sums s2 = At(list, 2, F, single.data());
    EXPECT_NEAR(s1.S, s3.S, 1e-9);
    EXPECT_NEAR(s1.T, s3.T + list.m_crack.Ea, 1e-9);
    double blockS = 0, blockT = 0;
    for (int i = k.c0; i <= k.c1; ++i) {
        blockS += joint[size_t(i)].S;
        blockT += joint[size_t(i)].T;
        EXPECT_EQ(single[size_t(i)].S, 0);
    }
    const double f0 = CCalcJanbu::CorrectionF0(list.m_ws.slices.data(), list.m_ws.slices.size());
    EXPECT_NEAR(s2.S, s3.S - f0 * blockS, 1e-9);
    EXPECT_NEAR(s2.T, s3.T - blockT + list.m_crack.Ea, 1e-9);
}

TEST(ShinJanbu, WallWedgeFollowsTheGivenAngle)
{
    // γt 18, φ 30°, z 3: Rankine's wedge ½ γt z² tan 30° is the wall at 60°.
    slicekernel::Section s;
    s.bounds = {slicekernel::MakeProfile({0, 50}, {10, 10})};
    s.layers = {{18, 20, 0, std::tan(std::numbers::pi / 6)}};
    CalcContext ctx;
    ctx.section = &s;
    ctx.crackX[0] = 25;
    ctx.crackDepth[0] = 3;
    ctx.xEntry = 0;
    ctx.xExit = 50;
    ctx.kh = 0.2;
    ctx.slipType = 2;
    const struct
    {
        double theta, wk;
    } cases[] = {{-9e32, 81 * std::tan(std::numbers::pi / 6)}, {60, 81 * std::tan(std::numbers::pi / 6)}, {45, 81}};
    for (const auto& t : cases) {
        ctx.crackTheta = t.theta;
        const CrackTerms k = CCalcJanbu::Crack(nullptr, 0, ctx);
        EXPECT_NEAR(k.Wk, t.wk, 1e-9) << t.theta;
        EXPECT_NEAR(k.dEa, 0.2 * t.wk, 1e-9) << t.theta;
        EXPECT_NEAR(k.theta, t.theta > 0 ? t.theta : 60, 1e-9);
    }
}
