#pragma once
// The modal references "地域区分と補正係数" behind "対象地域" of the civil
// standards' earthquake dialogs: the seismic zones with their correction
// factors and the areas each covers. CRefCommonQuakeDlg holds the older
// editions' table twice (the water-supply standard gives Okinawa a zone and
// coefficients of its own) and shows the one of the opener's standard;
// CRefCommonQuakeH24Dlg and CRefCommonQuakeRiverDlg show the H24 edition's
// table with its coefficients for both earthquake levels. They return
// nothing.
#include "dialogs/CommandDlg.h"
#include "framework/ui/grid/Spread7.h"

// The tables over the grid's cell model, window-free.
namespace refquakezone {

constexpr long kOlderCols = 4;
constexpr long kOlderRows = 38;
constexpr long kH24Cols = 5;
constexpr long kH24Rows = 39;

// The older editions' table; water: the water-supply standard's form.
void InitOlder(CSpread7* grid, bool water);
// The H24 edition's table.
void InitH24(CSpread7* grid);

} // namespace refquakezone

class CRefCommonQuakeDlg : public CCommandDlg
{
public:
    enum { IDD = 5135, IDC_GRID = 5006, IDC_GRID_WATER = 5007 };
    explicit CRefCommonQuakeDlg(CWnd* parent = nullptr);
    ~CRefCommonQuakeDlg() override;

    // The design-standard type (0 road, 1 sewer, 2 water supply, ...).
    int m_nType = 0;
    CSpread7& Grid() { return m_grid; }
    CSpread7& WaterGrid() { return m_water; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    CSpread7 m_grid;
    CSpread7 m_water;
};

class CRefCommonQuakeH24Dlg : public CCommandDlg
{
public:
    enum { IDD = 5157, IDC_GRID = 5006 };
    explicit CRefCommonQuakeH24Dlg(CWnd* parent = nullptr);
    ~CRefCommonQuakeH24Dlg() override;

    CSpread7& Grid() { return m_grid; }

protected:
    CRefCommonQuakeH24Dlg(UINT idd, CWnd* parent);

    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    CSpread7 m_grid;
};

class CRefCommonQuakeRiverDlg : public CRefCommonQuakeH24Dlg
{
public:
    enum { IDD = 8072 };
    explicit CRefCommonQuakeRiverDlg(CWnd* parent = nullptr)
        : CRefCommonQuakeH24Dlg(IDD, parent)
    {
    }
};
