#pragma once
// CCmdLiquidPlaceDlg: the modeless editor of the analysis points' places on
// the plan map; closes with 0x80CA to its owner.
#include "dialogs/CommandDlg.h"

class CDrawInfo;

class CCmdLiquidPlaceDlg : public CCommandDlg
{
public:
    enum { IDD = 5007, WM_CLOSE_DLG = 0x80CA };
    explicit CCmdLiquidPlaceDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    {
    }
    void LButtonDown(CDrawInfo*, UINT, CPoint pt) { Record("LButtonDown", pt.x, pt.y); }
};
