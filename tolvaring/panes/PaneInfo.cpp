#include "panes/PaneInfo.h"

#include "framework/WinUser.h"

CPaneInfo::CPaneInfo() = default;

CPaneInfo::~CPaneInfo() = default;

int CPaneInfo::OnCreate()
{
    if (CDockablePane::OnCreate() < 0)
        return -1;
    if (!m_dlg.Create(CPaneInfoDlg::IDD, this))
        return -1;
    m_dlg.MoveWindow(0, 0, 500, 30);
    m_dlg.ShowWindow(SW_SHOW);
    return 0;
}

void CPaneInfo::OnSize(UINT type, int cx, int cy)
{
    CDockablePane::OnSize(type, cx, cy);
    if (!m_dlg.GetSafeHwnd())
        return;
    m_dlg.SetRedraw(FALSE);
    m_dlg.MoveWindow(0, 0, cx, cy);
    m_dlg.SetRedraw(TRUE);
    m_dlg.Invalidate(TRUE);
}
