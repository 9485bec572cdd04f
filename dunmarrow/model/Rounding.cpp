/*
 * Rounds to a pitch or to significant digits, building on RoundOff.
 */
#include "model/Rounding.h"

#include "geometry/CommonFunc.h"

#include <cmath>

// Shifting by half a pitch turns nearest into floor: 2.7 at pitch 1 becomes 2.2, then 2.
double RoundDown(double value, double pitch) { return RoundOff(value - 0.5 * pitch, pitch); }

double RoundUp(double value, double pitch)
{
    const double r = -RoundDown(-value, pitch);
    return r == 0.0 ? 0.0 : r;
}

void GetMantissaExp(double value, double& mantissa, int& exponent)
{
    if (value == 0.0) {
        mantissa = 0.0;
        exponent = 0;
        return;
    }
    const double l = std::log10(std::fabs(value));
    // The bias keeps powers of ten exact: 0.1 has l = -1, which truncates to 0 here, and the next
    // line makes it -1.
    const int e = int(std::trunc(l + 1e-10));
    exponent = l >= 0 ? e : e - 1;
    mantissa = value * std::pow(10.0, -exponent);
}

void SplitMantissaExponent(double value, double& mantissa, int& exponent)
{
    const double l = std::log10(value / 10.0);
    exponent = int(std::trunc(l));
    mantissa = std::pow(10.0, l - exponent) * 10.0;
}

double RoundSignificant(double value, int digits)
{
    if (!IsValidValue(value))
        return value;
    double mantissa = 0.0;
    int exponent = 0;
    GetMantissaExp(value, mantissa, exponent);
    // For 0.01234 and 2 digits, 1.234 at pitch 0.1 gives 1.2, then 0.012.
    return RoundOff(mantissa, std::pow(10.0, 1 - digits)) * std::pow(10.0, exponent);
}
