#pragma once
// CTakuchiDlg: the residential-land method (two-dimensional method of
// slices) of a case. 計算 computes the case about the moment centre with
// Kh and the formula into a new result set; the sets are listed, the last
// one active.
#include "framework/ui/grid/Spread7.h"
#include "outside/ui/arnplan/PlanDlg.h"

namespace arn {

class CTakuchiData;

class CTakuchiDlg : public CPlanDlgOf<CTakuchiData>
{
public:
    enum {
        IDD = 9403,
        IDC_XO = 9441,
        IDC_YO = 9442,
        IDC_KH = 9443,
        IDC_FELLENIUS = 9444,
        IDC_MODIFIED = 9445,
        IDC_PFS_N = 9446,
        IDC_PFS_Q = 9447,
        IDC_CALC = 9448,
        IDC_RESULT = 9449,
        IDC_DETAIL = 9450,
        IDC_PRINT = 9451, // the report items of the plan
    };

    explicit CTakuchiDlg(CWnd* parent = nullptr);
    ~CTakuchiDlg() override;

    struct Entry
    {
        CString xo, yo, kh, pfsN, pfsQ;
        int formula = 10;
    };
    // Checks the entries into the plan, or gives the message and leaves it.
    static bool Apply(const Entry& e, CTakuchiData& plan, CString& message);
    // 詳細: the result set on the active row becomes the active one and the
    // case view is asked for its safety-factor detail; nothing on a row
    // without a set.
    void OnDetail();
    void OnPrintItems();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    bool ApplyEntries(CString& message) override;
    bool KeepEntries(CString& message) override;
    std::function<void()> Snapshot() override;
    void Compute() override;
    void ShowResults() override;

private:
    CSpread7 m_grid;
};

} // namespace arn
