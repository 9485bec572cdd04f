#pragma once
// CInputBaseCells: the coordinate grid of a point page over its shape,
// without a window. Row r (from 1) shows point r - 1 of the shape in X and
// Y; on the slip-face page two button columns show the form of the segment
// that starts at the point ("形状") and its strength method ("強度"). The
// grid dialog of each page decides with this class what a committed cell,
// a picked point, an inserted or deleted row and a chosen arc form do to
// the shape and to the cells.
#include "framework/String.h"
#include "framework/Types.h"

class CSpread7;

namespace arn {
class CDPoint;
class CShape;
class CSpSlideFace;
} // namespace arn

class CInputBaseCells
{
public:
    enum Commit { kNothing = 0, kAppended = 1, kChanged = 2 };
    static constexpr COLORREF kGrey = 0x808080;

    explicit CInputBaseCells(CSpread7& grid);

    // Kind 3 (slip face) has the four columns, the others X and Y only.
    void SetKind(int kind);
    int GetKind() const { return m_kind; }
    int GetColumns() const { return m_kind == 3 ? 4 : 2; }
    // The grid's columns, headers, cell types and row count as designed.
    void StyleGrid();

    // Every row from the shape (none: all rows empty).
    void ShowShape(const arn::CShape* shape) const;
    // The cell (col 1 X, col 2 Y) into the shape: row n + 1 appends a point,
    // rows 1 to n change their point, rows further down and texts without a
    // number change nothing. The point the row stands for becomes point.
    Commit CommitCell(arn::CShape* shape, long col, long row, int& point) const;
    // The picked point into the row of point + 1 (a new point at the end);
    // the row's cells show it; point becomes the next one. The row, 0
    // without a shape.
    long InputPoint(arn::CShape* shape, const arn::CDPoint& p, int& point) const;
    // A new empty point before the row's point (a straight segment with the
    // back-calculated strength on a slip face); false without a shape.
    bool InsertRow(arn::CShape* shape, long row) const;
    bool DeleteRow(arn::CShape* shape, long row) const;
    // The row's missing or selected coordinate on the line through two
    // neighbouring rows (rows 2 and 3 for the first, the two before for the
    // last); false when nothing was changed. The value is in the cell.
    bool InterpolatePoint(long row, long col) const;

    // Column 3 greys and locks the rows an arc fixes, the others show their
    // own form.
    void UpdateShapeColumn(const arn::CSpSlideFace& face) const;
    void ShowForm(long row, int style) const;
    void ShowFixed(long row, bool arc) const;
    void ShowStrength(long row, int type) const;
    // The style chosen for row a's point (a - 1) and the rows next to it
    // as the form rules fix or free them. oldStyle, next and prev2 are the
    // styles of points a - 1, a and a - 2 before the choice.
    void ApplyArcType(arn::CSpSlideFace& face, long a, int oldStyle, int next, int prev2, int newStyle) const;

    // The method names of column 4 and the form names of column 3.
    static CString StrengthName(int type);
    static COLORREF StrengthColor(int type);

private:
    CSpread7& m_grid;
    int m_kind = 0;
};
