#include "panes/PaneArnFlow.h"

#include "framework/WinUser.h"

CPaneArnFlow::CPaneArnFlow() = default;

CPaneArnFlow::~CPaneArnFlow() = default;

int CPaneArnFlow::OnCreate()
{
    if (CDockablePane::OnCreate() < 0)
        return -1;
    m_dlg.SetNotifyWnd(this);
    if (!m_dlg.Create(CPaneArnFlowDlg::IDD, this))
        return -1;
    m_dlg.MoveWindow(0, 0, 200, 600);
    m_dlg.ShowWindow(SW_SHOW);
    return 0;
}

void CPaneArnFlow::OnSize(UINT type, int cx, int cy)
{
    CDockablePane::OnSize(type, cx, cy);
    if (m_dlg.GetSafeHwnd())
        m_dlg.MoveWindow(0, 0, cx, cy);
}

void CPaneArnFlow::OnParentNotify(UINT message, LPARAM lParam)
{
    // A press inside the pane activates it like a press on the pane.
    const UINT event = LOWORD(message);
    if (event == WM_LBUTTONDOWN || event == WM_RBUTTONDOWN || event == WM_MBUTTONDOWN)
        PostMessage(event, 0, lParam);
    CDockablePane::OnParentNotify(message, lParam);
}
