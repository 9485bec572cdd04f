// The judgement run: the state of every row before the judgement, and whole
// points judged under each standard and stored.
#include "PointFixture.h"

#include "../model/RecordArchive.h"
#include "model/Data.h"
#include "model/CoreCommon.h"

#include <functional>
#include <gtest/gtest.h>

using namespace pointfixture;

namespace {

constexpr double B = BLANK_DOUBLE;

// Keeps the inputs that CalcAll takes by pointer alive for one run. quake is a reference into
// common.m_PrmQuake, so a change made through it reaches the run by way of &project.common. A
// copied Project would still refer to the quake of the one it was copied from.
struct Project
{
    CData data;
    CCoreCommon common;
    CPrmQuake& quake = common.m_PrmQuake;

    explicit Project(int type)
    {
        data.Default();
        quake.type = type;
        // The type is set before this call so that the defaults are made with it in place, and M
        // is assigned afterwards so that 7.5 stands whatever the defaults put there.
        quake.ChangedDefault();
        quake.M = 7.5;
    }
};

// Sand down to 12 m in three layers, water at 1 m, a boring row and one
// test interval every metre down to 10 m.
std::unique_ptr<CPrmAnapack> Column(int type)
{
    // Rows are counted from 0, so row i lies at i + 1 m: row 2 is at 3 m with N 10, in layer 0,
    // and row 5 is at 6 m in layer 1. The cases below depend on these positions.
    auto p = MakePoint(type, 1.0, {{4.0, 18, 19, 0}, {8.0, 18, 19, 0}, {12.0, 18, 19, 0}},
        {{1, 6}, {2, 8}, {3, 10}, {4, 12}, {5, 14}, {6, 16}, {7, 18}, {8, 20}, {9, 22}, {10, 24}});
    // Test i - 1 gets depth i, so test 2 shares its 3 m with boring row 2 and has FC 15. An edit
    // of test 2 therefore shows up in the state of row 2.
    for (int i = 1; i <= 12; ++i) {
        tagTEST* t = p->test().AddNew();
        t->depth = i;
        t->FC = 12.0 + i;
        t->Ip = 5.0;
        t->D50 = 0.25;
        t->D10 = 0.02;
    }
    p->AnaID() = 1;
    p->ID() = 0;
    // The building standards take the accelerations entered with the point.
    p->SetAmax(0, 200.0);
    p->SetAmax(1, 350.0);
    p->UpdatePlan(true);
    return p;
}

// Gives -99 when the slot or the row does not exist. No case expects that value, so a missing
// result fails the comparison instead of dereferencing null.
int StateOf(CPrmAnapack& p, int slot, int row)
{
    const CPrmLiquid* liq = p.pLiquid(slot);
    return liq != nullptr && liq->GetAt(row) != nullptr ? liq->GetAt(row)->state : -99;
}

} // namespace

// Each case builds a new project and point, makes one edit and compares the state code of one row
// in slot 0. The first case edits nothing and gets 20, which ties a different code in the other
// type 5 cases to their edits.
TEST(Run, RowStatesBeforeTheJudgement)
{
    using Edit = std::function<void(CPrmAnapack&, Project&)>;
    struct Case
    {
        const char* name;
        int type, row, state;
        Edit edit;
    } cases[] = {
        {"judged", 5, 2, 20, [](CPrmAnapack&, Project&) {}},
        {"above the water", 5, 0, 4, [](CPrmAnapack&, Project&) {}},
        {"no water level", 5, 2, 0, [](CPrmAnapack& p, Project&) { p.hw() = B; }},
        {"water deeper than 10 m", 5, 2, 1, [](CPrmAnapack& p, Project&) { p.hw() = 10.5; }},
        {"below the base ground", 5, 5, 3, [](CPrmAnapack& p, Project&) { p.BaseIDInspect() = 0; }},
        {"non-liquefiable layer", 5, 2, 17,
            [](CPrmAnapack& p, Project&) {
                p.SoilInspect().bInpExam() = 1;
                p.SoilInspect().GetAt(0)->exam = 1;
            }},
        {"FC and Ip", 5, 2, 9,
            [](CPrmAnapack& p, Project&) {
                // Both values are raised from the column's 15 and 5, with which the same row is
                // judged.
                p.test().GetAt(2)->FC = 40;
                p.test().GetAt(2)->Ip = 20;
            }},
        {"FC, Ip and Cc", 3, 2, 9,
            [](CPrmAnapack& p, Project&) {
                p.test().GetAt(2)->FC = 40;
                p.test().GetAt(2)->Ip = 20;
                p.test().GetAt(2)->Cc = 12;
            }},
        {"D50", 5, 2, 10, [](CPrmAnapack& p, Project&) { p.test().GetAt(2)->D50 = 12; }},
        {"D10", 5, 2, 11, [](CPrmAnapack& p, Project&) { p.test().GetAt(2)->D10 = 2; }},
        // Rock entered as examined: excluded, and its judge flag is off once
        // another rule has given the row its own code.
        {"rock", 5, 2, 13,
            [](CPrmAnapack& p, Project&) {
                p.SoilInspect().bInpExam() = 1;
                p.SoilInspect().GetAt(0)->age = 2;
                // A D50 of 12 alone gives code 10 in the case above. Together with age 2 and the
                // examined flag the row must report 13, so the rock code takes precedence.
                p.test().GetAt(2)->D50 = 12;
            }},
        {"rock is not liquefiable by default", 5, 2, 17,
            [](CPrmAnapack& p, Project&) { p.SoilInspect().GetAt(0)->age = 2; }},
        {"no N", 5, 2, 5, [](CPrmAnapack& p, Project&) { p.BoringInspect().GetAt(2)->N = B; }},
        {"no age", 5, 2, 19, [](CPrmAnapack& p, Project&) { p.SoilInspect().GetAt(0)->age = -1; }},
        {"no FC", 5, 2, 19, [](CPrmAnapack& p, Project&) { p.test().GetAt(2)->FC = B; }},
        {"no D50", 5, 2, 19, [](CPrmAnapack& p, Project&) { p.test().GetAt(2)->D50 = B; }},
        {"no D50 is fine for buildings", 3, 2, 20, [](CPrmAnapack& p, Project&) { p.test().GetAt(2)->D50 = B; }},
        {"no test row", 5, 2, 19, [](CPrmAnapack& p, Project&) { p.test().RemoveAll(); }},
        {"gravel of D50 0 by the soil-type method", 5, 2, 19,
            [](CPrmAnapack& p, Project&) {
                p.SoilInspect().GetAt(0)->soilType = 2;
                // Zero is a number, not a blank, yet with this soil type and method the row ends
                // with the same 19 as one whose D50 is missing.
                p.test().GetAt(2)->D50 = 0;
                p.SetCalcNaFlg(1);
            }},
        {"no wet unit weight", 5, 2, 19, [](CPrmAnapack& p, Project&) { p.SoilInspect().GetAt(0)->gmt = B; }},
        {"slot not ready", 5, 2, 19,
            [](CPrmAnapack& p, Project&) {
                // The column leaves Khg alone and is still judged. Here the flag marks it as
                // entered while the value is blank, and the row gets 19.
                p.SetbInpKhg(1);
                p.SetKhg(0, B);
            }},
        {"building slot without Amax", 3, 2, 19,
            [](CPrmAnapack& p, Project&) {
                p.SetbInpAmax(1);
                p.SetAmax(0, B);
            }},
        {"removed by the cut", 5, 1, 16,
            [](CPrmAnapack& p, Project&) {
                p.SetModel(2);
                // Row 1 at 2 m lies within the 2.5 m cut; row 2 at 3 m would lie below it, which
                // is why this case looks at row 1.
                p.SetDelH(2.5);
            }},
        {"judge flag cleared by the user", 5, 2, 6,
            [](CPrmAnapack& p, Project&) {
                p.bInpDoJudge() = 1;
                // The flag is written straight into the plan, so 6 is reached only if it survives
                // the UpdatePlan(false) that follows the edit.
                p.BoringPlan().GetAt(2)->bJudge = 0;
            }},
        {"excluded but judged on request", 5, 2, 21,
            [](CPrmAnapack& p, Project&) {
                // This D50 would exclude the row with code 10. The requested judgement turns that
                // into 21, which stays distinct from the 20 of an ordinary judged row.
                p.test().GetAt(2)->D50 = 12;
                p.bInpDoJudge() = 1;
                p.BoringPlan().GetAt(2)->bJudge = 1;
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project project(c.type);
        auto p = Column(c.type);
        c.edit(*p, project);
        // Most edits touch the inspected data, so the plan has to be brought up to date before
        // CalcAll works on it.
        p->UpdatePlan(false);
        p->CalcAll(&project.common, &project.data);
        EXPECT_EQ(StateOf(*p, 0, c.row), c.state);
    }
}

TEST(Run, EveryStandardJudgedStoredAndLoaded)
{
    for (int type = 0; type < 10; ++type) {
        SCOPED_TRACE(type);
        Project project(type);
        project.quake.bDcyCalc = 1;
        auto p = Column(type);
        p->SetModel(1);
        AddLayers(p->PlusSoil(), {{1.5, 19, 19, 9}});
        // Column already updated the plan, but the model and the added layer came later, so it is
        // updated again.
        p->UpdatePlan(true);
        p->CalcAll(&project.common, &project.data);

        EXPECT_EQ(p->Inspet().bCalcSoil(), 1);
        EXPECT_EQ(p->Inspet().bCalcLiquid(), 1);
        // GetSlots fills the front of this array and returns the count. Entries from n on stay
        // uninitialised, so the loops stop at n.
        int slotList[3];
        const int n = CPrmAnapack::GetSlots(type, slotList);
        int judged = 0;
        for (int k = 0; k < n; ++k) {
            const CPrmLiquid* liq = p->pLiquid(slotList[k]);
            ASSERT_NE(liq, nullptr);
            // A slot whose quake is switched off, and every slot of type 4, still has its result
            // object but holds no rows.
            if (!project.quake.bQuake[slotList[k]] || type == 4) {
                EXPECT_EQ(liq->GetSize(), 0) << slotList[k];
                continue;
            }
            ASSERT_EQ(liq->GetSize(), 10);
            for (int i = 0; i < liq->GetSize(); ++i)
                if (liq->GetAt(i)->state == 20) {
                    ++judged;
                    EXPECT_GT(liq->GetAt(i)->FL, 0.0) << i;
                    EXPECT_TRUE(liq->GetAt(i)->judge == 1 || liq->GetAt(i)->judge == 2);
                }
            EXPECT_TRUE(IsValidValue(liq->PL())) << slotList[k];
        }
        EXPECT_EQ(judged > 0, type != 4);
        if (type == 0) {
            // Slot numbers need not start at 0, hence the lookups through slotList rather than by
            // k.
            EXPECT_EQ(p->pLiquid(0), nullptr);
            EXPECT_TRUE(IsValidValue(p->Plan().Khg(3)));
        }
        if (type == 3 || type == 9) {
            // The static_cast is unchecked and relies on these two types creating rows of this
            // class, so it must stay inside the branch.
            const auto* row = static_cast<const CPrmLiqResArch*>(p->pLiquid(1)->GetAt(5));
            EXPECT_TRUE(IsValidValue(row->Dcy));
        }
        if (p->pResDE(0) != nullptr && project.quake.bQuake[0]) {
            EXPECT_GT(p->pResDE(0)->GetSizeAveSoil(), 0);
        }
        EXPECT_TRUE(IsValidValue(p->SoilPlan().GetAt(1)->aveN));
        // The building and harbour standards have no velocity formula.
        EXPECT_EQ(IsValidValue(p->Plan().TG()), type != 3 && type != 4 && type != 9);

        const QByteArray bytes
            = testsupport::StoreBytes([&](CArchive& ar) { p->Store(ar, recordarchive::kCurrentVersion); });
        CPrmAnapack back(type);
        EXPECT_TRUE(
            testsupport::LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, recordarchive::kCurrentVersion, type); }));
        // Storing the loaded point again gives the same bytes: every result
        // came back.
        EXPECT_EQ(
            testsupport::StoreBytes([&](CArchive& ar) { back.Store(ar, recordarchive::kCurrentVersion); }), bytes);
        for (int k = 0; k < n; ++k) {
            const CPrmLiquid* liq = p->pLiquid(slotList[k]);
            EXPECT_EQ(back.pLiquid(slotList[k])->PL(), liq->PL());
            for (int i = 0; i < liq->GetSize(); ++i)
                EXPECT_EQ(back.pLiquid(slotList[k])->GetAt(i)->FL, liq->GetAt(i)->FL);
        }
    }
}

TEST(Run, EnteredShearStrainsSurviveTheRun)
{
    Project project(9);
    project.quake.bDcyCalc = 1;
    auto p = Column(9);
    p->CalcAll(&project.common, &project.data);
    // The first run is needed to create the rows; only then is there a row to enter a strain in.
    auto* row = static_cast<CPrmLiqResArch*>(p->pLiquid(0)->GetAt(5));
    ASSERT_EQ(row->state, 20);
    row->Gmcy = 3.0;
    p->bInpGmcy() = 1;
    p->CalcAll(&project.common, &project.data);
    // The row is fetched again because the second run may have rebuilt the list, leaving the old
    // pointer dangling.
    row = static_cast<CPrmLiqResArch*>(p->pLiquid(0)->GetAt(5));
    EXPECT_DOUBLE_EQ(row->Gmcy, 3.0);
    // Dcy must follow from the entered strain: a thickness of 1.0 times 3.0 gives 3.0, already on
    // the 0.1 pitch.
    EXPECT_DOUBLE_EQ(row->Dcy, RoundToPitchBias(p->BoringPlan().GetAt(5)->thickness * 3.0, 0.1, 1e-6));
}

// With gmw blank, CalcAll must leave the soil flag at 0, the liquefaction list empty but present,
// and TG blank.
TEST(Run, NothingWithoutCommonConditions)
{
    Project project(5);
    project.quake.gmw = B; // the common conditions allow no calculation
    auto p = Column(5);
    p->CalcAll(&project.common, &project.data);
    EXPECT_EQ(p->Inspet().bCalcSoil(), 0);
    EXPECT_EQ(p->pLiquid(0)->GetSize(), 0);
    EXPECT_EQ(p->Plan().TG(), B);
}
