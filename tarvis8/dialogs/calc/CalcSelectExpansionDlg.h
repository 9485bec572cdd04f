#pragma once
// CCalcSelectExpansionDlg: the calculation formula (0-11) of each case of
// the designated-slip calculation. "次へ" takes the choices into the cases
// and goes on to the calculation (step 1); cancelling gives -1.
#include "framework/ui/dialog/Dialog.h"

#include <QPointer>

#include <vector>

class QTableWidget;

namespace arn {
class CCase;
class CConditionList;
} // namespace arn

class CCalcSelectExpansionDlg : public CDialog
{
public:
    enum { IDD = 145, IDC_TABLE = 1000, IDC_NEXT = 1001 };

    CCalcSelectExpansionDlg();
    ~CCalcSelectExpansionDlg() override;

    void SetData(const std::vector<arn::CCase*>& cases, arn::CConditionList* cl);
    // The formula chosen for case i (the case's own until changed).
    std::vector<int>& Formulas() { return m_formulas; }
    // Runs the dialog; the next step its buttons set, -1 when none did.
    int ShowModal();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;

private:
    void OnNext();

    std::vector<arn::CCase*> m_cases;
    std::vector<int> m_formulas;
    int m_nNext = -1;
    QPointer<QTableWidget> m_table;
};
