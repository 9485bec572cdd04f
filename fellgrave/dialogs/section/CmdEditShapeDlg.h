#pragma once
// CCmdEditShapeDlg: the modeless terrain editor "地形編集" of the active
// case's cross-section: the ground line, the strata boundary lines and the
// water line as point lists, and the section's named loads, each on a tab
// page. The pages change the case in place so that the view shows every
// edit; the editor keeps copies of what they may change and puts them back
// on Cancel. Clicks reach the current page through the editor, which also
// gives the view the neighbours of the rubber band. It closes with 0x81B0
// (1 after OK with a change, 2 otherwise).
#include "dialogs/CommandDlg.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/controls/TabCtrl.h"
#include "framework/ui/controls/ToolTipCtrl.h"
#include "geometry/DPoint.h"
#include "stage/ExpButton.h"
#include "stage/ExpStatic.h"

#include <memory>

class CCase;
class CCmdEditChildDlg;
class CCmdEditChildLoadDlg;
class CPrmCalc;
class CPrmGrid;
class CPrmLoad;
class CPrmSection;

class CCmdEditShapeDlg : public CCommandDlg
{
public:
    enum {
        IDD = 6002,
        WM_CLOSE_DLG = 0x81B0,
        WM_SLOPE_POINT = 0x81B3,
        WM_SLOPE_DELETE = 0x81B4,
        IDC_HELP = 1498,
        IDC_NOTE = 1539,
        IDC_COPY = 6101,
        IDC_TAB = 6102,
        IDC_DATA_CONV = 6116,
        IDC_MOUSE = 6124,
    };
    enum { PAGE_COUNT = 4, PAGE_LOADS = 3 };

    explicit CCmdEditShapeDlg(CWnd* parent = nullptr);
    ~CCmdEditShapeDlg() override;

    // The core and its active case; before the window is created.
    void SetManageCore(CManageCore* core);
    // The slope program owns the section: everything is shown locked.
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }

    // A point on the section for the current page; check: only while the
    // mouse-input box is ticked.
    void SetCmdPos(double x, double y, int shift, int check);
    // The points above and below the current row of a line page while
    // mouse input is on; blank otherwise.
    void GetNeighborPoints(CDPointM& prev, CDPointM& next) const;

    int GetCurrentTab() const { return m_nTab; }
    // Shows the tab's page, as a click on its tab does.
    void SelectTab(int tab);
    CCmdEditChildDlg* LinePage(int tab) const;
    CCmdEditChildLoadDlg* LoadPage() const { return m_pLoadPage.get(); }
    // After an edit of the pages: a section typed from nothing is shown
    // whole, as an imported one is, once its ground line first spans a
    // width; never again in this editing, and not when the drawing range
    // is no longer the untouched one it had.
    void FitWhenFirstShaped();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // The tab grows with the window's height and the buttons keep to its
    // bottom edge; the pages follow the tab.
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

private:
    bool IsMouseChecked() const;
    void RefreshPages();
    void LayoutPages();
    void ShowPage();
    void SaveCopies();
    void RestoreCopies();
    void Redraw() const;
    void OnTabChange();
    void OnMouseInput();
    void OnCopy();
    void OnHelp();
    // "データ互換": an import of outside data takes the place of the case's
    // drawing range, terrain and water line, and the pages show it; Cancel
    // puts back what the case held before.
    void OnDataConv();

    CCase* m_pCase = nullptr;
    bool m_bReadOnly = true;
    bool m_bInitialising = true;
    bool m_bFitWhenShaped = false;
    int m_nTab = 0;
    std::unique_ptr<CPrmSection> m_pSavedSection;
    std::unique_ptr<CPrmGrid> m_pSavedGrid;
    std::unique_ptr<CPrmCalc> m_pSavedCalc;
    std::unique_ptr<CPrmLoad> m_pSavedLoad;
    std::unique_ptr<CCmdEditChildDlg> m_pLinePages[PAGE_LOADS];
    std::unique_ptr<CCmdEditChildLoadDlg> m_pLoadPage;
    CTabCtrl m_tab;
    CExpButton m_copy;
    CExpButton m_help;
    CExpStatic m_note;
    CToolTipCtrl m_tip;
    CResizeManage m_resize;
};
