/*
 * Shows the soil-constant reduction factors DE by FL range, depth and strength ratio R in a
 * read-only grid. CRefDeTable::Cells maps each grid cell to its indices in the reference data,
 * InitGrid builds headings that match this mapping, and Fill copies the texts in. InitGrid has to
 * run before Fill, and the DeVariant decides the columns, the depth limit and the layout.
 */
#include "dialogs/reference/RefDeRoadDlg.h"

#include "dialogs/reference/RefGrid.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/ManageCore.h"
#include "model/reference/DataRef.h"
#include "stage/SpreadHelpers.h"

using refgrid::Cell;

CRefDeTable::CRefDeTable(DeVariant variant)
    : m_kind(variant)
{
}

// i is the R range, j the FL range and k the depth range, so j = 2 with k = 1 gives row 6, the
// last. RoadH24 has one column per R range, 12 cells from table 0. The other variants have two,
// level 1 from table 0 and level 2 from table 1, 24 cells in all; i = 1 with table 1 gives column
// 4.
std::vector<RefDeCell> CRefDeTable::Cells() const
{
    std::vector<RefDeCell> cells;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 2; ++k) {
                const long row = 1 + 2 * j + k;
                if (m_kind == DeVariant::RoadH24) {
                    cells.push_back({i + 1, row, 0, i, j, k});
                } else {
                    cells.push_back({2 * i + 1, row, 0, i, j, k});
                    cells.push_back({2 * i + 2, row, 1, i, j, k});
                }
            }
    return cells;
}

void CRefDeTable::InitGrid(CSpread7* g) const
{
    const bool h24 = m_kind == DeVariant::RoadH24;
    const long cols = Columns();
    const long headerRows = h24 ? 2 : 3;
    g->SetReDraw(FALSE);
    g->SetMaxCols(cols);
    g->SetMaxRows(kRows);
    g->SetColHeaderRows(headerRows);
    g->SetRowHeaderCols(2);
    RefSetGridColors(g);
    g->SetColWidth(SS_HEADER, 11);
    g->SetColWidth(SS_HEADER2, 11);
    g->SetColWidth(SS_ALL, h24 ? 14 : 12);

    RefSetCells(g,
        {Cell {1, SS_HEADER, u"動的せん断強度比 R", cols, 1}, Cell {SS_HEADER, SS_HEADER, u"FLの範囲", 1, headerRows},
            Cell {SS_HEADER2, SS_HEADER, h24 ? u"地表面からの\n深度x(m)" : u"現地盤面\nからの深度\nx(m)", 1,
                headerRows}});
    if (h24) {
        RefSetCells(g, {Cell {1, SS_HEADER2, u"R≦0.3"}, Cell {2, SS_HEADER2, u"0.3＜R"}});
    } else {
        RefSetCells(g, {Cell {1, SS_HEADER2, u"R≦0.3", 2, 1}, Cell {3, SS_HEADER2, u"0.3＜R", 2, 1}});
        for (long c : {1L, 3L}) {
            SprSetText(g, c, SS_HEADER3, CString(u"レベル1地震動\nに対する照査"));
            SprSetText(g, c + 1, SS_HEADER3, CString(u"レベル2地震動\nに対する照査"));
        }
    }
    const char16_t* lower = m_kind == DeVariant::Water ? u"10＜x≦25" : u"10＜x≦20";
    RefSetCells(g,
        {Cell {SS_HEADER, 1, u"FL≦1/3", 1, 2}, Cell {SS_HEADER, 3, u"1/3＜FL≦2/3", 1, 2},
            Cell {SS_HEADER, 5, u"2/3＜FL≦1", 1, 2}});
    // Each FL range covers two rows with the shallow depth first, the same order as k in Cells.
    for (long row = 1; row <= kRows; row += 2) {
        SprSetText(g, SS_HEADER2, row, CString(u" 0≦x≦10"));
        SprSetText(g, SS_HEADER2, row + 1, CString(lower));
    }
    RefSetBlockAlign(g, 1, 1, cols, kRows, SS_ALIGN_CENTER);
    SprSetBlockLock(g, 1, 1, cols, kRows, true);
    g->SetReDraw(TRUE);
}

void CRefDeTable::Fill(CSpread7* g, const CDataRef* ref) const
{
    // Returns before redrawing is switched off, so without reference data the grid keeps its
    // headings over empty cells.
    if (!ref)
        return;
    g->SetReDraw(FALSE);
    for (const RefDeCell& c : Cells())
        SprSetText(g, c.col, c.row, ref->GetTypeDE(c.table, c.r, c.fl, c.depth).strValue);
    g->SetReDraw(TRUE);
}

CRefDeRoadDlg::CRefDeRoadDlg(CWnd* parent)
    : CRefDeRoadDlg(IDD, DeVariant::Road, parent)
{
}

CRefDeRoadDlg::CRefDeRoadDlg(UINT idd, DeVariant variant, CWnd* parent)
    : CCommandDlg(idd, parent)
    , m_kind(variant)
{
}

CRefDeRoadDlg::~CRefDeRoadDlg() = default;

void CRefDeRoadDlg::LayoutDialog(CDialogTemplate& t)
{
    // The other positions follow from these two sizes. The button starts at cx − 57, its width of
    // 50 plus a margin of 7, so at cx = 330 it ends at 323, level with the grid's right edge.
    const bool h24 = m_kind == DeVariant::RoadH24;
    const int cx = h24 ? 250 : 330;
    const int gridHeight = h24 ? 110 : 126;
    t.SetCaption(CString(u"土質定数の低減係数"));
    t.SetSize(cx, gridHeight + 50);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, cx - 14, gridHeight);
    t.Add(IDC_NOTE, ControlKind::Static,
        CString(m_kind == DeVariant::Water ? u"※FL＞1またはx＞25(m)の場合は、DE=1となります。"
                                           : u"※FL＞1またはx＞20(m)の場合は、DE=1となります。"),
        0, 7, gridHeight + 12, cx - 14, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 57, gridHeight + 29,
        50, 14);
}

void CRefDeRoadDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CRefDeRoadDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    const CRefDeTable table(m_kind);
    table.InitGrid(&m_grid);
    table.Fill(&m_grid, m_pManageCore ? m_pManageCore->GetDataRef() : nullptr);
    return TRUE;
}
