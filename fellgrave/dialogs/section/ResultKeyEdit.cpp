/*
 * Prepares display-key values and filter labels without keeping state: the key functions change
 * the caller's key in place.
 */
#include "dialogs/section/ResultKeyEdit.h"

#include "geometry/CommonFunc.h"
#include "stability/ResultShowKey.h"

#include <utility>

CString CResultKeyEdit::CompareLabel(int mode, const CString& name)
{
    const CString sign(mode == 0 ? u"≦" : u"＜");
    return sign + name + sign;
}

void CResultKeyEdit::OrderBounds(CResultShowKey& key)
{
    // The pairs hold pointers, so the swap reaches the key itself.
    for (auto bounds : {std::pair {&key.dFsMin, &key.dFsMax}, std::pair {&key.dTMin, &key.dTMax},
             std::pair {&key.dDepthMin, &key.dDepthMax}}) {
        double& lower = *bounds.first;
        double& upper = *bounds.second;
        // A blank counts as the smallest number; without the validity tests a blank upper bound
        // would be swapped into the lower.
        if (IsValidValue(lower) && IsValidValue(upper) && lower > upper)
            std::swap(lower, upper);
    }
}

void CResultKeyEdit::SetLevels(CResultShowKey& key, double top, double middle, double bottom)
{
    key.dLevel[0] = top;
    key.dLevel[2] = middle;
    key.dLevel[4] = bottom;
    // An emptied level leaves its neighbours' mean blank, not half the
    // blank value.
    auto mean = [](double a, double b) { return IsValidValue(a) && IsValidValue(b) ? (a + b) / 2 : BLANK_DOUBLE; };
    // 10, 6 and a blank give 10, 8, 6, blank, blank.
    key.dLevel[1] = mean(top, middle);
    key.dLevel[3] = mean(middle, bottom);
}
