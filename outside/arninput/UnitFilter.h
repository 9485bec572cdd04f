#pragma once
// The site's unit system (SI in kN or the older gravitational units in tf)
// and the precision of each displayed quantity. Values are held in the site's
// unit system; a change of system converts the site's data (ConvertSiUnit of
// the data classes) with GetCoefValue.
#include "framework/String.h"

class CArchive;

namespace arn {

class CUnitFilter
{
public:
    // Item codes the callers name.
    enum Code {
        C = 3,
        Ea = 8,
        Phi = 10,
        TanPhi = 11,
        Fs = 13,
        Pr = 25,
        Q = 26,
        LoadQ = 32,
        X = 33,
        Y = 34,
        Radius = 38,
        // Counters and millimetre sizes (slice numbers, frame sizes).
        Count = 42
    };
    // Rounding rules of the precision settings.
    enum RoundType { RoundUp = 0, RoundDown = 1, RoundHalf = 2 };

    // The unit system: 1 SI (kN), 0 gravitational (tf).
    static int m_bSIUnit;
    static int IsEnableSIUnit();
    static void EnableSIUnit(int si);

    // tf -> kN coefficient of the chosen item (10, 9.8, 9.81, 9.807, 9.8067,
    // 9.80665); index -1 means none chosen.
    static int GetCoefDigit();
    static void SetCoefDigit(int index);
    static double GetCoefValue();

    // Decimals of an item code, and the value rounded to them by the item's
    // rule. With rounding switched off values pass unchanged.
    static int ValidDigit(int code);
    // The item code whose decimals the unit weight of water shows with.
    static int GetGammaWdigitType() { return 16; }
    static double RoundUnit(double value, int code);
    static CString ValidValStr(double value, int code);
    // The value rounded by the item's decimals and rule whether rounding is
    // switched on or not (entries worked out from others, which are kept
    // as they are shown).
    static double RoundUnit2(double value, int code);
    // The largest multiple of step not above the value (blank stays blank;
    // a step not above 0 leaves the value).
    static double GetRoundDownByValue(double value, double step);
    // The value as text with as many decimals as it has (at most 10), and
    // an integer as text, for messages.
    static CString DblToStr(double value);
    static CString IntToStr(int value);
    static int IsEnableRoundValue();
    static int EnableRoundValue(int on); // returns the previous switch

    static void SetValidFs(int d);
    static void SetValidPr(int d);
    static void SetValidC(int d);
    static void SetValidFAI(int d);

    static int GetRoundType();
    static void SetRoundType(int t);
    static int GetRoundTypeFs();
    static void SetRoundTypeFs(int t);
    static int GetRoundTypePr();
    static void SetRoundTypePr(int t);
    static int GetCFaiRoundup();
    static void SetCFaiRoundup(int on);
    static int GetSameDigitRound();
    static void SetSameDigitRound(int on);
    static int GetDoubleDigit(double value);

    // Back-calculated C and tanφ rounded by their codes, always up when
    // GetCFaiRoundup is set.
    static double GetRoundRevC(double c);
    static double GetRoundRevTanFai(double tanPhi);

    static void Serialize(CArchive& ar);
    // Back to the settings of a new site (SI units).
    static void SetDefault();
};

// The value rounded at the decimals by the rule (0 up, 1 down, 2 half away
// from zero); up and down go away from and towards zero.
double RoundByRule(double value, int decimals, int rule);

} // namespace arn
