#pragma once
// The cell helpers of the spreadsheet grids: the one place where the
// dialogs turn cell texts into numbers and back. An empty cell reads as the
// blank value (-9e32, 0x80000000) or the caller's default; a text that is
// not a number reads as the number it starts with (0 when none). Every
// helper selects the cell (or block) first and then reads or writes one
// property; arguments are (grid, column, row, ...).
#include "framework/String.h"
#include "framework/Types.h"

class CSpread7;

// ---- reading ----
double SprGetDouble(CSpread7* grid, long col, long row);
double SprGetDoubleDef(CSpread7* grid, long col, long row, double def);
// Thousands separators (",") are dropped before reading.
double SprGetDoubleComma(CSpread7* grid, long col, long row, double def);
CString SprGetText(CSpread7* grid, long col, long row);
// The text cut to at most n bytes of code page 932 (n = 0: the cell's
// maximum edit length); a double-byte character is never split.
CString SprGetTextLimit(CSpread7* grid, long col, long row, int n);
int SprGetIntComma(CSpread7* grid, long col, long row);
int SprGetIntCommaDef(CSpread7* grid, long col, long row, int def);
// The leading integer of the cell's value.
int SprGetInt(CSpread7* grid, long col, long row);
int SprGetComboIndex(CSpread7* grid, long col, long row);
COLORREF SprGetBackColor(CSpread7* grid, long col, long row);
bool SprIsLocked(CSpread7* grid, long col, long row);
// The selection, ordered; unless keepWhole, whole rows or columns (and the
// whole grid) widen to the column and row counts.
void SprGetSelRange(CSpread7* grid, long& col1, long& row1, long& col2, long& row2, bool keepWhole = false);
// The last row (from the bottom) with a cell in col1..col2 that does not
// read as -9e32; 0 when none.
int SprGetLastDataRow(CSpread7* grid, int col1, int col2);

// ---- writing ----
void SprSetText(CSpread7* grid, long col, long row, const CString& text);
void SprSetDouble(CSpread7* grid, long col, long row, double v, int decimals, const CString& blankText);
void SprSetDoubleBlank(
    CSpread7* grid, long col, long row, double v, double blank, int decimals, const CString& blankText);
void SprSetDoubleColor(
    CSpread7* grid, long col, long row, COLORREF color, double v, int decimals, const CString& blankText);
void SprSetInt(CSpread7* grid, long col, long row, int v, const CString& blankText);
void SprSetIntBlank(CSpread7* grid, long col, long row, int v, int blank, const CString& blankText);
void SprSetTextColor(CSpread7* grid, long col, long row, COLORREF color, const CString& text);
void SprSetTextAlign(CSpread7* grid, long col, long row, const CString& text, int align);
void SprSetCheck(CSpread7* grid, long col, long row, int v);
void SprSetComboIndex(CSpread7* grid, long col, long row, int index);
// Replaces the item list with the tab-separated items.
void SprSetComboList(CSpread7* grid, long col, long row, const CString& list);
void SprSetCellTag(CSpread7* grid, long col, long row, const CString& tag);
void SprSetForeColor(CSpread7* grid, long col, long row, COLORREF color);
void SprSetBackColor(CSpread7* grid, long col, long row, COLORREF color);
void SprSetLock(CSpread7* grid, long col, long row, bool lock);
void SprClearCell(CSpread7* grid, long col, long row);
// A locked cell is left alone (false).
bool SprClearCellUnlocked(CSpread7* grid, long col, long row);

// ---- blocks and lines ----
void SprSetBlockForeColor(CSpread7* grid, long col1, long row1, long col2, long row2, COLORREF color);
void SprSetBlockBackColor(CSpread7* grid, long col1, long row1, long col2, long row2, COLORREF color);
void SprSetBlockLock(CSpread7* grid, long col1, long row1, long col2, long row2, bool lock);
void SprClearRange(CSpread7* grid, long col1, long row1, long col2, long row2);
void SprClearRangeUnlocked(CSpread7* grid, long col1, long row1, long col2, long row2);
void SprSetColDecimals(CSpread7* grid, long col, short decimals);
void SprSetColHidden(CSpread7* grid, long col, bool hidden);
void SprSetRowHidden(CSpread7* grid, long row, bool hidden);
// A centred full-width dash in black: a cell with no value here.
void SprSetCellDash(CSpread7* grid, long col, long row);
void SprSetCellFloat(CSpread7* grid, long col, long row, short decimals, double min, double max);
// A right-aligned text cell that refuses, as a number cell does, entries
// that are no number from min to max (the message gives both with the
// decimals); a taken entry stays as typed for the dialog to format.
void SprSetCellNumberText(CSpread7* grid, long col, long row, short decimals, double min, double max);
void SprSetOption(CSpread7* grid, short index, BOOL value);

// ---- clipboard ----
// The rows of the clipboard's tab text that a paste would fill (a closing
// line feed ends the last row); 0 without text.
long SprClipboardRows();
// The clipboard pasted from the cell (col, row); the selection stays.
void SprPasteAt(CSpread7* grid, long col, long row);
