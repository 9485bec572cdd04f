#pragma once
// CPointGrid: one line of a cross-section (ground, a strata boundary, the
// water line, the crack line) edited as rows of points in a spreadsheet
// grid: X in column 1, Y in column 2, three decimals, row r holding point r.
// It works on the grid model alone, so the pages that show it and the tests
// share every rule: loading and saving the line, clicked points, the "*"
// interpolation, row deletion, the marked points and the base position of
// the slope input, the neighbours of the rubber band and the grid's context
// menu. A change answers true; the page then redraws the case view.
#include "framework/Point.h"
#include "framework/Types.h"
#include "geometry/DPoint.h"

#include <functional>

class CDPolyM;
class CPrmSection;
class CSpread7;
class CWnd;

class CPointGrid
{
public:
    // The rows a line gets at least; a longer line gets its points + 1.
    enum { MIN_ROWS = 1000 };
    // Commands of the grid's context menu (menu 3030).
    enum {
        IDM_COPY = 35000,
        IDM_PASTE = 35001,
        IDM_CUT = 35002,
        IDM_INSERT = 35003,
        IDM_DELETE = 35004,
        IDM_INSERT_COPIED = 35005,
    };

    explicit CPointGrid(CSpread7& grid);

    // Two number columns with three decimals.
    void SetupGrid();
    // The line the rows are written to (none: the grid stays empty) and the
    // section whose ground and boundary lines a Shift click snaps to and
    // whose marked points follow the selection.
    void SetLine(CDPolyM* line) { m_line = line; }
    CDPolyM* GetLine() const { return m_line; }
    void SetSection(CPrmSection* section) { m_section = section; }
    // Editors of lines that are no part of the terrain (slip-circle
    // polygons and lines) leave the slope input's base position alone.
    void SetTracksBase(bool on) { m_tracksBase = on; }

    // Rounds to 0.001 with halves up; 0 and the blank value stay.
    static double RoundPos(double v);
    // The point of a row; an empty cell gives the blank coordinate.
    CDPointM RowPoint(long row) const;

    void LoadGrid();
    void SaveGrid();
    // The marked points become the selected rows' points, the base position
    // the point above the active row.
    void UpdateSelection();
    // The active cell moved to row: that row's point is marked and the one
    // above becomes the base position.
    void ActiveRowMoved(long row);
    // A clicked point into the active row (Shift snaps); the active cell
    // moves down.
    bool SetCmdPos(double x, double y, bool shift);
    // "*": the active cell from the straight line through two other rows.
    bool InterpolateCell();
    bool DeleteActiveRow();
    // Delete key: the unlocked cells of the selection are emptied.
    bool ClearSelection();
    // A context-menu command; false for copy, which changes nothing.
    bool RunMenuCommand(unsigned id);
    void GetNeighborPoints(CDPointM& prev, CDPointM& next) const;
    // Menu 3030 at the screen point; the chosen command, 0 for none.
    static UINT TrackMenu(CWnd* owner, CPoint screen);
    // The rows up to the last that holds data, written back in reverse
    // order as they are (half-filled rows and gaps too); false when empty.
    bool ReverseRows();

    // Told after the base position was set (the page sends 0x81B5).
    std::function<void()> OnBasePosChanged;

private:
    void WriteRow(long row, const CDPointM& p);
    void SetBasePos(const CDPointM& p);
    // The first and last row of the selection, whole-grid selections made
    // concrete.
    void SelectedRows(long& first, long& last) const;
    void FitRows();
    void SetRows(long rows);

    CSpread7& m_grid;
    CDPolyM* m_line = nullptr;
    CPrmSection* m_section = nullptr;
    bool m_tracksBase = true;
};
