/*
 * Hands the texts, control ids and example bitmap of one fixed notice to the shared layout and
 * show helpers.
 */
#include "dialogs/input/ErrMsgTakuchiDlg.h"

#include "dialogs/input/ErrMsgNotice.h"
#include "framework/ui/dialog/DialogTemplate.h"

CErrMsgTakuchiDlg::CErrMsgTakuchiDlg()
    : CDialog(IDD, nullptr)
{
}

CErrMsgTakuchiDlg::~CErrMsgTakuchiDlg() = default;

void CErrMsgTakuchiDlg::LayoutDialog(CDialogTemplate& t)
{
    LayoutErrMsgNotice(t,
        {CString(u"入力確認：二次元の分割法"), CString(u"すべり面区間の強度指定に［逆算］が設定されています。"),
            CString(u"入力画面（すべり面座標）に戻り、座標入力されている箇所の強度を"), CString(u"［逆算］以外に変更"),
            CString(u"※すべり面強度の入力例"), IDC_CHANGE, IDC_EXAMPLE, 80});
}

BOOL CErrMsgTakuchiDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The two control ids must match those given in LayoutDialog, or the helper would look for
    // controls that are not there.
    ShowErrMsgNotice(*this, IDC_CHANGE, IDC_EXAMPLE, IDB_EXAMPLE);
    return TRUE;
}
