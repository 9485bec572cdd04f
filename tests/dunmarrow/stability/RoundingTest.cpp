// Rounding rules by item code, progress reporting and value lists.
#include "stability/DString.h"
#include "stability/ProgressInfo.h"
#include "stability/Rounding.h"

#include "common/ArchiveBytes.h"
#include "framework/ProgressCtrl.h"
#include "model/Rounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

using namespace testsupport;

TEST(Rounding, ItemCodesAndModes)
{
    struct Case
    {
        double x;
        int item;
        int mode, modeFs;
        double expected;
    };
    const Case cases[] = {
        {1.005, 301, 2, 2, 1.01}, {1.005, 301, 1, 2, 1.00}, {1.005, 301, 0, 2, 1.01}, {-1.234, 241, 0, 2, -1.23},
        {-1.234, 241, 1, 2, -1.24}, {-9e32, 301, 2, 2, -9e32}, {1e33, 163, 2, 2, -9e32}, {1.234567, 995, 2, 2, 1.23457},
        {1.6, 997, 2, 2, 2.0}, {1.2349, 163, 2, 1, 1.234}, // safety factors follow their own mode
        {1.2349, 241, 2, 1, 1.23}, {1.2, 241, 7, 2, 1.2}, // an unknown mode leaves the value
    };
    for (const Case& c : cases) {
        CRounding r;
        r.mode = c.mode;
        r.modeFs = c.modeFs;
        EXPECT_NEAR(r.Round(c.x, c.item), c.expected, 1e-12) << c.x << " item " << c.item;
    }
    CRounding off;
    EXPECT_EQ(off.EnableRoundValue(0), 1);
    EXPECT_EQ(off.Round(1.23456, 241), 1.23456);
    EXPECT_EQ(off.Round(-9e32, 241), -9e32);
    EXPECT_NEAR(off.Round2(1.23456, 241), 1.23, 1e-12);
}

// Every rule of the table gives the bits of the model's rounding functions,
// for halves, negatives, integers and values beyond 2^52 alike, and on
// either side of the size up to which a value takes the short way (where
// its quotient's truncation to an int64 runs out).
TEST(Rounding, TableGivesTheModelsBits)
{
    const double values[] = {0.0, -0.0, 0.5, -0.5, 1.005, -1.005, 2.675, -2.675, 0.3, -0.3, 7.0, -7.0, 12345.6785,
        -0.00049, 0.00051, 4503599627370495.5, -4503599627370497.0, 9.99e31, -9.99e31, 1e-300, 123.4565};
    auto bits = [](double v) {
        uint64_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    for (int mode : {0, 1, 2}) {
        CRounding r;
        r.mode = mode;
        for (int digits = 0; digits <= 6; ++digits) {
            const double step = RoundStep(digits);
            std::vector<double> xs(std::begin(values), std::end(values));
            // Also a size the values once took it up to.
            const double edge = 0x1p63 * step, once = 1e9 / kRoundScale[digits] * 10;
            for (double b : {edge, std::nextafter(edge, 0.0), std::nextafter(edge, 2 * edge), once,
                     std::nextafter(once, 0.0), once + 0.5, once - 0.5})
                xs.insert(xs.end(), {b, -b});
            for (double x : xs) {
                const double model = mode == 2 ? RoundOff(x, step) : mode == 0 ? RoundUp(x, step) : RoundDown(x, step);
                EXPECT_EQ(bits(r.Round(x, 990 + digits)), bits(model)) << x << " digits " << digits << " mode " << mode;
            }
        }
    }
}

// The slice totals add the parts' heights without rounding them a second
// time: a height once rounded to the thousandths comes back with its bits.
TEST(Rounding, RoundedHeightsRoundAgainToThemselves)
{
    const double values[] = {0.0, -0.0, 0.0005, -0.0005, 0.0004999, 1.0015, -1.0015, 2.6755, 6.0, -3.0, 0.1 + 0.2,
        1234.5675, -8765.4325, 9999.9994, -9999.9996};
    auto bits = [](double v) {
        uint64_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    for (int mode : {0, 1, 2, 5}) {
        CRounding r;
        r.mode = mode;
        for (double x : values) {
            const double once = r.Round(x, 181);
            EXPECT_EQ(bits(r.Round(once, 181)), bits(once)) << x << " mode " << mode;
        }
    }
}

// A rule taken once for an item gives Round's bits for every value, mode,
// safety-factor mode, decimals in and beyond the table, and with the
// rounding switched off; so does its half-up form wherever the rule allows it.
TEST(Rounding, RuleOfAnItemGivesRoundsBits)
{
    const double values[] = {0.0, -0.0, 0.5, -0.5, 1.005, -1.005, 2.675, -2.675, 1e-300, 12345.6785, -0.00049,
        4503599627370495.5, -4503599627370497.0, 9.99e31, -9e32, 9e32, 1e33, std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()};
    auto bits = [](double v) {
        uint64_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    for (int enabled : {1, 0}) {
        for (int mode : {0, 1, 2, 7}) {
            CRounding r;
            r.enabled = enabled;
            r.mode = mode;
            r.modeFs = (mode + 1) % 3;
            r.digitForce = 4;
            r.digit231 = 17; // beyond the table
            for (int item : {111, 131, 163, 181, 231, 331, 993, 996, 997}) {
                const CRoundingRule rule(r, item);
                std::vector<double> xs(std::begin(values), std::end(values));
                const int digits = r.Digit(item);
                if (digits >= 0 && digits < kRoundSteps) {
                    const double edge = 0x1p63 * RoundStep(digits), once = 1e9 / kRoundScale[digits] * 10;
                    for (double b : {edge, std::nextafter(edge, 0.0), std::nextafter(edge, 2 * edge), once,
                             std::nextafter(once, 0.0)})
                        xs.insert(xs.end(), {b, -b});
                }
                // The half-up form is taken for every rule that says it may be.
                const bool halfUp = rule.HalfUp();
                if (mode == 2 && item != 163) {
                    EXPECT_TRUE(halfUp) << "item " << item;
                }
                const CRoundingHalfUpRule fast(rule);
                for (double x : xs) {
                    EXPECT_EQ(bits(rule(x)), bits(r.Round(x, item)))
                        << x << " item " << item << " mode " << mode << " enabled " << enabled;
                    if (halfUp) {
                        EXPECT_EQ(bits(fast(x)), bits(r.Round(x, item)))
                            << x << " half up, item " << item << " mode " << mode << " enabled " << enabled;
                    }
                }
            }
        }
    }
}

TEST(Rounding, RecordKeepsFieldEightBelowVersion101)
{
    CRounding r;
    r.digitForce = 3;
    r.digitFs = 4;
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { r.Store(ar, 101); }).size(), 32);
    const QByteArray v100 = StoreBytes([&](CArchive& ar) {
        for (int v : {0, 1, 0, 4, 3, 1, 0})
            ar << int32_t(v);
    });
    EXPECT_EQ(v100.size(), 28);
    CRounding back;
    back.digitForce = 5;
    EXPECT_TRUE(LoadBytes(v100, [&](CArchive& ar) { back.Load(ar, 100); }));
    EXPECT_EQ(back.enabled, 0);
    EXPECT_EQ(back.digitC, 3);
    EXPECT_EQ(back.digitForce, 5);
    // Stored at version 100 the record is the one that version reads.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Store(ar, 100); }), v100);
    CRounding full;
    EXPECT_TRUE(
        LoadBytes(StoreBytes([&](CArchive& ar) { r.Store(ar, 101); }), [&](CArchive& ar) { full.Load(ar, 101); }));
    EXPECT_TRUE(full.IsSame(&r));
}

TEST(Progress, BarPositionTextsAndRepaint)
{
    CWnd dialog, line1, line2;
    line2.SetParent(&dialog);
    CProgressCtrl bar;
    bar.SetRange(0, 100);
    CProgressInfo info;
    info.text1Ctrl = &line1;
    info.text2Ctrl = &line2;
    info.progressCtrl = &bar;
    info.stepCount = 0;
    info.stepDone = 3;
    info.UpdateProgress();
    EXPECT_EQ(bar.GetPos(), 0);
    EXPECT_EQ(dialog.GetInvalidateCount(), 0);

    info.stepCount = 10;
    info.text2 = CString(u"円弧 3/10");
    info.UpdateProgress();
    EXPECT_EQ(bar.GetPos(), 30);
    EXPECT_EQ(line2.GetWindowText(), CString(u"円弧 3/10"));
    EXPECT_EQ(dialog.GetInvalidateCount(), 1);
    info.UpdateProgress(); // nothing changed: no repaint
    EXPECT_EQ(dialog.GetInvalidateCount(), 1);

    CProgressInfo bare;
    bare.stepCount = 5;
    bare.UpdateProgress(); // only dispatches
}

TEST(ValueList, SortDuplicatesAndLookups)
{
    CDStringArray l;
    for (double v : {1.0, 1.0000000005, 2.0})
        l.AddNew(v);
    l.DelSameValue(0);
    ASSERT_EQ(l.GetSize(), 2);
    EXPECT_EQ(l.GetValue(1), 2.0);
    EXPECT_EQ(l.GetValue(-1), -9e32);
    EXPECT_EQ(l.GetValue(2), -9e32);
    EXPECT_FALSE(l.GetPoint(5).IsValid());

    CDStringArray blanks;
    for (double v : {1.0, -9e32, -9e32})
        blanks.AddNew(v);
    blanks.DelSameValue(0);
    EXPECT_EQ(blanks.GetSize(), 3);

    CDStringArray s;
    for (double v : {3.0, 1.0, 2.0})
        s.AddNew(v);
    s.Sort(false);
    EXPECT_EQ(s.GetValue(0), 3.0);
    EXPECT_EQ(s.GetValue(1), 2.0);
    EXPECT_EQ(s.GetValue(2), 1.0);
    s.DeletePoint(7);
    EXPECT_EQ(s.GetSize(), 3);
}

// Long lists go through a quick sort when their order is plain; the result
// must be the swaps' own, entry for entry, also where values lie within the
// tolerance, where it rounds away at large values, and for ties.
TEST(ValueList, LongListsSortAsThePairwiseSwaps)
{
    struct Entry
    {
        double value;
        const char16_t* text;
    };
    auto swapped = [](std::vector<Entry> v) {
        for (size_t i = 0; i < v.size(); ++i)
            for (size_t j = i + 1; j < v.size(); ++j)
                if (v[i].value > v[j].value + 1e-13)
                    std::swap(v[i], v[j]);
        return v;
    };
    const double big = std::nextafter(1000.0, 2000.0); // one step above 1000
    const std::vector<std::vector<Entry>> cases = {
        // Apart: plain.
        {{9, u""}, {3, u""}, {7, u""}, {1, u""}, {5, u""}, {2, u""}, {8, u""}, {4, u""}, {6, u""}, {0, u""}, {11, u""},
            {10, u""}, {12, u""}},
        // Exact ties of equal entries: plain.
        {{5, u""}, {3, u""}, {5, u""}, {1, u""}, {3, u""}, {9, u""}, {7, u""}, {2, u""}, {8, u""}, {4, u""}, {6, u""},
            {0, u""}, {1, u""}},
        // Ties with other texts, values within the tolerance, a negative zero.
        {{5, u"a"}, {3, u""}, {5, u"b"}, {1, u""}, {1 + 4e-14, u""}, {9, u""}, {7, u""}, {2, u""}, {-0.0, u""},
            {0.0, u""}, {6, u""}, {8, u""}, {4, u""}},
        // One step apart at 1000, closer than the tolerance's rounding there.
        {{big, u""}, {1000, u""}, {3, u""}, {1, u""}, {9, u""}, {7, u""}, {2, u""}, {8, u""}, {4, u""}, {6, u""},
            {0, u""}, {11, u""}, {10, u""}},
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        CDStringArray l;
        for (const Entry& e : cases[c])
            l.AddNew(e.value, CString(e.text));
        l.Sort(true);
        const std::vector<Entry> expected = swapped(cases[c]);
        ASSERT_EQ(l.GetSize(), int(expected.size()));
        for (int i = 0; i < l.GetSize(); ++i) {
            EXPECT_EQ(std::memcmp(&l.GetAt(i)->value, &expected[size_t(i)].value, sizeof(double)), 0) << c << " " << i;
            EXPECT_EQ(l.GetAt(i)->text, CString(expected[size_t(i)].text)) << c << " " << i;
        }
    }
}

// The plain numbers a search sorts and thins must come out as the entry
// list's, bit for bit: short and long lists, ties, values within the
// tolerance, a negative zero, a step at 1000 and a NaN.
TEST(ValueList, PlainNumbersSortAndThinAsTheEntries)
{
    const double big = std::nextafter(1000.0, 2000.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::vector<double>> cases = {
        {3, 1, 2},
        {9, 3, 7, 1, 5, 2, 8, 4, 6, 0, 11, 10, 12, 3 + 5e-10},
        {5, 3, 5, 1, 1 + 4e-14, 9, 7, 2, -0.0, 0.0, 6, 8, 4, 1.0000000004},
        {big, 1000, 3, 1, 9, 7, 2, 8, 4, 6, 0, 11, 10},
        {4, nan, 3, 1, 9, 7, 2, 8, 5, 6, 0, 11, 10},
    };
    // Long lists, tried in the plain order first: one that has it, and one
    // with a value a step of rounding from another, which the swaps order.
    std::vector<double> scrambled, close;
    for (int i = 0; i < 60; ++i)
        scrambled.push_back(double((i * 37) % 60) / 4);
    close = scrambled;
    close.push_back(std::nextafter(close[7], 100.0));
    close.push_back(close[11]);
    cases.push_back(scrambled);
    cases.push_back(close);
    for (size_t c = 0; c < cases.size(); ++c) {
        CDStringArray l;
        for (double v : cases[c])
            l.AddNew(v);
        std::vector<double> v = cases[c];
        l.Sort(true);
        SortValues(v);
        auto same = [&](const char* step) {
            ASSERT_EQ(int(v.size()), l.GetSize()) << c << step;
            for (int i = 0; i < l.GetSize(); ++i)
                EXPECT_EQ(std::memcmp(&l.GetAt(i)->value, &v[size_t(i)], sizeof(double)), 0) << c << step << i;
        };
        same(" sorted ");
        l.DelSameValue(0);
        DelSameValues(v, 0);
        same(" thinned ");
    }
}

// Values in an order the sort would give them whatever order they came in,
// short lists (swapped pairwise) and long ones; and orders it might not give:
// neighbours within its tolerance, a negative zero beside a zero, a NaN.
TEST(ValueList, AnOrderTheSortGivesIsTold)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        std::vector<double> ascending;
        bool sorted;
    };
    const Case cases[] = {
        {{}, true},
        {{1, 2, 2, 3 + 5e-10}, true},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12.5}, true},
        {{1, 1 + 4e-14, 2}, false},
        {{-1, -0.0, 0.0, 1}, false},
        {{1, nan}, false},
        {{nan}, false},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12 + 5e-14}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSortedValues(c.ascending), c.sorted) << c.ascending.size();
        if (!c.sorted)
            continue;
        // Reversed and rotated, the sort gives them back in this order.
        for (int turn = 0; turn < 2; ++turn) {
            std::vector<double> v = c.ascending;
            if (turn == 0)
                std::reverse(v.begin(), v.end());
            else if (!v.empty())
                std::rotate(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
            SortValues(v);
            ASSERT_EQ(v.size(), c.ascending.size());
            for (size_t i = 0; i < v.size(); ++i)
                EXPECT_EQ(std::memcmp(&v[i], &c.ascending[i], sizeof(double)), 0) << i;
        }
    }
}

TEST(ValueList, RecordAppendsAndDropsFlags)
{
    CDStringArray l;
    l.AddNew(1.5, CString(u"a"))->flag = 4;
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { l.Store(ar); });
    CDStringArray back;
    back.AddNew(9.0);
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar); }));
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_EQ(back.GetAt(1)->text, CString(u"a"));
    EXPECT_EQ(back.GetAt(1)->flag, 0);
    // A truncated record adds nothing.
    EXPECT_THROW(LoadBytes(bytes.left(bytes.size() - 2), [&](CArchive& ar) { back.Load(ar); }), CArchiveException);
    EXPECT_EQ(back.GetSize(), 2);
}
