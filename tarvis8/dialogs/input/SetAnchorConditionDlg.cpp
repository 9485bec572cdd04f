/*
 * Edits the registered path of the TENDRA program. The path control itself holds the pending
 * value: OnInitDialog loads it, OnChoose and OnUnlink change only that text, and OnOK reads it
 * back and registers it. Cancelling therefore leaves the registered path as it was.
 */
#include "dialogs/input/SetAnchorConditionDlg.h"

#include "dialogs/shell/EnterMovesFocus.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/TendraLink.h"
#include "outside/ui/arninput/WindowSearch.h"

// The text stops in the middle of the title, before the version number, so that it does not name
// one particular version.
const char16_t* const CSetAnchorConditionDlg::kTendraWindow = u"ARN_3D (TENDRA Version";

CSetAnchorConditionDlg::CSetAnchorConditionDlg()
    : CDialog(IDD, nullptr)
{
    // The handlers are bound once in the constructor, before any window exists; they capture this
    // and run only when a button is pressed.
    SetCommandHandler(IDC_CHOOSE, [this] { OnChoose(); });
    SetCommandHandler(IDC_UNLINK, [this] { OnUnlink(); });
}

CSetAnchorConditionDlg::~CSetAnchorConditionDlg() = default;

void CSetAnchorConditionDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"TENDRAリンク設定"));
    t.SetSize(300, 196);
    t.Add(0xFFFF, ControlKind::Static, CString(u"\"TENDRA\"プログラムのリンク先"), SS_LEFT, 7, 7, 200, 10);
    // The path given here is only a filler; OnInitDialog replaces it with the registered one.
    t.Add(
        IDC_PATH, ControlKind::Static, CString(u"C:\\Program Files\\VELKO\\..."), SS_LEFT | WS_BORDER, 7, 20, 286, 14);
    t.Add(IDC_CHOOSE, ControlKind::PushButton, CString(u"選択"), WS_TABSTOP, 185, 38, 50, 14);
    t.Add(IDC_UNLINK, ControlKind::PushButton, CString(u"リンク解除"), WS_TABSTOP, 239, 38, 54, 14);
    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"< この機能について　>"), 0, 7, 58, 286, 112);
    t.Add(0xFFFF, ControlKind::Static,
        CString(
            u"\"TENDRA\"プログラムとリンクすることで、アンカー照査（オプション）の\nアンカー配置やテンドン設定（簡易"
            u"機能含む）が、\nスムーズに行えるようになります。"),
        SS_LEFT, 14, 70, 272, 30);
    t.Add(0xFFFF, ControlKind::Static,
        CString(u"アンカー工設計計算システム「TENDRA」（別売り）をお持ちの方は、TENDRA\nインストール先の「TENDRA**."
                u"exe」を選択してください。\n（**はお持ちのバージョンの数値になります）"),
        SS_LEFT, 14, 102, 272, 34);
    t.Add(0xFFFF, ControlKind::Static, CString(u"【リンク先の選択例】\n　C:\\velko\\TENDRAVer**\\TENDRA**.exe"),
        SS_LEFT, 14, 140, 272, 24);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 185, 176, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 239, 176, 54, 14);
}

BOOL CSetAnchorConditionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_PATH, arn::_GetRegistratedTendraPath());
    return TRUE;
}

BOOL CSetAnchorConditionDlg::PreTranslateMessage(MSG* msg)
{
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}

void CSetAnchorConditionDlg::OnChoose()
{
    CFileDialog dlg(TRUE, CString(), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        CString(u"TENDRA Program (Tendra*.exe)|Tendra*.exe|All Files (*.*)|*.*||"), this);
    dlg.m_ofn.lpstrTitle = CString(u"TENDRA プログラムのリンク先を指定");
    if (dlg.DoModal() != IDOK)
        return;
    const CString path = dlg.GetPathName();
    // The file is judged before it is shown. Result 0 accepts it, 1 refuses it and leaves the
    // earlier path standing, and any other result refuses it and also empties the path, so that OK
    // after that registers an empty one.
    switch (arn::CheckTendraProgram(path)) {
    case 0:
        SetDlgItemText(IDC_PATH, path);
        break;
    case 1:
        AfxMessageBox(CString(u"このリンク先は指定できません。"), MB_OK);
        break;
    default:
        AfxMessageBox(CString(u"TENDRA の有効なバージョンではありません。"), MB_OK);
        SetDlgItemText(IDC_PATH, CString());
        break;
    }
}

void CSetAnchorConditionDlg::OnUnlink()
{
    // Only the text is emptied here; the link itself goes when OK registers the empty path.
    if (AfxMessageBox(CString(u"TENDRAプログラムへのリンクを解除します"), MB_OKCANCEL) == IDOK)
        SetDlgItemText(IDC_PATH, CString());
}

void CSetAnchorConditionDlg::OnOK()
{
    // Tested before anything is registered: while the window is found, OK shows the message and
    // returns, with the dialog still open and its path unregistered.
    if (arn::IsExistSpecificWindow(CString(kTendraWindow))) {
        AfxMessageBox(CString(u"'TENDRA' が既に起動中です。\n\n( この画面を一旦終了させて Tarvisco "
                              u"の画面を最小化してみてください。)"),
            MB_OK | MB_ICONINFORMATION);
        return;
    }
    CString path;
    GetDlgItemText(IDC_PATH, path);
    // The text goes on unchecked, since only an accepted program, an empty string or the path
    // loaded at the start can stand in the control.
    arn::_RegisterTendraPath(path);
    CDialog::OnOK();
}
