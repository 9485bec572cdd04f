#include "common/ArchiveBytes.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arnplan/PlanWork.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "PlanSlope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

constexpr double kG = 9.80665;

std::vector<double> Pulse(double k, double from, double length, double dt, double total)
{
    std::vector<double> v;
    for (int n = 0; n * dt <= total + 1e-12; ++n) {
        const double t = n * dt;
        v.push_back(t >= from - 1e-12 && t < from + length - 1e-12 ? k : 0.0);
    }
    return v;
}

TEST(NewmarkSlide, RectangularPulseMatchesTheClosedForm)
{
    // Above ky for t0 the block gains g(k − ky)t0 of velocity, then loses it
    // at g·ky: δ = g(k − ky)t0²·k / (2ky).
    const double k = 0.3, ky = 0.1, t0 = 0.5, dt = 0.0005;
    DatNewmarkArray out;
    std::vector<NewmarkEpisode> eps;
    NewmarkSlide(Pulse(k, 0.2, t0, dt, 3.0), dt, ky, kG, out, &eps);
    const double want = kG * (k - ky) * t0 * t0 * k / (2 * ky);
    EXPECT_NEAR(out.GetAt(out.GetSize() - 1)->GetDisplacement(1.0), want, want * 0.005);
    ASSERT_EQ(eps.size(), 1u);
    EXPECT_NEAR(eps[0].start, 0.2, 2 * dt);
    EXPECT_NEAR(eps[0].end, 0.2 + t0 * k / ky, 0.01); // stops after t0·k/ky
    EXPECT_NEAR(eps[0].maxVel, kG * (k - ky) * t0, 0.01);
    EXPECT_NEAR(eps[0].movement, want, want * 0.005);
}

TEST(NewmarkSlide, NoSlidingBelowTheYieldAndNeverUpslope)
{
    DatNewmarkArray out;
    std::vector<NewmarkEpisode> eps;
    NewmarkSlide(Pulse(0.1, 0.2, 0.5, 0.01, 2.0), 0.01, 0.1, kG, out, &eps);
    EXPECT_EQ(out.GetAt(out.GetSize() - 1)->GetRot(), 0);
    EXPECT_TRUE(eps.empty());

    // A symmetric sine: the upslope half never moves the block back.
    std::vector<double> k;
    const double dt = 0.005;
    for (int n = 0; n <= 2000; ++n)
        k.push_back(0.3 * std::sin(2 * std::numbers::pi * 1.0 * n * dt));
    NewmarkSlide(k, dt, 0.1, kG, out, &eps);
    double last = 0;
    for (int i = 0; i < out.GetSize(); ++i) {
        EXPECT_GE(out.GetAt(i)->GetVel(), 0) << i;
        EXPECT_GE(out.GetAt(i)->GetRot(), last - 1e-15) << i;
        last = out.GetAt(i)->GetRot();
    }
    EXPECT_GT(last, 0);
    EXPECT_EQ(eps.size(), 10u); // one episode a cycle
}

// A 10 m slope (1:1) of one stratum and a circle through it.
struct NewmarkSlope : ::testing::Test
{
    CConditionList cl;
    CCase c;
    void SetUp() override { MakePlanSlope(cl, c); }
    double KhReverse()
    {
        CCase work = c;
        CCalcDriver d;
        d.CreateCalc(work);
        d.SetDataPtr(&work, &cl);
        return d.KeisanKhReverse();
    }
    // Radii r0 to r1 about the designated circle's centre.
    static void Circles(CNewmark& nm, double r0, double r1, int n)
    {
        nm.m_x0 = 20;
        nm.m_y0 = 22;
        nm.m_r0 = r0;
        nm.m_r1 = r1;
        nm.m_nr = n;
    }
    static CNewmarkWave Wave(const std::vector<double>& k, double dt)
    {
        CNewmarkWave w;
        w.m_name = CString(u"パルス");
        w.m_dt = dt;
        for (double v : k)
            w.m_acc.push_back(v * CCase::GetGalUnit());
        return w;
    }
};

TEST_F(NewmarkSlope, DesignatedArcSlidesAsABlockAboveItsYieldCoefficient)
{
    CNewmarkCommon nm;
    CString why;
    EXPECT_FALSE(nm.Keisan(cl, c, why)); // no motion yet
    EXPECT_FALSE(why.IsEmpty());
    EXPECT_FALSE(nm.IsResult());

    const double ky = KhReverse();
    ASSERT_GT(ky, 0);
    const double dt = 0.001;
    nm.m_waves.push_back(Wave(Pulse(ky + 0.2, 0.1, 0.4, dt, 3.0), dt));
    ASSERT_TRUE(nm.Keisan(cl, c, why)) << why.ToUtf8();
    EXPECT_DOUBLE_EQ(nm.GetKy(), ky);
    const double want = kG * 0.2 * 0.16 * (ky + 0.2) / (2 * ky);
    const double delta = nm.GetFinalResult()->GetDisplacement(1.0);
    EXPECT_NEAR(delta, want, want * 0.01);
    // The turning forms move their radius by δ·r/a; the block is one mass.
    const CNewmarkRA_CalcBase& m1 = *nm.GetRABase(1);
    const CNewmarkRA_CalcBase& m2 = *nm.GetRABase(2);
    ASSERT_TRUE(m1.IsCalcParamData());
    EXPECT_DOUBLE_EQ(m1.GetRadius(), 22.5);
    EXPECT_NEAR(m1.Displacement(delta), delta * m1.GetRadius() / m1.GetArm(), 1e-12);
    EXPECT_DOUBLE_EQ(m2.Displacement(delta), delta);
    // The moment of a unit seismic coefficient about the centre, γ·∫(yc − y)dA
    // over the mass under the circle, integrated by hand: 28197.7 kN·m/m.
    EXPECT_NEAR(m2.GetMdk(), 28197.7, 28197.7 * 0.002);
    EXPECT_NEAR(m2.GetMrk(), ky * m2.GetMdk(), 1e-9);
    EXPECT_NEAR(nm.GetFinalResult()->GetNowJ(false), m2.GetMoment(false), 1e-12);
    EXPECT_EQ(nm.GetCurrentDataName(), CString(u"パルス"));
}

TEST_F(NewmarkSlope, NegativeYieldCoefficientAndTheRuleThatMakesItZero)
{
    cl.GetStratumProp(0)->m_c = 0;
    cl.GetStratumProp(0)->m_phi = 22; // Fs 0.84 without a quake
    const int keep = CCase::GetKyMinusTo0();
    CCase::SetKyMinusTo0(0);
    ASSERT_LT(KhReverse(), 0);
    ASSERT_NE(KhReverse(), -9e32);
    CNewmarkCommon nm;
    nm.m_waves.push_back(Wave(std::vector<double>(101, 0.0), 0.01)); // no shaking
    CString why;
    ASSERT_TRUE(nm.Keisan(cl, c, why)) << why.ToUtf8();
    EXPECT_LT(nm.GetKy(), 0);
    EXPECT_GT(nm.GetFinalResult()->GetRot(), 0); // slides under its own weight
    CCase::SetKyMinusTo0(1);
    ASSERT_TRUE(nm.Keisan(cl, c, why));
    EXPECT_EQ(nm.GetKy(), 0);
    EXPECT_EQ(nm.GetFinalResult()->GetRot(), 0);
    CCase::SetKyMinusTo0(keep);
}

TEST_F(NewmarkSlope, AVeryWeakSlopeHasItsNegativeYieldCoefficientAndSlides)
{
    // c 0, φ 15, dry: the static Fs is about 0.56, and the Fs rises to 1 only
    // near where the driving sum runs out. Fellenius with c = 0:
    // Fs(k) = tanφ (ΣW cosα − k ΣW sinα) / (ΣW sinα + k ΣW cosα), so Fs = 1 at
    // ky = (Fs0 − 1) / (tanφ + Fs0 / tanφ) with Fs0 = tanφ ΣW cosα / ΣW sinα.
    cl.GetStratumProp(0)->m_c = 0;
    cl.GetStratumProp(0)->m_phi = 15;
    const int keep = CCase::GetKyMinusTo0();
    CCase::SetKyMinusTo0(0);
    CCase still = c;
    still.SetQuake(0);
    CCalcDriver d;
    d.CreateCalc(still);
    d.SetDataPtr(&still, &cl);
    double fs0, none;
    ASSERT_EQ(d.KeisanFs(fs0, none), kCalcOk);
    ASSERT_NEAR(fs0, 0.56, 0.005);
    const double t = std::tan(15 * std::numbers::pi / 180);
    const double want = (fs0 - 1) / (t + fs0 / t);
    const double ky = KhReverse();
    EXPECT_NEAR(ky, want, 1e-7);

    CNewmarkCommon nm;
    nm.m_waves.push_back(Wave(std::vector<double>(101, 0.0), 0.01));
    CString why;
    ASSERT_TRUE(nm.Keisan(cl, c, why)) << why.ToUtf8();
    EXPECT_NEAR(nm.GetKy(), want, 1e-7);
    // Unshaken it slides under its own weight for the whole second.
    EXPECT_GT(nm.GetFinalResult()->GetDisplacement(1.0), 0);
    CCase::SetKyMinusTo0(keep);
}

TEST_F(NewmarkSlope, WithoutAnyStrengthThereIsNoYieldCoefficientAndTheCalculationSaysSo)
{
    // c 0, φ 0: nothing resists at any seismic coefficient.
    cl.GetStratumProp(0)->m_c = 0;
    cl.GetStratumProp(0)->m_phi = 0;
    EXPECT_EQ(KhReverse(), -9e32);
    CNewmarkCommon nm;
    nm.m_waves.push_back(Wave(std::vector<double>(101, 0.0), 0.01));
    CString why;
    EXPECT_FALSE(nm.Keisan(cl, c, why));
    EXPECT_EQ(why, CString(u"降伏震度が求められません。"));
    EXPECT_FALSE(nm.IsResult());
}

TEST_F(NewmarkSlope, RepeatedArcsTurnTheCircleOfTheLeastYieldCoefficient)
{
    CNewmark nm;
    Circles(nm, 21.5, 23.5, 3);
    const double dt = 0.001;
    nm.m_waves.push_back(Wave(Pulse(0.5, 0.1, 0.4, dt, 3.0), dt));
    CString why;
    ASSERT_TRUE(nm.Keisan(cl, c, why)) << why.ToUtf8();
    ASSERT_EQ(nm.GetPoints().size(), 3u);
    int index = -1;
    const NewmarkArcPoint* p = nm.GetCurrentSelectRes(index);
    ASSERT_NE(p, nullptr);
    for (const NewmarkArcPoint& q : nm.GetPoints())
        if (q.status == 0) {
            EXPECT_LE(p->KhRev, q.KhRev);
        }
    EXPECT_EQ(nm.WhatNM(), 15);
    // The designated circle's own yield coefficient is among them.
    EXPECT_NEAR(nm.GetPoints()[1].KhRev, KhReverse(), 1e-9);
    EXPECT_GT(nm.GetFinalResult()->GetDisplacement(nm.GetRadius()), 0);

    const QByteArray bytes = StoreBytes([&](CArchive& ar) { nm.Serialize(ar); });
    CNewmark back;
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_TRUE(back == nm);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    // A cut record fails cleanly.
    CNewmark cut;
    EXPECT_THROW(LoadBytes(bytes.left(bytes.size() / 2), [&](CArchive& ar) { cut.Serialize(ar); }), CArchiveException);
    EXPECT_TRUE(cut == CNewmark());
}

TEST_F(NewmarkSlope, ResidualStrengthHoldsTheMassOnceItHasSlid)
{
    CNewmarkCommon nm;
    nm.m_bResidual = 1;
    const double dt = 0.001;
    nm.m_waves.push_back(Wave(Pulse(0.5, 0.1, 0.4, dt, 3.0), dt));
    CString why;
    EXPECT_FALSE(nm.Keisan(cl, c, why)); // no residual strength given
    EXPECT_EQ(why, CString(u"地層の残留強度 C、φ をすべて入力してください。"));
    EXPECT_FALSE(nm.IsResult());

    const double ky = KhReverse();
    nm.m_resStrength = {{6.0, 24.0}};
    const double keepC = cl.GetStratumProp(0)->m_c, keepPhi = cl.GetStratumProp(0)->m_phi;
    cl.GetStratumProp(0)->m_c = 6.0;
    cl.GetStratumProp(0)->m_phi = 24.0;
    const double kr = KhReverse();
    cl.GetStratumProp(0)->m_c = keepC;
    cl.GetStratumProp(0)->m_phi = keepPhi;
    ASSERT_GT(kr, 0);
    ASSERT_LT(kr, ky - 0.05);

    // Between the two yields the mass never starts.
    nm.m_waves[0] = Wave(Pulse((kr + ky) / 2, 0.1, 0.4, dt, 3.0), dt);
    ASSERT_TRUE(nm.Keisan(cl, c, why)) << why.ToUtf8();
    EXPECT_EQ(nm.GetFinalResult()->GetRot(), 0);
    EXPECT_DOUBLE_EQ(nm.GetFinalResult()->GetNowKy(), ky);

    // Above the peak it starts and then slides on the residual yield:
    // δ = g(k − kr)t0²·k / (2kr).
    const double k = ky + 0.1, t0 = 0.4;
    nm.m_waves[0] = Wave(Pulse(k, 0.1, t0, dt, 6.0), dt);
    ASSERT_TRUE(nm.Keisan(cl, c, why)) << why.ToUtf8();
    const double want = kG * (k - kr) * t0 * t0 * k / (2 * kr);
    EXPECT_NEAR(nm.GetFinalResult()->GetDisplacement(1.0), want, want * 0.01);
    EXPECT_DOUBLE_EQ(nm.GetCurrentResult()->GetFirst()->GetNowKy(), ky);
    EXPECT_NEAR(nm.GetFinalResult()->GetNowKy(), kr, 1e-9);

    const QByteArray bytes = StoreBytes([&](CArchive& ar) { nm.Serialize(ar); });
    CNewmarkCommon back;
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_TRUE(back == nm);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
}

TEST_F(NewmarkSlope, ReCutTurnsTheMassAboutTheCentreAndDropsUpliftedSlices)
{
    const double g = CCase::GetGalUnit() / 100.0;
    const double theta = 0.05, xc = 20, yc = 22;
    CString why;
    CNewmarkMove::Options o;
    o.reCut = true;
    CNewmarkMove move;
    ASSERT_TRUE(move.Prepare(cl, c, o, why)) << why.ToUtf8();
    const CNewmarkTempData& rest = move.GetMass();
    CSliceList list;
    ASSERT_TRUE(move.MovedSlices(theta, list));
    CNewmarkTempData moved;
    ASSERT_TRUE(moved.Make(list, xc, yc, 22.5, g));
    // A rigid turn: the same weight, its centre turned clockwise by θ (the
    // ground rises to the right, so the mass slides towards -x).
    EXPECT_NEAR(moved.m_W, rest.m_W, rest.m_W * 2e-3);
    const double dx = rest.m_xg - xc, dy = rest.m_yg - yc;
    EXPECT_NEAR(moved.m_xg, xc + std::cos(theta) * dx + std::sin(theta) * dy, 0.02);
    EXPECT_NEAR(moved.m_yg, yc - std::sin(theta) * dx + std::cos(theta) * dy, 0.02);
    // The toe has left the circle: its slices lie above the ground at y 0.
    bool above = false;
    for (int i = 0; i < list.GetSize(); ++i)
        above = above || (list.GetSlicePtr(i)->GetLeftBottomY() + list.GetSlicePtr(i)->GetRightBottomY()) / 2 > 1e-6;
    EXPECT_TRUE(above);

    o.removeUplift = true;
    CNewmarkMove dropped;
    ASSERT_TRUE(dropped.Prepare(cl, c, o, why));
    ASSERT_TRUE(dropped.MovedSlices(theta, list));
    double w = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CSlice& s = *list.GetSlicePtr(i);
        const double xm = (s.GetLeftX() + s.GetRightX()) / 2;
        const double ground = xm <= 20 ? 0 : xm >= 30 ? 10 : xm - 20;
        EXPECT_LE((s.GetLeftBottomY() + s.GetRightBottomY()) / 2, ground + 1e-6) << i;
        w += s.GetWeight();
    }
    EXPECT_LT(w, moved.m_W - 1);

    // In the calculation the re-cut mass holds better as it moves.
    CNewmarkCommon plain, recut;
    const double dt = 0.002;
    for (CNewmarkCommon* nm : {&plain, &recut})
        nm->m_waves.push_back(Wave(Pulse(0.6, 0.1, 1.0, dt, 4.0), dt));
    recut.m_bReCut = 1;
    ASSERT_TRUE(plain.Keisan(cl, c, why));
    ASSERT_TRUE(recut.Keisan(cl, c, why)) << why.ToUtf8();
    ASSERT_GT(recut.GetFinalResult()->GetRot(), 0.01);
    EXPECT_GT(recut.GetFinalResult()->GetNowKy(), recut.GetKy());
    EXPECT_GT(recut.GetFinalResult()->GetNowMdk(), 0);
    EXPECT_LT(recut.GetFinalResult()->GetRot(), plain.GetFinalResult()->GetRot());
}

TEST_F(NewmarkSlope, WaterAndLoadsTurnWithTheReCutMass)
{
    AddPlanWater(cl, c);
    auto* load = static_cast<CSpOverLoad*>(cl.CreateShape(kOverLoad, CString(u"荷重")));
    load->Add(30, 10);
    load->Add(36, 10);
    load->m_x1 = 30;
    load->m_x2 = 36;
    load->m_q1 = load->m_q2 = 10;
    // A deterrent force acts on the slice under its x; a y left in it from
    // an older file is no point of it.
    auto* force = static_cast<CSpOverLoad*>(cl.CreateShape(kOverLoad, CString(u"抑止力")));
    force->m_nKind = CSpOverLoad::kArbit;
    force->m_x1 = 32;
    force->m_y1 = 3;
    force->m_arbitS[0] = force->m_arbitS[1] = 50;
    c.SetActiveKaju({0, 1});
    const double theta = 0.05, xc = 20, yc = 22;
    // The clockwise turn of a point about the centre.
    auto turned = [&](double x, double y) {
        return CDPoint(xc + std::cos(theta) * (x - xc) + std::sin(theta) * (y - yc),
            yc - std::sin(theta) * (x - xc) + std::cos(theta) * (y - yc));
    };
    auto loadCentre = [](const CSliceList& l, double& total) {
        double m = 0;
        total = 0;
        for (int i = 0; i < l.GetSize(); ++i) {
            const CSlice& s = *l.GetSlicePtr(i);
            total += s.GetSurcharge();
            m += s.GetSurcharge() * (s.GetLeftX() + s.GetRightX()) / 2;
        }
        return total > 0 ? m / total : -9e32;
    };
    auto waterArea = [](const CSliceList& l) {
        double a = 0;
        for (int i = 0; i < l.GetSize(); ++i)
            a += l.GetSlicePtr(i)->GetShowHwater() * l.GetSlicePtr(i)->GetWidth();
        return a;
    };
    CNewmarkMove::Options o;
    o.reCut = true;
    CNewmarkMove move;
    CString why;
    ASSERT_TRUE(move.Prepare(cl, c, o, why)) << why.ToUtf8();
    CSliceList rest, moved;
    ASSERT_EQ(rest.SetSliceArray(cl, c), kCalcOk);
    ASSERT_TRUE(move.MovedSlices(theta, moved));
    // The water line and the load's outline are the rest ones turned.
    const CShape* water = move.GetWork()->Active(kWaterLevel);
    ASSERT_NE(water, nullptr);
    for (int i = 0; i < water->GetSize(); ++i) {
        const CDPoint want = turned(cl.GetShape(kWaterLevel, 0)->GetAt(i)->x, cl.GetShape(kWaterLevel, 0)->GetAt(i)->y);
        EXPECT_NEAR(water->GetAt(i)->x, want.x, 1e-9) << i;
        EXPECT_NEAR(water->GetAt(i)->y, want.y, 1e-9) << i;
    }
    // The load stands where its ground point went: its centre moves with it.
    double restQ = 0, movedQ = 0;
    const double restAt = loadCentre(rest, restQ), movedAt = loadCentre(moved, movedQ);
    EXPECT_NEAR(restAt, 33, 0.05);
    EXPECT_NEAR(movedAt, turned(33, 10).x, 0.05);
    EXPECT_NEAR(movedQ, restQ * (turned(36, 10).x - turned(30, 10).x) / 6, restQ * 0.01);
    // So does the deterrent force's slice, from its ground point.
    const auto* movedForce = static_cast<const CSpOverLoad*>(move.GetWork()->List().GetShape(kOverLoad, 1));
    ASSERT_NE(movedForce, nullptr);
    EXPECT_NEAR(movedForce->m_x1, turned(32, 10).x, 1e-9);
    EXPECT_EQ(movedForce->m_y1, 3);
    // The water in the mass turns with it: the mass holds as much as before.
    EXPECT_NEAR(waterArea(moved), waterArea(rest), waterArea(rest) * 0.02);
}

TEST_F(NewmarkSlope, DeterrentForcesFollowTheirSlicesWhenUpliftedSlicesGo)
{
    // Forces along the whole slip: the toe's slices leave the circle and
    // go, so the forces further up must move to their slices' new places,
    // and one whose slice went lies outside the mass.
    std::vector<int> active;
    for (double x = -5; x <= 35; x += 0.5) {
        auto* force = static_cast<CSpOverLoad*>(cl.CreateShape(kOverLoad, CString(u"抑止力")));
        force->m_nKind = CSpOverLoad::kArbit;
        force->m_bArbitHead = 0;
        force->m_x1 = x;
        force->m_arbitS[0] = force->m_arbitS[1] = 50;
        force->m_arbitT[0] = force->m_arbitT[1] = 10;
        active.push_back(int(active.size()));
    }
    c.SetActiveKaju(active);
    const double theta = 0.05;
    CString why;
    CNewmarkMove::Options o;
    o.reCut = true;
    CNewmarkMove all;
    ASSERT_TRUE(all.Prepare(cl, c, o, why)) << why.ToUtf8();
    CSliceList whole, kept;
    ASSERT_TRUE(all.MovedSlices(theta, whole));
    o.removeUplift = true;
    CNewmarkMove dropping;
    ASSERT_TRUE(dropping.Prepare(cl, c, o, why));
    ASSERT_TRUE(dropping.MovedSlices(theta, kept));
    ASSERT_LT(kept.GetSize(), whole.GetSize());
    ASSERT_EQ(kept.m_arbitST.GetSize(), whole.m_arbitST.GetSize());
    int gone = 0;
    for (int i = 0; i < kept.m_arbitST.GetSize(); ++i) {
        const CArbitST& f = kept.m_arbitST.GetAt(i);
        if (f.IsOutOfRange()) {
            gone += whole.m_arbitST.GetAt(i).IsOutOfRange() ? 0 : 1;
            continue;
        }
        const CSlice* s = kept.GetSlicePtr(f.m_nSlice);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_LE(s->GetLeftX(), f.m_x + 1e-9) << i;
        EXPECT_GE(s->GetRightX(), f.m_x - 1e-9) << i;
    }
    EXPECT_GT(gone, 0);
    // The formulas see the same forces as the table, on the same slices.
    size_t inRange = 0;
    for (int i = 0; i < kept.m_arbitST.GetSize(); ++i)
        if (!kept.m_arbitST.GetAt(i).IsOutOfRange()) {
            EXPECT_EQ(kept.m_arbit.at(inRange++).slice, kept.m_arbitST.GetAt(i).m_nSlice);
        }
    EXPECT_EQ(kept.m_arbit.size(), inRange);
}

TEST_F(NewmarkSlope, MovedArcDriverHoldsTheMassTurnedToWhereItStopped)
{
    CNewmark nm;
    Circles(nm, 22.5, -9e32, 1);
    const double dt = 0.001;
    nm.m_waves.push_back(Wave(Pulse(0.6, 0.1, 0.5, dt, 4.0), dt));
    CString why;
    ASSERT_TRUE(nm.Keisan(cl, c, why)) << why.ToUtf8();
    const double rot = nm.GetStillRotation();
    ASSERT_GT(rot, 0);
    EXPECT_EQ(rot, nm.GetFinalResult()->GetRot()); // the record ends at rest

    {
        // Without the condition list nothing is made.
        CCalcDriver d;
        CNewmarkTempData t;
        EXPECT_FALSE(nm.MakeCalcDriverAfterMoveEnko(d, rot, t));
        EXPECT_EQ(d.GetSliceList().GetSize(), 0);
    }
    nm.SetData(nullptr, &cl, &c, nullptr, nullptr);
    CSliceList restList;
    ASSERT_EQ(restList.SetSliceArray(cl, c), kCalcOk);
    CNewmarkTempData rest;
    ASSERT_TRUE(rest.Make(restList, 20, 22, 22.5, kG));

    CCalcDriver atRest;
    CNewmarkTempData t0;
    ASSERT_TRUE(nm.MakeCalcDriverAfterMoveEnko(atRest, 0, t0));
    EXPECT_EQ(atRest.GetSliceList().GetSize(), restList.GetSize());
    EXPECT_NEAR(t0.m_W, rest.m_W, 1e-6 * rest.m_W);

    CCalcDriver d;
    CNewmarkTempData t;
    ASSERT_TRUE(nm.MakeSliceDriver(d, t));
    const CSliceList& list = d.GetSliceList();
    ASSERT_GT(list.GetSize(), 0);
    EXPECT_NEAR(t.m_W, rest.m_W, rest.m_W * 2e-3);
    const double dx = rest.m_xg - 20, dy = rest.m_yg - 22;
    EXPECT_NEAR(t.m_xg, 20 + std::cos(rot) * dx + std::sin(rot) * dy, 0.02);
    EXPECT_NEAR(t.m_yg, 22 - std::sin(rot) * dx + std::cos(rot) * dy, 0.02);
    // The slices carry their forces at the planned safety factors.
    EXPECT_NE(list.GetTotalN(), 0);
    // The case the driver computed is the temporary data's, not the site's.
    EXPECT_EQ(c.GetActive(kSlideFace), 0);
    EXPECT_EQ(cl.GetShapeSize(kSlideFace), 1);

    // The designated arc's driver is its own case's at rest.
    CNewmarkCommon one;
    one.m_waves = nm.m_waves;
    ASSERT_TRUE(one.Keisan(cl, c, why));
    CCalcDriver d1;
    CNewmarkTempData t1;
    EXPECT_FALSE(one.MakeSliceDriver(d1, t1)); // no condition list yet
    one.SetData(nullptr, &cl, &c, nullptr, nullptr);
    ASSERT_TRUE(one.MakeSliceDriver(d1, t1));
    EXPECT_EQ(d1.GetSliceList().GetSize(), restList.GetSize());
}

TEST(NewmarkWave, TwoColumnTextAndItsErrors)
{
    CNewmarkWave w;
    CString why;
    ASSERT_TRUE(w.ReadText("# t acc\n0 0\n0.01 12.5\n0.02, -3\n\n0.03 0\n", why)) << why.ToUtf8();
    EXPECT_DOUBLE_EQ(w.m_dt, 0.01);
    const std::vector<double> want {0, 12.5, -3, 0};
    EXPECT_EQ(w.m_acc, want);
    const std::pair<const char*, const char16_t*> bad[] = {
        {"0 0\n-0.01 1\n", u"2行目の時刻が負です。"},
        {"0 0\n0.01 1\n0.03 1\n", u"時刻の間隔が一定ではありません。"},
        {"0 0\nx 1\n", u"2行目の時刻と加速度が読めません。"},
        {"0 0\n", u"加速度の記録が2行以上ありません。"},
    };
    for (const auto& [text, message] : bad) {
        CNewmarkWave keep = w;
        EXPECT_FALSE(w.ReadText(text, why)) << text;
        EXPECT_EQ(why, CString(message)) << text;
        EXPECT_TRUE(w == keep); // nothing read in
    }
}

TEST(NewmarkRecord, PrintSetChoosesSectionsOnly)
{
    PrintNewmarkSet s;
    s.m_item.fill(0);
    s.m_item[10] = s.m_item[11] = 1;
    EXPECT_FALSE(s.IsPrint());
    s.m_item[4] = 1;
    EXPECT_TRUE(s.IsPrint());
}

} // namespace

TEST_F(NewmarkSlope, TheSlicesOfOneStratumShareItsStrengthUntilOneDiffers)
{
    CSliceList list;
    ASSERT_EQ(list.SetSliceArray(cl, c), kCalcOk);
    ASSERT_GT(list.GetSize(), 1);
    SCF shared;
    int kind = -1;
    ASSERT_TRUE(list.GetInfoSameSlideStrength(shared, kind));
    EXPECT_EQ(kind, 2); // the stratum's own values
    EXPECT_NEAR(shared.m_c, 10, 1e-9);
    EXPECT_NEAR(shared.m_phi, 25, 1e-9);
    list.GetSlicePtr(list.GetSize() - 1)->m_d.c = 5;
    EXPECT_FALSE(list.GetInfoSameSlideStrength(shared, kind));
    EXPECT_FALSE(CSliceList().GetInfoSameSlideStrength(shared, kind));
}
