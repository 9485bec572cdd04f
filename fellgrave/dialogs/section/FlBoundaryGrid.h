#pragma once
// CFlBoundaryGrid: the FL boundaries of a case (the vertical lines that
// divide its soil blocks into FL areas) edited as the rows of a one-column
// spreadsheet grid: row r holds boundary r's x with three decimals. It works
// on the grid model alone, so the FL boundary dialog and the tests share
// every rule: filling and rebuilding the list, committing a row, clicked
// points, the Delete key, sorting, boundaries at the terrain's vertices and
// the grid's context menu. A boundary is accepted only where its line
// crosses the soil blocks and no other lies within 0.001; the pieces of a
// line inside a non-liquefied block are switched off whenever the list is
// built, so that an unedited list reads back as it was.
#include "geometry/DPoint.h"
#include "geometry/DPolyMArray.h"

class CCase;
class CPrmFlArea;
class CSpread7;

class CFlBoundaryGrid
{
public:
    // The rows the grid gets at least; a longer list gets its count + 1.
    enum { MIN_ROWS = 1000 };

    explicit CFlBoundaryGrid(CSpread7& grid);

    // The case whose FL division is edited (none: nothing happens); the
    // soil blocks the boundaries are built against are taken now.
    void SetCase(CCase* target);
    CPrmFlArea* Division() const;
    int Count() const;

    // One number column, "X座標(m)", three decimals.
    void SetupGrid();
    // Every boundary's x into its row; the other rows empty.
    void FillGrid();
    // The list anew from the grid's rows, in row order; a row whose value
    // is not accepted is dropped.
    void Rebuild();
    // Row r's value replaces boundary r, or is appended when r lies beyond
    // the list. Refused, the cell gets previous back (-9e32: empty).
    // Accepted into an empty row, the active cell moves down.
    bool CommitRow(long row, double previous);
    // A clicked point: Shift snaps it to the nearest vertex of the section,
    // then it is rounded to 0.001 and its x goes into the active row (or
    // the row after the last boundary). True when something changed.
    bool Click(double x, double y, bool shift, double tolerance);
    // x into the active row as a click puts it there.
    bool PlaceX(double x);
    // Delete: the boundaries of the selected rows go.
    void DeleteSelected();
    // Ascending x.
    void Sort();
    // The list emptied, then a boundary at every vertex of the ground line
    // but its ends and at every vertex of the ten load lines, sorted.
    void SplitAtTerrain();
    // A context-menu command (menu 3030); false for copy, which changes
    // nothing.
    bool RunMenuCommand(unsigned id);
    // The case's highlighted boundary follows the active row.
    void Highlight();

private:
    double CellX(long row) const;
    void WriteX(long row, double x);
    void SetRows(long rows);
    void FitRows();
    void DisableInNonLiquefied();
    void SelectedRows(long& first, long& last) const;

    CSpread7& m_grid;
    CCase* m_pCase = nullptr;
    double m_top = 0;
    double m_bottom = 0;
    CDPolyMArray m_polygons;
};
