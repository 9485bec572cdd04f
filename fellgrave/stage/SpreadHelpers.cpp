/*
 * Reads and writes single cell properties by moving the grid's current row and column to the cell
 * and then calling a getter or setter. That position, like the block corners and block mode, is
 * state kept in the grid and shared by the helpers, so a helper that selects a cell leaves the
 * grid pointing at it. Numbers pass through text: reading parses the cell text with the functions
 * of UiFunc, and writing formats the value and ends in SprSetText. A blank value stands for an
 * empty cell on the way in and for the caller's blank text on the way out.
 */
#include "stage/SpreadHelpers.h"

#include "framework/Clipboard.h"
#include "framework/CodePageCut.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "stage/UiFunc.h"

#include <algorithm>
#include <climits>

namespace {

// The former current cell is not restored; code that needs it afterwards has to select it again.
void Select(CSpread7* grid, long col, long row)
{
    grid->SetRow(row);
    grid->SetCol(col);
}

// Leaves block mode on, so that the caller's next property goes to the whole block. Each caller
// must end with SetBlockMode(FALSE), or the mode stays on for later single-cell calls.
void SelectBlock(CSpread7* grid, long col1, long row1, long col2, long row2)
{
    grid->SetRow(row1);
    grid->SetCol(col1);
    grid->SetRow2(row2);
    grid->SetCol2(col2);
    grid->SetBlockMode(TRUE);
}

// The text is taken by value, so the caller's copy keeps its commas. Without this step "1,234"
// would read as 1, because parsing stops at the first character that does not fit.
CString WithoutCommas(CString text)
{
    text.Remove(u',');
    return text;
}

// The number text of a value: "%.<d>lf" built from the decimals; a
// negative count shows no decimals.
CString NumberText(double v, int decimals)
{
    // The percent sign is passed in as an argument so that the first Format yields another format:
    // 2 decimals give "%.2lf", and -1 gives "%.0lf".
    CString format;
    format.Format(CString(u"%s.%dlf"), CString(u"%"), std::max(0, decimals));
    CString text;
    text.Format(format, v);
    return text;
}

} // namespace

// ---- reading ----

double SprGetDouble(CSpread7* grid, long col, long row) { return SprGetDoubleDef(grid, col, row, BLANK_DOUBLE); }

// The default covers an empty text only; a text such as "abc" is not empty and reads as 0.
double SprGetDoubleDef(CSpread7* grid, long col, long row, double def)
{
    const CString text = SprGetText(grid, col, row);
    return text.IsEmpty() ? def : TextToDoubleC(text);
}

// Emptiness is tested after the commas are gone: "1,234.5" gives 1234.5, while a lone "," gives
// the default.
double SprGetDoubleComma(CSpread7* grid, long col, long row, double def)
{
    const CString text = WithoutCommas(SprGetText(grid, col, row));
    return text.IsEmpty() ? def : TextToDoubleC(text);
}

CString SprGetText(CSpread7* grid, long col, long row)
{
    Select(grid, col, row);
    return grid->GetText();
}

CString SprGetTextLimit(CSpread7* grid, long col, long row, int n)
{
    const CString text = SprGetText(grid, col, row);
    // The length is asked of the current cell, which SprGetText has just selected, so this must
    // stay after the read.
    if (n == 0)
        n = grid->GetTypeMaxEditLen();
    return CString(fw::CP932Left(text, n));
}

int SprGetIntComma(CSpread7* grid, long col, long row) { return SprGetIntCommaDef(grid, col, row, BLANK_INT); }

int SprGetIntCommaDef(CSpread7* grid, long col, long row, int def)
{
    const CString text = WithoutCommas(SprGetText(grid, col, row));
    return text.IsEmpty() ? def : TextToIntC(text);
}

// Reads the cell's value instead of its text and knows no blank: an empty value gives 0, where
// SprGetIntComma gives BLANK_INT.
int SprGetInt(CSpread7* grid, long col, long row)
{
    Select(grid, col, row);
    return TextToIntC(grid->GetValue());
}

int SprGetComboIndex(CSpread7* grid, long col, long row)
{
    Select(grid, col, row);
    return grid->GetTypeComboBoxCurSel();
}

COLORREF SprGetBackColor(CSpread7* grid, long col, long row)
{
    Select(grid, col, row);
    return grid->GetBackColor();
}

bool SprIsLocked(CSpread7* grid, long col, long row)
{
    Select(grid, col, row);
    return grid->GetLock() != FALSE;
}

void SprGetSelRange(CSpread7* grid, long& col1, long& row1, long& col2, long& row2, bool keepWhole)
{
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    grid->GetSelection(0, &c1, &r1, &c2, &r2);
    // A pair of -1 means all columns or all rows. In a grid of 10 columns, columns -1 to -1 with
    // rows 3 to 5 become columns 1 to 10, rows 3 to 5. With keepWhole the caller gets the -1
    // values and has to handle them.
    if (!keepWhole) {
        const bool wholeCols = c1 == -1 && c2 == -1;
        const bool wholeRows = r1 == -1 && r2 == -1;
        if (wholeCols && wholeRows) {
            c1 = 1;
            c2 = grid->GetMaxCols();
            r1 = 1;
            r2 = grid->GetMaxRows();
        } else if (wholeCols) {
            c1 = 1;
            c2 = grid->GetMaxCols();
        } else if (wholeRows) {
            r1 = 1;
            r2 = grid->GetMaxRows();
        }
    }
    // The ends are ordered here, so columns 7 to 2 come back as 2 to 7 and callers can loop
    // upwards.
    col1 = std::min(c1, c2);
    col2 = std::max(c1, c2);
    row1 = std::min(r1, r2);
    row2 = std::max(r1, r2);
}

// Rows count from 1, which leaves 0 free for "none". A cell with text that is no number counts as
// data, because it reads as 0 and not as blank. The search moves the current cell.
int SprGetLastDataRow(CSpread7* grid, int col1, int col2)
{
    for (long row = grid->GetMaxRows(); row >= 1; --row)
        for (long col = col1; col <= col2; ++col)
            if (SprGetDoubleDef(grid, col, row, BLANK_DOUBLE) != BLANK_DOUBLE)
                return int(row);
    return 0;
}

// ---- writing ----

void SprSetText(CSpread7* grid, long col, long row, const CString& text)
{
    Select(grid, col, row);
    grid->SetText(text);
}

void SprSetDouble(CSpread7* grid, long col, long row, double v, int decimals, const CString& blankText)
{
    SprSetDoubleBlank(grid, col, row, v, BLANK_DOUBLE, decimals, blankText);
}

// Blank is found by exact comparison, so v must carry the very blank value. With blank 0 and 2
// decimals, 0 writes blankText and 1.5 writes "1.50".
void SprSetDoubleBlank(
    CSpread7* grid, long col, long row, double v, double blank, int decimals, const CString& blankText)
{
    SprSetText(grid, col, row, v == blank ? blankText : NumberText(v, decimals));
}

void SprSetDoubleColor(
    CSpread7* grid, long col, long row, COLORREF color, double v, int decimals, const CString& blankText)
{
    SprSetForeColor(grid, col, row, color);
    SprSetDouble(grid, col, row, v, decimals, blankText);
}

void SprSetInt(CSpread7* grid, long col, long row, int v, const CString& blankText)
{
    SprSetIntBlank(grid, col, row, v, BLANK_INT, blankText);
}

// Only the given blank is replaced: with blank 0, a v of BLANK_INT is written out as a number.
void SprSetIntBlank(CSpread7* grid, long col, long row, int v, int blank, const CString& blankText)
{
    CString text;
    if (v == blank)
        text = blankText;
    else
        text.Format(CString(u"%d"), v);
    SprSetText(grid, col, row, text);
}

void SprSetTextColor(CSpread7* grid, long col, long row, COLORREF color, const CString& text)
{
    SprSetForeColor(grid, col, row, color);
    SprSetText(grid, col, row, text);
}

void SprSetTextAlign(CSpread7* grid, long col, long row, const CString& text, int align)
{
    Select(grid, col, row);
    grid->SetTypeHAlign(align);
    grid->SetText(text);
}

// Only 1 ticks the box; other values, such as 2 or -1, write "0".
void SprSetCheck(CSpread7* grid, long col, long row, int v)
{
    Select(grid, col, row);
    grid->SetValue(CString(v == 1 ? u"1" : u"0"));
}

// The index is narrowed to short, so it has to fit that range.
void SprSetComboIndex(CSpread7* grid, long col, long row, int index)
{
    Select(grid, col, row);
    grid->SetTypeComboBoxCurSel(short(index));
}

void SprSetComboList(CSpread7* grid, long col, long row, const CString& list)
{
    Select(grid, col, row);
    grid->SetTypeComboBoxIndex(-1);
    grid->SetTypeComboBoxList(list);
}

void SprSetCellTag(CSpread7* grid, long col, long row, const CString& tag)
{
    Select(grid, col, row);
    grid->SetCellTag(tag);
}

void SprSetForeColor(CSpread7* grid, long col, long row, COLORREF color)
{
    Select(grid, col, row);
    grid->SetForeColor(color);
}

void SprSetBackColor(CSpread7* grid, long col, long row, COLORREF color)
{
    Select(grid, col, row);
    grid->SetBackColor(color);
}

void SprSetLock(CSpread7* grid, long col, long row, bool lock)
{
    Select(grid, col, row);
    grid->SetLock(lock ? TRUE : FALSE);
}

void SprClearCell(CSpread7* grid, long col, long row) { SprSetText(grid, col, row, CString()); }

bool SprClearCellUnlocked(CSpread7* grid, long col, long row)
{
    if (SprIsLocked(grid, col, row))
        return false;
    // SprIsLocked has left this cell selected, so the text can be cleared without selecting again.
    grid->SetText(CString());
    return true;
}

// ---- blocks and lines ----

void SprSetBlockForeColor(CSpread7* grid, long col1, long row1, long col2, long row2, COLORREF color)
{
    SelectBlock(grid, col1, row1, col2, row2);
    grid->SetForeColor(color);
    grid->SetBlockMode(FALSE);
}

void SprSetBlockBackColor(CSpread7* grid, long col1, long row1, long col2, long row2, COLORREF color)
{
    SelectBlock(grid, col1, row1, col2, row2);
    grid->SetBackColor(color);
    grid->SetBlockMode(FALSE);
}

void SprSetBlockLock(CSpread7* grid, long col1, long row1, long col2, long row2, bool lock)
{
    SelectBlock(grid, col1, row1, col2, row2);
    grid->SetLock(lock ? TRUE : FALSE);
    grid->SetBlockMode(FALSE);
}

// Empties the texts without asking for the lock; colours, cell types and locks are not touched. A
// reversed range, such as rows 5 to 4 for an empty list, does nothing.
void SprClearRange(CSpread7* grid, long col1, long row1, long col2, long row2)
{
    if (col2 < col1 || row2 < row1)
        return;
    for (long col = col1; col <= col2; ++col)
        for (long row = row1; row <= row2; ++row)
            SprClearCell(grid, col, row);
}

// Goes cell by cell because the lock can differ within the range; locked cells keep their text
// while their neighbours are emptied.
void SprClearRangeUnlocked(CSpread7* grid, long col1, long row1, long col2, long row2)
{
    if (col2 < col1 || row2 < row1)
        return;
    for (long col = col1; col <= col2; ++col)
        for (long row = row1; row <= row2; ++row)
            SprClearCellUnlocked(grid, col, row);
}

void SprSetColDecimals(CSpread7* grid, long col, short decimals)
{
    grid->SetCol(col);
    grid->SetCol2(col);
    // Row -1 stands for all rows, so the decimals apply to the column. The current row stays at -1
    // afterwards, and the next cell access has to set its own row, as Select does.
    grid->SetRow(-1);
    grid->SetRow2(-1);
    grid->SetTypeFloatDecPlaces(decimals);
}

void SprSetColHidden(CSpread7* grid, long col, bool hidden)
{
    grid->SetCol(col);
    grid->SetColHidden(hidden ? TRUE : FALSE);
}

void SprSetRowHidden(CSpread7* grid, long row, bool hidden)
{
    grid->SetRow(row);
    grid->SetRowHidden(hidden ? TRUE : FALSE);
}

void SprSetCellDash(CSpread7* grid, long col, long row)
{
    Select(grid, col, row);
    // The cell becomes a text cell before the dash is written, because the dash is not a number.
    grid->SetCellType(SS_CELL_TYPE_TEXT);
    grid->SetTypeHAlign(SS_ALIGN_CENTER);
    grid->SetTypeVAlign(SS_ALIGN_CENTER);
    SprSetTextColor(grid, col, row, 0, CString(u"－"));
}

namespace {

// The current cell or block becomes a right-aligned cell of the type that
// takes numbers from min to max.
void SetNumberCell(CSpread7* grid, long type, short decimals, double min, double max)
{
    grid->SetCellType(type);
    grid->SetTypeHAlign(SS_ALIGN_RIGHT);
    grid->SetTypeVAlign(SS_ALIGN_CENTER);
    grid->SetTypeFloatDecPlaces(decimals);
    grid->SetTypeFloatMin(min);
    grid->SetTypeFloatMax(max);
}

} // namespace

void SprSetCellFloat(CSpread7* grid, long col, long row, short decimals, double min, double max)
{
    Select(grid, col, row);
    SetNumberCell(grid, SS_CELL_TYPE_FLOAT, decimals, min, max);
}

void SprSetCellNumberText(CSpread7* grid, long col, long row, short decimals, double min, double max)
{
    Select(grid, col, row);
    SetNumberCell(grid, SS_CELL_TYPE_TEXT, decimals, min, max);
    // SetNumberCell has already made this a text cell with decimals and limits; the flag is what
    // makes it check entries as numbers. SprSetCellFloat needs no flag, as its cell type is
    // numeric.
    grid->SetTypeNumberText(TRUE);
}

void SprSetOption(CSpread7* grid, short index, BOOL value) { grid->SetOption(index, value); }

long SprClipboardRows()
{
    if (!AfxClipboard().HasText())
        return 0;
    QString t = AfxClipboard().GetText();
    // Line ends are brought to one form first, so that the test for a closing line feed and the
    // count below see the same character.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (t.endsWith(u'\n'))
        t.chop(1);
    if (t.isEmpty())
        return 0;
    // Line feeds separate rows, hence one more row than feeds: "a\r\nb\r\n" becomes "a\nb" and
    // gives 2. Empty rows in between count too.
    return long(t.count(u'\n')) + 1;
}

void SprPasteAt(CSpread7* grid, long col, long row)
{
    // The paste goes to the selection, so the user's selection is saved, moved to the target cell
    // and put back afterwards. Values of -1 for whole rows or columns are handed back unchanged.
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    grid->GetSelection(0, &c1, &r1, &c2, &r2);
    grid->SetSelection(col, row, col, row);
    grid->ClipboardPaste();
    grid->SetSelection(c1, r1, c2, r2);
}
