/*
 * Serialises and compares the rounding rules, switches rounding on and off, and rounds values
 * whose number of decimals is outside the inline table.
 */
#include "stability/Rounding.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"
#include "model/Rounding.h"

#include <cmath>
#include <cstdint>

void CRounding::Store(CArchive& ar, int version) const
{
    ar << int32_t(enabled) << int32_t(mode) << int32_t(modeFs) << int32_t(digitFs) << int32_t(digitC)
       << int32_t(digitPhi) << int32_t(digit231);
    // The record Load reads at the same version.
    if (version > 100)
        ar << int32_t(digitForce);
}

void CRounding::Load(CArchive& ar, int version)
{
    // All numbers are read before the first field is set, so an exception from the archive leaves
    // the rules unchanged.
    int32_t v[8];
    const int n = version > 100 ? 8 : 7;
    for (int i = 0; i < n; ++i)
        ar >> v[i];
    enabled = v[0];
    mode = v[1];
    modeFs = v[2];
    digitFs = v[3];
    digitC = v[4];
    digitPhi = v[5];
    digit231 = v[6];
    if (n == 8)
        digitForce = v[7];
}

bool CRounding::IsSame(const CRounding* o) const
{
    return enabled == o->enabled && mode == o->mode && modeFs == o->modeFs && digitFs == o->digitFs
        && digitC == o->digitC && digitPhi == o->digitPhi && digit231 == o->digit231 && digitForce == o->digitForce;
}

// Returns the previous setting so that a caller can switch rounding off for a while and then
// restore it.
int CRounding::EnableRoundValue(int enable)
{
    const int old = enabled;
    enabled = enable;
    return old;
}

double CRounding::RoundAnyDigits(double x, int digits, int m)
{
    // RoundStep gives 1 for a negative number of decimals, so such a value is rounded to a whole
    // number.
    const double step = RoundStep(digits);
    switch (m) {
    case 2:
        return RoundOff(x, step);
    case 0:
        return RoundUp(x, step);
    case 1:
        return RoundDown(x, step);
    default:
        return x;
    }
}
