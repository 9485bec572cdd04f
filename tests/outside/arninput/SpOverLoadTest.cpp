// A load puts its share on the slices it reaches, split into the components
// the slice formulas take, is laid on the ground, weighs a slope frame, and
// loads of every record layout read back.
#include "common/ArchiveBytes.h"

#include "outside/arninput/SpOverLoad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

using namespace arn;
using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

// A distributed load with intensity q1 at x1 and q2 at x2. The kind is left at its default, and a
// blank q2 or equal ends make the load incomplete.
std::shared_ptr<CSpOverLoad> Bunpu(double x1, double x2, double q1, double q2)
{
    auto l = std::make_shared<CSpOverLoad>();
    l->m_x1 = x1;
    l->m_x2 = x2;
    l->m_q1 = q1;
    l->m_q2 = q2;
    return l;
}

// A point load of amount q at x; m_x2 and m_q2 stay unset because this kind does not need them.
// The angle, in degrees, matters only with kGivenAngle, where leaving it blank makes CalcQ refuse
// the load.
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

// Turns degrees into radians: CalcQ takes the base inclination in radians, while a load's own
// m_angle is in degrees.
constexpr double kDeg = std::numbers::pi / 180;

} // namespace

// Every row uses the slice from x 2 to 4, so its width is 2. A distributed load gives the area
// under its intensity line over the slice, a point load its whole amount. That force is split into
// horizontal and vertical parts, then into parts normal to and along the base.
TEST(SpOverLoad, CalcQSplitsTheLoadOnASliceIntoItsComponents)
{
    struct Case
    {
        const char* what;
        std::shared_ptr<CSpOverLoad> load;
        bool rightUpper;
        double xl, xr, alpha; // slice edges, base inclination (radians)
        // Q and the angle a belong to point loads, q1 and q2 to distributed ones, so each row
        // leaves one of the pairs blank.
        double Q, q1, q2, a; // expected record; -9e32 where it does not apply
        double Qh, QvN, QvT, QN, QT;
    };
    const double c30 = std::cos(30 * kDeg), s30 = std::sin(30 * kDeg);
    // In the varying row the intensity climbs from 0 to 10 over 10 m, so it is 2 and 4 at the
    // slice edges and the force is (2 + 4) / 2 · 2 = 6. On the 30° base the vertical 10 becomes
    // 8.66 normal and 5 along it. A force to the right counts as positive when the right side is
    // the upper one and changes sign when the left side is.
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
        // Blanks the record first, so that values which do not apply to the load's kind can be
        // compared with kBlank.
        r.Init();
        ASSERT_TRUE(t.load->CalcQ(t.rightUpper, t.xl, t.xr, t.xr - t.xl, t.alpha, r));
        // This list and the next must keep the same order, as they are compared by position; the
        // number in a failure message is that position.
        const double want[] = {t.Q, t.q1, t.q2, t.a, t.Qh, t.QvN, t.QvT, t.QN, t.QT};
        const double got[] = {r.Q, r.q1, r.q2, r.alpha, r.Qh, r.QvN, r.QvT, r.QN, r.QT};
        // At the size of -9e32 neighbouring doubles lie far more than 1e-9 apart, so for blank
        // values this tolerance amounts to an exact match.
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(got[i], want[i], 1e-9) << "value " << i;
    }
}

// The vertical force is recorded twice, as QvN for the resisting side and QvT for the sliding
// side, so either share can be dropped while the other keeps the full 10.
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
    // The record still holds QvT 10 from the call before, so CalcQ has to write the zeros itself;
    // skipping the dropped share would leave the old value.
    ASSERT_TRUE(l.CalcQ(true, 2, 4, 2, 30 * kDeg, r));
    EXPECT_EQ(r.QvT, 0);
    EXPECT_EQ(r.QT, 0);
    EXPECT_NEAR(r.QvN, 10, 1e-9);
}

TEST(SpOverLoad, ALoadMissingTheSliceOrIncompleteLeavesTheRecord)
{
    sKaju r;
    r.Init();
    // A marker: a refused load must leave it at 1, which is checked after all the refusals.
    r.Q = 1;
    // The four refusals in turn: the range 5 to 10 misses the slice, the second intensity is
    // blank, the range has no length, and the angle is wanted but not given.
    EXPECT_FALSE(Bunpu(5, 10, 5, 5)->CalcQ(true, 2, 4, 2, 0, r));
    EXPECT_FALSE(Bunpu(0, 10, 5, kBlank)->CalcQ(true, 2, 4, 2, 0, r));
    EXPECT_FALSE(Bunpu(3, 3, 5, 5)->CalcQ(true, 2, 4, 2, 0, r));
    EXPECT_FALSE(Syutyu(3, 8, CSpOverLoad::kGivenAngle)->CalcQ(true, 2, 4, 2, 0, r));
    const auto owner = Syutyu(3, 8, CSpOverLoad::kVertical);
    CSpOverLoad& arbit = *owner;
    // The load sits at x 3, inside the slice, and its settings are complete, so the refusal below
    // comes from its kind alone.
    arbit.m_nKind = CSpOverLoad::kArbit;
    arbit.m_arbitS[0] = arbit.m_arbitS[1] = arbit.m_arbitT[0] = arbit.m_arbitT[1] = 5;
    ASSERT_TRUE(arbit.IsValidSettings());
    EXPECT_FALSE(arbit.IsInRange(2, 4));
    EXPECT_FALSE(arbit.CalcQ(true, 2, 4, 2, 0, r));
    EXPECT_EQ(r.Q, 1);
    EXPECT_EQ(r.q1, kBlank);
}

// A slice takes in its left edge but not its right one. With x 4 shared by the slices 2 to 4 and 4
// to 6, the load is therefore counted once and not twice.
TEST(SpOverLoad, APointLoadAtASlicesRightEdgeBelongsToTheNextSlice)
{
    const auto l = Syutyu(4, 8, CSpOverLoad::kVertical);
    EXPECT_FALSE(l->IsInRange(2, 4));
    EXPECT_TRUE(l->IsInRange(4, 6));
    // The end of the slip: the reports look again just around the last edge.
    EXPECT_TRUE(l->IsInRange(4 - 1e-7, 4 + 1e-7));
    sKaju r;
    // The width passed is still 2 although the edges are only 2e-7 apart; a point load gives its
    // full 8 either way.
    EXPECT_TRUE(l->CalcQ(true, 4 - 1e-7, 4 + 1e-7, 2, 0, r));
    EXPECT_EQ(r.Q, 8);
}

TEST(SpOverLoad, BothRecordLayoutsReadBack)
{
    const auto owner = Syutyu(3, 8, CSpOverLoad::kGivenAngle, -20);
    CSpOverLoad& l = *owner;
    l.SetName(CString(u"集中"));
    l.Add(3, 10);
    // Clearing the second and fourth of the four flags gives the pattern 1, 0, 1, 0 on reading
    // back, so flags read in the wrong order would show.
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
        // The types decide the bytes written: 40.0 goes out as a double, where a plain 40 would be
        // stored as an int and shift everything after it. Read back, 40 is the place, 30 the
        // amount, 15 the angle, and the closing 1 marks the record as seismic-only.
        ar << int32_t(1) << 40.0 << kBlank << 0.0 << 30.0 << 0.0 << 15.0 << int32_t(1);
        // Differs from the first entry in its place and amount, so taking the load from the wrong
        // entry would fail the checks below.
        ar << int32_t(0) << 1.0 << kBlank << 2.0 << 3.0 << 4.0 << 0.0 << int32_t(0);
    });
    CSpOverLoad o;
    ASSERT_TRUE(LoadBytes(old, [&](CArchive& ar) { o.Serialize(ar); }));
    EXPECT_TRUE(o.IsSyutyu());
    EXPECT_EQ(o.m_x1, 40);
    EXPECT_EQ(o.m_q1, 30);
    // The old entry holds an angle but no direction of its own, so a point load from it comes back
    // with a given angle.
    EXPECT_EQ(o.m_nDirection, CSpOverLoad::kGivenAngle);
    EXPECT_EQ(o.GetSyutyuAngle(), 15);
    EXPECT_EQ(o.m_bNormal, 0);
    EXPECT_EQ(o.m_bSeismic, 1);
}

TEST(SpOverLoad, OneFrameSpanWeighsItsFrameAndInfill)
{
    // b = h = 0.3 m, spans 2 m by 2.5 m, γc 24: 0.3·0.3·(2 + 2.5 − 0.3)·24 = 9.072;
    // the infill 0.2 m thick at γe 18 adds (2 − 0.3)(2.5 − 0.3)·0.2·18 = 13.464.
    const struct
    {
        // The frame's width, height and infill thickness are in millimetres, the spans in metres:
        // 300 stands for the 0.3 in the sum above.
        double b, h, he, ly, lx, gammaC, gammaE;
        int fill;
        double w;
    } cases[] = {
        {300, 300, 200, 2, 2.5, 24, 18, 0, 9.072},
        {300, 300, 200, 2, 2.5, 24, 18, 1, 9.072 + 13.464},
        {300, 300, kBlank, 2, 2.5, 24, 18, 0, 9.072}, // the infill is not asked for
        {300, 300, kBlank, 2, 2.5, 24, 18, 1, kBlank},
        {kBlank, 300, 200, 2, 2.5, 24, 18, 0, kBlank},
        {300, 300, 200, 2, 2.5, kBlank, 18, 0, kBlank},
        {300, 0, 200, 2, 2.5, 24, 18, 0, kBlank},
        {2000, 300, 200, 2, 2.5, 24, 18, 0, kBlank}, // as wide as its span
        {300, 300, 200, 2, 0, 24, 18, 0, kBlank},
    };
    for (const auto& k : cases) {
        CSpOverLoad l;
        l.m_wakuB = k.b;
        l.m_wakuH = k.h;
        l.m_wakuHe = k.he;
        l.m_wakuLy = k.ly;
        l.m_wakuLx = k.lx;
        l.m_wakuGammaC = k.gammaC;
        l.m_wakuGammaE = k.gammaE;
        l.m_bWakuFill = k.fill;
        if (k.w == kBlank)
            EXPECT_EQ(l.CalcWakuOneSpan(), kBlank) << k.b << " " << k.h << " " << k.lx << " " << k.fill;
        else
            EXPECT_NEAR(l.CalcWakuOneSpan(), k.w, 1e-9);
    }
    CSpOverLoad l;
    l.m_bWakuWeight = 1;
    EXPECT_TRUE(l.IsWeightFromWaku());
    // The flag stays set, but a point load does not take its weight from the frame.
    l.m_nKind = CSpOverLoad::kSyutyu;
    EXPECT_FALSE(l.IsWeightFromWaku());
}

TEST(SpOverLoad, ALoadLaidOnTheGroundFollowsIt)
{
    CShape ground(kTerrain);
    for (auto [x, y] : {std::pair {0.0, 0.0}, {10.0, 0.0}, {20.0, 10.0}, {30.0, 10.0}})
        ground.Add(x, y);
    // The same ground listed from right to left, to show that the outline does not depend on the
    // terrain's direction.
    CShape reversed(kTerrain);
    for (int i = ground.GetSize() - 1; i >= 0; --i)
        reversed.Add(ground.GetAt(i)->x, ground.GetAt(i)->y);
    auto points = [](const CShape& s) {
        std::vector<std::pair<double, double>> p;
        for (int i = 0; i < s.GetSize(); ++i)
            p.emplace_back(s.GetAt(i)->x, s.GetAt(i)->y);
        return p;
    };
    using P = std::vector<std::pair<double, double>>;

    const auto dist = Bunpu(25, 5, 10, 20); // given right to left
    // A leftover outline point: SetDrawingData replaces the outline and does not add to it.
    dist->Add(99, 99);
    dist->SetDrawingData(&ground, 0.5);
    // The outline runs left to right whichever end was given first. It takes in the ground's bends
    // at x 10 and 20, and every point is raised by the offset of 0.5.
    EXPECT_EQ(points(*dist), (P {{5, 0.5}, {10, 0.5}, {20, 10.5}, {25, 10.5}}));
    // Measured along the slope, about 24.14, not the 20 m the load covers horizontally.
    EXPECT_NEAR(dist->GetTotalLength(), 5 + std::hypot(10, 10) + 5, 1e-12);
    dist->SetDrawingData(&reversed, 0.0);
    EXPECT_EQ(points(*dist), (P {{5, 0}, {10, 0}, {20, 10}, {25, 10}}));
    dist->SetDrawingData(nullptr, 0.5);
    EXPECT_EQ(points(*dist), (P {{5, 0.5}, {25, 0.5}}));
    dist->m_x2 = 40; // an end beyond the ground
    dist->SetDrawingData(&ground, 0.0);
    // The ground ends at x 30, so the load is not laid on it even in part: both points fall back
    // to the bare offset, as with no terrain at all.
    EXPECT_EQ(points(*dist), (P {{25, 0}, {40, 0}}));
    dist->m_x2 = kBlank;
    dist->SetDrawingData(&ground, 0.0);
    // With one end blank the old outline is cleared as well, so no earlier position stays on the
    // drawing.
    EXPECT_EQ(dist->GetSize(), 0);

    const auto point = Syutyu(15, 8, CSpOverLoad::kVertical);
    point->SetDrawingData(&ground, 0.0);
    // Halfway up the rise from (10, 0) to (20, 10), the ground is at 5.
    EXPECT_EQ(points(*point), (P {{15, 5}}));

    const auto arbit = Syutyu(15, 8, CSpOverLoad::kVertical);
    arbit->m_nKind = CSpOverLoad::kArbit;
    arbit->SetDrawingData(&ground, 0.0);
    EXPECT_EQ(arbit->GetSize(), 0); // on the head slice: no place of its own
    arbit->m_bArbitHead = 0;
    arbit->SetDrawingData(&ground, 0.0);
    EXPECT_EQ(points(*arbit), (P {{15, 5}}));

    // The copy is laid on its own; the load keeps its outline.
    const auto copy = point->CopyKaju();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsSyutyu());
    EXPECT_EQ(copy->m_x1, 15);
    copy->SetDrawingData(&ground, 1.0);
    EXPECT_EQ(points(*copy), (P {{15, 6}}));
    EXPECT_EQ(points(*point), (P {{15, 5}}));
}

// Index 0 of the amounts is the normal state and 1 the seismic one; m_arbitS resists and m_arbitT
// reduces the sliding force. An amount is required only while both its state and its side are
// switched on, so clearing either flag lifts the need for the missing m_arbitT[1].
TEST(SpOverLoad, ADeterrentForceNeedsTheAmountsOfItsStatesAndSides)
{
    CSpOverLoad f;
    f.m_nKind = CSpOverLoad::kArbit;
    EXPECT_FALSE(f.IsValidSettings());
    f.m_arbitS[0] = 30;
    f.m_arbitT[0] = 20;
    f.m_arbitS[1] = 40;
    EXPECT_FALSE(f.IsValidSettings()); // the seismic reduction is missing
    f.m_bAddSlide = 0;
    EXPECT_TRUE(f.IsValidSettings());
    f.m_bAddSlide = 1;
    f.m_bSeismic = 0;
    EXPECT_TRUE(f.IsValidSettings());
    f.m_bArbitHead = 0; // at a place of its own, which is not given
    EXPECT_FALSE(f.IsValidSettings());
    f.m_x1 = 12;
    EXPECT_TRUE(f.IsValidSettings());
    // Only the amounts are scaled. The blank one must stay exactly blank, since ten times -9e32
    // would pass for a real value, and the place at x 12 is a length, not a force.
    f.ConvertSiUnit(10);
    EXPECT_EQ(f.m_arbitS[0], 300);
    EXPECT_EQ(f.m_arbitT[0], 200);
    EXPECT_EQ(f.m_arbitT[1], kBlank);
    EXPECT_EQ(f.m_x1, 12);
}

TEST(SpOverLoad, FrameAndDeterrentValuesReadBack)
{
    CSpOverLoad l;
    l.SetName(CString(u"のり枠"));
    l.m_nKind = CSpOverLoad::kArbit;
    l.m_x1 = 12;
    // The four amounts all differ, so states or sides swapped in the record would be noticed.
    l.m_arbitS[0] = 30;
    l.m_arbitS[1] = 40;
    l.m_arbitT[0] = 20;
    l.m_arbitT[1] = 25;
    l.m_bArbitHead = 0;
    l.m_wakuB = 300;
    l.m_wakuH = 250;
    l.m_wakuHe = 150;
    l.m_wakuLy = 2;
    l.m_wakuLx = 2.5;
    l.m_wakuGammaC = 24;
    l.m_wakuGammaE = 18;
    l.m_bWakuFill = 1;
    l.m_bWakuWeight = 1;
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { l.Serialize(ar); });
    CSpOverLoad back;
    ASSERT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }));
    // Storing the loaded object again must give the same bytes, which covers every stored field at
    // once. A field left out of both storing and loading would go unnoticed here, hence the single
    // values checked below.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    EXPECT_EQ(back.m_arbitS[1], 40);
    EXPECT_EQ(back.m_arbitT[1], 25);
    EXPECT_EQ(back.m_bArbitHead, 0);
    EXPECT_EQ(back.m_wakuHe, 150);
    EXPECT_EQ(back.m_wakuGammaE, 18);
    EXPECT_EQ(back.m_bWakuFill, 1);
    EXPECT_TRUE(back.IsArbit());
    EXPECT_EQ(back.CalcWakuOneSpan(), l.CalcWakuOneSpan());

    // The deterrent force of the layout before: q1 resisting at x1 in both states.
    const QByteArray older = StoreBytes([](CArchive& ar) {
        ar << int32_t(1) << CString(u"任意") << int32_t(0); // shape record, no points
        // The own record opens with 2 here, against 1 in the layout that holds a list of entries.
        // Of its values, 12 returns as the place and 50 as the resisting amount.
        ar << int32_t(2) << int32_t(CSpOverLoad::kArbit) << 12.0 << 8.0 << kBlank << 50.0 << kBlank << int32_t(0)
           << 15.0 << int32_t(1) << int32_t(1) << int32_t(1) << int32_t(1);
    });
    CSpOverLoad o;
    ASSERT_TRUE(LoadBytes(older, [&](CArchive& ar) { o.Serialize(ar); }));
    EXPECT_TRUE(o.IsArbit());
    EXPECT_EQ(o.m_bArbitHead, 0);
    EXPECT_EQ(o.m_x1, 12);
    EXPECT_EQ(o.m_arbitS[0], 50);
    EXPECT_EQ(o.m_arbitS[1], 50);
    // The reduction comes back as 0 and not blank. The sliding side is switched on, so a blank
    // would make the settings invalid.
    EXPECT_EQ(o.m_arbitT[0], 0);
    EXPECT_TRUE(o.IsValidSettings());

    // The oldest layout's deterrent force is the same force, seismic-only
    // record included.
    const QByteArray oldest = StoreBytes([](CArchive& ar) {
        ar << int32_t(1) << CString(u"任意") << int32_t(0); // shape record, no points
        ar << int32_t(1) << int32_t(1); // own record, one entry
        ar << int32_t(CSpOverLoad::kArbit) << 12.0 << 8.0 << kBlank << 50.0 << kBlank << 15.0 << int32_t(1);
    });
    CSpOverLoad a;
    ASSERT_TRUE(LoadBytes(oldest, [&](CArchive& ar) { a.Serialize(ar); }));
    EXPECT_TRUE(a.IsArbit());
    EXPECT_EQ(a.m_bArbitHead, 0);
    EXPECT_EQ(a.m_x1, 12);
    EXPECT_EQ(a.m_arbitS[0], 50);
    // Both states get the 50 although the entry is seismic-only; that limit is carried by the
    // m_bNormal and m_bSeismic flags instead.
    EXPECT_EQ(a.m_arbitS[1], 50);
    EXPECT_EQ(a.m_arbitT[1], 0);
    EXPECT_EQ(a.m_bNormal, 0);
    EXPECT_EQ(a.m_bSeismic, 1);
    EXPECT_TRUE(a.IsValidSettings());
}
