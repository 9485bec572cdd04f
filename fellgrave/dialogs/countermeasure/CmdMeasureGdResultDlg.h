#pragma once
// CCmdMeasureGdResultDlg: the gravel-drain design of the selected
// countermeasure: Rw and Tl with the tabled values that bracket them, the
// a/b read from the design chart and interpolated first in Tl and then in
// Rw, the radius b of the effective circle and the spacing S, and two
// charts of the curves read with the read points. The Tl-interpolated and
// the adopted a/b may be overruled; each edit goes into the countermeasure
// and is recalculated at once. While it is open the core prints the
// gravel-drain report.
#include "countermeasure/PrmMeasureArray.h"
#include "countermeasure/gd/GdChartFigure.h"
#include "countermeasure/gd/GdDesignChart.h"
#include "dialogs/CommandDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

class CPrmAnalyzeArray;
class CPrmMeasure;

class CCmdMeasureGdResultDlg : public CCommandDlg
{
public:
    enum { IDD = 7034, WM_CLOSE_DLG = 0x8202 };
    enum {
        IDC_NAME = 1013,
        IDC_REMARK = 1182,
        IDC_RW_LABEL = 1414,
        IDC_RW_GRID = 1061,
        IDC_TL_LABEL = 1415,
        IDC_TL_GRID = 1062,
        IDC_CHARTS = 1060,
        IDC_CAPTION1 = 1222,
        IDC_CAPTION2 = 1223,
        IDC_FRAME1 = 1220,
        IDC_FRAME2 = 1221,
        IDC_ABTL_LABEL = 1416,
        IDC_EDIT_TL = 1064,
        IDC_ABTL_GRID = 1063,
        IDC_ABRW_LABEL = 1417,
        IDC_EDIT_RW = 1065,
        IDC_ABRW_GRID = 1066,
        IDC_B = 1067,
        IDC_PITCH_LABEL = 1509,
        IDC_FORMULA = 1069,
        IDC_S = 1068,
        IDC_A_LABEL = 1070,
        IDC_A = 1071,
        IDC_INCOMPLETE = 1481,
        IDC_PRINT = 3111
    };

    explicit CCmdMeasureGdResultDlg(CWnd* parent = nullptr);
    ~CCmdMeasureGdResultDlg() override;

    // Binds the core and switches its gravel-drain report on.
    void SetManageCore(CManageCore* core);

    void RecalcGd();
    void SetDlgData();
    void GetDlgData();
    void UpdateLock();
    // The chart panels: their data, painted into the frames.
    void MakeGraphData();
    void DrawGraph(int panel);
    void InvalidateGraphs();
    const GdChartFigure& Graph(int panel) const { return panel == 0 ? m_graph1 : m_graph2; }

    CSpread7& Grid(int id);
    CPrmMeasure* GetMeasure() const { return m_pMeasure; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void SetupGrid(CSpread7& grid, std::initializer_list<const char16_t*> headers, long rows);
    void OnEditCheck(int id);
    void OnCellEdited();
    void OnDeleteKey(CSpread7& grid, bool refill);
    void OnPrint();
    void SetPrintSwitch(int on);

    CPrmMeasureArray* m_pMeasures = nullptr;
    CPrmAnalyzeArray* m_pPoints = nullptr;
    CPrmMeasure* m_pMeasure = nullptr;
    CPrmMeasureArray m_backup;
    CGdDesignChart m_chart;
    GdChartFigure m_graph1;
    GdChartFigure m_graph2;
    CRect m_graphRect;

    CSpread7 m_rwGrid, m_tlGrid, m_abTlGrid, m_abRwGrid;
    CExpEdit m_name, m_remark, m_b, m_s, m_a;
    CExpStatic m_labels[4];
    CExpStatic m_incomplete;
};
