#pragma once
// The step dialogs of the flow pane: one column of step buttons per stage
// on a light-green ground. A press marks the step and sends its workflow
// message to the main window.
#include "framework/GdiObject.h"
#include "framework/ui/dialog/Dialog.h"
#include "stage/ExpButton.h"

#include <memory>
#include <vector>

class CCaseArray;

class CFlowArnStageDlg : public CDialogEx
{
public:
    struct Step
    {
        int id;
        const char16_t* text;
        UINT message;
        int y; // dialog units
        bool hidden;
    };

    CFlowArnStageDlg(UINT templateId, std::vector<Step> steps);
    ~CFlowArnStageDlg() override;

    // The window told of every press before the step's message goes out.
    void SetNotifyWnd(CWnd* wnd) { m_pNotify = wnd; }
    // Enables, relabels or hides steps from the active case.
    virtual void SetCases(const CCaseArray* cases) = 0;

    void PressStep(int index);
    // Marks the step under the cursor; -1 none.
    void SetHover(int index);
    int GetStepCount() const { return int(m_buttons.size()); }
    CExpButton& GetStepButton(int index) { return *m_buttons[size_t(index)]; }
    int IndexOf(int id) const;

    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    std::vector<Step> m_steps;
    std::vector<std::unique_ptr<CExpButton>> m_buttons;
    CBrush m_brush;
    CWnd* m_pNotify = nullptr;
};

class CFlowArnStage1Dlg : public CFlowArnStageDlg
{
public:
    enum { IDD = 474 };
    CFlowArnStage1Dlg();
    // The terrain steps only for a case whose view kind is 0.
    void SetCases(const CCaseArray* cases) override;
};

class CFlowArnStage2Dlg : public CFlowArnStageDlg
{
public:
    enum { IDD = 475 };
    CFlowArnStage2Dlg();
    // By the value kind: FL and ru have the boundary step; RL relabels
    // the value step.
    void SetCases(const CCaseArray* cases) override;
};
