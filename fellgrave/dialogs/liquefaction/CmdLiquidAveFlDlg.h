#pragma once
// CCmdLiquidAveFlDlg: the modal "平均FL" dialog of the selected analysis
// point: the per-layer averages of FL that the core computed, with the
// depth rows they come from on request, and with "平均FL指定" the user's own
// averages. It edits a working copy; IDOK when it wrote the points back
// into the core (and told the main window the document changed).
#include "dialogs/CommandDlg.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/grid/Spread7.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "stage/ExpButton.h"
#include "stage/ExpEdit.h"

#include <memory>

class CLiquidAveFlTable;

class CCmdLiquidAveFlDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5368,
        IDC_NAME = 5016,
        IDC_GRID = 5396,
        IDC_SOIL = 5398,
        IDC_DISP_N = 5399,
        IDC_TEST = 5400,
        IDC_INP_FL = 5404,
        IDC_HELP_BOUNDARY = 5405,
        IDC_HELP_AVERAGE = 5430,
    };
    explicit CCmdLiquidAveFlDlg(CWnd* parent = nullptr);
    ~CCmdLiquidAveFlDlg() override;

    void SetManageCore(CManageCore* core);

    CSpread7& Grid() { return m_grid; }
    CPrmAnalyzeArray& WorkingCopy() { return m_points; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

private:
    void InitLayout();
    void RefreshGrid();
    void GetGridInput(int showN);
    void OnDispN();
    void OnInpFl();
    void OnCellChange(long col, long row);
    void OnKeyDown(short& key);
    bool Checked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }

    int m_nType = 0;
    CPrmAnalyzeArray m_points;
    bool m_bChanged = false;
    std::unique_ptr<CLiquidAveFlTable> m_table;
    CExpEdit m_name;
    CExpButton m_helpBoundary;
    CExpButton m_helpAverage;
    CSpread7 m_grid;
    CResizeManage m_resize;
};
