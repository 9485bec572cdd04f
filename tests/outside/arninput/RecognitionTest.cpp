// Recognition of the strata between the terrain and the stratum lines.
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"

#include <array>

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

TEST(Recognition, TheBoundariesBetweenStrataComeBackAsLinesFromLeftToRight)
{
    CConditionList cl;
    cl.m_yMin = -20;
    Line(cl, kTerrain, {{0, 0}, {10, 0}, {30, 10}, {50, 10}});
    Line(cl, kStratumLine, {{0, -8}, {50, -6}});
    Line(cl, kStratumLine, {{0, -2}, {50, 4}});
    EXPECT_EQ(CShapeArray::CreateStratumlinesFromStratumpoly(nullptr), nullptr);
    ASSERT_EQ(cl.CreateTisoPoly(0), 3);
    const auto* polys = static_cast<CSpTopograph*>(cl.GetShape(kTerrain, 0))->GetPolyArray();
    const auto lines = CShapeArray::CreateStratumlinesFromStratumpoly(polys, 1);
    ASSERT_NE(lines, nullptr);
    // The ground, the sides and the bottom are no boundary between strata.
    ASSERT_EQ(lines->GetSize(), 2);
    auto ends = [&](int i) {
        const CShape* l = lines->GetAt(i);
        EXPECT_EQ(l->WhatKind(), kStratumLine);
        return std::array<double, 4> {
            l->GetAt(0)->x, l->GetAt(0)->y, l->GetAt(l->GetSize() - 1)->x, l->GetAt(l->GetSize() - 1)->y};
    };
    const std::array<double, 4> upper {0, -2, 50, 4}, lower {0, -8, 50, -6};
    const auto a = ends(0), b = ends(1);
    EXPECT_TRUE((a == upper && b == lower) || (a == lower && b == upper));

    // A line that rises above the ground bounds the strata up to the ground;
    // where it was laid onto the ground no stratum is left above it.
    CConditionList cut;
    cut.m_yMin = -10;
    Line(cut, kTerrain, {{0, 0}, {20, 0}});
    Line(cut, kStratumLine, {{0, -2}, {20, 2}});
    ASSERT_EQ(cut.CreateTisoPoly(0), 2);
    const auto one = CShapeArray::CreateStratumlinesFromStratumpoly(
        static_cast<CSpTopograph*>(cut.GetShape(kTerrain, 0))->GetPolyArray());
    ASSERT_EQ(one->GetSize(), 1);
    const CShape* l = one->GetAt(0);
    EXPECT_EQ(*l->GetAt(0), CDPoint(0, -2));
    EXPECT_NEAR(l->GetAt(l->GetSize() - 1)->x, 10, 1e-9);
    EXPECT_NEAR(l->GetAt(l->GetSize() - 1)->y, 0, 1e-9);
}

TEST(Recognition, AStratumGivesTheTextsAndValuesOfItsProperty)
{
    CConditionList cl;
    CStratumProp* p = cl.AddNewStratumProp();
    p->m_name = CString(u"盛土");
    p->m_geology = CString(u"砂質土");
    p->m_gammaT = 18.5;
    p->m_gammaSat = 19.5;
    p->m_c = 12;
    p->m_phi = 28;
    p->m_color = 0x00FF00;
    CSpStratum s;
    s.SetPropID(cl.GetStratumPropSize() - 1);
    EXPECT_EQ(s.GetPropString(0, cl), CString(u"盛土"));
    EXPECT_EQ(s.GetPropString(1, cl), CString(u"砂質土"));
    EXPECT_EQ(s.GetPropString(2, cl), CString());
    const std::pair<int, double> values[] = {{2, 19.5}, {3, 18.5}, {4, 28}, {5, 12}, {6, kBlank}, {11, kBlank}};
    for (auto [code, value] : values)
        EXPECT_EQ(s.GetPropValue(code, cl), value) << code;
    EXPECT_EQ(s.GetPropColor(cl), COLORREF(0x00FF00));
    s.SetPropID(-1);
    EXPECT_EQ(s.GetPropString(0, cl), CString());
    EXPECT_EQ(s.GetPropValue(3, cl), kBlank);
    EXPECT_EQ(s.GetPropColor(cl), COLORREF(0xFFFFFF));
}

TEST(Recognition, NoTerrainGivesMinusOne)
{
    CConditionList cl;
    EXPECT_EQ(cl.CreateTisoPoly(), -1);
}

TEST(Recognition, TheInputCheckNamesTheFirstMissingInput)
{
    CConditionList cl;
    CCase c;
    EXPECT_EQ(c.CheckValidDataSetting2(cl), 1); // no terrain
    Line(cl, kTerrain, {{0, 0}, {10, 0}, {30, 10}, {50, 10}});
    c.SetActive(kTerrain, 0);
    EXPECT_EQ(c.CheckValidDataSetting2(cl), 3);
    Line(cl, kStratumLine, {{0, -4}, {50, -4}});
    ASSERT_EQ(cl.CreateTisoPoly(0), 2);
    auto* polys = static_cast<CSpTopograph*>(cl.GetShape(kTerrain, 0))->GetPolyArray();
    // The lower stratum has no property yet, as the view finds it.
    ASSERT_EQ(cl.GetStratumProp(polys->GetAt(1)->GetPropIndex()), nullptr);
    EXPECT_EQ(c.CheckValidDataSetting2(cl), 4);
    cl.AddNewStratumProp();
    polys->GetAt(1)->SetPropID(cl.GetStratumPropSize() - 1);
    EXPECT_EQ(c.CheckValidDataSetting2(cl), 0);

    CStratumProp* p = cl.GetStratumProp(polys->GetAt(1)->GetPropIndex());
    p->m_c = -9e32;
    EXPECT_EQ(c.CheckValidDataSetting2(cl), 6);
    p->m_gammaSat = -9e32; // the weights come first
    EXPECT_EQ(c.CheckValidDataSetting2(cl), 5);
    polys->GetAt(0)->SetPropID(-1);
    EXPECT_EQ(c.CheckValidDataSetting2(cl), 4);
    polys->GetAt(0)->SetPropID(polys->GetAt(1)->GetPropIndex());
    p->m_c = 5;
    p->m_gammaSat = 19;

    auto* load = static_cast<CSpOverLoad*>(cl.CreateShape(kOverLoad, CString(u"荷重")));
    load->m_x1 = 30;
    load->m_x2 = 40;
    load->m_q1 = 10; // q2 not given
    c.SetActiveKaju({0});
    EXPECT_EQ(c.CheckValidDataSetting2(cl), 9);
    load->m_q2 = 10;
    EXPECT_EQ(c.CheckValidDataSetting2(cl), 0);
}

TEST(Recognition, AnArrayOfGroundAndLinesMakesThePolygonsDownToItsBottom)
{
    CShapeArray lines(kTerrain);
    CShape* ground = lines.AddNew(kTerrain);
    for (auto [x, y] : {std::pair {0.0, 0.0}, {10.0, 0.0}, {30.0, 10.0}, {50.0, 10.0}})
        ground->Add(x, y);
    CShape* line = lines.AddNew(kStratumLine);
    line->Add(0, -2);
    line->Add(50, 4);
    auto polys = lines.CreatePolygon(-20);
    ASSERT_NE(polys, nullptr);
    ASSERT_EQ(polys->GetSize(), 2);
    EXPECT_NEAR(polys->GetAt(0)->GetArea(), 250.0, 1e-9);
    EXPECT_NEAR(polys->GetAt(1)->GetArea(), 1050.0, 1e-9);
    EXPECT_EQ(polys->GetAt(1)->GetName(), CString(u"2"));
    // A bottom above the lowest point gives way to 10 m under it.
    auto deep = lines.CreatePolygon(0);
    EXPECT_NEAR(deep->GetAt(1)->GetArea(), 50 * 1.0 + 50 * 12, 1e-9); // the line's mean height is 1
    EXPECT_EQ(CShapeArray(kTerrain).CreatePolygon(-20), nullptr);

    // The lower polygon's inner point lies between the line and the bottom
    // in the middle of its x range; its upper outline is the line.
    CDPoint in;
    ASSERT_TRUE(polys->GetAt(1)->CalcInnerPoint(in));
    EXPECT_DOUBLE_EQ(in.x, 25);
    EXPECT_DOUBLE_EQ(in.y, (-20 + 1.0) / 2);
    const auto top = polys->GetAt(1)->PolyToTopograph();
    ASSERT_GE(top->GetSize(), 2);
    EXPECT_EQ(top->WhatKind(), kTerrain);
    EXPECT_EQ(*top->GetAt(0), CDPoint(0, -2));
    EXPECT_EQ(*top->GetAt(top->GetSize() - 1), CDPoint(50, 4));
    for (int i = 0; i < top->GetSize(); ++i)
        EXPECT_NEAR(top->GetAt(i)->y, -2 + 6 * top->GetAt(i)->x / 50, 1e-9) << i;
    CShape two(kTerrain);
    two.Add(0, 0);
    two.Add(1, 1);
    EXPECT_FALSE(two.CalcInnerPoint(in));

    CSpTopograph terrain;
    terrain.SetPolyArray(std::move(polys));
    terrain.GetPolyArray()->GetAt(1)->SetPropID(4);
    EXPECT_EQ(terrain.FindStratumFromProp(4), terrain.GetPolyArray()->GetAt(1));
    EXPECT_EQ(terrain.FindStratumFromProp(3), nullptr);
}

TEST(Recognition, AShapeWithTheSamePointsIsFoundAndLinesTurnLeftToRight)
{
    CConditionList cl;
    Line(cl, kWaterLevel, {{0, 1}, {20, 2}});
    Line(cl, kWaterLevel, {{0, 1}, {20, 3}});
    CShape same(kWaterLevel);
    same.Add(0, 1);
    same.Add(20, 3);
    EXPECT_EQ(cl.FindSameCoord(same), 1);
    same.Add(30, 3);
    EXPECT_EQ(cl.FindSameCoord(same), -1);
    CShape terrain(kTerrain); // the same points of another kind
    terrain.Add(0, 1);
    terrain.Add(20, 2);
    EXPECT_EQ(cl.FindSameCoord(terrain), -1);

    CShape back(kWaterLevel);
    back.Add(20, 3);
    back.Add(std::make_unique<CDPoint>(10, 2, 7));
    back.Add(0, 1);
    EXPECT_FALSE(back.IsLeftToRight());
    back.LeftToRight();
    EXPECT_TRUE(back.IsLeftToRight());
    EXPECT_EQ(*back.GetAt(0), CDPoint(0, 1));
    EXPECT_EQ(*back.GetAt(1), CDPoint(10, 2, 7));
}

TEST(Recognition, AShapeNameIsMadeUniqueAmongTheOthersOfItsKind)
{
    CConditionList cl;
    CShape* first = cl.CreateShape(kSlideFace, CString(u"R12.500"));
    cl.CreateShape(kSlideFace, CString(u"R12.500(2)"));
    cl.CreateShape(kWaterLevel, CString(u"R10.000"));
    // A shape about to be added takes the next free number.
    CShape added(kSlideFace);
    added.SetName(CString(u"R12.500"));
    cl.CorrectShapeName(added);
    EXPECT_EQ(added.GetName(), CString(u"R12.500(3)"));
    // A shape in the list keeps a name only it has; the same name in
    // another kind does not count.
    cl.CorrectShapeName(*first);
    EXPECT_EQ(first->GetName(), CString(u"R12.500"));
    added.SetName(CString(u"R10.000"));
    cl.CorrectShapeName(added);
    EXPECT_EQ(added.GetName(), CString(u"R10.000"));
}
