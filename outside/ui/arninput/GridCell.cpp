/*
 * Wraps the grid's current-cell interface so that a cell can be set or read in one call. The
 * helpers do nothing on a null grid; otherwise they move the current cell and then apply or read
 * one property, so a caller must not count on the grid's column and row being kept. Numbers travel
 * as text, with the blank value written as an empty string.
 */
#include "outside/ui/arninput/GridCell.h"

#include "framework/ui/grid/Spread7.h"
#include "outside/arninput/Helpers.h"

#include <QString>

#include <climits>

namespace arn {

namespace {

void At(CSpread7* grid, long col, long row)
{
    // With block mode on, the grid would apply the next property to a block of cells instead of
    // this one.
    grid->SetBlockMode(FALSE);
    grid->SetCol(col);
    grid->SetRow(row);
}

} // namespace

void SetText(CSpread7* grid, long col, long row, const CString& text)
{
    if (!grid)
        return;
    At(grid, col, row);
    grid->SetText(text);
}

void SetText(CSpread7* grid, long col, long row, double value, int decimals)
{
    if (!grid)
        return;
    // 'f' formatting of QString::number is locale-independent.
    SetText(grid, col, row, isvalids(value) ? CString(QString::number(value, 'f', std::max(0, decimals))) : CString());
}

void SetText(CSpread7* grid, long col, long row, int value)
{
    SetText(grid, col, row, value == INT_MIN ? CString() : CString(QString::number(value)));
}

void SetTextAlign(CSpread7* grid, long col, long row, long align)
{
    if (!grid)
        return;
    At(grid, col, row);
    grid->SetTypeHAlign(align);
}

void SetBackColor(CSpread7* grid, long col, long row, COLORREF color)
{
    if (!grid)
        return;
    At(grid, col, row);
    grid->SetBackColor(color);
}

void SetColsDecPlaces(CSpread7* grid, long col, int decimals) { SetCellDecPlaces(grid, col, -1, decimals); }

void SetCellDecPlaces(CSpread7* grid, long col, long row, int decimals)
{
    if (!grid)
        return;
    At(grid, col, row);
    grid->SetCellType(SS_CELL_TYPE_FLOAT);
    grid->SetTypeFloatDecPlaces(short(std::max(0, decimals)));
}

void SetLock(CSpread7* grid, long col, long row, bool lock)
{
    if (!grid)
        return;
    At(grid, col, row);
    grid->SetLock(lock ? TRUE : FALSE);
}

void SetColHidden(CSpread7* grid, long col, bool hidden)
{
    if (!grid)
        return;
    At(grid, col, 0);
    grid->SetColHidden(hidden ? TRUE : FALSE);
}

void SetRowHidden(CSpread7* grid, long row, bool hidden)
{
    if (!grid)
        return;
    At(grid, 0, row);
    grid->SetRowHidden(hidden ? TRUE : FALSE);
}

CString GetTextStr(CSpread7* grid, long col, long row)
{
    if (!grid)
        return CString();
    At(grid, col, row);
    return grid->GetText();
}

double GetText(CSpread7* grid, long col, long row, double empty)
{
    // A null grid gives an empty text here, so it returns `empty` like a blank cell.
    const QString text = GetTextStr(grid, col, row).ToQString().trimmed();
    if (text.isEmpty())
        return empty;
    bool ok = false;
    const double v = text.toDouble(&ok); // C conventions whatever the locale
    // Text such as "abc" gives -9e32. That is also the default of `empty`, so a caller who must
    // tell a blank cell from a bad one has to pass another default.
    return ok ? v : -9e32;
}

} // namespace arn
