/*
 * Checks judgement rows, their list, and the table of stresses by depth. The rows show which flag
 * decides the edge name; the list and the table differ in how closely a depth must match.
 */
#include "model/PrmJudge2.h"
#include "model/PrmSigma.h"

#include <gtest/gtest.h>

TEST(PrmJudge2, EdgeNameOfSurfaceWaterAndImprovementRows)
{
    CPrmJudge2 row;
    row.name = u"上面";
    EXPECT_EQ(row.GetNameEdge(), CString(u"上面"));
    // The flags are added one by one without clearing the earlier ones, which fixes their
    // priority: bMeasure, then bSurface, then bWater.
    row.bWater = true;
    EXPECT_EQ(row.GetNameEdge(), CString(u"水位"));
    row.bSurface = true;
    EXPECT_EQ(row.GetNameEdge(), CString(u"地表"));
    row.bMeasure = true;
    EXPECT_EQ(row.GetNameEdge(), CString(u"上面"));

    row.Clear();
    EXPECT_EQ(row, CPrmJudge2());
    EXPECT_EQ(row.kind, CPrmJudge2::KindNone);
    EXPECT_EQ(row.soilIndex, -1);
    EXPECT_EQ(row.level, BLANK_DOUBLE);
}

TEST(PrmJudge2, ListLookUpAndComparison)
{
    CPrmJudge2Ary list;
    CPrmJudge2 row;
    row.level = 2.0;
    list.Add(row);
    row.level = 3.0;
    row.bInRange = true;
    list.Add(row);

    // A level matches within about 0.001: 2.0009 is 0.0009 off and found, 1.9989 is 0.0011 off and
    // not.
    EXPECT_EQ(list.GetDepth(2.0009), 0);
    EXPECT_EQ(list.GetDepth(1.9989), -1);
    EXPECT_EQ(list.GetDepth(3.0), 1);

    CPrmJudge2Ary swapped;
    swapped.Add(list[1]);
    swapped.Add(list[0]);
    EXPECT_NE(list, swapped);
    CPrmJudge2Ary copy(list);
    EXPECT_EQ(copy, list);
    copy[1].interval = 1.0;
    EXPECT_NE(copy, list);
}

TEST(PrmSigma, StressesAtADepthRoundedToHundredths)
{
    CPrmSigmaAry table;
    CPrmSigma row;
    row.depth = 1.0;
    row.sigmaV = 18.004;
    row.sigmaVe = 18.005;
    row.sigmaVb = 9.994;
    table.Add(row);

    double sv = -1, sve = -1, svb = -1;
    EXPECT_TRUE(table.GetSigma(1.0, sv, sve, svb));
    EXPECT_DOUBLE_EQ(sv, 18.0);
    EXPECT_DOUBLE_EQ(sve, 18.01);
    EXPECT_DOUBLE_EQ(svb, 9.99);

    // Here the depth has to match exactly, and a miss leaves the outputs untouched, so callers
    // must test the result.
    sv = sve = svb = -1;
    EXPECT_FALSE(table.GetSigma(1.0 + 1e-12, sv, sve, svb));
    EXPECT_EQ(sv, -1);
    EXPECT_EQ(sve, -1);
    EXPECT_EQ(svb, -1);

    row.Clear();
    EXPECT_EQ(row.kind, CPrmSigma::KindNone);
    EXPECT_EQ(row.soilIndex, -1);
}
