#pragma once
// The modeless reduction-factor dialogs "土層の低減係数" (Road, RoadH24 and
// Water families): the DE of every soil layer of one analysis point at a
// time, with the very-soft-stratum switch and depth as the only inputs,
// recalculated in a working copy at once. A changed point is written back
// when the user leaves it or prints; closing sends 0x80D1 to the owner with
// 1 when something was written back, else 2.
#include "dialogs/CommandDlg.h"
#include "dialogs/liquefaction/LiquidDeTable.h"
#include "framework/ui/grid/Spread7.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "stage/ExpButton.h"
#include "stage/ExpEdit.h"

class CCmdLiquidDeBaseDlg : public CCommandDlg
{
public:
    enum {
        WM_CLOSE_DLG = 0x80D1,
        IDC_NAME = 5016,
        IDC_PREV = 5033,
        IDC_NEXT = 5034,
        IDC_CHOOSE = 5046,
        IDC_PRINT = 5137,
        IDC_GRID = 5302,
        IDC_TABLE_HELP = 5303,
        IDC_DETAIL = 5304,
        IDC_SOFT = 5305,
        IDC_SOFT_HELP = 5306,
        IDC_SOFT_DEPTH = 5310,
        IDC_DEPTH_LABEL = 5322,
        IDC_DEPTH_UNIT = 5323,
        IDC_DEPTH_PLAN = 5403,
        IDC_ALL_BORINGS = 5475,
    };

    CCmdLiquidDeBaseDlg(UINT idd, DeVariant variant, int cx, CWnd* parent);
    ~CCmdLiquidDeBaseDlg() override;

    void SetManageCore(CManageCore* core);
    // Follows the core's selected point (a pick on the map).
    void RefreshResult();

    CSpread7& Grid() { return m_grid; }
    CPrmAnalyzeArray& WorkingCopy() { return m_points; }
    bool IsWrittenBack() const { return m_bWritten; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void InitGrid();
    void RefreshGrid();
    void UpdateButtons();
    void StoreInput();
    void GetInput();
    void UpdateDE();
    void EnableSoftDepth(bool on);
    bool ApplyPoint();
    void MovePoint(int step);
    void OnChoosePoint();
    void OnDetail();
    void OnSoftHelp();
    void OnTableHelp();
    void OnPrint();
    void RecalcDE();
    void CloseDialog();
    CPrmAnapack* Shown() const { return m_points.GetSelAnalyze(); }

    DeVariant m_variant;
    int m_cx;
    CLiquidDeTable m_table;
    CPrmAnalyzeArray m_points;
    bool m_bWritten = false;
    CExpEdit m_name;
    CExpEdit m_softDepth;
    CExpButton m_softHelp;
    CExpButton m_tableHelp;
    CSpread7 m_grid;
};

class CCmdLiquidDeRoadDlg : public CCmdLiquidDeBaseDlg
{
public:
    enum { IDD = 5159 };
    explicit CCmdLiquidDeRoadDlg(CWnd* parent = nullptr)
        : CCmdLiquidDeBaseDlg(IDD, DeVariant::Road, 427, parent)
    {
    }
};

class CCmdLiquidDeRoadH24Dlg : public CCmdLiquidDeBaseDlg
{
public:
    enum { IDD = 5171 };
    explicit CCmdLiquidDeRoadH24Dlg(CWnd* parent = nullptr)
        : CCmdLiquidDeBaseDlg(IDD, DeVariant::RoadH24, 481, parent)
    {
    }
};

class CCmdLiquidDeWaterDlg : public CCmdLiquidDeBaseDlg
{
public:
    enum { IDD = 8077 };
    explicit CCmdLiquidDeWaterDlg(CWnd* parent = nullptr)
        : CCmdLiquidDeBaseDlg(IDD, DeVariant::Water, 363, parent)
    {
    }
};
