// The C-φ list of the back-calculation: sets added, replaced, matched by
// the way they were found, and taken out with the cases following.
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"

#include <gtest/gtest.h>

using namespace arn;

TEST(CFList, SetsAreAddedReplacedMatchedAndRemovedWithTheirCases)
{
    CConditionList cl;
    EXPECT_EQ(cl.AddCF(5.0, 30.0), 0);
    SCF found;
    found.m_kind = 1;
    found.m_c = 8;
    found.m_phi = 25;
    found.m_cases.assign({CString(u"B"), CString(u"A")});
    EXPECT_EQ(cl.AddCF(found, 2, -1), 1); // no such set: appended
    EXPECT_EQ(cl.AddCF(found, 0, 0), 2); // another mode appends
    EXPECT_EQ(cl.GetCFbyIndex(0)->m_c, 5);
    EXPECT_EQ(cl.GetCFbyIndex(0)->m_kind, 0);
    EXPECT_EQ(cl.GetCountSameCalcInCFList(1), 2);
    EXPECT_EQ(cl.GetCFbyIndex(3), nullptr);

    // The same kind from the same cases, in any order, from the index on.
    SCF again = found;
    again.m_cases.assign({CString(u"A"), CString(u"B")});
    again.m_c = 9;
    EXPECT_EQ(cl.GetSameParamCF(again, 0), 1);
    EXPECT_EQ(cl.GetSameParamCF(again, 2), 2);
    EXPECT_EQ(cl.GetSameParamCF(again, 3), -1);
    again.m_cases.push_back(CString(u"C"));
    EXPECT_EQ(cl.GetSameParamCF(again, 0), -1);
    // Mode 2 at a set replaces it.
    EXPECT_EQ(cl.AddCF(again, 2, 1), 1);
    EXPECT_EQ(cl.GetC(1), 9);
    EXPECT_EQ(cl.GetCFSize(), 3);

    EXPECT_EQ(found.GetCalcSourceText(0), CString(u"逆算"));
    EXPECT_EQ(found.GetCalcSourceText(1), CString(u"逆算 (B, A)"));
    EXPECT_EQ(cl.GetCFbyIndex(0)->GetCalcSourceText(1), CString(u"入力値"));

    // Taking set number 2 out: its case has none, the case of the set
    // after it keeps that set.
    CCase onFirst, onSecond, onThird;
    onFirst.SetCFID(0);
    onSecond.SetCFID(1);
    onThird.SetCFID(2);
    const std::vector<CCase*> cases {&onFirst, &onSecond, &onThird, nullptr};
    const std::unique_ptr<SCF> taken = cl.RemoveCF(2, cases);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->m_c, 9);
    EXPECT_EQ(onFirst.GetCFID(), 0);
    EXPECT_EQ(onSecond.GetCFID(), -1);
    EXPECT_EQ(onThird.GetCFID(), 1);
    EXPECT_EQ(cl.GetC(onThird.GetCFID()), 8);
    EXPECT_EQ(cl.RemoveCFbyIndex(5, cases), nullptr);
    EXPECT_EQ(onThird.GetCFID(), 1);

    cl.DeleteAllCF(cases);
    EXPECT_EQ(cl.GetCFSize(), 0);
    EXPECT_EQ(onFirst.GetCFID(), -1);
    EXPECT_EQ(onThird.GetCFID(), -1);
}

TEST(CFList, ARenamedCaseIsRenamedInEverySetFoundFromIt)
{
    CConditionList cl;
    SCF found;
    found.m_kind = 1;
    found.m_cases.assign({CString(u"A"), CString(u"B")});
    cl.AddCF(found, 0, -1);
    found.m_cases.assign({CString(u"B")});
    cl.AddCF(found, 0, -1);
    cl.RevInfoCasename(CString(u"B"), CString(u"B2"));
    EXPECT_EQ(cl.GetRevCaseName(0, 0), CString(u"A"));
    EXPECT_EQ(cl.GetRevCaseName(0, 1), CString(u"B2"));
    EXPECT_EQ(cl.GetRevCaseName(1, 0), CString(u"B2"));
    EXPECT_EQ(cl.GetRevCaseCount(1), 1);
}
