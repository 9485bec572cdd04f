#pragma once
// Rounding to a pitch in a fixed direction, and to significant digits. A bias
// of 1e-10 keeps a value stored just short of a pitch boundary (2.3 held as
// 2.2999999999999998) on the side it was written on.

#include "geometry/CommonFunc.h"

// Nearest multiple of the pitch, halves up. The blank value stays blank.
// Inline: the calculations round every value they keep.
inline double RoundOff(double value, double pitch) { return RoundToPitch(value + 1e-10, pitch); }
// Largest multiple of the pitch not above the value.
double RoundDown(double value, double pitch);
// Smallest multiple of the pitch not below the value; never -0.
double RoundUp(double value, double pitch);
// value = mantissa * 10^exponent with 1 <= |mantissa| < 10; both 0 for 0.
void GetMantissaExp(double value, double& mantissa, int& exponent);
// v = mantissa x 10^exponent with exponent = log10(v / 10) truncated toward
// zero, so that the mantissa of a value above ten lies between 10 and 100.
// For a positive value only.
void SplitMantissaExponent(double value, double& mantissa, int& exponent);
double RoundSignificant(double value, int digits);
