#pragma once
// CArcTypeForm: the two grids of one arc-type page of the slip-circle range
// dialog over the search setting of its kind in one side of the arc-range
// set: filling them, reading them back (a start beyond its end is swapped)
// and taking clicked points. The five kinds differ only by the table below.
// It works on the grid models alone, so the pages and the tests share the
// rules.
#include "framework/Types.h"

class CArcSet;
class CPrmArc;
class CRounding;
class CSpread7;

// What one page is: its kind, dialog, tab text, side pictures, which grids
// it has and where clicks go.
struct ArcTypePage
{
    int kind;
    UINT idd;
    const char16_t* tab;
    int pictureId;
    UINT leftBitmap;
    UINT rightBitmap;
    // The first grid is the centre range (all kinds but 3, whose first grid
    // holds the two pass points).
    bool centre;
    // The centre range may be restricted by a polygon.
    bool polygon;
    // A click fills the second grid when it was the one clicked last.
    bool target;
    int firstGridId;
    const char16_t* firstLabel;
    int secondGridId;
    const char16_t* secondLabel;
};

// Kinds 0 to 4: centre and radius, centre and depth, centre and pass
// point, pass points and radius, centre and pass range.
const ArcTypePage& ArcTypePageOf(int kind);

class CArcTypeForm
{
public:
    CArcTypeForm(int kind, CSpread7& first, CSpread7& second);

    // The set and side edited (none: nothing is filled or read), and the
    // project's rounding rules for clicked points (none: as clicked).
    void SetArc(CPrmArc* arc, int side, const CRounding* rounding);
    void SetSide(int side) { m_side = side; }
    int GetSide() const { return m_side; }
    int GetKind() const { return m_page.kind; }
    const ArcTypePage& Page() const { return m_page; }
    CArcSet* Set() const;

    void SetupGrids();
    void Fill();
    // The grids into the set (the polygon flag is the page's).
    void Read();
    // 0 the first grid, 1 the second: where the next click goes on the
    // pages that have a target.
    void SetTarget(int target);
    int GetTarget() const { return m_target; }
    // A clicked point into the grid of the click target, then read back.
    void SetCmdPos(double x, double y);

private:
    double Round(double v, int item) const;
    // A centre into the start or end column of the active cell, which
    // moves on to the other one.
    void CentreClick(CSpread7& grid, double x, double y);
    // A pass point into column c of both rows of the grid.
    void PassClick(CSpread7& grid, long col, double x, double y);

    const ArcTypePage& m_page;
    CSpread7& m_first;
    CSpread7& m_second;
    CPrmArc* m_arc = nullptr;
    const CRounding* m_rounding = nullptr;
    int m_side = 0;
    int m_target = 0;
};
