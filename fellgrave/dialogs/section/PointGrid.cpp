/*
 * Keeps a two-column grid of coordinates and a polyline in step. The grid is the working copy: an
 * edit changes cells first, then SaveGrid rebuilds the whole line from the rows, and
 * UpdateSelection rebuilds the section's marked points and the base position from the selected and
 * active rows. Both read the grid afresh, so SaveGrid must follow the last cell change and
 * UpdateSelection the last move of the active cell. The line and the section are held by pointer,
 * not owned, and may be null.
 */
#include "dialogs/section/PointGrid.h"

#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "framework/ui/controls/Menu.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "geometry/DLine.h"
#include "geometry/DPolyM.h"
#include "model/settings/SystemEditConfig.h"
#include "stability/PrmSection.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

CPointGrid::CPointGrid(CSpread7& grid)
    : m_grid(grid)
{
}

void CPointGrid::SetupGrid()
{
    m_grid.SetMaxCols(2);
    SetRows(MIN_ROWS);
}

void CPointGrid::SetRows(long rows)
{
    m_grid.SetMaxRows(rows);
    // Rows that came in by growing or inserting are number cells too.
    m_grid.SetBlockMode(TRUE);
    m_grid.SetCol(1);
    m_grid.SetCol2(2);
    m_grid.SetRow(1);
    m_grid.SetRow2(rows);
    m_grid.SetCellType(SS_CELL_TYPE_FLOAT);
    m_grid.SetTypeFloatDecPlaces(3);
    m_grid.SetBlockMode(FALSE);
}

// Counts in steps of 0.0001: 1.2346 becomes 12346, plus 5 is 12351, a tenth of it floored is 1235,
// so 1.235. Because it floors, a negative half goes up too, towards zero. The blank value must
// pass unchanged, since callers compare with it exactly.
double CPointGrid::RoundPos(double v)
{
    if (v == 0.0 || v == BLANK_DOUBLE)
        return v;
    return std::floor((v * 10.0 / 0.001 + 5.0) / 10.0) * 0.001;
}

CDPointM CPointGrid::RowPoint(long row) const
{
    CDPointM p;
    p.x = SprGetDouble(&m_grid, 1, row);
    p.y = SprGetDouble(&m_grid, 2, row);
    return p;
}

void CPointGrid::WriteRow(long row, const CDPointM& p)
{
    SprSetDouble(&m_grid, 1, row, p.x, 3, CString());
    SprSetDouble(&m_grid, 2, row, p.y, 3, CString());
}

void CPointGrid::FitRows()
{
    // Rows never go below the data: a long line keeps every point.
    SetRows(std::max<long>(MIN_ROWS, m_grid.GetDataRowCnt() + 1));
}

// The old cells are cleared before the null test, so a grid without a line ends up empty instead
// of showing the former one.
void CPointGrid::LoadGrid()
{
    m_grid.ClearRange(1, 1, m_grid.GetMaxCols(), m_grid.GetMaxRows(), TRUE);
    if (!m_line)
        return;
    const int n = m_line->GetSize();
    SetRows(std::max<long>(MIN_ROWS, n + 1));
    for (int i = 0; i < n; ++i)
        WriteRow(i + 1, m_line->GetPoint(i));
    m_grid.Refresh();
}

// Rows without a valid point are skipped, so the line closes up over gaps: with only rows 1 and 3
// filled it gets two points, and the next LoadGrid shows them in rows 1 and 2.
void CPointGrid::SaveGrid()
{
    if (!m_line)
        return;
    m_line->RemoveAll(true);
    const long last = m_grid.GetDataRowCnt();
    for (long r = 1; r <= last; ++r) {
        const CDPointM p = RowPoint(r);
        if (p.IsValid())
            m_line->AddNew(p.x, p.y, 0);
    }
}

// The base position is kept in the system edit settings, not in this object; the callback comes
// after the store so that its receiver reads the new one.
void CPointGrid::SetBasePos(const CDPointM& p)
{
    if (!m_tracksBase)
        return;
    SystemEditConfig::SetBasePos(p);
    if (OnBasePosChanged)
        OnBasePosChanged();
}

void CPointGrid::SelectedRows(long& first, long& last) const
{
    long c1 = 0, c2 = 0;
    SprGetSelRange(&m_grid, c1, first, c2, last);
    first = std::max(1L, first);
    last = std::min(last, m_grid.GetMaxRows());
}

void CPointGrid::UpdateSelection()
{
    if (m_section) {
        m_section->editPoly.RemoveAll(true);
        long first = 0, last = 0;
        SelectedRows(first, last);
        for (long r = first; r <= last; ++r) {
            const CDPointM p = RowPoint(r);
            if (p.IsValid())
                m_section->editPoly.AddNew(p.x, p.y, 0);
        }
    }
    const long active = m_grid.GetActiveRow();
    // Row 1 has no point above it, so an empty point becomes the base.
    SetBasePos(active > 1 ? RowPoint(active - 1) : CDPointM());
}

void CPointGrid::ActiveRowMoved(long row)
{
    if (row < 1)
        return;
    if (m_section) {
        m_section->editPoly.RemoveAll(true);
        const CDPointM p = RowPoint(row);
        if (p.IsValid())
            m_section->editPoly.AddNew(p.x, p.y, 0);
    }
    SetBasePos(row > 1 ? RowPoint(row - 1) : CDPointM());
}

bool CPointGrid::SetCmdPos(double x, double y, bool shift)
{
    CDPointM p(x, y);
    // Snapping comes before rounding, so a snapped point is rounded to 0.001 too; with no valid
    // near point the click itself is used.
    if (shift && m_section) {
        const CDPointM near = m_section->GetNearPointSimple(p);
        if (near.IsValid())
            p = near;
    }
    p.x = RoundPos(p.x);
    p.y = RoundPos(p.y);
    const long row = m_grid.GetActiveRow();
    if (row < 1)
        return false;
    WriteRow(row, p);
    m_grid.SetActiveCell(1, std::min(row + 1, m_grid.GetMaxRows()));
    UpdateSelection();
    // UpdateSelection took the row above the active cell, but in the grid's last row the cell
    // cannot move down and that would be the previous point. This call makes the new point the
    // base either way.
    SetBasePos(p);
    SaveGrid();
    m_grid.Refresh();
    return true;
}

// Takes the straight line through two other rows: 2 and 3 for the first row, both neighbours for
// an inner one, the two above for the last data row. With (2, 10) above and (6, 14) below, a y of
// 13 gives x = 6 + (13 - 14) * 1 = 5. The other cell of the row must be filled for this.
bool CPointGrid::InterpolateCell()
{
    const long col = m_grid.GetActiveCol();
    const long r = m_grid.GetActiveRow();
    if (col < 1 || col > 2 || r < 1)
        return false;
    const long n = m_grid.GetDataRowCnt();
    long a = 0, b = 0;
    if (r == 1) {
        a = 2;
        b = 3;
    } else if (r < n) {
        a = r + 1;
        b = r - 1;
    } else if (n > 2) {
        a = n - 1;
        b = n - 2;
    } else {
        return false;
    }
    const CDPointM pa = RowPoint(a), pb = RowPoint(b);
    if (!pa.IsValid() || !pb.IsValid())
        return false;
    const CDLineM line(pa, pb);
    if (!line.IsValid())
        return false;
    const CDPointM here = RowPoint(r);
    double v = BLANK_DOUBLE;
    if (col == 1) {
        // A line parallel to the wanted axis has no single answer and would divide by nearly zero,
        // so v stays blank.
        if (here.y != BLANK_DOUBLE && std::fabs(line.vector.y) >= 1e-13)
            v = line.start.x + (here.y - line.start.y) * line.vector.x / line.vector.y;
    } else {
        if (here.x != BLANK_DOUBLE && std::fabs(line.vector.x) >= 1e-13)
            v = line.start.y + (here.x - line.start.x) * line.vector.y / line.vector.x;
    }
    v = RoundPos(v);
    SprSetDouble(&m_grid, col, r, v, 3, CString());
    m_grid.SetActiveCell(1, std::min(r + 1, m_grid.GetMaxRows()));
    UpdateSelection();
    SaveGrid();
    m_grid.Refresh();
    return true;
}

bool CPointGrid::DeleteActiveRow()
{
    const long r = m_grid.GetActiveRow();
    if (r < 1)
        return false;
    m_grid.DeleteRows(r, 1);
    // The row count is passed unchanged: the call is made to give all rows the number format
    // again.
    SetRows(m_grid.GetMaxRows());
    SaveGrid();
    m_grid.SetActiveCell(1, std::max(r - 1, 1L));
    UpdateSelection();
    m_grid.Refresh();
    return true;
}

bool CPointGrid::ClearSelection()
{
    long c1 = 0, c2 = 0, first = 0, last = 0;
    SprGetSelRange(&m_grid, c1, first, c2, last);
    for (long r = std::max(1L, first); r <= last; ++r)
        for (long c = std::max(1L, c1); c <= std::min(c2, m_grid.GetMaxCols()); ++c)
            SprClearCellUnlocked(&m_grid, c, r);
    SaveGrid();
    UpdateSelection();
    m_grid.Refresh();
    return true;
}

bool CPointGrid::RunMenuCommand(unsigned id)
{
    long first = 0, last = 0;
    SelectedRows(first, last);
    {
        // Events are held back while many cells change, so that a page does
        // not save the line once per pasted cell.
        CGridEventsOff quiet(m_grid);
        switch (id) {
        case IDM_COPY:
            m_grid.ClipboardCopy();
            return false;
        case IDM_CUT:
            m_grid.ClipboardCut();
            break;
        case IDM_PASTE:
            m_grid.ClipboardPaste();
            break;
        case IDM_INSERT:
            // Growing first by as many rows as go in, 3 for a selection of rows 4 to 6, keeps the
            // bottom rows from being pushed out.
            m_grid.SetMaxRows(m_grid.GetMaxRows() + (last - first + 1));
            m_grid.InsertRows(first, last - first + 1);
            SetRows(m_grid.GetMaxRows());
            break;
        case IDM_DELETE:
            m_grid.DeleteRows(first, last - first + 1);
            break;
        case IDM_INSERT_COPIED: {
            // Exactly the clipboard's rows go in, blank ones included, and
            // the grid grows first so that no row below is pushed out.
            const long rows = SprClipboardRows();
            if (rows < 1)
                return false;
            long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
            m_grid.GetSelection(0, &c1, &r1, &c2, &r2);
            m_grid.SetMaxRows(m_grid.GetMaxRows() + rows);
            m_grid.InsertRows(first, rows);
            SetRows(m_grid.GetMaxRows());
            SprPasteAt(&m_grid, (c1 == SS_ALL || c1 < 1) ? 1 : std::min(c1, c2), first);
            break;
        }
        default:
            return false;
        }
    }
    // The insertions above only grow the grid; this brings it back to the data's rows plus one,
    // but at least MIN_ROWS.
    FitRows();
    SaveGrid();
    UpdateSelection();
    m_grid.Refresh();
    return true;
}

void CPointGrid::GetNeighborPoints(CDPointM& prev, CDPointM& next) const
{
    prev = CDPointM();
    next = CDPointM();
    const long r = m_grid.GetActiveRow();
    if (r < 1)
        return;
    if (r > 1)
        prev = RowPoint(r - 1);
    if (r < m_grid.GetMaxRows())
        next = RowPoint(r + 1);
}

bool CPointGrid::ReverseRows()
{
    const long n = SprGetLastDataRow(&m_grid, 1, 2);
    if (n < 1)
        return false;
    // The rows are copied first because, written straight from the grid, the lower half would read
    // rows already replaced. With 3 rows, row 1 gets rows[2].
    std::vector<CDPointM> rows;
    for (long r = 1; r <= n; ++r)
        rows.push_back(RowPoint(r));
    for (long r = 1; r <= n; ++r)
        WriteRow(r, rows[size_t(n - r)]);
    SaveGrid();
    UpdateSelection();
    m_grid.Refresh();
    return true;
}

UINT CPointGrid::TrackMenu(CWnd* owner, CPoint screen)
{
    CMenu menu;
    menu.CreatePopupMenu();
    CMenu* popup = menu.AppendPopup(CString(u"Spread Actions"));
    popup->AppendMenu(MF_STRING, IDM_CUT, CString(u"切り取り (&X)"));
    popup->AppendMenu(MF_STRING, IDM_COPY, CString(u"コピー (&C)"));
    popup->AppendMenu(MF_STRING, IDM_PASTE, CString(u"貼り付け (&V)"));
    popup->AppendMenu(MF_SEPARATOR, 0, CString());
    popup->AppendMenu(MF_STRING, IDM_INSERT_COPIED, CString(u"コピーした座標の挿入 (&E)"));
    popup->AppendMenu(MF_SEPARATOR, 0, CString());
    popup->AppendMenu(MF_STRING, IDM_INSERT, CString(u"挿入 (&I)"));
    popup->AppendMenu(MF_STRING, IDM_DELETE, CString(u"削除 (&D)"));
    // TPM_RETURNCMD makes the call return the chosen id instead of sending a WM_COMMAND message,
    // so the caller can hand it to RunMenuCommand.
    return UINT(popup->TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, owner));
}
