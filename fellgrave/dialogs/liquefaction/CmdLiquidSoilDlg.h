#pragma once
// CCmdLiquidSoilDlg: the modal "試験データ" of one analysis point at a time:
// FC, Cc, Ip, D50, D10 and RL by depth, RL calculated or entered by hand,
// with the boring log and its test values drawn beside the table. A point
// is recalculated when it is written back.
#include "dialogs/liquefaction/CmdLiquidLogDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

class CCmdLiquidSoilDlg : public CCmdLiquidLogDlg
{
public:
    enum {
        IDD = 5361,
        IDC_NAME = 5016,
        IDC_DRAW = 5035,
        IDC_SCROLL = 5037,
        IDC_GRID = 5038,
        IDC_LEGEND = 5338,
        IDC_MOUSE_PICTURE = 5416,
        IDC_N_DEPTHS = 5417,
        IDC_LAYER_DEPTHS = 5418,
        ID_RL_CALC = 33015,
        ID_RL_HAND = 33016,
    };
    explicit CCmdLiquidSoilDlg(CWnd* parent = nullptr);
    ~CCmdLiquidSoilDlg() override;

    CSpread7& Grid() { return m_grid; }
    // The context menu at a screen point; shown (true) for a selection
    // within the RL columns.
    bool ShowRLMenu(CPoint screen);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnContextMenu(CWnd* wnd, CPoint pt) override;

    void FillPage() override;
    void ReadPage(bool forOk) override;
    bool CheckPage() override;
    void DrawLog(CDC* dc, const CRect& area, tagBORINGDRAWINFO& info, CPrmAnapack& point) override;
    void PrepareCommit(CPrmAnapack& shown) override;
    bool WarnsOfReleasedInputs() const override { return false; }
    void OnListWritten(CPrmAnalyzeArray& points) override;

private:
    void OnCellChange(long col, long row);
    void OnKeyDown(short& key);
    void OnSetByHand(int value);
    void OnAssignDepths(bool boringDepths);

    CExpEdit m_name;
    CExpStatic m_legend;
    CSpread7 m_grid;
};
