/*
 * Checks a drain design that CalcGd works out in a chain: cycles Nl, time tl, time factor Tl, Rw,
 * four chart readings, a/b, the drain distance b and the spacing S. Where a step lacks its input,
 * S stays blank, and the tests look for blanks to see where the chain stopped. Most tests change a
 * few fields of one example. The last test covers the parameter record: its stored layout by
 * version, its copies and its comparison.
 */
#include "common/ArchiveBytes.h"
#include "countermeasure/MesSoil.h"
#include "countermeasure/gd/GdDesignChart.h"
#include "countermeasure/gd/PrmMesGd.h"
#include "countermeasure/gd/PrmMesGdRes.h"
#include "dunmarrow/liquefaction/PointFixture.h"
#include "framework/Exception.h"
#include "geometry/CommonFunc.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double B = BLANK_DOUBLE;

// Water at 1 m, layers to 3 and 8 m.
std::unique_ptr<CPrmAnapack> Point()
{
    return pointfixture::MakePoint(
        5, 1.0, {{3.0, 18, 19, 9}, {8.0, 17, 18, 8}}, {{1.0, 3}, {2.0, 5}, {4.0, 7}, {6.0, 9}});
}

// The worked example: design length 5 m (water at 1 m, range 1..6 m).
CPrmMesGd Example()
{
    CPrmMesGd p;
    p.anaID = 1;
    p.depthUp = 1.0;
    p.depthDw = 6.0;
    p.allowRatio = 0.5;
    p.FL = 0.8;
    p.td = 10.0;
    p.Neq = 10.0;
    p.ks = 0.01;
    p.kd = 1.0;
    p.mv = 0.001;
    p.a = 200.0;
    return p;
}

} // namespace

TEST(PrmMesGd, CyclesToLiquefaction)
{
    EXPECT_DOUBLE_EQ(CPrmMesGd::CalcN1(0.8), 5.382);
    EXPECT_DOUBLE_EQ(CPrmMesGd::CalcN1(1.0), 20.0);
    EXPECT_DOUBLE_EQ(CPrmMesGd::CalcN1(0.0), 0.0);
    EXPECT_EQ(CPrmMesGd::CalcN1(B), B);

    auto point = Point();
    CPrmMesGd p = Example();
    p.FL = 0.0;
    CPrmMesGdRes r;
    // FL 0 leaves Nl blank, yet CalcGd returns true, so the return value alone does not promise a
    // spacing.
    EXPECT_TRUE(r.CalcGd(p, point.get(), 9.81));
    EXPECT_EQ(r.Nl, B); // the design takes no Nl from FL 0
    EXPECT_EQ(r.S, B);
    // NlMode 0 takes Nl from NlInput and ignores FL, still 0 here. With td and Neq both 10, tl
    // equals Nl.
    p.NlMode = 0;
    p.NlInput = 7.5;
    EXPECT_TRUE(r.CalcGd(p, point.get(), 9.81));
    EXPECT_EQ(r.Nl, 7.5);
    EXPECT_DOUBLE_EQ(r.tl, 7.5);
}

TEST(PrmMesGd, DesignChain)
{
    auto point = Point();
    CPrmMesGd p = Example();
    CPrmMesGdRes r;
    ASSERT_TRUE(r.CalcGd(p, point.get(), 9.81));
    EXPECT_EQ(r.depthTop, 1.0);
    EXPECT_EQ(r.depthBottom, 6.0);
    EXPECT_DOUBLE_EQ(r.Nl, 5.382);
    EXPECT_DOUBLE_EQ(r.tl, 5.382);
    // Scaled from the case Tl 80 in TimeFactorFamilies (tl 8, γw 10, a 100): 80 × 5.382/8 ×
    // 10/9.81 × (100/200)² = 13.716, kept to 0.1.
    EXPECT_DOUBLE_EQ(r.Tl, 13.7);
    EXPECT_DOUBLE_EQ(r.TlChart, 13.7);
    // Rw = 8/π² × 0.01 × (L/a)² with L/a = 500/20: 0.008106 × 625 = 5.066, kept to 0.01.
    EXPECT_DOUBLE_EQ(r.Rw, 5.07);
    EXPECT_EQ(r.RwLow, 3.0);
    EXPECT_EQ(r.RwHigh, 6.0);
    EXPECT_EQ(r.TlLow, 10);
    EXPECT_EQ(r.TlHigh, 20);
    ASSERT_TRUE(r.IsValid());

    // The four readings are the chart's, and each interpolation lies between them.
    const CGdDesignChart chart;
    EXPECT_DOUBLE_EQ(r.abLowLow, RoundToPitch(chart.GetAb(3, 10, 0.5), 0.001));
    EXPECT_DOUBLE_EQ(r.abHighHigh, RoundToPitch(chart.GetAb(6, 20, 0.5), 0.001));
    EXPECT_GT(r.abLowLow, r.abLowHigh); // a longer time needs denser drains
    EXPECT_GE(r.abRwLow, r.abLowHigh);
    EXPECT_LE(r.abRwLow, r.abLowLow);
    // Tl is interpolated first, with (13.7 - 10) / 10 = 0.37, then Rw with (5.07 - 3) / 3 = 0.69.
    // In the reading names the first Low or High is the Rw side, the second the Tl side.
    EXPECT_NEAR(r.abRwLow, r.abLowLow + (r.abLowHigh - r.abLowLow) * 0.37, 0.0015);
    EXPECT_NEAR(r.ab, r.abRwLow + (r.abRwHigh - r.abRwLow) * (2.07 / 3), 0.0015);
    EXPECT_EQ(r.b, int(RoundToPitch(200.0 / r.ab, 1)));
    EXPECT_DOUBLE_EQ(r.bMetre, RoundToPitch(r.b / 1000.0, 0.001));
    EXPECT_DOUBLE_EQ(r.SCalc, RoundToPitch(1.77 * r.b / 1000.0, 0.001));
    EXPECT_EQ(r.S, r.SCalc); // no rounding unit
    EXPECT_DOUBLE_EQ(r.gdHeight(), 5.0);
    EXPECT_DOUBLE_EQ(r.gdWidth(p), r.S); // one span, without the faces

    // An allowed ratio no curve reaches: no a/b, no spacing.
    p.allowRatio = 0.9999;
    EXPECT_TRUE(r.CalcGd(p, point.get(), 9.81));
    EXPECT_FALSE(r.IsValid());
    EXPECT_EQ(r.abLowLow, B);
    EXPECT_EQ(r.b, BLANK_INT);
    EXPECT_EQ(r.S, B);
}

TEST(PrmMesGd, EnteredReadingsAndSpacing)
{
    auto point = Point();
    CPrmMesGd p = Example();
    p.a = 180.0;
    p.editAbTl = 1;
    p.abTl1 = 0.25;
    p.abTl2 = 0.15;
    CPrmMesGdRes r;
    ASSERT_TRUE(r.CalcGd(p, point.get(), 9.81));
    EXPECT_EQ(r.abRwLow, 0.25);
    EXPECT_EQ(r.abRwHigh, 0.15);
    EXPECT_TRUE(IsValidValue(r.abLowLow)); // still read from the chart
    EXPECT_DOUBLE_EQ(r.ab, RoundToPitch(0.25 + (r.Rw - r.RwLow) * (0.15 - 0.25) / (r.RwHigh - r.RwLow), 0.001));

    p.editAbRw = 1;
    // The entered a/b replaces the interpolated one and is kept to 0.001, so 0.20004 counts as
    // 0.2.
    p.abRw = 0.20004;
    struct Case
    {
        int layout;
        double pitch;
        double sCalc;
        double s;
    };
    // b = 180 / 0.2 = 900 mm.
    const Case cases[] = {{1, 0.05, 1.71, 1.70}, {0, 0.05, 1.593, 1.55}, {0, B, 1.593, 1.593}, {1, 0.0, 1.71, 1.71},
        {0, -1.0, 1.593, 1.593}};
    // SCalc is 1.9 b for layout 1 and 1.77 b for layout 0. S is cut down to whole units: 1.593 /
    // 0.05 = 31.86 gives 31 units, 1.55, not the nearer 1.60. A blank, zero or negative unit cuts
    // nothing.
    for (const Case& c : cases) {
        p.layout = c.layout;
        p.pitchRound = c.pitch;
        ASSERT_TRUE(r.CalcGd(p, point.get(), 9.81));
        EXPECT_EQ(r.ab, 0.2);
        EXPECT_EQ(r.b, 900);
        EXPECT_DOUBLE_EQ(r.bMetre, 0.9);
        EXPECT_DOUBLE_EQ(r.SCalc, c.sCalc) << c.layout;
        EXPECT_NEAR(r.S, c.s, 1e-12) << c.layout << " " << c.pitch;
    }
    // A whole number of units stays as it is.
    p.layout = 1;
    p.a = 200.0; // b 1000, SCalc 1.9
    // In floating point 1.9 / 0.1 can fall a hair below 19; a plain floor would then give 1.8.
    p.pitchRound = 0.1;
    ASSERT_TRUE(r.CalcGd(p, point.get(), 9.81));
    EXPECT_NEAR(r.S, 1.9, 1e-12);
}

TEST(PrmMesGd, TimeFactorFamilies)
{
    auto point = Point();
    CPrmMesGd p = Example();
    p.NlMode = 0;
    p.NlInput = 8.0;
    p.mv = 0.001;
    p.a = 100.0;
    CPrmMesGdRes r;
    // Tl = 8000 ks with γw 10.
    p.ks = 0.01;
    ASSERT_TRUE(r.CalcGd(p, point.get(), 10.0));
    EXPECT_DOUBLE_EQ(r.Tl, 80.0);
    EXPECT_EQ(r.TlLow, 40);
    EXPECT_EQ(r.TlHigh, 80);
    // Tl 80 is still the upper end of the pair 40 and 80. Just above it, 8000 × 0.0100125 = 80.1
    // moves to 50 and 100, not to a pair starting at 80.
    p.ks = 0.0100125;
    ASSERT_TRUE(r.CalcGd(p, point.get(), 10.0));
    EXPECT_DOUBLE_EQ(r.Tl, 80.1);
    EXPECT_EQ(r.TlLow, 50);
    EXPECT_EQ(r.TlHigh, 100);
    // Beyond the last curve the last pair is extrapolated.
    p.ks = 0.3;
    ASSERT_TRUE(r.CalcGd(p, point.get(), 10.0));
    EXPECT_DOUBLE_EQ(r.Tl, 2400.0);
    EXPECT_EQ(r.TlLow, 1600);
    EXPECT_EQ(r.TlHigh, 2000);
    // The factor is (2400 - 1600) / 400 = 2, which carries the result past the reading at 2000.
    EXPECT_LT(r.abRwLow, r.abLowHigh);
}

TEST(PrmMesGd, MissingDesignLength)
{
    auto point = Point();
    CPrmMesGd p = Example();
    p.depthDw = B;
    CPrmMesGdRes r;
    // A stale value: the failing run must blank it. Nl and Tl do not need the missing length and
    // are still filled.
    r.S = 1.0;
    EXPECT_FALSE(r.CalcGd(p, point.get(), 9.81));
    EXPECT_DOUBLE_EQ(r.Nl, 5.382);
    EXPECT_DOUBLE_EQ(r.Tl, 13.7);
    EXPECT_DOUBLE_EQ(r.TlChart, 13.7);
    EXPECT_EQ(r.Rw, B);
    EXPECT_EQ(r.S, B);
    EXPECT_EQ(r.depthBottom, B);
    // The design length counts from the water inside the range (L / a = 400 / 20
    // at water 2 m), else the whole range (500 / 20); no point: nothing.
    p = Example();
    const double c = 8 / (std::numbers::pi * std::numbers::pi) * 0.01;
    // Water at 2 m leaves L = 6 - 2 = 4 m and Rw 3.24. Water at 7 m lies below the range, so L is
    // the full 5 m and Rw 5.07.
    point->hw() = 2.0;
    ASSERT_TRUE(r.CalcGd(p, point.get(), 9.81));
    EXPECT_DOUBLE_EQ(r.Rw, RoundToPitch(c * 20.0 * 20.0, 0.01));
    point->hw() = 7.0;
    ASSERT_TRUE(r.CalcGd(p, point.get(), 9.81));
    EXPECT_DOUBLE_EQ(r.Rw, RoundToPitch(c * 25.0 * 25.0, 0.01));
    EXPECT_FALSE(r.CalcGd(p, nullptr, 9.81));
    r.ClearCalc();
    EXPECT_EQ(r, CPrmMesGdRes());
}

TEST(PrmMesGd, SoilTableCarriesTheAllowedRatio)
{
    auto point = Point();
    CPrmMesGd p = Example();
    CPrmMesGdRes r;
    ASSERT_TRUE(r.CalcGd(p, point.get(), 9.81));
    CMesSoilAry table;
    r.GetMesSoil(p, point.get(), table);
    ASSERT_EQ(table.GetSize(), 3); // top, the layer boundary at 3 m, bottom
    // A row describes the soil between the row above and itself, so the top row has no ratio.
    EXPECT_EQ(table[0].ru, B);
    EXPECT_EQ(table[1].ru, 0.5);
    EXPECT_EQ(table[2].ru, 0.5);
}

TEST(PrmMesGd, RecordCopyAndComparison)
{
    CPrmMesGd p = Example();
    EXPECT_EQ(CPrmMesGd().drainToWater, 1);
    p.reserved1 = 1.5;
    p.layout = 1;
    p.pitchRound = 0.05;
    p.editAbTl = 1;
    p.abTl1 = 0.3;
    p.abTl2 = 0.2;
    p.editAbRw = 1;
    p.abRw = 0.25;
    p.magnitudeInput = 7;
    p.magnitude = 2.5;
    p.NeqMethod = -3;
    p.figure1.Rw = 3.0;
    p.figure1.curves.push_back(GraphCurve {u"Tl = 10", {CDPoint(0.1, 0.5)}, 255});

    const QByteArray bytes = testsupport::StoreBytes([&](CArchive& ar) { p.Store(ar, 101); });
    const QByteArray expected = testsupport::StoreBytes([&](CArchive& ar) {
        p.CPrmMes::Store(ar, 101);
        // The literal types matter: an int takes 4 bytes, a double 8. The 1 and B after 0.001 are
        // NlMode and NlInput, left at their defaults.
        ar << 1.5 << 0.5 << 1 << 200.0 << 1.0 << 0.05 << 0.01 << 0.001 << 1 << B << 0.8 << 10.0 << 10.0 << 1 << 0.3
           << 0.2 << 1 << 0.25 << 7 << 2.5 << -3;
    });
    EXPECT_EQ(bytes, expected);
    CPrmMesGd back;
    EXPECT_TRUE(testsupport::LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_TRUE(back == p); // the figures are not compared
    EXPECT_TRUE(back.figure1.curves.empty());

    // Before version 61 the last three fields are absent and keep their defaults.
    const QByteArray old = testsupport::StoreBytes([&](CArchive& ar) { p.Store(ar, 60); });
    // Two ints and a double are missing: 4 + 8 + 4 = 16 bytes.
    EXPECT_EQ(old.size(), bytes.size() - 16);
    CPrmMesGd older;
    EXPECT_TRUE(testsupport::LoadBytes(old, [&](CArchive& ar) { older.Load(ar, 60); }));
    EXPECT_EQ(older.magnitudeInput, 0);
    EXPECT_EQ(older.magnitude, B);
    EXPECT_EQ(older.NeqMethod, 0);
    EXPECT_EQ(older.abRw, 0.25);

    // A short record leaves the parameters as they were.
    CPrmMesGd kept = Example();
    EXPECT_THROW(testsupport::LoadBytes(bytes.left(bytes.size() - 4), [&](CArchive& ar) { kept.Load(ar, 101); }),
        CArchiveException);
    EXPECT_TRUE(kept == Example());

    // Copies carry every field but the figures.
    CPrmMesGd copy(p);
    EXPECT_TRUE(copy == p);
    EXPECT_TRUE(copy.figure1.curves.empty());
    copy.NeqMethod = 0;
    EXPECT_TRUE(copy != p);
    CPrmMes& base = copy;
    EXPECT_TRUE(base == static_cast<const CPrmMes&>(p)); // the base parts alone
}
