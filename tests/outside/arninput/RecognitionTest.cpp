// Recognition of the strata between the terrain and the stratum lines.
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpTopograph.h"

#include <gtest/gtest.h>

using namespace arn;

namespace {
void Line(CConditionList& cl, int kind, std::initializer_list<std::pair<double, double>> pts)
{
    CShape* s = cl.CreateShape(kind, CString(u"線"));
    for (auto [x, y] : pts)
        s->Add(x, y);
}
} // namespace

TEST(Recognition, TerrainAndTwoLinesGiveThreePolygonsAndUndoRestores)
{
    CConditionList cl;
    cl.m_yMin = -20;
    Line(cl, kTerrain, {{0, 0}, {10, 0}, {30, 10}, {50, 10}});
    Line(cl, kStratumLine, {{0, -8}, {50, -6}});
    Line(cl, kStratumLine, {{0, -2}, {50, 4}}); // entered second, lies higher
    auto* t = static_cast<CSpTopograph*>(cl.GetShape(kTerrain, 0));
    ASSERT_EQ(t->GetPolyArray(), nullptr);

    ASSERT_EQ(cl.CreateTisoPoly(0), 3);
    const auto* polys = t->GetPolyArray();
    ASSERT_NE(polys, nullptr);
    double total = 0;
    for (int i = 0; i < polys->GetSize(); ++i)
        total += polys->GetAt(i)->GetArea();
    // Everything between the terrain and the bottom at -20 over 50 m.
    const double terrainArea = 20 * 10 / 2.0 + 20 * 10; // above y = 0
    EXPECT_NEAR(total, terrainArea + 50 * 20, 1e-9);
    // From the top: terrain to the higher line (300 - 50), the two lines
    // (50 + 350), the lower line to the bottom (1000 - 350).
    EXPECT_NEAR(polys->GetAt(0)->GetArea(), 250.0, 1e-9);
    EXPECT_NEAR(polys->GetAt(1)->GetArea(), 400.0, 1e-9);
    EXPECT_NEAR(polys->GetAt(2)->GetArea(), 650.0, 1e-9);
    EXPECT_EQ(polys->GetAt(0)->GetPropIndex(), 0);

    ASSERT_TRUE(cl.UndoTisoPoly());
    EXPECT_EQ(t->GetPolyArray(), nullptr);
    EXPECT_FALSE(cl.UndoTisoPoly());
}

TEST(Recognition, ALineCrossingTheTerrainIsCutUnderItAndASecondRunCanBeUndone)
{
    CConditionList cl;
    cl.m_yMin = -10;
    Line(cl, kTerrain, {{0, 0}, {20, 0}});
    Line(cl, kStratumLine, {{0, -2}, {20, 2}}); // rises above the ground from x = 10
    ASSERT_EQ(cl.CreateTisoPoly(0), 2);
    auto* t = static_cast<CSpTopograph*>(cl.GetShape(kTerrain, 0));
    // The top stratum is the triangle 0..10 under the ground: area 10.
    EXPECT_NEAR(t->GetPolyArray()->GetAt(0)->GetArea(), 10.0, 1e-9);
    EXPECT_NEAR(t->GetPolyArray()->GetAt(1)->GetArea(), 200.0 - 10.0, 1e-9);

    cl.GetShape(kStratumLine, 0)->GetAt(1)->y = -2;
    ASSERT_EQ(cl.CreateTisoPoly(0), 2);
    EXPECT_NEAR(t->GetPolyArray()->GetAt(0)->GetArea(), 40.0, 1e-9);
    ASSERT_TRUE(cl.UndoTisoPoly());
    EXPECT_NEAR(t->GetPolyArray()->GetAt(0)->GetArea(), 10.0, 1e-9);
}

TEST(Recognition, NoTerrainGivesMinusOne)
{
    CConditionList cl;
    EXPECT_EQ(cl.CreateTisoPoly(), -1);
}
