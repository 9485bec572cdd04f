#pragma once
// CHazardPolyGrid: the vertex grid of the hazard map's polygon editor: X
// (northing) in column 1, Y (easting) in column 2, three decimals, row r
// holding vertex r of the outer ring. The grid is the model: each change
// writes its rows back into the polygon under edit, which the map draws
// meanwhile; a row with only one coordinate gives no vertex. The polygon's
// holes stay as they are.
#include "framework/String.h"

class CGeoMapXY;
class CGeoMapXYPoly;
class CSpread7;

class CHazardPolyGrid
{
public:
    // The rows a ring gets at least; a longer one gets its vertices + 1.
    enum { MIN_ROWS = 100 };

    explicit CHazardPolyGrid(CSpread7& grid);

    void SetupGrid();
    void SetPoly(CGeoMapXYPoly* poly) { m_poly = poly; }
    CGeoMapXYPoly* GetPoly() const { return m_poly; }

    void LoadGrid();
    // The rows into the ring, and the ring's label point again.
    void SaveGrid();
    // A clicked point, to the millimetre, after the last vertex.
    bool AppendPoint(const CGeoMapXY& pt);
    bool RemoveLastPoint();
    bool DeleteActiveRow();
    void ClearAll();
    // Why the rows cannot be taken as a ring; empty when they can. With
    // allowEmpty a grid without vertices is taken too (no polygon).
    CString Check(bool allowEmpty) const;
    // Rows with both coordinates.
    int GetPointCount() const;

private:
    void SetRows(long rows);

    CSpread7& m_grid;
    CGeoMapXYPoly* m_poly = nullptr;
};
