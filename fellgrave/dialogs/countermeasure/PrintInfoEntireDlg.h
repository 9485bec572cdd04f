#pragma once
// CPrintInfoEntireDlg "印刷項目": for which earthquake levels the judgement
// list is printed, when the project offers more than one. What each box
// stands for depends on the design standard (PrintLevelBoxes); OK writes
// the level switches of the print settings, Cancel puts back those found.
#include "dialogs/CommandDlg.h"
#include "model/PrintInfo.h"

#include <array>

class CPrmQuake;

// The boxes of the level choice for one design standard: each box's text,
// the level switch it stands for (-1: none), whether it is shown and
// whether the project offers that level.
struct PrintLevelBoxes
{
    struct Box
    {
        const char16_t* text = nullptr; // null: the dialog's own text
        int level = -1;
        bool shown = true;
        bool offered = true;
    };
    std::array<Box, 3> boxes;

    static PrintLevelBoxes For(const CPrmQuake& quake);
    // The level switches for the ticks; all cleared but the ticked boxes'.
    void Write(const std::array<bool, 3>& ticked, int (&level)[4]) const;
};

class CPrintInfoEntireDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5371,
        IDC_LEVEL_A = 5425,
        IDC_LEVEL_B = 5426,
        IDC_LEVEL_C = 5427,
    };
    explicit CPrintInfoEntireDlg(CWnd* parent = nullptr);

    using CCommandDlg::SetManageCore;
    // The core and the print flag (1: the batch print, which prints at
    // once; 0: a preview follows); the level switches are kept for Cancel.
    void SetManageCore(CManageCore* core, int print);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    int m_nPrint = 0;
    tagPRINTINFO m_saved;
    PrintLevelBoxes m_boxes;
};
