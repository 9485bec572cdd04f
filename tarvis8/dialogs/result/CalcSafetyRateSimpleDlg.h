#pragma once
// CCalcSafetyRateSimpleDlg: "安全率の計算結果", the designated-slip result
// of the simple mode. It computes Fs and Pr of every case that can be
// computed, keeps each result pending, and shows the active case's normal
// and seismic Fs, planned Fs and Pr; a typed planned Fs computes that case
// again. "印刷" opens the result list; "閉じる" saves the pending results
// and ends the command (-1); the close box goes back to the formula
// choice (0).
#include "dialogs/result/SafetyRateSimpleFill.h"
#include "framework/ui/dialog/Dialog.h"
#include "outside/ui/vcontrols/V_Edit.h"

#include <memory>
#include <vector>

class CCalcSafetyRateSimpleDlg : public CDialog
{
public:
    enum {
        IDD = 278,
        IDC_TITLE = 1351,
        IDC_SITE = 1344,
        IDC_LINE = 1345,
        IDC_REMARKS = 1346,
        IDC_CASE = 1352,
        IDC_FS = 1337,
        IDC_PFS = 1341,
        IDC_PR = 1338,
        IDC_PR_UNIT = 1342,
        IDC_FS_Q = 1339,
        IDC_PFS_Q = 1349,
        IDC_PR_Q = 1340,
        IDC_FS_Q_LABEL = 1347,
        IDC_PFS_Q_LABEL = 1350,
        IDC_PR_Q_LABEL = 1348,
        IDC_PR_Q_UNIT = 1343,
        IDC_PRINT = 1214,
        IDC_CLOSE = 1025,
        ID_COMMIT = 1026,
    };
    // The edits in the order of CSafetyRateSimpleFill's fields.
    static const int kFieldIds[CSafetyRateSimpleFill::kFieldCount];

    explicit CCalcSafetyRateSimpleDlg(CWnd* parent = nullptr);
    ~CCalcSafetyRateSimpleDlg() override;

    void SetCases(const std::vector<arn::CCase*>& cases, arn::CConditionList* cl);
    // Runs the dialog: -1 when closed with "閉じる", else 0.
    int Execute();

    // The cases left after the check at opening, in order.
    const std::vector<arn::CCase*>& GetCases() const { return m_cases; }
    CV_Edit& Field(int field) { return m_edits[field]; }
    // A planned Fs committed in the normal (0) or seismic (1) edit.
    void OnPFs(int seismic);

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnDestroy() override;

private:
    void Prepare();
    void ShowValues();
    void Close(int code);

    std::vector<arn::CCase*> m_cases;
    std::vector<std::unique_ptr<arn::CSliceList>> m_lists;
    arn::CConditionList* m_pCl = nullptr;
    int m_nFormula = 0, m_nTansui = 0, m_nJanbu = 0, m_nShinJanbu = 0;
    bool m_bSeismic = false;
    int m_nEnd = 0;
    int m_nSavedRound = 0;
    CV_Edit m_edits[CSafetyRateSimpleFill::kFieldCount];
};
