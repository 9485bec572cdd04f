#pragma once
// CPrintEntryDlg "印刷項目": which slice tables of one slip circle to print.
// It makes the circle's slices to learn whether it carries loads (without
// loads there is no surcharge table to print), and on "プレビュー" with an
// item ticked switches the slice report of its stability set on (and the
// other set's and the stability reports off), tells the case the circle
// and runs the print preview; GetOutput then says what the user chose.
#include "dialogs/CommandDlg.h"

class CCase;

class CPrintEntryDlg : public CCommandDlg
{
public:
    enum {
        IDD = 3008,
        IDC_TOTAL = 3157,
        IDC_COORD = 3156,
        IDC_DETAIL = 3158,
        IDC_LOAD = 3159,
        IDC_LIQUID = 3164,
        IDC_ALL_ON = 3167,
        IDC_ALL_OFF = 3168,
    };
    static constexpr int kItems = 5;

    explicit CPrintEntryDlg(CWnd* parent = nullptr);

    using CCommandDlg::SetManageCore;
    // The core, the side (0 left, 1 right), the circle's row of the side's
    // list (from 1) and the stability set.
    void SetManageCore(CManageCore* core, int side, int row, int arc);
    // After IDOK: 0 print, 1 Word output, -1 nothing (the preview was not
    // confirmed).
    int GetOutput() const { return m_nOutput; }
    // The box of a slice item (0 to 4, in the order of the items).
    static int BoxId(int item);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void CheckAll(UINT check);

    CCase* m_pCase = nullptr;
    int m_nSide = 0;
    int m_nRow = 0;
    int m_nArc = 0;
    bool m_bLoad[2] = {false, false};
    int m_nOutput = -1;
};
