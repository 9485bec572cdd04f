#pragma once
// CTeikouDlg: the pile range from the effective resistance. 計算 computes
// the case's Fs and Pr at the planned safety factor and the ranges where
// the mass below resists Pr and 0.7 Pr; the dialog shows the values and
// the slice figure with the resistance curve and the ranges.
#include "framework/ui/dialog/Dialog.h"

namespace arn {

class CCase;
class CConditionList;
class CKuihaniData;

class CTeikouDlg : public CDialog
{
public:
    enum {
        IDD = 9402,
        IDC_PFS = 9431,
        IDC_CALC = 9432,
        IDC_VALUES = 9433,
        IDC_FIGURE = 9434,
    };

    explicit CTeikouDlg(CWnd* parent = nullptr);
    ~CTeikouDlg() override;

    // The plan computed, the site and the case it runs on (none owned).
    void SetData(CKuihaniData* plan, const CConditionList* cl, const CCase* c);
    bool IsCalculated() const { return m_calculated; }
    // The values as the dialog lists them (Fs, Pr and both ranges).
    CString ValuesText() const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnPaint() override;

private:
    void OnCalc();

    CKuihaniData* m_plan = nullptr;
    const CConditionList* m_cl = nullptr;
    const CCase* m_case = nullptr;
    bool m_calculated = false;
};

} // namespace arn
