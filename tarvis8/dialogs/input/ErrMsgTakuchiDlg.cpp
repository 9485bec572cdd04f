#include "dialogs/input/ErrMsgTakuchiDlg.h"

#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DialogTemplate.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// An input example of the slip-surface strength: the coordinate rows of
// the slip surface with the strength of each section, the back-calculated
// one changed to another kind.
QPixmap ErrMsgTakuchiExample(const QSize& size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter p(&picture);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(std::max(10, size.height() / 12));
    p.setFont(font);
    const char16_t* const head[] = {u"No.", u"X", u"Y", u"すべり面強度"};
    const char16_t* const rows[][4] = {{u"1", u"12.000", u"20.000", u"地層値"},
        {u"2", u"25.000", u"9.000", u"［逆算］ → 地層値"}, {u"3", u"45.000", u"5.000", u"地層値"}};
    const int widths[] = {1, 2, 2, 5};
    const int units = 10, margin = 8;
    const int rowH = (size.height() - 2 * margin) / 4;
    const int unitW = (size.width() - 2 * margin) / units;
    for (int r = 0; r < 4; ++r) {
        int x = margin;
        for (int k = 0; k < 4; ++k) {
            const QRect cell(x, margin + r * rowH, widths[k] * unitW, rowH);
            p.fillRect(cell, r == 0 ? QColor(220, 220, 220) : (r == 2 && k == 3 ? QColor(255, 230, 230) : Qt::white));
            p.setPen(Qt::gray);
            p.drawRect(cell);
            p.setPen(r == 2 && k == 3 ? Qt::red : Qt::black);
            p.drawText(cell, Qt::AlignCenter, QString::fromUtf16(r == 0 ? head[k] : rows[r - 1][k]));
            x += widths[k] * unitW;
        }
    }
    return picture;
}

} // namespace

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
    if (auto* frame = qobject_cast<QLabel*>(CWidgetPeer::WidgetOf(GetDlgItem(IDC_EXAMPLE))))
        frame->setPixmap(ErrMsgTakuchiExample(frame->size() - QSize(2, 2)));
    return TRUE;
}
