// The model's bottom: the recognised strata end there, and a slip line that
// goes below it is not computed as though the lowest stratum went on.
#include "SlopeFixture.h"

#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpTopograph.h"

#include <gtest/gtest.h>

using namespace arn;

namespace {

// A 15 m slope of firm soil (c 40, φ 35; crest 20 at x 0..20, toe 5 from
// x 40) on a very soft clay (c 1, φ 2) below the line from (0, 12) to
// (60, 0): the deeper a circle runs in the clay, the lower its Fs. The
// figure's bottom at -4 closes the clay there when the strata are
// recognised.
void SlopeOnClay(CConditionList& cl, CCase& c, bool recognise)
{
    CShape* t = cl.CreateShape(kTerrain, CString(u"地形"));
    for (auto [x, y] : {std::pair {0.0, 20.0}, {20.0, 20.0}, {40.0, 5.0}, {60.0, 5.0}})
        t->Add(x, y);
    CShape* line = cl.CreateShape(kStratumLine, CString(u"粘土上面"));
    line->Add(0, 12);
    line->Add(60, 0);
    cl.m_xMin = 0;
    cl.m_xMax = 60;
    cl.m_yMin = -4;
    cl.m_yMax = 30;
    if (recognise) {
        ASSERT_EQ(cl.CreateTisoPoly(0), 2);
    }
    while (cl.GetStratumPropSize() < 2)
        cl.AddNewStratumProp();
    for (int i = 0; i < 2; ++i) {
        CStratumProp* p = cl.GetStratumProp(i);
        p->m_gammaT = p->m_gammaSat = 18;
        p->m_c = i == 0 ? 40 : 1;
        p->m_phi = i == 0 ? 35 : 2;
    }
    c.SetActive(kTerrain, 0);
    c.SetQuake(0);
}

// One centre (35, 25) with the radii 27 to 31: their lowest points lie at
// -2, -3, -4 (on the bottom), -5 and -6.
CArcSetRadius Radii()
{
    CArcSetRadius set;
    set.m_x0 = set.m_x1 = 35;
    set.m_y0 = set.m_y1 = 25;
    set.m_r0 = 27;
    set.m_r1 = 31;
    set.m_nr = 5;
    return set;
}

} // namespace

TEST(ModelBottom, ARepeatedSearchLeavesOutTheCirclesBelowIt)
{
    CConditionList cl;
    CCase c;
    ASSERT_NO_FATAL_FAILURE(SlopeOnClay(cl, c, true));
    const auto* polys = static_cast<const CSpTopograph*>(cl.GetShape(kTerrain, 0))->GetPolyArray();
    ASSERT_NE(polys, nullptr);
    EXPECT_DOUBLE_EQ(polys->GetAt(1)->Bottom().y, -4);
    CArcSetRadius set = Radii();
    set.SetDataPtr(&c, &cl);
    ASSERT_EQ(set.CheckSet(), CArcSetRadius::kCheckOk);
    const auto mesh = set.Calculate(1);
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->GetSize(), 5);
    for (int i = 0; i < 5; ++i) {
        const CRepMeshPoint& p = *mesh->GetAt(i);
        EXPECT_DOUBLE_EQ(p.r, 27.0 + i);
        if (i < 3) {
            // Down to the bottom and on it: computed.
            EXPECT_EQ(p.status, 0) << p.r;
            EXPECT_GT(p.fs[0], 0) << p.r;
        } else {
            EXPECT_EQ(p.status, kCalcBelowBottom) << p.r;
            EXPECT_EQ(p.fs[0], -9e32) << p.r;
            EXPECT_EQ(p.pr[0], -9e32) << p.r;
        }
    }
    // The least circle and the listed ones lie within the model.
    const int least = mesh->GetMinIndex(0);
    ASSERT_GE(least, 0);
    EXPECT_LT(least, 3);
    CRepeateKey key;
    EXPECT_EQ(mesh->Filter(key).size(), 3u);

    // The same section with no bottom (its strata not recognised) computes
    // the deep circles through a clay that goes on without end, and finds
    // its least circle among them: the fault the bottom keeps out.
    CConditionList open;
    CCase oc;
    ASSERT_NO_FATAL_FAILURE(SlopeOnClay(open, oc, false));
    CArcSetRadius unbounded = Radii();
    unbounded.SetDataPtr(&oc, &open);
    const auto deep = unbounded.Calculate(1);
    ASSERT_TRUE(deep);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(deep->GetAt(i)->fs[0], mesh->GetAt(i)->fs[0]);
    EXPECT_GE(deep->GetMinIndex(0), 3);
}

TEST(ModelBottom, ASlipLineBelowItHasNoSlices)
{
    CConditionList cl;
    CCase c;
    ASSERT_NO_FATAL_FAILURE(SlopeOnClay(cl, c, true));
    struct Slip
    {
        std::vector<std::pair<double, double>> line; // empty: the circle
        double r;
        int code;
    };
    const Slip slips[] = {
        {{}, 29, kCalcOk}, // its lowest point on the bottom
        {{}, 30, kCalcBelowBottom},
        {{{5, 22}, {35, -3.5}, {58, 7}}, 0, kCalcOk},
        {{{5, 22}, {35, -4.5}, {58, 7}}, 0, kCalcBelowBottom},
        // Below the bottom only outside the ground's crossings: the mass
        // itself lies above it.
        {{{-20, 40}, {-10, -8}, {-1, 30}, {35, -3}, {58, 8}, {61, 30}, {70, -8}, {80, 40}}, 0, kCalcOk},
    };
    for (const Slip& s : slips) {
        if (s.line.empty()) {
            slopefixture::SetCircle(cl, c, 35, 25, s.r);
        } else {
            slopefixture::SetLine(cl, c, {});
            auto& face = *static_cast<CSpSlideFace*>(cl.GetShape(kSlideFace, 0));
            for (auto [x, y] : s.line)
                face.Add(x, y);
        }
        CSliceList list;
        EXPECT_EQ(list.SetSliceArray(cl, c), s.code) << s.r << " " << s.line.size();
        EXPECT_EQ(list.GetSize() > 0, s.code == kCalcOk);
    }
}
