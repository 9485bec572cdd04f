#pragma once
// The modeless liquefaction result dialogs "液状化の判定", one per design
// standard: for the shown analysis point the judgement table of one motion
// or of all motions side by side, and the PL of each chosen motion. They
// show a working copy of the analysis points and never change the project
// (but for the average-FL dialog they open); they close with 0x80CF and
// wParam 2 whatever the button, and follow a new selected analysis point
// through RefreshResult.
#include "dialogs/CommandDlg.h"
#include "dialogs/liquefaction/LiquidResultVariant.h"
#include "framework/ui/grid/Spread7.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "stage/ExpButton.h"
#include "stage/ExpEdit.h"
#include "stage/ExpStatic.h"

#include <memory>

class CLiquidJudgeTable;

class CCmdLiquidResultBaseDlg : public CCommandDlg
{
public:
    enum {
        WM_CLOSE_DLG = 0x80CF,
        IDC_NAME = 5016,
        IDC_WATER = 5024,
        IDC_PREV = 5033,
        IDC_NEXT = 5034,
        IDC_ONE_GRID = 5039,
        IDC_PL_GRID = 5040,
        IDC_ALL_GRID = 5041,
        IDC_CHOOSE = 5046,
        IDC_FL_FIGURE = 5048,
        IDC_PL_TABLE = 5049,
        IDC_AVE_FL = 5050,
        IDC_WATER_CAPTION = 5131,
        IDC_PRINT = 5137,
        IDC_LIST_PRINT = 5138,
        IDC_HELP = 5291,
        IDC_QUAKE1 = 5315, // to 5318
        IDC_WATER_PLAN = 5402,
        IDC_ALL_BORINGS = 5475,
        IDC_HELP_LABEL = 5476,
        IDC_QUAKE_GROUP = 5477,
    };

    CCmdLiquidResultBaseDlg(int type, CWnd* parent);
    ~CCmdLiquidResultBaseDlg() override;

    void SetManageCore(CManageCore* core);
    // Shows the core's selected point.
    void RefreshResult();

    const LiquidResultVariant& Variant() const { return m_v; }
    CPrmAnalyzeArray& WorkingCopy() { return m_points; }
    CSpread7& OneGrid() { return m_oneGrid; }
    CSpread7& AllGrid() { return m_allGrid; }
    CSpread7& PLGrid() { return m_plGrid; }
    bool GetCsb() const { return m_bCsb; }
    // The selected motion button (0..), -1 when none is.
    int GetQuakeCheck() const;

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void InitGrid();
    void RefreshGrid();
    void UpdateButtons();
    void ShowQuake(int selection, bool noRefill);
    void SetQuakeCheck(int selection);
    void MovePoint(int step);
    void OnChoosePoint();
    void OnPLTable();
    void OnFLFigure();
    void OnAveFL();
    void OnHelp();
    void OnPrint();
    void OnListPrint();
    bool CheckInputError();
    bool AllBoringsTicked();
    void CloseDialog();
    CPrmAnapack* Shown() const { return m_points.GetSelAnalyze(); }
    const int* ChosenSlots() const;

    const LiquidResultVariant& m_v;
    CPrmAnalyzeArray m_points;
    bool m_bCsb = false;
    std::unique_ptr<CLiquidJudgeTable> m_table;
    CExpEdit m_name;
    CExpEdit m_water;
    CExpStatic m_waterCaption;
    CStatic m_waterPlan;
    CSpread7 m_plGrid;
    CSpread7 m_oneGrid;
    CSpread7 m_allGrid;
    CExpButton m_help;
    int m_lastQuake = 0; // the last selected of the two-motion buttons
};

template <int Type> class CCmdLiquidResultDlgOf : public CCmdLiquidResultBaseDlg
{
public:
    explicit CCmdLiquidResultDlgOf(CWnd* parent = nullptr)
        : CCmdLiquidResultBaseDlg(Type, parent)
    {
    }
};

class CCmdLiquidResultRoadDlg : public CCmdLiquidResultDlgOf<0>
{
public:
    enum { IDD = 5105 };
    using CCmdLiquidResultDlgOf::CCmdLiquidResultDlgOf;
};
class CCmdLiquidResultSewerDlg : public CCmdLiquidResultDlgOf<1>
{
public:
    enum { IDD = 5106 };
    using CCmdLiquidResultDlgOf::CCmdLiquidResultDlgOf;
};
class CCmdLiquidResultWaterDlg : public CCmdLiquidResultDlgOf<2>
{
public:
    enum { IDD = 5107 };
    using CCmdLiquidResultDlgOf::CCmdLiquidResultDlgOf;
};
class CCmdLiquidResultArchDlg : public CCmdLiquidResultDlgOf<3>
{
public:
    enum { IDD = 5108 };
    using CCmdLiquidResultDlgOf::CCmdLiquidResultDlgOf;
};
class CCmdLiquidResultRoadH24Dlg : public CCmdLiquidResultDlgOf<5>
{
public:
    enum { IDD = 5155 };
    using CCmdLiquidResultDlgOf::CCmdLiquidResultDlgOf;
};
class CCmdLiquidResultRiverDlg : public CCmdLiquidResultDlgOf<6>
{
public:
    enum { IDD = 5372 };
    using CCmdLiquidResultDlgOf::CCmdLiquidResultDlgOf;
};
class CCmdLiquidResultSewerH26Dlg : public CCmdLiquidResultDlgOf<7>
{
public:
    enum { IDD = 8074 };
    using CCmdLiquidResultDlgOf::CCmdLiquidResultDlgOf;
};
class CCmdLiquidResultRoadH29Dlg : public CCmdLiquidResultDlgOf<8>
{
public:
    enum { IDD = 8076 };
    using CCmdLiquidResultDlgOf::CCmdLiquidResultDlgOf;
};
class CCmdLiquidResultArch2019Dlg : public CCmdLiquidResultDlgOf<9>
{
public:
    enum { IDD = 8085 };
    using CCmdLiquidResultDlgOf::CCmdLiquidResultDlgOf;
};
