// PL by the trapezoid and the step method, the PL term of one depth, and
// the thickness-weighted average FL of the layers.
#include "PointFixture.h"

#include "model/CoreCommon.h"

#include <gtest/gtest.h>

using namespace pointfixture;

struct AnapackProbe
{
    static void PL(CPrmAnapack& p, const CPrmQuake& q) { p.calcPL(q, nullptr); }
    static void AveFL(CPrmAnapack& p, const CPrmQuake& q)
    {
        CCoreCommon common;
        common.m_PrmQuake.Copy(q);
        p.calcAveFL(&common, nullptr);
    }
};

namespace {

constexpr double B = BLANK_DOUBLE;

// Rows at the given depths below water at 2 m, judged in slot 0 of the 2012
// road standard with FL and judgement per row.
struct PLFixture : ::testing::Test
{
    std::unique_ptr<CPrmAnapack> p;
    CPrmQuake quake;

    void Make(std::initializer_list<Row> rows, std::initializer_list<std::pair<double, int>> fl)
    {
        p = MakePoint(5, 2.0, {{4.5, 18, 20, 10}, {25.0, 18, 20, 10}}, rows);
        quake.type = 5;
        for (int s = 0; s < 4; ++s)
            quake.bQuake[s] = s == 0;
        CPrmLiquid* liq = p->pLiquid(0);
        for (auto [value, judge] : fl) {
            CPrmLiqRes* r = liq->AddNew();
            r->FL = value;
            r->judge = judge;
            r->RL = 0.3;
            r->state = judge == 0 ? 4 : 20;
        }
    }
    double PLi(int row) const { return p->BoringPlan().GetAt(row)->PLi[0]; }
    double PLinc(int row) const { return p->BoringPlan().GetAt(row)->PLinc[0]; }
};

} // namespace

TEST(PL, TermOfOneDepth)
{
    EXPECT_DOUBLE_EQ(CalcPLi(0.5, 4), 4.0);
    EXPECT_EQ(CalcPLi(1.2, 4), 0.0);
    EXPECT_EQ(CalcPLi(0.5, 21), B);
    EXPECT_EQ(CalcPLi(B, 4), B);
    EXPECT_DOUBLE_EQ(CalcPLi(0.5, 20), 0.0);
}

TEST_F(PLFixture, TrapezoidAndSteps)
{
    Make({{3, 10}, {4, 10}}, {{0.5, 1}, {0.5, 1}});
    AnapackProbe::PL(*p, quake);
    // 2-3 m from F(2 m) = 4.5 to F(3 m) = 4.25, 3-4 m down to 4.0.
    EXPECT_DOUBLE_EQ(p->pLiquid(0)->PL(), 8.5);
    EXPECT_DOUBLE_EQ(PLi(0), 4.25);
    EXPECT_DOUBLE_EQ(PLinc(0), 4.375);
    EXPECT_DOUBLE_EQ(PLinc(1), 4.125);

    quake.PLmethod = 1;
    AnapackProbe::PL(*p, quake);
    EXPECT_DOUBLE_EQ(p->pLiquid(0)->PL(), 8.25);
    EXPECT_DOUBLE_EQ(PLinc(0), 4.25);
    EXPECT_DOUBLE_EQ(PLinc(1), 4.0);
}

TEST_F(PLFixture, NonLiquefiedRowsAndDepthLimit)
{
    // A row that does not liquefy cuts the trapezoid; a row below 20 m is
    // weighted at 20 m (weight 0) and shows blank terms in the step method.
    Make({{3, 10}, {4, 10}, {5, 10}, {22, 10}}, {{0.5, 1}, {1.2, 2}, {0.5, 1}, {0.5, 1}});
    AnapackProbe::PL(*p, quake);
    // 4.375 + (4.25 + 0) / 2 + (0 + 3.75) / 2 + (3.75 + 0) / 2 x 15
    EXPECT_DOUBLE_EQ(p->pLiquid(0)->PL(), 4.375 + 2.125 + 1.875 + 28.125);
    EXPECT_EQ(PLi(1), 0.0);
    EXPECT_EQ(PLinc(1), 2.125);

    quake.PLmethod = 1;
    AnapackProbe::PL(*p, quake);
    EXPECT_DOUBLE_EQ(p->pLiquid(0)->PL(), 4.25 + 0 + 3.75 + 0.0);
    EXPECT_EQ(PLi(3), B);
    EXPECT_EQ(PLinc(3), B);
    EXPECT_EQ(PLi(1), 0.0);

    // One row in error spoils the slot.
    p->pLiquid(0)->GetAt(1)->state = 19;
    AnapackProbe::PL(*p, quake);
    EXPECT_EQ(p->pLiquid(0)->PL(), B);
}

TEST_F(PLFixture, AverageFLOfTheLayers)
{
    // Layer 1 (0-4.5 m) holds rows at 3 and 4; the row at 1 m is dry.
    Make({{1, 10}, {3, 10}, {4, 10}, {6, 10}}, {{B, 0}, {0.5, 1}, {0.9, 1}, {1.5, 2}});
    p->pLiquid(0)->GetAt(2)->RL = 0.4;
    AnapackProbe::AveFL(*p, quake);
    const tagSOIL& first = *p->SoilPlan().GetAt(0);
    // Sublayers 2.0-3.5 and 3.5-4.5 m (the water level starts the first).
    EXPECT_DOUBLE_EQ(first.sumThick, 2.5);
    EXPECT_DOUBLE_EQ(first.aveFL[0], RoundToPitch((0.5 * 1.5 + 0.9 * 1.0) / 2.5, 0.001));
    EXPECT_DOUBLE_EQ(first.aveRL, RoundToPitch((0.3 * 1.5 + 0.4 * 1.0) / 2.5, 0.001));
    EXPECT_EQ(p->BoringPlan().GetAt(0)->thickness, B); // no FL: no weight
    EXPECT_DOUBLE_EQ(p->SoilPlan().GetAt(1)->aveFL[0], 1.5);

    // Entered averages stay.
    p->bInpFl() = 1;
    p->SoilPlan().GetAt(0)->aveFL[0] = 0.7;
    AnapackProbe::AveFL(*p, quake);
    EXPECT_DOUBLE_EQ(p->SoilPlan().GetAt(0)->aveFL[0], 0.7);
}
