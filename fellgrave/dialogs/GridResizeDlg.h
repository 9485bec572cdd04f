#pragma once
// CGridResizeDlg: a command dialog whose table follows its size (see
// CGridResize): the dialog sets m_resize up once its controls exist.
#include "dialogs/CommandDlg.h"
#include "stage/GridResize.h"

class CGridResizeDlg : public CCommandDlg
{
public:
    using CCommandDlg::CCommandDlg;

protected:
    void OnSizing(UINT edge, CRect* rect) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnCaptureChanged(CWnd* wnd) override;

    CGridResize m_resize;
};
