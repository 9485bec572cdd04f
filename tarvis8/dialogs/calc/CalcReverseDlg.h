#pragma once
// CCalcReverseDlg: the designated-slip calculation of the chosen cases: each
// case is computed with its formula, its result is stored with the site's
// results, and the table shows the case name, Fs and Pr (the seismic ones
// when the first case computes that state). "戻る" goes back to
// the formula choice (step 0); closing ends the command (step 2).
#include "framework/ui/dialog/Dialog.h"

#include <vector>

namespace arn {
class CCase;
class CConditionList;
} // namespace arn

class CCalcReverseDlg : public CDialog
{
public:
    enum { IDD = 184, IDC_TABLE = 1000, IDC_BACK = 1001 };

    CCalcReverseDlg();
    ~CCalcReverseDlg() override;

    void SetCases(const std::vector<arn::CCase*>& cases, arn::CConditionList* cl);
    // Computes the cases, runs the dialog and gives the next step.
    int Execute();
    // Computes every case into its results and the pending result store.
    void Calculate();

protected:
    // The simple mode's result dialog is this one under its own template.
    explicit CCalcReverseDlg(UINT templateId);
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;

private:
    std::vector<arn::CCase*> m_cases;
    arn::CConditionList* m_pCl = nullptr;
    int m_nNext = 2;
};

// CCalcSafetyRateSimpleDlg: the designated-slip result of the simple mode,
// the same table and steps under the simple mode's dialog.
class CCalcSafetyRateSimpleDlg : public CCalcReverseDlg
{
public:
    enum { IDD = 278 };
    CCalcSafetyRateSimpleDlg()
        : CCalcReverseDlg(IDD)
    {
    }
};
