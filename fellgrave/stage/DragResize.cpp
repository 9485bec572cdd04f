/*
 * Follows a border drag with two flags: a size step sets m_bSizing, the end of the drag turns it
 * into m_bSized, and the next OnSize spends that on one full repaint. Before Start, size events
 * have no effect.
 */
#include "stage/DragResize.h"

#include "framework/Wnd.h"

void CDragResize::OnSizing(const CRect& rect)
{
    if (!m_bStarted)
        return;
    m_bSizing = true;
    m_resize.Resize(rect);
}

void CDragResize::OnCaptureChanged()
{
    if (!m_bSizing)
        return;
    m_bSizing = false;
    m_bSized = true;
}

void CDragResize::OnSize(CWnd* dialog)
{
    if (!m_bStarted)
        return;
    // A drag may end without a capture change: the last size step ends it.
    if (m_bSizing)
        OnCaptureChanged();
    CRect window;
    dialog->GetWindowRect(&window);
    m_resize.Resize(window);
    if (m_bSized) {
        dialog->Invalidate(TRUE);
        dialog->UpdateWindow();
        m_bSized = false;
    }
}

void CDragResize::OnGetMinMaxInfo(MINMAXINFO* info) const { m_resize.FillTrackSizes(info); }
