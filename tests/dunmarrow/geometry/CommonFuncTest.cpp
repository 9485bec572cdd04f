/*
 * Checks the free helper functions of the geometry library one group at a time: comparison,
 * rounding, angles, quadratics, number and date text, widths, paths and fonts. Most groups put
 * calls and expected results side by side in a table and loop over it, so a new case is one more
 * row. The value -9e32 runs through all the numeric groups as the blank double: rounding passes it
 * on, formatting turns it into empty text, and parsing and root finding return it for no answer.
 * The tests share no objects, but the locale test changes process-wide state and has to put it
 * back.
 */
#include "framework/Array.h"
#include "framework/Font.h"
#include "framework/Module.h"
#include "geometry/CommonFunc.h"

#include <QFileInfo>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>

TEST(Compare, TolerancesAreStrict)
{
    EXPECT_FALSE(IsZero(0.1, 0.1));
    EXPECT_TRUE(IsZero(-0.05, 0.1));
    // With a tolerance of 0 equal values fail this test, since the comparison is strict; a tiny
    // tolerance such as 1e-13 is what lets equality through.
    EXPECT_FALSE(IsGreaterEqual(1.0, 1.0, 0.0));
    EXPECT_TRUE(IsGreaterEqual(1.0, 1.0, 1e-13));
    EXPECT_TRUE(IsLessEqual(1.0, 1.0 + 1e-14, 0.0));
    // The bounds may come in either order, and a value 1e-14 outside the nearer one still counts
    // as inside, whereas 0.9 against 1 does not.
    EXPECT_TRUE(IsInRange(5, 1, 1 - 1e-14));
    EXPECT_FALSE(IsInRange(1, 5, 0.9));
    EXPECT_EQ(ClampToRange(1, 5, 7), 5);
    EXPECT_EQ(ClampToRange(5, 1, -2), 1);
    EXPECT_EQ(ClampToRange(1, 5, 3), 3);
    EXPECT_FALSE(IsValidValue(-9e32));
    EXPECT_TRUE(IsValidValue(-9e31));
    EXPECT_FALSE(IsValidInt(INT_MIN));
}

// The two rounding families differ only on negative halves here: -2.5 goes to -2 by RoundToPitch
// and to -3 by RoundToPitchBias. Both must hand a blank back unchanged, so that it is still
// recognised as blank afterwards.
TEST(Rounding, PitchFunctions)
{
    struct Case
    {
        double got, expected;
        const char* what;
    };
    const Case cases[] = {
        {RoundToPitch(2.5, 1), 3, "halves go up"},
        {RoundToPitch(-2.5, 1), -2, "negative halves go towards +inf"},
        {RoundToPitch(7, 0), 7, "pitch 0 is 1"},
        {RoundToPitch(7.4, -1), 7, "negative pitch is 1"},
        {RoundToPitch(0.125, 0.01), 0.13, "two decimals"},
        {RoundToPitch(0, 0.5), 0, "zero untouched"},
        {RoundToPitch(-9e32, 0.5), -9e32, "blank untouched"},
        {RoundToPitchBias(-2.5, 1, 1e-6), -3, "bias: halves away from zero"},
        {RoundToPitchBias(2.5, 1, 1e-6), 3, "bias positive"},
        {RoundToPitchBias(-9e32, 1, 1e-6), -9e32, "bias blank"},
        {RoundUpToPitch(1.01, 0.5), 1.5, "up"},
        {RoundUpToPitch(-1.01, 0.5), -1.0, "up negative"},
        {RoundDownToPitch(1.49, 0.5), 1.0, "down"},
        {RoundDownToPitch(-9e32, 0.5), -9e32, "down blank"},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.got, c.expected) << c.what;

    // The second argument pushes the value away from zero before the fraction is dropped: 2.5 +
    // 0.5 gives 3 and -2.5 - 0.5 gives -3, while -2.9 with 1e-13 stays short of -3 and gives -2.
    EXPECT_EQ(RoundToInt(2.5, 0.5), 3);
    EXPECT_EQ(RoundToInt(-2.5, 0.5), -3);
    EXPECT_EQ(RoundToInt(-2.9, 1e-13), -2);
    EXPECT_EQ(RoundToInt(1e300, 0.5), INT_MAX) << "out of range saturates instead of being undefined";
    EXPECT_EQ(Sign(-0.0), 0);
    EXPECT_EQ(Sign(-3), -1);
}

TEST(Angles, ConversionsAndTheFullCircle)
{
    // Results lie from 0 up to but not including 360, so -90 degrees becomes 270 and a full turn
    // becomes 0.
    EXPECT_DOUBLE_EQ(RadToDeg360(-M_PI / 2), 270);
    EXPECT_DOUBLE_EQ(RadToDeg360(2 * M_PI), 0);
    EXPECT_DOUBLE_EQ(RadToDeg(DegToRad(30)), 30);
}

// The larger root comes first. With a = 0 the equation is linear and both outputs get its one
// root: 2x - 4 = 0 gives 2 and 2. With no real root, as for 1, 2, 5 where the discriminant is 4 -
// 20 = -16, both are blank.
TEST(Quadratic, RootsAndTheirAbsence)
{
    struct Case
    {
        double a, b, c, x1, x2;
    };
    const double B = -9e32;
    const Case cases[] = {
        {1, -3, 2, 2, 1},
        {1, 0, -4, 2, -2},
        {0, 2, -4, 2, 2},
        {1, 2, 5, B, B},
        {0, 0, 1, B, B},
        {1, -2, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // Starting from 0 makes the blank rows fail if the solver leaves its outputs untouched.
        double x1 = 0, x2 = 0;
        SolveQuadratic(c.a, c.b, c.c, x1, x2);
        EXPECT_DOUBLE_EQ(x1, c.x1) << c.a << " " << c.b << " " << c.c;
        EXPECT_DOUBLE_EQ(x2, c.x2) << c.a << " " << c.b << " " << c.c;
    }
}

TEST(Formatting, NumbersToText)
{
    struct Case
    {
        CString got;
        const char* expected;
    };
    // Decimals are held between 0 and 7, as the first two rows show. The tie 0.125 prints as 0.12,
    // although RoundToPitch takes it to 0.13, so text and rounded value can differ. FormatInt's
    // second argument is a value to show as empty, and INT_MIN is empty as well. Trimming removes
    // zeros only after a decimal point, so 10 stays 10.
    const Case cases[] = {
        {FormatDouble(1.25, 9), "1.2500000"},
        {FormatDouble(1.25, -3), "1"},
        {FormatDouble(-9e32, 2), ""},
        {FormatDouble(0.125, 2), "0.12"},
        {FormatIntComma(999), "999"},
        {FormatIntComma(1000), "1,000"},
        {FormatIntComma(100000), "100,000"},
        {FormatIntComma(1000000), "1,000,000"},
        {FormatIntComma(INT_MIN), ""},
        {FormatInt(0, 0), ""},
        {FormatInt(0, INT_MIN), "0"},
        {FormatInt(INT_MIN, 0), ""},
        {DoubleToShortStr(2.0), "2"},
        {DoubleToShortStr(0.1), "0.1"},
        {DoubleToShortStr(-0.5), "-0.5"},
        {DoubleToShortStr(-9e32), ""},
        {DoubleToStr10(3.0), "3.0"},
        {TrimZeroKeepOne(CString(u"3.000")), "3.0"},
        {TrimZeroKeepOne(CString(u"2.50")), "2.5"},
        {TrimZeroKeepOne(CString(u"12")), "12"},
        {TrimZeroStr(CString(u"3.000")), "3"},
        {TrimZeroStr(CString(u"10")), "10"},
        {TrimZeroStr(CString(u"0")), "0"},
        {TrimZeroStr(CString()), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got.ToUtf8(), std::string(c.expected));
}

TEST(Parsing, TextToNumbers)
{
    struct Case
    {
        const char16_t* text;
        // Number of places to round to; -1 keeps the value as parsed, and 9 acts like 0.
        int decimals;
        double expected;
    };
    // The whole text apart from outer spaces must be a plain decimal number, or the result is
    // blank. Halves go up as in RoundToPitch: -0.75 to one place is -7.5 tenths, which becomes -7
    // tenths.
    const Case cases[] = {
        {u" 2.5 ", 0, 3},
        {u"2.345", -1, 2.345},
        {u"2.345", 2, 2.35},
        {u"2.345", 9, 2},
        {u"1,5", 1, -9e32},
        {u"", 1, -9e32},
        {u"   ", 1, -9e32},
        {u"1.5x", -1, -9e32},
        {u"abc", -1, -9e32},
        {u"-0.75", 1, -0.7},
        {u"1e2", -1, 100},
        {u"nan", -1, -9e32},
        {u"inf", -1, -9e32},
        {u"0x10", -1, -9e32},
        // Near the top of the range the rounding must not overflow to infinity.
        {u"1e305", 3, 1e305},
        {u"-1.7e308", 3, -1.7e308},
        {u"1e309", 3, -9e32},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(StrToDouble(CString(c.text), c.decimals), c.expected) << CString(c.text).ToUtf8();

    // The second argument is returned for empty text or trailing letters, but a number too large
    // for an int saturates instead of falling back.
    EXPECT_EQ(StrToInt(CString(u"12a"), -1), -1);
    EXPECT_EQ(StrToInt(CString(u" 42 "), -1), 42);
    EXPECT_EQ(StrToInt(CString(u""), 7), 7);
    EXPECT_EQ(StrToInt(CString(u"-15"), 0), -15);
    EXPECT_EQ(StrToInt(CString(u"99999999999"), 0), INT_MAX);
}

TEST(Parsing, IndependentOfTheUserLocale)
{
    // The pointer from setlocale may be overwritten by the next call, so the name is copied into a
    // string first.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // This needs the German locale installed; without it the test stops here with the locale
    // unchanged.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    const double v = StrToDouble(CString(u"2.345"), -1);
    const CString s = FormatDouble(2.345, 3);
    const double comma = StrToDouble(CString(u"2,5"), -1);
    // The locale goes back before the checks, so that they and later tests run under the saved
    // one.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_DOUBLE_EQ(v, 2.345);
    EXPECT_EQ(s.ToUtf8(), "2.345");
    EXPECT_EQ(comma, -9e32);
}

TEST(Dates, ConversionsAndFallbacks)
{
    CString message;
    const CTime early = DateToTime(COleDateTime(1970, 1, 1, 3, 0, 0), &message);
    // Hour 3 on the first permitted day comes back as 12 on the same day, without a message.
    EXPECT_EQ(early.GetHour(), 12);
    EXPECT_EQ(early.GetDay(), 1);
    EXPECT_TRUE(message.IsEmpty());

    EXPECT_EQ(DateToTime(COleDateTime(1969, 12, 31, 0, 0, 0), &message).GetTime(), 0);
    EXPECT_EQ(message.ToUtf8(), "入力範囲外です。\n\n(1970/1/1～ で入力してください。)");
    // The message pointer is optional; the fallback to time 0 is the same without it.
    EXPECT_EQ(DateToTime(COleDateTime(1969, 12, 31, 0, 0, 0), nullptr).GetTime(), 0);

    struct Case
    {
        const char16_t* text;
        const char* expected;
    };
    const Case cases[] = {
        {u"20240305", "2024/03/05"}, // yyyymmdd fallback
        {u"2024.3.5", "2024/03/05"}, // dots become commas
        {u"2024/03/05", "2024/03/05"},
        {u"2024-3-5", "2024/03/05"},
        {u"1010101", ""}, // not above the fallback's lower bound
        {u"nonsense", ""},
        {u"", ""},
    };
    // Text that can't be parsed shows up as an empty string, because formatting an unset CTime
    // gives one, as checked below.
    for (const Case& c : cases)
        EXPECT_EQ(FormatDate(StrToTime(CString(c.text), nullptr)).ToUtf8(), std::string(c.expected))
            << CString(c.text).ToUtf8();
    EXPECT_TRUE(FormatDate(CTime()).IsEmpty());
}

TEST(Text, WidthsAndPaths)
{
    CArray<int> widths;
    // The array gets one width per character, here 1, 1 and 2, and the return value is their sum.
    EXPECT_EQ(GetStrWidth(CString(u"ab液"), &widths), 4);
    ASSERT_EQ(widths.GetSize(), 3);
    EXPECT_EQ(widths[2], 2);
    EXPECT_EQ(GetStrWidth(CString(u"ｱｲｳ"), nullptr), 3) << "half-width katakana count 1";
    EXPECT_EQ(GetStrWidth(CString(u"ＡＢ"), nullptr), 4);

    EXPECT_EQ(GetFileNameFromPath(CString(u"C:\\data\\site.tvlq1")).ToUtf8(), "site.tvlq1");
    EXPECT_EQ(GetFileNameFromPath(CString(u"site")).ToUtf8(), "site");
    EXPECT_EQ(GetDirFromPath(CString(u"C:\\data\\site.tvlq1")).ToUtf8(), "C:\\data");
    // A dot in a folder name must not be taken for the start of an extension; in a name with
    // several dots only the part after the last counts.
    EXPECT_EQ(GetFileExtLower(CString(u"C:\\a.b\\README")).ToUtf8(), "");
    EXPECT_EQ(GetFileExtLower(CString(u"A.TXT")).ToUtf8(), "txt");
    EXPECT_EQ(GetFileExtLower(CString(u"x\\y.tar.GZ")).ToUtf8(), "gz");

    const CString dir = GetModuleDir(AfxGetInstanceHandle());
    // This has to hold before the last character is read, since an empty string has none.
    ASSERT_FALSE(dir.IsEmpty());
    EXPECT_EQ(dir[dir.GetLength() - 1], u'/');
    EXPECT_TRUE(QFileInfo(dir.ToQString()).isDir());
}

TEST(Misc, FontColourAndPatterns)
{
    CFont font;
    CreateStdFont(font, -12, CString(u"ＭＳ ゴシック"));
    LOGFONT lf;
    // The fields of lf are unset until this call succeeds, so the test must stop on failure.
    ASSERT_GT(font.GetLogFont(&lf), 0);
    EXPECT_EQ(lf.lfHeight, -12);
    EXPECT_EQ(lf.lfWeight, 400);
    EXPECT_EQ(lf.lfPitchAndFamily, 0x11);
    EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);

    int r, g, b;
    SplitRGB(RGB(10, 20, 30), r, g, b);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 30);

    EXPECT_EQ(GetPatternName(0).ToUtf8(), "液状化時");
    EXPECT_EQ(GetPatternLiquidIndex(), 0);
    DispatchWaitingMessages(); // returns at once on an empty queue
}
