/*
 * Lets registered controls follow a dialog's frame. A derived dialog calls BeginLayout, then
 * AddCtrl, then EndLayout; until that last call m_bInitialising holds size messages back from the
 * layout. During a drag OnSizing lays the controls out live, and OnCaptureChanged ends the drag
 * and sets m_bSizePending, which lets one later OnSize through.
 */
#include "dialogs/reference/RefResizableDlg.h"

#include "framework/ui/grid/Spread7.h"

CRefResizableDlg::CRefResizableDlg(UINT idd, CWnd* parent)
    : CDialog(idd, parent)
{
}

CRefResizableDlg::~CRefResizableDlg() = default;

void CRefResizableDlg::BeginLayout(int shrinkHeight, int narrowing)
{
    CRect window;
    GetWindowRect(&window);
    m_narrowing = narrowing;
    const int width = window.Width() - narrowing;
    m_resize.RemoveAll();
    // Smallest and largest width are equal, so only the height can be dragged: a 600 by 400 window
    // with shrinkHeight 50 and narrowing 20 gets width 580 and heights from 350 to 10399.
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, width, window.Height() - shrinkHeight,
        width, window.Height() + 9999);
}

void CRefResizableDlg::AddCtrl(CWnd* control, bool moveX, bool moveY, bool growX, bool growY, bool repaint)
{
    if (control)
        m_resize.AddCtrl(this, control, moveX, moveY, growX, growY, repaint);
}

void CRefResizableDlg::AddCtrl(int id, bool moveX, bool moveY, bool growX, bool growY, bool repaint)
{
    AddCtrl(GetDlgItem(id), moveX, moveY, growX, growY, repaint);
}

void CRefResizableDlg::EndLayout()
{
    m_bInitialising = false;
    if (m_narrowing == 0)
        return;
    CRect window;
    GetWindowRect(&window);
    // Set before SetWindowPos, because the size message arrives during that call and OnSize
    // ignores it without the flag.
    m_bSizePending = true;
    SetWindowPos(nullptr, 0, 0, window.Width() - m_narrowing, window.Height(), SWP_NOMOVE | SWP_NOZORDER);
}

void CRefResizableDlg::Redraw()
{
    Invalidate(TRUE);
    UpdateWindow();
}

void CRefResizableDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (m_bInitialising || !m_bSizePending)
        return;
    CRect window;
    GetWindowRect(&window);
    m_resize.Resize(window);
    Redraw();
    m_bSizePending = false;
}

void CRefResizableDlg::OnSizing(UINT edge, CRect* rect)
{
    CDialog::OnSizing(edge, rect);
    if (m_bInitialising)
        return;
    // Only the first sizing message of a drag finds m_bSizing false, so the grids are suspended
    // once.
    if (!m_bSizing)
        for (CSpread7* grid : m_suspend)
            grid->SetReDraw(FALSE);
    m_bSizing = true;
    m_resize.Resize(*rect);
}

void CRefResizableDlg::OnCaptureChanged(CWnd* wnd)
{
    CDialog::OnCaptureChanged(wnd);
    if (m_bSizing) {
        for (CSpread7* grid : m_suspend)
            grid->SetReDraw(TRUE);
        Redraw();
        m_bSizing = false;
    }
    m_bSizePending = true;
}

void CRefResizableDlg::OnGetMinMaxInfo(MINMAXINFO* info) { m_resize.FillTrackSizes(info); }
