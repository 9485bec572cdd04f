// The C-φ list of the back-calculation: sets added, replaced, matched by
// the way they were found, and taken out with the cases following.
#include "common/ArchiveBytes.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"

#include <gtest/gtest.h>

using namespace arn;

// One list is carried through all the steps, so each expected index depends on the calls before
// it. Indexes count from 0, while RemoveCF takes a set number counted from 1.
TEST(CFList, SetsAreAddedReplacedMatchedAndRemovedWithTheirCases)
{
    CConditionList cl;
    // AddCF returns the index of the set; one given only C and φ gets kind 0, an entered value.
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
    // The two sets added from found count here, the entered one at index 0 does not.
    EXPECT_EQ(cl.GetCountSameCalcInCFList(1), 2);
    EXPECT_EQ(cl.GetCFbyIndex(3), nullptr);

    // The same kind from the same cases, in any order, from the index on.
    SCF again = found;
    again.m_cases.assign({CString(u"A"), CString(u"B")});
    // A different C does not prevent a match: only the kind and the case names decide.
    again.m_c = 9;
    // Searching from 0 gives 1, the first match; from 2 it gives the equal set at 2; from 3, past
    // the last set, it gives -1.
    EXPECT_EQ(cl.GetSameParamCF(again, 0), 1);
    EXPECT_EQ(cl.GetSameParamCF(again, 2), 2);
    EXPECT_EQ(cl.GetSameParamCF(again, 3), -1);
    again.m_cases.push_back(CString(u"C"));
    EXPECT_EQ(cl.GetSameParamCF(again, 0), -1);
    // Mode 2 at a set replaces it.
    EXPECT_EQ(cl.AddCF(again, 2, 1), 1);
    EXPECT_EQ(cl.GetC(1), 9);
    // Still three sets, since the replacement took over index 1 with C 9 in place of 8.
    EXPECT_EQ(cl.GetCFSize(), 3);

    // Argument 1 appends the case names in their stored order, B before A; an entered set has no
    // names to append.
    EXPECT_EQ(found.GetCalcSourceText(0), CString(u"逆算"));
    EXPECT_EQ(found.GetCalcSourceText(1), CString(u"逆算 (B, A)"));
    EXPECT_EQ(cl.GetCFbyIndex(0)->GetCalcSourceText(1), CString(u"入力値"));

    // Taking set number 2 out: its case has none, the case of the set
    // after it keeps that set.
    CCase onFirst, onSecond, onThird;
    onFirst.SetCFID(0);
    onSecond.SetCFID(1);
    onThird.SetCFID(2);
    // The null entry checks that a gap in the case list is passed over.
    const std::vector<CCase*> cases {&onFirst, &onSecond, &onThird, nullptr};
    // Number 2 is index 1, so the case on 1 drops to -1, the one on 2 moves to 1 and the one on 0
    // stays. The caller owns the set taken out.
    const std::unique_ptr<SCF> taken = cl.RemoveCF(2, cases);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->m_c, 9);
    EXPECT_EQ(onFirst.GetCFID(), 0);
    EXPECT_EQ(onSecond.GetCFID(), -1);
    EXPECT_EQ(onThird.GetCFID(), 1);
    // The renumbered index still leads to the set with C 8, the one this case had before.
    EXPECT_EQ(cl.GetC(onThird.GetCFID()), 8);
    // Only two sets are left, so index 5 removes nothing and must not shift any case.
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
    // B occurs second in one set and alone in the other; both places change, while A and the
    // number of names stay.
    cl.RevInfoCasename(CString(u"B"), CString(u"B2"));
    EXPECT_EQ(cl.GetRevCaseName(0, 0), CString(u"A"));
    EXPECT_EQ(cl.GetRevCaseName(0, 1), CString(u"B2"));
    EXPECT_EQ(cl.GetRevCaseName(1, 0), CString(u"B2"));
    EXPECT_EQ(cl.GetRevCaseCount(1), 1);
}

TEST(CFList, ASetKeepsHowItWasFoundWithCopiesOfItsCasesAndAnOlderRecordReadsAsEntered)
{
    CCase a;
    a.SetCaseName(CString(u"A"));
    a.m_nCalcType = CCase::kBishop;
    a.m_assumedFs = 1.05;
    a.m_revC0 = 12.5;
    a.m_revTanPhi0 = 0.4;
    SCF set;
    set.m_kind = 1;
    set.m_c = 6;
    set.m_phi = 20;
    set.m_word = CString(u"備考");
    // Takes the calculation type over from the case, which is what IsSameCalc tells apart further
    // down.
    set.SetCalcIdentity(a);
    set.m_nQuake = 2;
    set.m_nSource = 1;
    set.m_bTwoCase = 1;
    set.m_bCInput = 0;
    // The input values differ from the adopted 6 and 20, so a record that mixed up the two pairs
    // would be noticed.
    set.m_inputC = 5.5;
    set.m_inputPhi = 21;
    set.AddCase(a);
    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { set.Serialize(ar); });
    SCF back;
    ASSERT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(back.m_nCalcType, CCase::kBishop);
    EXPECT_EQ(back.m_nQuake, 2);
    EXPECT_EQ(back.m_nSource, 1);
    EXPECT_EQ(back.m_bTwoCase, 1);
    EXPECT_EQ(back.m_bCInput, 0);
    EXPECT_EQ(back.m_inputC, 5.5);
    EXPECT_EQ(back.m_inputPhi, 21);
    EXPECT_EQ(back.m_word, CString(u"備考"));
    ASSERT_EQ(back.GetCaseCount(), 1);
    EXPECT_EQ(back.GetCase(0)->GetCaseName(), CString(u"A"));
    EXPECT_EQ(back.GetCase(0)->m_assumedFs, 1.05);
    EXPECT_EQ(back.GetCase(0)->m_revC0, 12.5);
    EXPECT_EQ(back.GetCase(0)->m_revTanPhi0, 0.4);
    // A copy of the set has copies of its own.
    SCF copy = back;
    // Renaming the case in the copy would show in back as well if the two sets shared it.
    copy.GetCase(0)->SetCaseName(CString(u"X"));
    EXPECT_EQ(back.GetCase(0)->GetCaseName(), CString(u"A"));

    // A set of the first layout: names only, its C and φ both input and adopted.
    const QByteArray old = testsupport::StoreBytes([](CArchive& ar) {
        ar << int32_t(1) << CString(u"旧") << 7.5 << 22.0 << int32_t(1) << CString() << int32_t(1) << CString(u"A");
    });
    SCF entered;
    ASSERT_TRUE(testsupport::LoadBytes(old, [&](CArchive& ar) { entered.Serialize(ar); }));
    EXPECT_EQ(entered.m_c, 7.5);
    EXPECT_EQ(entered.m_phi, 22);
    EXPECT_EQ(entered.m_inputC, 7.5);
    EXPECT_EQ(entered.m_inputPhi, 22);
    EXPECT_EQ(entered.m_nSource, 0);
    EXPECT_EQ(entered.m_bCInput, 1);
    // Names and case copies are kept separately: the old record supplies the name A but no copy,
    // hence the count of 0.
    EXPECT_EQ(entered.m_cases.Find(CString(u"A")), 0);
    EXPECT_EQ(entered.GetCaseCount(), 0);
    // It belongs to no calculation, so every calculation's list shows it.
    EXPECT_TRUE(entered.IsSameCalc(a));
    CCase other;
    other.m_nCalcType = CCase::kJanbu;
    EXPECT_FALSE(set.IsSameCalc(other));
}

TEST(CFList, UnusedSetsAreDisposedAndTheCasesOfTheOthersFollow)
{
    CConditionList cl;
    // C is the index plus 1, so the C value later shows which set a case ended up with.
    for (double c : {1.0, 2.0, 3.0, 4.0})
        cl.AddCF(c, 30);
    CCase open, saved, none;
    open.SetCFID(1);
    saved.SetCFID(3);
    const std::vector<CCase*> users {&open, &saved, &none};
    // Indexes 0 and 2 have no user and go, which makes 2 removed; 1 becomes 0 and 3 becomes 1.
    EXPECT_EQ(cl.DisposeCFlist(users), 2);
    ASSERT_EQ(cl.GetCFSize(), 2);
    EXPECT_EQ(open.GetCFID(), 0);
    EXPECT_EQ(saved.GetCFID(), 1);
    EXPECT_EQ(cl.GetC(open.GetCFID()), 2);
    EXPECT_EQ(cl.GetC(saved.GetCFID()), 4);
    EXPECT_EQ(none.GetCFID(), -1);
    // With no users at all, the remaining two sets count as unused.
    EXPECT_EQ(cl.DisposeCFlist({}), 2);
    EXPECT_EQ(cl.GetCFSize(), 0);
}
