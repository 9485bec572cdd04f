#pragma once
// CCmdMeasureArwSelectDlg: the modeless "鋼矢板の選択" (close 0x8214) of the
// selected sheet-pile wall on three pages: the section chosen from the
// project's steel catalogue, the corrosion conditions that reduce its I and
// Z, and the allowable stress, displacement and elastic modulus. The pages
// are read at OK, which refuses corrosion allowances that give no η; OK
// without a change closes as Cancel, Cancel restores the countermeasure.
#include "dialogs/countermeasure/CmdMeasureEditDlg.h"
#include "framework/ui/controls/TabCtrl.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

#include <array>
#include <memory>

class CEstyArwSteel;
class CPrmMesArw;
struct tagMARW_STEEL;

// One page: a child dialog without OK or Cancel of its own, where Enter
// moves to the next control. It works on the selected countermeasure.
class CCmdMeasureArwSelectPage : public CDialog
{
public:
    CCmdMeasureArwSelectPage(UINT idd, CWnd* parent);
    virtual void SetManageCore(CManageCore* core);
    virtual void SetDlgData() = 0;
    virtual void GetDlgData() = 0;
    // The page lets go of the countermeasure: a focus lost while the host
    // closes must not write into a list that was put back.
    void Detach() { m_pMeasure = nullptr; }

protected:
    void OnOK() override { }
    void OnCancel() override { }
    BOOL PreTranslateMessage(MSG* msg) override;
    // Enter on a grid belongs to the grid.
    virtual bool GridHasFocus() const { return false; }
    // The wall of the selected countermeasure; null without one.
    CPrmMesArw* Wall() const;
    // The active estimate set's catalogue; null without a core.
    CEstyArwSteel* Catalogue() const;
    void InitLabels(std::initializer_list<CExpStatic*> labels);
    void Enable(int id, bool on);

    CManageCore* m_pManageCore = nullptr;
    CPrmMeasure* m_pMeasure = nullptr;
};

// The catalogue list: one row per section with a tick for the chosen one.
class CCmdMeasureArwSelectSelDlg : public CCmdMeasureArwSelectPage
{
public:
    enum { IDD = 7063, IDC_GRID = 1313, IDC_HIDE = 1375 };
    explicit CCmdMeasureArwSelectSelDlg(CWnd* parent = nullptr);
    void SetDlgData() override;
    void GetDlgData() override;
    void SetGridData();
    CSpread7& Grid() { return m_grid; }
    // The catalogue rows in grid order (row r is entry r - 1).
    const std::vector<tagMARW_STEEL*>& Rows() const { return m_rows; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    bool GridHasFocus() const override;

private:
    void OnCheckClicked(long col, long row, short state);
    void PaintRow(long row, COLORREF colour);

    CSpread7 m_grid;
    std::vector<tagMARW_STEEL*> m_rows;
    bool m_busy = true;
};

// The allowable stress, the allowable displacement and the elastic modulus.
class CCmdMeasureArwSelectSetDlg : public CCmdMeasureArwSelectPage
{
public:
    enum {
        IDD = 7065,
        IDC_DELTA_REF = 1385,
        IDC_SIGMA_REF = 1386,
        IDC_E_REF = 1387,
        IDC_DELTA_CHECK = 1388,
        IDC_E = 1389,
        IDC_GRADE = 1390,
        IDC_SIGMA = 1391,
        IDC_DELTA = 1392,
        IDC_DELTA_TITLE = 1393,
        IDC_DELTA_LABEL = 1394,
        IDC_DELTA_EQUALS = 1395,
        IDC_DELTA_UNIT = 1396,
    };
    explicit CCmdMeasureArwSelectSetDlg(CWnd* parent = nullptr);
    void SetDlgData() override;
    void GetDlgData() override;
    void UpdateEnable();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void OnSigmaReference();

    CExpEdit m_grade, m_sigma, m_delta, m_e;
    CExpStatic m_sigmaLabel, m_sigmaUnit, m_deltaLabel, m_eUnit;
};

class CCmdMeasureArwSelectDlg : public CCmdMeasureEditDlg
{
public:
    enum { IDD = 7062, WM_CLOSE_DLG = 0x8214, IDC_NAME = 1013, IDC_REMARK = 1182, IDC_TAB = 1374 };
    enum { PAGE_LIST = 0, PAGE_CORROSION = 1, PAGE_VALUES = 2 };

    explicit CCmdMeasureArwSelectDlg(CWnd* parent = nullptr);
    ~CCmdMeasureArwSelectDlg() override;

    void SetManageCore(CManageCore* core);
    CCmdMeasureArwSelectPage* GetPage(int index) const { return m_pages[size_t(index)].get(); }
    int GetCurrentPage() const { return m_nCurrentPage; }
    void SelectPage(int index);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void ShowPage();
    void DetachPages();

    std::array<std::unique_ptr<CCmdMeasureArwSelectPage>, 3> m_pages;
    int m_nCurrentPage = 0;
    CTabCtrl m_tab;
    CExpEdit m_name, m_remark;
};
