// What a computed slice list holds of the case's loads: the surcharge of
// each slice in each state, and the arbitrary deterrent forces on their
// slices.
#include "SlopeFixture.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpOverLoad.h"

#include <gtest/gtest.h>

using namespace arn;

namespace {

// The block on a plane (the slip rises to the right, so the head slice is
// the last one) computed into `list`.
void SliceLoadsCompute(CConditionList& cl, CCase& c, CSliceList& list)
{
    c.m_nCalcType = CCase::kFellenius;
    c.SetQuake(1);
    c.m_Kh = 0.1;
    CCalcDriver drv;
    drv.SetDataPtr(&c, &cl);
    drv.CreateCalc(c);
    double fs, fsq, pr, prq;
    ASSERT_EQ(drv.KeisanFsPr(fs, fsq, pr, prq, 1.2, 1.0, &list), kCalcOk);
}

void SliceLoadsBlock(CConditionList& cl, CCase& c)
{
    slopefixture::Homogeneous(cl, c, {{0, 0}, {10, 0}, {20, 10}, {30, 10}, {40, 0}}, 5, 25);
    slopefixture::SetLine(cl, c, {{8, 0.5}, {40, 8.5}});
}

CSpOverLoad& SliceLoadsAdd(CConditionList& cl, int kind, const char16_t* name)
{
    auto& load = *static_cast<CSpOverLoad*>(cl.CreateShape(kOverLoad, CString(name)));
    load.m_nKind = kind;
    return load;
}

} // namespace

TEST(SliceLoads, EachSliceSumsTheVerticalLoadsOfEachState)
{
    // Two vertical distributed loads on the crest, 10 from x 22 to 26 in
    // the normal state only and 20 from 24 to 28 in both: a slice of width
    // b under them carries V = Σq b, QN = V cosα, QT = V sinα, Qh 0 in the
    // normal state; in the seismic state the loads' inertia Qh = Kh·V (Kh
    // 0.1) adds −Qh sinα to QN and Qh cosα to QT. The deterrent force is
    // no surcharge.
    CConditionList cl;
    CCase c;
    SliceLoadsBlock(cl, c);
    CSpOverLoad& a = SliceLoadsAdd(cl, CSpOverLoad::kBunpu, u"分布1");
    a.m_x1 = 22, a.m_x2 = 26, a.m_q1 = a.m_q2 = 10, a.m_bSeismic = 0;
    CSpOverLoad& b = SliceLoadsAdd(cl, CSpOverLoad::kBunpu, u"分布2");
    b.m_x1 = 24, b.m_x2 = 28, b.m_q1 = b.m_q2 = 20;
    CSpOverLoad& f = SliceLoadsAdd(cl, CSpOverLoad::kArbit, u"抑止力");
    f.m_arbitS[0] = f.m_arbitS[1] = f.m_arbitT[0] = f.m_arbitT[1] = 50;
    c.SetActiveKaju({0, 1, 2});
    CSliceList list;
    ASSERT_NO_FATAL_FAILURE(SliceLoadsCompute(cl, c, list));
    list.CalcKaju(cl, c);
    double loaded[2] = {0, 0}; // the width of the loaded slices
    for (int i = 0; i < list.GetSize(); ++i) {
        const CSlice& s = *list.GetSlicePtr(i);
        const double mid = (s.GetLeftX() + s.GetRightX()) / 2;
        const bool onA = mid > 22 && mid<26, onB = mid> 24 && mid < 28;
        const double q[2] = {(onA ? 10.0 : 0.0) + (onB ? 20.0 : 0.0), onB ? 20.0 : 0.0};
        const int n[2] = {int(onA) + int(onB), int(onB)};
        for (int state = 0; state < 2; ++state) {
            SCOPED_TRACE(testing::Message() << "slice " << i << " state " << state);
            const RESULTKAJU& k = s.m_kaju[state];
            const double v = q[state] * s.GetWidth();
            const double h = state == 1 ? 0.1 * v : 0.0;
            EXPECT_EQ(k.count, n[state]);
            EXPECT_NEAR(k.Qh, h, 1e-9);
            EXPECT_NEAR(k.QvN, v, 1e-9);
            EXPECT_NEAR(k.QvT, v, 1e-9);
            EXPECT_NEAR(k.QN, v * s.m_d.cosA - h * s.m_d.sinA, 1e-9);
            EXPECT_NEAR(k.QT, v * s.m_d.sinA + h * s.m_d.cosA, 1e-9);
            loaded[state] += n[state] > 0 ? s.GetWidth() : 0.0;
        }
    }
    EXPECT_NEAR(loaded[0], 6, 1e-9); // 22 to 28
    EXPECT_NEAR(loaded[1], 4, 1e-9); // 24 to 28
    EXPECT_TRUE(list.IsKajuExist(0));
    EXPECT_TRUE(list.IsKajuExist(2));
    EXPECT_TRUE(list.IsKajuExist(1)) << "any kind but 0 is the seismic state";

    // Loads of the normal state only: no seismic surcharge. A second
    // CalcKaju starts afresh.
    b.m_bSeismic = 0;
    list.CalcKaju(cl, c);
    EXPECT_TRUE(list.IsKajuExist(0));
    EXPECT_FALSE(list.IsKajuExist(2));
    // Nothing reaches the slip.
    a.m_x1 = b.m_x1 = 50, a.m_x2 = b.m_x2 = 60;
    list.CalcKaju(cl, c);
    EXPECT_FALSE(list.IsKajuExist(0));
    for (int i = 0; i < list.GetSize(); ++i)
        EXPECT_EQ(list.GetSlicePtr(i)->m_kaju[0].QvN, 0) << i;
}

TEST(SliceLoads, DeterrentForcesAreListedOnTheirSlicesOrOutOfRange)
{
    // At the head: 30 / 40 resisting, 20 / 25 driving. At x 20: 10
    // resisting in the normal state only. At x 50: beyond the slip.
    CConditionList cl;
    CCase c;
    SliceLoadsBlock(cl, c);
    CSpOverLoad& head = SliceLoadsAdd(cl, CSpOverLoad::kArbit, u"頭部");
    head.m_arbitS[0] = 30, head.m_arbitS[1] = 40, head.m_arbitT[0] = 20, head.m_arbitT[1] = 25;
    CSpOverLoad& at = SliceLoadsAdd(cl, CSpOverLoad::kArbit, u"位置");
    at.m_bArbitHead = 0, at.m_x1 = 20, at.m_arbitS[0] = 10, at.m_bSeismic = 0, at.m_bAddSlide = 0;
    CSpOverLoad& away = SliceLoadsAdd(cl, CSpOverLoad::kArbit, u"範囲外");
    away.m_bArbitHead = 0, away.m_x1 = 50, away.m_arbitS[0] = away.m_arbitS[1] = 70;
    away.m_arbitT[0] = away.m_arbitT[1] = 70;
    c.SetActiveKaju({0, 1, 2});
    CSliceList list;
    ASSERT_NO_FATAL_FAILURE(SliceLoadsCompute(cl, c, list));

    const CArbitSTArray& all = list.m_arbitST;
    ASSERT_EQ(all.GetSize(), 3);
    EXPECT_TRUE(all.IsExist());
    EXPECT_TRUE(all.IsExistN());
    EXPECT_TRUE(all.IsExistQ());
    EXPECT_TRUE(all.IsExistOB());
    // The sums leave out the force beyond the slip.
    EXPECT_DOUBLE_EQ(all.rN, 40);
    EXPECT_DOUBLE_EQ(all.rQ, 40);
    EXPECT_DOUBLE_EQ(all.tN, 20);
    EXPECT_DOUBLE_EQ(all.tQ, 25);
    EXPECT_EQ(all.GetAt(2).m_nStatus, CArbitST::kOutOfRange);
    EXPECT_EQ(all.GetAt(2).m_nSlice, -1);
    EXPECT_EQ(all.GetAt(0).m_name, CString(u"頭部"));
    EXPECT_EQ(all.GetAt(0).m_nKukan, 0) << "one straight section";

    const int last = list.GetSize() - 1;
    int under = -1;
    for (int i = 0; i < list.GetSize(); ++i)
        if (under < 0 && list.GetSlicePtr(i)->GetLeftX() <= 20 && 20 < list.GetSlicePtr(i)->GetRightX())
            under = i;
    ASSERT_GT(under, 0);
    ASSERT_LT(under, last);

    CArbitSTArray out;
    EXPECT_EQ(all.GetArbitSliceCount(last, out, true), 1);
    EXPECT_EQ(out.GetAt(0).m_name, CString(u"頭部"));
    EXPECT_DOUBLE_EQ(out.rN, 30);
    EXPECT_DOUBLE_EQ(out.rQ, 40);
    EXPECT_DOUBLE_EQ(out.tN, 20);
    EXPECT_DOUBLE_EQ(out.tQ, 25);
    EXPECT_FALSE(out.IsExistOB());
    // Without `init` the slice's forces are added to what `out` holds.
    EXPECT_EQ(all.GetArbitSliceCount(under, out, false), 1);
    EXPECT_EQ(out.GetSize(), 2);
    EXPECT_DOUBLE_EQ(out.rN, 40);
    EXPECT_DOUBLE_EQ(out.tN, 20);

    EXPECT_EQ(all.GetArbitSliceCount(under, out, true), 1);
    EXPECT_TRUE(out.IsExistN());
    EXPECT_FALSE(out.IsExistQ()) << "it does not apply in the seismic state";
    EXPECT_DOUBLE_EQ(out.rN, 10);
    EXPECT_DOUBLE_EQ(out.tN, 0) << "it does not take from the driving force";

    EXPECT_EQ(all.GetArbitSliceCount(under + 1, out, true), 0);
    EXPECT_FALSE(out.IsExist());
    EXPECT_DOUBLE_EQ(out.rN, 0);

    // Sums per slice and over a range of slices, the force beyond the slip
    // never in them.
    struct Sum
    {
        int first, last;
        double sN, sQ, tN, tQ;
    } sums[] = {
        {last, last, 30, 40, 20, 25},
        {under, under, 10, 0, 0, 0},
        {under + 1, under + 1, 0, 0, 0, 0},
        {0, last, 40, 40, 20, 25},
        {0, under, 10, 0, 0, 0},
        {under + 1, last, 30, 40, 20, 25},
    };
    for (const Sum& w : sums) {
        const CArbitST got = w.first == w.last ? all.CalcSumPerSlice(w.first) : all.CalcSum(w.first, w.last);
        EXPECT_DOUBLE_EQ(got.m_addS[0], w.sN) << w.first << "-" << w.last;
        EXPECT_DOUBLE_EQ(got.m_addS[1], w.sQ) << w.first << "-" << w.last;
        EXPECT_DOUBLE_EQ(got.m_decT[0], w.tN) << w.first << "-" << w.last;
        EXPECT_DOUBLE_EQ(got.m_decT[1], w.tQ) << w.first << "-" << w.last;
    }

    // Listing them again after a force changed gives the new amounts to the
    // table and to the formulas alike.
    at.m_arbitS[0] = 15;
    list.CalcArbitrary(cl, c);
    ASSERT_EQ(list.m_arbitST.GetSize(), 3);
    EXPECT_DOUBLE_EQ(list.m_arbitST.rN, 45);
    double formulas = 0;
    for (const ArbitForce& f : list.m_arbit)
        formulas += f.addS[0];
    EXPECT_DOUBLE_EQ(formulas, 45);

    // A new slice list of a case without them has none.
    c.SetActiveKaju({});
    ASSERT_NO_FATAL_FAILURE(SliceLoadsCompute(cl, c, list));
    EXPECT_FALSE(list.m_arbitST.IsExist());
    EXPECT_FALSE(list.m_arbitST.IsExistOB());
}

TEST(SliceLoads, AConcentratedLoadWhereTheSlipMeetsTheGroundBearsOnTheLastSlice)
{
    // The slip leaves the ground at x 33.2 (0.5 + (x − 8)/4 = 40 − x): a
    // vertical 10 standing exactly there is on the last slice, in the
    // calculation and in the slice's surcharge alike.
    CConditionList cl;
    CCase c;
    SliceLoadsBlock(cl, c);
    CSpOverLoad& p = SliceLoadsAdd(cl, CSpOverLoad::kSyutyu, u"端部");
    p.m_x1 = p.m_x2 = 50;
    p.m_q1 = 10;
    c.SetActiveKaju({0});
    CSliceList list;
    ASSERT_NO_FATAL_FAILURE(SliceLoadsCompute(cl, c, list));
    const double end = list.GetSlicePtr(list.GetSize() - 1)->GetRightX();
    ASSERT_NEAR(end, 33.2, 1e-9);
    p.m_x1 = p.m_x2 = end;
    ASSERT_NO_FATAL_FAILURE(SliceLoadsCompute(cl, c, list));
    list.CalcKaju(cl, c);
    for (int i = 0; i < list.GetSize(); ++i) {
        const CSlice& s = *list.GetSlicePtr(i);
        const bool last = i == list.GetSize() - 1;
        EXPECT_NEAR(s.m_d.Q, last ? 10 : 0, 1e-9) << i;
        EXPECT_EQ(s.m_kaju[0].count, last ? 1 : 0) << i;
        EXPECT_NEAR(s.m_kaju[0].QvN, last ? 10 : 0, 1e-9) << i;
    }
}
