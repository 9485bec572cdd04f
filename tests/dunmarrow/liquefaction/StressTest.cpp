// Overburden stresses of the judgement rows: water level, surcharge, fill,
// cut, analysis depth and blank unit weights.
#include "PointFixture.h"

#include "model/reference/DataRefRoadH24.h"

#include <gtest/gtest.h>

using namespace pointfixture;

namespace {

// BLANK_DOUBLE marks a value that is not given or cannot be computed; the tables below use it for
// expected blanks.
constexpr double B = BLANK_DOUBLE;
constexpr int kSlot = 0; // road 2012: slots 0, 2, 3

struct Expect
{
    // Sgmv is the total and SgmvE the effective stress on the planned ground. SgmvN is the
    // effective stress of the surveyed ground, and N1 = 170 N / (SgmvN + 70) rests on it: 1700 /
    // (46 + 70) = 14.655.
    double Sgmv, SgmvE, SgmvN, N1;
};

void CheckRows(const CPrmLiquid& liq, std::initializer_list<Expect> rows)
{
    // A failed ASSERT leaves only this helper, not the calling test, but it keeps the loop from
    // reading rows that do not exist.
    ASSERT_EQ(liq.GetSize(), int(rows.size()));
    int i = 0;
    for (const Expect& e : rows) {
        SCOPED_TRACE(i);
        const CPrmLiqRes* r = liq.GetAt(i++);
        EXPECT_NEAR(r->Sgmv, e.Sgmv, 1e-9);
        EXPECT_NEAR(r->SgmvE, e.SgmvE, 1e-9);
        EXPECT_NEAR(r->SgmvN, e.SgmvN, 1e-9);
        EXPECT_NEAR(r->N1, e.N1, 1e-9);
    }
}

// Dry sand over 2 m, water at 2 m, one layer down to 5 m.
std::unique_ptr<CPrmAnapack> Sand(std::initializer_list<Row> rows)
{
    return MakePoint(5, 2.0, {{5.0, 18, 20, 10}}, rows);
}

} // namespace

TEST(Stress, WaterLevelWithinTheLayer)
{
    // The water level on a row and between two rows give the same sums.
    for (auto rows :
        {std::initializer_list<Row> {{1, 10}, {2, 10}, {3, 10}}, std::initializer_list<Row> {{1, 10}, {3, 10}}}) {
        auto p = Sand(rows);
        // 20 m lies below all rows, so each one is judged. At 3 m: 2 x 18 + 1 x 20 = 56, less 10
        // for 1 m of water gives 46.
        p->calcSgmv(20.0, kSlot, false);
        const CPrmLiquid& liq = *p->pLiquid(kSlot);
        const CPrmLiqRes* last = liq.GetAt(liq.GetSize() - 1);
        EXPECT_DOUBLE_EQ(last->Sgmv, 56.0);
        EXPECT_DOUBLE_EQ(last->SgmvE, 46.0);
        EXPECT_DOUBLE_EQ(last->SgmvN, 46.0);
        EXPECT_DOUBLE_EQ(last->N1, 14.655); // 1700 / 116
        EXPECT_DOUBLE_EQ(liq.GetAt(0)->Sgmv, 18.0);
        EXPECT_EQ(p->BoringPlan().GetAt(0)->soilIndex, 0);
    }
}

TEST(Stress, SurchargeLoadsTheGroundOnly)
{
    auto p = Sand({{1, 10}, {3, 10}});
    p->bTopLoad() = 1;
    p->SetTopLoad(10.0);
    p->calcSgmv(20.0, kSlot, false);
    // The surcharge of 10 lifts 18 to 28 and 56 to 66; SgmvN, and with it N1, keeps the surveyed
    // 18 and 46.
    CheckRows(*p->pLiquid(kSlot), {{28, 28, 18, 19.318}, {66, 56, 46, 14.655}});
}

TEST(Stress, FillLoadsTheGroundOnly)
{
    auto p = Sand({{1, 10}, {3, 10}});
    AddLayers(p->PlusSoil(), {{1.0, 19, 19, 9}});
    p->PlusSoil().GetAt(0)->H = 1.0;
    p->SetModel(1);
    p->UpdatePlan(true);
    // The sums below rest on this offset: 1 m of fill at 19 lifts 18 to 37 and 56 to 75.
    ASSERT_DOUBLE_EQ(p->Offset(), 1.0);
    p->calcSgmv(20.0, kSlot, false);
    CheckRows(*p->pLiquid(kSlot), {{37, 37, 18, 19.318}, {75, 65, 46, 14.655}});
}

TEST(Stress, CutPartCountsForTheSurveyedStressOnly)
{
    auto p = Sand({{1, 10}, {2, 10}, {3, 10}});
    p->SetModel(2);
    p->SetDelH(1.0);
    p->UpdatePlan(true);
    ASSERT_DOUBLE_EQ(p->Offset(), -1.0);
    // The row at 2 m now carries 1 x 18 = 18, but its N was measured under 2 x 18 = 36, so N1 =
    // 1700 / 106 = 16.038.
    p->calcSgmv(20.0, kSlot, false);
    // The row at the planned surface has no stress on the ground.
    CheckRows(*p->pLiquid(kSlot), {{B, B, B, B}, {18, 18, 36, 16.038}, {38, 28, 46, 14.655}});
}

TEST(Stress, RowsBelowTheAnalysisDepthGetNoJudgementRow)
{
    auto p = Sand({{1, 10}, {2, 10}, {3, 10}});
    p->calcSgmv(2.5, kSlot, false);
    EXPECT_EQ(p->pLiquid(kSlot)->GetSize(), 2);
    EXPECT_EQ(p->BoringPlan().GetAt(2)->soilIndex, 0);
}

TEST(Stress, BlankUnitWeightAndSurfaceRowStayBlank)
{
    // Water at 4 m: the second layer's dry part needs its blank wet weight.
    auto p = MakePoint(5, 4.0, {{2.0, 18, 20, 10}, {6.0, B, 20, 10}}, {{0, 5}, {1, 5}, {3, 5}, {5, 5}});
    p->calcSgmv(20.0, kSlot, false);
    // The row at 1 m touches the first layer only: 850 / 88 = 9.659. The row at 5 m is under
    // water, yet the blank dry part from 2 to 4 m above it blanks its sum too.
    CheckRows(*p->pLiquid(kSlot), {{B, B, B, B}, {18, 18, 18, 9.659}, {B, B, B, B}, {B, B, B, B}});
    EXPECT_EQ(p->BoringPlan().GetAt(3)->soilIndex, 1);
}

TEST(Stress, BuildingStandardsHaveNoNormalisedN)
{
    auto p = MakePoint(3, 2.0, {{5.0, 18, 20, 10}}, {{3, 10}});
    p->calcSgmv(20.0, 0, true);
    CheckRows(*p->pLiquid(0), {{56, 46, 46, B}});
}

TEST(Stress, SurveyedGroundAlone)
{
    CDataRefRoadH24 ref;
    ref.Default();
    auto p = Sand({{1, 10}, {3, 10}});
    p->bTopLoad() = 1;
    p->SetTopLoad(10.0);
    p->Inspet().CalcSgmv(&ref, kSlot);
    // The surcharge set on the point does not reach the surveyed ground, and SgmvN and N1 stay
    // blank on this route.
    CheckRows(*p->Inspet().pLiquid(kSlot), {{18, 18, B, B}, {56, 46, B, B}});
    // The analysis depth of the standard was filled in.
    EXPECT_DOUBLE_EQ(p->Inspet().calcDepth(), ref.GetDepthLiquid());
}

TEST(Stress, AnalysisDepthInTheFrameOfTheSurveyedSurface)
{
    CDataRefRoadH24 ref;
    ref.Default();
    auto p = Sand({{1, 10}});
    AddLayers(p->PlusSoil(), {{2.0, 19, 19, 9}});
    p->SetModel(1);
    p->UpdatePlan(true);
    p->hw() = 2.0;
    p->Plan().hw() = 2.0;
    const double d = ref.GetDepthLiquid();
    EXPECT_DOUBLE_EQ(p->GetMaxDepthAnalyzeContext(&ref), d);
    EXPECT_DOUBLE_EQ(p->ctxtOffset(), 0.0);
    p->bInspectSurface() = 0;
    // Measured from the planned surface, the depth d reaches only d - 2 below the surveyed one
    // under 2 m of fill, and the water depth becomes 2 + 2 = 4.
    EXPECT_DOUBLE_EQ(p->GetMaxDepthAnalyzeContext(&ref), d - 2.0);
    EXPECT_DOUBLE_EQ(p->ctxtOffset(), 2.0);
    EXPECT_DOUBLE_EQ(p->ctxtDepthWater(), 4.0);
}
