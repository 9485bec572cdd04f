// A load puts its share on the slices it reaches, split into the components
// the slice formulas take, and loads of both record layouts read back.
#include "common/ArchiveBytes.h"

#include "outside/arninput/SpOverLoad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

std::shared_ptr<CSpOverLoad> Bunpu(double x1, double x2, double q1, double q2)
{
    auto l = std::make_shared<CSpOverLoad>();
    l->m_x1 = x1;
    l->m_x2 = x2;
    l->m_q1 = q1;
    l->m_q2 = q2;
    return l;
}

std::shared_ptr<CSpOverLoad> Syutyu(double x, double q, int direction, double angle = kBlank)
{
    auto l = std::make_shared<CSpOverLoad>();
    l->m_nKind = CSpOverLoad::kSyutyu;
    l->m_x1 = x;
    l->m_q1 = q;
    l->m_nDirection = direction;
    l->m_angle = angle;
    return l;
}

constexpr double kDeg = std::numbers::pi / 180;

} // namespace

TEST(SpOverLoad, CalcQSplitsTheLoadOnASliceIntoItsComponents)
{
    struct Case
    {
        const char* what;
        std::shared_ptr<CSpOverLoad> load;
        bool rightUpper;
        double xl, xr, alpha; // slice edges, base inclination (radians)
        double Q, q1, q2, a; // expected record; -9e32 where it does not apply
        double Qh, QvN, QvT, QN, QT;
    };
    const double c30 = std::cos(30 * kDeg), s30 = std::sin(30 * kDeg);
    const Case cases[] = {
        {"uniform on a flat base", Bunpu(0, 10, 5, 5), true, 2, 4, 0, kBlank, 5, 5, kBlank, 0, 10, 10, 10, 0},
        {"varying: intensities at the edges", Bunpu(0, 10, 0, 10), true, 2, 4, 0, kBlank, 2, 4, kBlank, 0, 6, 6, 6, 0},
        {"base inclined 30°", Bunpu(0, 10, 5, 5), true, 2, 4, 30 * kDeg, kBlank, 5, 5, kBlank, 0, 10, 10, 10 * c30,
            10 * s30},
        {"vertical point load", Syutyu(3, 8, CSpOverLoad::kVertical), true, 2, 4, 0, 8, kBlank, kBlank, 0, 0, 8, 8, 8,
            0},
        {"point load to the right", Syutyu(3, 8, CSpOverLoad::kToRight), true, 2, 4, 0, 8, kBlank, kBlank, 90, 8, 0, 0,
            0, 8},
        {"to the right on a slope rising left", Syutyu(3, 8, CSpOverLoad::kToRight), false, 2, 4, 0, 8, kBlank, kBlank,
            90, -8, 0, 0, 0, -8},
        {"given angle 30° off the vertical", Syutyu(3, 8, CSpOverLoad::kGivenAngle, 30), true, 2, 4, 0, 8, kBlank,
            kBlank, 30, 8 * s30, 8 * c30, 8 * c30, 8 * c30, 8 * s30},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        sKaju r;
        r.Init();
        ASSERT_TRUE(t.load->CalcQ(t.rightUpper, t.xl, t.xr, t.xr - t.xl, t.alpha, r));
        const double want[] = {t.Q, t.q1, t.q2, t.a, t.Qh, t.QvN, t.QvT, t.QN, t.QT};
        const double got[] = {r.Q, r.q1, r.q2, r.alpha, r.Qh, r.QvN, r.QvT, r.QN, r.QT};
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(got[i], want[i], 1e-9) << "value " << i;
    }
}

TEST(SpOverLoad, FlagsDropTheResistingOrTheSlidingShare)
{
    const auto owner = Bunpu(0, 10, 5, 5);
    CSpOverLoad& l = *owner;
    sKaju r;
    l.m_bAddResist = 0;
    ASSERT_TRUE(l.CalcQ(true, 2, 4, 2, 30 * kDeg, r));
    EXPECT_EQ(r.QvN, 0);
    EXPECT_EQ(r.QN, 0);
    EXPECT_NEAR(r.QvT, 10, 1e-9);
    EXPECT_GT(r.QT, 0);
    l.m_bAddResist = 1;
    l.m_bAddSlide = 0;
    ASSERT_TRUE(l.CalcQ(true, 2, 4, 2, 30 * kDeg, r));
    EXPECT_EQ(r.QvT, 0);
    EXPECT_EQ(r.QT, 0);
    EXPECT_NEAR(r.QvN, 10, 1e-9);
}

TEST(SpOverLoad, ALoadMissingTheSliceOrIncompleteLeavesTheRecord)
{
    sKaju r;
    r.Init();
    r.Q = 1;
    EXPECT_FALSE(Bunpu(5, 10, 5, 5)->CalcQ(true, 2, 4, 2, 0, r));
    EXPECT_FALSE(Bunpu(0, 10, 5, kBlank)->CalcQ(true, 2, 4, 2, 0, r));
    EXPECT_FALSE(Bunpu(3, 3, 5, 5)->CalcQ(true, 2, 4, 2, 0, r));
    EXPECT_FALSE(Syutyu(3, 8, CSpOverLoad::kGivenAngle)->CalcQ(true, 2, 4, 2, 0, r));
    const auto owner = Syutyu(3, 8, CSpOverLoad::kVertical);
    CSpOverLoad& arbit = *owner;
    arbit.m_nKind = CSpOverLoad::kArbit;
    arbit.m_y1 = 1;
    ASSERT_TRUE(arbit.IsValidSettings());
    EXPECT_FALSE(arbit.IsInRange(2, 4));
    EXPECT_FALSE(arbit.CalcQ(true, 2, 4, 2, 0, r));
    EXPECT_EQ(r.Q, 1);
    EXPECT_EQ(r.q1, kBlank);
}

TEST(SpOverLoad, APointLoadAtASlicesRightEdgeBelongsToTheNextSlice)
{
    const auto l = Syutyu(4, 8, CSpOverLoad::kVertical);
    EXPECT_FALSE(l->IsInRange(2, 4));
    EXPECT_TRUE(l->IsInRange(4, 6));
    // The end of the slip: the reports look again just around the last edge.
    EXPECT_TRUE(l->IsInRange(4 - 1e-7, 4 + 1e-7));
    sKaju r;
    EXPECT_TRUE(l->CalcQ(true, 4 - 1e-7, 4 + 1e-7, 2, 0, r));
    EXPECT_EQ(r.Q, 8);
}

TEST(SpOverLoad, BothRecordLayoutsReadBack)
{
    const auto owner = Syutyu(3, 8, CSpOverLoad::kGivenAngle, -20);
    CSpOverLoad& l = *owner;
    l.SetName(CString(u"集中"));
    l.Add(3, 10);
    l.m_bSeismic = 0;
    l.m_bAddSlide = 0;
    CSpOverLoad back;
    ASSERT_TRUE(
        LoadBytes(StoreBytes([&](CArchive& ar) { l.Serialize(ar); }), [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(back.GetName(), l.GetName());
    EXPECT_EQ(back.GetSize(), 1);
    EXPECT_TRUE(back.IsSyutyu());
    EXPECT_EQ(back.m_x1, 3);
    EXPECT_EQ(back.m_q1, 8);
    EXPECT_EQ(back.m_nDirection, CSpOverLoad::kGivenAngle);
    EXPECT_EQ(back.m_angle, -20);
    EXPECT_EQ(back.m_bNormal, 1);
    EXPECT_EQ(back.m_bSeismic, 0);
    EXPECT_EQ(back.m_bAddResist, 1);
    EXPECT_EQ(back.m_bAddSlide, 0);

    // The older layout kept a list of records; its first is the load, and a
    // seismic-only record applies in the seismic state alone.
    const QByteArray old = StoreBytes([](CArchive& ar) {
        ar << int32_t(1) << CString(u"古い荷重") << int32_t(0); // shape record, no points
        ar << int32_t(1) << int32_t(2); // own record, two entries
        ar << int32_t(1) << 40.0 << kBlank << 0.0 << 30.0 << 0.0 << 15.0 << int32_t(1);
        ar << int32_t(0) << 1.0 << kBlank << 2.0 << 3.0 << 4.0 << 0.0 << int32_t(0);
    });
    CSpOverLoad o;
    ASSERT_TRUE(LoadBytes(old, [&](CArchive& ar) { o.Serialize(ar); }));
    EXPECT_TRUE(o.IsSyutyu());
    EXPECT_EQ(o.m_x1, 40);
    EXPECT_EQ(o.m_q1, 30);
    EXPECT_EQ(o.m_nDirection, CSpOverLoad::kGivenAngle);
    EXPECT_EQ(o.GetSyutyuAngle(), 15);
    EXPECT_EQ(o.m_bNormal, 0);
    EXPECT_EQ(o.m_bSeismic, 1);
}
