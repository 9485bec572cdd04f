#pragma once
// CCmdAnteiAllMesDlg: the modeless placement of the countermeasure on the
// section for the overall stability (0x81E1 to its owner).
#include "dialogs/CommandDlg.h"

class CCmdAnteiAllMesDlg : public CCommandDlg
{
public:
    enum { IDD = 147, WM_CLOSE_DLG = 0x81E1 };
    explicit CCmdAnteiAllMesDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    {
    }
    void SetCmdPos(double x, double y, int shift, int check) { Record("SetCmdPos", x, y, shift * 2 + check); }
};
