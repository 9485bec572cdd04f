// The gradient bar's points.
#include "dialogs/input/InputSlopeDlg.h"

#include <gtest/gtest.h>

TEST(InputSlopeDlgTest, SlopeAndBermPointsFromTheStart)
{
    const arn::CDPoint s(10, 5);
    const double blank = -9e32;
    const struct
    {
        bool berm;
        double a, b;
        bool made;
        double x, y;
    } rows[] = {
        {false, 1.5, 2, true, 13, 7}, // 1:1.5, 2 m high
        {false, 1.5, -2, true, 7, 3}, // downwards it goes back
        {false, -1.0, 4, true, 6, 9}, // a negative ratio rises to the left
        {true, 2, 5, true, 12, 5.1},
        // A negative width reverses the gradient: it still rises.
        {true, -2, 5, true, 8, 5.1},
        {true, 0, 5, true, 10, 5},
        // A blank field adds no point.
        {false, blank, 2, false, 0, 0},
        {false, 1.5, blank, false, 0, 0},
        {true, blank, 5, false, 0, 0},
        {true, 2, blank, false, 0, 0},
    };
    for (const auto& r : rows) {
        arn::CDPoint p(-1, -1);
        const bool made
            = r.berm ? CInputSlopeDlg::BermPoint(s, r.a, r.b, p) : CInputSlopeDlg::SlopePoint(s, r.a, r.b, p);
        ASSERT_EQ(made, r.made) << r.berm << " " << r.a << " " << r.b;
        if (!made)
            continue;
        EXPECT_NEAR(p.x, r.x, 1e-12) << r.berm << " " << r.a << " " << r.b;
        EXPECT_NEAR(p.y, r.y, 1e-12) << r.berm << " " << r.a << " " << r.b;
    }
}
