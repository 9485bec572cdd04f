#pragma once
// CPaneInfo: the thin top docking pane "情報" around CPaneInfoDlg.
#include "framework/ui/doc/DockablePane.h"
#include "panes/PaneInfoDlg.h"

class CPaneInfo : public CDockablePane
{
public:
    CPaneInfo();
    ~CPaneInfo() override;

    void Configure(int mode, int stage, bool buttonEnabled, int phase, int measureType)
    {
        m_dlg.Configure(mode, stage, buttonEnabled, phase, measureType);
    }
    void SetScale(int value) { m_dlg.SetScale(value); }
    void SetCoordSystem(const CString& name) { m_dlg.SetCoordSystem(name); }
    void SetCursorCoord(double x, double y) { m_dlg.SetCursorCoord(x, y); }
    CPaneInfoDlg& GetDlg() { return m_dlg; }

    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC*) override { return FALSE; }

protected:
    int OnCreate() override;

private:
    CPaneInfoDlg m_dlg;
};
