/*
 * Edits one line of the set at a time: Show hands a line to the point grid and loads it, Store
 * writes the grid back. Select and Add run Store before they move m_current, because Show reloads
 * the grid and would drop unsaved vertices. SetCurrentPoint comes last in each change, since it
 * reads the vertex from the line now loaded. SetLines has to come before Open; without a set Count
 * is 0 and the form stays empty.
 */
#include "dialogs/section/ArcLineForm.h"

#include "framework/ui/grid/Spread7.h"
#include "stability/ArcNotLine.h"
#include "stability/PrmSection.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

CArcLineForm::CArcLineForm(CSpread7& points)
    : m_grid(points)
    , m_points(points)
{
    m_points.SetTracksBase(false);
}

CArcLineForm::~CArcLineForm() { Release(); }

// Only keeps the pointers; Open loads the grid. The set is not owned and must outlive the form,
// whose destructor still writes to it through Release.
void CArcLineForm::SetLines(CArcNotLine* lines, const CPrmSection* section)
{
    m_lines = lines;
    m_section = section;
}

void CArcLineForm::SetupGrid() { m_points.SetupGrid(); }

int CArcLineForm::Count() const { return m_lines ? m_lines->GetLineSize() : 0; }

void CArcLineForm::LockGrid() { SprSetBlockLock(&m_grid, 1, 1, 2, m_grid.GetMaxRows(), Count() == 0); }

void CArcLineForm::Show(int index)
{
    // An index outside the list, such as the -1 Delete passes for an empty set, gives the point
    // grid no line and leaves nSelectLine alone.
    CDPolyM* line = m_lines && index >= 0 && index < Count() ? m_lines->aryLine.GetAt(index) : nullptr;
    if (line)
        m_lines->nSelectLine = index;
    m_points.SetLine(line);
    m_points.LoadGrid();
    m_grid.SetActiveCell(1, 1);
}

void CArcLineForm::Store()
{
    if (m_current >= 0 && m_current < Count())
        m_points.SaveGrid();
}

void CArcLineForm::SetCurrentPoint(long row)
{
    m_point = row > 0 ? m_points.RowPoint(row) : CDPointM();
    // The set gets the address of m_point, so later moves change only the value behind it.
    if (m_lines)
        m_lines->pMarkPoint = &m_point;
}

void CArcLineForm::Open()
{
    const int n = Count();
    LockGrid();
    if (n == 0) {
        m_current = -1;
        SetCurrentPoint(0);
        return;
    }
    m_current = n - 1;
    Show(m_current);
    SetCurrentPoint(1);
}

void CArcLineForm::Select(int index)
{
    Store();
    m_current = index;
    Show(index);
    SetCurrentPoint(m_grid.GetActiveRow());
}

int CArcLineForm::Add()
{
    if (!m_lines)
        return -1;
    Store();
    m_lines->aryLine.AddNew();
    m_current = Count() - 1;
    LockGrid();
    Show(m_current);
    SetCurrentPoint(m_grid.GetActiveRow());
    return m_current;
}

bool CArcLineForm::HasData() const { return m_grid.GetDataRowCnt() > 0; }

int CArcLineForm::Delete()
{
    if (m_current < 0 || m_current >= Count())
        return m_current;
    m_lines->aryLine.RemoveAt(m_current);
    const int n = Count();
    // Deleting index 2 of 3 leaves n = 2 and shows min(2, 1) = 1; deleting index 0 of 3 shows the
    // new index 0.
    m_current = n == 0 ? -1 : std::min(m_current, n - 1);
    // A line that is gone is no longer drawn emphasised.
    m_lines->nSelectLine = -1;
    LockGrid();
    Show(m_current);
    SetCurrentPoint(m_grid.GetActiveRow());
    return m_current;
}

bool CArcLineForm::SetCmdPos(double x, double y, bool shift)
{
    if (m_grid.GetActiveRow() < 1 || m_current < 0 || m_current >= Count())
        return false;
    CDPointM p(x, y);
    if (shift && m_section) {
        const CDPointM near = m_section->GetNearPointSimple(p);
        if (near.IsValid())
            p = near;
    }
    if (!m_points.SetCmdPos(p.x, p.y, false))
        return false;
    SetCurrentPoint(m_grid.GetActiveRow());
    return true;
}

void CArcLineForm::GetNeighborPoints(CDPointM& before, CDPointM& after) const
{
    m_points.GetNeighborPoints(before, after);
}

// With 3 vertices rows 1 to 4 may be entered, row 4 to append; row 5 gives 4 <= 3 and is refused,
// so no gap can arise.
bool CArcLineForm::CanEnterRow(int vertices, long row) { return row - 1 <= vertices; }

bool CArcLineForm::LeaveTo(long row)
{
    if (row <= 0)
        return true;
    const CDPolyM* line = m_points.GetLine();
    if (!line || !CanEnterRow(line->GetSize(), row))
        return false;
    SetCurrentPoint(row);
    return true;
}

bool CArcLineForm::ClearSelection()
{
    if (m_current < 0)
        return false;
    m_points.ClearSelection();
    SetCurrentPoint(m_grid.GetActiveRow());
    return true;
}

bool CArcLineForm::RunMenuCommand(unsigned id)
{
    if (m_current < 0 || !m_points.RunMenuCommand(id))
        return false;
    SetCurrentPoint(m_grid.GetActiveRow());
    return true;
}

void CArcLineForm::Release()
{
    if (!m_lines)
        return;
    m_lines->nSelectLine = -1;
    // Another form may have put its own marker into the set since; that one stays.
    if (m_lines->pMarkPoint == &m_point)
        m_lines->pMarkPoint = nullptr;
}
