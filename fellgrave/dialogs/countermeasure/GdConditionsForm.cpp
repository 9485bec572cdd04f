/*
 * Converts ks between one number and its pair of mantissa and negated exponent, treating blanks
 * separately, and lists the control ids for the time page.
 */
#include "dialogs/countermeasure/GdConditionsForm.h"

#include "model/Rounding.h"

#include <cmath>

const int kGdFromFlControls[9] = {1171, 1170, 1053, 1051, 1052, 1174, 1054, 1172, 1058};
const int kGdSpecifiedControls[3] = {1059, 1057, 1173};

bool GdSplitKs(double ks, double& mantissa, int& negExp)
{
    if (!IsValidValue(ks) || ks == 0.0)
        return false;
    int exponent = 0;
    GetMantissaExp(ks, mantissa, exponent);
    // 0.0025 gives mantissa 2.5 and exponent -3, so negExp is 3.
    negExp = -exponent;
    return true;
}

double GdJoinKs(double mantissa, int negExp)
{
    if (!IsValidValue(mantissa) || !IsValidInt(negExp))
        return BLANK_DOUBLE;
    // Dividing by the exact power keeps 2.5 and 3 at the double nearest 0.0025.
    return negExp >= 0 ? mantissa / std::pow(10.0, negExp) : mantissa * std::pow(10.0, -negExp);
}
