#pragma once
// The modal case information dialog, told whether the project was handed
// over from the slope program.
#include "dialogs/CommandDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "stability/PrmCalc.h"
#include "stability/PrmCase.h"
#include "stability/PrmGrid.h"
#include "stage/ExpStatic.h"

class CCase;

// The case's names and comments and the display range of its section view,
// edited on copies of the case conditions, the view settings and the
// calculation conditions; OK writes them back only when one differs.
// Read-only (a project taken over from the slope program) shows them all
// locked.
class CCmdMeasureCaseDlg : public CCommandDlg
{
public:
    enum {
        IDD = 132,
        IDC_COMMENTS = 1063,
        IDC_NAMES = 1066,
        IDC_GRID_SETTINGS = 1298,
        IDC_RANGE = 1302,
        IDC_NOTE = 1554
    };
    explicit CCmdMeasureCaseDlg(CWnd* parent = nullptr);
    ~CCmdMeasureCaseDlg() override;

    // The core's active case; its records are copied here.
    void SetManageCore(CManageCore* core);
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }

    CSpread7& NamesGrid() { return m_names; }
    CSpread7& CommentsGrid() { return m_comments; }
    CSpread7& RangeGrid() { return m_range; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void SetupGrids();
    void WriteRange();
    // The range grid's rows in order, into the view settings' copy.
    void ReadRange();
    void OrderRow(long row);
    void RefreshWidths();
    void ClearSelected(CSpread7& grid);
    void OnGridSettings();

    CCase* m_pCase = nullptr;
    CPrmCase m_case;
    CPrmGrid m_grid;
    CPrmCalc m_calc;
    bool m_bReadOnly = false;
    CSpread7 m_names;
    CSpread7 m_comments;
    CSpread7 m_range;
    CExpStatic m_note;
};
