#pragma once
// CInputSlideFaceStrengthDlg: "すべり面強度 Cφ指定方法", one button per
// strength method of a slip-face segment; the designated pairs can be
// chosen only when both their values are given. The dialog opens where the
// previous one was closed.
#include "framework/Rect.h"
#include "framework/ui/dialog/Dialog.h"

namespace arn {
class CConditionList;
} // namespace arn

class CInputSlideFaceStrengthDlg : public CDialog
{
public:
    enum {
        IDD = 219,
        IDC_REVERSE = 1105,
        IDC_REVERSE_C0 = 1108,
        IDC_STRATUM = 1106,
        IDC_STRATUM_C0 = 1109,
        IDC_DESIGNATED1 = 1107,
        IDC_DESIGNATED2 = 1110,
        IDC_SET_DESIGNATED = 1112,
        IDC_C1 = 1122,
        IDC_C2 = 1123,
        IDC_PHI1 = 1124,
        IDC_PHI2 = 1125,
        IDC_APPLY_ALL = 1126,
    };
    // The button of each method code 0 to 5.
    static constexpr int kButtons[6]
        = {IDC_REVERSE, IDC_REVERSE_C0, IDC_STRATUM, IDC_STRATUM_C0, IDC_DESIGNATED1, IDC_DESIGNATED2};

    CInputSlideFaceStrengthDlg();
    ~CInputSlideFaceStrengthDlg() override;

    void SetMethod(int method) { m_nMethod = method; }
    // The condition list's designated strengths (required).
    void SetSpecifiedStrength(const arn::CConditionList* settings) { m_pSpecified = settings; }
    int GetMethod() const { return m_nMethod; }
    BOOL IsApplyAll() const { return m_bApplyAll; }
    BOOL DestroyWindow() override;

    // The window place kept for the next dialog of the run.
    static CRect& SavedRect();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    const arn::CConditionList* m_pSpecified = nullptr;
    int m_nMethod = -1;
    BOOL m_bApplyAll = FALSE;
};
