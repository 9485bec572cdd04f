#pragma once
// The modal references "土質定数の低減係数" behind the "？" of the reduction-
// factor dialogs: the table of DE by FL range, depth range and dynamic
// shear strength ratio R, read from the reference data of the project's
// design standard, so that it always shows what the calculation uses. The
// road and water-supply tables give level 1 and level 2 side by side; the
// road H24 table level 1 only. One "閉じる"; nothing is handed back.
#include "dialogs/CommandDlg.h"
#include "dialogs/liquefaction/LiquidDeTable.h"
#include "framework/ui/grid/Spread7.h"

#include <vector>

class CDataRef;

// Which entry of the reference data a cell of the table shows.
struct RefDeCell
{
    long col;
    long row;
    int table; // 0 the check against level 1, 1 against level 2
    int r; // 0 R≦0.3, 1 0.3＜R
    int fl; // 0 to 2 in the order of the row headers
    int depth; // 0 the upper range, 1 the lower
};

// The table of one kind over the grid's cell model, window-free.
class CRefDeTable
{
public:
    explicit CRefDeTable(DeVariant variant);

    long Columns() const { return m_kind == DeVariant::RoadH24 ? 2 : 4; }
    static constexpr long kRows = 6;
    // Every data cell and the entry it shows.
    std::vector<RefDeCell> Cells() const;
    // Headers, spans, widths, colours and locks.
    void InitGrid(CSpread7* grid) const;
    // The entries' texts as the reference data holds them.
    void Fill(CSpread7* grid, const CDataRef* ref) const;

private:
    DeVariant m_kind;
};

class CRefDeRoadDlg : public CCommandDlg
{
public:
    enum { IDD = 5163, IDC_GRID = 5302, IDC_NOTE = 5303 };
    explicit CRefDeRoadDlg(CWnd* parent = nullptr);
    ~CRefDeRoadDlg() override;

    void SetManageCore(CManageCore* core) { m_pManageCore = core; }
    CSpread7& Grid() { return m_grid; }

protected:
    CRefDeRoadDlg(UINT idd, DeVariant variant, CWnd* parent);

    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    DeVariant m_kind;
    CSpread7 m_grid;
};

class CRefDeRoadH24Dlg : public CRefDeRoadDlg
{
public:
    enum { IDD = 5172 };
    explicit CRefDeRoadH24Dlg(CWnd* parent = nullptr)
        : CRefDeRoadDlg(IDD, DeVariant::RoadH24, parent)
    {
    }
};

class CRefDeWaterDlg : public CRefDeRoadDlg
{
public:
    enum { IDD = 8081 };
    explicit CRefDeWaterDlg(CWnd* parent = nullptr)
        : CRefDeRoadDlg(IDD, DeVariant::Water, parent)
    {
    }
    void SetData(CManageCore* core) { m_pManageCore = core; }
};
