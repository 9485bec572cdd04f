/*
 * Fills a notice from shared helpers, handing them this case's texts, control ids and example
 * bitmap.
 */
#include "dialogs/input/ErrMsgRepeatDlg.h"

#include "dialogs/input/ErrMsgNotice.h"
#include "framework/ui/dialog/DialogTemplate.h"

CErrMsgRepeatDlg::CErrMsgRepeatDlg()
    : CDialog(IDD, nullptr)
{
}

CErrMsgRepeatDlg::~CErrMsgRepeatDlg() = default;

void CErrMsgRepeatDlg::LayoutDialog(CDialogTemplate& t)
{
    LayoutErrMsgNotice(t,
        {CString(u"入力確認：繰り返し円弧計算"), CString(u"ケース内の荷重要素に任意抑止力が含まれています。"),
            CString(u"ケース登録変更コマンドを実行して、任意抑止力の荷重が考慮しているものがあれば"),
            CString(u"そのすべてを［考慮せず］に変更"), CString(u"※設定例"), IDC_CHANGE, IDC_EXAMPLE, 130});
}

BOOL CErrMsgRepeatDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // An empty m_strCaption keeps the caption given in LayoutDialog, so an opener that sets none
    // still gets a titled notice.
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);
    ShowErrMsgNotice(*this, IDC_CHANGE, IDC_EXAMPLE, IDB_EXAMPLE);
    return TRUE;
}
