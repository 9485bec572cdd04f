#pragma once
// CCmdLiquidJudgeSetDlg: the modal "判定設定" of one analysis point at a
// time: every judgement depth of the planned ground with the necessity of a
// check there, and, once the judgement is set by hand ("判定指定"), the
// choice whether FL is calculated at each N-value depth that needs one.
#include "dialogs/liquefaction/CmdLiquidPointDlg.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpButton.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

class CCmdLiquidJudgeSetDlg : public CCmdLiquidPointDlg
{
public:
    enum {
        IDD = 5194,
        IDC_NAME = 5016,
        IDC_LEGEND = 5338,
        IDC_GRID = 5396,
        IDC_BY_HAND = 5397,
        IDC_SHOW_SOIL = 5398,
        IDC_SHOW_N = 5399,
        IDC_SHOW_TEST = 5400,
        IDC_LEGEND_TEXT = 5401,
        IDC_HELP = 5405,
    };
    explicit CCmdLiquidJudgeSetDlg(CWnd* parent = nullptr);
    ~CCmdLiquidJudgeSetDlg() override;

    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

    void FillPage() override;
    void ReadPage(bool forOk) override;
    void PrepareCommit(CPrmAnapack& shown) override;
    bool WarnsOfReleasedInputs() const override { return false; }

private:
    void OnShowSwitch(int id);
    void OnByHand();

    CExpEdit m_name;
    CExpStatic m_legend;
    CExpButton m_help;
    CSpread7 m_grid;
    CResizeManage m_resize;
};
