#pragma once
// The cell helpers of the slope libraries' grids. Numbers are written and
// read in the C conventions; the blank value (-9e32 for numbers, 0x80000000
// for integers) is an empty cell both ways. Each helper addresses one cell
// (column and row from 1; -1 for every row or column where the grid allows).
#include "framework/String.h"
#include "framework/Types.h"

class CSpread7;

namespace arn {

void SetText(CSpread7* grid, long col, long row, const CString& text);
// The value with the decimals; blank: an empty cell.
void SetText(CSpread7* grid, long col, long row, double value, int decimals);
void SetText(CSpread7* grid, long col, long row, int value);
// Horizontal alignment of the cell (SS_ALIGN_LEFT, _RIGHT, _CENTER).
void SetTextAlign(CSpread7* grid, long col, long row, long align);
// Row -1: the whole column.
void SetBackColor(CSpread7* grid, long col, long row, COLORREF color);
// The column's cells become numbers with the decimals.
void SetColsDecPlaces(CSpread7* grid, long col, int decimals);
void SetCellDecPlaces(CSpread7* grid, long col, long row, int decimals);
void SetLock(CSpread7* grid, long col, long row, bool lock);
void SetColHidden(CSpread7* grid, long col, bool hidden);
void SetRowHidden(CSpread7* grid, long row, bool hidden);
// The cell's number; the default for an empty cell, -9e32 for a text that
// is no number.
double GetText(CSpread7* grid, long col, long row, double empty = -9e32);
CString GetTextStr(CSpread7* grid, long col, long row);

} // namespace arn
