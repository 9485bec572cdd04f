#pragma once
// CSetUnitDlg: the project's display precision, the rounding rules of the
// slope-stability calculation: whether intermediate values are rounded, the
// decimals and the rounding of the slice forces and of the safety factor,
// and the decimals of the cohesion. Read-only it shows them and changes
// nothing.
#include "dialogs/CommandDlg.h"

class CRounding;

// The choices of the dialog's lists and the rules they stand for.
struct RoundingChoices
{
    // The rounding modes in list order: up, down, half up.
    static CString ModeText(int mode);
    // The row of a number of decimals in a list that starts at first; -1
    // when the list does not hold it.
    static int DigitRow(int digit, int first, int count);
};

class CSetUnitDlg : public CCommandDlg
{
public:
    enum {
        IDD = 272,
        IDC_ENABLED = 273,
        IDC_FORCE_DIGIT = 274,
        IDC_FORCE_MODE = 275,
        IDC_FS_DIGIT = 276,
        IDC_FS_MODE = 277,
        IDC_C_DIGIT = 278,
    };
    explicit CSetUnitDlg(CWnd* parent = nullptr);
    void SetManageCore(CManageCore* core) { m_pManageCore = core; }
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CRounding* Rounding() const;
    bool m_bReadOnly = false;
};
