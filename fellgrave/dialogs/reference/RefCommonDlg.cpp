/*
 * Opens a picture dialog and, once its window exists, sizes it to the caller's picture through
 * m_fit, which then gets the size messages.
 */
#include "dialogs/reference/RefCommonDlg.h"

#include "dialogs/reference/RefGrid.h"

CRefCommonDlg::CRefCommonDlg(CWnd* parent)
    : CRefPictureDlg(IDD, CString(u"境界について"), IDB_TEMPLATE_PICTURE, IDCANCEL, parent)
{
}

CRefCommonDlg::~CRefCommonDlg() = default;

void CRefCommonDlg::Explain(const CString& title, UINT bitmap)
{
    CRefCommonDlg dlg;
    dlg.SetTitle(title);
    dlg.SetBitmap(bitmap, FALSE);
    dlg.DoModal();
}

CSize CRefCommonDlg::WindowSizeFor(CSize picture, CSize frame)
{
    // A 400 x 80 picture in a frame adding 16 x 39 gives a window of 437 x 174.
    return CSize(picture.cx + frame.cx + 21, picture.cy + frame.cy + 55);
}

BOOL CRefCommonDlg::OnInitDialog()
{
    CRefPictureDlg::OnInitDialog();
    CRect base;
    GetWindowRect(&base);
    CRect client;
    GetClientRect(&client);
    const CBitmap& bitmap = GetPictureBitmap();
    // The frame's share is the window size less the client size, measured before the window is
    // resized.
    const CSize size = WindowSizeFor(
        CSize(bitmap.Width(), bitmap.Height()), CSize(base.Width() - client.Width(), base.Height() - client.Height()));

    // The buttons keep their distance from the bottom-right corner; the
    // size is fixed.
    m_fit.Begin(this, base, size);
    // Begin comes first, as it gets the opening rectangle and the target size that the fit works
    // from.
    m_fit.Fit(this, size);
    return TRUE;
}

void CRefCommonDlg::OnSize(UINT type, int cx, int cy)
{
    CRefPictureDlg::OnSize(type, cx, cy);
    m_fit.OnSize(this);
}

void CRefCommonDlg::OnGetMinMaxInfo(MINMAXINFO* info) { m_fit.OnGetMinMaxInfo(info); }

BOOL CRefCommonDlg::PreTranslateMessage(MSG* msg)
{
    if (RefEnterMovesFocus(*this, msg))
        return TRUE;
    return CRefPictureDlg::PreTranslateMessage(msg);
}
