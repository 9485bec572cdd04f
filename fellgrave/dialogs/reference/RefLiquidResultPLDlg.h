#pragma once
// The modal tables "PL表" of one analysis point: per judgement row the FL,
// pLi and PL contribution of each earthquake level of the standard, and
// the PL totals below. CRefLiquidResultPLDlg serves the two-level
// standards, CRefLiquidResultPLRoadH24Dlg the three-level ones. A single
// chosen level leaves the other levels' columns and totals out and the
// window narrower.
#include "dialogs/CommandDlg.h"
#include "dialogs/reference/RefLiquidResultPLTable.h"
#include "framework/ui/ResizeManage.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpButton.h"
#include "stage/ExpEdit.h"

#include <array>

class CPrmAnapack;

class CRefLiquidResultPLDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5158,
        IDC_NAME = 5016,
        IDC_GRID = 5041,
        IDC_TOTAL1 = 5312,
        IDC_TOTAL2 = 5313,
        IDC_TOTAL3 = 5314,
        IDC_TOTAL_LABEL1 = 5320,
        IDC_TOTAL_LABEL2 = 5321,
        IDC_TOTAL_LABEL3 = 5322,
        IDC_NOTE = 5328,
        IDC_HELP = 5405,
        IDB_HELP = 5198,
    };
    explicit CRefLiquidResultPLDlg(CWnd* parent = nullptr);
    ~CRefLiquidResultPLDlg() override;

    void SetAnapack(CManageCore* core, CPrmAnapack* point)
    {
        m_pManageCore = core;
        m_pAnapack = point;
    }
    CPrmAnapack* GetAnapack() const { return m_pAnapack; }
    CSpread7& Grid() { return m_grid; }
    CExpEdit& Total(int i) { return m_totals[size_t(i)]; }

protected:
    CRefLiquidResultPLDlg(UINT idd, bool threeLevels, CWnd* parent);

    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

private:
    int Type() const;
    int LevelCount() const { return m_bThree ? 3 : 2; }
    void SetupGrid(const CRefLiquidResultPLTable& table);
    void FillGrid(const CRefLiquidResultPLTable& table);
    void ShowTotals(const CRefLiquidResultPLTable& table);
    // Leaves the hidden levels out and fixes the size.
    void Layout(const CRefLiquidResultPLTable& table);

    const bool m_bThree;
    CPrmAnapack* m_pAnapack = nullptr;
    bool m_bNote = false;
    CExpEdit m_name;
    CSpread7 m_grid;
    std::array<CExpEdit, 3> m_totals;
    CExpButton m_help;
    CResizeManage m_resize;
};

class CRefLiquidResultPLRoadH24Dlg : public CRefLiquidResultPLDlg
{
public:
    enum { IDD = 5169 };
    explicit CRefLiquidResultPLRoadH24Dlg(CWnd* parent = nullptr)
        : CRefLiquidResultPLDlg(IDD, true, parent)
    {
    }
};
