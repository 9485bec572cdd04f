/*
 * Fills the record with default selections and tests entries 29 to 32 for a set value.
 */
#include "stability/RefPrint.h"

void CRefPrint::Default()
{
    // Entry 1 keeps its value.
    for (int i = 0; i < kCount; ++i)
        if (i != 1)
            values[i] = (i >= 3 && i <= 12) ? 1 : 0;
}

bool CRefPrint::IsPrintCalcCase(int a, int b) const
{
    if (a != 0 || b != 0)
        return false;
    for (int i = 29; i <= 32; ++i)
        if (values[i] != 0)
            return true;
    return false;
}
