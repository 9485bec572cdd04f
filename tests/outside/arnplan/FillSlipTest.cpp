// A counterweight fill over the toe of a two-segment slip, led through the
// fill as the material's toe treatment says, against ordinary-method sums
// worked out by hand over the straight pieces of the slip.
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/EarthworkData.h"
#include "outside/arnplan/HaneageData.h"
#include "outside/arnplan/KiriMoriData.h"

#include "PlanSlope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace arn;

namespace {

// The plan slope (γt 18, c 10, φ 25, no water) with the slip (16, 0),
// (24, −2), (36, 10) and a fill of γt 19, c 5, φ 30 from its toe (14, 0) at
// 1:1.5 up to its crest at 3, which meets the slope at x 23.
struct FillSlipFixture : ::testing::Test
{
    CConditionList cl;
    CCase c;
    CMoridoData plan;
    void SetUp() override
    {
        MakePlanSlope(cl, c);
        CShape* line = cl.CreateShape(kSlideFace, CString(u"折れ線"));
        for (auto [x, y] : {std::pair {16.0, 0.0}, {24.0, -2.0}, {36.0, 10.0}})
            line->Add(x, y);
        c.SetActive(kSlideFace, 1);
        plan.m_nMode = 2;
        CEarthworkCondition& k = plan.GetCondition();
        k.m_x = 14;
        k.m_y = 0;
        k.m_level = 3;
        k.m_gradN = 1.5;
        k.m_min = k.m_max = 5;
        plan.m_material.m_gammaT = plan.m_material.m_gammaSat = 19;
        plan.m_material.m_c = 5;
        plan.m_material.m_phi = 30;
    }
    const CPlanStep& Run()
    {
        plan.Keisan(cl, c);
        return *plan.GetCondition().m_results.GetAt(0);
    }
};

// One straight piece of the slip: base length, the weight above it, sin
// and cos of its base angle (positive where it drives the mass) and its
// strength.
struct Piece
{
    double l, w, sinA, cosA, c, phi;
};

double OrdinaryFs(std::initializer_list<Piece> pieces)
{
    double resist = 0, drive = 0;
    for (const Piece& p : pieces) {
        resist += p.c * p.l + p.w * p.cosA * std::tan(p.phi * std::numbers::pi / 180);
        drive += p.w * p.sinA;
    }
    return resist / drive;
}

// The pieces under the old ground: (16, 0)-(24, −2) under 16 m² of the
// slope and 5.41667 + 4.5 + 4.5 m² of fill; (24, −2)-(36, 10) under 54 m².
const double kL1 = std::sqrt(68.0), kL2 = 12 * std::numbers::sqrt2;
const double kW1 = 18 * 16 + 19 * (16.25 / 3 + 9), kW2 = 18 * 54.0;

double FsWithToePiece(double l, double area, double sinA, double cosA, double c0, double phi0)
{
    return OrdinaryFs({{l, 19 * area, sinA, cosA, c0, phi0}, {kL1, kW1, -2 / kL1, 8 / kL1, 10, 25},
        {kL2, kW2, std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2, 10, 25}});
}

} // namespace

TEST_F(FillSlipFixture, ToeLeavesTheFillAsItsTreatmentSays)
{
    // At 45° from (16, 0) the line meets the fill's slope at (15.2, 0.8):
    // a piece of 0.8√2 under a triangle of 0.8 × 1.3333 / 2.
    const double at45 = FsWithToePiece(
        0.8 * std::numbers::sqrt2, 0.8 * 4 / 3 / 2, -std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2, 5, 30);
    // Straight on (1 in 4) it meets the slope at x 80 / 5.5.
    const double w = 16 - 80 / 5.5;
    auto straightOn = [&](double c0, double phi0) {
        return FsWithToePiece(w * std::sqrt(1 + 1 / 16.0), w * 4 / 3 / 2, -2 / kL1, 8 / kL1, c0, phi0);
    };
    const double toeOwn = std::atan(0.25) * 180 / std::numbers::pi; // the slip's own rise there
    struct Case
    {
        int toe;
        double angle, c, phi, want;
    };
    const Case cases[] = {
        {0, -9e32, -9e32, -9e32, straightOn(5, 30)},
        {0, -9e32, 0, 35, straightOn(0, 35)}, // the given strength holds on the extension too
        {1, 45, -9e32, -9e32, at45},
        {2, 45, -9e32, -9e32, at45},
        {3, 45 - toeOwn, -9e32, -9e32, at45},
        {1, 45, 0, 35,
            FsWithToePiece(
                0.8 * std::numbers::sqrt2, 0.8 * 4 / 3 / 2, -std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2, 0, 35)},
        {1, 45, -9e32, 35, // c not given keeps the fill's
            FsWithToePiece(
                0.8 * std::numbers::sqrt2, 0.8 * 4 / 3 / 2, -std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2, 5, 35)},
    };
    for (const Case& k : cases) {
        plan.m_material.m_nToe = k.toe;
        plan.m_material.m_toeAngle = k.angle;
        plan.m_material.m_toeC = k.c;
        plan.m_material.m_toePhi = k.phi;
        const CPlanStep& s = Run();
        EXPECT_EQ(s.m_nStatus, kCalcOk) << k.toe << " " << k.angle;
        EXPECT_NEAR(s.m_Fs[0], k.want, 1e-6) << k.toe << " " << k.angle;
        EXPECT_TRUE(isvalids(s.m_Fs[1]));
        EXPECT_TRUE(isvalids(s.m_Pr[0]));
    }
    EXPECT_NEAR(at45, 1.538382, 1e-6);
    // The head strength is for the head: the toe keeps the fill's.
    plan.m_material.m_toeC = plan.m_material.m_toePhi = -9e32;
    plan.m_material.m_headC = 0;
    plan.m_material.m_headPhi = 10;
    EXPECT_NEAR(Run().m_Fs[0], at45, 1e-6);
    // The document's case keeps its slip.
    EXPECT_EQ(cl.GetShapeSize(kSlideFace), 2);
    EXPECT_EQ(c.GetActiveShape(kSlideFace, cl)->GetSize(), 3);
}

TEST_F(FillSlipFixture, ALineThatCannotRiseThroughTheFillLeavesTheStepBlank)
{
    // 80° above the slip's own 14° would lean back over the vertical.
    plan.m_material.m_nToe = 3;
    plan.m_material.m_toeAngle = 80;
    const CPlanStep& s = Run();
    EXPECT_EQ(s.m_nStatus, kCalcNoCrossing);
    EXPECT_EQ(s.m_Fs[0], -9e32);
    EXPECT_NEAR(s.m_fill, 6.75 + 4.5 + 4.5, 1e-9); // the works are still measured
    // A formula of single arcs cannot take the led line.
    CCase bishop = c;
    bishop.SetActive(kSlideFace, 0); // the circle
    bishop.m_nCalcType = CCase::kBishop;
    plan.m_material.m_nToe = 1;
    plan.m_material.m_toeAngle = 45;
    plan.Keisan(cl, bishop);
    EXPECT_EQ(plan.GetCondition().m_results.GetAt(0)->m_nStatus, kCalcNeedsArc);
}

TEST(FillEndStrength, EachGivenValueReplacesTheFillsAndABlankKeepsIt)
{
    // The reports start from the fill's c and φ and ask the toe, then the
    // head, for the values given there.
    struct Row
    {
        double toeC, toePhi, headC, headPhi;
        bool toeGiven, headGiven;
        double c1, phi1, c2, phi2;
    };
    const Row rows[] = {
        {12, 20, 8, 35, true, true, 12, 20, 8, 35},
        {12, -9e32, -9e32, 35, true, true, 12, 30, 5, 35},
        {-9e32, -9e32, -9e32, -9e32, false, false, 5, 30, 5, 30},
    };
    for (const Row& r : rows) {
        CMoridoData fill;
        CKiriMoriData road;
        for (CFillMaterial* m : {&fill.m_material, &road.m_material}) {
            m->m_c = 5;
            m->m_phi = 30;
            m->m_toeC = r.toeC;
            m->m_toePhi = r.toePhi;
            m->m_headC = r.headC;
            m->m_headPhi = r.headPhi;
        }
        using Query = std::function<bool(double&, double&)>;
        const std::pair<const char*, std::pair<Query, Query>> plans[] = {
            {"fill",
                {[&](double& c, double& phi) { return fill.GetMattanKyoudo(c, phi); },
                    [&](double& c, double& phi) { return fill.GetToubuKyoudo(c, phi); }}},
            {"road",
                {[&](double& c, double& phi) { return road.GetMattanKyoudo(c, phi); },
                    [&](double& c, double& phi) { return road.GetToubuKyoudo(c, phi); }}},
        };
        for (const auto& [name, query] : plans) {
            SCOPED_TRACE(testing::Message() << name << " toe c " << r.toeC);
            double c = 5, phi = 30;
            EXPECT_EQ(query.first(c, phi), r.toeGiven);
            EXPECT_EQ(c, r.c1);
            EXPECT_EQ(phi, r.phi1);
            c = 5;
            phi = 30;
            EXPECT_EQ(query.second(c, phi), r.headGiven);
            EXPECT_EQ(c, r.c2);
            EXPECT_EQ(phi, r.phi2);
        }
    }
}
