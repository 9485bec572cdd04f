// The base behaviour, the citations of the ten standards, the harbour
// standard and the value semantics of the reference data.
#include "RefSet.h"

#include <gtest/gtest.h>

namespace {

// An entry passes only when both its text and its number are blank, so a value left in either half
// fails the check.
void ExpectEmptyDE(const tagTYPEDE& de)
{
    EXPECT_TRUE(de.strValue.IsEmpty());
    EXPECT_EQ(de.dValue, BLANK_DOUBLE);
}

} // namespace

TEST(DataRef, EveryStandardGivesItsTypeAndCitation)
{
    struct Case
    {
        int type;
        const char16_t* title;
        const char16_t* publisher;
        const char16_t* year;
    };
    // Titles repeat across editions, so the title alone proves little: types 0 and 5 share title
    // and publisher and differ only in the year, while 5 and 8 also differ in the publisher's
    // prefix.
    const Case cases[] = {
        {0, u"道路橋示方書・同解説　Ⅴ耐震設計編", u"(社)日本道路協会", u"平成14年"},
        {1, u"下水道施設の耐震対策指針と解説", u"(社)日本下水道協会", u"平成18年"},
        {2, u"水道施設耐震工法指針・解説", u"(社)日本水道協会", u"平成21年"},
        {3, u"建築基礎構造設計指針", u"(社)日本建築学会", u"平成13年"},
        {4, u"港湾の施設の技術上の基準・同解説", u"(社)日本港湾協会", u"平成19年"},
        {5, u"道路橋示方書・同解説　Ⅴ耐震設計編", u"(社)日本道路協会", u"平成24年"},
        {6, u"河川堤防の液状化対策の手引き", u"(国研)土木研究所", u"平成28年"},
        {7, u"下水道施設の耐震対策指針と解説", u"(公社)日本下水道協会", u"平成26年"},
        {8, u"道路橋示方書・同解説　Ⅴ耐震設計編", u"(公社)日本道路協会", u"平成29年"},
        {9, u"建築基礎構造設計指針", u"(一社)日本建築学会", u"2019年"},
    };
    RefSet refs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const CDataRef& ref = refs.Get(c.type);
        EXPECT_EQ(ref.ClassType(), c.type);
        const tagREFERENCE cite = ref.GetReference();
        EXPECT_EQ(cite.strTitle, c.title);
        EXPECT_EQ(cite.strPublisher, c.publisher);
        EXPECT_EQ(cite.strYear, c.year);
        EXPECT_EQ(ref.GetMaxN(), 50);
    }
}

TEST(DataRef, FreshObjectHoldsEmptyTables)
{
    // With false no Default runs, so the loop reads the objects just as their constructors left
    // them.
    RefSet refs(false);
    for (int t = 0; t < 10; ++t) {
        SCOPED_TRACE(t);
        const CDataRef& ref = refs.Get(t);
        ExpectEmptyDE(ref.GetTypeDE(1, 0, 0, 0));
        ExpectEmptyDE(ref.GetTypeDE(0, 1, 3, 2));
        EXPECT_TRUE(ref.GetTypeArea(0).strName.IsEmpty());
    }
    const tagTYPEGROUND ground = refs.harbor.GetTypeGround(0);
    EXPECT_TRUE(ground.strName.IsEmpty());
    for (double v : ground.dValue)
        EXPECT_EQ(v, BLANK_DOUBLE);
}

TEST(DataRef, HarbourStandardAnswersWithTheBaseBehaviour)
{
    CDataRefHarbor harbor;
    // Default runs first, so the neutral answers below belong to a filled harbour object, not
    // merely to a fresh one.
    harbor.Default();
    EXPECT_EQ(harbor.GetDepthLiquid(), 20.0);
    EXPECT_EQ(harbor.GetCw(3, 0.2), 0);
    EXPECT_EQ(harbor.GetVsi(0, 0, 0.0), 0);
    EXPECT_EQ(harbor.GetNa(10.0), 0);
    EXPECT_EQ(harbor.JudgeGround(0.3), -1);
    EXPECT_FALSE(harbor.JudgeLiq(1, 5, 10, 5, 5));
    EXPECT_FALSE(harbor.JudgeLiq(1, 5, 10, 5, 0.2, 0.1));
    EXPECT_TRUE(harbor.JudgeLiqStr(1, 5, 10, 5, 5).IsEmpty());
    EXPECT_TRUE(harbor.JudgeLiqStr(1, 5, 10, 5, 0.2, 0.1).IsEmpty());
    ExpectEmptyDE(harbor.GetDE(0, 0.2, 0.2, 5));
    // With no correction of its own the harbour standard hands the N value back unchanged.
    EXPECT_EQ(harbor.GetClayN(40.0), 40.0);
    EXPECT_FALSE(harbor.JudgeFL(2.0));
}

TEST(DataRef, TypeDEReadsBlockOneForAnyNonZeroBlock)
{
    CDataRefRoad road;
    road.Default();
    // Entry 23 is the last of a block: with 2, 4 and 3 classes, the indices 1, 3, 2 give (1 * 4 +
    // 3) * 3 + 2 = 23.
    road.m_aTypeDE[1][23].strValue = u"last";
    EXPECT_EQ(road.GetTypeDE(5, 1, 3, 2).strValue, u"last");
    EXPECT_EQ(road.GetTypeDE(-1, 1, 3, 2).strValue, u"last");
    // Block 0 still shows the text from Default, so the write above reached block 1 alone.
    EXPECT_EQ(road.GetTypeDE(0, 1, 3, 2).strValue, u"1");
    // Classes outside the table give the empty entry instead of reading past it.
    ExpectEmptyDE(road.GetTypeDE(0, 2, 0, 0));
    ExpectEmptyDE(road.GetTypeDE(0, 0, 4, 0));
    ExpectEmptyDE(road.GetTypeDE(0, 0, 0, -1));
    EXPECT_EQ(road.GetLimitDepthDE(2), BLANK_DOUBLE);
}

TEST(DataRef, CopiesAreIndependent)
{
    CDataRefWater source;
    source.Default();
    CDataRefWater copy(source);
    // One entry of each table and the citation are changed in the copy; storage shared with the
    // source would show up in the reads from source below.
    copy.m_aTypeArea[3].strName = u"changed";
    copy.m_aTypeDE[0][0].dValue = 0.5;
    copy.m_aTypeGround[1].dValue[5] = 9.0;
    copy.m_reference.strYear = u"x";
    EXPECT_EQ(source.GetTypeArea(3).strName, u"沖縄");
    EXPECT_DOUBLE_EQ(source.GetTypeDE(0, 0, 0, 0).dValue, 1.0 / 6.0);
    EXPECT_EQ(source.GetTypeGround(1).dValue[5], 0.5);
    EXPECT_EQ(source.GetReference().strYear, u"平成21年");

    CDataRefWater assigned;
    // Assigning from the altered copy rather than from source lets "changed" prove that the
    // contents came across; the later lines check values that were never altered.
    assigned = copy;
    EXPECT_EQ(assigned.GetTypeArea(3).strName, u"changed");
    EXPECT_EQ(assigned.GetDepthLiquid(), 25.0);
    EXPECT_EQ(assigned.GetLimitDepthDE(1), 25.0);
    EXPECT_EQ(assigned.GetVsi(1, 2, 10), 5);
}
