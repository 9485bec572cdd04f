/*
 * Lays out the load explanation as three framed groups of pictures, loads the pictures on
 * initialisation, and filters keys before the dialog handles them.
 */
#include "dialogs/input/RefOverloadDlg.h"

#include "dialogs/input/InputPictures.h"
#include "dialogs/shell/EnterMovesFocus.h"
#include "framework/ui/dialog/DialogTemplate.h"

CRefOverloadDlg::CRefOverloadDlg()
    : CDialog(IDD, nullptr)
{
}

CRefOverloadDlg::~CRefOverloadDlg() = default;

void CRefOverloadDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"荷重の説明"));
    t.SetFont(CString(u"ＭＳ Ｐゴシック"), 9);
    t.SetSize(330, 222);
    auto picture = [&](int id, int x, int y) {
        t.Add(id, ControlKind::Picture, CString(), SS_CENTERIMAGE | SS_SUNKEN, x, y, 72, 54);
    };
    auto text
        = [&](const char16_t* s, int x, int y) { t.Add(-1, ControlKind::Static, CString(s), SS_CENTER, x, y, 72, 10); };
    t.Add(-1, ControlKind::GroupBox, CString(u"分布荷重"), 0, 7, 7, 86, 80);
    picture(356, 14, 20);
    t.Add(-1, ControlKind::GroupBox, CString(u"集中荷重"), 0, 99, 7, 224, 150);
    const char16_t* directions[4] = {u"鉛直", u"右方向", u"左方向", u"角度入力"};
    for (int i = 0; i < 4; ++i) {
        // The four directions form a two by two grid, each caption 12 units above its picture: i =
        // 3 gives x = 216, y = 88 and picture 360 at y = 100. The ids run on from 357, so the
        // order of the captions must follow them.
        const int x = 106 + (i % 2) * 110, y = 20 + (i / 2) * 68;
        text(directions[i], x, y);
        picture(357 + i, x, y + 12);
    }
    t.Add(-1, ControlKind::GroupBox, CString(u"任意抑止力"), 0, 7, 91, 86, 80);
    picture(383, 14, 104);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 273, 200, 50, 14);
}

BOOL CRefOverloadDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Lists the same ids as the layout; a picture added there has to be added here as well.
    ShowInputPictures(*this, {356, 357, 358, 359, 360, 383});
    return TRUE;
}

BOOL CRefOverloadDlg::PreTranslateMessage(MSG* msg)
{
    // Escape does not close the explanation; only "閉じる" does.
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
        return TRUE;
    // The Enter handling sees the message first, and the base class gets it only if it was not
    // used there.
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}
