#include "countermeasure/gd/GdDesignChart.h"
#include "geometry/CommonFunc.h"

#include <gtest/gtest.h>

TEST(GdDesignChart, ForwardLookup)
{
    const CGdDesignChart chart;
    struct Case
    {
        double rw;
        int tl;
        double ab;
        double f;
    };
    const Case cases[] = {
        {0, 2, 0.10, 0.9368}, // a tabled point, no interpolation
        {0, 2, 0.02, 0.9971},
        {0, 2, 0.60, 0.0915},
        {0, 2, 0.015, 0.0}, // before the first abscissa
        {0, 2, 0.7, 0.0}, // past the last one of the first family
        {0, 2, -0.1, 0.0},
        {0.2, 2, 0.10, BLANK_DOUBLE}, // not a tabled Rw
        {0, 3, 0.10, 0.0}, // not a tabled Tl
        {0, 80, 0.60, 0.0073}, // Tl 80 lies in the first family
        {10, 80, 0.10, 0.7767},
        {0.1, 10, 0.60, 0.0386},
        {0, 50, 0.28, 0.0828}, // the second family ends at 0.28
        {0, 50, 0.30, 0.0},
        {0, 2000, 0.02, 0.6110},
        {1, 400, 0.10, 0.2173},
        {10, 2000, 0.28, 0.0363},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(chart.GetF(c.rw, c.tl, c.ab), c.f) << c.rw << " " << c.tl << " " << c.ab;
    // Between a/b 0.10 and 0.12, linear.
    EXPECT_NEAR(chart.GetF(0, 2, 0.11), 0.9227, 5e-5);
}

TEST(GdDesignChart, InverseLookup)
{
    const CGdDesignChart chart;
    EXPECT_DOUBLE_EQ(chart.GetAb(0, 2, 0.9368), 0.10);
    EXPECT_NEAR(chart.GetAb(0, 2, (0.9368 + 0.9086) / 2), 0.11, 1e-12);
    EXPECT_DOUBLE_EQ(chart.GetAb(0, 2, 0.999), BLANK_DOUBLE); // above the first value
    EXPECT_DOUBLE_EQ(chart.GetAb(0, 2, 0.05), BLANK_DOUBLE); // below the last
    EXPECT_DOUBLE_EQ(chart.GetAb(0, 2, -0.5), BLANK_DOUBLE);
    EXPECT_DOUBLE_EQ(chart.GetAb(0.2, 2, 0.5), BLANK_DOUBLE);
    EXPECT_DOUBLE_EQ(chart.GetAb(0, 3, 0.5), BLANK_DOUBLE);
    EXPECT_DOUBLE_EQ(chart.GetAb(0, 2000, 0.0479), 0.10);
    // Forward and inverse agree along a curve of each family.
    for (double ab : {0.033, 0.25, 0.52})
        EXPECT_NEAR(chart.GetAb(0.3, 20, chart.GetF(0.3, 20, ab)), ab, 1e-9) << ab;
    for (double ab : {0.022, 0.105, 0.27})
        EXPECT_NEAR(chart.GetAb(3, 800, chart.GetF(3, 800, ab)), ab, 1e-9) << ab;
}

TEST(GdDesignChart, Brackets)
{
    const CGdDesignChart chart;
    using RwPair = std::pair<double, double>;
    EXPECT_EQ(chart.GetReadRw(0.3), RwPair(0.1, 0.3));
    EXPECT_EQ(chart.GetReadRw(0), RwPair(0, 0.01));
    EXPECT_EQ(chart.GetReadRw(5.07), RwPair(3, 6));
    EXPECT_EQ(chart.GetReadRw(10), RwPair(6, 10));
    EXPECT_EQ(chart.GetReadRw(12), RwPair(6, 10));
    EXPECT_EQ(chart.GetReadRw(-1), RwPair(6, 10));
    EXPECT_EQ(chart.GetReadRw(BLANK_DOUBLE), RwPair(6, 10));

    using TlPair = std::pair<int, int>;
    EXPECT_EQ(chart.GetReadT1(10, 0), TlPair(5, 10));
    EXPECT_EQ(chart.GetReadT1(13.7, 0), TlPair(10, 20));
    EXPECT_EQ(chart.GetReadT1(1.5, 0), TlPair(2, 5));
    EXPECT_EQ(chart.GetReadT1(80, 0), TlPair(40, 80));
    EXPECT_EQ(chart.GetReadT1(90, 1), TlPair(50, 100));
    EXPECT_EQ(chart.GetReadT1(30, 1), TlPair(50, 100));
    EXPECT_EQ(chart.GetReadT1(2000, 1), TlPair(1600, 2000));
    EXPECT_EQ(chart.GetReadT1(2500, 1), TlPair(1600, 2000));
}

TEST(GdDesignChart, Layout)
{
    CGdDesignChart chart;
    chart.Init();
    ASSERT_EQ(chart.GetRwCt(), 11);
    EXPECT_EQ(chart.GetRw(10), 10.0);
    EXPECT_EQ(chart.GetRw(11), -1.0);
    EXPECT_EQ(chart.GetRw(-1), -1.0);
    EXPECT_EQ(chart.GetTl(5), 80);
    EXPECT_EQ(chart.GetTl(6), -1);
    EXPECT_EQ(chart.GetAb(27), 0.60);
    EXPECT_EQ(chart.GetAb(28), -1.0);
    EXPECT_EQ(chart.GetTl2(7), 2000);
    EXPECT_EQ(chart.GetAb2(30), 0.28);

    std::vector<int> tl;
    std::vector<double> ab;
    chart.GetTList(&tl, &ab, 0);
    EXPECT_EQ(tl.size(), 6u);
    EXPECT_EQ(ab.size(), 28u);
    chart.GetTList(&tl, &ab, 1);
    EXPECT_EQ(tl.size(), 14u); // appended
    EXPECT_EQ(ab.size(), 59u);
    EXPECT_EQ(tl.back(), 2000);

    // The empty curves of the first family hold no point.
    const CRwt1ab& set = chart.Rwt1ab[3];
    EXPECT_EQ(set.T1ab[6].Tl, -1);
    EXPECT_EQ(set.T1ab[7].F[0], -1.0);
    EXPECT_EQ(set.T1ab[2].Ab[28], -1.0);
    EXPECT_EQ(set.T1ab2[4].Tl, 800);
    CRwt1ab emptied = set;
    emptied.Init();
    EXPECT_EQ(emptied.Rw, -1.0);
    EXPECT_EQ(emptied.T1ab2[4].Tl, -1);
    EXPECT_EQ(emptied.T1ab2[4].F[0], -1.0);
    EXPECT_EQ(emptied.T1ab[0].Ab[0], -1.0);
    EXPECT_EQ(set.T1ab2[4].Tl, 800); // the copy was emptied, not the chart

    // A copy is the same chart.
    const CGdDesignChart copy = chart;
    EXPECT_EQ(copy.GetF(0.6, 200, 0.07), chart.GetF(0.6, 200, 0.07));
}
