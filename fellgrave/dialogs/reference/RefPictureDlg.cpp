/*
 * Lays out and fills a dialog around a single picture. LayoutDialog reserves the space from the
 * picture's known size, before a bitmap is loaded; once the window is open, OnInitDialog loads the
 * bitmap and fits the control to its real pixels. Caption and button kind are read during the
 * layout, so a derived class has to set them before that.
 */
#include "dialogs/reference/RefPictureDlg.h"

#include "dialogs/reference/RefPicture.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"

#include <algorithm>

namespace {

// Pixels to dialog units with the template's font, rounded up.
int UnitsX(const CDialogTemplate& t, int pixels) { return (pixels * 4 + t.BaseUnits().cx - 1) / t.BaseUnits().cx; }
int UnitsY(const CDialogTemplate& t, int pixels) { return (pixels * 8 + t.BaseUnits().cy - 1) / t.BaseUnits().cy; }

} // namespace

CRefPictureDlg::CRefPictureDlg(UINT idd, const CString& caption, UINT picture, int closeId, CWnd* parent)
    : CCommandDlg(idd, parent)
    , m_caption(caption)
    , m_nPicture(picture)
    , m_closeId(closeId)
{
}

CRefPictureDlg::~CRefPictureDlg() = default;

void CRefPictureDlg::LayoutDialog(CDialogTemplate& t)
{
    // The dialog grows with its picture: 21 pixels wider and 55 taller,
    // with the buttons in the band below it.
    const CSize picture = RefPictureSize(LayoutPicture());
    // The minimum of 120 units keeps room for the two buttons, which reach 114 units in from the
    // right edge.
    const int cx = std::max(UnitsX(t, picture.cx + 21), 120);
    const int cy = UnitsY(t, picture.cy + 55);
    t.SetCaption(m_caption);
    t.SetSize(cx, cy);
    t.Add(IDC_PICTURE, ControlKind::Picture, CString(), 0, 7, 7, UnitsX(t, picture.cx), UnitsY(t, picture.cy));
    if (m_bOffersValue) {
        t.Add(
            IDOK, ControlKind::PushButton, CString(u"代入"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 114, cy - 21, 50, 14);
        t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, cx - 57, cy - 21, 50, 14);
    } else {
        t.Add(m_closeId, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 57, cy - 21,
            50, 14);
    }
}

void CRefPictureDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_PICTURE, m_picture); }

BOOL CRefPictureDlg::OnInitDialog()
{
    // Goes first, as m_picture must be bound to its control before it is given a bitmap.
    CCommandDlg::OnInitDialog();
    // On failure the control keeps the size it got in the layout.
    if (LoadRefPicture(m_bitmap, m_nPicture)) {
        m_picture.SetBitmapImage(&m_bitmap);
        // A picture control takes the size of its bitmap.
        CRect r;
        m_picture.GetWindowRect(&r);
        // MoveWindow takes coordinates of the dialog, while GetWindowRect gives those of the
        // screen.
        ScreenToClient(&r);
        m_picture.MoveWindow(r.left, r.top, m_bitmap.Width(), m_bitmap.Height());
    }
    return TRUE;
}
