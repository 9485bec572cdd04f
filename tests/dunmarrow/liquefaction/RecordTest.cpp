#include "PointFixture.h"
#include "model/DspSource.h"
#include "model/PrmJudge.h"
#include "model/PrmSigma.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using pointfixture::MakePoint;

// Water at 1.0 m, layer boundaries at 2.0 and 5.0 m, boring rows every metre
// from 1.0 to 5.0 m, no soil tests.
std::unique_ptr<CPrmAnapack> Column()
{
    return MakePoint(0, 1.0, {{2.0, 18, 19, 9}, {5.0, 17, 18, 8}}, {{1.0, 3}, {2.0, 5}, {3.0, 7}, {4.0, 9}, {5.0, 11}});
}

struct Expect
{
    int kind;
    double depth;
};

} // namespace

TEST(Records, SecondGenerationRowsAtEveryEvent)
{
    auto p = Column();
    p->bDispTest() = 1;
    CPrmJudge2Ary rows;
    p->MakeRecordNew2(rows);

    const std::vector<Expect> expected
        = {{1, 1.0}, {3, 1.0}, {1, 2.0}, {0, 2.0}, {1, 3.0}, {1, 4.0}, {1, 5.0}, {0, 5.0}};
    ASSERT_EQ(rows.GetSize(), int(expected.size()));
    for (int i = 0; i < rows.GetSize(); ++i) {
        const CPrmJudge2& r = rows[i];
        EXPECT_EQ(r.kind, expected[i].kind) << i;
        EXPECT_DOUBLE_EQ(r.depth, expected[i].depth) << i;
        EXPECT_DOUBLE_EQ(r.level, expected[i].depth) << i;
        // No soil tests: no row carries data.
        EXPECT_FALSE(r.bData) << i;
        EXPECT_FALSE(r.bTest) << i;
    }
    // The boring row at the water level loses its water flag; the water row keeps it.
    EXPECT_FALSE(rows[0].bWater);
    EXPECT_TRUE(rows[1].bWater);
    EXPECT_EQ(rows[1].boringIndex, 0);
    EXPECT_EQ(rows[3].soilIndex, 0);
    EXPECT_TRUE(rows[3].bSoil);
    EXPECT_FALSE(rows[2].bSoil);
    EXPECT_DOUBLE_EQ(rows[0].interval, 1.0);
    EXPECT_DOUBLE_EQ(rows[1].interval, 0.0);
    EXPECT_DOUBLE_EQ(rows[4].interval, 1.0);

    // The first-generation list of the same generation rules is the same.
    CPrmJudgeAry first;
    p->MakeRecordNew(first);
    ASSERT_EQ(first.GetSize(), rows.GetSize());
    for (int i = 0; i < first.GetSize(); ++i)
        EXPECT_EQ(static_cast<const CPrmJudge2&>(first[i]), rows[i]) << i;
}

TEST(Records, SwitchesDecideTheRowsAndAreRestored)
{
    auto p = Column();
    p->bDispTest() = 1;
    p->bInpFl() = 1;
    CPrmJudge2Ary rows;
    p->MakeRecordNew2Ex(rows, 0, 1);
    // Only the layer boundaries and the water level.
    ASSERT_EQ(rows.GetSize(), 3);
    EXPECT_EQ(rows[0].kind, 3);
    EXPECT_EQ(rows[1].kind, 0);
    EXPECT_EQ(rows[2].kind, 0);
    EXPECT_EQ(p->bDispN(), 1);
    EXPECT_EQ(p->bDispSoil(), 1);
    EXPECT_EQ(p->bDispTest(), 1);
    EXPECT_EQ(p->bInpFl(), 1);

    // With the layer rows off, the boring rows carry the soil flag.
    p->MakeRecordNew2Ex(rows, 1, 0);
    ASSERT_EQ(rows.GetSize(), 6);
    EXPECT_TRUE(rows[0].bSoil);
    EXPECT_EQ(rows[5].kind, 1);
}

TEST(Records, FirstGenerationPlRowsStartAtTheWaterAndEndAtTheLimit)
{
    auto p = MakePoint(0, 0.0, {{3.0, 18, 19, 9}, {25.0, 17, 18, 8}},
        {{1.0, 3}, {2.0, 5}, {3.0, 7}, {10.0, 9}, {19.0, 11}, {22.0, 13}, {24.0, 15}});
    CPrmJudgeAry rows;
    p->MakeRecord(rows, nullptr, 3);
    ASSERT_GE(rows.GetSize(), 3);
    EXPECT_EQ(rows[0].name, u"水位");
    EXPECT_EQ(rows[0].kind, 3);
    EXPECT_EQ(rows[0].depth, 0.0);
    EXPECT_EQ(rows[0].boringIndex, 0);
    const CPrmJudge& last = rows[rows.GetSize() - 1];
    EXPECT_EQ(last.name, u"20m");
    EXPECT_EQ(last.kind, 6);
    EXPECT_DOUBLE_EQ(last.depth, 20.0);
    EXPECT_DOUBLE_EQ(last.height, 1.0);
    // Rows between: boring rows, never a soil boundary in record kind 3.
    for (int i = 1; i + 1 < rows.GetSize(); ++i)
        EXPECT_EQ(rows[i].kind, 1) << i;
    EXPECT_DOUBLE_EQ(rows[rows.GetSize() - 2].depth, 19.0);

    // Record kind 2 names the soil boundaries by their layers.
    p->MakeRecord(rows, nullptr, 2);
    int boundaries = 0;
    for (int i = 0; i < rows.GetSize(); ++i)
        if (rows[i].kind == 0) {
            ++boundaries;
            EXPECT_EQ(rows[i].name, p->SoilPlan().MakeLayerName(rows[i].soilIndex));
            // A boring row at the same depth is named in the row.
            EXPECT_EQ(rows[i].boringIndex, rows[i].depth == 3.0 ? 2 : -1);
        }
    EXPECT_EQ(boundaries, 2);
}

TEST(Records, StressesSumLayerByLayer)
{
    // 1.0 m of wet 18 above the water at 2.0 m, then 17/18/8 below.
    auto p = MakePoint(0, 2.0, {{1.0, 18, 19, 9}, {4.0, 17, 18, 8}}, {{1.0, 3}, {3.0, 7}});
    p->bTopLoad() = 1;
    p->SetTopLoad(10.0);
    CPrmSigmaAry rows;
    p->MakeSigmaAll(rows);
    struct Row
    {
        double depth, sv, sve, sb;
    };
    const std::vector<Row> expected = {{0.0, 10, 10, 0}, {1.0, 28, 28, 18}, {2.0, 45, 45, 35}, {3.0, 63, 53, 43}};
    ASSERT_EQ(rows.GetSize(), int(expected.size()));
    for (int i = 0; i < rows.GetSize(); ++i) {
        EXPECT_DOUBLE_EQ(rows[i].depth, expected[i].depth) << i;
        EXPECT_DOUBLE_EQ(rows[i].sigmaV, expected[i].sv) << i;
        EXPECT_DOUBLE_EQ(rows[i].sigmaVe, expected[i].sve) << i;
        EXPECT_DOUBLE_EQ(rows[i].sigmaVb, expected[i].sb) << i;
    }
    EXPECT_EQ(rows[2].kind, CPrmSigma::KindWater);
    EXPECT_EQ(rows[1].soilIndex, 0);
    EXPECT_EQ(rows[3].soilIndex, 1);
    EXPECT_DOUBLE_EQ(rows[3].thickness, 1.0);

    // A blank unit weight leaves the stresses blank from there down.
    p->SoilPlan().GetAt(1)->gmsat = BLANK_DOUBLE;
    p->MakeSigmaAll(rows);
    EXPECT_DOUBLE_EQ(rows[2].sigmaV, 45);
    EXPECT_EQ(rows[3].sigmaV, BLANK_DOUBLE);
    EXPECT_DOUBLE_EQ(rows[3].sigmaVe, 53);
}

TEST(Records, DisplaySourceReadsARealPoint)
{
    auto p = Column();
    CDspSourceOf<CPrmAnapack> source(*p);
    IDspSource& s = source;
    CPrmJudge2Ary rows;
    s.MakeRecordNew2Ex(rows, 1, 1);
    EXPECT_EQ(rows.GetSize(), 8);
    CPrmSigmaAry sigma;
    s.MakeSigma(sigma, 3.0);
    EXPECT_DOUBLE_EQ(sigma[sigma.GetSize() - 1].depth, 3.0);
    EXPECT_EQ(s.SoilPlan().GetSize(), 2);
    EXPECT_EQ(s.BoringPlan().GetSize(), 5);
    EXPECT_TRUE(s.IsExistSoilDepth(2.0));
}
