// The counterweight fill laid from a toe on a slope steeper than its own
// slope: the section it makes, its crest width and volume, and Fs on the
// circle through the old toe, against areas and slice sums by hand.
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arnplan/EarthworkData.h"

#include <gtest/gtest.h>

using namespace arn;

namespace {

// Ground (−5, 10) (20, 10) (26, 16) (28, 16) (34, 22) (65, 22) over a
// stratum (γt 18, c 5, φ 25, no water) down to a line under the circle
// (γt 19, c 20, φ 28 below it), the circle about (26, 27) of radius
// 11 computed by modified Fellenius with Kh 0.15; a fill of γt 19, φ 30,
// c 0 from the toe (25, 15) on the lower 1:1 face at 1:1.5 with 3 m
// slopes and 1 m flat berms, its crest at 17 to 19.
struct CounterweightFill : ::testing::Test
{
    CConditionList cl;
    CCase c;
    CMoridoData plan;
    void SetUp() override
    {
        CShape* t = cl.CreateShape(kTerrain, CString(u"地形"));
        for (auto [x, y] :
            {std::pair {-5.0, 10.0}, {20.0, 10.0}, {26.0, 16.0}, {28.0, 16.0}, {34.0, 22.0}, {65.0, 22.0}})
            t->Add(x, y);
        CStratumProp* p = cl.GetStratumProp(0);
        p->m_gammaT = p->m_gammaSat = 18;
        p->m_c = 5;
        p->m_phi = 25;
        // A firmer stratum under the line, which lies under the circle all
        // along it and is higher on average than the whole ground is.
        CShape* line = cl.CreateShape(kStratumLine, CString(u"崩積土下面"));
        for (auto [x, y] : {std::pair {22.0, 12.0}, {28.0, 15.0}, {34.0, 19.0}, {65.0, 20.0}})
            line->Add(x, y);
        CStratumProp* firm = cl.AddNewStratumProp();
        firm->m_gammaT = firm->m_gammaSat = 19;
        firm->m_c = 20;
        firm->m_phi = 28;
        auto* f = static_cast<CSpSlideFace*>(cl.CreateShape(kSlideFace, CString(u"指定円")));
        f->SetOR(26, 27, 11);
        c.SetActive(kTerrain, 0);
        c.SetActive(kSlideFace, 0);
        c.SetQuake(1);
        c.m_Kh = 0.15;
        c.m_nCalcType = CCase::kModifiedFellenius;
        plan.m_nMode = 0; // crest height varies
        CEarthworkCondition& k = plan.GetCondition();
        k.m_nRef = 0;
        k.m_x = 25;
        k.m_y = 15;
        k.m_gradN = 1.5;
        k.m_height = 3;
        k.m_bermW = 1;
        k.m_bermGrad = 0;
        k.m_min = 17;
        k.m_max = 19;
        k.m_pitch = 1;
        CFillMaterial& m = plan.m_material;
        m.m_name = CString(u"押え盛土");
        m.m_gammaT = 19;
        m.m_gammaSat = 20;
        m.m_phi = 30;
        m.m_c = 0;
        m.m_toeC = m.m_headC = 0;
        m.m_toePhi = m.m_headPhi = 30;
    }
};

} // namespace

TEST_F(CounterweightFill, FillStartsAtItsToeAndRaisesFs)
{
    plan.Keisan(cl, c);
    const CPlanStepArray& r = plan.GetCondition().m_results;
    ASSERT_EQ(r.GetSize(), 3);
    // The 1:1.5 line from (25, 15) stays inside the 1:1 face up to the flat
    // at 16 (x 26.5), reaches the crest level at x 25 + 1.5 (h − 15) and the
    // upper face y = x − 12 meets the crest at x h + 12. Crest 17: width
    // 29 − 28; area (26.5, 16) (28, 17) (29, 17) (28, 16) = 1.25. Crest 18:
    // 30 − 29.5; (26.5, 16) (29.5, 18) (30, 18) (28, 16) = 2.0.
    // Modified Fellenius on the circle, slices of 1/40000 of its chord:
    // before the fill Fs 1.011 / 0.783; crest 17 1.0699 / 0.8196, crest 18
    // 1.0860 / 0.8269 (the fill weighs on the part where α is 0° to 15°),
    // Pr = 1.2 ΣT − ΣS and ΣT − ΣS with them.
    struct Want
    {
        double width, fill, fs, fsQuake, pr, prQuake;
    } const want[] = {{1.0, 1.25, 1.0699, 0.8196, 17.11, 28.95}, {0.5, 2.0, 1.0860, 0.8269, 15.45, 28.82}};
    for (int i = 0; i < 2; ++i) {
        const CPlanStep& s = *r.GetAt(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(s.m_nStatus, kCalcOk);
        EXPECT_NEAR(s.m_width, want[i].width, 1e-9);
        EXPECT_NEAR(s.m_fill, want[i].fill, 1e-9);
        EXPECT_NEAR(s.m_Fs[0], want[i].fs, 0.002);
        EXPECT_NEAR(s.m_Fs[1], want[i].fsQuake, 0.002);
        EXPECT_NEAR(s.m_Pr[0], want[i].pr, 0.1);
        EXPECT_NEAR(s.m_Pr[1], want[i].prQuake, 0.1);
    }
    // Crest 19: the second slope starts from the berm at 18, x 29.5 to
    // 30.5, which runs into the upper face at x 30; the slope would reach
    // 19 at x 32, past where the ground does (x 31): crest width −1.
    const CPlanStep& s19 = *r.GetAt(2);
    EXPECT_EQ(s19.m_nStatus, kCalcFillShape);
    EXPECT_EQ(s19.m_Fs[0], -9e32);
    EXPECT_EQ(s19.m_fill, -9e32);
}

TEST_F(CounterweightFill, PlansThatCannotBeLaidAreNotComputed)
{
    CEarthworkCondition& k = plan.GetCondition();
    struct Case
    {
        const char* what;
        double x, y, n, level;
        double width, fill; // blank when the plan cannot be laid
    } const cases[] = {
        // On the flat 16 at x 27: 1:1.5 up to 17 at x 28.5, the upper face
        // reaches 17 at 29: width 0.5, area (27, 16) (28.5, 17) (29, 17)
        // (28, 16) = 0.75.
        {"toe on level ground", 27, 16, 1.5, 17, 0.5, 0.75},
        // On the lower flat at x 12: 1:1 up to 12 at x 14, the lower face
        // reaches 12 at x 22: width 8, area 2 · 2 / 2 + 8 · 2 − 2 · 2 / 2 = 16.
        {"toe on the flat below", 12, 10, 1, 12, 8, 16},
        // 1:3 from (26, 16) reaches 17 at x 29, where the ground does: width
        // 0, area 2 · 2/3 / 2 + 1 · 2/3 / 2 = 1.
        {"crest just met", 26, 16, 3, 17, 0, 1.0},
        {"crest width negative", 26, 16, 4, 17, -9e32, -9e32},
        {"toe above the ground", 23, 15, 1.5, 17, -9e32, -9e32},
        {"crest above the ground's top", 25, 15, 1.5, 23, -9e32, -9e32},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        k.m_x = t.x;
        k.m_y = t.y;
        k.m_gradN = t.n;
        k.m_height = -9e32;
        k.m_min = k.m_max = t.level;
        plan.Keisan(cl, c);
        ASSERT_EQ(k.m_results.GetSize(), 1);
        const CPlanStep& s = *k.m_results.GetAt(0);
        if (t.fill == -9e32) {
            EXPECT_EQ(s.m_nStatus, kCalcFillShape);
            EXPECT_EQ(s.m_Fs[0], -9e32);
            continue;
        }
        EXPECT_EQ(s.m_nStatus, kCalcOk);
        EXPECT_NEAR(s.m_width, t.width, 1e-9);
        EXPECT_NEAR(s.m_fill, t.fill, 1e-9);
    }
}
