#pragma once
// What the reference dialogs' tables share: their colours, fixed cells
// written from tables of data, and the Enter key that moves on to the next
// control instead of closing the dialog.
#include "framework/Types.h"

#include <initializer_list>

class CDialog;
class CSpread7;
struct MSG;

namespace refgrid {

constexpr COLORREF kSelBack = 0xFFFFDB;
constexpr COLORREF kLockBack = 0xCFFFFF;
// Both backgrounds of a table that cannot be chosen from.
constexpr COLORREF kDisabledBack = 0xCFCFCF;
// The text of the value that "代入" hands back.
constexpr COLORREF kPicked = 0x8000FF;
constexpr COLORREF kText = 0;

// A fixed cell: its text at col, row, spanning cols x rows.
struct Cell
{
    long col;
    long row;
    const char16_t* text;
    long cols = 1;
    long rows = 1;
};

} // namespace refgrid

// The selection and locked-cell backgrounds of every reference table.
void RefSetGridColors(CSpread7* grid);
// Writes the cells and their spans.
void RefSetCells(CSpread7* grid, std::initializer_list<refgrid::Cell> cells);
// The horizontal alignment of a block of cells.
void RefSetBlockAlign(CSpread7* grid, long col1, long row1, long col2, long row2, long align);
// A key-down of Enter on any control but OK moves the focus to the next
// control and is consumed (true); anything else is left to the dialog.
bool RefEnterMovesFocus(CDialog& dialog, MSG* msg);
