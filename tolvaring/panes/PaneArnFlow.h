#pragma once
// CPaneArnFlow: the left docking pane "フロー": the workflow's two stages
// and their steps (CPaneArnFlowDlg fills it).
#include "framework/ui/doc/DockablePane.h"
#include "panes/PaneArnFlowDlg.h"

class CCaseArray;

class CPaneArnFlow : public CDockablePane
{
public:
    CPaneArnFlow();
    ~CPaneArnFlow() override;

    void SetStage(int stage) { m_dlg.SetStage(stage); }
    void SetStage1Cases(const CCaseArray* cases) { m_dlg.SetStage1Cases(cases); }
    void SetStage2Cases(const CCaseArray* cases) { m_dlg.SetStage2Cases(cases); }
    CPaneArnFlowDlg& GetDlg() { return m_dlg; }

    void OnSize(UINT type, int cx, int cy) override;
    void OnContextMenu(CWnd*, CPoint) override { }
    void OnParentNotify(UINT message, LPARAM lParam) override;

protected:
    int OnCreate() override;

private:
    CPaneArnFlowDlg m_dlg;
};
