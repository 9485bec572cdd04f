#pragma once
// CPrintMapInfoDlg "マップの用紙設定": where the printed map sheet lies: the
// print centre, the scale, the sheet size and the orientation. Every edit
// goes into the print settings at once and the map redraws the sheet frame;
// OK keeps scale, sheet and orientation as the defaults of new projects,
// Cancel puts back what it found. It closes with 0x8022 to the main window.
#include "dialogs/CommandDlg.h"
#include "model/PrintInfo.h"
#include "stage/ExpEdit.h"

class CDrawInfo;

// The print centre from a click: rounded half up to 0.0001 m.
double PrintMapRound(double v);

class CPrintMapInfoDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5081,
        WM_CLOSE_DLG = 0x8022,
        IDC_PICTURE = 5084,
        IDC_MOUSE = 5052,
        IDC_X = 5026,
        IDC_Y = 5027,
        IDC_SCREEN_CENTRE = 5242,
        IDC_SCALE = 5189,
        IDC_SHEET = 5186,
        IDC_PORTRAIT = 5187,
        IDC_LANDSCAPE = 5188,
    };
    explicit CPrintMapInfoDlg(CWnd* parent = nullptr);

    using CCommandDlg::SetManageCore;
    // The core and the apply mode (1: live); the sheet is kept for Cancel.
    void SetManageCore(CManageCore* core, int mode);
    // A click on the map while "マウス入力" is ticked moves the centre there
    // (1); otherwise nothing happens (0).
    int LButtonDown(CDrawInfo* di, UINT flags, CPoint pt);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void Apply();
    void OnScreenCentre();
    void OnMouse();
    void ShowPicture();

    CExpEdit m_x;
    CExpEdit m_y;
    int m_nMode = 1;
    int m_bMouse = 0;
    tagPRINTINFO m_saved;
};
