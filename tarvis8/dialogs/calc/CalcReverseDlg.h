#pragma once
// CCalcReverseDlg: the designated-slip calculation of the chosen cases: each
// case is computed with its formula, its result is stored with the site's
// results, and the table shows the case name, Fs and Pr (the seismic ones
// when the first case computes that state). A C,φ set of the site can be
// chosen and given to cases picked from the list ("選択計算"). "戻る" goes
// back to the formula choice (step 0); closing ends the command (step 2).
#include "framework/ui/dialog/Dialog.h"

#include <vector>

namespace arn {
class CCase;
class CConditionList;
} // namespace arn

class CCalcReverseDlg : public CDialog
{
public:
    enum { IDD = 184, IDC_TABLE = 1000, IDC_BACK = 1001, IDC_CF = 1002, IDC_SELECT_CALC = 1027 };

    CCalcReverseDlg();
    ~CCalcReverseDlg() override;

    void SetCases(const std::vector<arn::CCase*>& cases, arn::CConditionList* cl);
    // Computes the cases, runs the dialog and gives the next step.
    int Execute();
    // Computes every case into its results and the pending result store.
    void Calculate();
    // The C,φ sets offered (their indexes in the condition list).
    const std::vector<int>& GetSets() const { return m_sets; }
    // "選択計算": the cases chosen for the set at the combo's place are
    // given it and computed; the site is marked modified.
    void OnSelectCalc();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;

private:
    void FillTable();
    void Compute(const std::vector<arn::CCase*>& cases);

    std::vector<arn::CCase*> m_cases;
    std::vector<int> m_sets;
    arn::CConditionList* m_pCl = nullptr;
    int m_nNext = 2;
};
