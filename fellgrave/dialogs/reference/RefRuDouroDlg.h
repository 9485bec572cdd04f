#pragma once
// CRefRuDouroDlg: the modal reference on the ru that the road-earthworks
// relation between FL and Δu/σ'v gives: the fixed table of FL ranges and
// their ru, closed by "閉じる" (IDCANCEL).
#include "dialogs/CommandDlg.h"
#include "framework/ui/grid/Spread7.h"

class CRefRuDouroDlg : public CCommandDlg
{
public:
    enum { IDD = 273, IDC_GRID = 1563 };
    explicit CRefRuDouroDlg(CWnd* parent = nullptr);
    ~CRefRuDouroDlg() override;

    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void FillTable();
    void SetGridColors();

    CSpread7 m_grid;
};
