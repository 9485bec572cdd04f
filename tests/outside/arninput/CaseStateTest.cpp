// The shapes a case makes active and shows, one by one: what the section
// draws and snaps to, the states moving down when the section loses a
// shape, and the case's Pr formula through its record.
#include "common/ArchiveBytes.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/ViewInf.h"

#include <gtest/gtest.h>

using namespace arn;

namespace {

// Two terrains, a stratum line, two water levels and three loads.
void CaseStateSite(CConditionList& cl)
{
    for (double top : {10.0, 12.0}) {
        CShape* t = cl.CreateShape(kTerrain, CString(u"地形"));
        t->Add(0, 0);
        t->Add(20, 0);
        t->Add(35, top);
        t->Add(60, top);
    }
    CShape* l = cl.CreateShape(kStratumLine, CString(u"地層線"));
    l->Add(0, -4);
    l->Add(60, -4);
    for (double y : {2.0, 3.0}) {
        CShape* w = cl.CreateShape(kWaterLevel, CString(u"水位"));
        w->Add(0, y);
        w->Add(60, y);
    }
    for (double x : {40.0, 45.0, 50.0}) {
        auto* load = static_cast<CSpOverLoad*>(cl.CreateShape(kOverLoad, CString(u"荷重")));
        load->m_x1 = x;
        load->m_x2 = x + 2;
        load->m_q1 = load->m_q2 = 10;
    }
}

int CaseStateLinesDrawn(const CConditionList& cl, const CCase& c)
{
    ViewInf v;
    v.m_ptRB = CPoint(800, 400);
    v.CalcScale(cl);
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);
    cl.Draw(&dc, v, &c);
    return rec.Count(DCRecord::Polyline);
}

} // namespace

TEST(CaseState, EachShapeIsShownOrHiddenOnItsOwn)
{
    CConditionList cl;
    CaseStateSite(cl);
    CCase c;
    const int all = CaseStateLinesDrawn(cl, c);

    // The recognised terrain alone: every terrain hidden, then one shown.
    c.SetVisible(kTerrain, false);
    c.SetVisible(kTerrain, 1, true);
    EXPECT_FALSE(c.IsVisible(kTerrain, 0));
    EXPECT_TRUE(c.IsVisible(kTerrain, 1));
    EXPECT_EQ(CaseStateLinesDrawn(cl, c), all - 1);

    // One water level hidden; the other one still snaps.
    c.SetVisible(kWaterLevel, 1, false);
    EXPECT_TRUE(c.IsVisible(kWaterLevel, 0));
    EXPECT_EQ(CaseStateLinesDrawn(cl, c), all - 2);
    double d = 0;
    EXPECT_EQ(cl.GetOnlineNear(CDPoint(10, 2.8), &c, d), CDPoint(10, 2));

    // Stratum lines are drawn whatever the case says of them.
    c.SetVisible(kStratumLine, 0, false);
    EXPECT_EQ(CaseStateLinesDrawn(cl, c), all - 2);

    // A copy keeps every state.
    const CCase copy(c);
    for (int kind : {kTerrain, kWaterLevel})
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(copy.IsVisible(kind, i), c.IsVisible(kind, i)) << kind << " " << i;
}

TEST(CaseState, ActiveShapesAndLoads)
{
    CConditionList cl;
    CaseStateSite(cl);
    CCase c;
    c.SetActive(kTerrain, 1, true);
    c.SetActive(kOverLoad, 2, false);
    c.SetActive(kOverLoad, 0, false);
    c.SetActive(kOverLoad, 0, false); // once only
    EXPECT_EQ(c.GetActiveKaju(), std::vector<int>({0, 2}));
    EXPECT_EQ(c.GetActiveKajuCount(cl), 2);
    EXPECT_TRUE(c.IsActive(kOverLoad, 2));
    EXPECT_FALSE(c.IsActive(kOverLoad, 1));
    EXPECT_TRUE(c.IsActive(kTerrain, 1));
    EXPECT_FALSE(c.IsActive(kTerrain, -1));
    c.SetInActive(kTerrain, 0); // not the active one: nothing changes
    EXPECT_EQ(c.GetActive(kTerrain), 1);
    c.SetInActive(kOverLoad, 0);
    EXPECT_EQ(c.GetActiveKaju(), std::vector<int>({2}));
    c.SetActive(kOverLoad, 1, true);
    EXPECT_EQ(c.GetActiveKaju(), std::vector<int>({1}));

    // The section loses load 0 and terrain 0: the states after them move down.
    c.SetActive(kOverLoad, 2, false);
    c.SetVisible(kOverLoad, 2, false);
    c.RemoveShapeIndex(kOverLoad, 0);
    EXPECT_EQ(c.GetActiveKaju(), std::vector<int>({0, 1}));
    EXPECT_FALSE(c.IsVisible(kOverLoad, 1));
    EXPECT_TRUE(c.IsVisible(kOverLoad, 2));
    c.RemoveShapeIndex(kTerrain, 0);
    EXPECT_EQ(c.GetActive(kTerrain), 0);
    c.RemoveShapeIndex(kTerrain, 0);
    EXPECT_EQ(c.GetActive(kTerrain), -1);

    // The section's shapes of the case: the one it uses, every one on the
    // input screen.
    c.SetActive(kWaterLevel, 1, true);
    std::vector<CShape*> shapes;
    EXPECT_EQ(c.GetShapeList(kWaterLevel, cl, shapes), 1);
    EXPECT_EQ(shapes[0], cl.GetShape(kWaterLevel, 1));
    CCase screen;
    screen.m_bInputScreen = 1;
    EXPECT_EQ(screen.GetShapeList(kWaterLevel, cl, shapes), 2);

    c.ResetStatusFlags();
    for (int kind = 0; kind < kShapeKinds; ++kind)
        EXPECT_EQ(c.GetActive(kind), -1) << kind;
    EXPECT_EQ(c.GetActiveKajuCount(cl), 0);
}

TEST(CaseState, TheRecordKeepsThePrFormula)
{
    CCase c;
    c.SetIsBunbo(1);
    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { c.Serialize(ar); });
    CCase back;
    ASSERT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(back.GetIsBunbo(), 1);
    EXPECT_EQ(testsupport::StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    // The third layout has no Pr formula: Pr is added to the resistance
    // (nor the side of the assumed Fs or the intercepts of the back-calculation).
    QByteArray third = bytes.left(bytes.size() - 8 - 16);
    third[0] = 3;
    CCase old;
    old.SetIsBunbo(1);
    ASSERT_TRUE(testsupport::LoadBytes(third, [&](CArchive& ar) { old.Serialize(ar); }));
    EXPECT_EQ(old.GetIsBunbo(), 0);
}

// The case keeps the title its CAD sheet was saved with; a file of the
// layout before has none, and a case without one is written in that layout.
TEST(CaseState, TheRecordKeepsTheCadTitle)
{
    CCase c;
    EXPECT_EQ(testsupport::StoreBytes([&](CArchive& ar) { c.Serialize(ar); }).at(0), 6);
    c.m_cadTitle = CString(u"谷埋め盛土 断面A");
    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { c.Serialize(ar); });
    CCase back;
    ASSERT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(back.m_cadTitle, c.m_cadTitle);
    const qsizetype title = testsupport::StoreBytes([&](CArchive& ar) { ar << c.m_cadTitle; }).size();
    QByteArray sixth = bytes.left(bytes.size() - title);
    sixth[0] = 6;
    CCase old;
    old.m_cadTitle = CString(u"前の題");
    ASSERT_TRUE(testsupport::LoadBytes(sixth, [&](CArchive& ar) { old.Serialize(ar); }));
    EXPECT_TRUE(old.m_cadTitle.IsEmpty());
}

TEST(CaseState, TheFsIsJudgedOnTheSideOfTheAssumedFsTheRecordKeeps)
{
    CCase c;
    c.m_assumedFs = 1.05;
    struct Row
    {
        int relation;
        double fs;
        bool valid;
    };
    const Row rows[] = {
        {0, 1.0, true},
        {0, 1.05, true},
        {0, 1.05 + 1e-12, true}, // round-off of a back-calculated Fs
        {0, 1.06, false},
        {1, 1.06, true},
        {1, 1.05, false},
        {1, 1.0, false},
        {0, -9e32, false},
        {1, -9e32, false},
        {2, 1.0, false},
        {2, 1.06, false},
    };
    for (const Row& r : rows) {
        c.m_nRelation = r.relation;
        EXPECT_EQ(c.IsValidFsArea(r.fs), r.valid) << r.relation << " " << r.fs;
    }
    c.m_assumedFs = -9e32;
    c.m_nRelation = 0;
    EXPECT_FALSE(c.IsValidFsArea(1.0));

    c.m_assumedFs = 1.2;
    c.m_nRelation = 1;
    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { c.Serialize(ar); });
    CCase back;
    ASSERT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(back.m_nRelation, 1);
    EXPECT_TRUE(back.IsValidFsArea(1.3));
    EXPECT_EQ(testsupport::StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    CCase copied(c);
    EXPECT_EQ(copied.m_nRelation, 1);
    // A case of the fourth layout lies at or below its assumed Fs.
    QByteArray fourth = bytes.left(bytes.size() - 4 - 16);
    fourth[0] = 4;
    CCase old;
    old.m_nRelation = 1;
    ASSERT_TRUE(testsupport::LoadBytes(fourth, [&](CArchive& ar) { old.Serialize(ar); }));
    EXPECT_EQ(old.m_nRelation, 0);
    EXPECT_EQ(old.m_assumedFs, 1.2);
}

TEST(CaseState, LoadsExistByFamilyAndState)
{
    CConditionList cl;
    CaseStateSite(cl);
    auto load = [&](int i) { return static_cast<CSpOverLoad*>(cl.GetShape(kOverLoad, i)); };
    load(0)->m_bSeismic = 0; // a surcharge of the normal state
    load(1)->m_nKind = CSpOverLoad::kArbit; // a deterrent force of both states
    load(1)->m_arbitS[0] = load(1)->m_arbitS[1] = load(1)->m_arbitT[0] = load(1)->m_arbitT[1] = 20;
    load(2)->m_bNormal = 0; // a surcharge of the seismic state
    struct Row
    {
        std::vector<int> active;
        bool surchargeN, surchargeQ, arbitN, arbitQ;
    };
    const Row rows[] = {
        {{}, false, false, false, false},
        {{0}, true, false, false, false},
        {{2}, false, true, false, false},
        {{1}, false, false, true, true},
        {{0, 1, 2}, true, true, true, true},
    };
    for (const Row& r : rows) {
        CCase c;
        c.SetActiveKaju(r.active);
        SCOPED_TRACE(r.active.size());
        EXPECT_EQ(c.IsExistLoad(true, 0, cl), r.surchargeN);
        EXPECT_EQ(c.IsExistLoad(true, 2, cl), r.surchargeQ);
        EXPECT_EQ(c.IsExistLoad(false, 0, cl), r.arbitN);
        EXPECT_EQ(c.IsExistLoad(false, 2, cl), r.arbitQ);
    }
    // A load without valid settings is none.
    CCase c;
    c.SetActiveKaju({0});
    load(0)->m_x2 = -9e32;
    EXPECT_FALSE(c.IsExistLoad(true, 0, cl));
}

TEST(CaseState, APartialCopyKeepsTheShapesAndLoadsOfTheCase)
{
    CCase from;
    from.SetCaseName(CString(u"掘削前"));
    from.m_nCalcType = CCase::kBishop;
    from.m_Kh = 0.2;
    from.m_PFs = {1.3, 1.1};
    from.m_Fs = {1.4, 1.05};
    from.SetActive(kTerrain, 1);
    from.SetActiveKaju({2});
    from.SetVisible(kWaterLevel, 0, false);
    from.m_bRepeat = 1;

    CCase to;
    to.SetCaseName(CString(u"掘削後"));
    to.SetActive(kTerrain, 0);
    to.SetActive(kWaterLevel, 1);
    to.SetActiveKaju({0, 1});
    to.CopyPartial(from, 0);
    EXPECT_EQ(to.m_nCalcType, CCase::kBishop);
    EXPECT_EQ(to.m_Kh, 0.2);
    EXPECT_EQ(to.m_PFs[0], 1.3);
    EXPECT_EQ(to.m_Fs[1], 1.05);
    EXPECT_EQ(to.GetCaseName(), CString(u"掘削後"));
    EXPECT_EQ(to.GetActive(kTerrain), 0);
    EXPECT_EQ(to.GetActive(kWaterLevel), 1);
    EXPECT_EQ(to.GetActiveKaju(), (std::vector<int> {0, 1}));
    EXPECT_TRUE(to.IsVisible(kWaterLevel, 0));
    EXPECT_EQ(to.m_bRepeat, 0);
}

TEST(CaseState, TheCasesOfACPhiSetAreFoundAmongTheOpenOnesByName)
{
    CConditionList cl;
    SCF set;
    set.m_cases.push_back(CString(u"ケース1"));
    set.m_cases.push_back(CString(u"ケース2"));
    const int id = cl.Add(set);
    CCase open1, other;
    open1.SetCaseName(CString(u"ケース1"));
    other.SetCaseName(CString(u"ケース3"));
    const std::vector<CCase*> open {&other, &open1};
    EXPECT_EQ(cl.GetRevCaseCount(id), 2);
    EXPECT_EQ(cl.GetRevCaseName(id, 1), CString(u"ケース2"));
    EXPECT_EQ(cl.GetRevCasePtr(id, 0, open), &open1);
    EXPECT_EQ(cl.GetRevCasePtr(id, 1, open), nullptr); // not open
    EXPECT_EQ(cl.GetRevCaseCount(id + 1), 0);
    EXPECT_EQ(cl.GetRevCaseName(id, 2), CString());
    EXPECT_EQ(cl.GetRevCasePtr(-1, 0, open), nullptr);
}
