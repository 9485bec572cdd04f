#pragma once
// Number and text helpers of the slope data library. Numbers are formatted
// and parsed in the C conventions whatever the user's locale.
#include "framework/String.h"

namespace arn {

// False for the blank value (-9e32 and anything at or below -1e32), NaN and
// the infinities.
bool isvalids(double x);
// True when value is the extreme of a list and that extreme is a real value:
// a blank extreme (a state no circle was computed in) marks no row, though
// the blank values of its rows equal it.
bool IsExtremeOf(double value, double extreme);

// Rounded half away from zero at the given decimals (negative decimals round
// to tens, hundreds ...). Blank and non-finite values pass unchanged.
double RoundValue(double x, int decimals);
// Rounded half away from zero to a multiple of step (step <= 0: unchanged).
double RoundValuePerAny(double x, double step);
// The mantissa (1 <= |m| < 10, rounded to decimals) and the exponent of ten
// of x; 0 gives 0 and 0.
double RoundExpValue(double x, int decimals);
int GetExpValue(double x);

// x with the given decimals, right-aligned in width characters (width <= 0:
// no padding); the blank value gives blankText.
CString GetFormatStr(double x, int width, int decimals, const CString& blankText);
CString GetIntStr(int v);
// text repeated count times.
CString SameString(int count, const CString& text);
// Blanks (half- and full-width) and tabs removed at both ends.
CString TrimString(const CString& text);
// A name a file can carry: none of \ / : * ? " < > | ; , in it.
bool IsValidNameFile(const CString& name);

// The text as a number rounded to decimals (decimals < 0: as typed); text that
// is no number gives fallback.
double ConvDbl(const CString& text, int decimals, double fallback);
int ConvInt(const CString& text, int fallback);
// A field that may be left empty: empty gives the blank value (-9e32);
// false for a text that is no finite number.
bool ReadOptionalDouble(const CString& text, double& value);
// Decimals a value carries when written with at most 10 of them.
int GetDoubleDigit(double x);

} // namespace arn
