#pragma once
// CCmdLiquidDcyArchDlg: the modeless "地盤の変位量" dialog of the building
// standards: for one analysis point at a time τd/σ'z, FL, the cyclic shear
// strain γcy and the displacement Dcy of level 1 and level 2 by depth, with
// the totals; with "γcyを指定" the user enters γcy and Dcy follows at once.
// It works on a working copy, writes a changed point back when the user
// leaves it or prints, and closes with 0x80D8 to the main window: 1 when
// something was written back, else 2. A chart window may accompany it.
#include "dialogs/CommandDlg.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/grid/Spread7.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "stage/ExpButton.h"
#include "stage/ExpEdit.h"

#include <memory>

class CLiquidDcyTable;
class CRefArchGmcyDlg;

class CCmdLiquidDcyArchDlg : public CCommandDlg
{
public:
    enum {
        IDD = 8080,
        WM_CLOSE_DLG = 0x80D8,
        WM_CLOSE_CHART = 0x8320,
        IDC_TOTAL1 = 1128,
        IDC_TOTAL2 = 1129,
        IDC_NAME = 5016,
        IDC_PREV = 5033,
        IDC_NEXT = 5034,
        IDC_CHOOSE = 5046,
        IDC_FL_BOUND = 5134,
        IDC_PRINT = 5137,
        IDC_SOIL = 5398,
        IDC_DISP_N = 5399,
        IDC_TEST = 5400,
        IDC_INP_GMCY = 5401,
        IDC_HELP = 5405,
        IDC_GRID = 5462,
        IDC_CHART = 5463,
        IDC_FL_LABEL = 5473,
        IDC_FL_LABEL2 = 5474,
        IDC_ALL_BORINGS = 5475,
    };
    explicit CCmdLiquidDcyArchDlg(CWnd* parent = nullptr);
    ~CCmdLiquidDcyArchDlg() override;

    void SetManageCore(CManageCore* core);

    CSpread7& Grid() { return m_grid; }
    CSpread7& Total(int level) { return level == 0 ? m_total1 : m_total2; }
    CPrmAnalyzeArray& WorkingCopy() { return m_points; }
    CRefArchGmcyDlg* Chart() const { return m_chart.get(); }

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
    void UpdateButtons();
    void GetGridInput(int layerState);
    void RecalcDcy();
    bool ApplyPoint();
    void MovePoint(int step);
    void OnChoosePoint();
    void OnLayerSwitch();
    void OnGmcySwitch();
    void OnShowChart();
    void OnPrint();
    void OnCellChange(long col, long row);
    void OnKeyDown(short& key);
    void UpdateCrossLine(long col, long row);
    bool Checked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }
    CPrmAnapack* Shown() const { return m_points.GetSelAnalyze(); }

    int m_nType = 3;
    CPrmAnalyzeArray m_points;
    bool m_bWritten = false;
    std::unique_ptr<CLiquidDcyTable> m_table;
    std::unique_ptr<CRefArchGmcyDlg> m_chart;
    CExpEdit m_name;
    CExpEdit m_flBound;
    CExpButton m_help;
    CSpread7 m_grid;
    CResizeManage m_resize;
    CSpread7 m_total1;
    CSpread7 m_total2;
};
