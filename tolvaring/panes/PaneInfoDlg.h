#pragma once
// CPaneInfoDlg: the body of the information pane: by display mode the
// cursor's plane coordinates, the coordinate zone and a selector of the map
// scale or of the staff length, with the view-mode and mouse-help buttons.
// Its choices go to the main window as messages.
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "stage/ExpButton.h"

class CPaneInfoDlg : public CDialogEx
{
public:
    enum {
        IDD = 405,
        IDC_GUIDE = 1101,
        IDC_SELECTOR = 1102,
        IDC_X = 1105,
        IDC_Y = 1106,
        IDC_ZONE = 1107,
        IDC_MOUSE_HELP = 1130,
        IDC_VIEW_MODE = 1133,
        IDC_SPARE = 1135,
    };
    static constexpr int kStaffs[5] = {10, 25, 50, 75, 100};

    CPaneInfoDlg();
    ~CPaneInfoDlg() override;

    void Configure(int mode, int stage, bool buttonEnabled, int phase, int measureType);
    void SetScale(int value);
    void SetCoordSystem(const CString& name);
    void SetCursorCoord(double x, double y);
    // Switches the mode and tells the main window (0x801B).
    void SwitchMode(int mode);

    int GetMode() const { return m_mode; }
    CComboBox& GetSelector() { return m_selector; }
    CExpButton& GetViewModeButton() { return m_viewMode; }
    // A new entry chosen in the selector.
    void OnSelectorChanged();
    void OnViewModeButton();

    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override { }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    bool IsStaffMode() const;
    void FillSelector();
    void UpdateVisibility();
    void MarkViewMode();
    void Layout();

    CComboBox m_selector;
    CExpButton m_mouseHelp;
    CExpButton m_viewMode;
    int m_mode = -1;
    int m_stage = 0;
    bool m_buttonEnabled = false;
    int m_phase = 0;
    int m_measureType = 0;
};
