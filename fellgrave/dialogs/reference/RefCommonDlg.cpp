#include "dialogs/reference/RefCommonDlg.h"

#include "dialogs/reference/RefGrid.h"

CRefCommonDlg::CRefCommonDlg(CWnd* parent)
    : CRefPictureDlg(IDD, CString(u"境界について"), IDB_TEMPLATE_PICTURE, IDCANCEL, parent)
{
}

CRefCommonDlg::~CRefCommonDlg() = default;

CSize CRefCommonDlg::WindowSizeFor(CSize picture, CSize frame)
{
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
    const CSize size = WindowSizeFor(
        CSize(bitmap.Width(), bitmap.Height()), CSize(base.Width() - client.Width(), base.Height() - client.Height()));

    // The buttons keep their distance from the bottom-right corner; the
    // size is fixed.
    m_resize.RemoveAll();
    m_resize.SetBaseRect(base.left, base.top, base.right, base.bottom, size.cx, size.cy, size.cx, size.cy);
    for (int id : {int(IDOK), int(IDCANCEL)})
        if (CWnd* button = GetDlgItem(id))
            m_resize.AddCtrl(this, button, true, true, false, false, false);
    m_resize.Resize(CRect(base.left, base.top, base.left + size.cx, base.top + size.cy));
    m_bSizePending = true;
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
    Invalidate();
    return TRUE;
}

void CRefCommonDlg::OnSize(UINT type, int cx, int cy)
{
    CRefPictureDlg::OnSize(type, cx, cy);
    if (!m_bSizePending || m_resize.GetCount() == 0)
        return;
    CRect window;
    GetWindowRect(&window);
    m_resize.Resize(window);
    Invalidate();
    m_bSizePending = false;
}

void CRefCommonDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    if (m_resize.GetCount() == 0)
        return;
    info->ptMinTrackSize = m_resize.GetMinTrackSize();
    info->ptMaxTrackSize = m_resize.GetMaxTrackSize();
}

BOOL CRefCommonDlg::PreTranslateMessage(MSG* msg)
{
    if (RefEnterMovesFocus(*this, msg))
        return TRUE;
    return CRefPictureDlg::PreTranslateMessage(msg);
}
