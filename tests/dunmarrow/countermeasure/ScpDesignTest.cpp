// The sand-compaction-pile design: its formulas, the re-judgement on copies
// of a real analysis point and the stored result.
#include "common/ArchiveBytes.h"
#include "countermeasure/MesSoil.h"
#include "countermeasure/scp/PrmMesScpRes.h"
#include "dunmarrow/liquefaction/PointFixture.h"
#include "framework/Exception.h"
#include "liquefaction/PrmLiqRes.h"
#include "model/CoreCommon.h"
#include "model/Data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

using namespace pointfixture;

namespace {

constexpr double B = BLANK_DOUBLE;

struct Project
{
    CData data;
    CCoreCommon common;

    explicit Project(int type)
    {
        data.Default();
        common.m_PrmQuake.type = type;
        common.m_PrmQuake.ChangedDefault();
        common.m_PrmQuake.M = 7.5;
    }
};

// Sand to 12 m in three layers, water at 1 m (or as given), a boring row and
// a soil test every metre down to 10 m, judged.
std::unique_ptr<CPrmAnapack> Column(Project& project, int type, double water = 1.0)
{
    auto p = MakePoint(type, water, {{4.0, 18, 19, 0}, {8.0, 18, 19, 0}, {12.0, 18, 19, 0}},
        {{1, 6}, {2, 8}, {3, 10}, {4, 12}, {5, 14}, {6, 16}, {7, 18}, {8, 20}, {9, 22}, {10, 24}});
    for (int i = 1; i <= 12; ++i) {
        tagTEST* t = p->test().AddNew();
        t->depth = i;
        t->FC = 12.0 + i;
        t->Ip = 5.0;
        t->D50 = 0.25;
        t->D10 = 0.02;
    }
    p->AnaID() = 1;
    p->SetAmax(0, 200.0);
    p->SetAmax(1, 350.0);
    p->UpdatePlan(true);
    p->CalcAll(&project.common, &project.data);
    return p;
}

CPrmMesScp Params(double top, double bottom)
{
    CPrmMesScp m;
    m.anaID = 1;
    m.depthUp = top;
    m.depthDw = bottom;
    m.ds = 700.0;
    m.targetFL = 1.0;
    return m;
}

// Every field equal to 1e-9 (the rounded values are multiples of 0.001).
bool SameRow(const tagMSCP_AS& a, const tagMSCP_AS& b)
{
    const double x[]
        = {a.N0, a.targetN, a.sigmaVb, a.emax, a.emin, a.Dr0, a.e0, a.Dr1, a.e1, a.as, a.beta, a.N1d, a.deltaNf, a.Rc};
    const double y[]
        = {b.N0, b.targetN, b.sigmaVb, b.emax, b.emin, b.Dr0, b.e0, b.Dr1, b.e1, b.as, b.beta, b.N1d, b.deltaNf, b.Rc};
    for (size_t i = 0; i < std::size(x); ++i)
        if (std::fabs(x[i] - y[i]) > 1e-9)
            return false;
    return true;
}

std::vector<double> PlannedN(CPrmAnapack* p)
{
    std::vector<double> n;
    for (int i = 0; i < p->BoringPlan().GetSize(); ++i)
        n.push_back(p->BoringPlan().GetAt(i)->N);
    return n;
}

} // namespace

TEST(ScpDesign, Formulas)
{
    CPrmMesScpRes r;
    EXPECT_DOUBLE_EQ(CPrmMesScpRes::CalcCrsSecAs(500.0), 0.1963);
    EXPECT_EQ(CPrmMesScpRes::CalcCrsSecAs(B), B);

    struct Pitch
    {
        int haichi;
        double x2, as, step, x1;
    } pitches[] = {
        {0, B, 0.2, B, 0.991},
        {0, B, 0.2, 0.1, 0.9},
        {0, B, 0.2, 0.0, 0.991},
        {0, B, 0.2, -1.0, 0.991},
        {0, B, 0.1963, 0.1, 1.0}, // exactly one step: not cut to 0.9
        {1, B, 0.2, B, 1.065},
        {2, B, 0.2, B, B},
        {2, 2.0, 0.25, B, 0.393},
        {0, B, 0.0, B, B},
        {0, B, B, B, B},
        {3, B, 0.2, B, 0.0},
    };
    for (const Pitch& c : pitches) {
        r.haichi = c.haichi;
        r.x2 = c.x2;
        EXPECT_DOUBLE_EQ(r.CalcDasetuX1(0.1963, c.as, c.step), c.x1) << c.haichi << " " << c.as << " " << c.step;
    }
    r.haichi = 0;
    EXPECT_DOUBLE_EQ(r.CalcChikan(0.1963, 0.9), 0.242);
    EXPECT_EQ(r.CalcChikan(0.1963, B), B);
    r.haichi = 1;
    EXPECT_DOUBLE_EQ(r.CalcChikan(0.1963, 0.9), 0.28);

    EXPECT_DOUBLE_EQ(CPrmMesScpRes::calc_ru(2.0), 0.008);
    EXPECT_DOUBLE_EQ(CPrmMesScpRes::calc_ru(1.0), 1.0);
    EXPECT_DOUBLE_EQ(CPrmMesScpRes::calc_ru(B), 1.0);

    r.faiFormula = 0;
    EXPECT_DOUBLE_EQ(r.calc_fai(8.0, 10.0), 32.1);
    EXPECT_EQ(r.calc_fai(B, 10.0), B);
    EXPECT_EQ(r.calc_fai(8.0, 0.0), B);
    r.faiFormula = 1;
    EXPECT_DOUBLE_EQ(r.calc_fai(5.0, B), 25.0);
    EXPECT_DOUBLE_EQ(r.CalcFai(5.0), 25.0);
    EXPECT_EQ(CPrmMesScpRes::calc_fai(6, 5.0), B);
    EXPECT_EQ(CPrmMesScpRes::calc_fai(2, -1.0), B);

    // "FL＞" raises a row at the target, "FL≧" does not; a blank FL never.
    EXPECT_TRUE(CPrmMesScpRes::IsBelowTarget(1.0, 1.0, false));
    EXPECT_FALSE(CPrmMesScpRes::IsBelowTarget(1.0, 1.0, true));
    EXPECT_TRUE(CPrmMesScpRes::IsBelowTarget(0.99, 1.0, true));
    EXPECT_FALSE(CPrmMesScpRes::IsBelowTarget(1.01, 1.0, false));
    EXPECT_FALSE(CPrmMesScpRes::IsBelowTarget(B, 1.0, false));
}

TEST(ScpDesign, RatioRowsOfMethodsCAndD)
{
    // One row at 3 m: N 10 as surveyed, 15 planned, σ'vb 98, FC by case.
    struct Case
    {
        double fc;
        int design;
        tagMSCP_AS want;
        double planned = 15.0;
    };
    tagMSCP_AS c10, d10, c0, dBlank;
    c10.N0 = d10.N0 = 10.0;
    c10.targetN = d10.targetN = 15.0;
    c10.sigmaVb = d10.sigmaVb = 98.0;
    c10.emax = d10.emax = 1.2;
    c10.emin = d10.emin = 0.68;
    c10.beta = 0.54;
    c10.Dr0 = 50.932;
    c10.e0 = 0.935;
    c10.N1d = 19.259;
    c10.Dr1 = 70.682;
    c10.e1 = 0.832;
    c10.as = 0.053;
    d10.deltaNf = 6.0;
    d10.Dr0 = 64.425;
    d10.e0 = 0.865;
    d10.Rc = 0.59;
    d10.Dr1 = 73.808;
    d10.e1 = 0.816;
    d10.as = 0.045;
    // FC 0: no β, so no N1' and no ratio.
    c0.N0 = 10.0;
    c0.targetN = 15.0;
    c0.sigmaVb = 98.0;
    c0.emax = 1.0;
    c0.emin = 0.6;
    c0.Dr0 = 50.932;
    c0.e0 = 0.796;
    // FC blank under method D: only the N values and the overburden.
    dBlank.N0 = 10.0;
    dBlank.targetN = 15.0;
    dBlank.sigmaVb = 98.0;
    // Planned N 40 by method D: Dr1 = 21·√(40/1.7 + 6/1.7) = 109.2 % lies
    // beyond the densest state, which bounds it: Dr1 100 %, e1 = emin and
    // as = (0.865 - 0.68)/(1.865 × 0.59) = 0.168. Method C keeps its values.
    tagMSCP_AS d40 = d10, c40 = c10;
    d40.targetN = c40.targetN = 40.0;
    d40.Dr1 = 100.0;
    d40.e1 = 0.68;
    d40.as = 0.168;
    c40.N1d = 65.556;
    c40.Dr1 = 130.407;
    c40.e1 = 0.522;
    c40.as = 0.213;
    const Case cases[]
        = {{10.0, 0, c10}, {10.0, 1, d10}, {0.0, 0, c0}, {B, 1, dBlank}, {10.0, 1, d40, 40.0}, {10.0, 0, c40, 40.0}};
    for (const Case& c : cases) {
        auto p = MakePoint(5, 1.0, {{5.0, 18, 19, 9}}, {{3.0, 10}});
        p->BoringPlan().GetAt(0)->N = c.planned;
        p->BoringPlan().GetAt(0)->soilIndex = 0;
        p->pLiquid(0)->SetSize(1);
        p->pLiquid(0)->GetAt(0)->SgmvN = 98.0;
        tagTEST* t = p->test().AddNew();
        t->depth = 5.0;
        t->FC = c.fc;
        CPrmMesScpRes r;
        r.design = c.design;
        const tagMSCP_AS row = r.CalcAsRow(*p, 0);
        EXPECT_TRUE(SameRow(row, c.want)) << c.fc << " " << c.design << " N " << c.planned << ": as " << row.as
                                          << " e0 " << row.e0 << " Dr1 " << row.Dr1;

        // A row in no layer is all blank.
        p->BoringPlan().GetAt(0)->soilIndex = -1;
        EXPECT_TRUE(SameRow(r.CalcAsRow(*p, 0), tagMSCP_AS()));
    }
}

TEST(ScpDesign, RangeCopyOfTheAnalysisPoint)
{
    Project project(5);
    struct Case
    {
        const char* name;
        double top, bottom;
        std::vector<double> depths;
        std::vector<const char16_t*> labels;
        int base;
        int pinned;
    } cases[] = {
        {"both on boundaries", 4.0, 8.0, {4, 8, 12}, {u"1層", u"2層", u"3層"}, 2, 0},
        {"bottom inside a layer", 4.0, 6.0, {4, 6, 8, 12}, {u"1層", u"", u"2層", u"3層"}, 3, 1},
        {"bottom below the last layer", 4.0, 14.0, {4, 8, 12, 14}, {u"1層", u"2層", u"3層", u""}, 2, 1},
        {"top in the first layer", 2.0, 8.0, {2, 4, 8, 12}, {u"", u"1層", u"2層", u"3層"}, 3, 1},
    };
    for (const Case& c : cases) {
        auto p = Column(project, 5);
        p->BaseIDInspect() = 2;
        auto before = std::make_unique<CPrmAnapack>(5);
        before->Copy(*p);
        CPrmMesScp m = Params(c.top, c.bottom);
        CPrmMesScpRes r;
        ASSERT_TRUE(r.CalcScp(m, p.get(), 5, &project.common, &project.data, nullptr)) << c.name;
        EXPECT_TRUE(p->IsSame(*before)) << c.name;
        CPrmAnapack* copy = r.GetAnalyze();
        ASSERT_NE(copy, nullptr);
        const CPrmSoil& soil = copy->SoilPlan();
        ASSERT_EQ(soil.GetSize(), int(c.depths.size())) << c.name;
        for (int i = 0; i < soil.GetSize(); ++i) {
            EXPECT_DOUBLE_EQ(soil.GetAt(i)->depth, c.depths[size_t(i)]) << c.name << " " << i;
            EXPECT_EQ(soil.GetAt(i)->label, CString(c.labels[size_t(i)])) << c.name << " " << i;
        }
        EXPECT_EQ(copy->BaseIDInspect(), c.base) << c.name;
        EXPECT_EQ(copy->Plan().bInpKhg(), c.pinned) << c.name;
        // The planned rows inside the range are marked.
        for (int i = 0; i < copy->BoringPlan().GetSize(); ++i) {
            const double d = copy->BoringPlan().GetAt(i)->depth;
            EXPECT_EQ(copy->BoringPlan().GetAt(i)->bImproved, d > c.top && d <= c.bottom ? 1 : 0) << c.name << d;
        }
    }
}

TEST(ScpDesign, DesignOfARealPoint)
{
    Project project(5);
    auto p = Column(project, 5);
    auto before = std::make_unique<CPrmAnapack>(5);
    before->Copy(*p);
    // The rows of the range (3 to 6 m) have FL 1.29 to 1.41.
    CPrmMesScp m = Params(2.5, 6.5);
    m.targetFL = 1.6;
    m.bInpFai = 1;
    CPrmMesScpRes r;
    ASSERT_TRUE(r.CalcScp(m, p.get(), 5, &project.common, &project.data, nullptr));
    EXPECT_TRUE(p->IsSame(*before));
    EXPECT_EQ(m.bInpFai, 0);
    EXPECT_TRUE(r.bCalc);

    // The FL copy meets the target inside the range (rows 3 to 6 m) and no
    // row outside it moved.
    CPrmAnapack* byFl = r.GetAnalyzeNByFL();
    ASSERT_NE(byFl, nullptr);
    EXPECT_EQ(r.indexUp, 2);
    EXPECT_EQ(r.indexDw, 5);
    const CPrmLiquid* liquid = byFl->pLiquid(0);
    for (int i = 0; i < 10; ++i) {
        const double n0 = p->BoringPlan().GetAt(i)->N;
        const double n = byFl->BoringPlan().GetAt(i)->N;
        if (i >= 2 && i <= 5) {
            EXPECT_GT(liquid->GetAt(i)->FL, 1.6) << i;
            EXPECT_GT(n, n0) << i;
        } else {
            EXPECT_EQ(n, n0) << i;
        }
    }
    // The ratio rows reach down to the bottom of the improvement.
    EXPECT_EQ(r.GetScpAsByFL().GetSize(), 6);
    const double largest = r.GetMaxAs();
    ASSERT_TRUE(IsValidValue(largest));
    EXPECT_GT(largest, 0.0);
    EXPECT_EQ(r.targetAs, largest);
    EXPECT_DOUBLE_EQ(r.dasetuX1, r.CalcDasetuX1(CPrmMesScpRes::CalcCrsSecAs(700.0), largest, B));
    EXPECT_DOUBLE_EQ(r.chikan, r.CalcChikan(0.3848, r.dasetuX1));
    EXPECT_EQ(r.GetAs(), r.chikan);

    // The improved copy reaches the recomputed ratio in the range, one step
    // short of overshooting it.
    ASSERT_NE(r.GetAnalyzeNByAs(), nullptr);
    EXPECT_EQ(r.GetScpAsByAs().GetSize(), 10);
    for (int i = 2; i <= 5; ++i) {
        const double as = r.GetScpAsByAs().GetAt(i)->as;
        EXPECT_LE(as, r.chikan + 1e-12) << i;
    }
    // The improved soil: two layers of the range (2.5..4 and 4..6.5).
    const CPrmMesScpSoil& soil = r.GetScpSoil();
    ASSERT_EQ(soil.GetSize(), 2);
    EXPECT_DOUBLE_EQ(soil.GetAt(0)->H, 1.5);
    EXPECT_DOUBLE_EQ(soil.GetAt(1)->H, 2.5);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(soil.GetAt(i)->fai, r.calc_fai(soil.GetAt(i)->N, soil.GetAt(i)->N1));
        EXPECT_EQ(soil.GetAt(i)->ru, CPrmMesScpRes::calc_ru(soil.GetAt(i)->FL));
    }
    CMesSoilAry table;
    r.GetMesSoil(m, table);
    ASSERT_EQ(table.GetSize(), 3);
    EXPECT_EQ(table[0].fl, B);
    EXPECT_EQ(table[1].fl, soil.GetAt(0)->FL);
    EXPECT_EQ(table[2].phi, soil.GetAt(1)->fai);

    // The same inputs again: the result stays as it is.
    const CPrmMesScpRes kept(r);
    const std::vector<double> improvedN = PlannedN(r.GetAnalyzeNByAs());
    EXPECT_TRUE(r.CalcScp(m, p.get(), 5, &project.common, &project.data, nullptr));
    EXPECT_TRUE(r == kept);
    EXPECT_EQ(PlannedN(r.GetAnalyzeNByAs()), improvedN);
    // A changed point is designed again.
    p->BoringInspect().GetAt(3)->N = 30.0;
    p->UpdatePlan(true);
    p->CalcAll(&project.common, &project.data);
    EXPECT_TRUE(r.CalcScp(m, p.get(), 5, &project.common, &project.data, nullptr));
    EXPECT_NE(PlannedN(r.GetAnalyzeNByAs()), improvedN);

    // Invalid parameters clear the result.
    m.ds = B;
    EXPECT_FALSE(r.CalcScp(m, p.get(), 5, &project.common, &project.data, nullptr));
    EXPECT_FALSE(r.bCalc);
    EXPECT_EQ(r.GetAnalyze(), nullptr);
    EXPECT_EQ(r.GetScpAsByAs().GetSize(), 0);
}

// The judgement gives no FL above the water table: a depth there inside the
// improvement keeps its N and needs no ratio, while the judged depths below
// reach the adopted ratio.
TEST(ScpDesign, ADepthWithoutFLIsNotImproved)
{
    Project project(5);
    auto p = Column(project, 5, 2.5);
    const CPrmLiquid* judged = p->pLiquid(0);
    ASSERT_NE(judged, nullptr);
    ASSERT_FALSE(IsValidValue(judged->GetAt(1)->FL)) << "2 m lies above the water";
    ASSERT_TRUE(IsValidValue(judged->GetAt(2)->FL));
    CPrmMesScp m = Params(1.5, 6.5);
    m.targetFL = 2.0;
    CPrmMesScpRes r;
    ASSERT_TRUE(r.CalcScp(m, p.get(), 5, &project.common, &project.data, nullptr));
    ASSERT_EQ(r.indexUp, 1);
    ASSERT_TRUE(IsValidValue(r.chikan));
    ASSERT_GT(r.chikan, 0.0);

    const std::vector<double> improved = PlannedN(r.GetAnalyzeNByAs());
    EXPECT_EQ(improved[1], 8.0);
    const CPrmMesScpAs& rows = r.GetScpAsByAs();
    ASSERT_EQ(rows.GetSize(), 10);
    EXPECT_EQ(rows.GetAt(1)->targetN, rows.GetAt(1)->N0);
    EXPECT_EQ(rows.GetAt(1)->as, 0.0);
    for (int i = 2; i <= 5; ++i) {
        EXPECT_GT(improved[size_t(i)], p->BoringPlan().GetAt(i)->N) << i;
        EXPECT_NEAR(rows.GetAt(i)->as, r.chikan, 0.02) << i;
    }
}

TEST(ScpDesign, SearchEnds)
{
    Project project(5);
    auto p = Column(project, 5);

    // Every row meets a target of 0: nothing raised, every ratio 0, no
    // largest ratio, so no pitch; the run still counts as done.
    CPrmMesScp m = Params(2.5, 6.5);
    m.targetFL = 0.0;
    m.bFlEqual = 1;
    CPrmMesScpRes r;
    ASSERT_TRUE(r.CalcScp(m, p.get(), 5, &project.common, &project.data, nullptr));
    EXPECT_EQ(PlannedN(r.GetAnalyzeNByFL()), PlannedN(r.GetAnalyze()));
    for (int i = 2; i <= 5; ++i)
        EXPECT_EQ(r.GetScpAsByFL().GetAt(i)->as, 0.0) << i;
    EXPECT_EQ(r.GetMaxAs(), B);
    EXPECT_EQ(r.dasetuX1, B);
    EXPECT_EQ(r.chikan, B);
    EXPECT_TRUE(r.bCalc);

    // A target no N reaches: the search stops at its bound and counts as
    // failed; the improvement for ratio 0 then steps every raised row back
    // once (method C: method D would hold them at their densest state).
    m.targetFL = 1e9;
    m.bFlEqual = 0;
    m.design = 0;
    ASSERT_TRUE(r.CalcScp(m, p.get(), 5, &project.common, &project.data, nullptr));
    EXPECT_EQ(r.GetScpAsByFL().GetSize(), 0);
    EXPECT_EQ(r.dasetuX1, B);
    EXPECT_EQ(r.targetAs, B);
    const std::vector<double> raised = PlannedN(r.GetAnalyzeNByFL());
    const std::vector<double> improved = PlannedN(r.GetAnalyzeNByAs());
    for (int i = 2; i <= 5; ++i) {
        EXPECT_NEAR(raised[size_t(i)], p->BoringPlan().GetAt(i)->N + 100.0, 1e-6) << i;
        EXPECT_NEAR(improved[size_t(i)], raised[size_t(i)] - 0.1, 1e-6) << i;
    }
    EXPECT_EQ(r.GetScpAsByAs().GetSize(), 10);
}

// Method D cannot compact a depth beyond its densest state: a depth that
// reaches Dr1 100 % (e1 = emin) before the adopted ratio is held at the N of
// that state, N = ((100/21)² - ΔNf/1.7)·(σ'vb/98 + 0.7), to the N step, and
// keeps the smaller ratio; the other depths reach the ratio. A stored result
// designed without the bound is designed again.
TEST(ScpDesign, MethodDHoldsADepthAtItsDensestState)
{
    Project project(5);
    auto p = Column(project, 5);
    CPrmMesScp m = Params(0.5, 6.5);
    m.bChikanByTarget = 0;
    m.chikanAs = 0.15;
    CPrmMesScpRes r;
    ASSERT_TRUE(r.CalcScp(m, p.get(), 5, &project.common, &project.data, nullptr));
    const double ratio = r.chikan;
    ASSERT_NEAR(ratio, 0.15, 0.01);
    const CPrmBoring& improved = r.GetAnalyzeNByAs()->BoringPlan();
    const CPrmLiquid* judged = r.GetAnalyzeNByAs()->pLiquid(0);
    int held = 0, reached = 0;
    for (int i = r.indexUp; i <= r.indexDw; ++i) {
        const tagMSCP_AS& a = *r.GetScpAsByAs().GetAt(i);
        SCOPED_TRACE(i);
        // A depth the judgement leaves without FL keeps its N.
        if (!IsValidValue(judged->GetAt(i)->FL))
            continue;
        ASSERT_TRUE(IsValidValue(a.Dr1));
        EXPECT_LE(a.Dr1, 100.0);
        EXPECT_GE(a.e1, a.emin);
        EXPECT_EQ(improved.GetAt(i)->N, a.targetN);
        if (r.IsAtFullDensity(a.Dr1)) {
            ++held;
            const double full = ((100.0 / 21.0) * (100.0 / 21.0) - a.deltaNf / 1.7) * (a.sigmaVb / 98.0 + 0.7);
            EXPECT_GE(a.targetN, full - 1e-9);
            EXPECT_LT(a.targetN - 0.1, full);
            EXPECT_DOUBLE_EQ(a.e1, a.emin);
            EXPECT_LT(a.as, ratio);
        } else {
            ++reached;
            EXPECT_NEAR(a.as, ratio, 0.02);
        }
    }
    ASSERT_GT(held, 0) << "the fixture must reach the densest state";
    ASSERT_GT(reached, 0);
    EXPECT_TRUE(r.HasFullDensityRow());

    // The same design stored before the bound existed (Dr1 above 100 %):
    // it is not reused but designed again.
    CPrmMesScpRes old(r);
    old.GetScpAsByAs().GetAt(r.indexUp)->Dr1 = 125.6;
    ASSERT_TRUE(old.CalcScp(m, p.get(), 5, &project.common, &project.data, nullptr));
    EXPECT_TRUE(old == r);

    // Method C keeps its values beyond 100 %.
    m.design = 0;
    ASSERT_TRUE(r.CalcScp(m, p.get(), 5, &project.common, &project.data, nullptr));
    EXPECT_FALSE(r.HasFullDensityRow());
}

// The road standard of 2002 judges level 2 only (no quake slot 0): the
// design meets the target on its first motion, level 2 type I.
TEST(ScpDesign, AStandardWithoutLevelOneDesignsOnItsFirstMotion)
{
    Project project(0);
    auto p = Column(project, 0);
    ASSERT_EQ(p->pLiquid(0), nullptr);
    ASSERT_NE(p->pLiquid(2), nullptr);
    CPrmMesScp m = Params(2.5, 6.5);
    m.targetFL = 1.2;
    CPrmMesScpRes r;
    ASSERT_TRUE(r.CalcScp(m, p.get(), 0, &project.common, &project.data, nullptr));

    // Rows 3 to 6 m lie in the range; the FL copy meets the target there.
    const CPrmLiquid* before = p->pLiquid(2);
    const CPrmLiquid* liquid = r.GetAnalyzeNByFL()->pLiquid(2);
    ASSERT_EQ(liquid->GetSize(), 10);
    bool raised = false;
    for (int i = 2; i <= 5; ++i) {
        EXPECT_GT(liquid->GetAt(i)->FL, 1.2) << i;
        raised = raised || before->GetAt(i)->FL <= 1.2;
    }
    ASSERT_TRUE(raised) << "the fixture must need an improvement";
    ASSERT_EQ(r.GetScpAsByFL().GetSize(), 6);
    const double largest = r.GetMaxAs();
    ASSERT_TRUE(IsValidValue(largest));
    EXPECT_GT(largest, 0.0);
    // ds 700 mm: As = 0.3848 m2; square layout x1 = √(As/as).
    EXPECT_NEAR(r.dasetuX1, std::sqrt(0.3848 / largest), 0.0011);
    EXPECT_NEAR(r.chikan, 0.3848 / (r.dasetuX1 * r.dasetuX1), 0.0011);
    ASSERT_EQ(r.GetScpAsByAs().GetSize(), 10);
    for (int i = 2; i <= 5; ++i)
        EXPECT_TRUE(IsValidValue(r.GetScpAsByAs().GetAt(i)->sigmaVb)) << i;
    // The improved soil of the two layers carries its FL and φ.
    const CPrmMesScpSoil& soil = r.GetScpSoil();
    ASSERT_EQ(soil.GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(IsValidValue(soil.GetAt(i)->FL)) << i;
        EXPECT_TRUE(IsValidValue(soil.GetAt(i)->fai)) << i;
    }
}

TEST(ScpDesign, BuildingStandardsUseTheNFormula)
{
    for (int type : {3, 9}) {
        Project project(type);
        auto p = Column(project, type);
        for (int formula : {0, 5, 2}) {
            CPrmMesScp m = Params(2.5, 6.5);
            m.faiFormula = formula;
            CPrmMesScpRes r;
            EXPECT_TRUE(r.CalcScp(m, p.get(), type, &project.common, &project.data, nullptr));
            EXPECT_EQ(m.faiFormula, formula == 2 ? 2 : 1) << type;
            EXPECT_EQ(r.faiFormula, m.faiFormula);
        }
    }
}

TEST(ScpDesign, Record)
{
    Project project(5);
    auto p = Column(project, 5);
    CPrmMesScp m = Params(2.5, 6.5);
    m.targetFL = 1.6;
    CPrmMesScpRes r;
    ASSERT_TRUE(r.CalcScp(m, p.get(), 5, &project.common, &project.data, nullptr));
    r.GetSprSoil(true);
    r.GetScpSoil();

    // The copies come back with their own records: the improved N included.
    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { r.Store(ar, 101); });
    CPrmMesScpRes back;
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    ASSERT_NE(back.GetAnalyzeNByAs(), nullptr);
    ASSERT_NE(back.GetAnalyzeNByFL(), nullptr);
    EXPECT_EQ(PlannedN(back.GetAnalyzeNByAs()), PlannedN(r.GetAnalyzeNByAs()));
    EXPECT_EQ(back.GetAnalyze()->SoilPlan().GetAt(0)->label, r.GetAnalyze()->SoilPlan().GetAt(0)->label);
    EXPECT_TRUE(back.scpAsByFL == r.scpAsByFL);
    EXPECT_TRUE(back.sprSoil == r.sprSoil);
    EXPECT_TRUE(back.scpSoil == r.scpSoil);
    EXPECT_TRUE(back.prm == r.prm);
    EXPECT_EQ(testsupport::StoreBytes([&](CArchive& ar) { back.Store(ar, 101); }), bytes);
    // A copy is deep.
    CPrmMesScpRes copy(r);
    EXPECT_NE(copy.GetAnalyzeNByAs(), r.GetAnalyzeNByAs());
    EXPECT_EQ(testsupport::StoreBytes([&](CArchive& ar) { copy.Store(ar, 101); }), bytes);

    // Older layouts of a result without copies: no N override up to 55, no
    // done flag up to 61, no overburden in the ratio rows up to 62.
    CPrmMesScpRes plain;
    plain.bInpN = 1;
    plain.dasetuX1 = 1.2;
    plain.bCalc = true;
    plain.scpAsByAs.AddNew()->sigmaVb = 50.0;
    int sizes[4] = {};
    const int versions[4] = {55, 61, 62, 63};
    for (int k = 0; k < 4; ++k) {
        const int version = versions[k];
        const QByteArray old = testsupport::StoreBytes([&](CArchive& ar) { plain.Store(ar, version); });
        sizes[k] = int(old.size());
        CPrmMesScpRes fromOld;
        EXPECT_TRUE(testsupport::LoadBytes(old, [&](CArchive& ar) { fromOld.Load(ar, version); })) << version;
        EXPECT_EQ(fromOld.bInpN, version > 55 ? 1 : 0) << version;
        EXPECT_EQ(fromOld.bCalc, version > 61) << version;
        EXPECT_EQ(fromOld.dasetuX1, 1.2) << version;
        EXPECT_EQ(fromOld.scpAsByAs.GetAt(0)->sigmaVb, version > 62 ? 50.0 : B) << version;
    }
    EXPECT_EQ(sizes[1] - sizes[0], 4 + 4); // bInpN, and the parameters' own N flag
    EXPECT_EQ(sizes[2] - sizes[1], 1);
    EXPECT_EQ(sizes[3] - sizes[2], 8);

    // A truncated record and a copy of an unknown standard are refused and
    // change nothing.
    CPrmMesScpRes kept(r);
    EXPECT_THROW(testsupport::LoadBytes(bytes.left(bytes.size() / 2), [&](CArchive& ar) { kept.Load(ar, 101); }),
        CArchiveException);
    EXPECT_EQ(testsupport::StoreBytes([&](CArchive& ar) { kept.Store(ar, 101); }), bytes);
    CPrmMesScpRes bad(r);
    bad.anaType = 12;
    const QByteArray badBytes = testsupport::StoreBytes([&](CArchive& ar) { bad.Store(ar, 101); });
    EXPECT_THROW(testsupport::LoadBytes(badBytes, [&](CArchive& ar) { kept.Load(ar, 101); }), CArchiveException);
    EXPECT_EQ(testsupport::StoreBytes([&](CArchive& ar) { kept.Store(ar, 101); }), bytes);
    // Without copies the type is not read.
    CPrmMesScpRes empty;
    empty.anaType = 12;
    const QByteArray emptyBytes = testsupport::StoreBytes([&](CArchive& ar) { empty.Store(ar, 101); });
    CPrmMesScpRes emptyBack;
    EXPECT_TRUE(testsupport::LoadBytes(emptyBytes, [&](CArchive& ar) { emptyBack.Load(ar, 101); }));
    EXPECT_EQ(emptyBack.anaType, 12);
}
