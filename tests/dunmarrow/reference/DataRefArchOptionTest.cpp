// The adjustable Csb line and Na/tau_l bounds of the building standards:
// Csb by grain size, the formula texts, the line check and the record.
#include "framework/Archive.h"
#include "geometry/DPoint.h"
#include "model/reference/DataRefArchOption.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each test builds its own CDataRefArchOption objects, sets their public fields and reads the
// effect back through the getters, so no state passes from one test to the next. Two separate
// flags decide what is in force: m_bCsbUser picks the user's two Csb points instead of the
// standard ones, and m_bTauLUser does the same for the Na and tau_l bounds. A user value can
// therefore be stored without having any effect. Stored and LoadFrom carry the settings through an
// in-memory archive for the record tests.
constexpr double B = BLANK_DOUBLE;

// The bytes are taken while the archive is still open, so all that Store writes must have reached
// the buffer by the time it returns.
QByteArray Stored(const CDataRefArchOption& option)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    option.Store(ar, 101);
    return buffer.data();
}

// The buffer is filled before it is opened, because QBuffer does not accept setData while open. An
// exception from Load passes on to the caller, which the short-record test relies on.
void LoadFrom(CDataRefArchOption& option, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    option.Load(ar, 101);
}

} // namespace

// Csb stays at the first point's factor up to that grain size, then follows a straight line in
// log10(D50); the expected factors are rounded to three decimals. On the standard line through
// (0.25, 1.0) and (10, 0.6), a D50 of 1.0 gives 1 - 0.24968 * log10(4) = 0.84968, hence 0.85.
TEST(DataRefArchOption, CsbByGrainSize)
{
    struct Case
    {
        // These go to m_bCsb (correction on), m_bCsbUser (user line) and m_bCsbConst (hold the
        // last factor beyond the second point).
        int csb, user, keep;
        double d50, expected;
    };
    // A blank grain size gives a blank factor only while the correction is on; with it off the
    // factor is 1.0 whatever the D50. A D50 of zero falls in the flat part, so its logarithm is
    // not needed.
    const Case cases[] = {
        {1, 0, 0, 0.1, 1.0},
        {1, 0, 0, 0.25, 1.0},
        {1, 0, 0, 0.25 + 5e-14, 1.0},
        {1, 0, 0, 1.0, 0.85},
        {1, 0, 0, 2.0, 0.775},
        {1, 0, 0, 10.0, 0.6},
        {1, 0, 0, 20.0, 0.525}, // the line goes on
        {1, 0, 1, 20.0, 0.6},
        {1, 0, 1, 10.0, 0.6},
        {1, 0, 1, 2.0, 0.775},
        {1, 0, 0, 0.0, 1.0},
        {1, 0, 0, B, B},
        {0, 0, 0, B, 1.0},
        {0, 1, 0, 20.0, 1.0},
        {2, 0, 2, 20.0, 0.525}, // only 1 keeps Csb
        // User line (0.5, 0.9)-(5, 0.5); chosen only when the user flag is set.
        {1, 1, 0, 0.3, 0.9},
        {1, 1, 0, 5.0, 0.5},
        {1, 1, 1, 8.0, 0.5},
        {1, 1, 0, 1.0, 0.78},
        {1, 0, 0, 0.3, 0.98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.csb << c.user << c.keep << " " << c.d50);
        CDataRefArchOption option;
        option.m_bCsb = c.csb;
        option.m_bCsbUser = c.user;
        option.m_bCsbConst = c.keep;
        // The user points are set in every case, also where the flag is 0. A result of 0.98 at 0.3
        // mm thus shows that they were ignored, as the user line gives 0.9 there.
        option.m_aCsbD50[0] = 0.5;
        option.m_aCsb[0] = 0.9;
        option.m_aCsbD50[1] = 5.0;
        option.m_aCsb[1] = 0.5;
        EXPECT_NEAR(option.GetCsb(c.d50), c.expected, 1e-12);
    }
}

TEST(DataRefArchOption, UnusableUserLineGivesNoFactor)
{
    CDataRefArchOption option;
    option.m_bCsbUser = 1;
    // The first point keeps its default of 0.25 mm and 1.0, which is why 0.1 mm still has a
    // factor.
    option.m_aCsbD50[1] = B;
    EXPECT_FALSE(option.IsValidCsbLine());
    EXPECT_EQ(option.GetCsb(0.1), 1.0); // below the first point the line is not needed
    EXPECT_EQ(option.GetCsb(2.0), B);
    // Two points at the same grain size make no line in log10(D50).
    option.m_aCsbD50[1] = 0.25;
    EXPECT_EQ(option.GetCsb(2.0), B);
    double k, s, c, x;
    // The formula and the check fail together on such a line, and the check sets x to blank rather
    // than leaving it unwritten.
    EXPECT_FALSE(option.GetFormulaCsb(k, s, c));
    EXPECT_FALSE(option.CheckCsbLine(x));
    EXPECT_EQ(x, B);
}

// The user's first point is stored from the start, but GetCsbLine returns the standard line until
// m_bCsbUser is set.
TEST(DataRefArchOption, CsbLineAndBreakPoint)
{
    CDataRefArchOption option;
    option.m_aCsbD50[0] = 0.5;
    option.m_aCsb[0] = 0.9;
    CDPoint p1, p2;
    option.GetCsbLine(p1, p2);
    EXPECT_EQ(p1.x, 0.25);
    EXPECT_EQ(p2.y, 0.6);
    option.m_bCsbUser = 1;
    option.GetCsbLine(p1, p2);
    EXPECT_EQ(p1.x, 0.5);
    EXPECT_EQ(p1.y, 0.9);
    double d50, csb;
    // The break point is the first point of the line in force, where the flat part ends.
    option.GetCsbPoint(d50, csb);
    EXPECT_EQ(d50, 0.5);
    EXPECT_EQ(csb, 0.9);
    // Without the correction the standard line is shown.
    option.m_bCsb = 0;
    option.GetCsbLine(p1, p2);
    EXPECT_EQ(p1.x, 0.25);
    EXPECT_EQ(p1.y, 1.0);
}

// The line is written as c - s * log10(k * D50). Here k is the reciprocal of the first grain size,
// 1 / 0.25 = 4, and s is the fall per decade, 0.4 / log10(40), rounded to five decimals.
TEST(DataRefArchOption, FormulaOfTheStandardLine)
{
    CDataRefArchOption option;
    double k, s, c;
    ASSERT_TRUE(option.GetFormulaCsb(k, s, c));
    EXPECT_NEAR(k, 4.0, 1e-12);
    EXPECT_NEAR(s, 0.24968, 1e-12);
    EXPECT_EQ(c, 1.0);
    EXPECT_EQ(option.GetFormulaCsb(), u"Csb ＝ 1.000－0.24968･log10( 4.000･D50 )");
    EXPECT_EQ(option.GetFormulaNote(), u"D50 ＜ 0.250 mmの場合は Csb ＝ 1.000 とする。");
    double x;
    EXPECT_TRUE(option.CheckCsbLine(x));
    // The factor is zero where s * log10(k * D50) equals c. The narrow tolerance holds only with
    // the rounded s; the unrounded slope would move the result by more than 0.1 mm.
    EXPECT_NEAR(x, std::pow(10.0, 1.0 / 0.24968 - std::log10(4.0)), 1e-9);
    EXPECT_NEAR(x, 2529.7, 0.1);
}

// CheckCsbLine hands back in x the grain size at which the factor becomes zero, also when it
// refuses the line. The steep line here gives about 8.89 mm.
TEST(DataRefArchOption, LineReachingZeroInsideTheRangeIsRefused)
{
    CDataRefArchOption option;
    option.m_bCsbUser = 1;
    option.m_aCsbD50[0] = 0.5;
    option.m_aCsb[0] = 1.0;
    option.m_aCsbD50[1] = 5.0;
    option.m_aCsb[1] = 0.2; // falls by 0.8 per decade: zero at 0.5 * 10^1.25
    double x;
    EXPECT_FALSE(option.CheckCsbLine(x));
    EXPECT_NEAR(x, 0.5 * std::pow(10.0, 1.25), 1e-3);
    // The same line drawn flatter reaches zero beyond 99 mm.
    option.m_aCsb[1] = 0.6;
    // A fall of 0.4 per decade puts the zero at 0.5 * 10^2.5, about 158 mm.
    EXPECT_TRUE(option.CheckCsbLine(x));
    EXPECT_GT(x, 99.0);
    // A line that rises reaches zero below its first point.
    option.m_aCsb[1] = 1.2;
    // The slope is now -0.2, so the zero is at 0.5 * 10^-5 mm, in the flat part where the line is
    // not used.
    EXPECT_TRUE(option.CheckCsbLine(x));
    EXPECT_LT(x, 0.5);
    // The check reads the selected line: the standard one passes.
    option.m_aCsb[1] = 0.2;
    option.m_bCsbUser = 0;
    EXPECT_TRUE(option.CheckCsbLine(x));
}

TEST(DataRefArchOption, UserLineWithABlankCoordinate)
{
    for (int blank = 0; blank < 4; ++blank) {
        SCOPED_TRACE(blank);
        CDataRefArchOption option;
        option.m_bCsbUser = 1;
        // The order matters to the note check below: indexes 0 and 1 blank the first point, 2 and
        // 3 the second.
        double* coords[] = {&option.m_aCsbD50[0], &option.m_aCsb[0], &option.m_aCsbD50[1], &option.m_aCsb[1]};
        *coords[blank] = B;
        EXPECT_FALSE(option.IsValidCsbLine());
        // Starting from zero shows that the methods write blanks to their outputs on failure.
        double k = 0, s = 0, c = 0, x = 0;
        EXPECT_FALSE(option.GetFormulaCsb(k, s, c));
        EXPECT_EQ(k, B);
        EXPECT_EQ(s, B);
        EXPECT_EQ(c, B);
        EXPECT_TRUE(option.GetFormulaCsb().IsEmpty());
        // The note names only the first point, so it survives a blank in the second.
        EXPECT_EQ(option.GetFormulaNote().IsEmpty(), blank < 2);
        EXPECT_FALSE(option.CheckCsbLine(x));
        EXPECT_EQ(x, B);
        // The standard line is unaffected.
        option.m_bCsbUser = 0;
        EXPECT_FALSE(option.GetFormulaCsb().IsEmpty());
        // IsValidCsbLine looks at the user points whatever the flag says, so it still fails with
        // the standard line in force.
        EXPECT_FALSE(option.IsValidCsbLine());
    }
}

// One flag switches both pairs of bounds, so the stored Na and tau_l values take effect together.
TEST(DataRefArchOption, NaAndTauLInForce)
{
    CDataRefArchOption option;
    option.m_aNa[0] = 4.0;
    option.m_aNa[1] = 30.0;
    option.m_aTauL[0] = 0.05;
    option.m_aTauL[1] = 0.5;
    EXPECT_EQ(option.GetNa(0), 6.0);
    EXPECT_EQ(option.GetNa(1), 26.0);
    EXPECT_EQ(option.GetTauL(0), 0.07);
    EXPECT_EQ(option.GetTauL(1), 0.6);
    option.m_bTauLUser = 1;
    EXPECT_EQ(option.GetNa(0), 4.0);
    EXPECT_EQ(option.GetNa(1), 30.0);
    EXPECT_EQ(option.GetTauL(0), 0.05);
    EXPECT_EQ(option.GetTauL(1), 0.5);
    // Only 0 and 1 are valid indexes; others give a blank.
    EXPECT_EQ(option.GetNa(2), B);
    EXPECT_EQ(option.GetTauL(-1), B);
    // Init resets the stored user values as well as the flag. Clearing the flag alone would leave
    // 4.0 in m_aNa[0].
    option.Init();
    EXPECT_EQ(option.m_bTauLUser, 0);
    EXPECT_EQ(option.m_aNa[0], 6.0);
    EXPECT_EQ(option.m_aTauL[1], 0.6);
    EXPECT_EQ(option.m_bCsb, 1);
    EXPECT_EQ(option.m_aCsbD50[1], 10.0);
}

TEST(DataRefArchOption, AssignmentCopiesTheUserSettingsOnly)
{
    CDataRefArchOption source;
    source.m_bCsb = 0;
    source.m_bCsbUser = 1;
    source.m_aCsbD50[1] = 4.0;
    source.m_aCsb[0] = 0.95;
    source.m_bCsbConst = 1;
    source.m_bTauLUser = 1;
    source.m_aNa[1] = 28.0;
    source.m_aTauL[0] = 0.08;
    source.m_aStdNa[0] = 99.0; // never copied: the standard values are fixed

    CDataRefArchOption target;
    // A setting that differs from the source's, so that an assignment which copied the chart would
    // show.
    target.m_calcDcy.SetHokan(1);
    target = source;
    EXPECT_TRUE(target == source);
    EXPECT_FALSE(target != source);
    EXPECT_EQ(target.m_calcDcy.GetHokan(), 1);
    EXPECT_EQ(target.m_aStdNa[0], 6.0);
    target = target;
    EXPECT_TRUE(target == source);

    CDataRefArchOption copied(source);
    EXPECT_TRUE(copied == source);
    EXPECT_EQ(copied.m_aStdNa[0], 6.0);

    // Every user setting takes part in the comparison.
    for (int field = 0; field < 12; ++field) {
        SCOPED_TRACE(field);
        CDataRefArchOption other(source);
        switch (field) {
        case 0:
            other.m_bCsb = 1;
            break;
        case 1:
            other.m_bCsbUser = 0;
            break;
        case 2:
            other.m_aCsbD50[0] += 0.001;
            break;
        case 3:
            other.m_aCsbD50[1] += 0.001;
            break;
        case 4:
            // The comparison is exact: a tolerance such as 1e-13 would hide this change.
            other.m_aCsb[0] += 1e-15;
            break;
        case 5:
            other.m_aCsb[1] += 0.001;
            break;
        case 6:
            other.m_bCsbConst = 0;
            break;
        case 7:
            other.m_bTauLUser = 0;
            break;
        case 8:
            other.m_aNa[0] += 0.5;
            break;
        case 9:
            other.m_aNa[1] += 0.5;
            break;
        case 10:
            other.m_aTauL[0] += 0.01;
            break;
        case 11:
            other.m_aTauL[1] += 0.01;
            break;
        }
        EXPECT_TRUE(other != source);
    }
    // The chart and the standard values do not.
    CDataRefArchOption other(source);
    other.m_calcDcy.SetHokan(1);
    other.m_aStdTauL[1] = 0.9;
    EXPECT_TRUE(other == source);
}

// The expected bytes are built by hand, because two fields swapped in both Store and Load would
// still survive a round trip. The blank is stored as an ordinary double.
TEST(DataRefArchOption, RecordRoundTrip)
{
    CDataRefArchOption source;
    source.m_bCsb = 0;
    source.m_bCsbUser = 1;
    source.m_aCsbD50[0] = 0.3;
    source.m_aCsbD50[1] = B;
    source.m_aCsb[0] = 0.95;
    source.m_aCsb[1] = 0.55;
    source.m_bCsbConst = 1;
    source.m_bTauLUser = 1;
    source.m_aNa[0] = 5.5;
    source.m_aNa[1] = 27.0;
    source.m_aTauL[0] = 0.065;
    source.m_aTauL[1] = 0.65;

    const QByteArray bytes = Stored(source);
    // Four ints and eight doubles, little-endian, in the record's order.
    QByteArray expected;
    // Appends sizeof(v) bytes as they lie in memory, so the argument's type fixes the width. The
    // whole record is 4 * 4 + 8 * 8 = 80 bytes without padding.
    auto put = [&expected](auto v) { expected.append(reinterpret_cast<const char*>(&v), sizeof(v)); };
    put(int32_t(0));
    put(int32_t(1));
    put(0.3);
    put(B);
    put(0.95);
    put(0.55);
    put(int32_t(1));
    put(int32_t(1));
    put(5.5);
    put(27.0);
    put(0.065);
    put(0.65);
    EXPECT_EQ(bytes, expected);

    CDataRefArchOption loaded;
    LoadFrom(loaded, bytes);
    EXPECT_TRUE(loaded == source);
    EXPECT_EQ(Stored(loaded), bytes);
}

// The missing byte belongs to the last double, so the changed flag and Na bound can still be read
// before the failure. The target must equal a default object all the same: a failed Load leaves no
// half-read settings.
TEST(DataRefArchOption, ShortRecordLeavesTheSettings)
{
    CDataRefArchOption source;
    source.m_bTauLUser = 1;
    source.m_aNa[0] = 5.0;
    const QByteArray bytes = Stored(source);

    CDataRefArchOption target;
    EXPECT_THROW(LoadFrom(target, bytes.left(bytes.size() - 1)), CArchiveException);
    EXPECT_TRUE(target == CDataRefArchOption());
}
