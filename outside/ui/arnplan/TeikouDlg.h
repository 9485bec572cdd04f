#pragma once
// CTeikouDlg: the pile range from the effective resistance. 計算 computes
// the case's Fs and Pr at the planned safety factor and the ranges where
// the mass below resists Pr and 0.7 Pr; the dialog shows the values and
// the slice figure with the resistance curve and the ranges.
#include "outside/ui/arnplan/PlanDlg.h"

namespace arn {

class CKuihaniData;

class CTeikouDlg : public CPlanDlgOf<CKuihaniData>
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

    // The values as the dialog lists them (Fs, Pr and both ranges).
    CString ValuesText() const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnPaint() override;
    bool ApplyEntries(CString& message) override;
    bool KeepEntries(CString& message) override;
    std::function<void()> Snapshot() override;
    void Compute() override;
    void ShowResults() override;
};

} // namespace arn
