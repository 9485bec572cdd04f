#pragma once
// The ground-height values of an analysis point that the conditions pages of
// every liquefaction report show: the judgement depth, the water level and
// the base ground on the surveyed and the planned surface, and the height
// that a fill adds or a cut removes.
#include "framework/String.h"

class CDataRef;
class CPrmAnapack;

struct ReportGround
{
    double d; // judgement depth
    double wI, wP; // water level below the surveyed and the planned surface
    double B, BO; // base ground below the surveyed and the planned surface
    double O; // offset of the planned surface
    double shift; // fill thickness or cut height; blank without a plan
    CString shiftText; // "加算" or "控除"

    static ReportGround Of(CPrmAnapack& p, const CDataRef* ref);
};
