// The extents of a shape, its part between two x values and the stretch
// where one line leaves another, as the CAD output takes them.
#include "outside/arninput/Shape.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace arn;

namespace {

std::unique_ptr<CShape> ShapeRangeLine(std::initializer_list<std::pair<double, double>> pts)
{
    auto s = std::make_unique<CShape>(kTerrain);
    for (auto [x, y] : pts)
        s->Add(x, y);
    return s;
}

std::vector<std::pair<double, double>> ShapeRangePoints(const CShape& s)
{
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < s.GetSize(); ++i)
        out.emplace_back(s.GetAt(i)->x, s.GetAt(i)->y);
    return out;
}

} // namespace

TEST(ShapeRange, ExtentsHeightsAndOverhangs)
{
    const auto s = ShapeRangeLine({{0, 2}, {10, 2}, {20, 12}, {30, 12}});
    EXPECT_EQ(s->Top(), CDPoint(20, 12)); // the first of the highest
    EXPECT_EQ(s->Bottom(), CDPoint(0, 2));
    EXPECT_EQ(s->Left(), CDPoint(0, 2));
    EXPECT_EQ(s->Right(), CDPoint(30, 12));
    EXPECT_DOUBLE_EQ(s->GetY(15), 7);
    EXPECT_EQ(s->GetY(31), -9e32);
    EXPECT_FALSE(CShape(kTerrain).Top().IsValidPoint());
    EXPECT_FALSE(s->IsVerticalOverhung());

    // A vertical face and a line running back both give two heights at an x;
    // a repeated point does not.
    EXPECT_TRUE(ShapeRangeLine({{0, 0}, {5, 0}, {5, 4}, {10, 4}})->IsVerticalOverhung());
    EXPECT_TRUE(ShapeRangeLine({{0, 0}, {6, 4}, {5, 5}, {10, 5}})->IsVerticalOverhung());
    EXPECT_FALSE(ShapeRangeLine({{0, 0}, {5, 0}, {5, 0}, {10, 4}})->IsVerticalOverhung());

    EXPECT_TRUE(s->IsPointOnline(CDPoint(15, 7.001), 0.0015));
    EXPECT_FALSE(s->IsPointOnline(CDPoint(15, 7.01), 0.0015));
    EXPECT_FALSE(s->IsPointOnline(CDPoint(), 1));
}

TEST(ShapeRange, ThePartBetweenTwoXValuesIsCutWhereTheyLie)
{
    const auto s = ShapeRangeLine({{0, 2}, {10, 2}, {20, 12}, {30, 12}});
    CShape part(kTerrain);
    s->GetShapePointRange(part, 25, 5);
    using P = std::vector<std::pair<double, double>>;
    EXPECT_EQ(ShapeRangePoints(part), (P {{5, 2}, {10, 2}, {20, 12}, {25, 12}}));
    s->GetShapePointRange(part, CDPoint(12, 0), CDPoint(14, 0));
    EXPECT_EQ(ShapeRangePoints(part), (P {{12, 4}, {14, 6}}));
    s->GetShapePointRange(part, 40, 50);
    EXPECT_EQ(part.GetSize(), 0);
}

TEST(ShapeRange, TheStretchWhereALineLeavesAnother)
{
    const auto ground = ShapeRangeLine({{0, 10}, {40, 10}});
    // A cut from x 10 to 30 down to 6, the ends on the ground.
    const auto cut = ShapeRangeLine({{0, 10}, {10, 10}, {14, 6}, {26, 6}, {30, 10}, {40, 10}});
    CDPoint c, d;
    ASSERT_TRUE(cut->GetShapeNotOverlapRange(*ground, c, d));
    EXPECT_EQ(c, CDPoint(10, 10));
    EXPECT_EQ(d, CDPoint(30, 10));
    // A segment whose ends lie on the other line but whose middle does not.
    const auto bridge = ShapeRangeLine({{0, 10}, {10, 10}, {20, 10}});
    const auto valley = ShapeRangeLine({{0, 10}, {10, 10}, {15, 5}, {20, 10}});
    ASSERT_TRUE(bridge->GetShapeNotOverlapRange(*valley, c, d));
    EXPECT_EQ(c, CDPoint(10, 10));
    EXPECT_EQ(d, CDPoint(20, 10));
    EXPECT_FALSE(ground->GetShapeNotOverlapRange(*ground, c, d));
    EXPECT_FALSE(c.IsValidPoint());
}

TEST(ShapeRange, TheInnerPointOfAPolygon)
{
    const auto square = ShapeRangeLine({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    const CDPoint p = square->GetInnerPoint();
    EXPECT_TRUE(square->ContainsPoint(p));
    EXPECT_FALSE(ShapeRangeLine({{0, 0}, {1, 1}})->GetInnerPoint().IsValidPoint());
}
