#pragma once
// CEstyTankaSubARWDlg: the sheet-pile page of the unit-price dialog, a tab
// host with the material page (the steel catalogue with its prices) and the
// wage page (the wage conditions by construction method).
#include "dialogs/countermeasure/EstyTankaPage.h"
#include "dialogs/countermeasure/EstyTankaSubArwWagesDlg.h"
#include "framework/ui/controls/TabCtrl.h"
#include "framework/ui/grid/Spread7.h"

#include <memory>

class CEstyArwSteel;
class CEstyJouken;
class CEstyJoukenARW;

// The material page: one grid row per catalogue row, in catalogue order;
// the section type is shown, not edited.
class CEstyTankaSubArwSteelDlg : public CEstyTankaPage
{
public:
    enum { IDD = 9007, IDC_GRID = 9234 };

    explicit CEstyTankaSubArwSteelDlg(CWnd* parent = nullptr);
    void SetJouken(CEstyJouken* set);
    void SetDlgData();
    void GetDlgData();
    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    CEstyJouken* m_pJouken = nullptr;
    CEstyArwSteel* m_pSteel = nullptr;
    CSpread7 m_grid;
};

class CEstyTankaSubARWDlg : public CEstyTankaPage
{
public:
    enum { IDD = 9006, IDC_TAB = 9232 };

    explicit CEstyTankaSubARWDlg(CWnd* parent = nullptr);
    ~CEstyTankaSubARWDlg() override;

    void SetJouken(CEstyJouken* set);
    void SetDlgData();
    void GetDlgData();
    void ShowTabPage();
    void LayoutPages();
    void SelectTab(int index);
    int GetCurrentTab() const { return m_nCurTab; }
    CEstyTankaSubArwSteelDlg* SteelPage() const { return m_pSteel.get(); }
    CEstyTankaSubArwWagesDlg* WagesPage() const { return m_pWages.get(); }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    CTabCtrl m_tab;
    std::unique_ptr<CEstyTankaSubArwSteelDlg> m_pSteel;
    std::unique_ptr<CEstyTankaSubArwWagesDlg> m_pWages;
    int m_nCurTab = 0;
    bool m_bFirstLayout = true;
    CEstyJouken* m_pJouken = nullptr;
    CEstyJoukenARW* m_pArw = nullptr;
};
