#include "dialogs/input/ErrMsgRepeatDlg.h"

#include "framework/ui/dialog/DialogTemplate.h"

CErrMsgRepeatDlg::CErrMsgRepeatDlg()
    : CDialog(IDD, nullptr)
{
}

CErrMsgRepeatDlg::~CErrMsgRepeatDlg() = default;

void CErrMsgRepeatDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(m_strTitle);
    t.SetSize(260, 60);
    t.Add(IDC_TEXT, ControlKind::Static,
        CString(u"荷重に任意抑止力が含まれています。「ケース登録変更」で任意抑止力を外してください。"), SS_LEFT, 7, 7,
        246, 24);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 203, 38, 50, 14);
}

BOOL CErrMsgRepeatDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    return TRUE;
}
