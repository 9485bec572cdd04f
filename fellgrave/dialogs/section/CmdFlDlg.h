#pragma once
// The modeless editors of the FL areas (0x81CD) and of the FL values of
// their blocks (0x81CF).
#include "dialogs/CommandDlg.h"

class CCmdFlAreaDlg : public CCommandDlg
{
public:
    enum { IDD = 7051, WM_CLOSE_DLG = 0x81CD };
    explicit CCmdFlAreaDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    {
    }
    void SetCmdPos(double x, double y, int shift, int check) { Record("SetCmdPos", x, y, shift * 2 + check); }
};

class CCmdFlValueDlg : public CCommandDlg
{
public:
    enum { IDD = 7053, WM_CLOSE_DLG = 0x81CF };
    explicit CCmdFlValueDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    {
    }
    void SetCmdPos(double x, double y, int shift, int check) { Record("SetCmdPos", x, y, shift * 2 + check); }
};
