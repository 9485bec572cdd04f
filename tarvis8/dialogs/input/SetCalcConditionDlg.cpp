/*
 * Runs the new-site condition controls on a private copy of the current settings and writes that
 * copy back once OK is accepted. The constructor fills the copy and hands it to the base dialog
 * through m_pSystemData; the base's OnOK brings the controls' values into it, and the setters here
 * then store them. The water-above-ground option is not part of the copy: its check box carries
 * the value from OnInitDialog to OnOK.
 */
#include "dialogs/input/SetCalcConditionDlg.h"

#include "app/SiteState.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"

#include <QString>

#include <cmath>

CSetCalcConditionDlg::CSetCalcConditionDlg()
    : CAppSystemDlg(UINT(IDD))
{
    m_data.m_bNU0 = arn::CCase::GetNU0();
    m_data.m_bFitWtoG = arn::CConditionList::GetFitWtoG();
    m_data.m_bHMax = arn::CConditionList::GetHMax();
    m_data.m_dGammaW = arn::CCase::GetGanmaW();
    m_data.m_dUnitGal = arn::CCase::GetGalUnit();
    m_data.m_bKyMinusTo0 = arn::CCase::GetKyMinusTo0();
    m_pSystemData = &m_data;
}

CSetCalcConditionDlg::~CSetCalcConditionDlg() = default;

void CSetCalcConditionDlg::LayoutDialog(CDialogTemplate& t)
{
    CAppSystemDlg::LayoutDialog(t);
    t.SetCaption(CString(u"計算条件の設定"));
    t.Add(IDC_NO_U_OVER_GROUND, ControlKind::CheckBox, CString(u"地形より上にある水位区間の間隙水圧は無視する"),
        WS_TABSTOP, 14, 196, 260, 12);
}

BOOL CSetCalcConditionDlg::OnInitDialog()
{
    CAppSystemDlg::OnInitDialog();
    if (CWnd* reset = GetDlgItem(IDC_RESET))
        reset->ShowWindow(SW_HIDE);
    CheckDlgButton(IDC_NO_U_OVER_GROUND, arn::CCase::GetNoCalcUoverGeo() ? BST_CHECKED : BST_UNCHECKED);
    // A hidden check box keeps its state, so OnOK reads back the value put in above.
    if (CWnd* noU = GetDlgItem(IDC_NO_U_OVER_GROUND))
        noU->ShowWindow(SW_HIDE);
    return TRUE;
}

void CSetCalcConditionDlg::OnOK()
{
    CString gal;
    if (auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_GAL)); list && list->GetCurSel() >= 0)
        list->GetLBText(list->GetCurSel(), gal);
    // With no list selection the text is empty and g is 0, which counts as a change from any
    // non-zero setting. The notice that follows stops nothing.
    const double g = QString(gal).trimmed().toDouble();
    if (std::fabs(g - arn::CCase::GetGalUnit()) > 1e-9)
        AfxMessageBox(CString(u"震度係数の換算値を変更しました。必要に応じて再計算してください。"), MB_OK);
    // With neither button checked the call returns 0, so that case is asked about too. Any answer
    // but OK leaves the dialog open before a setting is written.
    if (GetCheckedRadioButton(IDC_NU_KEEP, IDC_NU_ZERO) != IDC_NU_ZERO
        && AfxMessageBox(CString(u" \"N-U < 0.0\" の場合、\"N-U = 0.0\" "
                                 u"とすることが推奨されています。\nこのまま進めてよろしいですか？\n\n"),
               MB_OKCANCEL | MB_ICONQUESTION)
            != IDOK)
        return;
    // The checks and the reading of the controls are the new-site
    // conditions'; they end the dialog only when γw is accepted.
    CAppSystemDlg::OnOK();
    if (GetModalResult() != IDOK)
        return;
    arn::CCase::SetNU0(m_data.m_bNU0);
    arn::CConditionList::SetFitWtoG(m_data.m_bFitWtoG);
    arn::CConditionList::SetHMax(m_data.m_bHMax);
    arn::CCase::SetGanmaW(m_data.m_dGammaW);
    arn::CCase::SetGalUnit(m_data.m_dUnitGal);
    arn::CCase::SetKyMinusTo0(m_data.m_bKyMinusTo0);
    arn::CCase::SetNoCalcUoverGeo(IsDlgButtonChecked(IDC_NO_U_OVER_GROUND) == BST_CHECKED ? 1 : 0);
    SetGenbaModified(TRUE);
}
