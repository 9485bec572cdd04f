// Section loads: slice records, drawing lines and records.
#include "stability/Rounding.h"
#include "stability/SpLoad.h"

#include "common/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace testsupport;

namespace {

// Builds a load running from q1 at x1 to q2 at x2. The kind, the direction and the flags keep
// their defaults, and the ends are not put in order, so a test can pass them right to left.
std::unique_ptr<CSpLoad> Dist(double x1, double x2, double q1, double q2)
{
    auto l = std::make_unique<CSpLoad>();
    l->dX1 = x1;
    l->dX2 = x2;
    l->dQ1 = q1;
    l->dQ2 = q2;
    return l;
}

} // namespace

// Follows one load through CalcQ: intensities at the slice's sides, then the vertical force, then
// its parts normal and tangential to the base. Rounding is switched off first so that the raw
// numbers can be compared closely.
TEST(SectionLoad, DistributedLoadOnASlice)
{
    CRounding off;
    off.EnableRoundValue(0);
    const auto lp = Dist(0, 10, 10, 20);
    const CSpLoad& l = *lp;
    const double alpha = 0.3;
    tagLOADM rec;
    ASSERT_TRUE(l.CalcQ(true, &off, 4, 6, 2, alpha, rec));
    // The load grows by 1 per unit of x, giving 14 at x = 4 and 16 at x = 6. Their mean of 15
    // times the width 2 is the force 30. Q and theta stay blank for a distributed load.
    EXPECT_NEAR(rec.qLeft, 14, 1e-12);
    EXPECT_NEAR(rec.qRight, 16, 1e-12);
    EXPECT_EQ(rec.Q, -9e32);
    EXPECT_EQ(rec.theta, -9e32);
    EXPECT_NEAR(rec.Qh, 0, 1e-12);
    EXPECT_NEAR(rec.QvN, 30, 1e-12);
    EXPECT_NEAR(rec.QvT, 30, 1e-12);
    EXPECT_NEAR(rec.QN, 30 * std::cos(alpha), 1e-12);
    EXPECT_NEAR(rec.QT, 30 * std::sin(alpha), 1e-12);

    // The end of the range is not taken, its start is; a slice outside
    // leaves the record as it was.
    rec.Qh = 7;
    // The middle of this slice is at 10, the end of the range, and that of the slice from -1 to 1
    // is at 0, its start. The 7 is a marker that shows whether the record was written.
    EXPECT_FALSE(l.CalcQ(true, &off, 9, 11, 2, 0, rec));
    EXPECT_EQ(rec.Qh, 7);
    EXPECT_TRUE(l.CalcQ(true, &off, -1, 1, 2, 0, rec));

    // Rounded with item 271 (2 decimals).
    CRounding on;
    ASSERT_TRUE(l.CalcQ(true, &on, 4, 6, 2, alpha, rec));
    // 30 * cos 0.3 is 28.6601, which becomes 28.66.
    EXPECT_NEAR(rec.QN, 28.66, 1e-12);
    // Every mode rounds each force as Round rounds it alone.
    tagLOADM raw;
    // The unrounded forces are the reference. They are rounded one by one below and compared
    // exactly, so rounding a force before it is used for another would show up here.
    ASSERT_TRUE(l.CalcQ(true, &off, 4, 6, 2, alpha, raw));
    for (int mode : {0, 1, 2, 3}) {
        CRounding r;
        r.mode = mode;
        ASSERT_TRUE(l.CalcQ(true, &r, 4, 6, 2, alpha, rec));
        const double got[] = {rec.Qh, rec.QvN, rec.QvT, rec.QN, rec.QT};
        const double want[] = {raw.Qh, raw.QvN, raw.QvT, raw.QN, raw.QT};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(got[i], r.Round(want[i], 271)) << "mode " << mode << ", force " << i;
    }

    auto nonep = Dist(0, 10, 10, 20);
    CSpLoad& none = *nonep;
    none.bAddResist = 0;
    none.bAddSlide = 0;
    // With both flags off the load still applies to the slice and CalcQ returns true, but its
    // forces are 0. That differs from a load with a missing value, which returns false and writes
    // nothing.
    ASSERT_TRUE(none.CalcQ(true, &off, 4, 6, 2, alpha, rec));
    for (double v : {rec.Qh, rec.QvN, rec.QvT, rec.QN, rec.QT})
        EXPECT_EQ(v, 0.0);

    auto missingp = Dist(0, 10, 10, -9e32);
    CSpLoad& missing = *missingp;
    rec.Qh = 7;
    EXPECT_FALSE(missing.CalcQ(true, &off, 4, 6, 2, 0, rec));
    EXPECT_EQ(rec.Qh, 7); // left as it was
}

TEST(SectionLoad, ConcentratedLoadGoesToTheRightSliceAndMirrors)
{
    CRounding off;
    off.EnableRoundValue(0);
    CSpLoad c;
    c.nKind = 1;
    c.dX1 = 5;
    c.dQ1 = 12;
    tagLOADM rec;
    // A load on a slice boundary belongs to the slice that starts there. The slice from 4 to 5
    // refuses x = 5 and the one from 5 to 6 takes it, so the load is not counted twice.
    EXPECT_FALSE(c.CalcQ(true, &off, 4, 5, 1, 0, rec));
    ASSERT_TRUE(c.CalcQ(true, &off, 5, 6, 1, 0, rec));
    EXPECT_EQ(rec.nKind, 1);
    EXPECT_EQ(rec.Q, 12);
    EXPECT_EQ(rec.theta, 90);

    c.nDirection = 1; // to the right: flat angle 0
    ASSERT_TRUE(c.CalcQ(false, &off, 5, 6, 1, 0, rec));
    // Passing false mirrors the angle to 180 - 0 = 180, and the horizontal force becomes 12 * cos
    // 180° = -12.
    EXPECT_EQ(rec.theta, 180);
    EXPECT_NEAR(rec.Qh, -12, 1e-12);

    struct Angle
    {
        int direction;
        double angle;
        double flat, concent;
    };
    // For directions 0, 2 and 3 the flat angle is 90 minus the other one: 90 - 30 = 60, and 90 +
    // 120 = 210 wraps to -150. A blank angle gives flat 0 but stays blank in the other form, and
    // an unknown direction gives 0 for both.
    for (const Angle& a : {Angle {0, 0, 90, 0}, Angle {2, 0, 180, -90}, Angle {3, 30, 60, 30},
             Angle {3, -120, -150, -120}, Angle {3, -9e32, 0, -9e32}, Angle {9, 0, 0, 0}}) {
        c.nDirection = a.direction;
        c.dAngle = a.angle;
        EXPECT_EQ(c.GetFlatAngle(), a.flat) << a.direction << " " << a.angle;
        EXPECT_EQ(c.GetConcentAngle(), a.concent);
    }
}

TEST(SectionLoad, DrawingLineFollowsTheSurface)
{
    CDPolyM surface;
    for (auto [x, y] : {std::pair {10.0, 0.0}, {6.0, 4.0}, {2.0, 4.0}, {0.0, 6.0}})
        surface.AddNew(x, y, 0);
    auto lp = Dist(9, 1, 20, 10); // given right to left
    CSpLoad& l = *lp;
    // The surface runs from right to left and so does the load. CreateDrawPoly changes the load
    // itself: it swaps the ends together with their intensities, so the 10 stays at x = 1.
    l.CreateDrawPoly(&surface, 0);
    EXPECT_EQ(l.dX1, 1);
    EXPECT_EQ(l.dQ1, 10);
    ASSERT_EQ(l.GetSize(), 4);
    // The line has the two load ends and the surface corners between them. At x = 1 the surface is
    // halfway from (2, 4) to (0, 6), so y = 5. At x = 9 it is three quarters down from (6, 4) to
    // (10, 0), so y = 1.
    EXPECT_NEAR(l.GetPoint(0).y, 5, 1e-12);
    EXPECT_EQ(l.GetPoint(1).x, 2);
    EXPECT_EQ(l.GetPoint(2).x, 6);
    EXPECT_NEAR(l.GetPoint(3).y, 1, 1e-12);

    auto zerop = Dist(0, 10, 0, 5);
    CSpLoad& zero = *zerop;
    zero.CreateDrawPoly(&surface, 0);
    // One end with intensity 0 is enough for no line to be made.
    EXPECT_EQ(zero.GetSize(), 0);

    CSpLoad c;
    c.nKind = 1;
    c.dX1 = 4;
    c.dQ1 = 3;
    // A concentrated load needs no surface here. It gets a single point at the height passed in.
    c.CreateDrawPoly(nullptr, 0.5);
    ASSERT_EQ(c.GetSize(), 1);
    EXPECT_EQ(c.GetPoint(0).y, 0.5);
}

TEST(SectionLoad, RangeCleanUp)
{
    auto lp = Dist(-10000, 1.23456, 0.001, 500.004);
    CSpLoad& l = *lp;
    l.ChangeValid();
    // An x of -10000 and an intensity of 0.001 are turned into blanks, while usable values are
    // rounded: 1.23456 to 1.235 and 500.004 to 500.
    EXPECT_EQ(l.dX1, -9e32);
    EXPECT_NEAR(l.dX2, 1.235, 1e-12);
    EXPECT_EQ(l.dQ1, -9e32);
    EXPECT_NEAR(l.dQ2, 500.0, 1e-12);
}

TEST(SectionLoad, RecordsAtBothLayoutsAndListEditing)
{
    CSpLoadArray list;
    CSpLoad* a = list.AddNew(CString(u"A"));
    a->dX1 = 1;
    a->dX2 = 3;
    a->dQ1 = a->dQ2 = 10;
    a->nDirection = 3;
    a->dAngle = 20;
    // The default of a case flag is 1, so a 0 shows below whether the flag was really read from
    // the record.
    a->bCase[1] = 0;
    a->AddNew(1, 2, 0);
    list.AddNew(CString(u"B"))->nKind = 1;

    const QByteArray bytes = StoreBytes([&](CArchive& ar) { list.Store(ar, 101); });
    CSpLoadArray back;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar, 101); }));
    EXPECT_TRUE(back.IsSame(&list));
    // Writing the loaded list again must give the same bytes, which also catches a field that
    // IsSame does not compare.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Store(ar, 101); }), bytes);
    // A truncated list adds nothing.
    EXPECT_THROW(LoadBytes(bytes.left(bytes.size() - 3), [&](CArchive& ar) { back.Load(ar, 101); }), CArchiveException);
    EXPECT_EQ(back.GetSize(), 2);

    // Older layout: only the points and, from version 12, the case flags.
    for (int version : {11, 12}) {
        CSpLoad old;
        EXPECT_TRUE(LoadBytes(
            StoreBytes([&](CArchive& ar) { a->Store(ar, version); }), [&](CArchive& ar) { old.Load(ar, version); }));
        EXPECT_EQ(old.GetSize(), 1);
        EXPECT_EQ(old.dX1, -9e32);
        // Version 11 has no case flags and leaves the default 1, while version 12 brings back the
        // stored 0. The range stays blank in both.
        EXPECT_EQ(old.bCase[1], version >= 12 ? 0 : 1);
    }

    list.AddNew(CString(u"C"));
    // Delete returns an index to go on with: after the last of three entries goes, 1 is the last
    // one left. It returns -1 for an index outside the list and also for a sole entry.
    EXPECT_EQ(list.Delete(2), 1);
    EXPECT_EQ(list.Delete(5), -1);
    EXPECT_TRUE(list.IsNameDuplication(CString(u"B")));
    CSpLoadArray one;
    one.AddNew(CString(u"x"));
    EXPECT_EQ(one.Delete(0), -1);
}
