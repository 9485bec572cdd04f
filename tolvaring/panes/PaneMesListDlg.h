#pragma once
// CPaneMesListDlg: the draw-item page of the list pane: one check box per
// draw item that the user may switch. A tick goes to the main window as
// 0x8019 (item, state); the frame's presets set the boxes back.
#include "framework/ui/controls/Button.h"
#include "framework/ui/dialog/Dialog.h"

#include <array>

class CPaneMesListDlg : public CDialogEx
{
public:
    enum { IDD = 456, IDC_DETAIL = 1193 };
    static constexpr int kItems = 19;
    static constexpr int IDC_VALUE = 1180; // the value box, items 14 and 13

    CPaneMesListDlg();
    ~CPaneMesListDlg() override;

    // The control of a draw item; 0 for the items without a box.
    static int ControlOf(int item);
    void SetEnables(const std::array<bool, kItems>& enables);
    void SetChecks(const std::array<bool, kItems>& checks);
    // Labels the value box for value kind 0 FL, 1 ru, 2 RL.
    void SetValueKind(int kind);
    // The box's state after a tick, sent to the main window.
    void OnItemClicked(int id);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
};
