/*
 * Offers two radio buttons and carries the answer as 0 or 1. OnInitDialog checks the button that
 * matches the value set beforehand, and OnOK alone reads the choice back, so leaving by cancel
 * keeps the earlier value.
 */
#include "outside/ui/arnplan/TansuiKeisanJoukenDlg.h"

#include "framework/ui/dialog/DialogTemplate.h"

namespace arn {

CTansuiKeisanJoukenDlg::CTansuiKeisanJoukenDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CTansuiKeisanJoukenDlg::~CTansuiKeisanJoukenDlg() = default;

void CTansuiKeisanJoukenDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"湛水斜面計算 計算方法"));
    t.SetSize(200, 72);
    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"水位下降時の残留水"), 0, 7, 5, 186, 42);
    t.Add(IDC_RATE, ControlKind::RadioButton, CString(u"残留間隙水圧の残留率を設定"), WS_TABSTOP | WS_GROUP, 14, 17,
        170, 10);
    t.Add(IDC_LINE, ControlKind::RadioButton, CString(u"残留水位ラインを設定"), 0, 14, 31, 170, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 89, 52, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 143, 52, 50, 14);
}

BOOL CTansuiKeisanJoukenDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckRadioButton(IDC_RATE, IDC_LINE, m_nValue ? IDC_LINE : IDC_RATE);
    return TRUE;
}

void CTansuiKeisanJoukenDlg::OnOK()
{
    // Stored before the base OnOK ends the dialog, so that GetValue gives the new choice as soon
    // as the caller goes on.
    m_nValue = IsDlgButtonChecked(IDC_LINE) == BST_CHECKED ? 1 : 0;
    CDialog::OnOK();
}

} // namespace arn
