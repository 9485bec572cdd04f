/*
 * Keeps the boundary list in the case's CPrmFlArea and the grid rows in step, row r standing for
 * list index r - 1. Single values go through CommitRow, with PlaceX writing the cell first for
 * clicks and for SplitAtTerrain. Menu edits change the grid and then rebuild the list from it,
 * while sorting, deletion and a click on an existing line end by refilling the grid from the list.
 * SetCase has to come first, as it supplies the soil polygons that new boundaries are built
 * against.
 */
#include "dialogs/section/FlBoundaryGrid.h"

#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "dialogs/section/PointGrid.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"
#include "stability/PrmFlArea.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

CFlBoundaryGrid::CFlBoundaryGrid(CSpread7& grid)
    : m_grid(grid)
{
}

void CFlBoundaryGrid::SetCase(CCase* target)
{
    // The polygons with their top and bottom are a snapshot, so a change to the soil blocks calls
    // for SetCase again.
    m_pCase = target;
    m_polygons.Init();
    m_top = m_bottom = BLANK_DOUBLE;
    if (m_pCase)
        m_pCase->m_prmSection.danmenTikei.GetFlAreaPoly(m_top, m_bottom, m_polygons);
}

// Points into the case, which owns the division; it is null exactly when no case is set, and other
// methods use that as their test.
CPrmFlArea* CFlBoundaryGrid::Division() const { return m_pCase ? &m_pCase->m_prmSection.danmenTikei.flArea : nullptr; }

int CFlBoundaryGrid::Count() const { return m_pCase ? Division()->lines.GetSize() : 0; }

void CFlBoundaryGrid::SetupGrid()
{
    m_grid.SetMaxCols(1);
    SprSetText(&m_grid, 1, SS_HEADER, CString(u"X座標(m)"));
    m_grid.SetColWidth(1, 14);
    SetRows(MIN_ROWS);
}

void CFlBoundaryGrid::SetRows(long rows)
{
    m_grid.SetMaxRows(rows);
    // Rows that came in by growing or inserting are number cells too.
    m_grid.SetBlockMode(TRUE);
    m_grid.SetCol(1);
    m_grid.SetCol2(1);
    m_grid.SetRow(1);
    m_grid.SetRow2(rows);
    m_grid.SetCellType(SS_CELL_TYPE_FLOAT);
    m_grid.SetTypeFloatDecPlaces(3);
    m_grid.SetTypeFloatMin(-99999.999);
    m_grid.SetTypeFloatMax(99999.999);
    m_grid.SetBlockMode(FALSE);
}

void CFlBoundaryGrid::FitRows()
{
    // Keeps an empty row below the data for the next entry: 10 boundaries give 1000 rows, 1200
    // give 1201. Count matters in FillGrid, where the cells have just been cleared.
    SetRows(std::max<long>(MIN_ROWS, std::max<long>(m_grid.GetDataRowCnt(), Count()) + 1));
}

double CFlBoundaryGrid::CellX(long row) const { return SprGetDouble(&m_grid, 1, row); }

void CFlBoundaryGrid::WriteX(long row, double x) { SprSetDouble(&m_grid, 1, row, x, 3, CString()); }

void CFlBoundaryGrid::DisableInNonLiquefied()
{
    if (m_pCase)
        Division()->DisableFlLine(m_pCase->m_prmSection.danmenTikei.blocks);
}

void CFlBoundaryGrid::FillGrid()
{
    CGridEventsOff quiet(m_grid);
    // Clearing comes before the writing, so values left from a longer list do not stay behind.
    m_grid.ClearRange(1, 1, 1, m_grid.GetMaxRows(), TRUE);
    FitRows();
    for (int i = 0; i < Count(); ++i)
        WriteX(i + 1, Division()->lines.GetAt(i)->x);
    m_grid.Refresh();
}

void CFlBoundaryGrid::Rebuild()
{
    CPrmFlArea* division = Division();
    if (!division)
        return;
    division->lines.Init();
    const long last = m_grid.GetDataRowCnt();
    for (long r = 1; r <= last; ++r)
        division->AddFlXPos(CellX(r), m_top, m_bottom, m_polygons);
    // The pieces inside non-liquefied blocks are off, as after every edit:
    // a list read back unedited equals the one the dialog opened with.
    DisableInNonLiquefied();
}

bool CFlBoundaryGrid::CommitRow(long row, double previous)
{
    CPrmFlArea* division = Division();
    if (!division || row < 1)
        return false;
    const double x = CellX(row);
    bool accepted = false;
    // A row past the end appends, whatever the gap: row 8 with three boundaries makes the fourth.
    if (row > Count()) {
        accepted = division->AddFlXPos(x, m_top, m_bottom, m_polygons);
    } else {
        // The new line goes in before the old one is removed, so a refusal leaves the list intact.
        // For row 3 it takes index 2 and pushes the old one to index 3, which is then deleted.
        accepted = division->InsertFlXPos(int(row) - 1, x, m_top, m_bottom, m_polygons);
        if (accepted)
            division->DelFlXPos(int(row));
    }
    if (!accepted) {
        CGridEventsOff quiet(m_grid);
        WriteX(row, previous);
        return false;
    }
    DisableInNonLiquefied();
    // Highlight reads the active row, so the move has to come before it.
    if (previous == BLANK_DOUBLE)
        m_grid.SetActiveCell(1, std::min(row + 1, m_grid.GetMaxRows()));
    Highlight();
    return true;
}

bool CFlBoundaryGrid::PlaceX(double x)
{
    long row = m_grid.GetActiveRow();
    if (row < 1 || !m_pCase)
        return false;
    if (row > Count())
        row = Count() + 1;
    if (row > m_grid.GetMaxRows())
        SetRows(row);
    // The old value is read before the cell is overwritten: CommitRow needs it to undo a refusal
    // and to tell a new entry from a changed one.
    const double previous = CellX(row);
    {
        CGridEventsOff quiet(m_grid);
        WriteX(row, x);
    }
    return CommitRow(row, previous);
}

bool CFlBoundaryGrid::Click(double x, double y, bool shift, double tolerance)
{
    if (!m_pCase)
        return false;
    CDPointM p(x, y);
    if (shift) {
        const CDPointM near = m_pCase->m_prmSection.GetNearPointSimple(p);
        if (near.IsValid())
            p = near;
    }
    // Rounding follows the snap, so a vertex at 4.0004 also ends up at 4.000.
    p.x = CPointGrid::RoundPos(p.x);
    p.y = CPointGrid::RoundPos(p.y);
    // Existing lines get the click first; only when EdtFlXPos answers false does it set a boundary
    // through the active row.
    if (Division()->EdtFlXPos(p.x, p.y, tolerance)) {
        DisableInNonLiquefied();
        FillGrid();
        return true;
    }
    return PlaceX(p.x);
}

void CFlBoundaryGrid::SelectedRows(long& first, long& last) const
{
    long c1 = 0, c2 = 0;
    SprGetSelRange(&m_grid, c1, first, c2, last);
    first = std::max(1L, first);
    last = std::min(last, m_grid.GetMaxRows());
}

void CFlBoundaryGrid::DeleteSelected()
{
    CPrmFlArea* division = Division();
    if (!division)
        return;
    long first = 0, last = 0;
    SelectedRows(first, last);
    // Runs from the bottom up, because each removal shifts the indices after it. Rows 2 to 6 with
    // three boundaries delete index 2, then index 1; rows beyond the list are passed over.
    for (long r = std::min<long>(last, Count()); r >= first; --r)
        division->DelFlXPos(int(r) - 1);
    FillGrid();
    Highlight();
}

void CFlBoundaryGrid::Sort()
{
    if (!Division())
        return;
    // The list is read from the cells first, so that the refill does not lose values that stand in
    // the grid alone.
    Rebuild();
    Division()->lines.SortArrayX(true);
    FillGrid();
}

void CFlBoundaryGrid::SplitAtTerrain()
{
    CPrmFlArea* division = Division();
    if (!division)
        return;
    division->lines.Init();
    FillGrid();
    // PlaceX works at the active cell: an accepted value moves it down a row, a refused one leaves
    // it there for the next value.
    m_grid.SetActiveCell(1, 1);
    const CDanmenTikei& tikei = m_pCase->m_prmSection.danmenTikei;
    // Five ground points give indices 1 to 3; fewer than three give none.
    for (int i = 1; i + 1 < tikei.ground.GetSize(); ++i)
        PlaceX(tikei.ground.GetPoint(i).x);
    for (const CSpLoad& load : tikei.fixedLoads)
        for (int i = 0; i < load.GetSize(); ++i)
            PlaceX(load.GetPoint(i).x);
    division->lines.SortArrayX(true);
    FillGrid();
}

bool CFlBoundaryGrid::RunMenuCommand(unsigned id)
{
    long first = 0, last = 0;
    SelectedRows(first, last);
    {
        // Pasted cells fire no commits one by one: the list is rebuilt once.
        CGridEventsOff quiet(m_grid);
        const long clipRows = SprClipboardRows();
        if (id == CPointGrid::IDM_COPY) {
            m_grid.ClipboardCopy();
            return false;
        } else if (id == CPointGrid::IDM_CUT) {
            m_grid.ClipboardCut();
        } else if (id == CPointGrid::IDM_PASTE) {
            // Every pasted row is kept: the grid grows to hold them.
            if (first + clipRows - 1 > m_grid.GetMaxRows())
                SetRows(first + clipRows - 1);
            // With row 998 first and five rows on the clipboard, a grid of 1000 rows has grown to
            // 1002 by now.
            m_grid.ClipboardPaste();
        } else if (id == CPointGrid::IDM_INSERT || id == CPointGrid::IDM_INSERT_COPIED) {
            // Empty rows for the selection, or exactly the clipboard's rows
            // (blank ones included); the grid grows first, so that no row
            // below is pushed out.
            const long rows = id == CPointGrid::IDM_INSERT ? last - first + 1 : clipRows;
            // With no rows on the clipboard, inserting copied rows ends here, before the grid is
            // touched.
            if (rows < 1)
                return false;
            SetRows(m_grid.GetMaxRows() + rows);
            m_grid.InsertRows(first, rows);
            FitRows();
            if (id == CPointGrid::IDM_INSERT_COPIED)
                SprPasteAt(&m_grid, 1, first);
        } else if (id == CPointGrid::IDM_DELETE) {
            m_grid.DeleteRows(first, last - first + 1);
        } else {
            return false;
        }
        FitRows();
    }
    Rebuild();
    Highlight();
    m_grid.Refresh();
    return true;
}

void CFlBoundaryGrid::Highlight()
{
    // The value is the one-based grid row, not a list index, and it can lie past the last
    // boundary.
    if (m_pCase)
        m_pCase->m_prmSection.flSelLine = int(m_grid.GetActiveRow());
}
