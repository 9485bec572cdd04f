#pragma once
// The modeless reduction-factor dialogs (0x80D1 to their owner) and the
// ground-displacement dialog (0x80D8 to the main window). They write their
// edits back themselves and send 1 when they did, else 2.
#include "dialogs/CommandDlg.h"

class CCmdLiquidDeRoadDlg : public CCommandDlg
{
public:
    enum { IDD = 5159, WM_CLOSE_DLG = 0x80D1 };
    explicit CCmdLiquidDeRoadDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    {
    }
    void RefreshResult() { Record("RefreshResult"); }
};

class CCmdLiquidDeRoadH24Dlg : public CCommandDlg
{
public:
    enum { IDD = 5171, WM_CLOSE_DLG = 0x80D1 };
    explicit CCmdLiquidDeRoadH24Dlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    {
    }
    void RefreshResult() { Record("RefreshResult"); }
};

class CCmdLiquidDeWaterDlg : public CCommandDlg
{
public:
    enum { IDD = 8077, WM_CLOSE_DLG = 0x80D1 };
    explicit CCmdLiquidDeWaterDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    {
    }
};

class CCmdLiquidDcyArchDlg : public CCommandDlg
{
public:
    enum { IDD = 8080, WM_CLOSE_DLG = 0x80D8 };
    explicit CCmdLiquidDcyArchDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    {
        m_toMainWindow = true;
    }
};
