#pragma once
// CRefMeasureArwSelectIzDlg: the modal "腐食代、継手効率" of the sheet-pile
// selection: the table of corrosion allowance and joint efficiency of I and
// Z by calculation, with the efficiencies of the row that applies marked.
// "代入" hands back the corrosion modes and efficiencies of both groups:
// the first group's always, the second group's of the marked row (row 2 or
// 3, or row 4 for a hat-type section, whose joints need no reduction).
//
// CRefArwIzTable is its table on a grid: the fixed cells, the colours, the
// marking of a row and the values of the row that applies.
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/Spread7.h"

class CRefArwIzTable
{
public:
    CRefArwIzTable(CSpread7* grid, int hatType)
        : m_grid(grid)
        , m_hat(hatType != 0)
    {
    }

    // The texts, spans and colours, with the row that applies marked.
    void Init();
    // Marks the row that applies for a chosen row: 4 for a hat type, else
    // the row clamped to 2..3.
    void Highlight(long row);
    // The row whose efficiencies "代入" hands back for the active row.
    long ChosenRow(long activeRow) const;
    // A cell as a number; blank when empty.
    double Value(long col, long row) const;

private:
    CSpread7* m_grid;
    bool m_hat;
};

class CRefMeasureArwSelectIzDlg : public CDialog
{
public:
    enum { IDD = 7069, IDC_GRID = 1066 };
    explicit CRefMeasureArwSelectIzDlg(CWnd* parent = nullptr);
    ~CRefMeasureArwSelectIzDlg() override;

    CSpread7& Grid() { return m_grid; }

    // Set by the opener before DoModal: the chosen section is 10H or 25H.
    int m_nHatType = 0;
    // Handed back on "代入".
    int m_nCorrosion1 = 0; // "無視"
    double m_dEff1;
    int m_nCorrosion2 = 1; // "考慮"
    double m_dEffI;
    double m_dEffZ;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CSpread7 m_grid;
};
