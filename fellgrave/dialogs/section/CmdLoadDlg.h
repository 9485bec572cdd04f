#pragma once
// CCmdLoadDlg: the modeless editor of the section loads (0x81B9, 1 or 0).
#include "dialogs/CommandDlg.h"

class CCmdLoadDlg : public CCommandDlg
{
public:
    enum { IDD = 4003, WM_CLOSE_DLG = 0x81B9 };
    explicit CCmdLoadDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG, 1, 0)
    {
    }
    void SetCmdPos(double x, double y, int shift) { Record("SetCmdPos", x, y, shift); }
};
