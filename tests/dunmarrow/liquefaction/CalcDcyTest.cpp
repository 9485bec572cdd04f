// The built-in chart of cyclic shear strain.
#include "liquefaction/CalcDcy.h"

#include <gtest/gtest.h>

// Reads the chart as the constructor leaves it, then checks that Init puts back a changed setting.
TEST(CalcDcy, BuiltInChart)
{
    CCalcDcy chart;
    ASSERT_EQ(chart.GetSize(), 5);
    EXPECT_EQ(chart.GetHokan(), 0);
    // Valid indices run from 0 to 4, so the index equal to the size and a negative one both give
    // null.
    EXPECT_EQ(chart.GetAt(5), nullptr);
    EXPECT_EQ(chart.GetAt(-1), nullptr);

    const char* names[] = {"0.5%", "1%", "2%", "4%", "8%"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const CGammaCY* curve = chart.GetAt(i);
        ASSERT_NE(curve, nullptr);
        EXPECT_EQ(curve->GetName(), names[i]);
        // Stops here on a wrong size, since the checks below read points up to index 12.
        ASSERT_EQ(curve->GetSize(), 13);
        EXPECT_EQ(curve->GetAt(0)->dNa, 0.0);
        EXPECT_EQ(curve->GetAt(0)->dRatio, 0.05);
        EXPECT_EQ(curve->GetAt(12)->dRatio, 0.5);
        // The ratios must rise strictly from point to point; an equal neighbour fails too.
        for (int p = 1; p < 13; ++p)
            EXPECT_GT(curve->GetAt(p)->dRatio, curve->GetAt(p - 1)->dRatio) << p;
    }
    // A sample of the chart: (curve, point) -> (Na, ratio).
    struct Case
    {
        int curve, point;
        double na, ratio;
    };
    const Case cases[] = {
        {0, 1, 2.5, 0.064},
        {0, 10, 24.1, 0.37},
        {0, 12, 25.4, 0.5},
        {1, 8, 18.9, 0.3},
        {1, 9, 19.65, 0.35},
        {2, 5, 11.35, 0.18},
        {2, 12, 14.85, 0.5},
        {3, 1, 2, 0.065},
        {3, 4, 6.9, 0.15},
        {3, 9, 8.4, 0.35},
        {4, 3, 3, 0.086},
        {4, 5, 4.55, 0.15},
        {4, 6, 4.85, 0.2},
        {4, 12, 5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.curve << " " << c.point);
        const GMCY* point = chart.GetAt(c.curve)->GetAt(c.point);
        // Compared exactly, without a tolerance: the chart must hold the very decimals listed
        // above.
        EXPECT_EQ(point->dNa, c.na);
        EXPECT_EQ(point->dRatio, c.ratio);
    }
    // Moves the setting off its default of 0, so that the check after Init can tell a reset from
    // no change.
    chart.SetHokan(1);
    EXPECT_EQ(chart.GetHokan(), 1);
    chart.Init();
    EXPECT_EQ(chart.GetHokan(), 0);
}
