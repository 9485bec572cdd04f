#include "panes/PaneListPages.h"

#include "framework/WinUser.h"
#include "framework/ui/dialog/DialogTemplate.h"

CPaneFlListDlg::CPaneFlListDlg()
    : CDialogEx(IDD, nullptr)
{
}

void CPaneFlListDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetSize(130, 400);
}

CPaneDrawFlagDlg::CPaneDrawFlagDlg()
    : CDialogEx(IDD, nullptr)
{
}

void CPaneDrawFlagDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetSize(130, 370);
}
