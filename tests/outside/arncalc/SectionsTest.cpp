// The sections of the slip line that the slice tables print.
#include "SlopeFixture.h"

#include "outside/arncalc/SliceList.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace arn;

namespace {

// Checks that the sections cover every slice once, in order, and meet.
void ExpectContiguous(const CSliceList& list)
{
    int next = 0;
    CDPoint prevEnd;
    for (int k = 0; k < list.GetKukanSize(); ++k) {
        int first = 0, last = 0;
        CDPoint s, e;
        bool isArc = false;
        CArc arc;
        ASSERT_TRUE(list.GetKukanInfo(k, first, last, s, e, isArc, arc));
        EXPECT_EQ(first, next);
        EXPECT_GE(last, first);
        if (k > 0) {
            EXPECT_DOUBLE_EQ(s.x, prevEnd.x);
            EXPECT_DOUBLE_EQ(s.y, prevEnd.y);
        }
        prevEnd = e;
        next = last + 1;
    }
    EXPECT_EQ(next, list.GetSize());
}

} // namespace

TEST(SlipSections, ACircleIsOneArcFromGroundToGround)
{
    CConditionList cl;
    CCase c;
    slopefixture::Homogeneous(cl, c, {{0, 0}, {10, 0}, {20, 10}, {40, 10}}, 10, 20);
    slopefixture::SetCircle(cl, c, 15, 18, 16);
    CSliceList list;
    ASSERT_EQ(list.SetSliceArray(cl, c), kCalcOk);
    ASSERT_EQ(list.GetKukanSize(), 1);
    int first = 0, last = 0;
    CDPoint s, e;
    bool isArc = false;
    CArc arc;
    ASSERT_TRUE(list.GetKukanInfo(0, first, last, s, e, isArc, arc));
    EXPECT_TRUE(isArc);
    EXPECT_EQ(arc.r, 16);
    EXPECT_EQ(arc.center.x, 15);
    // Both ends lie on the ground and on the circle.
    auto ground = [](double x) { return std::clamp(x - 10, 0.0, 10.0); };
    for (const CDPoint& p : {s, e}) {
        EXPECT_NEAR(p.y, ground(p.x), 1e-9);
        EXPECT_NEAR(std::hypot(p.x - 15, p.y - 18), 16, 1e-9);
    }
    EXPECT_LT(s.x, e.x);
    ExpectContiguous(list);
    EXPECT_FALSE(list.GetKukanInfo(1, first, last, s, e, isArc, arc));
    EXPECT_FALSE(list.GetKukanInfo(-1, first, last, s, e, isArc, arc));
}

TEST(SlipSections, APolylineHasOneStraightSectionPerPieceUnderTheMass)
{
    CConditionList cl;
    CCase c;
    slopefixture::Homogeneous(cl, c, {{0, 0}, {10, 0}, {20, 10}, {40, 10}}, 10, 20);
    // The first vertex lies above the ground: the mass runs from x 5.33 to
    // 32.4 over the vertices 8, 16 and 26.
    slopefixture::SetLine(cl, c, {{0, 2}, {8, -1}, {16, -2}, {26, 2}, {34, 12}});
    CSliceList list;
    ASSERT_EQ(list.SetSliceArray(cl, c), kCalcOk);
    ASSERT_EQ(list.GetKukanSize(), 4);
    int first = 0, last = 0;
    CDPoint s, e;
    bool isArc = true;
    CArc arc;
    ASSERT_TRUE(list.GetKukanInfo(2, first, last, s, e, isArc, arc));
    EXPECT_FALSE(isArc);
    EXPECT_DOUBLE_EQ(s.x, 16);
    EXPECT_DOUBLE_EQ(s.y, -2);
    EXPECT_DOUBLE_EQ(e.x, 26);
    ExpectContiguous(list);
}

TEST(SlipSections, ACrownCrackThroughASlicesMiddleLeavesThatSliceToTheNextSection)
{
    // A slope falling to +x and its mirror image; the crack lies on the
    // middle of the eighth slice from the head, which stays out of the
    // block and so out of the crack's section.
    for (bool mirror : {false, true}) {
        auto x = [mirror](double v) { return mirror ? 50 - v : v; };
        CConditionList cl;
        CCase c;
        if (mirror)
            slopefixture::Homogeneous(cl, c, {{0, 0}, {50, 10}}, 5, 25);
        else
            slopefixture::Homogeneous(cl, c, {{0, 10}, {50, 0}}, 5, 25);
        if (mirror)
            slopefixture::SetLine(cl, c, {{x(40), 2}, {x(25), 1}, {x(15), 3}, {x(5), 9}});
        else
            slopefixture::SetLine(cl, c, {{x(5), 9}, {x(15), 3}, {x(25), 1}, {x(40), 2}});
        c.m_nCalcType = CCase::kJanbu;
        c.m_crackX[0] = x(10);
        c.m_crackDepth[0] = 2;
        CSliceList list;
        ASSERT_EQ(list.SetSliceArray(cl, c), kCalcOk);
        ASSERT_TRUE(list.IsCrack()) << mirror;
        ExpectContiguous(list);
        const int head = mirror ? list.GetKukanSize() - 1 : 0;
        int first = 0, last = 0;
        CDPoint s, e;
        bool isArc = false;
        CArc arc;
        ASSERT_TRUE(list.GetKukanInfo(head, first, last, s, e, isArc, arc));
        EXPECT_EQ(last - first + 1, 7) << mirror;
        EXPECT_EQ(mirror ? last : first, mirror ? list.GetCrackLastSlice() : list.GetCrackSlice()) << mirror;
        EXPECT_EQ(mirror ? first : last, mirror ? list.GetCrackSlice() : list.GetCrackLastSlice()) << mirror;
    }
}

// A circle that touches the ground at its lowest point and runs above the
// level bench beside it cuts soil only from where it passes under the
// slope: the mass, its first slice and its section start there, on the
// ground. Hand: on the slope y = x - 12 the circle (26, 27) r 11 gives
// x² - 65x + 1038 = 0, x = (65 - √73) / 2; at the crest y = 22,
// x = 26 + √96.
TEST(SlipSections, ACircleTouchingTheGroundBeforeItCutsItStartsWhereItEntersTheSoil)
{
    CConditionList cl;
    CCase c;
    slopefixture::Homogeneous(cl, c, {{-5, 10}, {20, 10}, {26, 16}, {28, 16}, {34, 22}, {65, 22}}, 5, 25);
    slopefixture::SetCircle(cl, c, 26, 27, 11);
    CSliceList list;
    ASSERT_EQ(list.SetSliceArray(cl, c), kCalcOk);
    const double entry = (65 - std::sqrt(73.0)) / 2, exit = 26 + std::sqrt(96.0);
    ASSERT_GT(list.GetSize(), 0);
    EXPECT_NEAR(list.GetSlicePtr(0)->GetLeftX(), entry, 1e-6);
    EXPECT_NEAR(list.GetSlicePtr(list.GetSize() - 1)->GetRightX(), exit, 1e-6);
    for (int i = 0; i < list.GetSize(); ++i) {
        const CSlice& s = *list.GetSlicePtr(i);
        EXPECT_GE(s.GetDepthLeft(), -1e-9) << "slice " << i + 1;
        EXPECT_GE(s.GetDepthRight(), -1e-9) << "slice " << i + 1;
    }
    int first = 0, last = 0;
    CDPoint s, e;
    bool isArc = false;
    CArc arc;
    ASSERT_EQ(list.GetKukanSize(), 1);
    ASSERT_TRUE(list.GetKukanInfo(0, first, last, s, e, isArc, arc));
    EXPECT_NEAR(s.x, entry, 1e-6);
    EXPECT_NEAR(s.y, entry - 12, 1e-6);
    EXPECT_NEAR(e.x, exit, 1e-6);
    EXPECT_NEAR(e.y, 22, 1e-6);
}
