#include "dialogs/input/ErrMsgTakuchiDlg.h"

#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DialogTemplate.h"

#include <QLabel>
#include <QPixmap>

CErrMsgTakuchiDlg::CErrMsgTakuchiDlg()
    : CDialog(IDD, nullptr)
{
}

CErrMsgTakuchiDlg::~CErrMsgTakuchiDlg() = default;

void CErrMsgTakuchiDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"入力確認：二次元の分割法"));
    t.SetSize(280, 200);
    t.Add(0xFFFF, ControlKind::Static, CString(u"すべり面区間の強度指定に［逆算］が設定されています。"), SS_LEFT, 7, 7,
        266, 10);
    t.Add(0xFFFF, ControlKind::Static, CString(u"入力画面（すべり面座標）に戻り、座標入力されている箇所の強度を"),
        SS_LEFT, 7, 20, 266, 10);
    t.Add(IDC_CHANGE, ControlKind::Static, CString(u"［逆算］以外に変更"), SS_LEFT, 7, 33, 80, 10);
    t.Add(0xFFFF, ControlKind::Static, CString(u"してください。"), SS_LEFT, 88, 33, 100, 10);
    t.Add(0xFFFF, ControlKind::Static, CString(u"※すべり面強度の入力例"), SS_LEFT, 7, 50, 266, 10);
    t.Add(IDC_EXAMPLE, ControlKind::Picture, CString(), SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN, 7, 62, 266, 112);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 223, 180, 50, 14);
}

BOOL CErrMsgTakuchiDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // What must be changed stands out.
    if (auto* change = qobject_cast<QLabel*>(CWidgetPeer::WidgetOf(GetDlgItem(IDC_CHANGE))))
        change->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold;"));
    if (auto* frame = qobject_cast<QLabel*>(CWidgetPeer::WidgetOf(GetDlgItem(IDC_EXAMPLE)))) {
        const QPixmap picture(QStringLiteral(":/tarvis8/374.png"));
        if (!picture.isNull())
            frame->setPixmap(
                picture.scaled(frame->size() - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    return TRUE;
}
