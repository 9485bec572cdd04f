#pragma once
// CEstyTankaSubArwWagesDlg: the wage page of the sheet-pile unit prices:
// the wage-condition sets by construction method (name, N-value limit,
// place, machine, splicing) and the current set's wage rows by driving
// length and section type.
#include "dialogs/countermeasure/EstyTankaPage.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpEdit.h"

class CEstyArwWages;
class CEstyJouken;
class CEstyJoukenARW;

class CEstyTankaSubArwWagesDlg : public CEstyTankaPage
{
public:
    enum {
        IDD = 9008,
        IDC_METHOD = 9227,
        IDC_PLACE = 9228,
        IDC_CONT = 9229,
        IDC_NMAX = 9230,
        IDC_MACHINE = 9231,
        IDC_GRID = 9233,
        IDC_METHOD_ADD = 9214,
        IDC_METHOD_DELETE = 9215,
        IDC_METHOD_CHANGE = 9216,
        IDC_ROW_ADD = 9219,
        IDC_ROW_DELETE = 9220,
        IDC_ROW_INSERT = 9221,
    };

    explicit CEstyTankaSubArwWagesDlg(CWnd* parent = nullptr);
    void SetJouken(CEstyJouken* set);
    void SetDlgData();
    void SetGridData();
    void GetDlgData();
    int GetCurrentIndex() const { return m_nCurIdx; }
    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    CEstyArwWages* Current() const;
    void Enable(int id, bool on);
    void ClearFields();
    void OnMethodPicked();
    void OnMethodAdd();
    void OnMethodChange();
    void OnMethodDelete();
    void OnRowAdd();
    void OnRowInsert();
    void OnRowDelete();

    CEstyJouken* m_pJouken = nullptr;
    CEstyJoukenARW* m_pArw = nullptr;
    int m_nCurIdx = 0;
    CComboBox m_method, m_place, m_cont;
    CExpEdit m_nmax, m_machine;
    CSpread7 m_grid;
};
