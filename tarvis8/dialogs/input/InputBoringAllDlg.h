#pragma once
// CInputBoringAllDlg: "ボーリング入力", every boring of the site in one grid,
// one row per boring: its number, drilling depth, X, collar elevation,
// water-level depth, slip-face depth and ten stratum depths. OK rebuilds
// the borings from the rows, empty rows included. The check box asks for
// this dialog whenever a new site is made.
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

namespace arn {
class CConditionList;
} // namespace arn

class CInputBoringAllDlg : public CDialog
{
public:
    enum {
        IDD = 269,
        IDC_GRID = 1411,
        IDC_STARTUP = 1560,
        IDC_ADD = 1541,
        IDC_DELETE = 1540,
    };
    enum { kCols = 16 };

    CInputBoringAllDlg();
    ~CInputBoringAllDlg() override;

    // The condition list whose borings are edited (the program's when not
    // given).
    void SetConditionList(arn::CConditionList* cl) { m_pCl = cl; }
    CSpread7& Grid() { return m_grid; }

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void StyleGrid();
    void LoadBorings();
    void OnAddRow();
    void OnDeleteRow();

    arn::CConditionList* m_pCl = nullptr;
    CSpread7 m_grid;
    int m_bStartup = 0;
};
