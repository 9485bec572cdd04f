#pragma once
// CCmdCalcCondDlg: the modal "計算条件の詳細設定" of the active case's
// stability calculation: the maximum slice width and what a negative N - U
// of a slice becomes. It edits a copy of the case's conditions and writes it
// back only on an OK that changed something (IDOK); otherwise it ends with
// IDCANCEL. Locked (conditions owned by the slope program) it only shows
// them, with a red note and a single "閉じる".
#include "dialogs/CommandDlg.h"
#include "stability/PrmCalc.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

class CCase;

class CCmdCalcCondDlg : public CCommandDlg
{
public:
    enum {
        IDD = 7017,
        IDB_SLICE_WIDTH = 7016,
        IDC_PICTURE = 7177,
        IDC_WIDTH = 7178,
        IDC_NU_KEEP = 7179,
        IDC_NU_ZERO = 7180,
        IDC_NOTE = 1540,
    };
    explicit CCmdCalcCondDlg(CWnd* parent = nullptr);
    ~CCmdCalcCondDlg() override;

    // The core and its active case.
    void SetManageCore(CManageCore* core);
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }

    // The treatment of a negative N - U the radio buttons stand for: 0 keep,
    // 1 zero, -1 neither checked.
    static int NuSetting(bool keep, bool zero) { return keep ? 0 : zero ? 1 : -1; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override { EndDialog(IDCANCEL); }
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    CCase* m_pCase = nullptr;
    CPrmCalc m_calc;
    bool m_bReadOnly = false;
    CExpEdit m_width;
    CExpStatic m_note;
};
