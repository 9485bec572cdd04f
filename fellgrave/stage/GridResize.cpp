/*
 * Moves and grows a dialog's registered controls as its window is resized, and holds back the
 * table's painting during a drag. Start has to run before Add, because it empties the control list
 * and stores the dialog that Add passes on. OnSizing mutes the table, OnCaptureChanged or OnSize
 * wakes it, and m_resized carries a finished drag to one full repaint.
 */
#include "stage/GridResize.h"

#include "framework/Wnd.h"
#include "framework/ui/grid/Spread7.h"

void CGridResize::Start(CWnd* dialog, int extraWidth, int extraHeight)
{
    m_dialog = dialog;
    CRect window;
    dialog->GetWindowRect(&window);
    m_resize.RemoveAll();
    m_resize.SetBaseRect(window.left, window.top, window.right, window.bottom, window.Width(), window.Height(),
        window.Width() + extraWidth, window.Height() + extraHeight);
}

void CGridResize::Add(CWnd* control, bool moveX, bool moveY, bool growX, bool growY)
{
    m_resize.AddCtrl(m_dialog, control, moveX, moveY, growX, growY, false);
}

void CGridResize::OnSizing(CRect* rect)
{
    if (!m_ready)
        return;
    // The table is asked for once per drag and its pointer kept, so the same table is woken even
    // if the dialog shows another by then.
    if (!m_suspended && m_grid) {
        m_suspended = m_grid();
        if (m_suspended)
            m_suspended->SetReDraw(FALSE);
    }
    m_resize.Resize(*rect);
}

void CGridResize::OnCaptureChanged()
{
    if (!m_suspended)
        return;
    m_suspended->SetReDraw(TRUE);
    m_suspended->Refresh();
    m_suspended = nullptr;
    m_resized = true;
}

void CGridResize::OnSize()
{
    if (!m_ready || !m_dialog)
        return;
    // The window system here ends a drag without a capture change: the
    // table draws again at the size step that follows its sizing.
    OnCaptureChanged();
    CRect window;
    m_dialog->GetWindowRect(&window);
    m_resize.Resize(window);
    if (m_resized) {
        m_dialog->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        m_resized = false;
    }
}

void CGridResize::OnGetMinMaxInfo(MINMAXINFO* info) const
{
    info->ptMinTrackSize = m_resize.GetMinTrackSize();
    info->ptMaxTrackSize = m_resize.GetMaxTrackSize();
}
