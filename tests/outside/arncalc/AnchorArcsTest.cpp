// Anchors and geotextile layers over repeated arcs: every circle of the
// centre range with the works acting, checked against the designated-slip
// calculation of the same circles one by one.
#include "SlopeFixture.h"
#include "common/ArchiveBytes.h"

#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/MeshDataMinMaxInfo.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

// The embankment (three strata, water, a crest load, seismic Kh 0.15) with
// three anchors on its face, or three geotextile layers from its face into
// the fill, and 3 × 3 centres over it with three radii.
struct AnchorArcsCase : ::testing::Test
{
    CConditionList cl;
    CCase c;
    CArcCase arc;
    CArcSetRadius set;
    CAnchorData data;

    void SetUp() override
    {
        slopefixture::Embankment(cl, c);
        c.m_bRepeat = 1;
        // The circles computed in the states the case's own slip is.
        arc.GetKey().m_nQuake = c.GetQuake();
        set = slopefixture::CentreGrid(3);
    }
    void Works(bool geotext)
    {
        CAnchorHaitiArea* a = data.GetAreas().AddNew();
        a->m_x1 = 23;
        a->m_y1 = 2;
        a->m_x2 = 32;
        a->m_y2 = 8;
        a->m_nCount = 3;
        a->m_tate = 4;
        a->m_hanare = 1;
        if (geotext) {
            a->m_theta = 0;
            a->m_L = 14;
            a->m_TA = {60, 80};
        } else {
            a->m_theta = 25;
            a->m_Td = 300;
        }
        a->m_pitch = 2;
        data.MakeCalcAnchors();
    }
    CAnchorArcs Arcs(const CArcSetRadius* s)
    {
        CAnchorArcs a;
        a.repeated = true;
        a.set = s;
        a.arcCase = &arc;
        a.threads = 2;
        return a;
    }
    // The designated-slip calculation of one circle with the same works.
    CArcAnchorResult OnCircle(double xc, double yc, double r, bool geotext, int installed = -1)
    {
        slopefixture::SetCircle(cl, c, xc, yc, r);
        CAnchorData copy;
        copy.Copy(data);
        CArcAnchorResult out;
        if (geotext)
            CAnchorDriver::KeisanGeotext(cl, c, copy);
        else
            CAnchorDriver::KeisanAnchor(cl, c, copy, out, installed);
        return geotext ? copy.GetResult() : out;
    }
};

TEST_F(AnchorArcsCase, ARangeOfOneCircleGivesTheDesignatedSlipResult)
{
    // The anchors also in the Bishop and Janbu forms, whose restraint goes
    // through the nα of the circle's slices.
    const int given = c.m_nCalcType;
    const struct
    {
        bool geotext;
        int form;
    } kinds[] = {{false, given}, {false, CCase::kBishop}, {false, CCase::kJanbu}, {true, given}};
    for (const auto& [geotext, form] : kinds) {
        c.m_nCalcType = form;
        data.GetAreas().RemoveAll();
        Works(geotext);
        CArcSetRadius one = set;
        one.m_x0 = one.m_x1 = 26;
        one.m_y0 = one.m_y1 = 22;
        one.m_r0 = one.m_r1 = 21;
        one.m_nx = one.m_ny = one.m_nr = 1;
        const CAnchorArcs arcs = Arcs(&one);
        const int status = geotext ? CAnchorDriver::KeisanGeotext(cl, c, data, &arcs)
                                   : CAnchorDriver::KeisanAnchor(cl, c, data, &arcs);
        ASSERT_EQ(status, kCalcOk) << geotext << form;
        const CArcAnchorResult arcResult = data.GetResult();
        std::vector<CAnchor> anchors;
        for (int i = 0; i < data.GetSizeAllAnchor(); ++i)
            anchors.push_back(*data.GetArrayAnchor().GetAt(i));
        ASSERT_NE(data.GetMesh(), nullptr);
        ASSERT_EQ(data.GetMesh()->GetSize(), 1);

        const CArcAnchorResult designated = OnCircle(26, 22, 21, geotext);
        ASSERT_EQ(designated.m_nStatus, kCalcOk);
        // The works act on this circle, so the check means something.
        EXPECT_GT(designated.m_AFs[0], designated.m_Fs[0] + 0.01) << geotext << form;
        EXPECT_EQ(arcResult, designated) << geotext << form;
        for (int q = 0; q < 2; ++q)
            EXPECT_EQ(data.GetMesh()->GetAt(0)->ancFs[q], designated.m_AFs[size_t(q)]);
        CAnchorData copy;
        copy.Copy(data);
        slopefixture::SetCircle(cl, c, 26, 22, 21);
        geotext ? CAnchorDriver::KeisanGeotext(cl, c, copy) : CAnchorDriver::KeisanAnchor(cl, c, copy);
        for (int i = 0; i < copy.GetSizeAllAnchor(); ++i) {
            EXPECT_EQ(anchors[size_t(i)], *copy.GetArrayAnchor().GetAt(i)) << geotext << form << i;
            // Anchors on the slip carry the nα of their slice in these forms only.
            if (!geotext && isvalids(anchors[size_t(i)].m_Po)) {
                EXPECT_EQ(isvalids(anchors[size_t(i)].m_nAlpha), form != given) << form << i;
            }
        }
    }
}

TEST_F(AnchorArcsCase, TheCriticalCircleIsTheLeastFsWithTheWorksOfTheCirclesOneByOne)
{
    for (bool geotext : {false, true}) {
        data.GetAreas().RemoveAll();
        Works(geotext);
        const CAnchorArcs arcs = Arcs(&set);
        const int status = geotext ? CAnchorDriver::KeisanGeotext(cl, c, data, &arcs)
                                   : CAnchorDriver::KeisanAnchor(cl, c, data, &arcs);
        ASSERT_EQ(status, kCalcOk);
        const CArcAnchorResult result = data.GetResult();
        const CRepMesh& mesh = *data.GetMesh();
        ASSERT_EQ(mesh.GetSize(), 27);
        double least = 1e300;
        int computed = 0, helped = 0;
        for (int i = 0; i < mesh.GetSize(); ++i) {
            const CRepMeshPoint& p = *mesh.GetAt(i);
            if (p.status != kCalcOk)
                continue;
            ++computed;
            const CArcAnchorResult one = OnCircle(p.xc, p.yc, p.r, geotext);
            ASSERT_EQ(one.m_nStatus, kCalcOk) << i;
            EXPECT_EQ(p.fs[0], one.m_Fs[0]) << i;
            EXPECT_EQ(p.ancFs[0], one.m_AFs[0]) << i;
            EXPECT_EQ(p.ancFs[1], one.m_AFs[1]) << i;
            // The circle keeps the works' two force parts of both states.
            for (size_t q = 0; q < 2; ++q) {
                EXPECT_EQ(p.ancPcos[q], one.m_Pcos[q]) << i;
                EXPECT_EQ(p.ancPsin[q], one.m_Psin[q]) << i;
            }
            helped += one.m_AFs[0] > one.m_Fs[0] + 1e-9;
            least = std::min(least, one.m_AFs[0]);
        }
        EXPECT_GT(computed, 10) << geotext;
        EXPECT_GT(helped, 3) << geotext;
        EXPECT_LE(result.m_AFs[0], least) << geotext;
        EXPECT_EQ(result.m_AFs[0], least) << geotext;
        // The critical circle is the selected one, and the result is its own.
        const CRepMeshPoint* critical = mesh.GetSelected();
        ASSERT_NE(critical, nullptr);
        EXPECT_EQ(mesh.GetSelected(), mesh.GetAt(CAnchorDriver::FindMinMaxResult(&mesh, 0)));
        EXPECT_EQ(result.m_xc, critical->xc);
        EXPECT_EQ(result.m_r, critical->r);
        // The circle of least Fs without the works is not always the one
        // with them, but no circle with them is below it.
        EXPECT_GE(result.m_AFs[0], mesh.GetAt(mesh.GetMinIndex(0))->fs[0] - 1e-12);
    }
}

TEST_F(AnchorArcsCase, OneCircleOfTheSearchIsComputedAgainWithTheWorks)
{
    for (bool geotext : {false, true}) {
        data.GetAreas().RemoveAll();
        Works(geotext);
        const CAnchorArcs arcs = Arcs(&set);
        ASSERT_EQ(geotext ? CAnchorDriver::KeisanGeotext(cl, c, data, &arcs)
                          : CAnchorDriver::KeisanAnchor(cl, c, data, &arcs),
            kCalcOk);
        const CRepMesh& mesh = *data.GetMesh();
        const CArcAnchorResult critical = data.GetResult();
        // Another computed circle than the critical one, with the works
        // acting on it.
        const CRepMeshPoint* other = nullptr;
        for (int i = 0; i < mesh.GetSize() && !other; ++i) {
            const CRepMeshPoint& p = *mesh.GetAt(i);
            if (p.status == kCalcOk && &p != mesh.GetSelected() && p.ancFs[0] > p.fs[0] + 1e-9)
                other = &p;
        }
        ASSERT_NE(other, nullptr) << geotext;
        const CArcAnchorResult designated = OnCircle(other->xc, other->yc, other->r, geotext);
        CArcAnchorResult out;
        EXPECT_EQ(CAnchorDriver::KeisanCircle(cl, c, data, geotext, -1, arcs, *other, out), kCalcOk);
        EXPECT_EQ(out, designated) << geotext;
        EXPECT_EQ(out.m_AFs[0], other->ancFs[0]) << geotext;
        // The anchors carry their values on that circle; the circles stay.
        EXPECT_EQ(data.GetMesh(), &mesh);
        CArcAnchorResult again;
        CAnchorDriver::KeisanCircle(cl, c, data, geotext, -1, arcs, *mesh.GetSelected(), again);
        EXPECT_EQ(again, critical) << geotext;
        // Without a centre range nothing is computed.
        CAnchorArcs none = arcs;
        none.set = nullptr;
        EXPECT_EQ(CAnchorDriver::KeisanCircle(cl, c, data, geotext, -1, none, *other, out), kCalcArcSetting);
    }
}

TEST_F(AnchorArcsCase, DrivingOrderSearchesTheCirclesAtEveryStep)
{
    Works(false);
    const CAnchorArcs arcs = Arcs(&set);
    CAnchorDriver::KeisanOrder(cl, c, data, &arcs);
    const auto& steps = data.GetSteps();
    ASSERT_EQ(steps.size(), 4u);
    for (size_t k = 0; k < steps.size(); ++k) {
        ASSERT_NE(steps[k].m_mesh, nullptr) << k;
        EXPECT_EQ(steps[k].m_result.m_nStatus, kCalcOk) << k;
    }
    // Before any anchor the least Fs with the works is the plain search's.
    const CRepMesh& first = *steps[0].m_mesh;
    EXPECT_EQ(steps[0].m_result.m_AFs[0], first.GetAt(first.GetMinIndex(0))->fs[0]);
    // Each step's critical circle is the designated result with the anchors
    // installed by then.
    for (size_t k = 1; k < steps.size(); ++k) {
        const CArcAnchorResult& r = steps[k].m_result;
        const CArcAnchorResult one = OnCircle(r.m_xc, r.m_yc, r.m_r, false, int(k));
        EXPECT_EQ(r.m_AFs[0], one.m_AFs[0]) << k;
        EXPECT_GE(r.m_AFs[0], steps[k - 1].m_result.m_AFs[0] - 1e-12) << k;
    }
    EXPECT_EQ(data.GetResult(), steps.back().m_result);
    // The current result's circles are the last step's, in a copy of their
    // own: a selection or contours made in them leave the step's alone.
    ASSERT_NE(data.GetMesh(), nullptr);
    ASSERT_NE(data.GetMesh(), steps.back().m_mesh.get());
    EXPECT_EQ(data.GetMesh()->m_points, steps.back().m_mesh->m_points);
    const CRepMeshPoint* stepSelected = steps.back().m_mesh->GetSelected();
    data.GetMesh()->SetSelected(0, 1);
    EXPECT_EQ(steps.back().m_mesh->GetSelected(), stepSelected);

    // The record keeps the circles of every step.
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { data.Serialize(ar); });
    CAnchorData back;
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_TRUE(back == data);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
}

TEST_F(AnchorArcsCase, ARepeatedArcCaseWithoutACentreRangeIsRefused)
{
    Works(false);
    const CAnchorArcs none = Arcs(nullptr);
    EXPECT_EQ(CAnchorDriver::KeisanAnchor(cl, c, data, &none), kCalcArcSetting);
    EXPECT_EQ(data.GetMesh(), nullptr);
    CArcSetRadius broken = set;
    broken.m_x1 = 10; // the range runs backwards
    const CAnchorArcs bad = Arcs(&broken);
    EXPECT_EQ(CAnchorDriver::KeisanGeotext(cl, c, data, &bad), kCalcArcSetting);

    // Which circles a case computes over.
    CRepeatList list;
    *list.Sets().AddNew() = set;
    list.SetActiveIndex(0);
    CAnchorArcs of = CAnchorArcs::Of(c, &arc, &list);
    EXPECT_TRUE(of.repeated);
    EXPECT_EQ(of.set, list.GetActiveArcset(&arc));
    c.m_bRepeat = 0;
    EXPECT_FALSE(CAnchorArcs::Of(c, &arc, &list).repeated);
    c.m_bRepeat = 1;
    EXPECT_FALSE(CAnchorArcs::Of(c, nullptr, &list).repeated);
}

TEST_F(AnchorArcsCase, TheSearchContoursTheFsWithTheWorksAndTheDriverRemakesThem)
{
    Works(true);
    arc.GetKey().m_contourPitch = 0.02;
    const CAnchorArcs arcs = Arcs(&set);
    ASSERT_EQ(CAnchorDriver::KeisanGeotext(cl, c, data, &arcs), kCalcOk);
    CRepMesh& mesh = *data.GetMesh();
    // The least Fs with the layers of each centre bounds the levels, and
    // every level of the pitch between them is drawn.
    double lo = 1e300, hi = -1e300;
    for (int iy = 0; iy < mesh.GetSizeY(); ++iy)
        for (int ix = 0; ix < mesh.GetSizeX(); ++ix) {
            double least = 1e300;
            for (int ir = 0; ir < mesh.m_nr; ++ir)
                if (const CRepMeshPoint* p = mesh.GetCircle(ix, iy, ir); arc.GetKey().Pass(*p))
                    least = std::min(least, p->ancFs[0]);
            if (least == 1e300)
                continue; // no circle of the centre meets the ground
            lo = std::min(lo, least);
            hi = std::max(hi, least);
        }
    const std::vector<CContourLine> works = mesh.GetContourArray();
    ASSERT_FALSE(works.empty());
    std::set<long> levels;
    for (const CContourLine& l : works) {
        EXPECT_GE(l.level, lo);
        EXPECT_LE(l.level, hi);
        levels.insert(std::lround(l.level / 0.02));
    }
    EXPECT_EQ(*levels.begin(), std::lround(std::ceil(lo / 0.02)));
    EXPECT_EQ(long(levels.size()), *levels.rbegin() - *levels.begin() + 1) << "no level left out";

    const auto same = [](const std::vector<CContourLine>& a, const std::vector<CContourLine>& b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].level != b[i].level || a[i].points != b[i].points)
                return false;
        return true;
    };
    CRepMesh plain = mesh;
    plain.CreateContour(arc.GetKey());
    EXPECT_FALSE(same(plain.GetContourArray(), works)) << "the plain Fs gives other lines";

    // The driver remakes them from the arc case's key as it is now.
    CAnchorDriver& driver = CAnchorDriver::Get();
    driver.SetData(&data, &c, &cl);
    driver.SetArcCase(&arc);
    EXPECT_EQ(driver.GetCurrentChildren(), nullptr);
    driver.RemakeContour(true);
    EXPECT_TRUE(same(mesh.GetContourArray(), plain.GetContourArray()));
    driver.RemakeContour(false);
    EXPECT_TRUE(same(mesh.GetContourArray(), works));
    arc.GetKey().m_bContour = 0;
    driver.RemakeContour(false);
    EXPECT_TRUE(mesh.GetContourArray().empty());
    arc.GetKey().m_bContour = 1;
    driver.SetArcCase(nullptr);
    driver.RemakeContour(false);
    EXPECT_TRUE(mesh.GetContourArray().empty()) << "without an arc case nothing is remade";

    // The result list the reports read picks the selected circle.
    const std::vector<const CRepMeshPoint*> serial = driver.GetCurrentSerial();
    EXPECT_EQ(serial, mesh.GetComputedPoints());
    sMeshDataMinMaxInfo info;
    const int least = CAnchorDriver::FindMinMaxResult(serial, info);
    ASSERT_GE(least, 0);
    EXPECT_EQ(serial[size_t(least)], mesh.GetSelected());
    EXPECT_EQ(mesh.GetSelectIndex(), least);
    EXPECT_EQ(info.minAncFs[0].value, data.GetResult().m_AFs[0]);

    // A gone arc case is not kept.
    {
        CArcCase gone;
        driver.SetArcCase(&gone);
    }
    EXPECT_EQ(driver.GetArcCase(), nullptr);
    driver.SetData(nullptr, nullptr, nullptr);
    EXPECT_TRUE(driver.GetCurrentSerial().empty());
}

TEST(AnchorKatanPt, TheToeIsWhereTheStageGroundLastRisesAboveItsElevation)
{
    // A cut stage: the ground below, the floor at 5 from x 15 to 22, the cut
    // face up to 20 and the ground above the cut.
    const std::vector<CDPoint> stage {{0, 0}, {10, 0}, {15, 5}, {22, 5}, {30, 20}, {40, 20}};
    const std::vector<CDPoint> bump {{0, 0}, {5, 6}, {8, 2}, {15, 10}};
    const auto shape = [](std::vector<CDPoint> pts, bool mirrored) {
        auto s = std::make_unique<CShape>(kTerrain);
        if (mirrored)
            for (auto it = pts.rbegin(); it != pts.rend(); ++it)
                s->Add(40 - it->x, it->y);
        else
            for (const CDPoint& p : pts)
                s->Add(p.x, p.y);
        return s;
    };
    const struct
    {
        const std::vector<CDPoint>& ground;
        bool mirrored;
        double h, start, end;
        double x, y; // -9e32: none
    } cases[] = {
        {stage, false, 5, -9e32, -9e32, 22, 5}, // the floor's end at the face
        {stage, true, 5, -9e32, -9e32, 18, 5}, // the section rises to the left
        {stage, false, 12, -9e32, -9e32, 22 + 7.0 / 15 * 8, 12},
        {stage, false, 1, 8, 3, 13, 3}, // held within the cut's elevations
        {stage, false, 1, -9e32, 3, 11, 1}, // one of them blank: not held
        {stage, false, 20, -9e32, -9e32, -9e32, -9e32}, // the ground never rises above
        {stage, false, -9e32, -9e32, -9e32, -9e32, -9e32},
        {bump, false, 4, -9e32, -9e32, 9.75, 4}, // the last rise going uphill
    };
    for (const auto& k : cases) {
        const CDPoint p = CAnchorDriver::GetKatanPt(shape(k.ground, k.mirrored).get(), k.h, k.start, k.end);
        if (k.x == -9e32) {
            EXPECT_FALSE(p.IsValidPoint()) << k.h;
            continue;
        }
        EXPECT_NEAR(p.x, k.x, 1e-12) << k.h << " " << k.mirrored;
        EXPECT_NEAR(p.y, k.y, 1e-12) << k.h;
    }
    EXPECT_FALSE(CAnchorDriver::GetKatanPt(nullptr, 5, -9e32, -9e32).IsValidPoint());
}

} // namespace
