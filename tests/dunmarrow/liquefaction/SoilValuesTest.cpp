// Soil values of the grounds: ground period, seismic coefficients, average N
// of a fill and the necessity codes of the boring rows.
#include "PointFixture.h"

#include "model/Data.h"
#include "model/CoreCommon.h"
#include "model/PrmQuake.h"

#include <gtest/gtest.h>

using namespace pointfixture;

namespace {

constexpr double B = BLANK_DOUBLE;

} // namespace

TEST(SoilValues, GroundPeriod)
{
    CData data;
    data.Default();
    CPrmAnalyze ground(5);
    AddLayers(ground.soil(), {{2.0, 18, 19, 9}, {5.0, 18, 19, 9}, {9.0, 18, 19, 9}});
    ground.soil().CalcH();
    const double vs[3] = {100, 150, 200};
    for (int i = 0; i < 3; ++i)
        ground.soil().GetAt(i)->Vsi = vs[i];
    ground.baseGroundID() = 1; // the third layer lies below the base ground
    ground.CalcTG(data.GetDataRef(5));
    EXPECT_DOUBLE_EQ(ground.soil().GetAt(0)->HVs, 0.02);
    EXPECT_EQ(ground.soil().GetAt(2)->HVs, B);
    EXPECT_DOUBLE_EQ(ground.TG(), 0.16);
    EXPECT_EQ(ground.GetGround(), data.GetDataRef(5)->JudgeGround(0.16));

    // An entered ground type stays while TG is recomputed; a missing
    // velocity above the base ground leaves TG blank.
    ground.bInpGround() = 1;
    ground.SetGround(2);
    ground.soil().GetAt(1)->Vsi = B;
    ground.CalcTG(data.GetDataRef(5));
    EXPECT_EQ(ground.TG(), B);
    EXPECT_EQ(ground.GetGround(), 2);
}

TEST(SoilValues, SeismicCoefficients)
{
    CData data;
    data.Default();
    CPrmQuake quake;
    quake.type = 1;
    quake.bInpArea = 1;
    quake.areaValue = 0.85;
    CPrmAnalyze ground(1);
    ground.bInpKhg0() = 1;
    ground.Khg0(0) = 0.16;
    ground.Khg0(1) = B;
    ground.CalcKhg(quake, data.GetDataRef(1));
    EXPECT_DOUBLE_EQ(ground.Khg(0), 0.14); // 0.136 to 0.01
    EXPECT_DOUBLE_EQ(ground.pLiquid(0)->Khg(), 0.14);
    EXPECT_DOUBLE_EQ(ground.pLiquid(0)->Khg0(), 0.16);
    EXPECT_EQ(ground.Khg(1), B);

    quake.areaValue = B; // given coefficient missing
    ground.CalcKhg(quake, data.GetDataRef(1));
    EXPECT_EQ(ground.Khg(0), B);

    // The building standards take the accelerations of the conditions unless
    // entered.
    CPrmAnalyze arch(9);
    arch.bInpAmax() = 0;
    quake.type = 9;
    arch.CalcKhg(quake, data.GetDataRef(9));
    EXPECT_DOUBLE_EQ(arch.pLiquid(1)->Amax(), 350.0);
    arch.bInpAmax() = 1;
    arch.Amax(1) = 250.0;
    arch.CalcKhg(quake, data.GetDataRef(9));
    EXPECT_DOUBLE_EQ(arch.pLiquid(1)->Amax(), 250.0);
}

TEST(SoilValues, FillTakesTheNOfTheFirstLayerAndNecessity)
{
    CData data;
    data.Default();
    CCoreCommon common;
    CPrmQuake& quake = common.m_PrmQuake;
    quake.type = 8;
    quake.ChangedDefault();

    auto p = MakePoint(8, 10.0, {{12.0, 18, 19, 9}}, {{5, 10}, {11, 20}});
    AddLayers(p->PlusSoil(), {{2.0, 19, 19, 9}});
    p->SetModel(1);
    p->UpdatePlan(true);
    p->CalcAll(&common, &data);
    ASSERT_EQ(p->SoilPlan().GetSize(), 2);
    EXPECT_TRUE(IsValidValue(p->SoilPlan().GetAt(1)->aveN));
    EXPECT_EQ(p->SoilPlan().GetAt(0)->aveN, p->SoilPlan().GetAt(1)->aveN);

    // Water at exactly 10 m is not deeper than 10 m: the rows are judged by
    // depth (above the water, then judged).
    EXPECT_EQ(p->BoringPlan().GetAt(0)->ness, 4);
    EXPECT_EQ(p->BoringPlan().GetAt(1)->ness, 13);
    EXPECT_EQ(p->BoringPlan().GetAt(0)->bJudge, 0);
    EXPECT_EQ(p->BoringPlan().GetAt(1)->bJudge, 1);

    // Entered judge flags stay while the codes are set again.
    p->bInpDoJudge() = 1;
    p->BoringPlan().GetAt(0)->bJudge = 1;
    p->BoringPlan().GetAt(1)->bJudge = 0;
    p->CalcNecessity(&common, data.GetDataRef(8));
    EXPECT_EQ(p->BoringPlan().GetAt(0)->ness, 4);
    EXPECT_EQ(p->BoringPlan().GetAt(0)->bJudge, 1);
    EXPECT_EQ(p->BoringPlan().GetAt(1)->bJudge, 0);
}
