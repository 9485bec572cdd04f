// The FL boundaries' clipboard text and the ru that the FL value input
// derives from a typed FL.
#include "dialogs/section/FlValueForm.h"
#include "geometry/CommonFunc.h"
#include "stability/PrmFlXPos.h"

#include <gtest/gtest.h>

TEST(RuFromFl, ChartStepsAndPowerLaw)
{
    struct Case
    {
        double fl;
        int method;
        double ru;
    };
    const Case cases[] = {
        {0.95, 0, 0.7},
        {0.95, 1, 1.0},
        {1.2, 1, 0.279}, // 1.2^-7 = 0.27908
        {1.0, 1, 1.0},
        {2.0, 1, 0.008}, // 1/128 = 0.0078125
        {0.6, 0, 1.0},
        {0.61, 0, 0.9},
        {0.89, 0, 0.9},
        {1.1, 0, 0.5},
        {1.45, 0, 0.3},
        {2.19, 0, 0.1},
        {2.2, 0, 0.0},
        {BLANK_DOUBLE, 0, BLANK_DOUBLE},
        {BLANK_DOUBLE, 1, BLANK_DOUBLE},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RuFromFl(c.fl, c.method), c.ru, 1e-12) << c.fl << " method " << c.method;
}

TEST(FlBoundaryText, CaptionTitleAndOneLinePerBoundary)
{
    CPrmFlXPosArray boundaries;
    boundaries.AddNew()->x = 10;
    boundaries.AddNew()->x = 25.5;
    EXPECT_EQ(FlBoundaryText(boundaries), CString(u"FL値境界設定\nX座標(m)\n10.000\n25.500\n"));
}
