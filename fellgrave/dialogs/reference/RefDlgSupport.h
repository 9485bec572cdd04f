#pragma once
// What the table references share: the grid colours, the keys (Enter moves
// to the next control, Escape may be kept from closing), the source line of
// the gravel-drain manual and the labels drawn with sub- and superscripts.
#include "framework/String.h"
#include "framework/Types.h"

#include <initializer_list>

class CDialog;
class CDialogTemplate;
class CExpStatic;
class CResizeManage;
class CWnd;
class CSpread7;
struct MINMAXINFO;
struct MSG;

constexpr COLORREF kRefSelBack = 0xFFFFDB;
constexpr COLORREF kRefLockBack = 0xCFFFFF;

// The number a text starts with ("400～500" 400, "2~3" 2); the blank value
// for an empty text or one that starts with no number (a dash).
double RefLeadingNumber(const CString& text);
// The number of a table cell in the same way.
double RefCellNumber(CSpread7* grid, long col, long row);

// Spans the two header rows of a grid whose texts are written: a text in
// the first row alone covers both rows, and one over second-row texts
// covers the columns up to the next first-row text.
void SpanTwoHeaderRows(CSpread7& grid);

// Selection and locked-cell backgrounds of a reference table.
void SetRefGridColors(CSpread7& grid);
// A table of one header row: redrawing off (the caller turns it on again),
// its rows, the columns with their headings and widths, and the colours.
struct RefColumn
{
    const char16_t* heading;
    double width;
};
void BeginRefTable(CSpread7& grid, long rows, std::initializer_list<RefColumn> columns);

// Enter moves the focus to the next control and is taken, unless a cell of
// the grid is being edited or the focus is on a control that keeps it.
enum RefEnterStays : unsigned { kEnterStaysOnOk = 1, kEnterStaysOnGrid = 2 };
bool RefEnterMovesFocus(CDialog& dialog, const MSG* msg, CSpread7* grid, unsigned stays);
// Escape outside a cell editor: the dialog does not close.
bool RefKeepsEscape(const MSG* msg, CSpread7* grid);

// "出典" and the gravel-drain manual with the pages, from x, y in dialog
// units, cx wide.
void AddGdManualSource(CDialogTemplate& t, int labelId, int textId, const char16_t* pages, int x, int y, int cx);

// Labels with markup in the dialog's font.
void SetMarkupLabels(CDialog& dialog, std::initializer_list<CExpStatic*> labels);

// The resize manager's share of the size and the min/max messages of a
// dialog (nothing before its controls are registered).
void RefResizeControls(CWnd& dialog, CResizeManage& resize);
void RefTrackSizes(const CResizeManage& resize, MINMAXINFO* info);
