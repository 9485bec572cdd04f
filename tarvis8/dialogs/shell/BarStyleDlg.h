#pragma once
// CBarStyleDlg: how the toolbars and the docking windows look: standard,
// or custom with flat buttons and grippers (with close, and for docking
// windows maximise, buttons). It edits the three style words it is given.
#include "framework/ui/dialog/Dialog.h"

class CBarStyleDlg : public CDialog
{
public:
    enum {
        IDD = 158,
        IDC_TB_FLAT = 1029,
        IDC_TB_GRIPPER = 1030,
        IDC_TB_CLOSE = 1031,
        IDC_TB_CUSTOM = 1032,
        IDC_TB_STANDARD = 1033,
        IDC_CB_FLAT = 1034,
        IDC_CB_GRIPPER = 1035,
        IDC_CB_CLOSE = 1036,
        IDC_CB_CUSTOM = 1037,
        IDC_CB_STANDARD = 1038,
        IDC_CB_MAXIMISE = 1039,
        IDC_FIXED = 1040,
    };

    CBarStyleDlg(DWORD* fixedWord, DWORD* toolbarWord, DWORD* controlBarWord);
    ~CBarStyleDlg() override;

    // The words OK writes for the check states (custom flags, the three
    // toolbar checks, the four docking checks and "固定する").
    struct Checks
    {
        bool tbCustom = false, tbFlat = false, tbGripper = false, tbClose = false, fixed = false;
        bool cbCustom = false, cbFlat = false, cbGripper = false, cbClose = false, cbMaximise = false;
    };
    static void Apply(const Checks& c, DWORD& fixedWord, DWORD& toolbarWord, DWORD& controlBarWord);
    static Checks FromWords(DWORD fixedWord, DWORD toolbarWord, DWORD controlBarWord);

public:
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void Refresh();
    DWORD* m_pFixed;
    DWORD* m_pToolbar;
    DWORD* m_pControlBar;
};
