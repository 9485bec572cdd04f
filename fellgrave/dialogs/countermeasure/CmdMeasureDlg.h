#pragma once
// The modeless countermeasure dialogs of gravel drains and sheet-pile
// walls. Each is given the core and closes with its own message, 1 for OK
// and 2 for Cancel.
#include "dialogs/CommandDlg.h"

template <UINT Idd, UINT CloseMessage> class CCmdMeasureDlgOf : public CCommandDlg
{
public:
    enum { IDD = Idd, WM_CLOSE_DLG = CloseMessage };
    explicit CCmdMeasureDlgOf(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    {
    }
};

// The first sheet-pile layout takes clicked points; the second does not.
class CCmdMeasureArwHaichiDlg : public CCmdMeasureDlgOf<206, 0x820E>
{
public:
    using CCmdMeasureDlgOf::CCmdMeasureDlgOf;
    void SetCmdPos(double x, double y, int shift, int check) { Record("SetCmdPos", x, y, shift * 2 + check); }
};
class CCmdMeasureArwHaichi2Dlg : public CCmdMeasureDlgOf<7067, 0x820E>
{
public:
    using CCmdMeasureDlgOf::CCmdMeasureDlgOf;
};
