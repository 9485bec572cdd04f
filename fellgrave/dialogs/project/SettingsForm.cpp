/*
 * Converts stored settings to what the settings dialogs show and back, and checks the
 * building-standard options, returning the first problem found as a message.
 */
#include "dialogs/project/SettingsForm.h"

#include "geometry/CommonFunc.h"
#include "model/reference/DataRefArchOption.h"

#include <cmath>

double AdjustDrawToMm(int adjustDraw) { return adjustDraw / 100.0; }

// Rounds instead of truncating: 0.29 * 100 is slightly below 29 in binary and would otherwise
// become 28.
int MmToAdjustDraw(double mm) { return int(std::lround(mm * 100.0)); }

int BackupChoiceOfCode(int code) { return code >= 0 && code <= 3 ? code : 2; }

bool IsDrawSizeValid(int points) { return points >= 1; }

CString CheckArchCsb(const CDataRefArchOption& option)
{
    if (option.m_bCsb == 0)
        return CString();
    if (option.m_bCsbUser != 0 && !option.IsValidCsbLine())
        return CString(u"Csb の直線の2点を入力してください。");
    double x = BLANK_DOUBLE;
    // A passing check ends here; after a failing one, x tells whether a zero crossing can be named
    // or the line itself could not be found.
    if (option.CheckCsbLine(x))
        return CString();
    if (!IsValidValue(x))
        return CString(u"Csb の直線を求められません。2点を見直してください。");
    return FormatString(CString(u"この直線は D50 ＝ %.3lf mm で Csb ＝ 0 になります。\n直線を見直してください。"), x);
}

CString CheckArchTauL(const CDataRefArchOption& option)
{
    if (option.m_bTauLUser == 0)
        return CString();
    for (int i = 0; i < 2; ++i)
        if (!IsValidValue(option.m_aNa[i]) || !IsValidValue(option.m_aTauL[i]))
            return CString(u"Na の境界と τl/σ'z を入力してください。");
    if (option.m_aNa[0] >= option.m_aNa[1])
        return CString(u"Na の下限は上限より小さい値を入力してください。");
    return CString();
}
