/*
 * Moves vertices between a two-column spreadsheet and the outer ring of a polygon. Loading fills
 * the grid from the ring; every edit changes the grid first and then rebuilds the ring from the
 * rows through SaveGrid. The next free row and the last vertex are found from the grid's data row
 * count, not from the polygon. Without a polygon the rows can still be edited, but nothing is
 * written back.
 */
#include "dialogs/project/HazardPolyGrid.h"

#include "dialogs/section/PointGrid.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "map/GeoMapXYPoly.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

namespace {

constexpr int kPolyDecimals = 3;

} // namespace

CHazardPolyGrid::CHazardPolyGrid(CSpread7& grid)
    : m_grid(grid)
{
}

void CHazardPolyGrid::SetupGrid()
{
    m_grid.SetMaxCols(2);
    m_grid.SetColHeaderRows(1);
    m_grid.SetColWidth(SS_HEADER, 4);
    m_grid.SetColWidth(1, 14);
    m_grid.SetColWidth(2, 14);
    SprSetText(&m_grid, 1, SS_HEADER, CString(u"X (m)"));
    SprSetText(&m_grid, 2, SS_HEADER, CString(u"Y (m)"));
    SetRows(MIN_ROWS);
}

void CHazardPolyGrid::SetRows(long rows)
{
    m_grid.SetMaxRows(rows);
    // Rows that came in by growing are number cells too.
    for (long col : {1L, 2L})
        SprSetCellFloat(&m_grid, col, SS_ALL, kPolyDecimals, -1e9, 1e9);
}

void CHazardPolyGrid::LoadGrid()
{
    // Old rows go before the polygon is looked at, so a grid without one is left empty.
    m_grid.ClearRange(1, 1, m_grid.GetMaxCols(), m_grid.GetMaxRows(), TRUE);
    if (!m_poly)
        return;
    const int n = m_poly->GetSize();
    // One spare row stays below the last vertex: 150 vertices give 151 rows, while 20 give the
    // minimum of 100.
    SetRows(std::max<long>(MIN_ROWS, n + 1));
    for (int i = 0; i < n; ++i) {
        const CGeoMapXY* v = m_poly->GetAt(i);
        SprSetDouble(&m_grid, 1, i + 1, v->m_dX, kPolyDecimals, CString());
        SprSetDouble(&m_grid, 2, i + 1, v->m_dY, kPolyDecimals, CString());
    }
    m_grid.SetActiveCell(1, n + 1);
    m_grid.Refresh();
}

void CHazardPolyGrid::SaveGrid()
{
    if (!m_poly)
        return;
    m_poly->RemoveMainAll(true);
    const long last = m_grid.GetDataRowCnt();
    for (long r = 1; r <= last; ++r) {
        const double x = SprGetDouble(&m_grid, 1, r);
        const double y = SprGetDouble(&m_grid, 2, r);
        // A row lacking a coordinate is skipped and later ones close up: if row 2 of 3 has no Y,
        // the ring gets two vertices.
        if (x != BLANK_DOUBLE && y != BLANK_DOUBLE)
            m_poly->AddNew(x, y);
    }
    m_poly->ResetEditPos(false);
    // Must follow the loop, as the point depends on the new vertices.
    m_poly->CalcInnerPoint();
}

bool CHazardPolyGrid::AppendPoint(const CGeoMapXY& pt)
{
    if (!pt.IsValid())
        return false;
    const long row = m_grid.GetDataRowCnt() + 1;
    // Grows on reaching the last row, not after it, so that the active cell set at row + 1 exists:
    // filling row 100 of 100 makes 101 rows.
    if (row >= m_grid.GetMaxRows())
        SetRows(row + 1);
    SprSetDouble(&m_grid, 1, row, CPointGrid::RoundPos(pt.m_dX), kPolyDecimals, CString());
    SprSetDouble(&m_grid, 2, row, CPointGrid::RoundPos(pt.m_dY), kPolyDecimals, CString());
    m_grid.SetActiveCell(1, row + 1);
    SaveGrid();
    m_grid.Refresh();
    return true;
}

bool CHazardPolyGrid::RemoveLastPoint()
{
    const long last = m_grid.GetDataRowCnt();
    if (last < 1)
        return false;
    SprClearRange(&m_grid, 1, last, 2, last);
    m_grid.SetActiveCell(1, last);
    SaveGrid();
    m_grid.Refresh();
    return true;
}

bool CHazardPolyGrid::DeleteActiveRow()
{
    const long r = m_grid.GetActiveRow();
    if (r < 1 || r > m_grid.GetDataRowCnt())
        return false;
    m_grid.DeleteRows(r, 1);
    // Can shrink the grid as well.
    SetRows(std::max<long>(MIN_ROWS, m_grid.GetDataRowCnt() + 1));
    m_grid.SetActiveCell(1, r);
    SaveGrid();
    m_grid.Refresh();
    return true;
}

void CHazardPolyGrid::ClearAll()
{
    m_grid.ClearRange(1, 1, m_grid.GetMaxCols(), m_grid.GetMaxRows(), TRUE);
    m_grid.SetActiveCell(1, 1);
    SaveGrid();
    m_grid.Refresh();
}

int CHazardPolyGrid::GetPointCount() const
{
    int n = 0;
    const long last = m_grid.GetDataRowCnt();
    for (long r = 1; r <= last; ++r)
        if (SprGetDouble(&m_grid, 1, r) != BLANK_DOUBLE && SprGetDouble(&m_grid, 2, r) != BLANK_DOUBLE)
            ++n;
    return n;
}

CString CHazardPolyGrid::Check(bool allowEmpty) const
{
    const long last = m_grid.GetDataRowCnt();
    for (long r = 1; r <= last; ++r) {
        const bool hasX = SprGetDouble(&m_grid, 1, r) != BLANK_DOUBLE;
        const bool hasY = SprGetDouble(&m_grid, 2, r) != BLANK_DOUBLE;
        // Refused here because SaveGrid would drop such a row silently; a wholly empty row between
        // vertices is let through.
        if (hasX != hasY)
            return FormatString(CString(u"%d 行目の頂点は X と Y の両方を入力してください。"), int(r));
    }
    const int n = GetPointCount();
    // One or two vertices are refused even with allowEmpty.
    if (n == 0 && allowEmpty)
        return CString();
    if (n < 3)
        return CString(u"頂点を 3 点以上入力してください。");
    return CString();
}
