/*
 * Lays out the layer grid and carries values between its rows and the soil layers, grid row i + 1
 * standing for layer i. The five number columns run through one table, so formatting, writing and
 * reading share the same columns and the same field lookup. Prepare sets up headings and the
 * column count; Fill then sizes the rows, formats them and writes the layers, and Read takes them
 * back. The thickness calculation and the fill check work on plain values and never touch the
 * grid.
 */
#include "dialogs/countermeasure/ArwSoilTable.h"

#include "countermeasure/sheetpile/ArwSoil.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

namespace {

constexpr COLORREF kArwSoilSelBack = RGB(219, 255, 255);
constexpr COLORREF kArwSoilLockBack = RGB(255, 255, 184);
constexpr int kArwSoilDecimals = 4;
const char16_t* const kArwSoilStates = u"液状化層\t準液状化層\t非液状化層";

// One number column with the largest value its cells accept; the smallest is 0 for all of them.
struct ArwSoilNumberColumn
{
    long col;
    double max;
};
// Hi is worked out from the depths: its column takes no entry.
constexpr ArwSoilNumberColumn kArwSoilNumbers[] = {
    {CArwSoilTable::COL_Z, 999.9999},
    {CArwSoilTable::COL_HI, 999.9999},
    {CArwSoilTable::COL_GT2, 999.9999},
    {CArwSoilTable::COL_FL, 99.9999},
    {CArwSoilTable::COL_FLB, 99.9999},
};

// Gives the address of the field behind a number column, so that Read can assign through it and
// WriteRow can read the same mapping. The default branch stands for COL_FLB: a column added to
// kArwSoilNumbers needs its own case, or its values would land in FLB.
double* ArwSoilNumberField(tagMARW_SOIL& layer, long col)
{
    switch (col) {
    case CArwSoilTable::COL_Z:
        return &layer.z;
    case CArwSoilTable::COL_HI:
        return &layer.Hi;
    case CArwSoilTable::COL_GT2:
        return &layer.gt2;
    case CArwSoilTable::COL_FL:
        return &layer.FL;
    default:
        return &layer.FLB;
    }
}

double ArwSoilNumber(const tagMARW_SOIL& layer, long col)
{
    // The cast only lets a const layer use the shared lookup; the value is copied out and nothing
    // is written.
    return *ArwSoilNumberField(const_cast<tagMARW_SOIL&>(layer), col);
}

} // namespace

void CArwSoilTable::Prepare(CSpread7& grid)
{
    grid.SetReDraw(FALSE);
    grid.SetMaxCols(COL_COUNT);
    grid.SetColHeaderRows(2);
    grid.SetSelBackColor(kArwSoilSelBack);
    grid.SetLockBackColor(kArwSoilLockBack);
    grid.SetRowHeight(SS_HEADER, 20);
    grid.SetRowHeight(SS_HEADER2, 34);
    const struct
    {
        long col;
        const char16_t* title;
        double width;
    } titles[] = {
        {COL_SUPPORT, u"支持\n深度\n(上層)", 7},
        {COL_REACTION, u"地盤\n反力", 5},
        {COL_WATER, u"水位", 5},
        {COL_STATE, u"地層", 11},
        {COL_Z, u"深度\nz\n(m)", 7.5},
        {COL_HI, u"層厚\nHi\n(m)", 7.5},
        {COL_GT2, u"単位重量\n(水位下)\nγt2\n(kN/m3)", 10},
    };
    for (const auto& t : titles) {
        SprSetText(&grid, t.col, SS_HEADER, CString(t.title));
        grid.AddCellSpan(t.col, SS_HEADER, 1, 2);
        grid.SetColWidth(t.col, t.width);
    }
    // FL and FLB share one heading across two columns in the upper header row and have their own
    // names in the lower one, unlike the columns above, whose titles span both rows.
    SprSetText(&grid, COL_FL, SS_HEADER, CString(u"液状化抵抗率"));
    grid.AddCellSpan(COL_FL, SS_HEADER, 2, 1);
    SprSetText(&grid, COL_FL, SS_HEADER2, CString(u"(受働側)\nFL"));
    SprSetText(&grid, COL_FLB, SS_HEADER2, CString(u"(盛土側)\nFLB"));
    grid.SetColWidth(COL_FL, 9.5);
    grid.SetColWidth(COL_FLB, 9.5);
    SprSetText(&grid, SS_HEADER, SS_HEADER, CString(u"No"));
    grid.AddCellSpan(SS_HEADER, SS_HEADER, 1, 2);
    grid.SetColWidth(SS_HEADER, 4);
    grid.SetReDraw(TRUE);
}

void CArwSoilTable::FormatRows(CSpread7& grid, long first, long last)
{
    // Data rows count from 1, so a smaller first is raised to keep the header rows out.
    for (long row = std::max(1L, first); row <= last; ++row) {
        for (long col : {long(COL_SUPPORT), long(COL_REACTION), long(COL_WATER)}) {
            grid.SetCol(col);
            grid.SetRow(row);
            if (grid.GetCellType() != SS_CELL_TYPE_CHECKBOX)
                grid.SetCellType(SS_CELL_TYPE_CHECKBOX);
        }
        grid.SetCol(COL_STATE);
        grid.SetRow(row);
        // The list is loaded only when the cell is not yet a combo box, so formatting a row again
        // leaves its choice list alone.
        if (grid.GetCellType() != SS_CELL_TYPE_COMBOBOX) {
            grid.SetCellType(SS_CELL_TYPE_COMBOBOX);
            SprSetComboList(&grid, COL_STATE, row, CString(kArwSoilStates));
        }
        for (const ArwSoilNumberColumn& n : kArwSoilNumbers)
            SprSetCellFloat(&grid, n.col, row, kArwSoilDecimals, 0, n.max);
        SprSetLock(&grid, COL_HI, row, true);
    }
}

void CArwSoilTable::WriteRow(CSpread7& grid, long row, const tagMARW_SOIL& layer)
{
    SprSetCheck(&grid, COL_SUPPORT, row, layer.support);
    SprSetCheck(&grid, COL_REACTION, row, layer.reaction);
    SprSetCheck(&grid, COL_WATER, row, layer.water);
    SprSetComboIndex(&grid, COL_STATE, row, layer.liqClass);
    for (const ArwSoilNumberColumn& n : kArwSoilNumbers)
        SprSetDouble(&grid, n.col, row, ArwSoilNumber(layer, n.col), kArwSoilDecimals, CString());
}

void CArwSoilTable::Fill(CSpread7& grid, const CPrmMesArwSoil& soil)
{
    // The earlier setting is put back at the end, so a caller that had already switched it off
    // finds it still off.
    const BOOL events = grid.GetOption(5);
    grid.SetOption(5, FALSE);
    grid.SetReDraw(FALSE);
    grid.SetMaxRows(soil.GetSize());
    // Cell types come before values, so that ticks and choice indexes go into cells of the
    // matching kind.
    FormatRows(grid, 1, soil.GetSize());
    for (int i = 0; i < soil.GetSize(); ++i)
        WriteRow(grid, i + 1, *soil.GetAt(i));
    grid.SetReDraw(TRUE);
    grid.SetOption(5, events);
}

void CArwSoilTable::Read(CSpread7& grid, CPrmMesArwSoil& soil, ReadMode mode)
{
    // For OK the search starts at COL_Z, so ticks and the state do not make a row count. With four
    // layers and only a tick in row 4, OK reads three rows and an edit reads four.
    const int last = mode == READ_OK ? SprGetLastDataRow(&grid, COL_Z, int(grid.GetMaxCols()))
                                     : SprGetLastDataRow(&grid, 1, int(grid.GetMaxCols()));
    // The smaller count keeps GetAt within the layers when the grid holds more rows.
    const int rows = std::min(soil.GetSize(), last);
    for (int i = 0; i < rows; ++i) {
        tagMARW_SOIL& layer = *soil.GetAt(i);
        const long row = i + 1;
        layer.support = SprGetInt(&grid, COL_SUPPORT, row) == 1 ? 1 : 0;
        layer.reaction = SprGetInt(&grid, COL_REACTION, row) == 1 ? 1 : 0;
        layer.water = SprGetInt(&grid, COL_WATER, row) == 1 ? 1 : 0;
        // A row whose choice was never made keeps its state.
        const int state = SprGetComboIndex(&grid, COL_STATE, row);
        if (state >= 0)
            layer.liqClass = state;
        for (const ArwSoilNumberColumn& n : kArwSoilNumbers)
            *ArwSoilNumberField(layer, n.col) = SprGetDouble(&grid, n.col, row);
    }
}

// Clearing a tick changes no other row, so a column may end up with none. With row 2 ticked,
// ticking row 5 clears row 2.
bool CArwSoilTable::KeepOneTick(CSpread7& grid, long col, long row)
{
    if ((col != COL_SUPPORT && col != COL_WATER) || row < 1 || SprGetInt(&grid, col, row) != 1)
        return false;
    const BOOL events = grid.GetOption(5);
    grid.SetOption(5, FALSE);
    grid.SetReDraw(FALSE);
    for (long r = 1; r <= grid.GetMaxRows(); ++r)
        SprSetCheck(&grid, col, r, r == row ? 1 : 0);
    grid.SetReDraw(TRUE);
    grid.SetOption(5, events);
    return true;
}

void CArwSoilTable::CalcLayerThickness(CPrmMesArwSoil& soil)
{
    double above = 0;
    for (int i = 0; i < soil.GetSize(); ++i) {
        tagMARW_SOIL& layer = *soil.GetAt(i);
        // A blank depth gets a blank thickness and leaves above as it was, so the next given depth
        // spans the gap: depths 2, blank, 5 give Hi 2, blank, 3. The first layer is measured from
        // 0.
        if (!IsValidValue(layer.z)) {
            layer.Hi = BLANK_DOUBLE;
            continue;
        }
        layer.Hi = layer.z - above;
        above = layer.z;
    }
}

bool CArwSoilTable::IsFillInRange(double Bu, double Bb, double n)
{
    // The tolerance lets values on a limit pass despite rounding: Bu = 6, Bb = 10 and n = 1 are
    // accepted. n has no upper limit.
    constexpr double eps = 1e-13;
    const auto within = [](double v, double low, double high) {
        return IsValidValue(v) && !IsLess(v, low, eps) && !IsLess(high, v, eps);
    };
    return within(Bu, 6, 20) && within(Bb, 10, 20) && IsValidValue(n) && !IsLess(n, 1, eps);
}
