#pragma once
// CCmdLoadDlg: the modeless editor of the case's ten surcharge rows: use,
// X range on the ground and intensity. Every change becomes section loads at
// once so that the case view shows it; clicks on the view enter X values.
// It closes with 0x81B9: 1 after OK with a change, 0 otherwise.
#include "dialogs/CommandDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "stability/PrmLoad.h"

#include <memory>

class CCase;
class CDanmenTikei;

class CCmdLoadDlg : public CCommandDlg
{
public:
    enum {
        IDD = 4003,
        WM_CLOSE_DLG = 0x81B9,
        IDC_PICTURE = 4017,
        IDC_MOUSE_INPUT = 4133,
        IDC_GRID = 4237,
        IDB_LOAD = 4017,
    };
    explicit CCmdLoadDlg(CWnd* parent = nullptr);
    ~CCmdLoadDlg() override;

    // The core, its active case and the case's section terrain.
    void SetManageCore(CManageCore* core);
    // A click on the view: its X (with Shift the X of the nearest ground
    // point) into the active row in use, start then end.
    void SetCmdPos(double x, double y, int shift);

    CSpread7& Grid() { return m_grid; }
    // The grid's rows into the case's rows, each ordered from the smaller X.
    void GridToRows();
    // The case's rows into its section loads (results kept), and a redraw.
    void ApplyLoads();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void SetupGrid();
    void FillGrid();
    void LockRow(long row, bool use);
    void OnDeleteKey();
    // Rows and terrain as they were at opening, loads rebuilt from them.
    void Restore();

    CCase* m_pCase = nullptr;
    CDanmenTikei* m_pTerrain = nullptr;
    CPrmLoad m_rowsCopy;
    std::unique_ptr<CDanmenTikei> m_pTerrainCopy;
    bool m_bInitialising = true;
    CSpread7 m_grid;
};
