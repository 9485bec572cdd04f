// A curve of constant cyclic shear strain: its points and its label.
#include "model/GammaCY.h"

#include "geometry/CommonFunc.h"

#include <gtest/gtest.h>

TEST(GammaCY, PointsInTheOrderAdded)
{
    // Both strain and points start empty: the level is BLANK_DOUBLE until someone sets it.
    CGammaCY curve;
    EXPECT_EQ(curve.m_dGammaCY, BLANK_DOUBLE);
    EXPECT_EQ(curve.GetSize(), 0);
    EXPECT_EQ(curve.GetAt(0), nullptr);
    GMCY* first = curve.Add(0.0, 0.05);
    curve.Add(2.5, 0.064);
    ASSERT_EQ(curve.GetSize(), 2);
    // The pointer from the first Add must still be valid after the second, so growing the curve
    // may not move its points.
    EXPECT_EQ(curve.GetAt(0), first);
    EXPECT_EQ(curve.GetAt(1)->dNa, 2.5);
    EXPECT_EQ(curve.GetAt(1)->dRatio, 0.064);
    EXPECT_EQ(curve.GetAt(2), nullptr);
    EXPECT_EQ(curve.GetAt(-1), nullptr);
    curve.Init();
    EXPECT_EQ(curve.GetSize(), 0);
    EXPECT_EQ(curve.GetAt(0), nullptr);
}

TEST(GammaCY, NameOfTheStrainLevel)
{
    // 2.9 gives "2%", so the label cuts the fraction off instead of rounding, yet 0.5 keeps its
    // decimal.
    const std::pair<double, const char*> cases[] = {{0.5, "0.5%"}, {1.0, "1%"}, {4.0, "4%"}, {2.9, "2%"}, {8.0, "8%"}};
    for (const auto& [strain, name] : cases) {
        CGammaCY curve;
        curve.m_dGammaCY = strain;
        EXPECT_EQ(curve.GetName(), name) << strain;
    }
}
