#pragma once
// CTansuiDlg: the ponded slope on the case's designated slip. The reservoir
// rises from the lowest to the highest level of the water-level table and
// falls back, through the levels chosen in the table at their pitches; on
// the way down the water in the slope stays behind by the residual ratio.
// 計算 computes every level on copies of the case and lists the rising and
// the falling steps with Fs and Pr.
#include "framework/ui/grid/Spread7.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/ui/arnplan/PlanDlg.h"

namespace arn {

class CTansuiDlg : public CPlanDlgOf<CTansuiData>
{
public:
    enum {
        IDD = 9474,
        IDC_METHOD = 9651,
        IDC_QUAKE = 9652,
        IDC_PFS_N = 9653,
        IDC_PFS_Q = 9654,
        IDC_KH_UP = 9655,
        IDC_KH_DOWN = 9656,
        IDC_GYAKUSAN = 9657,
        IDC_HOSEI = 9658,
        IDC_LEVELS = 9659,
        IDC_CALC = 9660,
        IDC_RESULT = 9661,
        IDC_DETAIL = 9662,
        IDC_PRINT = 9663, // the report items of the plan
    };
    // The columns of the water-level table.
    enum { kColName = 1, kColWL, kColUpSel, kColUpP, kColDownSel, kColDownP, kColDownRest, kColRestClear };

    explicit CTansuiDlg(CWnd* parent = nullptr);
    ~CTansuiDlg() override;

    // One row of the table as typed (highest, A, B, C, lowest).
    struct Row
    {
        CString wl, upP, downP, downRest;
        bool upSel = false, downSel = false, restClear = false;
    };
    struct Entry
    {
        int method = 0;
        bool quake = false;
        CString pfsN, pfsQ, khUp, khDown, gyakusan, hosei;
        std::array<Row, CTansuiData::kRows> rows;
    };
    // Checks the entries into the plan, or gives the message and leaves
    // the plan as it was.
    static bool Apply(const Entry& e, CTansuiData& plan, CString& message);

    // The step of the result table's active row: its phase (0 rising, 1
    // falling) and its index there; false on a row without a step.
    bool GetActiveStep(int& phase, int& step) const;
    // 詳細: the active row's step becomes the one shown and the case view is
    // asked for its safety-factor detail; nothing without a step.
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
    void UpdateControls() override;

private:
    CSpread7 m_levels;
    CSpread7 m_grid;
};

} // namespace arn
