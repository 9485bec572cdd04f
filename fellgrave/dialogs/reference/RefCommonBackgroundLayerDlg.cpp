/*
 * Lays out a fixed help picture with two explanatory texts under it and one closing button; the
 * base picture dialog does the rest.
 */
#include "dialogs/reference/RefCommonBackgroundLayerDlg.h"

#include "framework/ui/dialog/DialogTemplate.h"

#include <QLabel>

CRefCommonBackgroundLayerDlg::CRefCommonBackgroundLayerDlg(CWnd* parent)
    : CRefPictureDlg(IDD, CString(u"背景の表示レイヤ"), IDB_PICTURE, IDOK, parent)
{
}

void CRefCommonBackgroundLayerDlg::LayoutDialog(CDialogTemplate& t)
{
    // The picture dialog's layout, with the two texts between the picture
    // and the button.
    const CSize base = t.BaseUnits();
    // Pixels become dialog units, rounded up so that the picture isn't cut off: with base.cx = 7,
    // (1200 + 6) / 7 = 172 units, or 301 pixels for the 300 needed.
    const int pictureCx = (300 * 4 + base.cx - 1) / base.cx;
    const int pictureCy = (200 * 8 + base.cy - 1) / base.cy;
    const int cx = pictureCx + 14;
    // The 82 units hold the margins, both texts and the button; the second text ends 7 units above
    // the button.
    const int cy = pictureCy + 82;
    t.SetCaption(CString(u"背景の表示レイヤ"));
    t.SetSize(cx, cy);
    t.Add(IDC_PICTURE, ControlKind::Picture, CString(), 0, 7, 7, pictureCx, pictureCy);
    const int y = 7 + pictureCy + 4;
    t.Add(IDC_ORDER, ControlKind::Static, CString(u"Noが小さい方がレイヤが上になります。"), 0, 7, y, cx - 14, 10);
    QWidget* front = t.Add(IDC_FRONT, ControlKind::Static,
        CString(
            u"ハザード前面にチェックを付けるとハザードマップより前面に背景が表示されます。チェックがない場合はハザー"
            u"ドマップより背面に表示されます。"),
        0, 7, y + 13, cx - 14, 30);
    if (auto* label = qobject_cast<QLabel*>(front))
        label->setWordWrap(true);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 57, cy - 21, 50, 14);
}
