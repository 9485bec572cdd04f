// The batch print's rules: which levels a list print covers for each
// standard and the project's chosen kinds, and when a point's input is
// complete enough to print.
#include "ResultFixture.h"
#include "dialogs/countermeasure/PrintAllDlg.h"
#include "liquefaction/PrmLiquid.h"
#include "model/PrmQuake.h"

using namespace resultfixture;

TEST(PrintBatch, TheListPrintsLevelsByStandardAndChosenKinds)
{
    using L = PrintBatch::Levels;
    const struct
    {
        int type;
        std::array<int, 4> chosen;
        L expected;
        std::array<int, 4> levels; // from {1, 1, 1, 1}
    } cases[] = {
        {0, {0, 0, 1, 1}, L::Ask, {1, 1, 1, 1}},
        {0, {0, 0, 0, 1}, L::Keep, {0, 0, 0, 1}},
        {0, {1, 1, 0, 0}, L::Keep, {1, 1, 1, 1}}, // none of its kinds: as they are
        {1, {1, 1, 0, 0}, L::Ask, {1, 1, 1, 1}},
        {2, {1, 0, 0, 0}, L::Keep, {1, 0, 0, 0}},
        {6, {1, 0, 0, 1}, L::Ask, {1, 1, 1, 1}},
        {6, {0, 0, 1, 0}, L::Keep, {0, 0, 1, 0}},
        // Level 2 counts for the choice but has no box of its own.
        {7, {0, 1, 1, 0}, L::Ask, {1, 1, 1, 1}},
        {7, {0, 1, 0, 0}, L::Keep, {1, 1, 1, 1}},
        {4, {1, 1, 1, 1}, L::None, {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CPrmQuake q;
        q.type = c.type;
        for (int i = 0; i < 4; ++i)
            q.bQuake[i] = c.chosen[size_t(i)];
        int level[4] = {1, 1, 1, 1};
        EXPECT_EQ(PrintBatch::ListLevels(q, level), c.expected);
        EXPECT_EQ((std::array<int, 4> {level[0], level[1], level[2], level[3]}), c.levels);
    }
}

class PrintBatchPoint : public ResultProject
{
};

TEST_F(PrintBatchPoint, APointIsCompleteWhenEveryPrintedChosenLevelHasAResult)
{
    Start(0, {2});
    CPrmAnapack& judged = AddPoint(CString(u"No.1"), 15);
    const CPrmQuake& q = core.m_Core.m_CoreCommon.m_PrmQuake;
    int level[4] = {1, 1, 1, 1};
    // Type II is not computed in this project: its switch asks for nothing.
    EXPECT_TRUE(PrintBatch::IsInputComplete(judged, q, level));
    // A point without borings has no result to print.
    CPrmAnapack& bare = AddPoint(CString(u"No.2"), 0);
    EXPECT_FALSE(PrintBatch::IsInputComplete(bare, q, level));
    // A standard without a judgement list never prints.
    core.m_Core.m_CoreCommon.m_PrmQuake.type = 4;
    EXPECT_FALSE(PrintBatch::IsInputComplete(judged, q, level));
}
