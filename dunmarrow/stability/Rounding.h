#pragma once
// CRounding: the rounding rules of a stability calculation. Every rounded
// value carries an item code that selects its decimals; the mode says whether
// it is rounded up, down or half up (any other mode leaves it as it is).
#include "geometry/CommonFunc.h"

#include <cmath>
#include <cstdint>
#include <limits>
#if defined(__x86_64__)
#include <emmintrin.h>
#endif

class CArchive;

// 0.1 to the power of the decimals by repeated squaring.
constexpr double RoundStep(int digits)
{
    double step = 1.0;
    double base = 0.1;
    for (int e = digits; e > 0; e >>= 1) {
        if (e & 1)
            step *= base;
        base *= base;
    }
    return step;
}

// The steps of the decimals a rounding rule usually has, with the scale
// 10 / step that RoundToPitch divides out.
inline constexpr int kRoundSteps = 16;
inline constexpr double kRoundStep[kRoundSteps] = {RoundStep(0), RoundStep(1), RoundStep(2), RoundStep(3), RoundStep(4),
    RoundStep(5), RoundStep(6), RoundStep(7), RoundStep(8), RoundStep(9), RoundStep(10), RoundStep(11), RoundStep(12),
    RoundStep(13), RoundStep(14), RoundStep(15)};
inline constexpr double kRoundScale[kRoundSteps] = {10.0 / RoundStep(0), 10.0 / RoundStep(1), 10.0 / RoundStep(2),
    10.0 / RoundStep(3), 10.0 / RoundStep(4), 10.0 / RoundStep(5), 10.0 / RoundStep(6), 10.0 / RoundStep(7),
    10.0 / RoundStep(8), 10.0 / RoundStep(9), 10.0 / RoundStep(10), 10.0 / RoundStep(11), 10.0 / RoundStep(12),
    10.0 / RoundStep(13), 10.0 / RoundStep(14), 10.0 / RoundStep(15)};

class CRounding
{
public:
    int enabled = 1;
    int mode = 2; // every item code but the safety factors
    int modeFs = 2; // item codes 163 and 164
    int digitFs = 3;
    int digitC = 2; // item code 131
    int digitPhi = 1; // item code 161
    int digit231 = 0;
    int digitForce = 2; // item codes 241, 291, 301, 311, 331

    CRounding() = default;

    void Init() { *this = CRounding(); }
    // Field 8 is in the record only above version 100; an older record keeps
    // the value it had.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CRounding* other) { *this = *other; }
    bool IsSame(const CRounding* other) const;
    bool IsValid() const { return true; }
    bool IsModify() const { return false; }

    int EnableRoundValue(int enable);
    int IsEnableRoundValue() const { return enabled; }
    int Digit(int item) const { return DigitOf(item); }
    // Inline: a calculation rounds every value it keeps, and with the item
    // code a constant the choice of decimals and mode folds away.
    double Round(double x, int item) const { return enabled == 0 ? x : Round2(x, item); }
    double Round2(double x, int item) const
    {
        const int digits = DigitOf(item);
        const int m = (item == 163 || item == 164) ? modeFs : mode;
        // The values a calculation rounds are small: their quotient's
        // truncation, which tells the others, gives the short way.
        if (digits >= 0 && digits < kRoundSteps && m >= 0 && m <= 2) {
            double r = 0;
            if (SmallRound(x, m, kRoundStep[digits], kRoundScale[digits], r))
                return r;
        }
        if (std::fabs(x) >= 9e32)
            return BLANK_DOUBLE;
        if (digits < 0 || digits >= kRoundSteps)
            return RoundAnyDigits(x, digits, m);
        // RoundOff, RoundUp and RoundDown of the model's rounding, spelled out.
        const double step = kRoundStep[digits];
        const double scale = kRoundScale[digits];
        switch (m) {
        case 2:
            return ToStep(x + 1e-10, step, scale);
        case 0: {
            const double r = -ToStep(-x - 0.5 * step + 1e-10, step, scale);
            return r == 0.0 ? 0.0 : r;
        }
        case 1:
            return ToStep(x - 0.5 * step + 1e-10, step, scale);
        default:
            return x;
        }
    }

private:
    friend class CRoundingRule;
    friend class CRoundingHalfUpRule;
    int DigitOf(int item) const
    {
        switch (item) {
        case 111:
        case 171:
        case 172:
        case 173:
        case 211:
        case 271:
        case 292:
            return 2;
        case 112:
        case 141:
        case 181:
        case 182:
        case 183:
        case 221:
        case 341:
        case 351:
            return 3;
        case 131:
            return digitC;
        case 161:
            return digitPhi;
        case 162:
            return 6;
        case 163:
        case 164:
            return digitFs;
        case 231:
            return digit231;
        case 241:
        case 291:
        case 301:
        case 311:
        case 331:
            return digitForce;
        default:
            if (item >= 990 && item <= 996)
                return item - 990;
            return 0;
        }
    }
    // std::floor of ToStep's quotient without the library call the baseline
    // instruction set needs: below 2^52 the truncation is exact, and an
    // integral value comes back as it is. The one it would change, a
    // negative zero, is no quotient (q + 5) / 10: a sum with 5 is never -0.
    static double Floor(double y)
    {
        if (!(std::fabs(y) < 4503599627370496.0))
            return y;
        const double t = double(int64_t(y));
        return t > y ? t - 1.0 : t;
    }
    // RoundToPitch of a value on a step of the table: the same operations
    // on the same numbers, so the same bits, without the call and the
    // division. Round2 passes only values below 9e32 in size (or NaN), so
    // RoundToPitch's tests fall away: v is never the blank, v * scale
    // (at most 1e16) stays finite, a NaN comes through as it is, and a zero
    // v gives the zero that RoundToPitch hands back untouched.
    static double ToStep(double v, double step, double scale) { return Floor((v * scale + 5.0) / 10.0) * step; }
    // ToStep of a v whose quotient truncates to an int64, into out; false,
    // with out untouched, for any other quotient (a NaN among them). Below
    // 2^52 in size Floor truncates; from there on every double is integral,
    // which the truncation keeps and Floor hands back: the same bits. The
    // values Round2 must give otherwise (9e32 in size and beyond) have
    // quotients far outside, so its other ways take them.
    static bool SmallToStep(double v, double step, double scale, double& out)
    {
        const double y = (v * scale + 5.0) / 10.0;
#if defined(__x86_64__)
        // The truncation hands back the lowest int64 for a quotient outside
        // (and for that value itself, which then takes the long way alike).
        const int64_t i = _mm_cvttsd_si64(_mm_set_sd(y));
        if (i == std::numeric_limits<int64_t>::min()) [[unlikely]]
            return false;
        const double t = double(i);
#else
        if (!(std::fabs(y) < 9223372036854775808.0))
            return false;
        const double t = double(int64_t(y));
#endif
        out = (t > y ? t - 1.0 : t) * step;
        return true;
    }
    // Round2's short way for mode m of 0 (up), 1 (down) or 2 (half up), as
    // SmallToStep takes it or not.
    static bool SmallRound(double x, int m, double step, double scale, double& out)
    {
        if (m == 2)
            return SmallToStep(x + 1e-10, step, scale, out);
        if (m == 0) {
            double r = 0;
            if (!SmallToStep(-x - 0.5 * step + 1e-10, step, scale, r))
                return false;
            r = -r;
            out = r == 0.0 ? 0.0 : r;
            return true;
        }
        return SmallToStep(x - 0.5 * step + 1e-10, step, scale, out);
    }
    // Decimals beyond the table, through the model's rounding.
    static double RoundAnyDigits(double x, int digits, int m);
};

// The rule of one item code taken from a rounding once, for a loop that
// rounds many values by it: the decimals, mode and steps are at hand instead
// of being chosen again for each value. It gives CRounding::Round's bits, the
// short way by the same operations on the same numbers and any other value
// through Round itself. Holds the rounding, which must outlive it unchanged.
class CRoundingRule
{
public:
    CRoundingRule(const CRounding& r, int item)
        : m_rounding(&r)
        , m_item(item)
    {
        const int digits = r.DigitOf(item);
        const int m = (item == 163 || item == 164) ? r.modeFs : r.mode;
        // A rule without the short way passes every value to Round.
        if (r.enabled != 0 && digits >= 0 && digits < kRoundSteps && m >= 0 && m <= 2) {
            m_step = kRoundStep[digits];
            m_scale = kRoundScale[digits];
            m_mode = m;
        }
    }
    double operator()(double x) const
    {
        double r = 0;
        if (CRounding::SmallRound(x, m_mode, m_step, m_scale, r))
            return r;
        return m_rounding->Round(x, m_item);
    }
    // Whether its short way rounds half up (a rule without one passes every
    // value to Round in any form): CRoundingHalfUpRule then gives its bits.
    bool HalfUp() const { return m_mode == 2; }

protected:
    const CRounding* m_rounding;
    int m_item;
    int m_mode = 2;
    // A NaN scale makes every quotient a NaN: no value takes the short way.
    double m_step = 1, m_scale = std::numeric_limits<double>::quiet_NaN();
};

// A rule that HalfUp() has told rounds half up, the mode a rounding has
// unless it is set otherwise, without the test of the mode on every value:
// for a loop that has tested its rules once. The same operations on the same
// numbers as CRoundingRule's half-up way, so the same bits.
class CRoundingHalfUpRule : private CRoundingRule
{
public:
    // Only for a rule whose HalfUp() is true.
    explicit CRoundingHalfUpRule(const CRoundingRule& rule)
        : CRoundingRule(rule)
    {
    }
    double operator()(double x) const
    {
        double r = 0;
        if (CRounding::SmallToStep(x + 1e-10, m_step, m_scale, r))
            return r;
        return m_rounding->Round(x, m_item);
    }
};
