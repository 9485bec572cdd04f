#pragma once
// CCalcSelectRepeatDlg: the calculation settings of the repeated arcs: the
// formula (the case's own, or one of the formulas of single circles), the
// states computed (normal, normal and seismic, seismic) with the seismic
// coefficient, and the planned safety factors of both states.
#include "framework/ui/dialog/Dialog.h"
#include "outside/ui/vcontrols/V_Edit.h"

#include <array>

namespace arn {

class CRepeateKey;

class CCalcSelectRepeatDlg : public CDialog
{
public:
    enum {
        IDD = 9023,
        IDC_FORMULA = 9121,
        IDC_QUAKE_NORMAL = 9122,
        IDC_QUAKE_BOTH = 9123,
        IDC_QUAKE_SEISMIC = 9124,
        IDC_KH = 9125,
        IDC_PFS_N = 9126,
        IDC_PFS_Q = 9127,
        IDC_KH_TEXT = 9128,
        IDC_PFS_Q_TEXT = 9129,
    };

    explicit CCalcSelectRepeatDlg(CWnd* parent = nullptr);
    ~CCalcSelectRepeatDlg() override;

    // The key's formula and seismic mode.
    void SetData(const CRepeateKey& key);
    void GetData(CRepeateKey& key) const;
    // The case's seismic coefficient and planned safety factors (normal,
    // seismic; -9e32 blank), which the circles are computed with.
    void SetCaseValues(double kh, const std::array<double, 2>& pfs);
    double GetKh() const { return m_kh; }
    const std::array<double, 2>& GetPFs() const { return m_pfs; }
    // OK took another setting than the dialog was given.
    bool IsModified() const { return m_bModified; }
    // With results, a changed setting asks first: they are cleared.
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
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int CheckedQuake() const;
    // The seismic coefficient is asked for only with a seismic state.
    void EnableKh();

    int m_formula = -1;
    int m_quake = 0;
    double m_kh = 0.0;
    std::array<double, 2> m_pfs {-9e32, -9e32};
    bool m_confirm = false;
    bool m_bModified = false;
    CString m_confirmText;
    CV_Edit m_khEdit;
    std::array<CV_Edit, 2> m_pfsEdit;
};

} // namespace arn
