#pragma once
// Shared numeric, text and file helpers of the liquefaction tool. None keeps
// state between calls. Values that are not given are the blank values below;
// they pass through rounding untouched, format to an empty text and are what
// parsing returns for an empty or malformed text.
#include "framework/Array.h"
#include "framework/String.h"
#include "framework/Time.h"

#include <climits>
#include <cmath>

class CFont;

// Blank (not given) values.
constexpr double BLANK_DOUBLE = -9e32;
constexpr int BLANK_INT = INT_MIN;

// Inline: the engine asks these for every value of every row.
inline bool IsValidValue(double v) { return v != BLANK_DOUBLE; }
inline bool IsValidInt(int n) { return n != BLANK_INT; }

// Comparisons; strict as written (IsZero(eps, eps) is false). Inline: the
// geometry of the searches asks them for every edge it meets.
inline bool IsZero(double v, double eps) { return std::fabs(v) < eps; }
inline bool IsNearlyEqual(double a, double b, double eps) { return std::fabs(a - b) < eps; }
inline bool IsGreater(double a, double b, double eps) { return a - b > eps; }
inline bool IsGreaterEqual(double a, double b, double eps) { return a - b > -eps; }
inline bool IsLess(double a, double b, double eps) { return b - a > eps; }
inline bool IsLessEqual(double a, double b, double eps) { return b - a > -eps; }
// v within [min(a,b), max(a,b)] with 1e-13 slack.
inline bool IsInRange(double a, double b, double v)
{
    const double lo = b < a ? b : a;
    const double hi = a < b ? b : a;
    return !IsLess(v, lo, 1e-13) && !IsGreater(v, hi, 1e-13);
}
double ClampToRange(double a, double b, double v);

// Rounding to a pitch. 0 and the blank come back untouched; a pitch <= 0 is 1.
double RoundUpToPitch(double v, double p);
double RoundDownToPitch(double v, double p);
double RoundToPitch(double v, double p); // halves towards +inf
double RoundToPitchBias(double v, double p, double bias); // halves away from zero
int RoundToInt(double v, double offset);
int Sign(double v);

// Inline: a search turns every slice's inclination both ways.
inline double DegToRad(double d) { return d * 0.017453292519943295; }
inline double RadToDeg(double r) { return r * 57.29577951308232; }
double RadToDeg360(double r); // in [0, 360)

// Roots of a x^2 + b x + c = 0; blank when there are none. Inline: the
// heights and crossings of every slip line solve one.
inline void SolveQuadratic(double a, double b, double c, double& x1, double& x2)
{
    x1 = x2 = BLANK_DOUBLE;
    if (a != 0 && b != 0) {
        double d = b * b - 4 * a * c;
        if (IsZero(d, 1e-13))
            d = 0;
        if (d >= 0) {
            x1 = (-b + std::sqrt(d)) / (2 * a);
            x2 = (-b - std::sqrt(d)) / (2 * a);
        }
    } else if (a == 0 && b != 0) {
        x1 = x2 = -c / b;
    } else if (a != 0 && b == 0) {
        double d = -c / a;
        if (IsZero(d, 1e-13))
            d = 0;
        if (d >= 0) {
            x1 = std::sqrt(d);
            x2 = -std::sqrt(d);
        }
    }
}

CString FormatIntComma(int n);
// A whole count (rounded) with its digits grouped by commas; counts beyond
// an int stay whole.
CString FormatCountComma(double n);
CString FormatDouble(double v, int decimals);
CString FormatInt(int n, int blank);
CString DoubleToStr10(double v);
CString DoubleToShortStr(double v);
CString TrimZeroKeepOne(const CString& text);
CString TrimZeroStr(const CString& text);

// decimals -1 keeps the value as read; 1..7 round to that many decimals;
// any other count rounds to whole numbers.
double StrToDouble(const CString& text, int decimals);
int StrToInt(const CString& text, int defaultValue);

CString FormatDate(const CTime& time);
CTime DateToTime(const COleDateTime& date, CString* message);
CTime StrToTime(const CString& text, CString* message);

// Display width: half-width characters count 1, all others 2.
int GetStrWidth(const CString& text, CArray<int>* widths = nullptr);
CString GetFileNameFromPath(const CString& path);
CString GetDirFromPath(const CString& path);
CString GetFileExtLower(const CString& path);
// Folder of the module's file, ending in a separator.
CString GetModuleDir(HINSTANCE module);

void CreateStdFont(CFont& font, int height, const CString& face);
void SplitRGB(COLORREF color, int& r, int& g, int& b);
void DispatchWaitingMessages();

// Calculation patterns of the tool's stability check: one, at liquefaction.
constexpr int PATTERN_COUNT = 1;
CString GetPatternName(int index);
int GetPatternLiquidIndex();
