#pragma once
// CCmdMeasureScpResultDlg: the modeless, resizable "計算結果" (close 0x81FE)
// of a sand-compaction-pile countermeasure: the pile diameter, the driving
// interval and the adopted replacement ratio (recomputed from the interval
// or the target), whether and by which formula the friction angle of the
// improved ground is derived, and two pages: the replacement data per layer
// and the design strength (N and φ, which may be typed) of the improved
// ground. The choices go into the countermeasure at OK and before printing;
// Cancel restores the case's list. While it is open the core prints the
// sand-compaction-pile report.
//
// CCmdMeasureScpResultChildDlg: one of the two pages; it has no OK or
// Cancel of its own, and Enter moves to the next control outside its grid.
#include "dialogs/countermeasure/CmdMeasureEditDlg.h"
#include "framework/ui/controls/TabCtrl.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpButton.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

#include <array>
#include <memory>

class CCmdMeasureScpResultDlg;
class CDspSprData;
class CPrmMesScp;
class CPrmMesScpRes;

class CCmdMeasureScpResultChildDlg : public CDialog
{
public:
    enum {
        IDD = 7029,
        IDC_SHOW_STRATA_ONLY = 1281,
        IDC_RATIO_GRID = 1129,
        IDC_DISPLAY_GROUP = 1486,
        IDC_SHOW_N = 5399,
        IDC_SHOW_STRATA = 5398,
        IDC_STRENGTH_GRID = 1133,
        IDC_FL_HELP = 5261,
        IDC_N_HELP = 5260,
        IDC_N_GIVEN = 1283,
        IDC_PHI_GIVEN = 1282,
        IDC_DETAIL = 1117,
        IDC_FL_HELP_LABEL = 6911,
        IDC_N_HELP_LABEL = 6912,
        IDC_DENSITY_NOTE = 6913,
    };
    CCmdMeasureScpResultChildDlg(CWnd* parent, CCmdMeasureScpResultDlg* host, int pageIndex);
    ~CCmdMeasureScpResultChildDlg() override;

    void SetManageCore(CManageCore* core, int standardType, CCase* activeCase);
    void RefreshPage();
    // The N and φ typed in the design-strength grid, and its check boxes,
    // into the countermeasure (page 1 only).
    void StoreGrid();
    // Both grids keep their width and take the page's height less 70.
    void FitGrids();
    int GetPageIndex() const { return m_nPage; }
    int GetDisplayFlags() const { return m_nFlags; }
    CSpread7& RatioGrid() { return m_ratioGrid; }
    CSpread7& StrengthGrid() { return m_strengthGrid; }
    // An edited cell of the design-strength grid.
    void OnCellEdited(long col, long row);
    // The Delete key in the design-strength grid.
    void OnDeleteKey();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override { }
    void OnCancel() override { }
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    CPrmMeasure* Measure() const;
    CPrmAnapack* BlockPoint() const;
    CPrmAnapack* StrengthPoint() const;
    void WriteStrengthHeaders(bool useN1);
    void OnStrataOnly();
    void OnDisplay();
    void OnNGiven();
    void OnPhiGiven();
    void OnDetail();
    void OnFlHelp();

    CCmdMeasureScpResultDlg* m_host;
    CManageCore* m_pManageCore = nullptr;
    int m_nStandard = 0;
    CCase* m_pCase = nullptr;
    int m_nFlags = 3;
    int m_nPage;
    CSpread7 m_ratioGrid;
    CSpread7 m_strengthGrid;
    CExpButton m_flHelp, m_nHelp;
};

class CCmdMeasureScpResultDlg : public CCmdMeasureEditDlg
{
public:
    enum {
        IDD = 7028,
        WM_CLOSE_DLG = 0x81FE,
        IDC_NAME = 1013,
        IDC_REMARK = 1182,
        IDC_DS = 1009,
        IDC_INTERVAL = 1033,
        IDC_ADOPTED = 1014,
        IDC_RECOMPUTED = 1331,
        IDC_RECOMPUTED_LABEL = 1011,
        IDC_RECOMPUTED_VALUE = 1010,
        IDC_TARGET = 1332,
        IDC_TARGET_LABEL = 1130,
        IDC_TARGET_VALUE = 1034,
        IDC_NO_PHI = 1039,
        IDC_PHI_FIRST = 1040, // 1040 to 1045, one per formula
        IDC_PHI_LAST = 1045,
        IDC_PHI_HELP = 1328,
        IDC_TAB = 1109,
        IDC_PRINT = 3111,
        IDC_COST = 1448,
    };
    explicit CCmdMeasureScpResultDlg(CWnd* parent = nullptr);
    ~CCmdMeasureScpResultDlg() override;

    // Binds the core, switches its sand-compaction-pile report on and
    // designs the selected countermeasure again.
    void SetManageCore(CManageCore* core);
    CCmdMeasureScpResultChildDlg* GetPage(int index) const { return m_pages[size_t(index)].get(); }
    int GetCurrentPage() const { return m_nCurrentPage; }
    void SelectPage(int index);
    // The no-φ box as the pages show it.
    bool IsNoPhi() const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // The pages follow the tab control.
    void OnResized() override { SizePages(); }

private:
    CPrmMesScp* Block() const;
    void InitPage();
    void SetDlgData();
    void ShowRatio();
    void UpdatePhiEnable();
    void ShowPage();
    void RefreshPage(int index);
    void SizePages();
    void StorePage();
    void SetPrintSwitch(int on);
    void CheckFormula(int formula);
    void OnRatioChoice();
    void OnNoPhi();
    void OnFormula();
    void OnPrint();

    int m_nStandard = 0;
    std::array<std::unique_ptr<CCmdMeasureScpResultChildDlg>, 2> m_pages;
    int m_nCurrentPage = 0;
    CTabCtrl m_tab;
    CExpEdit m_name, m_remark, m_ds, m_interval, m_adopted, m_recomputed, m_target;
    CExpStatic m_recomputedLabel;
    CExpButton m_phiHelp;
};
