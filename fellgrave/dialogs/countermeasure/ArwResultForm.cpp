/*
 * Takes the outcome from the ok flag; the two values are tested only for blanks, never compared.
 */
#include "dialogs/countermeasure/ArwResultForm.h"

#include "geometry/CommonFunc.h"

CString ArwCompareMark(double value, double allowed, int ok)
{
    if (!IsValidValue(value) || !IsValidValue(allowed))
        return CString();
    return CString(ok ? u"≦" : u"＞");
}

COLORREF ArwJudgeColour(int ok) { return ok ? RGB(0, 0, 255) : RGB(255, 0, 0); }
