#include "SlopeFixture.h"
#include "outside/arninput/Angles.h"
#include "common/ArchiveBytes.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <gtest/gtest.h>
#include <numbers>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

TEST(AnchorForce, RestraintFactorsAndRequiredForceByHand)
{
    // T 200 kN at 20° below the horizontal crossing a base at 10°, φ 30°.
    const double tan30 = std::tan(30 * kRad);
    const double both = 200 * (std::cos(30 * kRad) + std::sin(30 * kRad) * tan30);
    EXPECT_NEAR(200 * AnchorFactor(2, 10, 20, tan30), both, 1e-9);
    EXPECT_NEAR(both, 230.94, 0.01);
    EXPECT_NEAR(200 * AnchorFactor(0, 10, 20, tan30), 173.205, 0.001);
    EXPECT_NEAR(200 * AnchorFactor(1, 10, 20, tan30), 57.735, 0.001);
    // 50 kN/m missing, anchors every 2.5 m: each carries 50·2.5 / factor.
    EXPECT_NEAR(CAnchorDriver::RequiredForce(50, 2.5, AnchorFactor(2, 10, 20, tan30)), 125 / 1.1547, 1e-3);
    EXPECT_NEAR(CAnchorDriver::RequiredForce(50, 2.5, AnchorFactor(0, 10, 20, tan30)), 125 / 0.866025, 1e-3);
    EXPECT_EQ(CAnchorDriver::RequiredForce(50, 2.5, 0.0), -9e32);
}

// A 10 m slope at 45° on a planar slip from (12, 0) to (42, 10), c = 0 and
// φ = 20°: the slip leaves the flat ground at x 24, so the mass is 36 m²
// (648 kN/m); α = atan(1/3) everywhere, so the Fellenius sums are
// T = W sin α and S = W cos α tanφ.
struct PlaneSlope : ::testing::Test
{
    CConditionList cl;
    CCase c;
    CAnchorData data;
    const double alpha = std::atan(1.0 / 3.0) / kRad;
    const double W = 648;
    void SetUp() override
    {
        slopefixture::Homogeneous(cl, c, {{0, 0}, {20, 0}, {30, 10}, {60, 10}}, 0, 20);
        slopefixture::SetLine(cl, c, {{12, 0}, {42, 10}});
        c.SetQuake(1);
        c.m_Kh = 0.1;
        CAnchorHaitiArea* area = data.GetAreas().AddNew();
        area->m_x1 = area->m_x2 = 25;
        area->m_y1 = area->m_y2 = 5;
        area->m_x2 = 25.000001;
        area->m_nCount = 1;
        area->m_theta = 20;
        area->m_Td = 100;
        area->m_pitch = 2;
        data.MakeCalcAnchors();
    }
    // The area along the face from (24.5, 4.5) to (28.5, 8.5) with as many
    // anchors as fit from the upper end at `hanare`, every `tate` metres.
    CAnchorHaitiArea& AlongTheFace(double hanare, double tate)
    {
        CAnchorHaitiArea& area = *data.GetAreas().GetAt(0);
        area.m_x1 = 24.5;
        area.m_y1 = 4.5;
        area.m_x2 = 28.5;
        area.m_y2 = 8.5;
        area.m_nCount = -1;
        area.m_hanare = hanare;
        area.m_tate = tate;
        return area;
    }
};

TEST_F(PlaneSlope, AnchorRaisesFsByItsRestraintOverT)
{
    ASSERT_EQ(data.GetSizeAllAnchor(), 1);
    ASSERT_EQ(CAnchorDriver::KeisanAnchor(cl, c, data), kCalcOk);
    const CArcAnchorResult& r = data.GetResult();
    const double tan20 = std::tan(20 * kRad);
    // The slices take the ground's kink at x 30 inside one slice as a
    // trapezoid: W is exact to a few hundredths of a per cent only.
    EXPECT_NEAR(r.m_T[0], W * std::sin(alpha * kRad), 1e-3 * r.m_T[0]);
    const double T = r.m_T[0];
    EXPECT_NEAR(r.m_Fs[0], tan20 * 3, 1e-9);
    const CAnchor& a = *data.GetArrayAnchor().GetAt(0);
    EXPECT_NEAR(a.m_alpha, alpha, 1e-9);
    EXPECT_NEAR(a.m_cross.y, (a.m_cross.x - 12) / 3, 1e-9);
    const double ph = 50 * std::cos((alpha + 20) * kRad);
    const double ps = 50 * std::sin((alpha + 20) * kRad) * tan20;
    EXPECT_NEAR(a.m_Ph, ph, 1e-9);
    EXPECT_NEAR(a.m_Ps, ps, 1e-9);
    EXPECT_NEAR(r.m_AFs[0], (3 * tan20 * T + ph + ps) / T, 1e-9);
    // The Pr the slope needs at the planned 1.2 without the anchor, and
    // what the anchor leaves missing of it.
    EXPECT_NEAR(r.m_Pr[0], 1.2 * T - tan20 * 3 * T, 1e-6);
    EXPECT_NEAR(r.m_PrRest[0], 1.2 * T - tan20 * 3 * T - ph - ps, 1e-6);
    // The seismic state gets the same restraint over its own driving force.
    EXPECT_NEAR(r.m_AFs[1], r.m_Fs[1] + (ph + ps) / r.m_T[1], 1e-9);

    // Pulling effect only: no tightening part, and Ps is blank.
    data.m_nEffect = 0;
    ASSERT_EQ(CAnchorDriver::KeisanAnchor(cl, c, data), kCalcOk);
    EXPECT_EQ(data.GetArrayAnchor().GetAt(0)->m_Ps, -9e32);
    EXPECT_NEAR(data.GetResult().m_AFs[0], (3 * tan20 * T + ph) / T, 1e-9);
    // The document's case keeps its results untouched.
    EXPECT_EQ(c.m_Fs[0], -9e32);
}

TEST_F(PlaneSlope, JanbuRestraintByHandThroughNAlpha)
{
    // On the plane slip (its own chord: f0 1) Janbu gives Fs = tanφ / tanα,
    // and with the anchor (Po = 50 at θ 20°, β = α + θ) it solves
    //   F W tanα = (W + Po sinθ) tanφ / nα(F) + Po cosβ / cosα,
    //   nα = cosα (cosα + sinα tanφ / F),
    // a quadratic in F once multiplied by mα = nα / cosα.
    c.m_nCalcType = CCase::kJanbu;
    const double t = std::tan(20 * kRad), sa = std::sin(alpha * kRad), ca = std::cos(alpha * kRad);
    const double po = 50, st = std::sin(20 * kRad), cb = std::cos((alpha + 20) * kRad);
    ASSERT_EQ(CAnchorDriver::KeisanAnchor(cl, c, data), kCalcOk);
    const CArcAnchorResult& r = data.GetResult();
    const CAnchor& a = *data.GetArrayAnchor().GetAt(0);
    EXPECT_NEAR(r.m_Fs[0], 3 * t, 1e-6);
    EXPECT_EQ(r.m_f0, 1.0);
    const double W = r.m_T[0] * ca / sa; // ΣT = ΣW tanα
    const double A = W * sa * ca, B = W * sa * sa * t - (W + po * st) * t - po * cb * ca, C = -po * cb * sa * t;
    const double F = (-B + std::sqrt(B * B - 4 * A * C)) / (2 * A);
    EXPECT_NEAR(r.m_AFs[0], F, 1e-5);
    const double na = ca * (ca + sa * t / F);
    EXPECT_NEAR(a.m_nAlpha, na, 1e-6);
    EXPECT_NEAR(a.m_Ph, po * cb / ca, 1e-9);
    EXPECT_NEAR(a.m_Ps, po * st * t / na, 1e-6);
    EXPECT_EQ(a.m_bAlphaH, 0);
    EXPECT_EQ(a.m_alphaH, -9e32);
    // The report's sums give the Fs with the anchors: f0 (SA + ΣPh + ΣPs) / T.
    EXPECT_EQ(r.m_Pcos[0], a.m_Ph);
    EXPECT_EQ(r.m_Psin[0], a.m_Ps);
    EXPECT_NEAR(r.m_SA, W * t / na, 1e-6 * W);
    EXPECT_NEAR(r.m_AFs[0], (r.m_SA + r.m_Pcos[0] + r.m_Psin[0]) / r.m_T[0], 1e-12);
    // The Pr needed at the planned 1.2 is the slope's own; what the anchor
    // leaves missing counts it with its nα there.
    const double na12 = ca * (ca + sa * t / 1.2);
    EXPECT_NEAR(r.m_Pr[0], 1.2 * r.m_T[0] - W * t / na12, 1e-6);
    EXPECT_NEAR(r.m_PrRest[0], 1.2 * r.m_T[0] - W * t / na12 - a.m_Ph - po * st * t / na12, 1e-6);
    // The seismic state solves with its own nα.
    EXPECT_GT(r.m_AFs[1], r.m_Fs[1]);
    EXPECT_NE(r.m_Psin[1], r.m_Psin[0]);
    EXPECT_EQ(r.m_Pcos[1], r.m_Pcos[0]);

    // Pulling effect only: no Ps, but nα is still that of the slice.
    data.m_nEffect = 0;
    ASSERT_EQ(CAnchorDriver::KeisanAnchor(cl, c, data), kCalcOk);
    EXPECT_EQ(a.m_Ps, -9e32);
    EXPECT_EQ(r.m_Psin[0], -9e32);
    EXPECT_TRUE(isvalids(a.m_nAlpha));
    EXPECT_NEAR(r.m_AFs[0], (r.m_SA + a.m_Ph) / r.m_T[0], 1e-12);
    EXPECT_LT(r.m_AFs[0], F);
}

// The slope of PlaneSlope (c 10, φ 20°) on a circle through its face, with
// one anchor from the face at (27, 7), 2 m apart.
struct CircleAnchor : ::testing::Test
{
    CConditionList cl;
    CCase c;
    CAnchorData data;
    void SetUp() override
    {
        slopefixture::Homogeneous(cl, c, {{0, 0}, {20, 0}, {30, 10}, {60, 10}}, 10, 20);
        slopefixture::SetCircle(cl, c, 22, 22, 23);
        c.SetQuake(1);
        c.m_Kh = 0.1;
    }
    void Anchor(double theta, double td)
    {
        data.GetAreas().RemoveAll();
        CAnchorHaitiArea* area = data.GetAreas().AddNew();
        area->m_x1 = 27;
        area->m_y1 = area->m_y2 = 7;
        area->m_x2 = 27.000001;
        area->m_nCount = 1;
        area->m_theta = theta;
        area->m_Td = td;
        area->m_pitch = 2;
        data.MakeCalcAnchors();
    }
    // The anchor on the case in the formula `form`, and the case's slices
    // as that formula takes them.
    CCase work;
    std::unique_ptr<CCalcDriver> driver;
    std::unique_ptr<CSliceList> slices;
    void Compute(int form)
    {
        c.m_nCalcType = form;
        ASSERT_EQ(CAnchorDriver::KeisanAnchor(cl, c, data), kCalcOk) << form;
        work = c;
        driver = std::make_unique<CCalcDriver>();
        ASSERT_TRUE(driver->CreateCalc(work));
        driver->SetDataPtr(&work, &cl);
        slices = std::make_unique<CSliceList>();
        ASSERT_EQ(slices->SetSliceArray(cl, work), kCalcOk);
    }
    const CAnchor& First() const { return *data.GetArrayAnchor().GetAt(0); }
};

TEST_F(CircleAnchor, BishopAndJanbuRestraintByHandFromTheSlice)
{
    // Dry, unloaded slices: S = (c b + W tanφ) / nα, T = W sinα (Bishop) or
    // W tanα (Janbu), nα = mα or cosα·mα, mα = cosα + sinα tanφ / F; the
    // anchor (Po = 75 at θ 20°) gives Ph = Po cosβ (Janbu over the cosα of
    // its crossing) and Ps = Po sinθ tanφ / nα of the slice it crosses, and
    // AFs = f0 (ΣS + Ph + Ps) / ΣT at AFs itself.
    Anchor(20, 150);
    for (const int form : {int(CCase::kBishop), int(CCase::kJanbu)}) {
        const bool janbu = form == CCase::kJanbu;
        ASSERT_NO_FATAL_FAILURE(Compute(form));
        const CArcAnchorResult& r = data.GetResult();
        const CAnchor& a = First();
        const double F = r.m_AFs[0];
        double S = 0, T = 0;
        const slicekernel::SliceData* crossed = nullptr;
        for (const slicekernel::SliceData& q : slices->m_ws.slices) {
            const double ma = q.cosA + q.sinA * q.tanPhi / F;
            S += (q.c * q.b + q.W * q.tanPhi) / (janbu ? q.cosA * ma : ma);
            T += janbu ? q.W * q.sinA / q.cosA : q.W * q.sinA;
            if (a.m_cross.x >= q.xl && a.m_cross.x <= q.xr)
                crossed = &q;
        }
        ASSERT_NE(crossed, nullptr) << form;
        EXPECT_NEAR(r.m_T[0], T, 1e-9 * T) << form;
        // The crossing on the circle and its base angle.
        EXPECT_NEAR(std::hypot(a.m_cross.x - 22, a.m_cross.y - 22), 23, 1e-9) << form;
        EXPECT_NEAR(std::sin(a.m_alpha * kRad), (a.m_cross.x - 22) / 23, 1e-9) << form;
        const double ma = crossed->cosA + crossed->sinA * crossed->tanPhi / F;
        const double na = janbu ? crossed->cosA * ma : ma;
        const double cb = std::cos((a.m_alpha + 20) * kRad);
        EXPECT_NEAR(a.m_nAlpha, na, 1e-6) << form;
        EXPECT_NEAR(a.m_Ph, janbu ? 75 * cb / std::cos(a.m_alpha * kRad) : 75 * cb, 1e-9) << form;
        EXPECT_NEAR(a.m_Ps, 75 * std::sin(20 * kRad) * crossed->tanPhi / na, 1e-6) << form;
        EXPECT_NEAR(F, r.m_f0 * (S + a.m_Ph + a.m_Ps) / T, 1e-5) << form;
        EXPECT_NEAR(r.m_SA, S, 1e-5 * S) << form;
        if (janbu) {
            EXPECT_GT(std::abs(r.m_f0 - 1), 0.01);
        }
        EXPECT_GT(F, r.m_Fs[0] + 0.01) << form;
    }
}

// A horizontal anchor has no tightening part, so its restraint does not
// depend on Fs: the Fs with it is the formula's Fs with a deterrent force
// adding f0·Ph to the resistance.
TEST_F(CircleAnchor, HorizontalAnchorIsTheFormulasFsWithItsPullingPart)
{
    Anchor(0, 120);
    for (const int form : {int(CCase::kBishop), int(CCase::kJanbu)}) {
        const bool janbu = form == CCase::kJanbu;
        ASSERT_NO_FATAL_FAILURE(Compute(form));
        const CArcAnchorResult& r = data.GetResult();
        const CAnchor& a = First();
        ASSERT_GT(std::abs(a.m_alpha), 5) << form;
        // Janbu takes the whole horizontal force, Bishop its moment.
        EXPECT_NEAR(a.m_Ph, janbu ? 60 : 60 * std::cos(a.m_alpha * kRad), 1e-9) << form;
        EXPECT_NEAR(a.m_Ps, 0, 1e-12) << form;
        const ArbitForce deterrent {0, {r.m_f0 * a.m_Ph, r.m_f0 * a.m_Ph}, {0, 0}};
        for (int q = 0; q < 2; ++q) {
            CalcContext ctx = slices->m_ctx;
            ctx.seismic = q == 1;
            ctx.arbit = &deterrent;
            ctx.arbitCount = 1;
            const double fs = driver->GetCalc()->Fs(slices->m_ws.slices.data(), slices->m_ws.slices.size(), ctx);
            ASSERT_NE(fs, kNoFs) << form << q;
            EXPECT_NEAR(r.m_AFs[size_t(q)], fs, 1e-12) << form << q;
        }
    }
    // The Fellenius form has no nα, and its SA is its ΣS.
    c.m_nCalcType = 0;
    ASSERT_EQ(CAnchorDriver::KeisanAnchor(cl, c, data), kCalcOk);
    EXPECT_EQ(data.GetArrayAnchor().GetAt(0)->m_nAlpha, -9e32);
    EXPECT_EQ(data.GetResult().m_SA, data.GetResult().m_S[0]);
}

TEST_F(PlaneSlope, AnchorOutsideTheMassOrLeftOutGivesNothing)
{
    CAnchor* a = data.GetArrayAnchor().GetAt(0);
    a->m_x = 50; // on the crest behind the slip
    a->m_y = 10;
    ASSERT_EQ(CAnchorDriver::KeisanAnchor(cl, c, data), kCalcOk);
    EXPECT_NEAR(data.GetResult().m_AFs[0], data.GetResult().m_Fs[0], 1e-12);
    a->m_x = 25;
    a->m_y = 5;
    a->m_nState = 1;
    ASSERT_EQ(CAnchorDriver::KeisanAnchor(cl, c, data), kCalcOk);
    EXPECT_NEAR(data.GetResult().m_AFs[0], data.GetResult().m_Fs[0], 1e-12);
}

TEST_F(PlaneSlope, AnchorHoldsOnlyWithItsAnchorageWhollyBeyondTheSlip)
{
    // From (25, 5) at 20° below the horizontal the anchor meets the slip
    // y = (x - 12) / 3 where 5 - t sin20 = (13 + t cos20) / 3, at
    // t = 2 / (cos20 + 3 sin20) = 1.0174 m from its head.
    const double t = 2 / (std::cos(20 * kRad) + 3 * std::sin(20 * kRad));
    ASSERT_NEAR(t, 1.0174, 1e-4);
    const double tan20 = std::tan(20 * kRad);
    const double restraint = 50 * (std::cos((alpha + 20) * kRad) + std::sin((alpha + 20) * kRad) * tan20);
    struct Case
    {
        const char* what;
        double lf, la, hanryoku;
        bool holds;
    };
    const Case cases[] = {
        {"anchorage from 2 m: wholly beyond", 2, 3, -9e32, true},
        {"anchorage from 0.5 m: the slip cuts it", 0.5, 3, -9e32, false},
        {"the whole anchor (0.9 m) inside the mass", 0.5, 0.4, -9e32, false},
        {"the reaction length moves the anchorage to 1.1 m", 0.5, 3, 0.6, true},
        {"no lengths given: nothing tells", -9e32, -9e32, -9e32, true},
    };
    for (const Case& k : cases) {
        CAnchor* a = data.GetArrayAnchor().GetAt(0);
        a->m_Lf = k.lf;
        a->m_La = k.la;
        a->m_hanryoku = k.hanryoku;
        ASSERT_EQ(CAnchorDriver::KeisanAnchor(cl, c, data), kCalcOk) << k.what;
        const CArcAnchorResult& r = data.GetResult();
        const CAnchor& done = *data.GetArrayAnchor().GetAt(0);
        EXPECT_NEAR(r.m_AFs[0], r.m_Fs[0] + (k.holds ? restraint / r.m_T[0] : 0.0), 1e-9) << k.what;
        EXPECT_NEAR(r.m_AFs[1], r.m_Fs[1] + (k.holds ? restraint / r.m_T[1] : 0.0), 1e-9) << k.what;
        EXPECT_EQ(done.IsAnchorageShort(), !k.holds) << k.what;
        // A short anchor carries no force, but the slip's crossing is kept.
        EXPECT_EQ(done.m_Po == -9e32, !k.holds) << k.what;
        EXPECT_EQ(done.m_Ph == -9e32, !k.holds) << k.what;
        // (The head lies half a micrometre off 25, where the area's line is.)
        EXPECT_NEAR(std::hypot(done.m_cross.x - 25, done.m_cross.y - 5), t, 1e-5) << k.what;
    }
}

TEST_F(PlaneSlope, DrivingOrderStepsAddAnchorsOneByOne)
{
    AlongTheFace(0, std::hypot(2.0, 2.0));
    data.m_nOrder = 0;
    data.MakeCalcAnchors();
    ASSERT_EQ(data.GetSizeAllAnchor(), 3);
    EXPECT_NEAR(data.GetArrayAnchor().GetAt(0)->m_y, 8.5, 1e-9); // upper row first
    CAnchorDriver::KeisanOrder(cl, c, data);
    const auto& steps = data.GetSteps();
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_NEAR(steps[0].m_result.m_AFs[0], steps[0].m_result.m_Fs[0], 1e-12);
    for (size_t k = 1; k < steps.size(); ++k)
        EXPECT_GT(steps[k].m_result.m_AFs[0], steps[k - 1].m_result.m_AFs[0]) << k;
    EXPECT_NEAR(steps.back().m_result.m_AFs[0], data.GetResult().m_AFs[0], 1e-12);
    data.m_nOrder = 1;
    data.MakeCalcAnchors();
    EXPECT_NEAR(data.GetArrayAnchor().GetAt(0)->m_y, 4.5, 1e-9);
}

// The weight over a level anchorage at y 5 from x = e to 45 under the 45°
// face (ground y = x − 20 up to x 30) and the crest at 10, per metre of
// it, with γ 18: a trapezoid of cover e − 25 to 5 over the face, 5 beyond.
double GeotextColumnStress(double e) { return 18 * (((e - 25) + 5) / 2 * (30 - e) + 5 * 15) / (45 - e); }

// A placement row of geotextile layers along (x1, y1)–(x2, y2), counted
// from its upper end, L and TA as given in both states.
CAnchorHaitiArea& AddLayerRow(
    CAnchorData& data, double x1, double y1, double x2, double y2, int count, double length, double ta)
{
    CAnchorHaitiArea& row = *data.GetAreas().AddNew();
    row.m_x1 = x1, row.m_y1 = y1, row.m_x2 = x2, row.m_y2 = y2;
    row.m_nCount = count;
    row.m_hanare = 0;
    row.m_theta = 0;
    row.m_L = length;
    row.m_TA = {ta, ta};
    return row;
}

// A 45° slope, a circle about (20, 20) of radius 18 and one layer at y 5
// from the face (x 25) 20 m into the slope: it crosses the circle at
// x = 20 + √99 and is anchored over Le = 20 − (√99 − 5) m under nearly
// 5 m of soil.
struct GeotextSlope : ::testing::Test
{
    CConditionList cl;
    CCase c;
    CAnchorData data;
    const double le = 25 - std::sqrt(99.0);
    const double sv = GeotextColumnStress(20 + std::sqrt(99.0));
    const double tp = 2 * le * sv * (2.0 / 3.0) * std::tan(30 * kRad);
    void SetUp() override
    {
        slopefixture::Homogeneous(cl, c, {{0, 0}, {20, 0}, {30, 10}, {60, 10}}, 5, 30);
        slopefixture::SetCircle(cl, c, 20, 20, 18);
        CAnchor* g = data.GetArrayAnchor().AddNew();
        g->m_x = 25;
        g->m_y = 5;
        g->m_L = 20;
    }
    double Expected(double t) const
    {
        const CArcAnchorResult& r = data.GetResult();
        return r.m_Fs[0] + t * 15 / 18 / r.m_T[0];
    }
};

TEST_F(GeotextSlope, PullOutOrStrengthGovernsTheLayerForce)
{
    struct Case
    {
        double strength;
        bool pullOut;
    };
    for (const Case& k : {Case {5000, true}, Case {40, false}}) {
        data.GetArrayAnchor().GetAt(0)->m_TA = {k.strength, k.strength};
        ASSERT_EQ(CAnchorDriver::KeisanGeotext(cl, c, data), kCalcOk);
        const GeotextState& st = data.GetArrayAnchor().GetAt(0)->m_geo[0];
        EXPECT_NEAR(st.Le, le, 1e-9);
        EXPECT_NEAR(st.Sv, sv, 1e-9);
        EXPECT_NEAR(st.Tp, tp, 1e-6);
        const double t = k.pullOut ? tp : 40.0;
        EXPECT_NEAR(st.Tavail, t, 1e-6);
        EXPECT_NEAR(data.GetResult().m_AFs[0], Expected(t), 1e-9) << k.strength;
    }
}

// σv is the weight of the soil over the whole anchorage divided by its
// length, not the stress at its middle: with the circle of radius 16 the
// layer leaves it at x = 20 + √31 = 25.568 under 0.568 m of cover, which
// grows to 5 m at the crest (x 30) and stays 5 to x 45. The weight is
// 18 (½ √31 (10 − √31) + 75) = 1572.10 over Le = 25 − √31 = 19.432, so
// σv = 80.90; at the middle (x 35.28) the cover is 5 m and 90 would be
// read there.
TEST_F(GeotextSlope, VerticalStressIsTheWeightOverTheAnchorageByItsLength)
{
    slopefixture::SetCircle(cl, c, 20, 20, 16);
    CAnchor* g = data.GetArrayAnchor().GetAt(0);
    g->m_TA = {5000, 5000};
    ASSERT_EQ(CAnchorDriver::KeisanGeotext(cl, c, data), kCalcOk);
    const double e = 20 + std::sqrt(31.0);
    const double weight = 18 * (0.5 * std::sqrt(31.0) * (10 - std::sqrt(31.0)) + 75);
    EXPECT_NEAR(weight, 1572.10, 0.01);
    EXPECT_NEAR(g->m_geo[0].Le, 45 - e, 1e-9);
    EXPECT_NEAR(g->m_geo[0].Sv, weight / (45 - e), 1e-9);
    EXPECT_NEAR(g->m_geo[0].Sv, 80.90, 0.01);
    EXPECT_NEAR(g->m_geo[0].Sv, GeotextColumnStress(e), 1e-9);
    const double tp = 2 * (45 - e) * g->m_geo[0].Sv * (2.0 / 3.0) * std::tan(30 * kRad);
    EXPECT_NEAR(g->m_geo[0].Tp, tp, 1e-6);
    // Held by its pull-out force, its moment arm 15 about the centre.
    const CArcAnchorResult& r = data.GetResult();
    EXPECT_NEAR(r.m_AFs[0], r.m_Fs[0] + tp * 15 / 16 / r.m_T[0], 1e-9);
}

TEST_F(GeotextSlope, PullOutSafetyFactorAndTheAnchorageOfALayer)
{
    CAnchor* g = data.GetArrayAnchor().GetAt(0);
    g->m_TA = {5000, 5000};
    data.m_HFs = {2.0, 1.0};
    ASSERT_EQ(CAnchorDriver::KeisanGeotext(cl, c, data), kCalcOk);
    EXPECT_NEAR(g->m_geo[0].Tavail, tp / 2, 1e-6);
    EXPECT_NEAR(g->m_geo[1].Tavail, tp, 1e-6);
    EXPECT_NEAR(data.GetResult().m_AFs[0], Expected(tp / 2), 1e-9);
    // The anchorage runs from the crossing to the layer's end; its stratum
    // has c 5 and φ 30.
    EXPECT_NEAR(g->m_cross.x, 20 + std::sqrt(99.0), 1e-9);
    EXPECT_EQ(g->m_anchorEnd.x, 45);
    EXPECT_EQ(g->m_anchorEnd.y, 5);
    double cc = 0, phi = 0;
    ASSERT_TRUE(data.GetGeotextCFai(0, cc, phi));
    EXPECT_EQ(cc, 5);
    EXPECT_NEAR(phi, 30, 1e-9);
    EXPECT_FALSE(data.GetGeotextCFai(1, cc, phi));
    EXPECT_EQ(cc, -9e32);
}

TEST_F(GeotextSlope, SurchargesOverTheAnchorageAddTheirMeanWhenCounted)
{
    // 10 on the crest from x 30 on, in the normal state only: 15 m of the
    // anchorage from the crossing to x 45 lie under it.
    auto& load = *static_cast<CSpOverLoad*>(cl.CreateShape(kOverLoad, CString(u"上載")));
    load.m_nKind = CSpOverLoad::kBunpu;
    load.m_x1 = 30, load.m_x2 = 60, load.m_q1 = load.m_q2 = 10, load.m_bSeismic = 0;
    c.SetActiveKaju({0});
    CAnchor* g = data.GetArrayAnchor().GetAt(0);
    g->m_TA = {5000, 5000};
    ASSERT_EQ(CAnchorDriver::KeisanGeotext(cl, c, data), kCalcOk);
    EXPECT_NEAR(g->m_geo[0].Sv, sv, 1e-9); // not counted
    data.m_bSurcharge = 1;
    ASSERT_EQ(CAnchorDriver::KeisanGeotext(cl, c, data), kCalcOk);
    const double mean = 10 * 15 / le;
    EXPECT_NEAR(g->m_geo[0].Sv, sv + mean, 1e-9);
    EXPECT_NEAR(g->m_geo[0].Tp, tp * (sv + mean) / sv, 1e-6);
    EXPECT_NEAR(g->m_geo[1].Sv, sv, 1e-9);
}

TEST_F(GeotextSlope, LayerThatDoesNotReachThroughGivesNothing)
{
    CAnchor* g = data.GetArrayAnchor().GetAt(0);
    g->m_L = 4; // ends inside the sliding mass
    g->m_TA = {100, 100};
    ASSERT_EQ(CAnchorDriver::KeisanGeotext(cl, c, data), kCalcOk);
    EXPECT_EQ(g->m_alpha, -9e32);
    EXPECT_NEAR(data.GetResult().m_AFs[0], data.GetResult().m_Fs[0], 1e-12);
    // A plane slip has no centre to take the layers' moment about.
    slopefixture::SetLine(cl, c, {{12, 0}, {42, 10}});
    EXPECT_EQ(CAnchorDriver::KeisanGeotext(cl, c, data), kCalcNeedsArc);
}

// A row of three layers 1 m apart typed as a level line from the face at
// (25, 5) outward: they lie at y 5, 6 and 7 from x 25, not along the line
// at x 25, 24 and 23. Each is held by its strength (TA 40 is far below its
// pull-out force), so ΣT·y/R = 40 (15 + 14 + 13) / 18 about the centre
// (20, 20).
TEST_F(GeotextSlope, RowOfLayersStepsUpByItsSpacing)
{
    CTaisakukou works;
    CAnchorData& layers = works.GetGeotext();
    CAnchorHaitiArea* row = &AddLayerRow(layers, 25, 5, 20, 5, 3, 20, 40);
    row->m_tate = 1;
    layers.MakeCalcAnchors();
    ASSERT_EQ(layers.GetSizeAllAnchor(), 3);
    std::vector<double> ys;
    for (int i = 0; i < 3; ++i) {
        const CAnchor& g = *layers.GetArrayAnchor().GetAt(i);
        EXPECT_EQ(g.m_x, 25) << i;
        ys.push_back(g.m_y);
    }
    std::sort(ys.begin(), ys.end());
    EXPECT_EQ(ys, (std::vector<double> {5, 6, 7}));
    ASSERT_EQ(CAnchorDriver::KeisanGeotext(cl, c, layers), kCalcOk);
    EXPECT_NEAR(layers.GetResult().m_Pcos[0], 40.0 * (15 + 14 + 13) / 18, 1e-9);
    // A line that rises places them on it at the elevation steps.
    row->m_x1 = 24, row->m_y1 = 4, row->m_x2 = 27, row->m_y2 = 10;
    row->m_nRefEnd = 1;
    row->m_nCount = -1;
    row->m_tate = 2;
    layers.MakeCalcAnchors();
    ASSERT_EQ(layers.GetSizeAllAnchor(), 4);
    for (int i = 0; i < 4; ++i) {
        const CAnchor& g = *layers.GetArrayAnchor().GetAt(i);
        EXPECT_NEAR(g.m_x, 24 + (g.m_y - 4) / 2, 1e-12) << i;
        EXPECT_NEAR(std::fmod(g.m_y - 4, 2.0), 0, 1e-12) << i;
    }
    // Anchors keep their spacing along the line.
    CAnchorData anchors;
    CAnchorHaitiArea* line = anchors.GetAreas().AddNew();
    *line = *row;
    anchors.MakeCalcAnchors();
    ASSERT_EQ(anchors.GetSizeAllAnchor(), 4);
    EXPECT_NEAR(
        anchors.GetArrayAnchor().GetAt(0)->m_y - anchors.GetArrayAnchor().GetAt(1)->m_y, 4 / std::sqrt(5.0), 1e-12);
}

// An 8 m embankment (faces 1:2), a circle about (14, 22) of radius 14 and
// two placement rows typed as level lines, one layer each, L 10, TA 30.
// A level line's upper end is its right end, so the layers start at
// (22, 11) and (25, 12.5) and run 10 m into the fill. By hand: the first
// leaves the circle at x = 14 + √75 = 22.660, Le = 32 − 22.660 = 9.340;
// its pull-out force far exceeds 30, so Tr = 30 · 11 / 14 = 23.571 about the
// centre. The second starts behind the circle (it crosses y 12.5 at
// x = 24.284) and gives nothing. Both end where the drawings lay them.
TEST(GeotextEmbankment, LayersLieWhereTheirRowsPlaceThem)
{
    CConditionList cl;
    CCase c;
    slopefixture::Homogeneous(cl, c, {{0, 10}, {10, 10}, {26, 18}, {34, 18}, {50, 10}, {60, 10}}, 8, 28);
    slopefixture::SetCircle(cl, c, 14, 22, 14);
    CTaisakukou works;
    CAnchorData& data = works.GetGeotext();
    AddLayerRow(data, 12, 11, 22, 11, 1, 10, 30);
    AddLayerRow(data, 15, 12.5, 25, 12.5, 1, 10, 30);
    data.MakeCalcAnchors();
    ASSERT_EQ(data.GetSizeAllAnchor(), 2);
    ASSERT_EQ(CAnchorDriver::KeisanGeotext(cl, c, data), kCalcOk);
    const CAnchor* low = nullptr;
    const CAnchor* high = nullptr;
    for (int i = 0; i < 2; ++i)
        (data.GetArrayAnchor().GetAt(i)->m_y == 11 ? low : high) = data.GetArrayAnchor().GetAt(i);
    ASSERT_TRUE(low && high);
    EXPECT_EQ(low->m_x, 22);
    EXPECT_EQ(high->m_x, 25);
    EXPECT_NEAR(low->m_cross.x, 22.660, 5e-4);
    EXPECT_NEAR(low->m_geo[0].Le, 9.340, 5e-4);
    EXPECT_NEAR(low->m_geo[0].Tavail, 30, 1e-9);
    EXPECT_NEAR(low->m_geo[0].GetTr(), 23.571, 5e-4);
    EXPECT_FALSE(high->m_cross.IsValidPoint());
    EXPECT_EQ(high->m_geo[0].Le, -9e32);
    EXPECT_EQ(low->m_anchorEnd.x, 32);
    EXPECT_EQ(high->m_anchorEnd.x, 35);
    const CArcAnchorResult& r = data.GetResult();
    EXPECT_NEAR(r.m_AFs[0], r.m_Fs[0] + 30.0 * 11 / 14 / r.m_T[0], 1e-9);
}

TEST_F(PlaneSlope, AnchorDataRecordRoundTrip)
{
    CAnchorHaitiArea* area = data.GetAreas().GetAt(0);
    area->m_name = CString(u"SEEE F70");
    area->m_hanryoku = 0.5;
    area->m_tendon.m_bTdCalc = 1;
    area->m_tendon.m_Tus = 400;
    data.GetAreas().m_rates.hiki = 3;
    data.MakeCalcAnchors();
    data.m_nForceKind = 1;
    data.m_tendonName = CString(u"PC鋼より線");
    data.m_design.m_Tus = 261;
    data.m_La = 4;
    data.m_HFs = {1.5, 1.2};
    data.m_nCurrentStep = 1;
    // Janbu's form gives each anchor its nα, which the record keeps.
    c.m_nCalcType = CCase::kJanbu;
    CAnchorDriver::KeisanOrder(cl, c, data);
    ASSERT_TRUE(isvalids(data.GetArrayAnchor().GetAt(0)->m_nAlpha));
    data.m_nFollowCut = 1;
    CConstructionHeight& h = data.m_heights.emplace_back(1, 3.5, 1.5, 0, 1);
    h.SetShapes(cl.GetShape(kTerrain, 0), cl.GetShape(kSlideFace, 0), nullptr);
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { data.Serialize(ar); });
    CAnchorData back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_TRUE(back == data);
    ASSERT_NE(back.m_heights[0].GetTerrain(), nullptr);
    EXPECT_EQ(back.m_heights[0].GetTerrain()->GetAt(2)->x, 30);
    EXPECT_EQ(back.m_heights[0].GetWaterLevel(), nullptr);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    // The step's ground is part of what the data hold.
    back.m_heights[0].SetShapes(cl.GetShape(kSlideFace, 0), nullptr, nullptr);
    EXPECT_FALSE(back == data);
    for (int cut : {0, 4, int(bytes.size()) / 2, int(bytes.size()) - 1}) {
        CAnchorData open;
        EXPECT_THROW(LoadBytes(bytes.left(cut), [&](CArchive& ar) { open.Serialize(ar); }), CArchiveException);
        EXPECT_TRUE(open == CAnchorData()) << cut;
    }
}

// Layout 2 kept the step index and the last anchor's index of each
// construction height and no follow-the-cut switch: the heights read as dig
// steps and anchor numbers, each step's anchors after the previous step's.
TEST_F(PlaneSlope, AnchorDataOfLayoutTwoReadsItsConstructionHeights)
{
    CAnchorDriver::KeisanAnchor(cl, c, data);
    data.m_nInstalled = 0;
    const QByteArray now = StoreBytes([&](CArchive& ar) { data.Serialize(ar); });
    // Layout, the settings up to α2 (92 bytes), then the follow switch, the
    // settings of the tables and the design sheet (7 ints, 3 empty UTF-16
    // strings of 4 bytes, the tendon, 3 doubles, the surcharge switch, 3
    // doubles and 7 results: 216 bytes) and the count of no heights.
    constexpr int kSettings = 92;
    constexpr int kDesign = 216;
    const QByteArray old = StoreBytes([&](CArchive& ar) {
        ar << int32_t(2);
        ar.Write(now.constData() + 4, kSettings - 4);
        ar << int32_t(3);
        ar << int32_t(0) << 9.0 << 1.0 << int32_t(0);
        ar << int32_t(1) << -9e32 << -9e32 << int32_t(0);
        ar << int32_t(2) << 8.0 << 2.0 << int32_t(1);
        ar.Write(now.constData() + kSettings + 8 + kDesign, UINT(now.size() - kSettings - 8 - kDesign));
    });
    CAnchorData back;
    EXPECT_TRUE(LoadBytes(old, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(back.m_nFollowCut, 0);
    CAnchorData expected;
    expected.Copy(data);
    expected.m_heights = {{1, 9, 1, 0, 1}, {2, -9e32, -9e32, 1, 1}, {3, 8, 2, 1, 2}};
    EXPECT_TRUE(back == expected);
}

TEST(AnchorDesign, AllowableForcesOfEachAnchorByHand)
{
    // Tus 261 kN, Tys 221 kN, λ 0.9, U 15.2 mm·π, τb 0.8 N/mm², da 135 mm,
    // τ 0.3 N/mm², La 5 m; kTus 0.65, kTys 0.8, Hiki 2.5.
    const double u = 15.2 * std::numbers::pi;
    const double kTus = 0.65 * 261, kTys = 0.8 * 221;
    const double tab = u * 5 * 0.8, tag = std::numbers::pi * 135 * 5 * 0.3 / 2.5;
    struct Case
    {
        const char* what;
        int by, bt;
        double ta1, tab, ta;
    };
    const Case cases[] = {
        {"tendon and bond", 0, 0, 0.9 * std::min(kTus, kTys), tab, std::min({0.9 * kTus, 0.9 * kTys, tab, tag})},
        {"no yield strength", 1, 0, 0.9 * kTus, tab, std::min({0.9 * kTus, tab, tag})},
        {"no tendon bond", 0, 1, 0.9 * std::min(kTus, kTys), -9e32, std::min({0.9 * kTus, 0.9 * kTys, tag})},
    };
    for (const Case& k : cases) {
        CAnchorHaitiAreaArray areas;
        CAnchorHaitiArea* area = areas.AddNew();
        area->m_x1 = 25;
        area->m_y1 = 5;
        area->m_x2 = 29;
        area->m_y2 = 9;
        area->m_nCount = 2;
        area->m_tate = 2;
        area->m_nRefEnd = 1;
        area->m_hanare = 0.5;
        area->m_La = 5;
        area->m_Lf = 6;
        area->m_hanryoku = 0.4;
        area->m_tendon = {1, k.by, k.bt, 0.9, 261, 221, u, 135, 0.8, 0.3};
        CAnchorArray placed;
        areas.GetFullAreaAnchor(placed);
        ASSERT_EQ(placed.GetSize(), 2) << k.what;
        EXPECT_TRUE(placed.IsExistTdCalc());
        const CAnchor& a = *placed.GetAt(1);
        EXPECT_NEAR(a.GetkTus(), kTus, 1e-9) << k.what;
        EXPECT_EQ(a.GetkTys() == -9e32, k.by == 1) << k.what;
        EXPECT_NEAR(a.GetTa1(), k.ta1, 1e-9) << k.what;
        EXPECT_NEAR(a.GetTab(), k.tab, 1e-9) << k.what;
        EXPECT_NEAR(a.GetTag(), tag, 1e-9) << k.what;
        EXPECT_NEAR(a.GetTa2(), k.bt ? tag : std::min(tab, tag), 1e-9) << k.what;
        EXPECT_NEAR(a.GetTa(), k.ta, 1e-9) << k.what;
        // Placed from the lower end: the second anchor 2.5 m up the line.
        EXPECT_EQ(a.m_nRefEnd, 1);
        EXPECT_NEAR(a.m_hanare, 2.5, 1e-12);
        EXPECT_NEAR(a.m_y, 5 + 2.5 / std::sqrt(2.0), 1e-9);
        EXPECT_EQ(a.m_tate, 2);
        EXPECT_NEAR(a.GetL(), 11.4, 1e-12);
    }
    // An anchor whose design force is not checked has no allowable force.
    CAnchor plain;
    plain.m_tendon.m_Tus = 261;
    plain.CalcAllowable(CAnchorRates());
    EXPECT_EQ(plain.GetTa(), -9e32);
    CAnchorArray none;
    none.AddNew();
    EXPECT_FALSE(none.IsExistTdCalc());
}

// A line from (20, 13.75) to (30, 21.25) of `count` anchors 3 m apart with
// the design force td, the tendon below checked on their 6 m anchorage
// behind 8 m of free length.
CAnchorHaitiArea* AddTendonLine(CAnchorData& data, int count, double td)
{
    CAnchorHaitiArea* area = data.GetAreas().AddNew();
    area->m_x1 = 20;
    area->m_y1 = 13.75;
    area->m_x2 = 30;
    area->m_y2 = 21.25;
    area->m_nCount = count;
    area->m_hanare = 2;
    area->m_tate = 3;
    area->m_Td = td;
    area->m_La = 6;
    area->m_Lf = 8;
    area->m_tendon = {1, 0, 0, 1.0, 1000, 850, 55, 135, 0.8, 0.3};
    return area;
}

// Three anchors on one line with tendon Tus 1000 kN, Tys 850 kN, U 55 mm,
// da 135 mm, τb 0.8 N/mm², τ 0.3 N/mm², La 6 m: kTus 650, kTys 680,
// Tab = 55·6·0.8 = 264, Tag = π·135·6·0.3/2.5 = 305.36, so Ta = 264 kN.
TEST(AnchorDesign, DesignForceAgainstTheAllowableForceByHand)
{
    struct Case
    {
        const char* what;
        double td;
        int tdCalc;
        int leftOut; // the calculation anchor of the second anchor left out
        CAnchorData::AllowableVerdict second;
        const char16_t* numbers;
    };
    const Case cases[] = {
        {"300 kN over 264", 300, 1, 0, CAnchorData::kOver, u"1, 2, 3"},
        {"equal to Ta", 264, 1, 0, CAnchorData::kWithin, u""},
        {"below Ta", 250, 1, 0, CAnchorData::kWithin, u""},
        {"not checked", 300, 0, 0, CAnchorData::kNotJudged, u""},
        {"one left out of the calculation", 300, 1, 1, CAnchorData::kNotJudged, u"1, 3"},
    };
    for (const Case& k : cases) {
        CAnchorData data;
        CAnchorHaitiArea* area = AddTendonLine(data, 3, k.td);
        area->m_tendon.m_bTdCalc = k.tdCalc;
        data.MakeCalcAnchors();
        CAnchorArray placed;
        data.GetAreas().GetFullAreaAnchor(placed);
        ASSERT_EQ(placed.GetSize(), 3) << k.what;
        if (k.leftOut) {
            const CAnchor& p = *placed.GetAt(1);
            const int i = data.GetArrayAnchor().SearchAnchorIndexID(p.m_nArea, p.m_x, p.m_y);
            ASSERT_GE(i, 0);
            data.GetArrayAnchor().GetAt(i)->m_bActive = 0;
        }
        if (k.tdCalc) {
            EXPECT_NEAR(placed.GetAt(1)->GetTa(), 264, 1e-9) << k.what;
        }
        EXPECT_EQ(data.GetAllowableVerdict(*placed.GetAt(1)), k.second) << k.what;
        EXPECT_EQ(data.GetOverAllowableNumbers(), CString(k.numbers)) << k.what;
        EXPECT_EQ(data.GetOverAllowableText().IsEmpty(), CString(k.numbers).IsEmpty()) << k.what;
    }
}

// The same tendon typed in tf (1 tf = 9.80665 kN): Tus 1000 / 9.80665 =
// 101.972 tf, Tys 86.676 tf give kTus 66.282 and kTys 69.341 tf, while the
// bond forces 264 kN and 305.36 kN are 26.921 and 31.138 tf: Ta is 26.921 tf,
// the 264 kN it is in SI, and a design force of 27 tf is over it.
TEST(AnchorDesign, AllowableForceIsTheSamePhysicalForceInTf)
{
    const int si = CUnitFilter::IsEnableSIUnit();
    CUnitFilter::EnableSIUnit(0);
    const double g = 9.80665;
    CAnchorData data;
    CAnchorHaitiArea* area = AddTendonLine(data, 1, 27);
    area->m_tendon.m_Tus = 1000 / g;
    area->m_tendon.m_Tys = 850 / g;
    data.MakeCalcAnchors();
    CAnchorArray placed;
    data.GetAreas().GetFullAreaAnchor(placed);
    ASSERT_EQ(placed.GetSize(), 1);
    const CAnchor& a = *placed.GetAt(0);
    EXPECT_NEAR(a.GetTab(), 264 / g, 1e-9);
    EXPECT_NEAR(a.GetTag(), std::numbers::pi * 135 * 6 * 0.3 / 2.5 / g, 1e-9);
    EXPECT_NEAR(a.GetTa1(), 650 / g, 1e-9);
    EXPECT_NEAR(a.GetTa(), 264 / g, 1e-9);
    EXPECT_EQ(data.GetAllowableVerdict(a), CAnchorData::kOver);
    // The design sheet's anchor is the same one.
    data.m_La = 6;
    data.m_design = area->m_tendon;
    data.m_Td = 27;
    data.CalcDesign();
    EXPECT_NEAR(data.Get_MinTdForLa(), 264 / g, 1e-9);
    EXPECT_EQ(data.GetDesignVerdict(), CAnchorData::kOver);
    CUnitFilter::EnableSIUnit(si);
}

// Three anchors over their allowable force driven from the lowest: a step
// names only those it has installed, by their numbers in the arrangement
// (counted from the upper end), and the design sheet its own anchor too.
TEST(AnchorDesign, StepsAndTheDesignSheetNameTheAnchorsOverTheirAllowableForce)
{
    CAnchorData data;
    data.m_nOrder = 1;
    const CAnchorHaitiArea* area = AddTendonLine(data, 3, 300);
    data.MakeCalcAnchors();
    data.GetSteps().resize(3);
    data.GetSteps()[1].m_nInstalled = 1;
    data.GetSteps()[2].m_nInstalled = 3;
    const CString head(u"設計アンカー力 Td が許容アンカー力 Ta を超えるアンカー: No. ");
    EXPECT_EQ(data.GetOverAllowableNumbers(0), CString());
    EXPECT_EQ(data.GetStepOverAllowableText(0), CString());
    EXPECT_EQ(data.GetStepOverAllowableText(1), head + CString(u"3"));
    EXPECT_EQ(data.GetStepOverAllowableText(2), head + CString(u"1, 2, 3"));
    EXPECT_EQ(data.GetStepOverAllowableText(3), CString());
    // The sheet's anchor: a given 300 kN over its 264 kN, 264 kN within,
    // the computed force not judged against itself, a tendon not given not
    // judged.
    data.m_nCurrentStep = 1;
    data.m_La = 6;
    data.m_design = area->m_tendon;
    const struct
    {
        int forceKind;
        double td;
        bool tendon;
        CAnchorData::AllowableVerdict verdict;
    } sheets[] = {{0, 300, true, CAnchorData::kOver}, {0, 264, true, CAnchorData::kWithin},
        {1, 300, true, CAnchorData::kNotJudged}, {0, 300, false, CAnchorData::kNotJudged}};
    for (const auto& k : sheets) {
        data.m_nForceKind = k.forceKind;
        data.m_Td = k.td;
        data.m_design = k.tendon ? area->m_tendon : CAnchorTendon();
        EXPECT_EQ(data.GetDesignVerdict(), k.verdict) << k.forceKind << " " << k.td;
    }
    data.m_nForceKind = 0;
    data.m_Td = 300;
    data.m_design = area->m_tendon;
    EXPECT_EQ(data.GetDesignOverAllowableText(),
        CString(u"設計アンカー力 Td が許容アンカー力 Ta を超えるアンカー: 設計計算書のアンカー, No. 3"));
    data.m_nCurrentStep = 0;
    EXPECT_EQ(data.GetDesignOverAllowableText(),
        CString(u"設計アンカー力 Td が許容アンカー力 Ta を超えるアンカー: 設計計算書のアンカー"));
    data.m_nCurrentStep = 1;
    data.m_Td = 264;
    EXPECT_EQ(data.GetDesignOverAllowableText(), head + CString(u"3"));
}

TEST(AnchorDesign, DesignSheetForcesByHand)
{
    CAnchorData data;
    data.m_La = 5;
    data.m_design = {0, 0, 0, 0.9, 261, 221, 47.75, 135, 0.8, 0.3};
    data.CalcDesign();
    EXPECT_NEAR(data.m_resTd1, 0.65 * 261, 1e-9);
    EXPECT_NEAR(data.m_resTd2, 0.8 * 221, 1e-9);
    EXPECT_NEAR(data.Get_MinTendon(), 0.65 * 261, 1e-9);
    EXPECT_NEAR(data.m_Td1, 0.9 * 0.65 * 261, 1e-9);
    EXPECT_NEAR(data.m_Td2sa, 47.75 * 5 * 0.8, 1e-9);
    const double td2a = std::numbers::pi * 135 * 5 * 0.3 / 2.5;
    EXPECT_NEAR(data.m_Td2a, td2a, 1e-9);
    // The bond of tendon and grout (191 kN) governs the body.
    EXPECT_NEAR(data.Get_MinTdForLa(), 47.75 * 5 * 0.8, 1e-9);
    // The given force, else the allowable one: the tendon's 152.685 kN.
    data.m_Td = 120;
    EXPECT_EQ(data.Get_Td(), 120);
    data.m_nForceKind = 1;
    EXPECT_NEAR(data.Get_Td(), 0.9 * 0.65 * 261, 1e-9);
    // Without U and τb the body's force is the pull-out alone; without
    // Tys the tendon's is Tus's.
    data.m_design.m_bBt = 1;
    data.m_design.m_bBy = 1;
    data.m_design.m_tau = 0.05;
    data.CalcDesign();
    EXPECT_EQ(data.m_Td2sa, -9e32);
    EXPECT_EQ(data.m_resTd2, -9e32);
    EXPECT_NEAR(data.Get_MinTdForLa(), td2a / 6, 1e-9);
    EXPECT_NEAR(data.Get_Td(), td2a / 6, 1e-9);
    EXPECT_EQ(data.GetTextAncType(), CString(u"永久アンカー"));
}

TEST_F(PlaneSlope, DrivingStepsKeepTheAnchorTheyInstalled)
{
    AlongTheFace(0, std::hypot(2.0, 2.0)).m_Lf = 7;
    data.MakeCalcAnchors();
    ASSERT_EQ(CAnchorDriver::KeisanOrder(cl, c, data), kCalcOk);
    EXPECT_EQ(data.m_nCurrentStep, 3);
    const std::vector<CAnchorStep>& steps = data.GetSteps();
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].m_nStep, 0);
    EXPECT_EQ(steps[0].m_head.x, -9e32);
    EXPECT_EQ(steps[0].m_Po, -9e32);
    EXPECT_EQ(data.GetStepAnchor(0), nullptr);
    const double tan20 = std::tan(20 * kRad);
    for (int k = 1; k < 4; ++k) {
        const CAnchorStep& s = steps[size_t(k)];
        const CAnchor& a = *data.GetArrayAnchor().GetAt(k - 1);
        EXPECT_EQ(s.m_nStep, k);
        EXPECT_EQ(s.m_bCalc, 1);
        EXPECT_EQ(data.GetStepAnchor(k), &a);
        EXPECT_EQ(s.m_head.x, a.m_x);
        EXPECT_EQ(s.m_Lf, 7);
        // On the plane slip every anchor crosses at α; Po = Td / spacing.
        EXPECT_NEAR(s.m_beta, alpha + 20, 1e-9) << k;
        EXPECT_NEAR(s.m_Po, 50, 1e-12);
        EXPECT_NEAR(s.m_dT, 50 * std::cos((alpha + 20) * kRad), 1e-9);
        EXPECT_NEAR(s.m_dS, 50 * std::sin((alpha + 20) * kRad) * tan20, 1e-9);
        EXPECT_NEAR(s.GetFs(), s.m_result.m_AFs[0], 1e-12);
        EXPECT_NEAR(data.Get_BetaAngle(k), alpha + 20, 1e-9);
        EXPECT_EQ(data.Get_ThetaAngle(k), 20);
        EXPECT_NEAR(data.Get_AveTheta(k), 20, 1e-12);
        EXPECT_TRUE(data.IsSameHorizonSpace(k));
    }
    EXPECT_NEAR(steps[0].GetFs(), steps[0].m_result.m_Fs[0], 1e-12);
    // The anchor of the current step gives the design sheet its ground.
    EXPECT_NEAR(data.GetAlphaAngle(), alpha, 1e-9);
    EXPECT_NEAR(data.m_tanPhiAnchor, tan20, 1e-12);
    EXPECT_NEAR(data.m_phiAnchor, 20, 1e-9);
    EXPECT_EQ(data.m_nInstalled, 3);
    const CAnchor& a = *data.GetArrayAnchor().GetAt(0);
    EXPECT_NEAR(a.m_phi, 20, 1e-9);
    EXPECT_EQ(a.m_tanPhi2, a.m_tanPhi);
    EXPECT_EQ(a.m_bAlphaH, 0);
    data.GetArrayAnchor().GetAt(2)->m_pitch = 3;
    EXPECT_TRUE(data.IsSameHorizonSpace(2));
    EXPECT_FALSE(data.IsSameHorizonSpace(3));
    EXPECT_EQ(data.Get_BetaAngle(4), -9e32);
}

TEST_F(PlaneSlope, ArrangementStepsAreTheAreasWithTheirAnchors)
{
    AlongTheFace(0.5, 1.5);
    data.GetAreas().AddNew(); // no line: places nothing
    ASSERT_EQ(data.GetSizeStep(), 2);
    EXPECT_FALSE(data.GetAtStep(0).IsEmpty());
    EXPECT_EQ(data.GetAtStep(0).m_tate, 1.5);
    EXPECT_TRUE(data.GetAtStep(1).IsEmpty());
    CDPoint start, end;
    double length = 0;
    int count = 0;
    // From the upper end at 0.5, 2.0, 3.5, 5.0 along the 5.657 m line.
    ASSERT_TRUE(data.GetValidAnchorRange(0, start, end, length, count));
    EXPECT_EQ(count, 4);
    EXPECT_NEAR(start.y, 8.5 - 0.5 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(length, 4.5, 1e-9);
    EXPECT_FALSE(data.GetValidAnchorRange(1, start, end, length, count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(start.x, -9e32);
}

TEST(ConstructionHeight, AnchorRangeOfAStep)
{
    struct Case
    {
        int first, lastNumber;
        int count, firstOut, lastOut;
    };
    const Case cases[] = {
        {0, 0, 0, -1, -1}, // none installed yet
        {0, 3, 3, 0, 2},
        {2, 3, 1, 2, 2},
        {3, 3, 0, -1, -1}, // none new at this step
        {4, 3, 0, -1, -1},
        {-1, 2, 2, 0, 1},
        {0, -1, 0, -1, -1},
    };
    for (const Case& k : cases) {
        const CConstructionHeight h(1, 5, 1, k.first, k.lastNumber);
        int first = 7, last = 7;
        EXPECT_EQ(h.GetAnchorRangeID(first, last), k.count) << k.first << " " << k.lastNumber;
        EXPECT_EQ(first, k.firstOut) << k.first << " " << k.lastNumber;
        EXPECT_EQ(last, k.lastOut) << k.first << " " << k.lastNumber;
    }
}

} // namespace

// A result of layout 1 kept one Pr, the one the works left missing: it reads
// as that, and the Pr needed without the works stays blank.
TEST(ArcAnchorResultRecord, ALayoutOneResultReadsItsPrAsTheOneLeftMissing)
{
    CArcAnchorResult r;
    r.m_nStatus = 0;
    r.m_Fs = {1.1, 0.9};
    r.m_Pr = {30, 40};
    r.m_PrRest = {5, 15};
    const QByteArray now = StoreBytes([&](CArchive& ar) { r.Serialize(ar); });
    CArcAnchorResult back;
    ASSERT_TRUE(LoadBytes(now, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_TRUE(back == r);
    // Layout 1: the same record without the two doubles layout 2 added.
    QByteArray old = now.left(now.size() - 16);
    old[0] = 1;
    CArcAnchorResult older;
    ASSERT_TRUE(LoadBytes(old, [&](CArchive& ar) { older.Serialize(ar); }));
    EXPECT_EQ(older.m_PrRest, r.m_PrRest);
    EXPECT_EQ(older.m_Pr, (CArcAnchorResult::Pair {-9e32, -9e32}));
    EXPECT_EQ(older.m_Fs, r.m_Fs);
}
