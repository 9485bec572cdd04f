#pragma once
// CPaneArnFlowDlg: the body of the flow pane: the two stage buttons, the
// current stage's step dialog in the band between them, and a scroll bar
// for a step dialog taller than the band.
#include "framework/ui/controls/ScrollBar.h"
#include "framework/ui/controls/Static.h"
#include "framework/ui/dialog/Dialog.h"
#include "panes/FlowArnStageDlg.h"
#include "stage/ExpButton.h"

#include <array>

class CCaseArray;

class CPaneArnFlowDlg : public CDialogEx
{
public:
    enum { IDD = 476, IDC_STAGE1 = 1000, IDC_STAGE2 = 1001, IDC_SCROLL = 1005, IDC_HOST = 1103 };
    static constexpr int kLineStep = 20;
    static constexpr int kPageStep = 100;

    CPaneArnFlowDlg();
    ~CPaneArnFlowDlg() override;

    // The window told of presses (the pane).
    void SetNotifyWnd(CWnd* wnd) { m_pNotify = wnd; }
    // Shows the stage as a press does, without the message.
    void SetStage(int stage);
    int GetStage() const { return m_stage; }
    // A press of stage button 0 or 1.
    void PressStage(int stage);
    void SetStage1Cases(const CCaseArray* cases) { m_stage1.SetCases(cases); }
    void SetStage2Cases(const CCaseArray* cases) { m_stage2.SetCases(cases); }

    CFlowArnStageDlg& GetStepDlg(int stage);
    CExpButton& GetStageButton(int stage) { return m_stageButtons[size_t(stage)]; }
    CScrollBar& GetScrollBar() { return m_scroll; }
    int GetSavedPos(int stage) const { return m_pos[size_t(stage)]; }

    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    BOOL OnEraseBkgnd(CDC*) override { return FALSE; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void Layout();
    void ShowStage();
    CRect HostRect() const;
    void ScrollTo(int pos);

    std::array<CExpButton, 2> m_stageButtons;
    CScrollBar m_scroll;
    CStatic m_host;
    CFlowArnStage1Dlg m_stage1;
    CFlowArnStage2Dlg m_stage2;
    CWnd* m_pNotify = nullptr;
    int m_stage = 0;
    std::array<int, 2> m_height {};
    std::array<int, 2> m_pos {};
};
