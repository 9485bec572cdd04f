#pragma once
// The modeless liquefaction result dialogs, one per design standard. They
// close with 0x80CF and wParam 2 whatever the button, and follow a new
// selected analysis point through RefreshResult.
#include "dialogs/CommandDlg.h"

class CCmdLiquidResultBaseDlg : public CCommandDlg
{
public:
    enum { WM_CLOSE_DLG = 0x80CF };
    CCmdLiquidResultBaseDlg(UINT idd, CWnd* parent)
        : CCommandDlg(idd, parent, WM_CLOSE_DLG, 2, 2)
    {
    }
    void RefreshResult() { Record("RefreshResult"); }
};

template <UINT Idd> class CCmdLiquidResultDlgOf : public CCmdLiquidResultBaseDlg
{
public:
    enum { IDD = Idd };
    explicit CCmdLiquidResultDlgOf(CWnd* parent = nullptr)
        : CCmdLiquidResultBaseDlg(IDD, parent)
    {
    }
};

class CCmdLiquidResultRoadDlg : public CCmdLiquidResultDlgOf<5105>
{
public:
    using CCmdLiquidResultDlgOf::CCmdLiquidResultDlgOf;
};
class CCmdLiquidResultSewerDlg : public CCmdLiquidResultDlgOf<5106>
{
public:
    using CCmdLiquidResultDlgOf::CCmdLiquidResultDlgOf;
};
class CCmdLiquidResultWaterDlg : public CCmdLiquidResultDlgOf<5107>
{
public:
    using CCmdLiquidResultDlgOf::CCmdLiquidResultDlgOf;
};
class CCmdLiquidResultArchDlg : public CCmdLiquidResultDlgOf<5108>
{
public:
    using CCmdLiquidResultDlgOf::CCmdLiquidResultDlgOf;
};
class CCmdLiquidResultRoadH24Dlg : public CCmdLiquidResultDlgOf<5155>
{
public:
    using CCmdLiquidResultDlgOf::CCmdLiquidResultDlgOf;
};
class CCmdLiquidResultRiverDlg : public CCmdLiquidResultDlgOf<5372>
{
public:
    using CCmdLiquidResultDlgOf::CCmdLiquidResultDlgOf;
};
class CCmdLiquidResultSewerH26Dlg : public CCmdLiquidResultDlgOf<8074>
{
public:
    using CCmdLiquidResultDlgOf::CCmdLiquidResultDlgOf;
};
class CCmdLiquidResultRoadH29Dlg : public CCmdLiquidResultDlgOf<8076>
{
public:
    using CCmdLiquidResultDlgOf::CCmdLiquidResultDlgOf;
};
class CCmdLiquidResultArch2019Dlg : public CCmdLiquidResultDlgOf<8085>
{
public:
    using CCmdLiquidResultDlgOf::CCmdLiquidResultDlgOf;
};
