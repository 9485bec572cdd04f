#pragma once
// Answers for the settings dialogs of the back-calculation over repeated
// arcs in a scripted run.
#include "framework/ui/dialog/Dialog.h"
#include "outside/ui/arncalc/CalcSelectReverse.h"

struct ArcReverseAnswers
{
    // The strata marked (-1: every stratum).
    int stratum = -1;
    const char16_t* assumedFs = u"1.2";
    bool solveC = true;
    const char16_t* given = u"0";
};

// Answers one of the settings dialogs with OK; false for another dialog.
inline bool ArcReverseAnswer(CDialog& d, const ArcReverseAnswers& a = {})
{
    switch (d.GetTemplateId()) {
    case arn::CFumeiSouDlg::IDD:
        for (int j = 0; d.GetDlgItem(arn::CFumeiSouDlg::IDC_FIRST + j); ++j)
            d.CheckDlgButton(arn::CFumeiSouDlg::IDC_FIRST + j, a.stratum < 0 || a.stratum == j ? 1 : 0);
        break;
    case arn::CSelectSikiDlg::IDD:
        d.SetDlgItemText(arn::CSelectSikiDlg::IDC_FS, CString(a.assumedFs));
        break;
    case arn::CCFaiDlg::IDD:
        d.CheckRadioButton(arn::CCFaiDlg::IDC_SOLVE_C, arn::CCFaiDlg::IDC_SOLVE_PHI,
            a.solveC ? arn::CCFaiDlg::IDC_SOLVE_C : arn::CCFaiDlg::IDC_SOLVE_PHI);
        d.SetDlgItemText(arn::CCFaiDlg::IDC_GIVEN, CString(a.given));
        break;
    default:
        return false;
    }
    d.SendMessage(WM_COMMAND, IDOK, 0);
    return true;
}
