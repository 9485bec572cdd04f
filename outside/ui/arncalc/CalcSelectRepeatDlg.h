#pragma once
// CCalcSelectRepeatDlg: the formula the repeated arcs are computed with:
// the case's own, or one of the formulas of single circles.
#include "framework/ui/dialog/Dialog.h"

namespace arn {

class CRepeateKey;

class CCalcSelectRepeatDlg : public CDialog
{
public:
    enum { IDD = 9023, IDC_FORMULA = 9121 };

    explicit CCalcSelectRepeatDlg(CWnd* parent = nullptr);
    ~CCalcSelectRepeatDlg() override;

    void SetData(const CRepeateKey& key);
    void GetData(CRepeateKey& key) const;
    // With results, another formula asks first: they are cleared.
    void SetConfirmMessage(int resultsExist, const CString& text)
    {
        m_confirm = resultsExist != 0;
        m_confirmText = text;
    }

    // The list's items: item 0 is the case's formula (-1), then the formula
    // indexes a circle can be computed with.
    static int FormulaOfItem(int item);
    static int ItemOfFormula(int formula);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_formula = -1;
    bool m_confirm = false;
    CString m_confirmText;
};

} // namespace arn
