/*
 * Turns an FL into its ru and lists FL boundaries as text, keeping no state between calls.
 */
#include "dialogs/section/FlValueForm.h"

#include "geometry/CommonFunc.h"
#include "stability/PrmFlXPos.h"

#include <cmath>

double RuFromFl(double fl, int ruMethod)
{
    if (fl == BLANK_DOUBLE)
        return BLANK_DOUBLE;
    // FL 1.2 gives 1.2^-7 = 0.27908, so 0.279.
    if (ruMethod == 1)
        return fl - 1.0 > 1e-13 ? RoundToPitch(std::pow(fl, -7.0), 0.001) : 1.0;
    if (fl <= 0.6)
        return 1.0;
    if (fl <= 0.89)
        return 0.9;
    if (fl <= 0.96)
        return 0.7;
    if (fl <= 1.1)
        return 0.5;
    if (fl <= 1.45)
        return 0.3;
    // The earlier steps include their upper bound, this one does not: 2.2 gives 0.0.
    if (fl < 2.2)
        return 0.1;
    return 0.0;
}

CString FlBoundaryText(const CPrmFlXPosArray& boundaries)
{
    CString text(u"FL値境界設定\nX座標(m)\n");
    for (const auto& boundary : boundaries)
        text += FormatDouble(boundary->x, 3) + CString(u"\n");
    return text;
}
