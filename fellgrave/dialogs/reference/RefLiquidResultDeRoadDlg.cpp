/*
 * Builds and fills the read-only table of reduction factors by depth, for three variants of the
 * standard. CRefDeDepthTable does the grid work: InitGrid lays out the heads and Fill then writes
 * one row per depth entry, so they must run in that order. Both rely on the same layout: columns 1
 * to 6 describe the layer, and each motion slot adds three columns from column 7 on. The dialog
 * supplies the variant and the analysis point and keeps only the filled grid.
 */
#include "dialogs/reference/RefLiquidResultDeRoadDlg.h"

#include "dialogs/reference/RefCommonDlg.h"
#include "dialogs/reference/RefGrid.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmResultDE.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

using refgrid::Cell;

namespace {

// Stands in for a number that has no valid value.
const char16_t* const kBlank5 = u"-    ";
constexpr COLORREF kNoWeight = 0xC0C0C0;

} // namespace

CRefDeDepthTable::CRefDeDepthTable(DeVariant variant)
    : m_variant(variant)
    , m_slots(variant)
{
}

void CRefDeDepthTable::InitGrid(CSpread7* g) const
{
    const bool water = m_variant == DeVariant::Water;
    // Water has no row for the motion types, so it needs one header row less. "last" is the bottom
    // header row, which takes the Ri, FLi and DE heads.
    const long headerRows = water ? 2 : 3;
    const long last = water ? SS_HEADER2 : SS_HEADER3;
    const long cols = Columns();
    g->SetReDraw(FALSE);
    g->SetMaxCols(cols);
    // The row count is only ever raised, so a grid that is already longer keeps its rows.
    if (g->GetMaxRows() < CRefLiquidResultDeRoadDlg::kGridRows)
        g->SetMaxRows(CRefLiquidResultDeRoadDlg::kGridRows);
    g->SetColHeaderRows(headerRows);
    RefSetGridColors(g);
    // Heads without a sub-head span all header rows. The two depth columns share a title in the
    // top row, so their own heads span the rest: two rows for the road variants, one for Water.
    RefSetCells(g,
        {Cell {1, SS_HEADER, u"No", 1, headerRows}, Cell {2, SS_HEADER, u"地層境界", 1, headerRows},
            Cell {3, SS_HEADER, u"深度", 2, 1}, Cell {3, SS_HEADER2, u"(地表)\nx\n(m)", 1, headerRows - 1},
            Cell {4, SS_HEADER2, u"(調査)\nx\n(m)", 1, headerRows - 1},
            Cell {5, SS_HEADER, u"層厚\nHi\n(m)", 1, headerRows},
            Cell {6, SS_HEADER, u"有効\n層厚\nWi\n(m)", 1, headerRows}});
    switch (m_variant) {
    case DeVariant::Road:
        RefSetCells(g,
            {Cell {7, SS_HEADER, u"レベル2 地震動", 6, 1}, Cell {7, SS_HEADER2, u"タイプⅠ", 3, 1},
                Cell {10, SS_HEADER2, u"タイプⅡ", 3, 1}});
        break;
    case DeVariant::RoadH24:
        // Level 1 has no types, so its head also covers the type row; level 2 splits into columns
        // 10 to 12 and 13 to 15.
        RefSetCells(g,
            {Cell {7, SS_HEADER, u"レベル1 地震動", 3, 2}, Cell {10, SS_HEADER, u"レベル2 地震動", 6, 1},
                Cell {10, SS_HEADER2, u"タイプⅠ", 3, 1}, Cell {13, SS_HEADER2, u"タイプⅡ", 3, 1}});
        break;
    case DeVariant::Water:
        RefSetCells(g, {Cell {7, SS_HEADER, u"レベル1", 3, 1}, Cell {10, SS_HEADER, u"レベル2", 3, 1}});
        break;
    }
    for (long col = 7; col <= cols; col += 3)
        RefSetCells(g,
            {Cell {col, last, u"せん断\n強度比\nRi"}, Cell {col + 1, last, u"液状化\n抵抗率\nFLi"},
                Cell {col + 2, last, u"低減\n係数\nDE"}});
    g->SetColWidth(SS_HEADER, 4);
    const double widths[6] = {4, 7, 6.5, 6.5, 6.5, 6.5};
    for (long c = 1; c <= 6; ++c)
        g->SetColWidth(c, widths[c - 1]);
    // Every third column from 7 is a DE column and narrower: for column 9, (9 - 7) % 3 is 2.
    for (long c = 7; c <= cols; ++c)
        g->SetColWidth(c, (c - 7) % 3 == 2 ? 5 : 6.5);
    SprSetBlockLock(g, 1, 1, cols, g->GetMaxRows(), true);
    g->SetReDraw(TRUE);
}

void CRefDeDepthTable::Fill(CSpread7* g, const CPrmAnapack& point) const
{
    const int slotCount = m_slots.SlotCount();
    // The arrays hold three entries, so the slot count must not exceed 3.
    const CPrmResultDE* results[3] = {nullptr, nullptr, nullptr};
    long n = 0;
    for (int k = 0; k < slotCount; ++k) {
        results[k] = point.pResDE(m_slots.Slot(k));
        // The longest result sets the number of rows; a slot without a result just leaves its
        // columns empty.
        if (results[k])
            n = std::max<long>(n, results[k]->GetSizeAllDepth());
    }
    // InitGrid locked only the rows that existed then, so after growing the grid the lock is
    // applied again.
    if (g->GetMaxRows() < n) {
        g->SetMaxRows(n);
        SprSetBlockLock(g, 1, 1, Columns(), n, true);
    }
    g->SetReDraw(FALSE);
    for (long i = 0; i < n; ++i) {
        const long row = i + 1;
        const tagRESULTDE* rows[3] = {nullptr, nullptr, nullptr};
        const tagRESULTDE* lead = nullptr;
        for (int k = 0; k < slotCount; ++k) {
            // Slots may differ in length: with 40 and 35 entries, the second has no row from index
            // 35 on.
            if (results[k] && i < results[k]->GetSizeAllDepth())
                rows[k] = results[k]->GetAtAllDepth(int(i));
            // The first slot with an entry at this index supplies the layer columns for all slots,
            // which relies on the slots listing the same depths in the same order.
            if (!lead)
                lead = rows[k];
        }
        SprSetText(g, SS_HEADER, row, FormatString(CString(u"%d"), int(row)));
        if (!lead)
            continue;
        // Entries of kind kindRow put their name under "No"; the others name a layer boundary in
        // column 2.
        SprSetText(g, lead->kind == tagRESULTDE::kindRow ? 1 : 2, row, lead->name);
        SprSetDouble(g, 3, row, lead->level, 3, CString());
        SprSetDouble(g, 4, row, lead->depth, 3, CString());
        SprSetDouble(g, 5, row, lead->interval, 3, CString(kBlank5));
        // A row without a valid effective thickness is greyed from column 6 on, across all its
        // slots; the name and depths keep their colour.
        const COLORREF color = IsValidValue(lead->thickness) ? refgrid::kText : kNoWeight;
        SprSetDoubleColor(g, 6, row, color, lead->thickness, 3, CString(kBlank5));
        for (int k = 0; k < slotCount; ++k) {
            if (!rows[k])
                continue;
            // Slot index 1 starts at 7 + 3 = 10, with R in 10, FL in 11 and DE in 12.
            const long col = 7 + 3 * k;
            SprSetDoubleColor(g, col, row, color, rows[k]->R, 3, CString(kBlank5));
            SprSetDoubleColor(g, col + 1, row, color, rows[k]->FL, 3, CString(kBlank5));
            // DE is written from its stored text, not formatted here like R and FL.
            SprSetTextColor(g, col + 2, row, color, rows[k]->DE.strValue);
        }
    }
    g->SetReDraw(TRUE);
}

CRefLiquidResultDeRoadDlg::CRefLiquidResultDeRoadDlg(CWnd* parent)
    : CRefLiquidResultDeRoadDlg(IDD, DeVariant::Road, parent)
{
}

CRefLiquidResultDeRoadDlg::CRefLiquidResultDeRoadDlg(UINT idd, DeVariant variant, CWnd* parent)
    : CCommandDlg(idd, parent)
    , m_variant(variant)
{
    SetCommandHandler(IDC_HELP, [this] { OnHelp(); });
}

CRefLiquidResultDeRoadDlg::~CRefLiquidResultDeRoadDlg() = default;

void CRefLiquidResultDeRoadDlg::LayoutDialog(CDialogTemplate& t)
{
    // RoadH24 has three motion groups instead of two and needs the wider dialog.
    const int cx = m_variant == DeVariant::RoadH24 ? 500 : 420;
    const int cy = 330;
    t.SetCaption(CString(u"土層の低減係数（深度別）"));
    t.SetSize(cx, cy);
    t.Add(0, ControlKind::Static, CString(u"地点名"), 0, 7, 9, 30, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), 0, 40, 7, 160, 14);
    t.Add(IDC_HELP, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, cx - 21, 7, 14, 14);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 26, cx - 14, cy - 52);
    // The dialog hands nothing back, so its one closing button carries IDCANCEL and Esc takes the
    // same way out.
    t.Add(
        IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 57, cy - 21, 50, 14);
}

void CRefLiquidResultDeRoadDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_HELP, m_help);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CRefLiquidResultDeRoadDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    m_help.SetBitmaps(5073, 5072, false);
    m_name.SetTextMode(60);
    m_name.SetReadOnlyMode(true);
    // The table object holds no grid and is needed only while the grid is being filled.
    const CRefDeDepthTable table(m_variant);
    table.InitGrid(&m_grid);
    // Without a point the dialog shows the heads over empty rows.
    if (m_pAnapack) {
        m_name.SetText(m_pAnapack->Name());
        table.Fill(&m_grid, *m_pAnapack);
    }
    return TRUE;
}

void CRefLiquidResultDeRoadDlg::OnHelp()
{
    CRefCommonDlg dlg;
    dlg.SetTitle(CString(u"FL、Rの平均値の算出方法"));
    dlg.SetBitmap(5175, FALSE);
    dlg.DoModal();
}
