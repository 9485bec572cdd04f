#include "common/ArchiveBytes.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/GdiObject.h"
#include "framework/MessageBox.h"
#include "tarvis8/output/GeotextSlopeFixture.h"
#include "outside/arncalc/CalcResArray.h"
#include "outside/arninput/ViewInf.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arnplan/EarthworkData.h"
#include "outside/arnplan/EarthworkShape.h"
#include "outside/arnplan/HaneageData.h"
#include "outside/arnplan/KiriMoriData.h"
#include "outside/arnplan/KuihaniData.h"
#include "outside/arnplan/PlanStep.h"
#include "outside/arnplan/PlanWork.h"
#include "outside/arnplan/ProjectLineData.h"
#include "outside/arnplan/PerDateGroundWaterData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/arnplan/TakuchiTerms.h"
#include "outside/arncalc/CalcTakuchi.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/arnplan/TikaHenkaData.h"

#include "PlanSlope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

// A 10 m slope (1:1) on one stratum (γt 18, γsat 20, c 10, φ 25) with a
// water line inside it and a circle through the toe region.
struct Slope : ::testing::Test
{
    CConditionList cl;
    CCase c;
    void SetUp() override
    {
        MakePlanSlope(cl, c);
        AddPlanWater(cl, c);
    }
    // Fs of the document's case with its water level replaced.
    double FsWith(std::initializer_list<std::pair<double, double>> water, CCase work)
    {
        return PlanFsWith(cl, water, std::move(work));
    }
};

// Fs of the case on a copy of the site whose terrain is replaced; with a
// fill material the old terrain becomes the bottom of a top stratum of it.
double FsOnGround(const CConditionList& cl, const CCase& c, std::vector<std::pair<double, double>> ground,
    const CStratumProp* fill = nullptr)
{
    std::unique_ptr<CConditionList> copy = CloneConditionList(cl);
    CShape* t = copy->GetShape(kTerrain, 0);
    if (fill) {
        CShape* line = copy->CreateShape(kStratumLine, CString(u"旧地形"));
        for (int i = 0; i < t->GetSize(); ++i)
            line->Add(t->GetAt(i)->x, t->GetAt(i)->y);
        const CStratumProp old = *copy->GetStratumProp(0);
        *copy->GetStratumProp(0) = *fill;
        *copy->AddNewStratumProp() = old;
    }
    t->RemoveAll();
    for (auto [x, y] : ground)
        t->Add(x, y);
    CCase work = c;
    CCalcDriver d;
    d.CreateCalc(work);
    d.SetDataPtr(&work, copy.get());
    double fs, fsq;
    d.KeisanFs(fs, fsq);
    return fs;
}

TEST_F(Slope, ParallelRiseLowersFsStepByStep)
{
    CTikaHenkaData plan;
    plan.m_parallel = {0, 1, 0.5, {}};
    plan.Keisan(cl, c);
    const CPlanStepArray& r = plan.GetResults();
    ASSERT_EQ(r.GetSize(), 3);
    EXPECT_DOUBLE_EQ(r.GetAt(2)->m_h, 1.0);
    for (int i = 1; i < 3; ++i) {
        EXPECT_LT(r.GetAt(i)->m_Fs[0], r.GetAt(i - 1)->m_Fs[0]) << i;
        EXPECT_LT(r.GetAt(i)->m_Fs[1], r.GetAt(i - 1)->m_Fs[1]) << i;
    }
    // Each step is the case computed with its water level moved.
    EXPECT_DOUBLE_EQ(r.GetAt(1)->m_Fs[0], FsWith({{0, -0.5}, {30, 2.5}, {60, 4.5}}, c));
    EXPECT_DOUBLE_EQ(r.GetAt(0)->m_Fs[0], FsWith({{0, -1}, {30, 2}, {60, 4}}, c));
    // The document is untouched.
    EXPECT_EQ(cl.GetShape(kWaterLevel, 0)->GetAt(1)->y, 2.0);
    EXPECT_EQ(c.m_Fs[0], -9e32);
}

TEST_F(Slope, WaterLevelLeavingTheSectionHasNoResult)
{
    CTikaHenkaData plan;
    plan.m_parallel = {0, 20, 10, {}}; // +10 puts the level above the crest
    plan.Keisan(cl, c);
    const CPlanStepArray& r = plan.GetResults();
    ASSERT_EQ(r.GetSize(), 3);
    EXPECT_NE(r.GetAt(0)->m_Fs[0], -9e32);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(r.GetAt(i)->m_Fs[0], -9e32);
        EXPECT_EQ(r.GetAt(i)->m_Pr[1], -9e32);
    }
    // Without a water level nothing can move.
    CCase dry = c;
    dry.SetActive(kWaterLevel, -1);
    plan.m_parallel = {0, 1, 1, {}};
    plan.Keisan(cl, dry);
    EXPECT_EQ(plan.GetResults().GetAt(0)->m_Fs[0], -9e32);
}

TEST_F(Slope, WedgeTurnsTheLevelAboutItsSecondPoint)
{
    CTikaHenkaData plan;
    plan.m_nMode = 1;
    CTikaHenkaData::Wedge& w = plan.m_wedge;
    w.m_x1 = 60;
    w.m_y1 = 4;
    w.m_x2 = 30;
    w.m_y2 = 2;
    w.m_min = 0;
    w.m_max = 2;
    w.m_pitch = 2;
    std::vector<std::pair<double, double>> pts;
    ASSERT_TRUE(plan.MakeWaterLevel(*cl.GetShape(kWaterLevel, 0), 2, pts));
    // From (60, 6) down to the fixed (30, 2); beyond it the level's own shape.
    const std::vector<std::pair<double, double>> want {{0, -1}, {30, 2}, {60, 6}};
    EXPECT_EQ(pts, want);
    plan.Keisan(cl, c);
    ASSERT_EQ(plan.GetResults().GetSize(), 2);
    EXPECT_DOUBLE_EQ(plan.GetResults().GetAt(1)->m_Fs[0], FsWith({{0, -1}, {30, 2}, {60, 6}}, c));
    // Points off the level's range cannot turn it.
    w.m_x1 = 80;
    EXPECT_FALSE(plan.MakeWaterLevel(*cl.GetShape(kWaterLevel, 0), 2, pts));
    plan.Keisan(cl, c);
    EXPECT_EQ(plan.GetResults().GetAt(0)->m_Fs[0], -9e32);
}

TEST_F(Slope, PondingStepsMatchTheDesignatedSlipAtTheirLevels)
{
    CTansuiData plan;
    plan.m_nMode = 2;
    plan.m_rows[0].WL = 8; // highest
    plan.m_rows[4].WL = 2; // lowest
    plan.m_rows[0].downP = 3;
    plan.m_rows[4].upP = 3;
    plan.GetTansuiBase().m_KhU = 0.1;
    plan.Keisan(cl, c);
    ASSERT_EQ(plan.GetArrayUpNum(), 3);
    ASSERT_EQ(plan.GetArrayDownNum(), 3);
    CCase ponded = c;
    ponded.m_nCalcType = CCase::kFelleniusPonding;
    ponded.m_nTansuiMethod = 2;
    ponded.SetQuake(0);
    // The case's own level raised to the water in the slope where lower.
    auto designated = [&](double wl, double inSlope) {
        ponded.m_tansuiLevels = {wl};
        const double h = inSlope;
        return FsWith({{0, h}, {20, h}, {30, std::max(2.0, h)}, {60, std::max(4.0, h)}}, ponded);
    };
    const CTansui full = *plan.GetArrayDown().GetAt(0);
    const CTansui empty = *plan.GetArrayDown().GetAt(2);
    EXPECT_DOUBLE_EQ(full.m_WL, 8);
    EXPECT_DOUBLE_EQ(empty.m_WL, 2);
    EXPECT_NEAR(full.m_RD[0], designated(8, 8), 1e-9);
    EXPECT_NEAR(empty.m_RD[0], designated(2, 2), 1e-9);
    EXPECT_NEAR(plan.GetArrayUp().GetAt(2)->m_RD[0], full.m_RD[0], 1e-12);
    EXPECT_GT(full.m_R, 0);
    EXPECT_NEAR(full.m_RD[0], full.m_R / full.m_D, 1e-9); // Fellenius: Fs = ΣS / ΣT

    // With half of the drop left in the slope the empty level keeps water at 5.
    plan.m_rows[0].downRest = 50;
    plan.Keisan(cl, c);
    const CTansui& rest = *plan.GetArrayDown().GetAt(2);
    EXPECT_DOUBLE_EQ(rest.m_zanWL, 5);
    EXPECT_NEAR(rest.m_RD[0], designated(2, 5), 1e-9);
    EXPECT_LT(rest.m_RD[0], empty.m_RD[0]);
}

TEST_F(Slope, ResidentialLandMomentsAddUpToTheSafetyFactor)
{
    CTakuchiData plan;
    plan.m_XO = 20;
    plan.m_YO = 22;
    plan.m_Kh = 0.15;
    plan.m_nFormula = 11;
    ASSERT_EQ(plan.Keisan(cl, c), kCalcOk);
    const CTakuchiResult& r = *plan.GetActiveRes();
    for (size_t q = 0; q < 2; ++q)
        EXPECT_NEAR(r.Fs[q], r.MR[q] / r.MD[q], 1e-9) << q;
    EXPECT_GT(r.MD[1], r.MD[0]);
    // On a circle about the centre every lever is the radius (less the
    // sag of the slice chords).
    for (const CTakuchiSliceMoment& s : r.slices)
        EXPECT_NEAR(s.Rr, 22.5, 0.01);
    plan.m_XO = -9e32; // no centre on a circle: the circle's own
    ASSERT_EQ(plan.Keisan(cl, c), kCalcOk);
    EXPECT_EQ(plan.GetResSize(), 2);
    EXPECT_NEAR(plan.GetActiveRes()->Fs[0], r.Fs[0], 1e-12);
}

TEST_F(Slope, ResidentialLandKeepsTheSeismicForceAndTheNormalForceForSliding)
{
    CTakuchiData plan;
    plan.m_XO = 20;
    plan.m_YO = 22;
    plan.m_Kh = 0.15;
    ASSERT_EQ(plan.Keisan(cl, c), kCalcOk);
    const CTakuchiResult r = *plan.GetActiveRes();
    // The same slices as the result was computed on.
    CCase work = c;
    work.m_nCalcType = CCase::kTakuchiFellenius;
    work.m_xo = 20;
    work.m_yo = 22;
    work.m_Kh = 0.15;
    CCalcDriver d;
    d.SetDataPtr(&work, &cl);
    d.CreateCalc(work);
    CSliceList list;
    double fs, fsq;
    ASSERT_EQ(d.KeisanFs(fs, fsq, &list), kCalcOk);
    // No loads on this slope: H is Kh times the weight of the mass, and
    // the seismic N' loses H sinα of each slice.
    EXPECT_NEAR(r.H, 0.15 * list.GetTotalW(), 1e-9);
    double hSin = 0, wCos = 0;
    for (const CSlice& s : list.m_slices) {
        wCos += s.m_d.W * s.m_d.cosA;
        hSin += 0.15 * s.m_d.W * s.m_d.sinA;
    }
    EXPECT_NEAR(r.Nd[0], wCos, 1e-9);
    EXPECT_NEAR(r.Nd[1], wCos - hSin, 1e-9);
    ASSERT_EQ(r.slices.size(), size_t(list.GetSize()));
    EXPECT_NEAR(r.slices[0].H, 0.15 * list.m_slices[0].m_d.W, 1e-9);
    const CTakuchiMoments again = CTakuchiData::Moments(list, 0.15);
    EXPECT_EQ(again.MR, r.MR);
    EXPECT_EQ(again.Nd, r.Nd);

    // Stored and loaded with them; a record of the first layout, which
    // had neither, loads them blank.
    CTakuchiData back;
    ASSERT_TRUE(
        LoadBytes(StoreBytes([&](CArchive& ar) { plan.Serialize(ar); }), [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_TRUE(back == plan);
    const QByteArray older = StoreBytes([&](CArchive& ar) {
        ar << int32_t(1) << 20.0 << 22.0 << 0.15 << int32_t(10) << 1.5 << 1.0 << int32_t(0) << int32_t(1);
        ar << int32_t(1) << int32_t(r.nStatus) << int32_t(10) << 20.0 << 22.0 << 0.15;
        for (size_t q = 0; q < 2; ++q)
            ar << r.Fs[q] << r.Pr[q] << r.MR[q] << r.MD[q];
        ar << int32_t(1) << 22.5 << 1.0 << 2.0 << 3.0 << 4.0;
    });
    CTakuchiData old;
    ASSERT_TRUE(LoadBytes(older, [&](CArchive& ar) { old.Serialize(ar); }));
    ASSERT_NE(old.GetActiveRes(), nullptr);
    EXPECT_EQ(old.GetActiveRes()->Fs, r.Fs);
    EXPECT_EQ(old.GetActiveRes()->H, -9e32);
    EXPECT_EQ(old.GetActiveRes()->Nd[1], -9e32);
    EXPECT_EQ(old.GetActiveRes()->slices.at(0).MD[1], 4.0);
}

TEST(ResidentialLandMoments, TakeTheLoadsOnTheSlidingSide)
{
    // One slice, W 10, about a centre above it, with the loads set.
    const double kh = 0.2;
    auto moments = [kh](const std::function<void(slicekernel::SliceData&)>& load) {
        CSliceList list;
        list.m_ctx.xo = 0;
        list.m_ctx.yo = 10;
        CSlice s;
        s.m_d.xr = 1;
        s.m_d.l = 1;
        s.m_d.W = 10;
        load(s.m_d);
        list.m_slices.push_back(s);
        return CTakuchiData::Moments(list, kh);
    };
    // The base rises at 30° against the sliding, a two-sided surcharge Q 2
    // in both states, then each one-sided part in turn: H and N' carry what
    // the driving moment carries, the sliding side, and nothing that acts
    // on the resisting side only.
    struct Row
    {
        const char* name;
        double vN, vT, hN, hT; // same in both states
        double wt, ht; // the sliding side's weight and horizontal load
    };
    const Row rows[] = {
        {"two-sided only", 0, 0, 0, 0, 12, 0},
        {"vertical, sliding side", 0, 3, 0, 0, 15, 0},
        {"vertical, resisting side", 3, 0, 0, 0, 12, 0},
        {"horizontal, sliding side", 0, 0, 0, 4, 12, 4},
        {"horizontal, resisting side", 0, 0, 4, 0, 12, 0},
    };
    const double sinA = 0.5, cosA = std::sqrt(0.75);
    for (const Row& r : rows) {
        const CTakuchiMoments m = moments([&](slicekernel::SliceData& d) {
            d.sinA = sinA;
            d.cosA = cosA;
            d.Q = 2;
            for (slicekernel::SliceData::SideLoads& side : d.side)
                side = {r.vN, r.vT, r.hN, r.hT};
        });
        ASSERT_EQ(m.slices.size(), 1u) << r.name;
        EXPECT_NEAR(m.H, kh * r.wt, 1e-12) << r.name;
        EXPECT_NEAR(m.Nd[0], r.wt * cosA - r.ht * sinA, 1e-12) << r.name;
        EXPECT_NEAR(m.Nd[1], r.wt * cosA - (r.ht + kh * r.wt) * sinA, 1e-12) << r.name;
    }
    // The state-only surcharges enter their own state.
    const CTakuchiMoments m = moments([](slicekernel::SliceData& d) {
        d.Qn = 1;
        d.Qe = 5;
    });
    EXPECT_NEAR(m.H, kh * 15, 1e-12);
    EXPECT_NEAR(m.Nd[0], 11, 1e-12);
    EXPECT_NEAR(m.Nd[1], 15, 1e-12);
}

TEST(ResidentialLandTerms, AddUpToTheFormulasDrivingMoment)
{
    // One flat slice from x 0 to 1 under ground at 4, centroid (0.5, 2),
    // W 10, surcharge 2 and a horizontal load 4 on the sliding side, about
    // the centre (0, 10), sliding towards -x, Kh 0.2.
    CSliceList list;
    list.m_ctx.xo = 0;
    list.m_ctx.yo = 10;
    list.m_ctx.kh = 0.2;
    list.m_ctx.direction = 1;
    CSlice s;
    slicekernel::SliceData& d = s.m_d;
    d.xr = d.b = d.l = 1;
    d.groundL = d.groundR = 4;
    d.xg = 0.5;
    d.yg = 2;
    d.W = 10;
    d.Q = 2;
    d.side[0].hT = d.side[1].hT = 4;
    list.m_slices.push_back(s);
    const CTakuchiTerms t = TakuchiTerms(list);
    ASSERT_EQ(t.slices.size(), 1u);
    const CTakuchiSliceTerms& m = t.slices[0];
    // Levers: Rw = 0.5, Re = 10 − 2, Rr 0.5 (the base point below the
    // centroid, along the flat base), Rt = 10 − 4 of the load at the ground.
    EXPECT_DOUBLE_EQ(m.Rw, 0.5);
    EXPECT_DOUBLE_EQ(m.Re, 8);
    EXPECT_DOUBLE_EQ(m.Rr, 0.5);
    EXPECT_DOUBLE_EQ(m.Rt, 6);
    // QT·Rt = 2 · 0.5 + 4 · 6 = 25; Nd = 12; MD = 5 + 25 − 6 = 24; seismic
    // H = 0.2 · 12 = 2.4, H·Re = 19.2, MD′ = 5 + 25 + 19.2 − 6 = 43.2.
    EXPECT_DOUBLE_EQ(m.QTRt[0], 25);
    EXPECT_DOUBLE_EQ(m.Nd[0], 12);
    EXPECT_DOUBLE_EQ(m.MD[0], 24);
    EXPECT_DOUBLE_EQ(m.H, 2.4);
    EXPECT_NEAR(m.HRe, 19.2, 1e-12);
    EXPECT_NEAR(m.MD[1], 43.2, 1e-12);
    // The formula's driving sum per lever (r = 10) is the same moment.
    CCalcTakuchi formula(false);
    for (int state = 0; state < 2; ++state) {
        CalcContext ctx = list.m_ctx;
        ctx.seismic = state == 1;
        EXPECT_NEAR(formula.Evaluate(&d, 1, ctx, 1, nullptr).T * 10, m.MD[state], 1e-9) << state;
    }
}

TEST_F(Slope, TheDriversMomentCentreReplacesTheCases)
{
    CCase work = c;
    work.m_nCalcType = CCase::kTakuchiFellenius;
    work.m_Kh = 0.15;
    CCalcDriver d;
    d.SetMomentCentre(20, 22);
    d.SetDataPtr(&work, &cl);
    d.CreateCalc(work);
    CSliceList list;
    double fs, fsq;
    ASSERT_EQ(d.KeisanFs(fs, fsq, &list), kCalcOk);
    const CTakuchiTerms t = TakuchiTerms(list);
    EXPECT_EQ(t.XO, 20);
    EXPECT_EQ(t.YO, 22);
    // The terms' totals are the moments that give the safety factors.
    for (int q = 0; q < 2; ++q)
        EXPECT_NEAR(t.MR[q] / t.MD[q], q ? fsq : fs, 1e-9) << q;
}

TEST_F(Slope, SurveysComputeTheirWaterLinesAndExtremes)
{
    CPerDateGroundWaterData plan;
    for (double x : {25.0, 40.0}) {
        CPerDateGroundWaterGauge& g = plan.AddGauge();
        g.m_name = CString(u"BV-1");
        g.m_x = x;
        g.m_headHigh = 10;
    }
    for (double rise : {0.0, 3.0, -9e32}) {
        CPerDateGroundWater& s = plan.AddSurvey();
        s.m_time = CString(u"2024/05/01 10:00");
        s.m_leftX = 0;
        s.m_leftWL = -1;
        s.m_rightX = 60;
        s.m_rightWL = 4;
        s.m_levels = {1.5 + rise, 3.0 + rise};
        if (rise == -9e32) { // nothing read and no ends: no line
            s.m_leftWL = s.m_rightWL = -9e32;
            s.m_levels = {-9e32, -9e32};
        }
    }
    plan.Keisan(cl, c);
    EXPECT_TRUE(plan.IsExistCalcResult());
    EXPECT_DOUBLE_EQ(plan.GetSurveyDataPointer(1)->m_Fs[0], FsWith({{0, -1}, {25, 4.5}, {40, 6}, {60, 4}}, c));
    EXPECT_EQ(plan.GetSurveyDataPointer(2)->m_Fs[0], -9e32);
    int at = -1;
    double fs = 0;
    ASSERT_TRUE(plan.GetMinMaxFsRating(0, at, fs));
    EXPECT_EQ(at, 1);
    ASSERT_TRUE(plan.GetMinMaxFsRating(3, at, fs));
    EXPECT_EQ(at, 0);
    CString a, b;
    CPerDateGroundWaterData::StringDivision(CString(u"観測孔ＢＶ－１２３４５"), a, b, 10);
    EXPECT_EQ(a, CString(u"観測孔ＢＶ－１２３４"));
    EXPECT_EQ(b, CString(u"５"));
}

TEST_F(Slope, KickUpLeavesTheCircleAtItsPointAndAngle)
{
    CHaneageData plan;
    plan.m_nMode = 1;
    CHaneageData::Set& set = plan.GetSet();
    set.m_min = 17;
    set.m_max = 25;
    set.m_pitch = 4;
    plan.Keisan(cl, c);
    ASSERT_EQ(set.m_results.GetSize(), 3);
    const CPlanStep& s = *set.m_results.GetAt(1);
    EXPECT_DOUBLE_EQ(s.m_x, 21);
    // On the circle's lower half (1° chords) and at 45° − φ/2 of the stratum.
    EXPECT_NEAR(s.m_y, 22 - std::sqrt(22.5 * 22.5 - 1), 0.01);
    EXPECT_DOUBLE_EQ(s.m_angle, 45 - 25 / 2.0);
    EXPECT_NE(s.m_Fs[0], -9e32);
    EXPECT_NE(s.m_Fs[1], -9e32);
    // The kick-up point moved towards the head shortens the passive part.
    EXPECT_NE(set.m_results.GetAt(0)->m_Fs[0], set.m_results.GetAt(2)->m_Fs[0]);

    // A designated angle; a given strength of its own holds on the kick-up
    // line, a value not given keeping the stratum's (c 10, φ 25).
    set.m_nPosition = 1;
    set.m_angle = 20;
    plan.Keisan(cl, c);
    EXPECT_DOUBLE_EQ(set.m_results.GetAt(0)->m_angle, 20);
    const double strata = set.m_results.GetAt(0)->m_Fs[0];
    set.m_nStrength = 1;
    const struct
    {
        double c, phi;
        int order; // the Fs against the stratum's
    } strengths[] = {{10, 25, 0}, {-9e32, 25, 0}, {20, -9e32, 1}, {0, -9e32, -1}};
    for (const auto& k : strengths) {
        set.m_c = k.c;
        set.m_phi = k.phi;
        plan.Keisan(cl, c);
        const CPlanStep& s = *set.m_results.GetAt(0);
        EXPECT_DOUBLE_EQ(s.m_angle, 20);
        if (k.order == 0)
            EXPECT_NEAR(s.m_Fs[0], strata, 1e-12) << k.c << " " << k.phi;
        else
            EXPECT_EQ(s.m_Fs[0] > strata, k.order > 0) << k.c << " " << k.phi;
        EXPECT_NE(s.m_Fs[1], -9e32);
    }
    double kc, kphi;
    EXPECT_TRUE(plan.GetKyoudo(kc, kphi));
    EXPECT_EQ(kc, 0);
}

// Elevations of the kick-up point: one the circle's toe part reaches
// (between its lowest point, -0.5 under x 20, and the toe at 0) lies on the
// toe part; one above the toe, 1 m, lies on the part towards the head, at
// x = 20 + √(22.5² − 21²) ≈ 28.08, and is that point's kick-up by distance.
TEST_F(Slope, KickUpByElevationFindsEachElevationTheSlipPasses)
{
    CHaneageData plan;
    plan.m_nMode = 0;
    CHaneageData::Set& set = plan.GetSet();
    set.m_min = -0.25;
    set.m_max = 1;
    set.m_pitch = 1.25;
    plan.Keisan(cl, c);
    ASSERT_EQ(set.m_results.GetSize(), 2);
    const CPlanStep& toe = *set.m_results.GetAt(0);
    EXPECT_NEAR(toe.m_x, 20 - std::sqrt(22.5 * 22.5 - 22.25 * 22.25), 0.05);
    const CPlanStep& head = *set.m_results.GetAt(1);
    EXPECT_NEAR(head.m_x, 20 + std::sqrt(22.5 * 22.5 - 21 * 21), 0.05);
    EXPECT_DOUBLE_EQ(head.m_y, 1);
    ASSERT_NE(head.m_Fs[0], -9e32);
    CHaneageData across;
    across.m_nMode = 1;
    across.GetSet().m_min = across.GetSet().m_max = head.m_x;
    across.Keisan(cl, c);
    ASSERT_EQ(across.GetSet().m_results.GetSize(), 1);
    EXPECT_NEAR(across.GetSet().m_results.GetAt(0)->m_y, 1, 1e-9);
    EXPECT_NEAR(across.GetSet().m_results.GetAt(0)->m_Fs[0], head.m_Fs[0], 1e-9);
    EXPECT_NEAR(across.GetSet().m_results.GetAt(0)->m_Pr[1], head.m_Pr[1], 1e-9);
}

TEST_F(Slope, WorksRunThePlanOfTheirModeAndAskToBeSaved)
{
    CTaisakukou works;
    works.GetTika().m_parallel = {0, 0.5, 0.5, {}};
    works.SetMode(3);
    ASSERT_TRUE(works.Keisan(cl, c));
    EXPECT_TRUE(works.IsModified());
    EXPECT_EQ(works.GetTika().GetResults().GetSize(), 2);
    // Anchors on the driver's kind and data.
    works.SetModified(false);
    works.SetMode(22);
    ASSERT_TRUE(works.Keisan(cl, c));
    EXPECT_EQ(CAnchorDriver::Get().m_nKind, CAnchorDriver::kCheck);
    EXPECT_EQ(CAnchorDriver::Get().GetCurrentResult(), &works.GetAnchor().GetResult());
    EXPECT_TRUE(works.IsModified());
    // A plan not computed here changes nothing.
    works.SetModified(false);
    works.SetMode(15);
    EXPECT_FALSE(works.Keisan(cl, c));
    EXPECT_FALSE(works.IsModified());
    // Survey dates: the entered data stays as entered, the copy gets results.
    CPerDateGroundWater& s = works.GetPerDate(0).AddSurvey();
    s.m_leftX = 0;
    s.m_leftWL = 0;
    s.m_rightX = 60;
    s.m_rightWL = 5;
    works.KeisanPerDate(cl, c);
    EXPECT_FALSE(works.GetPerDate(0).IsExistCalcResult());
    EXPECT_TRUE(works.GetPerDate(1).IsExistCalcResult());
}

TEST(Earthwork, SteppedSlopeLaysSlopesAndBerms)
{
    // 1:1 slopes 2 high with level berms 1 wide, rising 5 towards +x.
    const auto pts = SteppedSlope(0, 0, 1, 1, {{1, 2, 1, 0, 1000}}, 5, -9e32, 0);
    const std::vector<std::pair<double, double>> want {{0, 0}, {2, 2}, {3, 2}, {5, 4}, {6, 4}, {7, 5}};
    EXPECT_EQ(pts, want);
    // Falling towards −x and stopped at −3: a flat runs on from there.
    const auto down = SteppedSlope(0, 0, -1, -1, {{2, -9e32, -9e32, -9e32, 1}}, 0, -3, 10);
    const std::vector<std::pair<double, double>> flat {{0, 0}, {-6, -3}, {-16, -3}};
    EXPECT_EQ(down, flat);
}

TEST_F(Slope, SoilRemovalCutsTheHeadDownToItsBase)
{
    CHaidoData plan;
    plan.m_nMode = 0; // base level varies
    CEarthworkCondition& k = plan.GetCondition();
    k.m_nRef = 1; // base width given
    k.m_width = 4;
    k.m_gradN = 1;
    k.m_height = 1;
    k.m_bermW = 1;
    k.m_bermGrad = 0;
    k.m_min = 8;
    k.m_max = 9;
    k.m_pitch = 1;
    plan.Keisan(cl, c);
    ASSERT_EQ(k.m_results.GetSize(), 2);
    const CPlanStep& s = *k.m_results.GetAt(0);
    // Base at 8 from where the ground falls below it (x 28) for 4 m, then
    // a 1 m slope, a 1 m berm and a slope meeting the crest at x 35.
    EXPECT_DOUBLE_EQ(s.m_h, 8);
    EXPECT_NEAR(s.m_x, 35, 1e-9);
    EXPECT_NEAR(s.m_y, 10, 1e-9);
    EXPECT_NEAR(s.m_cut, 9, 1e-9);
    EXPECT_EQ(s.m_fill, -9e32);
    // (Extra nodes on the untouched ground only move the slice ends.)
    EXPECT_NEAR(s.m_Fs[0],
        FsOnGround(cl, c, {{0, 0}, {20, 0}, {28, 8}, {30, 8}, {32, 8}, {33, 9}, {34, 9}, {35, 10}, {60, 10}}), 1e-5);
    // Taking the head off raises Fs; the lower base more.
    const CPlanStep& s9 = *k.m_results.GetAt(1);
    EXPECT_GT(s.m_Fs[0], s9.m_Fs[0]);
    EXPECT_GT(s9.m_Fs[0], FsOnGround(cl, c, {{0, 0}, {20, 0}, {30, 10}, {60, 10}}));
    EXPECT_EQ(cl.GetShape(kTerrain, 0)->GetSize(), 4); // the document keeps its ground

    // With the shoulder given the base width is the result.
    plan.m_nMode = 3; // gradient varies
    CEarthworkCondition& g = plan.GetCondition();
    g.m_nRef = 0;
    g.m_x = 36;
    g.m_y = 10;
    g.m_level = 8;
    g.m_min = g.m_max = 1;
    g.m_pitch = 0.5;
    plan.Keisan(cl, c);
    ASSERT_EQ(g.m_results.GetSize(), 1);
    // 1:1 from (36, 10) down to (34, 8); the base runs to x 28.
    EXPECT_NEAR(g.m_results.GetAt(0)->m_width, 6, 1e-9);
    EXPECT_NEAR(g.m_results.GetAt(0)->m_cut, 2 + 8 + 2, 1e-9);
    // A base above the shoulder is not a cut: no result.
    g.m_level = 11;
    plan.Keisan(cl, c);
    EXPECT_EQ(g.m_results.GetAt(0)->m_Fs[0], -9e32);
}

TEST(Earthwork, SoilRemovalOnADesignatedSlipWeighsTheCutMass)
{
    // Ground (0, 10) (20, 10) (40, 25) (60, 25), one stratum (γt 18, c 10,
    // φ 20, no water), the slip (20, 10) (34, 14) (48, 25); Fellenius:
    // Fs = (c ΣL + tan φ Σ W cos α) / Σ W sin α, Pr = 1.2 Σ W sin α − (c ΣL +
    // tan φ Σ W cos α). Segment 1: run 14, rise 4; segment 2: run 14, rise 11.
    CConditionList cl;
    CCase c;
    CShape* t = cl.CreateShape(kTerrain, CString(u"地形"));
    for (auto [x, y] : {std::pair {0.0, 10.0}, {20.0, 10.0}, {40.0, 25.0}, {60.0, 25.0}})
        t->Add(x, y);
    CStratumProp* p = cl.GetStratumProp(0);
    p->m_gammaT = p->m_gammaSat = 18;
    p->m_c = 10;
    p->m_phi = 20;
    CShape* f = cl.CreateShape(kSlideFace, CString(u"すべり面"));
    for (auto [x, y] : {std::pair {20.0, 10.0}, {34.0, 14.0}, {48.0, 25.0}})
        f->Add(x, y);
    c.SetActive(kTerrain, 0);
    c.SetActive(kSlideFace, 0);
    c.SetQuake(0);
    const double l1 = std::hypot(14, 4), l2 = std::hypot(14, 11), tanPhi = std::tan(20 * std::numbers::pi / 180);
    auto fellenius = [&](double a1, double a2, double& pr) {
        const double w1 = 18 * a1, w2 = 18 * a2;
        const double drive = w1 * 4 / l1 + w2 * 11 / l2;
        const double resist = 10 * (l1 + l2) + tanPhi * (w1 * 14 / l1 + w2 * 14 / l2);
        pr = 1.2 * drive - resist;
        return resist / drive;
    };
    // The whole mass: segment 1 (0.75 − 4/14)·14²/2 = 45.5; segment 2 the
    // ground (6 · 22.75 + 8 · 25 = 336.5) less the slip (14 · 14 + 11/14 ·
    // 14²/2 = 273), 63.5.
    double prWhole = 0;
    const double fsWhole = fellenius(45.5, 63.5, prWhole);

    CHaidoData plan;
    plan.m_nMode = 0; // base level varies
    CEarthworkCondition& k = plan.GetCondition();
    k.m_nRef = 0;
    k.m_x = 40;
    k.m_y = 25;
    k.m_height = 15;
    // 1:1.5 from the shoulder runs above the 1:1.33 ground down to the toe
    // level at x 17.5: only the ground in front of the slip's toe is dug
    // down to the base, 2.5 · 10 + 15 · 10 / 2 = 100 for base 0, 7 · 7 +
    // 10.5 · 7 / 2 = 85.75 for base 3; the slip's mass stays whole.
    k.m_gradN = 1.5;
    k.m_min = 0;
    k.m_max = 3;
    k.m_pitch = 3;
    plan.Keisan(cl, c);
    ASSERT_EQ(k.m_results.GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        const CPlanStep& s = *k.m_results.GetAt(i);
        EXPECT_NEAR(s.m_cut, i == 0 ? 100 : 85.75, 1e-9) << i;
        EXPECT_NEAR(s.m_Fs[0], fsWhole, 1e-6) << i;
        EXPECT_NEAR(s.m_Pr[0], prWhole, 1e-4) << i;
    }
    // 1:0.5 down to a base at 16 (x 35.5 to where the ground is 16, x 28)
    // takes the head off: segment 1 keeps (0.75 − 4/14) · 8²/2 + 6 · 6 −
    // 4/14 · (14² − 8²)/2 = 32; segment 2 the ground 1.5 · 16 + 4.5 · 20.5
    // + 8 · 25 = 316.25 less 273, 43.25.
    k.m_gradN = 0.5;
    k.m_min = k.m_max = 16;
    plan.Keisan(cl, c);
    ASSERT_EQ(k.m_results.GetSize(), 1);
    const CPlanStep& cut = *k.m_results.GetAt(0);
    double prCut = 0;
    EXPECT_NEAR(cut.m_width, 7.5, 1e-9);
    EXPECT_NEAR(cut.m_cut, 7.5 * 5.625 / 2 + 4.5 * 5.625 / 2, 1e-9);
    EXPECT_NEAR(cut.m_Fs[0], fellenius(32, 43.25, prCut), 1e-6);
    EXPECT_NEAR(cut.m_Pr[0], prCut, 1e-4);
    EXPECT_GT(cut.m_Fs[0], fsWhole + 0.1);
}

TEST_F(Slope, CounterweightFillAddsItsMaterialAtTheToe)
{
    CMoridoData plan;
    plan.m_nMode = 2; // slope height varies
    CEarthworkCondition& k = plan.GetCondition();
    k.m_nRef = 0; // toe given
    k.m_x = 14;
    k.m_y = 0;
    k.m_level = 3;
    k.m_gradN = 1.5;
    k.m_min = k.m_max = 5;
    plan.m_material.m_name = CString(u"盛土");
    plan.m_material.m_gammaT = 19;
    plan.m_material.m_gammaSat = 20;
    plan.m_material.m_c = 5;
    plan.m_material.m_phi = 30;
    plan.Keisan(cl, c);
    ASSERT_EQ(k.m_results.GetSize(), 1);
    const CPlanStep& s = *k.m_results.GetAt(0);
    // 1:1.5 up to the crest at 3 (x 18.5), the crest back to the slope at x 23.
    EXPECT_NEAR(s.m_width, 4.5, 1e-9);
    EXPECT_NEAR(s.m_fill, 6.75 + 4.5 + 4.5, 1e-9);
    EXPECT_EQ(s.m_cut, -9e32);
    CStratumProp fill;
    fill.m_gammaT = 19;
    fill.m_gammaSat = 20;
    fill.m_c = 5;
    fill.m_phi = 30;
    const double want = FsOnGround(cl, c, {{0, 0}, {14, 0}, {18.5, 3}, {23, 3}, {30, 10}, {60, 10}}, &fill);
    EXPECT_NEAR(s.m_Fs[0], want, 1e-9);
    EXPECT_GT(s.m_Fs[0], FsOnGround(cl, c, {{0, 0}, {20, 0}, {30, 10}, {60, 10}}));

    // With the crest width given the toe is the result.
    plan.m_nMode = 1;
    CEarthworkCondition& w = plan.GetCondition();
    w.m_level = 3;
    w.m_gradN = 1.5;
    w.m_min = w.m_max = 4.5;
    plan.Keisan(cl, c);
    ASSERT_EQ(w.m_results.GetSize(), 1);
    EXPECT_NEAR(w.m_results.GetAt(0)->m_x, 14, 1e-9);
    EXPECT_NEAR(w.m_results.GetAt(0)->m_y, 0, 1e-9);
    EXPECT_NEAR(w.m_results.GetAt(0)->m_Fs[0], want, 1e-9);
    // A slip to leave the fill at an angle is led through it.
    plan.m_material.m_nToe = 1;
    plan.m_material.m_toeAngle = 30;
    plan.Keisan(cl, c);
    EXPECT_NE(w.m_results.GetAt(0)->m_Fs[0], -9e32);
    EXPECT_NE(w.m_results.GetAt(0)->m_Fs[0], want);
    EXPECT_NEAR(w.m_results.GetAt(0)->m_fill, 15.75, 1e-9);
}

TEST_F(Slope, RoadCutsOrFillsEachSideFromItsEdge)
{
    CKiriMoriData plan;
    plan.m_nMode = 1; // centre elevation varies
    CRoadSection& r = plan.m_road[1];
    r.m_fixed = 45;
    r.m_leftW = r.m_rightW = 3;
    r.m_leftSlope = r.m_rightSlope = 0;
    r.m_min = 9;
    r.m_max = 11;
    r.m_pitch = 2;
    for (int side = 0; side < 2; ++side) {
        plan.m_steps[size_t(side * 3)] = {1, -9e32, -9e32, -9e32, 1, 0}; // cut 1:1
        plan.m_steps[size_t(side * 3 + 1)] = {1.5, -9e32, -9e32, -9e32, 1, 1}; // fill 1:1.5
    }
    plan.m_material.m_gammaT = 18;
    plan.m_material.m_gammaSat = 20;
    plan.m_material.m_c = 10;
    plan.m_material.m_phi = 25;
    plan.Keisan(cl, c);
    const CPlanStepArray& res = plan.GetResults();
    ASSERT_EQ(res.GetSize(), 2);
    const CPlanStep& cut = *res.GetAt(0);
    EXPECT_NEAR(cut.m_cut, 7, 1e-9);
    EXPECT_NEAR(cut.m_fill, 0, 1e-9);
    EXPECT_NEAR(cut.m_x, 41, 1e-9);
    EXPECT_NEAR(cut.m_x2, 49, 1e-9);
    EXPECT_NEAR(cut.m_y2, 10, 1e-9);
    EXPECT_NEAR(cut.m_Fs[0],
        FsOnGround(cl, c, {{0, 0}, {20, 0}, {30, 10}, {41, 10}, {42, 9}, {48, 9}, {49, 10}, {60, 10}}), 1e-9);
    const CPlanStep& fill = *res.GetAt(1);
    EXPECT_NEAR(fill.m_fill, 7.5, 1e-9);
    EXPECT_NEAR(fill.m_x, 40.5, 1e-9);
    EXPECT_NEAR(fill.m_x2, 49.5, 1e-9);
    EXPECT_NE(fill.m_Fs[0], -9e32);
    EXPECT_TRUE(plan.BlankStepNotes().empty());
    // A fill of a material without its unit weights is not computed.
    plan.m_material.m_gammaSat = -9e32;
    plan.Keisan(cl, c);
    EXPECT_EQ(plan.GetResults().GetAt(1)->m_Fs[0], -9e32);
    EXPECT_EQ(plan.GetResults().GetAt(1)->m_nStatus, CKiriMoriData::kNoMaterial);
    EXPECT_NE(plan.GetResults().GetAt(0)->m_Fs[0], -9e32) << "the cut needs no material";
    plan.m_material.m_gammaSat = 20;
    // Without a fill step the filled side cannot be shaped; the step says
    // so, for the left side, which comes first.
    plan.m_steps[1].m_gradN = -9e32;
    plan.Keisan(cl, c);
    EXPECT_EQ(plan.GetResults().GetAt(1)->m_Fs[0], -9e32);
    EXPECT_NE(plan.GetResults().GetAt(0)->m_Fs[0], -9e32);
    EXPECT_EQ(plan.GetResults().GetAt(1)->m_nStatus, CKiriMoriData::kNoFillStep);
    EXPECT_EQ(plan.BlankStepNotes(),
        std::vector<CString> {
            CString(u"No.2 センター標高 11.000 m：左側は盛土になりますが、下方向の法面形状がありません。")});
    // Without a cut step on the right the cut at 9 m cannot be shaped.
    plan.m_steps[1].m_gradN = 1.5;
    plan.m_steps[3].m_gradN = -9e32;
    plan.Keisan(cl, c);
    EXPECT_EQ(plan.GetResults().GetAt(0)->m_nStatus, CKiriMoriData::kNoCutStep + 1);
    EXPECT_NE(plan.GetResults().GetAt(1)->m_Fs[0], -9e32);
}

TEST_F(Slope, PileRangeChecksTheKickUpAndTheMassBelowEachPile)
{
    CKuihaniData plan;
    plan.m_nMode = 0;
    plan.m_range[0].m_start = 22;
    plan.m_range[0].m_end = 30;
    plan.m_range[0].m_pitch = 4;
    plan.m_pFs3 = {1.2, 1.0};
    plan.Keisan(cl, c);
    const CPlanStepArray& r = plan.GetRange().m_results;
    ASSERT_EQ(r.GetSize(), 3);
    // The kick-up over the pile is the kick-up plan at that point.
    CHaneageData up;
    up.m_nMode = 1;
    up.GetSet().m_min = up.GetSet().m_max = 26;
    up.Keisan(cl, c);
    const CPlanStep& s = *r.GetAt(1);
    EXPECT_DOUBLE_EQ(s.m_x, 26);
    EXPECT_DOUBLE_EQ(s.m_Fs[0], up.GetSet().m_results.GetAt(0)->m_Fs[0]);
    EXPECT_NE(s.m_Fs2[0], -9e32);
    EXPECT_NE(s.m_Fs2[0], s.m_Fs[0]);
    double fs, fsq, pr, prq;
    CCase work = c;
    CCalcDriver d;
    d.CreateCalc(work);
    d.SetDataPtr(&work, &cl);
    d.KeisanFsPr(fs, fsq, pr, prq, 1.2, 1.0);
    EXPECT_DOUBLE_EQ(s.m_Pr[0], pr);

    // The resistance of the mass below each point against Pr and 0.7 Pr.
    CTeikouData& e = plan.m_teikou;
    e.m_pFs = 1.5;
    plan.KeisanEffective(cl, c);
    ASSERT_NE(e.m_Pr, -9e32);
    // Here the mass below never carries the whole Pr; 0.7 Pr it carries
    // on the slope face, inside the slip.
    EXPECT_EQ(e.m_x1, -9e32);
    ASSERT_NE(e.m_x1r, -9e32);
    EXPECT_LT(e.m_x1r, e.m_x2r);
    EXPECT_GT(e.m_x1r, 15.28);
    EXPECT_LT(e.m_x2r, 39.03);
    e.m_pFs = 1.05; // a smaller Pr is carried over a wider range
    plan.KeisanEffective(cl, c);
    if (e.m_x1 != -9e32) {
        EXPECT_LE(e.m_x1r, e.m_x1);
        EXPECT_GE(e.m_x2r, e.m_x2);
    }
}

TEST_F(Slope, ConstructionStagesComputeTheGroundReachedAtEachCheckElevation)
{
    // The planned ground takes the head down to 8.
    CShape* plan = cl.CreateShape(kTerrain, CString(u"計画地形"));
    for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {28.0, 8.0}, {36.0, 8.0}, {38.0, 10.0}, {60.0, 10.0}})
        plan->Add(x, y);
    CProjectLineData cut;
    cut.m_pFs = 1.2;
    cut.GetBase().m_work = c;
    cut.GetBase().m_work.SetActive(kTerrain, 1);
    cut.GetBase().m_steps.resize(3);
    cut.GetBase().m_steps[0].m_checkY = 9;
    cut.GetBase().m_steps[1].m_checkY = 8;
    cut.Keisan(cl, false);
    for (const CProjectStep& s : cut.GetBase().m_steps)
        EXPECT_EQ(s.m_bCalc, 0); // nothing without the ground before
    cut.GetBase().m_before = std::make_unique<CCase>(c);
    cut.Keisan(cl, false);
    const auto& steps = cut.GetBase().m_steps;
    ASSERT_EQ(steps[1].m_bCalc, 1);
    EXPECT_NEAR(steps[1].m_cut, 16, 1e-9);
    EXPECT_NEAR(
        steps[1].m_Fs, FsOnGround(cl, c, {{0, 0}, {20, 0}, {28, 8}, {30, 8}, {36, 8}, {38, 10}, {60, 10}}), 1e-5);
    // Half way down: less cut, a lower Fs than at the planned ground.
    ASSERT_EQ(steps[0].m_bCalc, 1);
    EXPECT_NEAR(steps[0].m_cut, 0.5 + 7 + 0.5, 1e-9);
    EXPECT_LT(steps[0].m_Fs, steps[1].m_Fs);
    EXPECT_EQ(steps[2].m_bCalc, 0); // no check elevation

    // Filling the same ground back up from the planned one.
    CProjectLineData fill;
    fill.GetBase().m_work = c; // the full slope is the plan
    fill.GetBase().m_before = std::make_unique<CCase>(cut.GetBase().m_work);
    fill.GetBase().m_steps.resize(1);
    fill.GetBase().m_steps[0].m_checkY = 10;
    fill.Keisan(cl, true);
    EXPECT_NEAR(fill.GetBase().m_steps[0].m_fill, 16, 1e-9);
    EXPECT_NEAR(fill.GetBase().m_steps[0].m_Fs,
        FsOnGround(cl, c, {{0, 0}, {20, 0}, {28, 8}, {30, 10}, {36, 10}, {38, 10}, {60, 10}}), 1e-5);
}

// A 600 × 400 view of the whole section drawn into a recorder.
struct SectionRecorder
{
    ViewInf view;
    CDCRecorder rec;
    CDC dc;
    explicit SectionRecorder(const CConditionList& cl)
    {
        view.m_ptRB = CPoint(600, 400);
        view.CalcScale(cl);
        dc.AttachRecorder(&rec);
    }
    ~SectionRecorder() { dc.Detach(); }
    SectionRecorder(const SectionRecorder&) = delete;
    SectionRecorder& operator=(const SectionRecorder&) = delete;
};

// The slope cut from 10 down to the planned ground (a berm at 8 from x 28
// to 36) in two stages, at 9 and at 8, with two anchors on the planned back
// slope, the upper one driven first.
struct CutAnchors : Slope
{
    CProjectCutAncData works;
    void SetUp() override
    {
        Slope::SetUp();
        CShape* plan = cl.CreateShape(kTerrain, CString(u"計画地形"));
        for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {28.0, 8.0}, {36.0, 8.0}, {38.0, 10.0}, {60.0, 10.0}})
            plan->Add(x, y);
        CProjectLineData& cut = works.m_cut;
        cut.m_y1 = 10;
        cut.GetBase().m_work = c;
        cut.GetBase().m_work.SetActive(kTerrain, 1);
        cut.GetBase().m_before = std::make_unique<CCase>(c);
        cut.GetBase().m_steps.resize(2);
        cut.GetBase().m_steps[0].m_checkY = 9;
        cut.GetBase().m_steps[1].m_checkY = 8;
        for (auto [x, y] : {std::pair {37.0, 9.0}, {36.5, 8.5}}) {
            CAnchor* a = works.m_anchor.GetArrayAnchor().AddNew();
            a->m_x = x;
            a->m_y = y;
            a->m_theta = 20;
            a->m_Td = 200;
            a->m_pitch = 2;
        }
    }
};

TEST_F(CutAnchors, InstallsTheAnchorsTheCutHasPassedAtEachStage)
{
    const CProjectLineData& cut = works.m_cut;
    works.Keisan(cl);
    const std::vector<CAnchorStep>& steps = works.m_anchor.GetSteps();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].m_nInstalled, 1); // at 9 only the anchor at 9 is passed
    EXPECT_EQ(steps[1].m_nInstalled, 2);
    for (size_t i = 0; i < 2; ++i) {
        const CArcAnchorResult& r = steps[i].m_result;
        ASSERT_TRUE(r.IsValid()) << i;
        // The stage's ground without anchors is the cut plan's; the
        // anchors installed add their restraint.
        EXPECT_NEAR(r.m_Fs[0], cut.GetBase().m_steps[i].m_Fs, 1e-9) << i;
        EXPECT_GT(r.m_AFs[0], r.m_Fs[0]) << i;
        // What the stage report lists: the stage, its anchor, the cut.
        const CAnchorStep& s = steps[i];
        EXPECT_EQ(s.m_nStep, int(i) + 1);
        EXPECT_EQ(s.m_bCalc, 1);
        EXPECT_EQ(s.m_head.y, works.m_anchor.GetArrayAnchor().GetAt(int(i))->m_y);
        EXPECT_EQ(s.m_cutHeight, cut.GetBase().m_steps[i].m_checkY);
        EXPECT_EQ(s.m_fsBefore, cut.GetBase().m_steps[i].m_Fs);
        EXPECT_EQ(s.m_cutVolume, cut.GetBase().m_steps[i].m_cut);
        EXPECT_NEAR(s.m_Po, 100, 1e-12);
    }
    EXPECT_EQ(works.m_anchor.m_nInstalled, 2);
    // The design sheet describes the last anchor installed.
    const CAnchor& last = *works.m_anchor.GetArrayAnchor().GetAt(1);
    EXPECT_EQ(works.m_anchor.GetDesignAnchor(), &last);
    EXPECT_EQ(works.m_anchor.GetAlphaAngle(), last.m_alpha);
    EXPECT_EQ(works.m_anchor.m_tanPhiAnchor, last.m_tanPhi);
    EXPECT_TRUE(works.m_anchor.GetResult() == steps[1].m_result);
    // A higher clearance keeps the lower anchor out at the last stage.
    works.m_anchor.m_distCut = 0.75;
    works.Keisan(cl);
    EXPECT_EQ(steps[0].m_nInstalled, 0);
    EXPECT_EQ(steps[1].m_nInstalled, 1);
    EXPECT_EQ(works.m_anchor.GetDesignAnchor(), works.m_anchor.GetArrayAnchor().GetAt(0));
    // A stage that installs nothing has no anchor of its own.
    EXPECT_EQ(works.m_anchor.GetStepAnchor(0), nullptr);
    EXPECT_EQ(steps[0].m_head.x, -9e32);
}

TEST_F(CutAnchors, TheDriverHandsTheCutToTheReports)
{
    {
        CTaisakukou t;
        CProjectCutAncData& cut = t.GetProjectCutAnc();
        cut.Copy(works);
        cut.m_cut.m_y2 = 8;
        cut.m_cut.m_nWaterFrom = 1;
        t.SetMode(13);
        ASSERT_TRUE(t.Keisan(cl, c));
        const CAnchorCutSettings& s = CAnchorDriver::Get().GetCut();
        EXPECT_EQ(s.base, &cut.m_cut.GetBase().m_work);
        EXPECT_EQ(s.before, cut.m_cut.GetBase().GetBeforeCase());
        EXPECT_EQ(s.start, 10);
        EXPECT_EQ(s.end, 8);
        EXPECT_EQ(s.slipFrom, 0);
        EXPECT_EQ(s.waterFrom, 1);
        EXPECT_EQ(s.keepBase, 0); // the stages are the case before the cut
        EXPECT_EQ(cut.GetCutSettings().keepBase, 0);
        cut.m_cut.GetBase().m_before.reset();
        EXPECT_EQ(cut.GetCutSettings().keepBase, 1);
        EXPECT_EQ(cut.GetCutSettings().loadFromBase, 1);
        // The check by driving order has no cut.
        t.SetMode(12);
        ASSERT_TRUE(t.Keisan(cl, c));
        EXPECT_EQ(CAnchorDriver::Get().GetCut().base, nullptr);
        t.SetMode(13);
        ASSERT_TRUE(t.Keisan(cl, c));
    }
    // Gone works leave no cut behind.
    EXPECT_EQ(CAnchorDriver::Get().GetCut().before, nullptr);
}

TEST_F(CutAnchors, EachStageHasItsConstructionHeightWithItsGroundAndAnchors)
{
    // The second stage cannot be made: it keeps its place with no anchors of its own.
    works.m_cut.GetBase().m_steps.resize(3);
    works.m_cut.GetBase().m_steps[2] = works.m_cut.GetBase().m_steps[1];
    works.m_cut.GetBase().m_steps[1].m_checkY = -9e32;
    works.Keisan(cl);
    const std::vector<CConstructionHeight>& heights = works.m_anchor.m_heights;
    ASSERT_EQ(heights.size(), 3u);
    struct Expected
    {
        int stage;
        double height, cut;
        int last, count, first;
        bool ground;
    };
    const Expected expected[] = {
        {1, 9, 1, 1, 1, 0, true}, // anchor 1 at the first dig step
        {2, -9e32, -9e32, 1, 0, -1, false}, {3, 8, 2, 2, 1, 1, true}, // anchor 2 alone is new at the third
    };
    for (size_t i = 0; i < 3; ++i) {
        const CConstructionHeight& h = heights[i];
        const Expected& e = expected[i];
        EXPECT_EQ(h.m_nStage, e.stage) << i;
        EXPECT_EQ(h.m_height, e.height) << i;
        EXPECT_EQ(h.m_cutDepth, e.cut) << i;
        EXPECT_EQ(h.m_nLastAnchor, e.last) << i;
        int first = 0, last = 0;
        EXPECT_EQ(h.GetAnchorRangeID(first, last), e.count) << i;
        EXPECT_EQ(first, e.first) << i;
        EXPECT_EQ(h.GetTerrain() != nullptr, e.ground) << i;
        EXPECT_EQ(h.GetWaterLevel() != nullptr, e.ground) << i;
    }
    // The ground the cut has left at 8: the berm, then the planned back slope.
    const CShape* ground = heights[2].GetTerrain();
    double y = 0;
    ASSERT_TRUE(ground->GetYAt(32, y));
    EXPECT_NEAR(y, 8, 1e-9);
    ASSERT_TRUE(ground->GetYAt(24, y));
    EXPECT_NEAR(y, 4, 1e-9);
    EXPECT_EQ(heights[2].GetSlideFace()->GetName(), CString(u"すべり面"));

    // The driver of the cut gives the height of the current (last) step;
    // other kinds and a step out of range give none.
    CTaisakukou plan;
    plan.GetProjectCutAnc().Copy(works);
    plan.SetMode(13);
    ASSERT_TRUE(plan.Keisan(cl, c));
    const CAnchorDriver& driver = CAnchorDriver::Get();
    ASSERT_NE(driver.GetCurrentHeightLine(), nullptr);
    EXPECT_EQ(driver.GetCurrentHeightLine(), &plan.GetProjectCutAnc().m_anchor.m_heights[2]);
    plan.GetProjectCutAnc().m_anchor.m_nCurrentStep = 3;
    EXPECT_EQ(driver.GetCurrentHeightLine(), nullptr);
    plan.GetProjectCutAnc().m_anchor.m_nCurrentStep = 0;
    EXPECT_EQ(driver.GetCurrentHeightLine()->m_height, 9);
    plan.SetMode(12);
    plan.Keisan(cl, c);
    EXPECT_EQ(driver.GetCurrentHeightLine(), nullptr);
}

TEST_F(CutAnchors, AStepsStateIsTheCaseBeforeTheCutWithTheStepsShapes)
{
    works.Keisan(cl);
    const std::vector<CConstructionHeight>& heights = works.m_anchor.m_heights;
    for (size_t i = 0; i < 2; ++i) {
        const std::unique_ptr<CPlanWork> w = works.MakeHeightWork(cl, &heights[i]);
        ASSERT_NE(w, nullptr) << i;
        double y = 0;
        ASSERT_TRUE(w->Active(kTerrain)->GetYAt(33, y));
        EXPECT_NEAR(y, heights[i].m_height, 1e-9) << i;
        // The same state as the step was computed in.
        CPlanStep r;
        w->Compute(r, {1.2, -9e32});
        EXPECT_NEAR(r.m_Fs[0], works.m_anchor.GetSteps()[i].m_result.m_Fs[0], 1e-9) << i;
    }
    // A step without water takes the case's water away; without a height
    // or its ground there is no state; the document's list keeps its shapes.
    CConstructionHeight dry = heights[1];
    dry.SetShapes(heights[1].GetTerrain(), heights[1].GetSlideFace(), nullptr);
    EXPECT_EQ(works.MakeHeightWork(cl, &dry)->Active(kWaterLevel), nullptr);
    dry.SetShapes(nullptr, heights[1].GetSlideFace(), nullptr);
    EXPECT_EQ(works.MakeHeightWork(cl, &dry), nullptr);
    EXPECT_EQ(works.MakeHeightWork(cl, nullptr), nullptr);
    EXPECT_EQ(cl.GetShape(kTerrain, 0)->GetSize(), 4);
}

TEST_F(CutAnchors, TheCaseViewShowsTheCurrentStepsGroundAndElevation)
{
    CTaisakukou plan;
    plan.GetProjectCutAnc().Copy(works);
    plan.SetTargetCase(&c);
    plan.SetMode(13);
    ASSERT_TRUE(plan.Keisan(cl, c));
    CCalcResArray none;
    CMessageBoxRecorder boxes;
    plan.ShowDlg(nullptr, &cl, &none, nullptr, nullptr, nullptr, nullptr); // binds the site; no flows here
    SectionRecorder section(cl);
    const ViewInf& view = section.view;
    CDCRecorder& rec = section.rec;
    CDC& dc = section.dc;
    CAnchorData& anchors = plan.GetProjectCutAnc().m_anchor;
    auto polyline = [&](const std::vector<CPoint>& pts, int style) {
        for (const DCRecord& r : rec.OfKind(DCRecord::Polyline))
            if (r.points == pts && r.pen.style == style)
                return true;
        return false;
    };
    for (int step : {1, 0}) {
        anchors.m_nCurrentStep = step;
        const CShape& ground = *anchors.m_heights[size_t(step)].GetTerrain();
        ASSERT_EQ(ground.GetAt(0)->x, 0);
        ASSERT_EQ(ground.GetAt(ground.GetSize() - 1)->x, 60);
        rec.Clear();
        plan.Draw(&dc, view);
        const double el = step ? 8 : 9;
        std::vector<CPoint> line;
        for (int i = 0; i < ground.GetSize(); ++i)
            line.push_back(view.DPtoLP(*ground.GetAt(i)));
        EXPECT_TRUE(polyline(line, PS_DASH)) << step;
        EXPECT_TRUE(polyline({view.DPtoLP(0, el), view.DPtoLP(4, el)}, PS_SOLID)) << step;
        EXPECT_TRUE(polyline({view.DPtoLP(60, el), view.DPtoLP(56, el)}, PS_SOLID)) << step;
        std::vector<DCRecord> marks;
        for (const DCRecord& r : rec.OfKind(DCRecord::Text))
            if (r.text.startsWith(QStringLiteral("EL＝")))
                marks.push_back(r);
        ASSERT_EQ(marks.size(), 2u) << step;
        EXPECT_EQ(marks[0].text, step ? QStringLiteral("EL＝8.000") : QStringLiteral("EL＝9.000"));
        EXPECT_EQ(marks[0].start, view.DPtoLP(2, el));
        EXPECT_EQ(marks[1].start, view.DPtoLP(58, el));
        EXPECT_EQ(marks[0].textAlign, UINT(TA_CENTER | TA_BOTTOM));
    }
    // No current step: no mark.
    anchors.m_nCurrentStep = -1;
    rec.Clear();
    plan.Draw(&dc, view);
    for (const DCRecord& r : rec.OfKind(DCRecord::Text))
        EXPECT_FALSE(r.text.startsWith(QStringLiteral("EL＝")));
}

TEST_F(CutAnchors, CirclesThroughOnePointFollowTheToeOfEachStageWhenAsked)
{
    c.m_bRepeat = 1;
    CArcSetRadius set;
    set.m_nKind = CArcSetRadius::kPass1;
    set.m_x0 = 26;
    set.m_x1 = 32;
    set.m_nx = 3;
    set.m_y0 = 20;
    set.m_y1 = 26;
    set.m_ny = 3;
    set.m_pass[0] = CDPoint(20, 0);
    CArcCase arcCase;
    CAnchorArcs arcs;
    arcs.repeated = true;
    arcs.set = &set;
    arcs.arcCase = &arcCase;
    // The toe of the cut at 9 and at 8: where the left ground meets the
    // planned back slope.
    const CDPoint toes[] = {CDPoint(37, 9), CDPoint(36, 8)};
    for (int follow : {0, 1}) {
        works.m_anchor.m_nFollowCut = follow;
        works.Keisan(cl, &arcs);
        for (size_t i = 0; i < 2; ++i) {
            const CRepMesh* mesh = works.m_anchor.GetSteps()[i].m_mesh.get();
            ASSERT_NE(mesh, nullptr) << follow << " " << i;
            const CDPoint through = follow ? toes[i] : set.m_pass[0];
            int computed = 0;
            for (int k = 0; k < mesh->GetSize(); ++k) {
                const CRepMeshPoint& p = *mesh->GetAt(k);
                if (!p.IsComputed())
                    continue;
                ++computed;
                EXPECT_NEAR(std::hypot(p.xc - through.x, p.yc - through.y), p.r, 1e-9) << follow << " " << i;
            }
            EXPECT_GT(computed, 0) << follow << " " << i;
        }
        // The arc set keeps its own point.
        EXPECT_EQ(set.m_pass[0].x, 20);
        EXPECT_EQ(set.m_pass[0].y, 0);
    }
}

// Geotextile layers no slip has crossed yet are drawn as laid: each from its
// head on the face 10 m level into the slope (to the right, where it rises),
// every one of them, not only a mark at the head.
TEST_F(Slope, WorksDrawEveryGeotextileLayerAsLaid)
{
    CTaisakukou works;
    SectionRecorder section(cl);
    works.SetTargetCase(&c);
    works.SetMode(CAnchorDriver::kGeotext);
    CAnchorData& data = works.GetGeotext();
    const double heads[][2] = {{22, 2}, {25, 5}, {28, 8}};
    for (const auto& h : heads)
        AddGeotextLayer(data, h[0], h[1], 10, 30);
    data.MakeCalcAnchors();
    ASSERT_EQ(data.GetArrayAnchor().GetSize(), 3);
    CCalcResArray none;
    CMessageBoxRecorder boxes;
    works.ShowDlg(nullptr, &cl, &none, nullptr, nullptr, nullptr, nullptr); // binds the site; no flows here
    works.Draw(&section.dc, section.view);
    for (const auto& h : heads) {
        const std::vector<CPoint> laid {section.view.DPtoLP(h[0], h[1]), section.view.DPtoLP(h[0] + 10, h[1])};
        bool drawn = false;
        for (const DCRecord& r : section.rec.OfKind(DCRecord::Polyline))
            drawn |= r.points == laid && r.pen.color == RGB(0, 128, 0) && r.pen.width == 2;
        EXPECT_TRUE(drawn) << h[0] << ", " << h[1];
    }
}

// On an embankment whose two ends stand at one height the layers still run
// into the fill: those under the left face to the right, those under the
// right face to the left, as the calculation lays them. Once calculated,
// a layer is drawn the way the calculation laid it.
TEST_F(Slope, WorksDrawGeotextileLayersIntoTheFillOfAnEmbankment)
{
    CShape* t = cl.GetShape(kTerrain, 0);
    t->RemoveAll();
    for (auto [x, y] : {std::pair {0.0, 0.0}, {10.0, 0.0}, {26.0, 8.0}, {34.0, 8.0}, {50.0, 0.0}, {60.0, 0.0}})
        t->Add(x, y);
    ASSERT_FALSE(c.IsRightUpper(cl));
    CTaisakukou works;
    SectionRecorder section(cl);
    works.SetTargetCase(&c);
    works.SetMode(CAnchorDriver::kGeotext);
    CAnchorData& data = works.GetGeotext();
    struct Laid
    {
        double x, y, to;
    };
    const Laid layers[] = {{12, 1, 22}, {48, 1, 38}};
    for (const Laid& k : layers)
        AddGeotextLayer(data, k.x, k.y, 10, 30);
    data.MakeCalcAnchors();
    CCalcResArray none;
    CMessageBoxRecorder boxes;
    works.ShowDlg(nullptr, &cl, &none, nullptr, nullptr, nullptr, nullptr); // binds the site; no flows here
    const auto drawn = [&](const Laid& k) {
        const std::vector<CPoint> laid {section.view.DPtoLP(k.x, k.y), section.view.DPtoLP(k.to, k.y)};
        bool found = false;
        for (const DCRecord& r : section.rec.OfKind(DCRecord::Polyline))
            found |= r.points == laid && r.pen.color == RGB(0, 128, 0) && r.pen.width == 2;
        return found;
    };
    works.Draw(&section.dc, section.view);
    for (const Laid& k : layers)
        EXPECT_TRUE(drawn(k)) << k.x;
    // A calculation that laid the left layer leftwards is followed.
    for (int i = 0; i < data.GetArrayAnchor().GetSize(); ++i)
        if (CAnchor* g = data.GetArrayAnchor().GetAt(i); g->m_x == 12)
            g->m_anchorEnd = CDPoint(2, 1);
    section.rec.Clear();
    works.Draw(&section.dc, section.view);
    EXPECT_TRUE(drawn({12, 1, 2}));
}

TEST_F(Slope, WorksDrawTheTargetCaseWithTheStateOfTheChosenStep)
{
    CTaisakukou works;
    SectionRecorder section(cl);
    ViewInf& view = section.view;
    CDCRecorder& rec = section.rec;
    CDC& dc = section.dc;
    works.Draw(&dc, view); // no target case: nothing
    EXPECT_TRUE(rec.records.empty());
    works.SetTargetCase(&c);
    works.SetMode(3);
    works.GetTika().m_parallel = {0, 1, 0.5, {}};
    works.Keisan(cl, c);
    CCalcResArray none;
    CMessageBoxRecorder boxes;
    works.ShowDlg(nullptr, &cl, &none, nullptr, nullptr, nullptr, nullptr); // binds the site; no flows here
    auto blue = [&] {
        std::vector<DCRecord> out;
        for (const DCRecord& r : rec.OfKind(DCRecord::Polyline))
            if (r.pen.color == RGB(0, 0, 255) && r.pen.width == 2)
                out.push_back(r);
        return out;
    };
    works.Draw(&dc, view);
    EXPECT_FALSE(rec.records.empty()); // the section
    EXPECT_TRUE(blue().empty()); // no step chosen
    rec.Clear();
    works.SetShowStep(2);
    works.Draw(&dc, view);
    const std::vector<DCRecord> lines = blue();
    ASSERT_EQ(lines.size(), 1u);
    // The level raised by the step's 1 m.
    EXPECT_EQ(lines[0].points.front(), view.DPtoLP(0, 0));
    EXPECT_EQ(lines[0].points.back(), view.DPtoLP(60, 5));
    // A flow that takes points shows where the mouse is.
    CDPoint got;
    works.SetMouseHandler([&](const CDPoint& p) { got = p; });
    EXPECT_TRUE(works.IsMouseEnable());
    works.SetMouseMove(&dc, &view, CDPoint(25, 5));
    works.SetShapeMousePoint(CDPoint(26, 6));
    EXPECT_EQ(got.x, 26);
    works.SetMouseHandler(nullptr);
    EXPECT_FALSE(works.IsMouseEnable());
}

TEST_F(Slope, AResidentialLandReportsSectionMarksTheMomentCentre)
{
    CTaisakukou works;
    SectionRecorder section(cl);
    works.SetTargetCase(&c);
    works.SetMode(23);
    works.GetTakuchi().m_XO = 20;
    works.GetTakuchi().m_YO = 25;
    CCalcResArray none;
    CMessageBoxRecorder boxes;
    works.ShowDlg(nullptr, &cl, &none, nullptr, nullptr, nullptr, nullptr); // binds the site; no flows here
    const auto marks = [&] {
        section.rec.Clear();
        works.Draw(&section.dc, section.view);
        std::vector<DCRecord> out;
        for (const DCRecord& r : section.rec.OfKind(DCRecord::Text))
            if (r.text == QStringLiteral("O"))
                out.push_back(r);
        return out;
    };
    EXPECT_TRUE(marks().empty()); // the view's own drawing
    works.m_bTakuchiDraw = true;
    const std::vector<DCRecord> centre = marks();
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_EQ(centre[0].textColor, RGB(255, 0, 0));
    // The cross is centred on the point.
    const CPoint at = section.view.DPtoLP(20, 25);
    bool cross = false;
    for (const DCRecord& r : section.rec.OfKind(DCRecord::Polyline))
        cross
            = cross || (r.points.size() == 2 && r.points[0].y == at.y && r.points[0].x < at.x && r.points[1].x > at.x);
    EXPECT_TRUE(cross);
}

TEST(Works, GoneWorksLeaveTheAnchorDriverEmpty)
{
    {
        CTaisakukou works;
        CAnchorDriver::Get().SetData(&works.GetGeotext(), nullptr, nullptr);
    }
    EXPECT_EQ(CAnchorDriver::Get().GetData(), nullptr);
    EXPECT_EQ(CAnchorDriver::Get().GetCurrentResult(), nullptr);
}

// Ponding from 2 to 8 and back at a 3 m pitch over 3 × 3 centres and 3
// radii, the designated circle (20, 22, 22.5) among them.
void PondedOverArcs(const CConditionList& cl, const CCase& c, CTansuiArc& arc)
{
    CTansuiData& plan = arc.GetTansuiData();
    plan.m_nMode = 2;
    plan.m_rows[0].WL = 8;
    plan.m_rows[4].WL = 2;
    plan.m_rows[0].downP = 3;
    plan.m_rows[4].upP = 3;
    CArcSetRadius set;
    set.m_x0 = 18;
    set.m_x1 = 22;
    set.m_nx = 3;
    set.m_y0 = 20;
    set.m_y1 = 24;
    set.m_ny = 3;
    set.m_r0 = 21;
    set.m_r1 = 24;
    set.m_nr = 3;
    arc.Keisan(cl, c, set);
}

TEST_F(Slope, PondingOverArcsTakesTheLeastFsOfEachLevel)
{
    CTansuiArc arc;
    CTansuiData& plan = arc.GetTansuiData();
    PondedOverArcs(cl, c, arc);
    ASSERT_EQ(arc.IsResult(), 6);
    CTansuiData designated;
    designated.m_nMode = 2;
    designated.m_rows = plan.m_rows;
    designated.Keisan(cl, c);
    for (int phase = 0; phase < 2; ++phase) {
        CTansuiArray& steps = phase ? plan.GetArrayDown() : plan.GetArrayUp();
        for (int k = 0; k < steps.GetSize(); ++k) {
            const CTansui& t = *steps.GetAt(k);
            ASSERT_TRUE(t.m_mesh);
            ASSERT_GE(t.m_minFs[0], 0);
            EXPECT_EQ(t.m_RD[0], t.m_mesh->m_points[size_t(t.m_minFs[0])].fs[0]);
            for (const CRepMeshPoint& p : t.m_mesh->m_points)
                if (p.status == 0) {
                    EXPECT_GE(p.fs[0], t.m_RD[0]);
                }
            const CTansui& one = *(phase ? designated.GetArrayDown() : designated.GetArrayUp()).GetAt(k);
            EXPECT_LE(t.m_RD[0], one.m_RD[0] + 1e-9) << phase << k;
        }
    }
    // The arcs go with the record; a cleared arc has no result.
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { arc.Serialize(ar); });
    CTansuiArc back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_TRUE(back.GetTansuiData() == plan);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    back.ClearResult();
    EXPECT_EQ(back.IsResult(), 0);
}

// The ponding conditions' planned Fs is the one their report prints: each
// level's greatest Pr is the force to it, whatever the case's own.
TEST_F(Slope, PondingOverArcsTakesThePlannedFsOfItsConditions)
{
    const auto prs = [&](std::array<double, 2> own) {
        CCase work(c);
        work.m_PFs = own;
        CTansuiArc arc;
        arc.GetTansuiData().GetTansuiBase().m_pFsN = 1.2;
        arc.GetTansuiData().GetTansuiBase().m_pFsQ = 1.0;
        PondedOverArcs(cl, work, arc);
        EXPECT_EQ(arc.IsResult(), 6);
        std::vector<double> out;
        for (const CTansuiArray* phase : {&arc.GetTansuiData().GetArrayUp(), &arc.GetTansuiData().GetArrayDown()})
            for (int k = 0; k < phase->GetSize(); ++k)
                out.push_back(phase->GetAt(k)->m_Pr[0]);
        return out;
    };
    const std::vector<double> planned = prs({1.2, 1.0});
    ASSERT_FALSE(planned.empty());
    EXPECT_EQ(prs({1.25, 1.05}), planned);
}

TEST_F(Slope, PondedStepsContourTheirArcsAndTheDrawnStepShowsThem)
{
    CTansuiArc arc;
    PondedOverArcs(cl, c, arc);
    ASSERT_EQ(arc.IsResult(), 6);
    CRepeateKey key;
    key.m_bContour = 1;
    key.m_contourPitch = 0.01;
    arc.RemakeConter(key);
    // Every step's arcs get the lines of their own least Fs.
    size_t lines = 0;
    for (const CTansuiArray* phase : {&arc.GetTansuiData().GetArrayUp(), &arc.GetTansuiData().GetArrayDown()})
        for (int k = 0; k < phase->GetSize(); ++k) {
            const CRepMesh& mesh = *phase->GetAt(k)->m_mesh;
            CRepMesh own = mesh;
            own.CreateContour(key);
            ASSERT_EQ(mesh.GetContourArray().size(), own.GetContourArray().size());
            for (size_t i = 0; i < own.GetContourArray().size(); ++i)
                EXPECT_EQ(mesh.GetContourArray()[i].points, own.GetContourArray()[i].points);
            lines += own.GetContourArray().size();
        }
    ASSERT_GT(lines, 0u);
    // The drawn step shows its lines; with the contours off they are gone.
    ViewInf view;
    view.m_ptRB = CPoint(600, 400);
    view.CalcScale(cl);
    const auto polylines = [&] {
        CDCRecorder rec;
        CDC dc;
        dc.AttachRecorder(&rec);
        arc.Draw(&dc, view, false);
        dc.Detach();
        return rec.OfKind(DCRecord::Polyline).size();
    };
    int phase = -1, step = -1;
    ASSERT_TRUE(arc.GetDrawStep(phase, step));
    const CRepMesh& drawn
        = *(phase ? arc.GetTansuiData().GetArrayDown() : arc.GetTansuiData().GetArrayUp()).GetAt(step)->m_mesh;
    ASSERT_FALSE(drawn.GetContourArray().empty());
    const size_t with = polylines();
    key.m_bContour = 0;
    arc.RemakeConter(key);
    EXPECT_TRUE(drawn.GetContourArray().empty());
    EXPECT_LT(polylines(), with);
}

// Ponding from 2 to 8 and back at a 3 m pitch, half of each drop left in
// the slope.
void FallingWithWaterLeft(CTansuiData& plan)
{
    plan.m_nMode = 2;
    plan.m_rows[0].WL = 8;
    plan.m_rows[4].WL = 2;
    plan.m_rows[0].downP = 3;
    plan.m_rows[4].upP = 3;
    plan.m_rows[0].downRest = 50;
}

TEST_F(Slope, PondingSlicesOfTheShownStepCarryItsWater)
{
    CTansuiData plan;
    FallingWithWaterLeft(plan);
    plan.Keisan(cl, c);
    // The slices of the case with its water line raised to h and the
    // ponding level wl, built the plain way.
    auto plain = [&](const CCase& with, std::initializer_list<std::pair<double, double>> water) {
        CShape* w = cl.GetShape(kWaterLevel, 0);
        std::vector<std::pair<double, double>> keep;
        for (int i = 0; i < w->GetSize(); ++i)
            keep.emplace_back(w->GetAt(i)->x, w->GetAt(i)->y);
        if (water.size()) {
            w->RemoveAll();
            for (auto [x, y] : water)
                w->Add(x, y);
        }
        std::vector<std::pair<double, double>> out;
        CSliceList list;
        EXPECT_EQ(list.SetSliceArray(cl, with), kCalcOk);
        for (const auto& s : list.m_ws.slices)
            out.emplace_back(s.hw, s.Q);
        w->RemoveAll();
        for (auto [x, y] : keep)
            w->Add(x, y);
        return out;
    };
    auto slices = [](const CSliceList& list) {
        std::vector<std::pair<double, double>> out;
        for (const auto& s : list.m_ws.slices)
            out.emplace_back(s.hw, s.Q);
        return out;
    };
    CCase ponded = c;
    ponded.m_nCalcType = CCase::kFelleniusPonding;
    ponded.m_nTansuiMethod = 2;
    ponded.m_bTansuiMode = 1;
    ponded.m_tansuiLevels = {3};
    // No step shown: the case's own water and ponding level.
    CSliceList own;
    ASSERT_EQ(plan.CreatePeculiarData(true, own, nullptr, ponded, cl), kCalcOk);
    EXPECT_EQ(slices(own), plain(ponded, {}));
    // The last falling step: the reservoir at 2 with water left at 5.
    plan.m_nState = 1;
    plan.m_nActiveStep = 2;
    CSliceList list;
    ASSERT_EQ(plan.CreatePeculiarData(true, list, nullptr, ponded, cl), kCalcOk);
    CCase at = ponded;
    at.m_tansuiLevels = {2};
    const auto expected = plain(at, {{0, 5}, {20, 5}, {30, 5}, {60, 5}});
    EXPECT_EQ(slices(list), expected);
    EXPECT_NE(expected, plain(at, {}));
    // The document keeps its water.
    EXPECT_EQ(cl.GetShape(kWaterLevel, 0)->GetAt(1)->y, 2.0);
}

TEST_F(Slope, DriverComputesThePondingSlicesAsBuilt)
{
    CTansuiData plan;
    FallingWithWaterLeft(plan);
    plan.Keisan(cl, c);
    plan.m_nState = 1;
    plan.m_nActiveStep = 2;
    CCase ponded = c;
    ponded.m_nCalcType = CCase::kFelleniusPonding;
    ponded.m_nTansuiMethod = 2;
    ponded.m_bTansuiMode = 1;
    ponded.m_tansuiLevels = {3};
    ponded.SetQuake(1);
    CSliceList list;
    ASSERT_EQ(plan.CreatePeculiarData(true, list, nullptr, ponded, cl), kCalcOk);
    const int slices = list.GetSize();
    CCalcDriver d;
    d.CreateCalc(ponded);
    d.SetDataPtr(&ponded, &cl);
    double fs, fsq, pr, prq;
    ASSERT_EQ(d.KeisanFsPrOnList(fs, fsq, pr, prq, 1.2, 1.0, list), kCalcOk);
    // The list keeps its slices and gets their forces; the results are the
    // step's: the reservoir at 2 with water left at 5 in the slope.
    EXPECT_EQ(list.GetSize(), slices);
    EXPECT_NE(list.GetTotalT(), 0.0);
    EXPECT_EQ(ponded.m_Fs[0], fs);
    EXPECT_EQ(ponded.m_Pr[1], prq);
    CCase at = ponded;
    at.m_tansuiLevels = {2};
    EXPECT_NEAR(fs, FsWith({{0, 5}, {20, 5}, {30, 5}, {60, 5}}, at), 1e-12);
    // Rebuilding from the case loses the step's water.
    double rebuilt, rebuiltQ;
    d.KeisanFs(rebuilt, rebuiltQ);
    EXPECT_GT(std::abs(rebuilt - fs), 1e-3);
    double two, twoQ;
    ASSERT_EQ(d.KeisanFsOnList(two, twoQ, list), kCalcOk);
    EXPECT_EQ(two, fs);
    EXPECT_EQ(twoQ, fsq);

    // A list that was never built is refused and clears the case's results.
    CSliceList empty;
    EXPECT_EQ(d.KeisanFsOnList(two, twoQ, empty), kCalcNoCrossing);
    EXPECT_EQ(two, kNoFs);
    EXPECT_EQ(ponded.m_Fs[0], kNoFs);
}

TEST_F(Slope, PondingPrintCasesAreTheComputedLevelsWithTheirWater)
{
    CTansuiData plan;
    FallingWithWaterLeft(plan);
    plan.m_case = c;
    plan.Keisan(cl, c);
    ASSERT_EQ(plan.GetArrayDownNum(), 3);
    CCase work;
    double v1 = 0, v2 = 0, v3 = 0;
    bool down = false;
    CSliceList slices;
    // The last falling level: the reservoir at 2, the water left at 5.
    ASSERT_EQ(plan.GetPrintCaseDown(2, work, v1, down, v2, v3, slices, cl), 1);
    EXPECT_TRUE(down);
    EXPECT_EQ(v1, 2);
    EXPECT_EQ(v2, 5);
    EXPECT_EQ(v3, 50);
    EXPECT_EQ(work.m_tansuiLevels, std::vector<double> {2});
    // Its slices give the level's own Fs.
    CCalcDriver d;
    d.CreateCalc(work);
    d.SetDataPtr(&work, &cl);
    double fs, fsq, pr, prq;
    ASSERT_EQ(d.KeisanFsPrOnList(fs, fsq, pr, prq, 1.2, 1.0, slices), kCalcOk);
    EXPECT_NEAR(fs, plan.GetArrayDown().GetAt(2)->m_RD[0], 1e-9);
    // A rising level has no water left behind.
    ASSERT_EQ(plan.GetPrintCaseUp(0, work, v1, down, v2, v3, slices, cl), 1);
    EXPECT_FALSE(down);
    EXPECT_EQ(v1, 2);
    EXPECT_EQ(v2, -9e32);
    // A level not computed, or beyond the phase, is not printed and changes
    // nothing.
    plan.GetArrayUp().GetAt(1)->m_nStatus = kCalcNoCrossing;
    v1 = 7;
    EXPECT_EQ(plan.GetPrintCaseUp(1, work, v1, down, v2, v3, slices, cl), 0);
    EXPECT_EQ(plan.GetPrintCaseUp(3, work, v1, down, v2, v3, slices, cl), 0);
    EXPECT_EQ(v1, 7);
    EXPECT_FALSE(down);
    EXPECT_EQ(work.m_tansuiLevels, std::vector<double> {2});
}

TEST_F(Slope, PondingPrintShowsTheLeastStepWithTheWaterLeftInTheSlope)
{
    CTansuiData plan;
    FallingWithWaterLeft(plan);
    plan.Keisan(cl, c);
    ViewInf view;
    view.m_ptRB = CPoint(600, 400);
    view.CalcScale(cl);
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);
    plan.Draw(&dc, view, false, 0, 60); // no step shown
    EXPECT_TRUE(rec.records.empty());

    const CTansuiData::Shown before = plan.PrepareShown();
    const CTansui* shown = plan.GetActiveTansui();
    ASSERT_NE(shown, nullptr);
    for (int phase = 0; phase < 2; ++phase)
        for (const auto& t : phase ? plan.GetArrayDown() : plan.GetArrayUp())
            EXPECT_GE(t->m_RD[0], shown->m_RD[0]);
    // The least step is a falling one with water left in the slope.
    EXPECT_EQ(plan.m_nState, 1);
    ASSERT_TRUE(isvalids(shown->m_zanWL));
    EXPECT_GT(shown->m_zanWL, shown->m_WL);
    plan.Draw(&dc, view, false, 0, 60);
    auto lineAt = [&](double y) {
        for (const DCRecord& r : rec.OfKind(DCRecord::Polyline))
            if (r.points.size() == 2 && r.points.front() == view.DPtoLP(0, y) && r.points.back() == view.DPtoLP(60, y))
                return true;
        return false;
    };
    EXPECT_TRUE(lineAt(shown->m_WL));
    EXPECT_TRUE(lineAt(shown->m_zanWL));
    // With the water display off nothing is drawn.
    rec.Clear();
    plan.m_bShowWater = false;
    plan.Draw(&dc, view, false, 0, 60);
    EXPECT_TRUE(rec.records.empty());
    // The view's choice comes back after the page.
    plan.RestoreShown(before);
    EXPECT_EQ(plan.GetActiveTansui(), nullptr);
    EXPECT_TRUE(plan.m_bShowWater);
    dc.Detach();
}

} // namespace

// Ponding over arcs asked for the seismic state computes it with each
// phase's Kh, whatever state the arc case's key searches its own circles in.
// One circle, centre (10, 25), r 25.5, under the ground (0, 0) (10, 0)
// (20, 10) (40, 10) of one soil (γ 18, c 20, φ 0), both levels below the
// circle (no water in the mass), slices only at the edges:
//   enters at x = 10 − √(25.5² − 25²) = 4.9751, leaves the crest at
//   x = 10 + √(25.5² − 15²) = 30.6216; base y = 25 − √(650.25 − (x − 10)²):
//   slice 4.9751-10:  b 5.0249,  h 0 / 0.5,        W 22.612,  l 5.0498,  sinα −0.09901, cosα 0.99509
//   slice 10-20:      b 10,      h 0.5 / 8.4574,   W 806.167, l 10.2065, sinα  0.20013, cosα 0.97977
//   slice 20-30.6216: b 10.6216, h 8.4574 / 0,     W 808.480, l 13.5774, sinα  0.62290, cosα 0.78230
//   S = c Σl = 576.673; T = ΣW sinα = 662.702; C = ΣW cosα = 1444.832
//   Fs normal = S / T = 0.87018
//   Fs seismic = S / (T + Kh C): Kh 0.15 → 576.673 / 879.426 = 0.65574,
//                                Kh 0.25 → 576.673 / 1023.910 = 0.56321
TEST(PondingOverArcs, SeismicStateTakesEachPhasesKh)
{
    CConditionList cl;
    CCase c;
    CShape* t = cl.CreateShape(kTerrain, CString(u"地形"));
    for (auto [x, y] : {std::pair {0.0, 0.0}, {10.0, 0.0}, {20.0, 10.0}, {40.0, 10.0}})
        t->Add(x, y);
    CStratumProp* p = cl.GetStratumProp(0);
    p->m_gammaT = p->m_gammaSat = 18;
    p->m_c = 20;
    p->m_phi = 0;
    c.SetActive(kTerrain, 0);
    c.SetQuake(0);
    CArcSetRadius set;
    set.m_x0 = set.m_x1 = 10;
    set.m_y0 = set.m_y1 = 25;
    set.m_r0 = set.m_r1 = 25.5;
    set.m_nx = set.m_ny = set.m_nr = 1;
    CArcCase arcCase;
    ASSERT_EQ(arcCase.GetKey().m_nQuake, 0);
    CTansuiArc arc;
    CTansuiData& plan = arc.GetTansuiData();
    plan.m_nMode = 0;
    plan.m_nQuake = 1;
    plan.m_rows[0].WL = -9;
    plan.m_rows[4].WL = -10;
    plan.GetTansuiBase().m_KhU = 0.15;
    plan.GetTansuiBase().m_KhD = 0.25;
    const double width = CSliceList::m_regDist;
    const int widthOn = CSliceList::m_bEnRegDist;
    CSliceList::m_regDist = 1000;
    CSliceList::m_bEnRegDist = 1;
    arc.Keisan(cl, c, set, &arcCase);
    CSliceList::m_regDist = width;
    CSliceList::m_bEnRegDist = widthOn;
    ASSERT_EQ(plan.GetArrayUpNum(), 2);
    ASSERT_EQ(plan.GetArrayDownNum(), 2);
    for (int phase = 0; phase < 2; ++phase)
        for (int k = 0; k < 2; ++k) {
            const CTansui& step = *(phase ? plan.GetArrayDown() : plan.GetArrayUp()).GetAt(k);
            EXPECT_NEAR(step.m_RD[0], 0.87018, 1e-4) << phase << k;
            EXPECT_NEAR(step.m_RD[1], phase ? 0.56321 : 0.65574, 1e-4) << phase << k;
            EXPECT_TRUE(isvalids(step.m_Pr[1])) << phase << k;
        }
    // The key searches the case's own circles as before.
    EXPECT_EQ(arcCase.GetKey().m_nQuake, 0);
}

// A ponding level stands as water from the reservoir's end of the ground
// (its lower end, the left on a tie) to where the ground first rises above
// it. Over a levee (−20, 0) (0, 0) (12, 6) (17, 6) (29, 0) (60, 0) a level of
// 5 m reaches the front slope y = x / 2 at x = 10; the land behind the crest,
// below the level from x = 19, holds no reservoir water. On an embankment
// (0, 10) (10, 10) (26, 18) (34, 18) (50, 10) (60, 10) a level of 13.5 m
// meets the slope y = 10 + (x − 10) / 2 at x = 17. Ground falling to a
// reservoir on the right, (0, 4) (10, 4) (14, 6) (20, 6) (28, 2) (40, 2):
// 5 m meets the back slope y = 6 − (x − 20) / 2 at x = 22, and the hollow
// on the left is land. A pit (0, 3) (10, 0) (20, 3) (30, 5) under a level of
// 2 m lies inland of ground that stands above the level: no water.
TEST(TansuiSurface, TheLevelStandsOnlyOverTheGroundReachingTheReservoir)
{
    const auto line = [](std::initializer_list<std::pair<double, double>> points) {
        auto shape = std::make_unique<CShape>(kTerrain);
        for (auto [x, y] : points)
            shape->Add(x, y);
        return shape;
    };
    const auto levee = line({{-20, 0}, {0, 0}, {12, 6}, {17, 6}, {29, 0}, {60, 0}});
    const auto bank = line({{0, 10}, {10, 10}, {26, 18}, {34, 18}, {50, 10}, {60, 10}});
    const auto rightLow = line({{0, 4}, {10, 4}, {14, 6}, {20, 6}, {28, 2}, {40, 2}});
    const auto pit = line({{0, 3}, {10, 0}, {20, 3}, {30, 5}});
    using Spans = std::vector<std::pair<double, double>>;
    const struct
    {
        const CShape* ground;
        double level, xl, xr;
        Spans spans;
    } cases[] = {
        {levee.get(), 5, -20, 60, {{-20, 10}}}, {levee.get(), 7, -20, 60, {{-20, 60}}}, // over the crest: one surface
        {levee.get(), 6, -20, 60, {{-20, 12}}}, // level with the crest: not over it
        {levee.get(), 0, -20, 60, {}}, // level with the ground: no water
        {levee.get(), 5, -40, 80, {{-20, 10}}}, // none beyond the ground's ends
        {levee.get(), 5, 5, 25, {{5, 10}}}, // the width shown cuts the surface
        {levee.get(), 5, 20, 60, {}}, // only the land side shown
        {bank.get(), 13.5, 0, 60, {{0, 17}}}, {rightLow.get(), 5, 0, 40, {{22, 40}}}, {pit.get(), 2, 0, 30, {}},
        {nullptr, 5, -20, 60, {{-20, 60}}}, // without a ground: the whole width
    };
    for (const auto& k : cases) {
        const Spans got = TansuiSurfaceSpans(k.ground, k.level, k.xl, k.xr);
        ASSERT_EQ(got.size(), k.spans.size()) << k.level << " " << k.xl;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first, k.spans[i].first, 1e-9) << k.level << " " << i;
            EXPECT_NEAR(got[i].second, k.spans[i].second, 1e-9) << k.level << " " << i;
        }
    }
}
