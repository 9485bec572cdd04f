/*
 * Holds a dialog at a size chosen by code and moves its buttons along. Begin has to come first,
 * since OnSize does nothing while no button is registered.
 */
#include "dialogs/reference/RefFitSize.h"

#include "framework/MessageBox.h"
#include "framework/Wnd.h"

void CRefFitSize::Begin(CWnd* dialog, const CRect& base, CSize size)
{
    m_resize.RemoveAll();
    m_resize.SetBaseRect(base.left, base.top, base.right, base.bottom, size.cx, size.cy, size.cx, size.cy);
    for (int id : {int(IDOK), int(IDCANCEL)})
        if (CWnd* button = dialog->GetDlgItem(id))
            m_resize.AddCtrl(dialog, button, true, true, false, false, false);
}

void CRefFitSize::Fit(CWnd* dialog, CSize size)
{
    // Set before SetWindowPos, because the size message may arrive during that call and OnSize
    // ignores sizes that Fit did not ask for. OnSize clears it, so the check below runs the layout
    // once.
    m_bSizePending = true;
    dialog->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
    // A window already of that size gets no size message.
    if (m_bSizePending)
        OnSize(dialog);
    dialog->Invalidate();
}

void CRefFitSize::OnSize(CWnd* dialog)
{
    if (!m_bSizePending || m_resize.GetCount() == 0)
        return;
    CRect window;
    dialog->GetWindowRect(&window);
    m_resize.Resize(window);
    dialog->Invalidate();
    m_bSizePending = false;
}

void CRefFitSize::OnGetMinMaxInfo(MINMAXINFO* info) const { m_resize.FillTrackSizes(info); }
