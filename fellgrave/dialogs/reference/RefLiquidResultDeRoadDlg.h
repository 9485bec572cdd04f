#pragma once
// The modal tables "土層の低減係数（深度別）" behind "詳細（深度別）" of the
// reduction-factor dialogs: one analysis point's reduction factor DE depth
// by depth, with the shear strength ratio R and the resistance factor FL
// it was decided from, for each earthquake slot of the standard family
// (road: level 2 types I and II; road H24: level 1 and both level-2
// types; water supply: levels 1 and 2). They only show.
#include "dialogs/CommandDlg.h"
#include "dialogs/liquefaction/LiquidDeTable.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpButton.h"
#include "stage/ExpEdit.h"

class CPrmAnapack;

// The table over the grid's cell model, window-free.
class CRefDeDepthTable
{
public:
    explicit CRefDeDepthTable(DeVariant variant);

    long Columns() const { return 6 + 3 * m_slots.SlotCount(); }
    // Headers, colours, widths and locks; at least the rows the dialog
    // offers.
    void InitGrid(CSpread7* grid) const;
    // The point's rows by depth; the table grows to the longest slot and
    // never shrinks.
    void Fill(CSpread7* grid, const CPrmAnapack& point) const;

private:
    DeVariant m_variant;
    CLiquidDeTable m_slots;
};

class CRefLiquidResultDeRoadDlg : public CCommandDlg
{
public:
    enum { IDD = 5160, IDC_NAME = 5016, IDC_GRID = 5302, IDC_HELP = 5325 };
    static constexpr long kGridRows = 100;

    explicit CRefLiquidResultDeRoadDlg(CWnd* parent = nullptr);
    ~CRefLiquidResultDeRoadDlg() override;

    void SetAnapack(CManageCore* core, CPrmAnapack* point)
    {
        m_pManageCore = core;
        m_pAnapack = point;
    }
    CPrmAnapack* GetAnapack() const { return m_pAnapack; }
    CSpread7& Grid() { return m_grid; }

protected:
    CRefLiquidResultDeRoadDlg(UINT idd, DeVariant variant, CWnd* parent);

    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void OnHelp();

    DeVariant m_variant;
    CPrmAnapack* m_pAnapack = nullptr;
    CExpEdit m_name;
    CExpButton m_help;
    CSpread7 m_grid;
};

class CRefLiquidResultDeRoadH24Dlg : public CRefLiquidResultDeRoadDlg
{
public:
    enum { IDD = 5170 };
    explicit CRefLiquidResultDeRoadH24Dlg(CWnd* parent = nullptr)
        : CRefLiquidResultDeRoadDlg(IDD, DeVariant::RoadH24, parent)
    {
    }
};

class CRefLiquidResultDeWaterDlg : public CRefLiquidResultDeRoadDlg
{
public:
    enum { IDD = 8078 };
    explicit CRefLiquidResultDeWaterDlg(CWnd* parent = nullptr)
        : CRefLiquidResultDeRoadDlg(IDD, DeVariant::Water, parent)
    {
    }
};
