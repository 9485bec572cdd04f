// The repeated-arc search: same mesh for any thread count, records that read
// back byte for byte, and agreement with the single-case calculation.
#include "SlopeFixture.h"
#include "common/ArchiveBytes.h"

#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Helpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <new>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

CArcSetRadius Grid()
{
    CArcSetRadius set;
    set.m_name = CString(u"中心範囲1");
    set.m_x0 = 15;
    set.m_x1 = 35;
    set.m_nx = 12;
    set.m_y0 = 15;
    set.m_y1 = 35;
    set.m_ny = 12;
    set.m_r0 = 18;
    set.m_r1 = 30;
    set.m_nr = 3;
    return set;
}

// The set of the one circle about (xc, yc) with radius r.
CArcSetRadius OneCircle(double xc, double yc, double r)
{
    CArcSetRadius set;
    set.m_x0 = set.m_x1 = xc;
    set.m_y0 = set.m_y1 = yc;
    set.m_r0 = set.m_r1 = r;
    set.m_nx = set.m_ny = set.m_nr = 1;
    return set;
}

} // namespace

TEST(RepeatedArcs, TheMeshIsTheSameForAnyThreadCountAndReadsBack)
{
    CConditionList cl;
    CCase c;
    slopefixture::Embankment(cl, c);
    CArcSetRadius set = Grid();
    set.SetDataPtr(&c, &cl);
    ASSERT_EQ(set.CheckSet(), CArcSetRadius::kCheckOk);
    auto one = set.Calculate(1);
    auto four = set.Calculate(4);
    ASSERT_TRUE(one && four);
    const QByteArray a = StoreBytes([&](CArchive& ar) { one->Serialize(ar); });
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { four->Serialize(ar); }), a);

    CRepMesh back;
    EXPECT_TRUE(LoadBytes(a, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), a);
    for (int len = 0; len < a.size(); len += 37)
        EXPECT_THROW(LoadBytes(a.left(len), [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), a);
}

TEST(RepeatedArcs, AFailureInAWorkerReachesTheCaller)
{
    CConditionList cl;
    CCase c;
    slopefixture::Embankment(cl, c);
    CArcSetRadius set = Grid();
    set.SetDataPtr(&c, &cl);
    std::atomic<int> seen {0};
    const auto failing = [&](const CArcCircleCalc&, CRepMeshPoint&) {
        if (seen.fetch_add(1) == 40)
            throw std::bad_alloc();
    };
    for (const int threads : {1, 4}) {
        seen = 0;
        EXPECT_THROW(set.Calculate(threads, failing), std::bad_alloc) << threads << " threads";
    }
}

TEST(RepeatedArcs, TheMinimumAgreesWithTheCaseCalculation)
{
    CConditionList cl;
    CCase c;
    slopefixture::Embankment(cl, c);
    CArcSetRadius set = Grid();
    set.SetDataPtr(&c, &cl);
    auto mesh = set.Calculate(2);
    ASSERT_TRUE(mesh);
    int computed = 0, missed = 0;
    for (const CRepMeshPoint& p : mesh->m_points)
        (p.status == 0 ? computed : missed)++;
    EXPECT_GT(computed, 100);
    for (int state : {0, 1}) {
        const int i = mesh->GetMinIndex(state);
        ASSERT_GE(i, 0);
        const CRepMeshPoint& p = mesh->m_points[size_t(i)];
        for (const CRepMeshPoint& q : mesh->m_points) {
            if (q.status == 0) {
                EXPECT_GE(q.fs[state], p.fs[state]);
            }
        }
        slopefixture::SetCircle(cl, c, p.xc, p.yc, p.r);
        CCalcDriver drv;
        drv.SetDataPtr(&c, &cl);
        drv.CreateCalc(c);
        double fs, fsq, pr, prq;
        ASSERT_EQ(drv.KeisanFsPr(fs, fsq, pr, prq, c.m_PFs[0], c.m_PFs[1]), kCalcOk);
        EXPECT_EQ(state ? fsq : fs, p.fs[state]);
        EXPECT_EQ(state ? prq : pr, p.pr[state]);
    }
}

TEST(RepeatedArcs, ArcCaseKeepsItsMeshAndFiltersTheResultList)
{
    CConditionList cl;
    CCase c;
    slopefixture::Embankment(cl, c);
    CArcSetRadius set = Grid();
    set.m_nx = set.m_ny = 4;
    set.SetDataPtr(&c, &cl);
    CArcCase arc;
    arc.SetResultMesh(set.Calculate(1));
    ASSERT_TRUE(arc.IsArcCalcExist());
    std::vector<int> all;
    arc.SerialResult(all);
    arc.GetKey().m_bFilter = 1;
    arc.GetKey().m_fsMax = arc.GetResultMesh()->m_points[size_t(arc.GetMinFsMeshPoint())].fs[0] + 0.1;
    std::vector<int> some;
    arc.SerialResult(some);
    EXPECT_LT(some.size(), all.size());
    EXPECT_FALSE(some.empty());
    arc.GetResultMesh()->SortSerial(some, CRepMesh::kByFs, false);
    EXPECT_EQ(some.front(), arc.GetMinFsMeshPoint());

    arc.GetChildReps().push_back(arc.GetKey());
    arc.m_nWeakType = 1;
    arc.m_weakDepth = 1.5;
    arc.m_weakLine = {{20, 8}, {35, 9.5}};
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { arc.Serialize(ar); });
    CArcCase back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    EXPECT_EQ(back.m_weakLine, arc.m_weakLine);
    EXPECT_EQ(back.m_nWeakType, 1);

    CRepeatList list;
    EXPECT_EQ(list.GetActiveArcset(), nullptr);
    *list.Sets().AddNew() = Grid();
    list.SetActiveIndex(0);
    const QByteArray lb = StoreBytes([&](CArchive& ar) { list.Serialize(ar); });
    CRepeatList lback;
    EXPECT_TRUE(LoadBytes(lb, [&](CArchive& ar) { lback.Serialize(ar); }));
    ASSERT_NE(lback.GetActiveArcset(), nullptr);
    EXPECT_EQ(lback.GetActiveArcset()->m_nr, 3);
}

TEST(RepeatedArcs, ASettingWithoutRangeIsRefused)
{
    CConditionList cl;
    CCase c;
    slopefixture::Embankment(cl, c);
    CArcSetRadius set = Grid();
    set.m_r0 = 0;
    set.SetDataPtr(&c, &cl);
    EXPECT_EQ(set.CheckSet(), CArcSetRadius::kRangeInsufficient);
    EXPECT_EQ(set.Calculate(1), nullptr);
    // A range without width over more than one value would repeat one
    // circle; with one value it is a single centre or radius.
    const struct
    {
        double x1, y1, r1;
        int n;
        int check;
    } flat[] = {
        {15, 35, 30, 12, CArcSetRadius::kRangeInsufficient},
        {35, 15, 30, 12, CArcSetRadius::kRangeInsufficient},
        {35, 35, 18, 12, CArcSetRadius::kRangeInsufficient},
        {15, 15, 18, 1, CArcSetRadius::kCheckOk},
    };
    for (const auto& k : flat) {
        CArcSetRadius one = Grid();
        one.m_x1 = k.x1;
        one.m_y1 = k.y1;
        one.m_r1 = k.r1;
        one.m_nx = one.m_ny = one.m_nr = k.n;
        one.SetDataPtr(&c, &cl);
        EXPECT_EQ(one.CheckSet(), k.check) << k.x1 << " " << k.y1 << " " << k.r1;
    }
}

TEST(RepeatedArcs, OldCrackLinesOfDepthsBecomeElevations)
{
    // Depths below the ground of 0 / 20 / 35 / 60 / 10: x 70 lies beyond the terrain.
    CShape terrain(kTerrain);
    for (auto [x, y] : {std::pair {0.0, 0.0}, {20.0, 0.0}, {35.0, 10.0}, {60.0, 10.0}})
        terrain.Add(x, y);
    CArcCase arc;
    arc.m_weakLine = {{10, 1}, {27.5, 2}, {50, 0.5}, {70, 1}};
    arc.ConvertWeakEditLine(&terrain);
    EXPECT_EQ(arc.m_weakLine, (std::vector<CDPoint> {{10, -1}, {27.5, 3}, {50, 9.5}}));
    arc.ConvertWeakEditLine(nullptr); // no terrain: nothing changes
    EXPECT_EQ(arc.m_weakLine.size(), 3u);
}

TEST(RepeatedArcs, TheKeyChoosesTheFormulaOfTheCircles)
{
    CConditionList cl;
    CCase c;
    slopefixture::Embankment(cl, c); // modified Fellenius
    CArcSetRadius set = Grid();
    set.m_nx = set.m_ny = 3;
    CArcCase arc;
    arc.GetKey().m_nCalcType = CCase::kBishop;
    arc.GetKey().m_nQuake = c.GetQuake();
    set.SetDataPtr(&c, &cl, &arc);
    const auto byKey = set.Calculate(1);
    ASSERT_TRUE(byKey);
    set.SetDataPtr(&c, &cl);
    EXPECT_NE(set.Calculate(1)->m_points, byKey->m_points);
    c.m_nCalcType = CCase::kBishop;
    EXPECT_EQ(set.Calculate(1)->m_points, byKey->m_points);
}

// The key's seismic mode, not the case's, says which states the circles
// are computed in; the seismic state takes the case's Kh.
TEST(RepeatedArcs, TheKeysSeismicModeChoosesTheStatesComputed)
{
    CConditionList cl;
    CCase c;
    slopefixture::Embankment(cl, c);
    c.SetQuake(1);
    c.m_Kh = 0.15;
    CArcSetRadius set = Grid();
    set.m_nx = set.m_ny = 3;
    CArcCase arc;
    set.SetDataPtr(&c, &cl, &arc);
    const struct
    {
        int quake;
        bool normal, seismic;
    } modes[] = {{0, true, false}, {1, true, true}, {2, false, true}};
    for (const auto& m : modes) {
        arc.GetKey().m_nQuake = m.quake;
        const auto mesh = set.Calculate(1);
        ASSERT_TRUE(mesh);
        int computed = 0;
        for (const CRepMeshPoint& p : mesh->m_points) {
            if (p.status != 0)
                continue;
            ++computed;
            EXPECT_EQ(isvalids(p.fs[0]), m.normal) << m.quake;
            EXPECT_EQ(isvalids(p.fs[1]), m.seismic) << m.quake;
            if (m.normal && m.seismic) {
                EXPECT_LT(p.fs[1], p.fs[0]) << "Kh 0.15 drives the circle harder";
            }
        }
        EXPECT_GT(computed, 0) << m.quake;
    }
}

TEST(RepeatedArcs, TheKeyRangeLeavesOutCirclesWhoseEndsLeaveIt)
{
    CConditionList cl;
    CCase c;
    slopefixture::Embankment(cl, c);
    CArcSetRadius set = Grid();
    CArcCase arc;
    set.SetDataPtr(&c, &cl, &arc);
    const auto open = set.Calculate(1);
    arc.GetKey().m_rangeLeft = 18;
    arc.GetKey().m_rangeRight = 50;
    const auto limited = set.Calculate(2);
    int inside = 0, outside = 0;
    for (size_t i = 0; i < open->m_points.size(); ++i) {
        const CRepMeshPoint& p = open->m_points[i];
        const CRepMeshPoint& q = limited->m_points[i];
        if (p.status != 0)
            continue;
        if (p.xEntry >= 18 && p.xExit <= 50) {
            EXPECT_EQ(q, p) << i;
            ++inside;
        } else {
            EXPECT_EQ(q.status, kCalcOutOfRange) << i;
            EXPECT_EQ(q.fs[0], -9e32);
            ++outside;
        }
    }
    EXPECT_GT(inside, 0);
    EXPECT_GT(outside, 0);
}

TEST(RepeatedArcs, TheKeyElevationRangeLeavesOutCirclesWhoseEndsLieOutsideIt)
{
    // Ground 0 up to x 20, rising to 10 at x 35. The circle about (30, 30)
    // with radius 32 enters the lower flat at x = 30 - sqrt(32² - 30²)
    // (elevation 0) and leaves the upper one at x = 30 + sqrt(32² - 20²)
    // (elevation 10).
    CConditionList cl;
    CCase c;
    slopefixture::Homogeneous(cl, c, {{0.0, 0.0}, {20.0, 0.0}, {35.0, 10.0}, {70.0, 10.0}}, 10, 30);
    CArcSetRadius set = OneCircle(30, 30, 32);
    CArcCase arc;
    set.SetDataPtr(&c, &cl, &arc);
    struct Row
    {
        double bottom, top;
        bool computed;
    };
    for (const Row& r : {Row {-9e32, -9e32, true}, Row {0, 10, true}, Row {-5, 12, true}, Row {1, -9e32, false},
             Row {-9e32, 9.5, false}, Row {0.5, 9.5, false}}) {
        arc.GetKey().m_rangeBottom = r.bottom;
        arc.GetKey().m_rangeTop = r.top;
        const auto mesh = set.Calculate();
        ASSERT_NE(mesh, nullptr);
        ASSERT_EQ(mesh->m_points.size(), 1u);
        const CRepMeshPoint& p = mesh->m_points[0];
        EXPECT_NEAR(p.xEntry, 30 - std::sqrt(124.0), 1e-6);
        EXPECT_NEAR(p.xExit, 30 + std::sqrt(624.0), 1e-6);
        EXPECT_EQ(p.status, r.computed ? 0 : int(kCalcOutOfRange)) << r.bottom << " " << r.top;
        EXPECT_EQ(isvalids(p.fs[0]), r.computed) << r.bottom << " " << r.top;
    }
}

TEST(RepeatedArcs, TheArcCaseStrengthReplacesTheStrata)
{
    // The same slope with c 10, φ 30 strata, and with c 0.
    CConditionList cl, cl0;
    CCase c, c0;
    const auto ground = {std::pair {0.0, 0.0}, {20.0, 0.0}, {35.0, 10.0}, {60.0, 10.0}};
    slopefixture::Homogeneous(cl, c, ground, 10, 30);
    slopefixture::Homogeneous(cl0, c0, ground, 0, 30);
    CArcSetRadius set = Grid();
    set.m_nx = set.m_ny = 3;
    set.SetDataPtr(&c, &cl);
    const auto strata = set.Calculate(1);
    set.SetDataPtr(&c0, &cl0);
    const auto noC = set.Calculate(1);
    ASSERT_TRUE(strata && noC);

    CArcCase arc;
    set.SetDataPtr(&c, &cl, &arc);
    EXPECT_EQ(arc.GetStrengthType(), 2);
    EXPECT_EQ(set.Calculate(1)->m_points, strata->m_points);
    arc.SetStrengthType(3);
    EXPECT_EQ(set.Calculate(1)->m_points, noC->m_points);
    // A designated pair equal to the strata gives their result; one not
    // given computes nothing and the type falls back to the strata.
    arc.SetStrengthType(5);
    cl.SetDesignatedCF(2, 10, 30);
    EXPECT_EQ(set.Calculate(1)->m_points, strata->m_points);
    cl.SetDesignatedCF(2, 10, -9e32);
    EXPECT_EQ(set.Calculate(1), nullptr);
    EXPECT_TRUE(arc.FixStrengthType(cl));
    EXPECT_EQ(arc.GetStrengthType(), 2);
    EXPECT_FALSE(arc.FixStrengthType(cl));
    arc.SetStrengthType(9); // no such code: the strata
    EXPECT_EQ(arc.GetStrengthType(), 2);
}

TEST(RepeatedArcs, TheCrackOfTheStrengthKeySitsAtTheHeadOfEveryCircle)
{
    CRepStrengthKey k;
    k.m_nCrackMode = CRepStrengthKey::kCrackLine;
    k.m_crackLine = {{10, 5}, {20, 8}};
    EXPECT_DOUBLE_EQ(k.DepthAt(15, 10), 3.5);
    EXPECT_EQ(k.DepthAt(25, 10), 0.0); // beyond the line
    EXPECT_EQ(k.DepthAt(12, 5), 0.0); // the line above the ground
    k.m_nCrackMode = CRepStrengthKey::kCrackDepth;
    k.m_crackDepth = 2;
    EXPECT_EQ(k.DepthAt(25, 10), 2.0);

    CConditionList cl;
    CCase c;
    slopefixture::Embankment(cl, c);
    c.m_nCalcType = CCase::kFelleniusRa; // the form that takes a crack's thrust
    CArcSetRadius set = Grid();
    set.m_nx = set.m_ny = 4;
    CArcCase arc;
    set.SetDataPtr(&c, &cl, &arc);
    const auto dry = set.Calculate(1);
    arc.GetStrengthKey() = k;
    arc.GetStrengthKey().m_nCrack = 1;
    const auto cracked = set.Calculate(2);
    ASSERT_TRUE(dry && cracked);
    int lower = 0;
    for (size_t i = 0; i < dry->m_points.size(); ++i) {
        const CRepMeshPoint& p = dry->m_points[i];
        if (p.status != 0)
            continue;
        // The water in the crack only drives.
        EXPECT_LE(cracked->m_points[i].fs[0], p.fs[0] + 1e-12) << i;
        lower += cracked->m_points[i].fs[0] < p.fs[0];
    }
    EXPECT_GT(lower, 0);
    // A crack deeper than every circle is nowhere: the result without one.
    arc.GetStrengthKey().m_crackDepth = 1000;
    EXPECT_EQ(set.Calculate(1)->m_points, dry->m_points);

    // Strength type and crack read back; a cut record changes nothing.
    arc.SetStrengthType(4);
    arc.GetStrengthKey() = k;
    arc.GetStrengthKey().m_nCrack = 1;
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { arc.Serialize(ar); });
    CArcCase back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    EXPECT_EQ(back.GetStrengthType(), 4);
    EXPECT_TRUE(back.GetStrengthKey() == arc.GetStrengthKey());
    CArcCase cut;
    for (int len = bytes.size() - 40; len < bytes.size(); len += 7)
        EXPECT_THROW(LoadBytes(bytes.left(len), [&](CArchive& ar) { cut.Serialize(ar); }), CArchiveException);
    EXPECT_EQ(cut.GetStrengthType(), 2);
    EXPECT_EQ(cut.GetStrengthKey().m_nCrack, 0);
}

TEST(RepeatedArcs, CirclesMissingTheGroundGiveBlankFactorsAndASiteWithoutStrataNoMesh)
{
    CConditionList cl;
    CCase c;
    slopefixture::Embankment(cl, c);
    CArcSetRadius set = Grid();
    set.m_r0 = 2; // the small circles stay above the ground
    set.SetDataPtr(&c, &cl);
    auto mesh = set.Calculate(2);
    ASSERT_TRUE(mesh);
    int missing = 0, computed = 0;
    for (const CRepMeshPoint& p : mesh->m_points) {
        if (p.IsComputed()) {
            ++computed;
            continue;
        }
        missing += p.status == kCalcNoCrossing;
        EXPECT_EQ(p.fs[0], -9e32);
        EXPECT_EQ(p.fs[1], -9e32);
        EXPECT_EQ(p.pr[0], -9e32);
    }
    EXPECT_GT(missing, 0);
    EXPECT_GT(computed, 0);

    // Without strata there is no section to cut: no mesh.
    while (cl.GetStratumPropSize() > 0)
        cl.RemoveStratumProp(0);
    EXPECT_EQ(set.Calculate(1), nullptr);
}

TEST(RepeatedArcs, TheCrackCutsEveryCircleAtItsDepthInEveryFormula)
{
    // One circle, centre (15, 18), radius 16, through a 10 m slope (c 20,
    // φ 0, γ 18): from the slope at x 12.240 to the crest at x 28.856. A
    // crack 2 m deep reaches it at x 27.490, where the circle lies at y 8:
    // nothing behind the crack slides. Without friction Fellenius,
    // modified Fellenius and Bishop give Fs = c·(arc length) / (Σ W (x − xc) / R),
    // worked out by quadrature over the mass: 0.86392 whole and 0.79353 cut.
    CConditionList cl;
    CCase c;
    slopefixture::Homogeneous(cl, c, {{0, 0}, {10, 0}, {20, 10}, {40, 10}}, 20, 0);
    CArcSetRadius set;
    set.m_x0 = set.m_x1 = 15;
    set.m_y0 = set.m_y1 = 18;
    set.m_r0 = set.m_r1 = 16;
    CArcCase arc;
    set.SetDataPtr(&c, &cl, &arc);
    for (int formula : {CCase::kFellenius, CCase::kModifiedFellenius, CCase::kBishop}) {
        SCOPED_TRACE(formula);
        c.m_nCalcType = formula;
        arc.GetStrengthKey().m_nCrack = 0;
        EXPECT_NEAR(set.Calculate(1)->m_points[0].fs[0], 0.86392, 1e-3);
        arc.GetStrengthKey().m_nCrack = 1;
        arc.GetStrengthKey().m_nCrackMode = CRepStrengthKey::kCrackDepth;
        arc.GetStrengthKey().m_crackDepth = 2;
        const auto cut = set.Calculate(1);
        EXPECT_NEAR(cut->m_points[0].fs[0], 0.79353, 1e-3);
        EXPECT_NEAR(cut->m_points[0].xExit, 28.856, 1e-3); // the circle's own ends are kept
    }

    // Every formula of the library computes another factor with the crack:
    // those without a crack term by the cut, the R/a correction and SHIN-Janbu
    // by their own terms.
    CConditionList site;
    CCase e;
    slopefixture::Embankment(site, e);
    e.m_tansuiLevels = {5.0}; // the ponding forms' level
    CArcSetRadius grid = slopefixture::CentreGrid(4);
    CArcCase keyed;
    grid.SetDataPtr(&e, &site, &keyed);
    for (int formula = 0; formula < CCase::kFormulas; ++formula) {
        SCOPED_TRACE(formula);
        e.m_nCalcType = formula;
        keyed.GetStrengthKey().m_nCrack = 0;
        const auto whole = grid.Calculate(2);
        keyed.GetStrengthKey().m_nCrack = 1;
        keyed.GetStrengthKey().m_nCrackMode = CRepStrengthKey::kCrackDepth;
        keyed.GetStrengthKey().m_crackDepth = 2;
        const auto cut = grid.Calculate(2);
        ASSERT_TRUE(whole && cut);
        int changed = 0;
        for (size_t i = 0; i < whole->m_points.size(); ++i)
            changed += whole->m_points[i].IsComputed() && cut->m_points[i].fs[0] != whole->m_points[i].fs[0];
        EXPECT_GT(changed, 0);
    }
}
