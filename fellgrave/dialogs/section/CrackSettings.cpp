/*
 * Converts the tension-crack settings between the calculation conditions and the form the dialog
 * uses, and picks the matching pictures.
 */
#include "dialogs/section/CrackSettings.h"

#include "dialogs/reference/RefStabilityPicture.h"
#include "stability/PrmCalc.h"

CCrackSettings CCrackSettings::From(const CPrmCalc& calc)
{
    CCrackSettings s;
    s.crack = calc.bCrack != 0;
    s.headOnly = calc.bCrackHeadOnly != 0;
    // Stored values other than 0 and 1 become -1, so a 2 reads as none chosen; the line source is
    // treated alike.
    s.method = calc.nCrackMethod == 0 || calc.nCrackMethod == 1 ? calc.nCrackMethod : -1;
    s.source = calc.nCrackLine == 0 || calc.nCrackLine == 1 ? calc.nCrackLine : -1;
    s.zt = calc.dZt;
    return s;
}

void CCrackSettings::WriteTo(CPrmCalc& calc) const
{
    calc.bCrack = crack ? 1 : 0;
    calc.bCrackHeadOnly = headOnly ? 1 : 0;
    calc.nCrackMethod = method;
    calc.nCrackLine = source;
    calc.dZt = zt;
}

bool CCrackSettings::CopyShown(const CPrmCalc& calc) { return calc.bArnCrack == 1; }

// headOnly may stay set while crack is off, so both are tested.
UINT CCrackSettings::LinePicture() const { return crack && headOnly ? kPictureCrackLineHead : kPictureCrackLine; }

UINT CCrackSettings::ConstantPicture() const
{
    return crack && headOnly ? kPictureCrackConstantHead : kPictureCrackConstant;
}
