#pragma once
// CArcLineForm: the pass lines (or not-pass lines) of one side of an
// arc-range set edited one line at a time in a two-column point grid: the
// line shown, adding and deleting lines, clicked vertices (Shift snaps to
// the section), the rows the cursor may enter, the grid's context menu, and
// the line and vertex the drawing emphasises. It works on the grid model
// alone, so the dialog and the tests share every rule. The set's highlight
// and marker point into this form: they are cleared when it goes.
#include "dialogs/section/PointGrid.h"
#include "geometry/DPoint.h"

class CArcNotLine;
class CPrmSection;
class CSpread7;

class CArcLineForm
{
public:
    explicit CArcLineForm(CSpread7& points);
    ~CArcLineForm();
    CArcLineForm(const CArcLineForm&) = delete;
    CArcLineForm& operator=(const CArcLineForm&) = delete;

    // The set edited (none: nothing happens) and the section a Shift click
    // snaps to.
    void SetLines(CArcNotLine* lines, const CPrmSection* section);
    void SetupGrid();

    int Count() const;
    int Current() const { return m_current; }
    const CDPointM& CurrentPoint() const { return m_point; }
    CPointGrid& Points() { return m_points; }

    // Opening: the last line shown with the vertex of row 1 marked; without
    // lines the grid is locked and empty.
    void Open();
    // Another line of the list: the one shown is kept first.
    void Select(int index);
    // A new empty line after the others, shown; returns its index.
    int Add();
    // The grid holds a vertex of the line shown (deleting it asks first).
    bool HasData() const;
    // The line shown goes; the one now at its index (or the new last one)
    // is shown. Returns it, -1 when none is left.
    int Delete();
    // The line shown from the grid.
    void Store();

    // The marker on the vertex of row (none for row 0 and below).
    void SetCurrentPoint(long row);
    // A clicked point into the active row, which moves down; nothing while
    // there is no line.
    bool SetCmdPos(double x, double y, bool shift);
    void GetNeighborPoints(CDPointM& before, CDPointM& after) const;
    // The cursor may go at most one row below the last vertex of a line.
    static bool CanEnterRow(int vertices, long row);
    // A move of the cursor to row; when allowed its vertex is marked.
    bool LeaveTo(long row);
    // The Delete key and the context menu, each followed by the store.
    bool ClearSelection();
    bool RunMenuCommand(unsigned id);

    // The set no longer shows a line or a vertex of this form.
    void Release();

private:
    void Show(int index);
    void LockGrid();

    CSpread7& m_grid;
    CPointGrid m_points;
    CArcNotLine* m_lines = nullptr;
    const CPrmSection* m_section = nullptr;
    int m_current = -1;
    CDPointM m_point;
};
