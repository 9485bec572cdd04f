// What the result dialogs read of a repeated-arc search: the forces and
// depth of every circle, the filters of the key, sorting, the
// representative circles and contours, strata no circle may pass, and the
// back-calculation over marked strata.
#include "SlopeFixture.h"
#include "common/ArchiveBytes.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"

#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/ViewInf.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

CArcSetRadius Grid(int n = 5) { return slopefixture::CentreGrid(n); }

// An embankment searched once over the grid. The set keeps referring to the members c, cl and arc,
// so a test can change the arc case and call Calculate again without another SetDataPtr; for the
// same reason the fixture must stay where it was built.
struct Searched
{
    CConditionList cl;
    CCase c;
    CArcCase arc;
    CArcSetRadius set = Grid();
    Searched()
    {
        slopefixture::Embankment(cl, c);
        // Has to be set before the search, since the tests read index 0 (normal) and index 1
        // (seismic) of the results.
        arc.GetKey().m_nQuake = 1; // both states
        set.SetDataPtr(&c, &cl, &arc);
        arc.SetResultMesh(set.Calculate(2));
    }
    // Looks the mesh up at each call, so it gives the new one after SetResultMesh; a reference
    // taken earlier belongs to the old result.
    CRepMesh& Mesh() { return *arc.GetResultMesh(); }
};

} // namespace

// Checks the stored sums against the stored factors, then recomputes the least circle alone to
// show that search and single case agree.
TEST(RepeatResult, EveryCircleKeepsItsForcesAndDepth)
{
    Searched s;
    int computed = 0;
    for (const CRepMeshPoint& p : s.Mesh().m_points) {
        // A circle that was not computed holds blanks, whose quotient means nothing.
        if (p.status != 0)
            continue;
        ++computed;
        for (int state : {0, 1})
            EXPECT_NEAR(p.S[state] / p.T[state], p.fs[state], 1e-9);
        // The bottom of the circle or an edge of a slice, never above the ground.
        EXPECT_GT(p.depth, 0);
        EXPECT_LE(p.depth, p.r);
        EXPECT_EQ(p.overhang, 0); // no circle of this grid reaches its centre's height
    }
    // Guards against a loop that skipped nearly every circle and so proved little.
    EXPECT_GT(computed, 20);

    // The circle of least Fs as one case gives the same sums.
    const CRepMeshPoint& least = *s.Mesh().GetAt(s.arc.GetMinFsMeshPoint());
    // Replaces the slip face of the fixture's own section; the mesh already holds its results, so
    // least stays valid.
    slopefixture::SetCircle(s.cl, s.c, least.xc, least.yc, least.r);
    CCalcDriver drv;
    drv.SetDataPtr(&s.c, &s.cl);
    drv.CreateCalc(s.c);
    CSliceList list;
    double fs, fsq;
    // Passing a slice list makes the driver hand back the slices, from which the totals S and T
    // are taken.
    ASSERT_EQ(drv.KeisanFs(fs, fsq, &list), kCalcOk);
    // The tolerance is relative because the sums are forces and their size depends on the section.
    EXPECT_NEAR(list.GetTotalS(), least.S[0], 1e-6 * least.S[0]);
    EXPECT_NEAR(list.GetTotalT(), least.T[0], 1e-6 * least.T[0]);
}

// Each filter is set to the middle of the values found, so that it must drop some circles and keep
// others whatever the numbers are.
TEST(RepeatResult, TheKeyFiltersByEachValue)
{
    Searched s;
    const CRepMesh& m = s.Mesh();
    const std::vector<int> all = m.Filter(CRepeateKey());
    ASSERT_GT(all.size(), 10u);
    // The upper median of a quantity over the unfiltered circles: of ten sorted values the sixth.
    // It needs a non-empty list, which the assertion above ensures.
    auto middle = [&](auto value) {
        std::vector<double> v;
        for (int i : all)
            v.push_back(value(*m.GetAt(i)));
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    // One filter under test: set writes its bound into the key, and value reads the quantity that
    // must then be at most the middle. Both are plain function pointers, so the lambdas below
    // cannot capture anything.
    struct Case
    {
        const char* name;
        void (*set)(CRepeateKey&, double);
        double (*value)(const CRepMeshPoint&);
    };
    const Case cases[] = {
        {"Fs",
            [](CRepeateKey& k, double v) {
                k.m_bFilter = 1;
                k.m_fsMin = 0;
                k.m_fsMax = v;
            },
            [](const CRepMeshPoint& p) { return p.fs[0]; }},
        {"Pr",
            [](CRepeateKey& k, double v) {
                k.m_bFilterPr = 1;
                // A lower bound, unlike the other three. Negating the value lets one check serve
                // for all: Pr 10, 20, 30 become -30, -20, -10 with middle -20, the bound is set to
                // 20, and the kept 20 and 30 read -20 and -30, both at most -20.
                k.m_prMin = v;
            },
            [](const CRepMeshPoint& p) { return -p.pr[0]; }},
        {"T",
            [](CRepeateKey& k, double v) {
                k.m_bFilterT = 1;
                k.m_tMax = v;
            },
            [](const CRepMeshPoint& p) { return p.T[0]; }},
        {"depth",
            [](CRepeateKey& k, double v) {
                k.m_bFilterDepth = 1;
                k.m_depthMax = v;
            },
            [](const CRepMeshPoint& p) { return p.depth; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRepeateKey key;
        const double mid = middle(c.value);
        // Pr keeps the circles of Pr >= mid: its value is -Pr.
        c.set(key, std::string(c.name) == "Pr" ? -mid : mid);
        const std::vector<int> some = m.Filter(key);
        // Together with the next check this shows that the filter really divides the circles; a
        // filter that was ignored or dropped everything would fail here.
        EXPECT_LT(some.size(), all.size());
        EXPECT_GT(some.size(), 0u);
        for (int i : some)
            EXPECT_LE(c.value(*m.GetAt(i)), mid);
        EXPECT_FALSE(key.GetHyouji_Fs().IsEmpty() && key.GetHyouji_Pr().IsEmpty() && key.GetHyouji_T().IsEmpty()
            && key.GetHyouji_Depth().IsEmpty());
        CRepeateKey copy;
        copy.Copy(key);
        // Switches the filters off in the copy and must give back the full index list in its
        // original order.
        copy.SetNoFilter();
        EXPECT_EQ(m.Filter(copy), all);
    }
    // Seismic only: the filters read the seismic Fs.
    CRepeateKey q;
    // 2 chooses the seismic state alone, where 1 in the fixture chose both, so the Fs bound is
    // compared with fs[1] instead of fs[0].
    q.m_nQuake = 2;
    q.m_bFilter = 1;
    q.m_fsMax = middle([](const CRepMeshPoint& p) { return p.fs[1]; });
    for (int i : m.Filter(q))
        EXPECT_LE(m.GetAt(i)->fs[1], q.m_fsMax);
    EXPECT_EQ(q.GetHyoujiRangeXY(), CString(u"制限なし"));
}

// Uses a hand-made mesh of four points, so that the sorted orders can be written down in full.
TEST(RepeatResult, SortingPutsBlanksLastAndSelectionReadsBack)
{
    CRepMesh m;
    m.m_nx = 2;
    m.m_ny = 1;
    m.m_nr = 2;
    m.m_points.resize(4);
    // The blank is numerically the smallest value, so a plain comparison would put it first when
    // ascending. It is expected at the end in both directions.
    const double fs[4] = {1.3, -9e32, 1.1, 1.2};
    for (int i = 0; i < 4; ++i) {
        m.m_points[size_t(i)].fs[0] = fs[i];
        // Depths 4, 3, 2, 1 run against the index, so ascending order is exactly the reversed
        // list.
        m.m_points[size_t(i)].depth = 4 - i;
    }
    std::vector<int> list = {0, 1, 2, 3};
    m.SortSerial(list, CRepMesh::kByFs, false);
    EXPECT_EQ(list, (std::vector<int> {2, 3, 0, 1}));
    m.SortSerial(list, CRepMesh::kByFs, true);
    EXPECT_EQ(list, (std::vector<int> {0, 3, 2, 1}));
    m.SortSerial(list, CRepMesh::kByDepth, false);
    EXPECT_EQ(list, (std::vector<int> {3, 2, 1, 0}));

    // The first argument is the row in the sorted list, the second the index in the mesh; they
    // differ here so that a mix-up would show.
    m.SetSelected(1, 2);
    EXPECT_EQ(m.GetSelectIndex(), 1);
    EXPECT_EQ(m.GetSelected(), m.GetAt(2));
    m.m_points[2].disp = 1;
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { m.Serialize(ar); });
    CRepMesh back;
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    // The selected row is part of the record, as is the disp mark set above, which the comparison
    // of the points covers.
    EXPECT_EQ(back.GetSelectIndex(), 1);
    EXPECT_EQ(back.m_points, m.m_points);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    // The mesh has four points, so index 9 does not exist; the row is cleared along with the
    // circle instead of keeping 5.
    m.SetSelected(5, 9); // no such circle
    EXPECT_EQ(m.GetSelected(), nullptr);
    EXPECT_EQ(m.GetSelectIndex(), -1);

    // A grid that does not hold its points is damage.
    m.m_nr = 3;
    // The grid now claims 2 × 1 × 3 = 6 circles while four points are written. Saving accepts this
    // and loading must refuse it.
    const QByteArray bad = StoreBytes([&](CArchive& ar) { m.Serialize(ar); });
    EXPECT_THROW(LoadBytes(bad, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
}

// Marks the circles to draw under two draw modes and checks the marks by a search of its own, then
// checks the contours over the centres.
TEST(RepeatResult, RepresentativeCirclesAndContours)
{
    Searched s;
    CRepMesh& m = s.Mesh();
    CRepeateKey key;
    // In the default mode this sets disp on one circle per centre, the one of least Fs among those
    // the key passes, and clears it on the others.
    m.MovTypicalFromResarray(key);
    for (int iy = 0; iy < m.GetSizeY(); ++iy)
        for (int ix = 0; ix < m.GetSizeX(); ++ix) {
            int shown = 0;
            // Stays infinite at a centre where no circle passes; there the mesh must give no
            // representative and show nothing.
            double least = INFINITY;
            for (int ir = 0; ir < m.m_nr; ++ir) {
                const CRepMeshPoint* p = m.GetCircle(ix, iy, ir);
                shown += p->disp;
                if (key.Pass(*p))
                    least = std::min(least, p->fs[0]);
            }
            const CRepMeshPoint* rep = m.GetPoint(ix, iy);
            EXPECT_EQ(shown, rep ? 1 : 0);
            if (rep) {
                EXPECT_EQ(rep->disp, 1);
                // Exact equality is right here: both sides read the same stored number, with no
                // arithmetic between.
                EXPECT_EQ(rep->fs[0], least);
            }
        }
    key.m_nDrawMode = CRepeateKey::kDrawBelowLimit;
    // Placing the limit just above the least Fs ensures that at least one circle falls under it.
    key.m_drawFsLimit = m.GetAt(s.arc.GetMinFsMeshPoint())->fs[0] + 0.05;
    // The marks of the first mode are still set at this point, so this also shows that a new call
    // clears those that no longer apply.
    m.MovTypicalFromResarray(key);
    for (const CRepMeshPoint& p : m.m_points)
        EXPECT_EQ(p.disp, key.Pass(p) && p.fs[0] <= key.m_drawFsLimit ? 1 : 0);

    key.m_contourPitch = 0.05;
    m.CreateContour(key);
    ASSERT_FALSE(m.GetContourArray().empty());
    for (const CContourLine& l : m.GetContourArray()) {
        // remainder measures the distance to the nearest multiple, so a level a rounding error
        // below 1.20 gives nearly 0, where fmod would give nearly 0.05.
        EXPECT_NEAR(std::remainder(l.level, 0.05), 0, 1e-9);
        // A contour is kept as separate segments, not as a joined line.
        ASSERT_EQ(l.points.size(), 2u);
        for (const CDPoint& p : l.points) {
            // The centres span 15 to 35 in both directions, and points interpolated between
            // centres cannot leave that square.
            EXPECT_GE(p.x, 15 - 1e-9);
            EXPECT_LE(p.x, 35 + 1e-9);
            EXPECT_GE(p.y, 15 - 1e-9);
            EXPECT_LE(p.y, 35 + 1e-9);
        }
    }
    key.m_bContour = 0;
    // With contours switched off the call must empty the array, not leave the lines of the
    // previous call.
    m.CreateContour(key);
    EXPECT_TRUE(m.GetContourArray().empty());
}

// Covers the current record, an older layout and the transfer of the key's settings to a case.
TEST(RepeatResult, KeyRecordsReadBackAndOldSeismicMeansSeismicOnly)
{
    CRepeateKey k;
    // Non-default values, so that a field missing from the record would come back changed.
    k.m_nQuake = 1;
    k.m_bFilterDepth = 1;
    k.m_depthMin = 1;
    k.m_depthMax = 6;
    k.m_bNoOverhang = 1;
    k.m_bPorePressure = 0;
    k.m_bTschebo = 1;
    k.m_tscheboLevel = 4.5;
    k.m_assumedFs = 1.05;
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { k.Serialize(ar); });
    CRepeateKey back;
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    EXPECT_EQ(back.m_nQuake, 1);
    EXPECT_EQ(back.m_tscheboLevel, 4.5);

    // Layout 4 (int32 4, seismic 1, filter, min, max, title, formula, range,
    // style): its seismic flag chose the seismic state.
    const QByteArray old = StoreBytes([&](CArchive& ar) {
        // The int32_t casts fix the width of each written field; a plain literal of another type
        // would shift everything after it.
        ar << int32_t(4) << int32_t(1) << int32_t(0) << 0.0 << 9.999 << CString() << int32_t(-1) << -9e32 << -9e32;
        ar << int32_t(0) << 1.2 << int32_t(1) << 0.1 << int32_t(0);
    });
    ASSERT_TRUE(LoadBytes(old, [&](CArchive& ar) { back.Serialize(ar); }));
    // The old flag 1 is translated to 2. Taken over unchanged it would mean both states in the
    // present numbering.
    EXPECT_EQ(back.GetQuake(), 2);
    // back still held 1 here and 0 for the pore pressure from the record read before, so loading
    // an old layout must reset the fields it does not contain.
    EXPECT_EQ(back.m_bNoOverhang, 0);
    EXPECT_EQ(back.m_bPorePressure, 1);

    // The key's calculation settings reach a case.
    CCase c;
    k.m_nCalcType = CCase::kTschebotarioff;
    k.SetParamToCase(&c);
    EXPECT_EQ(c.m_nCalcType, CCase::kTschebotarioff);
    // Follows from m_bPorePressure being 0 in the key.
    EXPECT_FALSE(c.IsEnableU());
    EXPECT_EQ(c.GetQuake(), 1);
    EXPECT_EQ(c.m_assumedFs, 1.05);
    EXPECT_EQ(c.m_tansuiLevels, std::vector<double> {4.5});
}

// Compares a free search with one under a forbidden stratum, then checks the rejected pass point,
// the chooser and the saved marks.
TEST(RepeatResult, StrataNoCircleMayPass)
{
    Searched s;
    // The strata must be recognised first: the marks refer to the polygons this creates.
    ASSERT_EQ(s.cl.CreateTisoPoly(0), 3);
    const auto* polys = static_cast<const CSpTopograph*>(s.cl.GetShape(kTerrain, 0))->GetPolyArray();
    const auto open = s.set.Calculate(1);
    // The deepest stratum: circles that reach it are left out, the others
    // stay as they were.
    const CDPoint inSand(30, -6);
    // Finds the stratum by a point known to lie in it, so the test does not depend on the order in
    // which the polygons are created.
    int deepest = -1;
    for (int j = 0; j < polys->GetSize(); ++j)
        if (polys->GetAt(j)->ContainsPoint(inSand))
            deepest = j;
    ASSERT_GE(deepest, 0);
    // Kind 2 of the arc case holds the strata marks, indexed like the polygons.
    s.arc.SetActive(2, deepest, true);
    const auto limited = s.set.Calculate(2);
    int left = 0, kept = 0;
    for (size_t i = 0; i < open->m_points.size(); ++i) {
        const CRepMeshPoint& p = open->m_points[i];
        const CRepMeshPoint& q = limited->m_points[i];
        if (q.status == kCalcNotPass) {
            // Only circles that the free search could compute may be given this status.
            EXPECT_EQ(p.status, 0);
            EXPECT_LT(p.yc - p.r, -4.0); // below the bottom of the clay
            ++left;
        } else {
            // Whole points are compared, so a circle that failed for another reason must also keep
            // its status.
            EXPECT_EQ(q, p) << i;
            kept += q.status == 0;
        }
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(kept, 0);

    // A pass point inside the stratum makes the setting unusable (code 5).
    CArcSetRadius pass = Grid();
    pass.m_nKind = CArcSetRadius::kPass1;
    pass.m_pass[0] = inSand;
    pass.SetDataPtr(&s.c, &s.cl, &s.arc);
    // The same setting is accepted once the mark is removed below, so the mark alone causes the
    // refusal.
    EXPECT_EQ(pass.CheckSet(), CArcSetRadius::kPassInNotPass);
    s.arc.SetActive(2, deepest, false);
    EXPECT_EQ(pass.CheckSet(), CArcSetRadius::kCheckOk);

    // The chooser the dialog library installs sets the marks.
    const auto previous = CArcSetRadius::SetNotpassChooser([](const std::vector<CString>& names, std::vector<int>& m) {
        EXPECT_EQ(names.size(), 3u);
        m = {0, 1, 0};
        // True accepts the marks. They replace the earlier ones, leaving stratum 1 marked and
        // stratum 0 not.
        return true;
    });
    EXPECT_EQ(CArcSetRadius::SetNotpassStratum(&s.arc, polys, &s.cl), 1);
    EXPECT_TRUE(s.arc.IsActive(2, 1));
    EXPECT_FALSE(s.arc.IsActive(2, 0));
    CArcSetRadius::SetNotpassChooser(previous);

    // The marks and flags read back with the arc case.
    s.arc.SetGyaku(0, 1);
    s.arc.m_bGyaku = 1;
    s.arc.SetCurRepsetID(3);
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { s.arc.Serialize(ar); });
    CArcCase back;
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    EXPECT_TRUE(back.IsActive(2, 1));
    EXPECT_EQ(back.GetGyaku(0), 1);
    EXPECT_EQ(back.GetCurRepsetID(), 3);

    CRepeatList list;
    *list.Sets().AddNew() = Grid();
    *list.Sets().AddNew() = Grid(3);
    // No centre range is marked in the arc case yet. Kind 0 holds that mark, and index 1 then
    // picks the second set.
    EXPECT_EQ(list.GetActiveArcset(&back), nullptr);
    back.SetActive(0, 1, true);
    EXPECT_EQ(list.GetActiveArcset(&back), list.Sets().GetAt(1));
}

// Feeds the back-calculated strengths into ordinary single calculations and expects the assumed Fs
// again, first for each strength alone and then for a C solved with a given φ.
TEST(RepeatResult, BackCalculationGivesTheStrengthOfTheAssumedFs)
{
    // One stratum, marked: the C with φ = 0 (and the φ with C = 0) of each
    // circle makes that circle's Fs the assumed one.
    CConditionList cl;
    CCase c;
    const auto ground = {std::pair {0.0, 0.0}, {20.0, 0.0}, {35.0, 10.0}, {60.0, 10.0}};
    slopefixture::Homogeneous(cl, c, ground, 10, 30);
    // With this formula Fs is linear in c and tan φ, so each strength alone follows by division.
    // For one slice with T = 54, l = 2.309 and N = 93.53, an Fs of 1.1 needs a resistance of 59.4:
    // c = 25.72 with φ = 0, or tan φ = 0.635 with c = 0.
    c.m_nCalcType = CCase::kFellenius;
    ASSERT_EQ(cl.CreateTisoPoly(0), 1);
    CArcCase arc;
    arc.GetKey().m_bGyaku = 1;
    arc.GetKey().m_assumedFs = 1.1;
    // Marks stratum 0 as the one whose strength is sought; like the key's settings this must
    // precede the search.
    arc.SetGyaku(0, 1);
    CArcSetRadius set = Grid(3);
    set.SetDataPtr(&c, &cl, &arc);
    const auto mesh = set.Calculate(1);
    ASSERT_TRUE(mesh);
    int checked = 0;
    for (const CRepMeshPoint& p : mesh->m_points) {
        if (p.status != 0 || checked >= 3)
            continue;
        ASSERT_GT(p.c0, 0);
        ASSERT_GT(p.phi0, 0);
        EXPECT_DOUBLE_EQ(p.tanPhi0, std::tan(p.phi0 * M_PI / 180.0));
        slopefixture::SetCircle(cl, c, p.xc, p.yc, p.r);
        // Each strength is tried with the other at zero, as c0 and phi0 are alternatives and not a
        // pair to be used together.
        for (auto [coh, phi] : {std::pair {p.c0, 0.0}, {0.0, p.phi0}}) {
            cl.GetStratumProp(0)->m_c = coh;
            cl.GetStratumProp(0)->m_phi = phi;
            CCalcDriver drv;
            drv.SetDataPtr(&c, &cl);
            drv.CreateCalc(c);
            double fs, fsq;
            ASSERT_EQ(drv.KeisanFs(fs, fsq, nullptr), kCalcOk);
            EXPECT_NEAR(fs, 1.1, 1e-9);
        }
        // Puts back the strength the section was built with, so that no trial value outlives its
        // circle.
        cl.GetStratumProp(0)->m_c = 10;
        cl.GetStratumProp(0)->m_phi = 30;
        ++checked;
    }
    EXPECT_EQ(checked, 3);

    // With φ given as 20°, the adopted C is the largest any circle needs;
    // that circle has the assumed Fs under it, every other circle more, and
    // each reference Fs is the circle's own Fs under the adopted strength.
    arc.SetResultMesh(std::make_unique<CRepMesh>(*mesh));
    arc.m_nCFaiSolve = 1;
    arc.m_cfaiGiven = 20;
    // Works from the mesh, the solving mode and the given φ, so all three have to be in place
    // before the call.
    arc.CalcCFai();
    ASSERT_TRUE(isvalids(arc.m_adoptC));
    EXPECT_EQ(arc.m_adoptPhi, 20);
    // The circle that needs the most C governs. If two circles need 8 and 12, 12 is adopted; the
    // second then stands at 1.1 and the first above it.
    EXPECT_NEAR(arc.m_minRefFs, 1.1, 1e-9);
    // Here m_minC equals the adopted value, which no circle's own c exceeds, so it must not be
    // read as the smallest C of the circles.
    EXPECT_EQ(arc.m_minC, arc.m_adoptC);
    cl.GetStratumProp(0)->m_c = arc.m_adoptC;
    cl.GetStratumProp(0)->m_phi = 20;
    checked = 0;
    for (const CRepMeshPoint& p : arc.GetResultMesh()->m_points) {
        if (p.status != 0)
            continue;
        EXPECT_GE(p.refFs, 1.1 - 1e-9);
        EXPECT_LE(p.c, arc.m_adoptC);
        // The bounds above are checked for each computed circle, but the costlier recalculation
        // runs for every fourth one: 0, 4, 8 and so on.
        if (checked++ % 4)
            continue;
        slopefixture::SetCircle(cl, c, p.xc, p.yc, p.r);
        CCalcDriver drv;
        drv.SetDataPtr(&c, &cl);
        drv.CreateCalc(c);
        double fs, fsq;
        ASSERT_EQ(drv.KeisanFs(fs, fsq, nullptr), kCalcOk);
        EXPECT_NEAR(fs, p.refFs, 1e-9);
    }
}

// Draws into a recorder and counts polylines, telling the parts of the figure apart by their
// number of points.
TEST(RepeatResult, TheFigureShowsTheGridTheMarkedCirclesAndTheSelection)
{
    Searched s;
    CRepeatList list;
    *list.Sets().AddNew() = Grid();
    list.SetActiveIndex(0);
    ViewInf v;
    // The drawing area must be known before CalcScale fits the section into it.
    v.m_ptRB = CPoint(1000, 500);
    v.CalcScale(s.cl);
    CDCRecorder rec;
    CDC dc;
    dc.AttachRecorder(&rec);
    // Lines of two points (grid lines, radii) and longer ones (frame, arcs).
    auto lines = [&](bool longer) {
        int n = 0;
        // Adds 1 when the comparison of the two bools holds, so one lambda counts either group.
        for (const DCRecord& r : rec.OfKind(DCRecord::Polyline))
            n += (r.points.size() > 2) == longer;
        return n;
    };
    // An arc case without a result, which leaves the grid as the only thing to draw.
    CArcCase none;
    s.c.m_bRepeat = 1; // the grid is a case's over repeated arcs
    list.Draw(&dc, v, &none, &s.c, &s.cl);
    EXPECT_EQ(lines(true), 1); // the frame
    // Five centres each way give five lines, of which the outer two belong to the frame: 3 + 3 =
    // 6.
    EXPECT_EQ(lines(false), 6); // three inner lines each way

    CRepMesh& m = s.Mesh();
    for (CRepMeshPoint& p : m.m_points)
        p.disp = 0;
    m.m_points[size_t(s.arc.GetMinFsMeshPoint())].disp = 1;
    // Contour segments also have two points and would be counted among the grid lines and radii.
    s.arc.GetKey().m_bContour = 0;
    // The recorder keeps adding, so it must be emptied before each drawing that is counted.
    rec.Clear();
    list.Draw(&dc, v, &s.arc, &s.c, &s.cl);
    EXPECT_EQ(lines(true), 2); // frame, one circle
    // 6 grid lines and 2 radii.
    EXPECT_EQ(lines(false), 8); // and its two radii
    m.SetSelected(0, s.arc.GetMinFsMeshPoint());
    s.arc.GetKey().m_nDrawMode = CRepeateKey::kDrawSelected;
    rec.Clear();
    list.Draw(&dc, v, &s.arc, &s.c, &s.cl);
    ASSERT_EQ(lines(true), 2); // frame, the selected circle only
    // The selected circle is also the marked one, so the counts alone cannot tell the two modes
    // apart; the wider pen does.
    EXPECT_EQ(rec.OfKind(DCRecord::Polyline).back().pen.width > 1, true);
    EXPECT_EQ(rec.Count(DCRecord::Text), 0);
    s.arc.GetKey().m_bCentreValue = 1;
    rec.Clear();
    list.Draw(&dc, v, &s.arc, &s.c, &s.cl);
    EXPECT_GT(rec.Count(DCRecord::Text), 0);
}

// Compares each circle with and without a crack, since the crack should shorten the sliding mass
// but not move the circle.
TEST(RepeatResult, ACrackBoundsTheMassOfFormulasWithoutACrackTerm)
{
    Searched s; // modified Fellenius
    // A copy, kept as the state without a crack.
    CRepMesh dry = s.Mesh();
    CRepStrengthKey& k = s.arc.GetStrengthKey();
    k.m_nCrack = 1;
    k.m_nCrackMode = CRepStrengthKey::kCrackDepth;
    k.m_crackDepth = 2;
    const auto cracked = s.set.Calculate(2);
    int changed = 0;
    for (size_t i = 0; i < dry.m_points.size(); ++i) {
        const CRepMeshPoint& p = dry.m_points[i];
        const CRepMeshPoint& q = cracked->m_points[i];
        if (p.status != 0)
            continue;
        // The ends of the circle stay; less of the mass slides.
        EXPECT_EQ(q.xEntry, p.xEntry);
        EXPECT_EQ(q.xExit, p.xExit);
        // A crack need not alter every circle, so only those whose Fs changed are examined. Their
        // driving force must fall, as the soil beyond the crack no longer pushes.
        if (q.status == 0 && q.fs[0] != p.fs[0]) {
            ++changed;
            EXPECT_LT(q.T[0], p.T[0]) << i;
        }
    }
    EXPECT_GT(changed, 0);
    k.m_crackDepth = 1000;
    // No circle reaches such a depth, so the result must equal the uncracked one exactly, not
    // merely closely.
    EXPECT_EQ(s.set.Calculate(1)->m_points, dry.m_points);
}

// Pins the wording for a filter that is off, one with a single bound, one with both and one with
// none.
TEST(RepeatResult, TheKeyPrintsItsFilters)
{
    CRepeateKey key;
    key.m_fsMin = 1;
    key.m_fsMax = 1.2;
    EXPECT_EQ(key.GetPrintMoji_Fs(), CString(u"全て出力")); // filter off
    key.m_bFilter = 1;
    EXPECT_EQ(key.GetPrintMoji_Fs(), CString(u"1.000 以上、1.200 以下"));
    key.m_bFilterDepth = 1;
    key.m_depthMin = 2;
    // The upper bound is still blank, so only the lower one is printed. With both given, the unit
    // appears once, after the second number.
    EXPECT_EQ(key.GetPrintMoji_Depth(), CString(u"2.000(m) 以上"));
    key.m_depthMax = 10;
    EXPECT_EQ(key.GetPrintMoji_Depth(), CString(u"2.000 以上、10.000(m) 以下"));
    key.m_bFilterPr = 1;
    key.m_prMax = 150.25;
    EXPECT_EQ(key.GetPrintMoji_Pr(), CString(u"150.250 以下"));
    key.m_bFilterT = 1;
    // A filter that is on but has neither bound limits nothing, so it prints the same text as one
    // that is off.
    EXPECT_EQ(key.GetPrintMoji_T(), CString(u"全て出力")); // no bound given
    key.m_bFilterC0 = 1;
    key.m_c0Min = 5;
    EXPECT_EQ(key.GetPrintMoji_C0(), CString(u"5.000 以上"));
    EXPECT_EQ(key.GetPrintMoji_Fai0(), CString(u"全て出力"));
}

// Checks that the row list needs a centre range in the arc case, applies the key's filters and
// keeps the order of the serial list.
TEST(RepeatResult, TheResultRowsAreTheCirclesTheKeyPassesOfTheArcCasesSet)
{
    Searched s;
    CRepeatList list;
    // Starts with an entry so that the call is seen to clear the list even when it finds nothing.
    std::vector<const CRepMeshPoint*> rows {nullptr};
    // No centre range for the arc case: no rows.
    EXPECT_EQ(list.GetActiveResult(&s.arc, rows), 0);
    EXPECT_TRUE(rows.empty());
    list.AddArc(0);
    *list.Sets().GetAt(0) = s.set;
    // The arc case already holds a result, but rows are given only once it also names a centre
    // range of the list.
    s.arc.SetActive(CRepeatList::kCentreRange, 0, true);
    s.arc.GetKey().m_bFilter = 1;
    s.arc.GetKey().m_fsMin = 0;
    s.arc.GetKey().m_fsMax = 1.6;
    std::vector<int> passed;
    ASSERT_GT(s.arc.SerialResult(passed), 0);
    // The Fs limit must exclude some circles, otherwise the comparison below would not show that
    // the filter is used.
    ASSERT_LT(passed.size(), s.Mesh().m_points.size());
    EXPECT_EQ(list.GetActiveResult(&s.arc, rows), int(passed.size()));
    for (size_t i = 0; i < passed.size(); ++i)
        EXPECT_EQ(rows[i], s.Mesh().GetAt(passed[i]));
    // Null: the list's active arc case.
    list.SetActiveArcCase(&s.arc);
    EXPECT_EQ(list.GetActiveResult(nullptr, rows), int(passed.size()));

    double fs = 0, anc = 0;
    s.arc.GetMinFs2(fs, anc, false);
    EXPECT_EQ(fs, s.arc.GetMinFs(false));
    EXPECT_TRUE(isvalids(fs));
    // The search ran without works, so their factor is blank while the plain one is valid.
    EXPECT_EQ(anc, kBlank);
}

// The crack position is derived from the least circle, the ground line and the strength key, and
// is blank if any crack is lacking.
TEST(RepeatResult, TheCrackOfTheLeastCircleStandsAtItsHead)
{
    Searched s;
    const CShape* terrain = s.c.GetActiveShape(kTerrain, s.cl);
    // Without a crack there is none to print.
    EXPECT_FALSE(s.arc.GetCrackTop(terrain).IsValidPoint());
    EXPECT_EQ(s.arc.GetCrackAngle(), kBlank);
    EXPECT_EQ(s.arc.GetCrackLength(), kBlank);

    CRepStrengthKey& k = s.arc.GetStrengthKey();
    k.m_nCrack = 1;
    k.m_nCrackMode = CRepStrengthKey::kCrackDepth;
    k.m_crackDepth = 2;
    // The crack can change which circle is least, so the search is repeated and least is fetched
    // after the new mesh is in place.
    s.arc.SetResultMesh(s.set.Calculate(1));
    const CRepMeshPoint* least = s.Mesh().GetAt(s.arc.GetMinFsMeshPoint());
    ASSERT_NE(least, nullptr);
    const bool rightUpper = s.c.IsRightUpper(s.cl);
    const CDPoint top = s.arc.GetCrackTop(terrain);
    const CDPoint bottom = s.arc.GetCrackBottom(terrain, rightUpper);
    ASSERT_TRUE(top.IsValidPoint());
    EXPECT_EQ(top.x, bottom.x);
    EXPECT_EQ(top.y, terrain->GetMaxY(top.x));
    // The crack is vertical, hence the same x at both ends, an angle of 90 and a length equal to
    // the given depth of 2.
    EXPECT_NEAR(top.y - bottom.y, 2, 1e-9);
    EXPECT_NEAR(s.arc.GetCrackLength(), 2, 1e-9);
    EXPECT_EQ(s.arc.GetCrackAngle(), 90);
    // The bottom is on the circle, on the side where the ground is high.
    EXPECT_NEAR(std::hypot(bottom.x - least->xc, bottom.y - least->yc), least->r, 1e-6);
    const double mid = (least->xEntry + least->xExit) / 2;
    // A point 2 below the ground may exist near either end of the circle; the half of the slip it
    // lies in shows that the upper end was taken.
    EXPECT_EQ(bottom.x > mid, rightUpper);
    // Deeper than any circle reaches: none.
    k.m_crackDepth = 1000;
    // The depth is read from the key at each call, so no new search is needed for the change to
    // take effect.
    EXPECT_FALSE(s.arc.GetCrackBottom(terrain, rightUpper).IsValidPoint());
    EXPECT_EQ(s.arc.GetCrackLength(), kBlank);
}

// Saves the result and the child keys in a store, clears the current ones and loads them back,
// then repeats this across a change of units.
TEST(RepeatResult, KeptResultsComeBackAndFollowTheUnits)
{
    Searched s;
    s.arc.GetChildReps().resize(2);
    s.arc.GetChildReps()[1].m_prMin = 10;
    // A copy, because the arc case's own mesh is cleared below.
    const CRepMesh searched = s.Mesh();
    s.arc.SaveResultStore(CArcCase::kStoreCrack);
    // Cleared first, so that what is found after loading can only come from the store.
    s.arc.ClearOldResult();
    s.arc.ClearOtherResult();
    s.arc.LoadResultStore(CArcCase::kStoreCrack);
    ASSERT_TRUE(s.arc.IsArcCalcExist());
    EXPECT_EQ(s.Mesh().m_points, searched.m_points);
    ASSERT_EQ(s.arc.GetChildReps().size(), 2u);
    // A store keeps its own copies.
    CArcCalcResult* kept = s.arc.GetCalcResult(CArcCase::kStoreCrack);
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(kept->GetMesh(), s.arc.GetResultMesh());
    // Source and target are the same object here, so the copy must not discard its mesh before
    // reading it.
    kept->Copy(kept->GetMesh(), kept->GetCopyChildren()); // its own mesh again
    EXPECT_EQ(kept->GetCopyMesh()->m_points, searched.m_points);
    EXPECT_EQ(s.arc.GetCalcResult(4), nullptr);

    // A unit change reaches the kept results too.
    s.arc.ClearOldResult();
    s.arc.ConvertSiUnit(true, 9.80665);
    s.arc.LoadResultStore(CArcCase::kStoreCrack);
    int i = s.arc.GetMinFsMeshPoint();
    ASSERT_GE(i, 0);
    // Forces scale with the unit factor, while Fs is a ratio of two forces and stays as it was.
    // The child key's bound of 10 is a force too and becomes 98.0665.
    EXPECT_NEAR(s.Mesh().GetAt(i)->T[0], searched.m_points[size_t(i)].T[0] * 9.80665, 1e-9);
    EXPECT_EQ(s.Mesh().GetAt(i)->fs[0], searched.m_points[size_t(i)].fs[0]);
    EXPECT_NEAR(s.arc.GetChildReps()[1].m_prMin, 98.0665, 1e-9);
}

// Checks the quantities a graph can plot by their code, their names, the colour bands and the
// saving of the graph's choices.
TEST(RepeatResult, GraphQuantitiesNamesAndColours)
{
    CRepMeshPoint p;
    // The lowest point of this circle is (0, 0); both ends are measured as angles from there, seen
    // from the centre.
    p.xc = 0, p.yc = 10, p.r = 10;
    p.xEntry = -5; // 30 degrees left of straight down
    p.xExit = 10 * std::sin(M_PI / 3); // 60 degrees right
    p.fs[0] = 1.25, p.fs[1] = 0.95, p.pr[0] = -3, p.pr[1] = 40, p.depth = 4.5;
    // 17 is the arc length: 30° + 60° = 90° of radius 10 gives 15.708. 18 is the slope of the
    // chord: the ends lie at y 1.340 and 5, so 3.660 / 13.660 = 0.268, the tangent of 15°. An
    // unknown code such as 99 gives a blank, but -1 gives 0.
    const std::pair<int, double> values[] = {{4, 1.25}, {7, 0.95}, {5, -3}, {8, 40}, {6, 4.5}, {-1, 0}, {99, kBlank},
        {17, 10 * M_PI / 2}, {18, (std::cos(M_PI / 6) - std::cos(M_PI / 3)) * 10 / (p.xExit + 5)}};
    for (auto [code, value] : values)
        EXPECT_NEAR(p.GetKeyValue(code), value, 1e-12) << code;
    CRepMeshPoint missing;
    // A point without ends has no arc, so the length is blank and not zero.
    EXPECT_EQ(missing.GetKeyValue(17), kBlank);
    EXPECT_EQ(CRepMeshPoint::GetKeyName(17), CString(u"すべり面長"));
    EXPECT_EQ(CRepMeshPoint::GetKeyName(7), CString(u"安全率 Fs"));
    EXPECT_EQ(CRepMeshPoint::GetKeyName(-1), CString(u"-"));

    CRepeateKey key;
    // A limit belongs to the band above it: 0.99 is red but 1.0 orange, 1.99 green but 2.0 blue. A
    // blank has a grey of its own.
    const std::pair<double, COLORREF> bands[] = {{0.99, RGB(255, 0, 0)}, {1.0, RGB(255, 128, 0)},
        {1.3, RGB(255, 255, 0)}, {1.99, RGB(0, 192, 0)}, {2.0, RGB(0, 0, 255)}, {kBlank, RGB(192, 192, 192)}};
    for (auto [value, colour] : bands)
        EXPECT_EQ(key.GetColor(value), colour) << value;
    key.m_nGraphColor = 8;
    EXPECT_EQ(key.GetColor(0.5), RGB(255, 0, 0));
    // The bands depend on the quantity chosen for the colour: with 8 a zero is blue, though as an
    // Fs it would fall below 1.
    EXPECT_EQ(key.GetColor(0), RGB(0, 0, 255));
    key.m_nGraphColor = 6;
    EXPECT_EQ(key.GetColor(3), RGB(0, 0, 0));
    EXPECT_EQ(key.GetPrintMoji_Ky(), CString(u"全て出力"));
    EXPECT_EQ(key.GetPrintMoji_AncFs(), CString(u"全て出力"));

    // The graph's choices are kept with the key.
    key.m_nGraphX = 17;
    key.m_nGraphY = 18;
    key.m_nGraphSize = 6;
    key.m_nGraphStyle = 2;
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { key.Serialize(ar); });
    CRepeateKey back;
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(back.m_nGraphX, 17);
    EXPECT_EQ(back.m_nGraphY, 18);
    EXPECT_EQ(back.m_nGraphSize, 6);
    EXPECT_EQ(back.m_nGraphColor, 6);
    EXPECT_EQ(back.m_nGraphStyle, 2);
}

// Fills many parts of the arc case, copies it and compares the saved bytes, which covers the whole
// record without naming each field.
TEST(RepeatResult, ACopyOfTheArcCaseIsItsOwnAndWritesTheSourcesRecord)
{
    Searched s;
    s.arc.GetChildReps().resize(1);
    s.arc.GetChildReps()[0].m_prMin = 7;
    s.arc.SetActive(0, 1, true);
    s.arc.SetGyaku(2, 1);
    s.arc.m_bGyaku = 1;
    s.arc.SetStrengthType(4);
    s.arc.GetStrengthKey().m_nCrack = 1;
    s.arc.m_weakLine = {CDPoint(0, 5), CDPoint(10, 6)};
    s.arc.m_adoptC = 12.5;
    s.arc.GetKey().m_assumedFs = 1.05;
    s.arc.SaveResultStore(CArcCase::kStoreReverse);
    s.arc.m_bReverseCalc = 1;
    // The selection is set last, on the mesh that is then copied with it.
    s.Mesh().SetSelected(0, s.arc.GetMinFsMeshPoint());

    CArcCase copy;
    copy.CopyAll(s.arc);
    const auto record = [](CArcCase& a) { return StoreBytes([&](CArchive& ar) { a.Serialize(ar); }); };
    const QByteArray bytes = record(s.arc);
    EXPECT_EQ(record(copy), bytes);
    EXPECT_EQ(copy.m_bReverseCalc, 1);
    ASSERT_NE(copy.GetResultStore(CArcCase::kStoreReverse), nullptr);
    // Equal bytes do not show whether the two share objects, so the addresses are compared
    // separately.
    EXPECT_NE(copy.GetResultStore(CArcCase::kStoreReverse), s.arc.GetResultStore(CArcCase::kStoreReverse));
    ASSERT_NE(copy.GetCurrentSelectPoint(), nullptr);
    EXPECT_EQ(*copy.GetCurrentSelectPoint(), *s.arc.GetCurrentSelectPoint());

    // Changing the copy's result and settings leaves the source's alone.
    ASSERT_NE(copy.GetResultMesh(), s.arc.GetResultMesh());
    // A drastic change on purpose: if any of this were shared, the source's record below would
    // differ.
    copy.GetResultMesh()->m_points.clear();
    copy.GetChildReps()[0].m_prMin = 1;
    copy.SetActive(0, 1, false);
    EXPECT_EQ(record(s.arc), bytes);
    // Copying itself changes nothing.
    s.arc.CopyAll(s.arc);
    EXPECT_EQ(record(s.arc), bytes);
}

// Uses values simple enough to work out the pitch, the levels and one contour line by hand.
TEST(RepeatResult, GreatestPrContoursAndCircle)
{
    // Two centres by two, two radii each: each centre's greatest Pr is what
    // its contour uses, the smaller radius never.
    CRepMesh m;
    m.m_nx = m.m_ny = m.m_nr = 2;
    // Pr rises evenly by 10 along x and by 20 along y, so linear interpolation gives exact
    // crossings.
    const double greatest[4] = {0, 10, 20, 30}; // (0,0) (10,0) (0,10) (10,10)
    for (int k = 0; k < 4; ++k)
        for (int ir = 0; ir < 2; ++ir) {
            CRepMeshPoint p;
            p.xc = (k % 2) * 10;
            p.yc = (k / 2) * 10;
            p.r = 5 + ir;
            p.fs[0] = 1.0 + k * 0.1;
            // The smaller radius lies 100 lower, between -100 and -70; if it were used, the spread
            // and with it the pitch and levels would change.
            p.pr[0] = ir ? greatest[k] : greatest[k] - 100;
            m.m_points.push_back(p);
        }
    CRepeateKey key;
    // Spread 30: ten steps of 3 round up to a pitch of 5.
    const std::vector<CContourLine> lines = m.MakePrContour(key);
    // Collects each level once, which relies on segments of the same level standing next to each
    // other in the list.
    std::vector<double> levels;
    for (const CContourLine& l : lines)
        if (levels.empty() || levels.back() != l.level)
            levels.push_back(l.level);
    // The least value, 0, gets no line of its own, while the greatest, 30, does.
    EXPECT_EQ(levels, (std::vector<double> {5, 10, 15, 20, 25, 30}));
    // Level 10 runs from (10, 0) on the lower edge to (0, 5) on the left one.
    for (const CContourLine& l : lines)
        if (l.level == 10) {
            // On the lower edge Pr goes from 0 to 10, so 10 is reached at the end, x 10. On the
            // left edge it goes from 0 to 20 over a height of 10, so 10 lies at y 5.
            ASSERT_EQ(l.points.size(), 2u);
            EXPECT_NEAR(l.points[0].x, 10, 1e-9);
            EXPECT_NEAR(l.points[0].y, 0, 1e-9);
            EXPECT_NEAR(l.points[1].x, 0, 1e-9);
            EXPECT_NEAR(l.points[1].y, 5, 1e-9);
        }
    // The greatest Pr circle: the larger radius at (10, 10), point 7.
    EXPECT_EQ(m.GetMaxPrIndex(0), 7);
    EXPECT_EQ(m.GetMaxPrIndex(1), -1); // no seismic values
    key.m_bContour = 0;
    // The key's contour switch applies to these lines as well as to those of Fs.
    EXPECT_TRUE(m.MakePrContour(key).empty());
}
