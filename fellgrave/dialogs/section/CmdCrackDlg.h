#pragma once
// CCmdAntei0CrackDlg: the tension-crack settings (0x81D5); it hides itself
// and asks the frame (0x81D6) for CCmdInputCrackLineDlg, the editor of the
// crack-depth line (0x81D7).
#include "dialogs/CommandDlg.h"

class CCmdAntei0CrackDlg : public CCommandDlg
{
public:
    enum { IDD = 156, WM_CLOSE_DLG = 0x81D5 };
    explicit CCmdAntei0CrackDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    {
    }
};

class CCmdInputCrackLineDlg : public CCommandDlg
{
public:
    enum { IDD = 157, WM_CLOSE_DLG = 0x81D7 };
    explicit CCmdInputCrackLineDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    {
    }
    void SetCmdPos(double x, double y, int shift, int check) { Record("SetCmdPos", x, y, shift * 2 + check); }
};
