#pragma once
// CCmdCommonBackgroundDlg: the modeless editor of the background layers of
// the plan map (0x806A); it takes the plan map's mouse while open.
#include "dialogs/CommandDlg.h"

class CDrawInfo;

class CCmdCommonBackgroundDlg : public CCommandDlg
{
public:
    enum { IDD = 5021, WM_CLOSE_DLG = 0x806A };
    explicit CCmdCommonBackgroundDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent, WM_CLOSE_DLG)
    {
    }
    void LButtonDown(CDrawInfo*, UINT, CPoint pt) { Record("LButtonDown", pt.x, pt.y); }
    void LButtonUp(CDrawInfo*, UINT, CPoint pt) { Record("LButtonUp", pt.x, pt.y); }
    void MouseMove(CDrawInfo*, UINT, CPoint pt) { Record("MouseMove", pt.x, pt.y); }
};
