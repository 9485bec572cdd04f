/*
 * Passes sizing, size and capture events to the base dialog first and then to m_resize, which
 * alone answers the query for size limits.
 */
#include "dialogs/GridResizeDlg.h"

void CGridResizeDlg::OnSizing(UINT edge, CRect* rect)
{
    CCommandDlg::OnSizing(edge, rect);
    m_resize.OnSizing(rect);
}

void CGridResizeDlg::OnCaptureChanged(CWnd* wnd)
{
    CCommandDlg::OnCaptureChanged(wnd);
    m_resize.OnCaptureChanged();
}

void CGridResizeDlg::OnSize(UINT type, int cx, int cy)
{
    CCommandDlg::OnSize(type, cx, cy);
    m_resize.OnSize();
}

void CGridResizeDlg::OnGetMinMaxInfo(MINMAXINFO* info) { m_resize.OnGetMinMaxInfo(info); }
