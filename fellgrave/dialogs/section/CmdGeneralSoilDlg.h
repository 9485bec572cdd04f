#pragma once
// CCmdGeneralSoilDlg: the soil properties of the soil blocks of the active
// case's section, one grid row per block, edited in the case's blocks while
// the dialog is open; Cancel puts the section back. In soil-conditions mode
// (modal) it edits names, colour, unit weights, c', φ' and the
// non-liquefiable flag; in RL mode (modeless, closed with 0x81D1 and 1 or
// 0) the RL of each block and the design horizontal seismic coefficient.
// Read-only (a project taken over from the slope program) leaves only the
// non-liquefiable flags editable.
#include "dialogs/CommandDlg.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/grid/Spread7.h"
#include "stability/PrmCalc.h"
#include "stage/ExpButton.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

#include <memory>

class CCase;
class CDanmenTikei;
class CSpBlockArray;

class CCmdGeneralSoilDlg : public CCommandDlg
{
public:
    enum {
        IDD = 6006,
        WM_CLOSE_DLG = 0x81D1,
        IDC_GRID = 6127,
        IDC_UP = 6131,
        IDC_DOWN = 6129,
        IDC_SOIL_LIST = 6130,
        IDC_HELP = 1500,
        IDC_GAMMA_W = 1558,
        IDC_GAMMA_W_LABEL = 1559,
        IDC_GAMMA_W_UNIT = 1557,
        IDC_KHG_TITLE = 1488,
        IDC_KHG_LABEL = 1184,
        IDC_KHG = 1178,
        IDC_NOTE = 1539,
        IDC_COMPLETION = 6126,
        IDC_COORDINATES = 6162,
        IDC_BORING1 = 1367,
        IDC_BORING2 = 1368,
    };
    enum { MODE_SOIL = 0, MODE_RL = 1 };
    explicit CCmdGeneralSoilDlg(CWnd* parent = nullptr);
    ~CCmdGeneralSoilDlg() override;

    // The core and its active case.
    void SetManageCore(CManageCore* core);
    // Before the window exists.
    void SetRlMode(int mode);
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }
    int GetRlMode() const { return m_nRlMode; }

    CSpread7& Grid() { return m_grid; }
    // The grid's rows into the case's blocks (and, in RL mode, k_hg into
    // the working conditions).
    void ReadGrid();

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    void OnCancel() override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    CSpBlockArray* Blocks() const;
    double GammaW() const;
    void SetupGrid();
    void FillGrid();
    void SetupLayout();
    // The background a cell of the column has when nothing else colours it.
    COLORREF BaseBack(long col) const;
    void UpdateButtons(long col, long row);
    void Move(int by);
    void OnCellChanged(long col, long row);
    void OnCellClicked(long col, long row);
    void OnDeleteKey(short& key);
    void OnSoilList();
    void OnHelp();
    void Redraw();

    CCase* m_pCase = nullptr;
    int m_nRlMode = MODE_SOIL;
    bool m_bReadOnly = false;
    std::unique_ptr<CDanmenTikei> m_pBackup;
    CPrmCalc m_calc;
    CString m_khgShown; // the text k_hg was shown with
    CSpread7 m_grid;
    CExpEdit m_khg;
    CExpEdit m_gammaW;
    CExpStatic m_khgLabel;
    CExpStatic m_gammaWLabel;
    CExpStatic m_gammaWUnit;
    CExpStatic m_note;
    CExpButton m_help;
    CResizeManage m_resize;
};
