/*
 * Carries soil layers to and from a grid, where row i + 1 stands for rows[i] in both directions.
 * Prepare sets the cell types and the fixed locks, Fill writes the values, UpdateCellLocks sets
 * locks and colours from what the grid then shows, and Read stores the entries back. Nothing is
 * kept between calls, so Fill must run before UpdateCellLocks, and Read needs the same list in the
 * same order as Fill.
 */
#include "dialogs/countermeasure/ArwGroundTable.h"

#include "countermeasure/sheetpile/ArwSoil.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "stage/SpreadHelpers.h"

namespace {

using ArwGround = CArwGroundTable;

constexpr COLORREF kArwGroundSelBack = RGB(219, 255, 255);
// Tabs part the entries, and an entry's place, counted from 0, is the number held in the layer.
// Changing the order would change the meaning of liqClass.
const char16_t* const kArwGroundStates = u"液状化層\t準液状化層\t非液状化層";
const char16_t* const kArwGroundKhMethods = u"KH0計算\t指定";
// The N value entry is the fourth, index 3, and must stay equal to kE0FromN, on which the locks
// and the boring test depend.
const char16_t* const kArwGroundE0Methods = u"平板載荷\t孔内測定\t圧縮試験\tN値(2,800N)";
// What a row without subgrade reaction shows in its value columns.
const char16_t* const kArwGroundNone = u"－     ";
const char16_t* const kArwGroundNoAlpha = u"－  ";
// A derived value that cannot be worked out.
const char16_t* const kArwGroundNoValue = u"－      ";

struct ArwGroundColumn
{
    long col;
    const char16_t* title;
    double width;
    long type;
    short decimals;
    bool locked; // never takes an entry
    const char16_t* list;
};

// Columns marked locked get their lock and the computed colour in Prepare. The others are left to
// UpdateCellLocks.
const ArwGroundColumn kArwGroundColumns[] = {
    {ArwGround::COL_SUPPORT, u"支持\n深度\n(上層)", 7, SS_CELL_TYPE_CHECKBOX, 0, true, nullptr},
    {ArwGround::COL_REACTION, u"地盤\n反力", 5, SS_CELL_TYPE_CHECKBOX, 0, true, nullptr},
    {ArwGround::COL_STATE, u"地層", 12, SS_CELL_TYPE_COMBOBOX, 0, true, kArwGroundStates},
    {ArwGround::COL_Z, u"深度\nz\n(m)", 8, SS_CELL_TYPE_FLOAT, 4, true, nullptr},
    {ArwGround::COL_HI, u"層厚\nHi\n(m)", 8, SS_CELL_TYPE_FLOAT, 4, true, nullptr},
    {ArwGround::COL_KH_METHOD, u"kH\n算出方法", 9, SS_CELL_TYPE_COMBOBOX, 0, false, kArwGroundKhMethods},
    {ArwGround::COL_KH, u"水平方向地\n盤反力係数\nkH\n(kN/m3)", 11, SS_CELL_TYPE_FLOAT, 3, false, nullptr},
    {ArwGround::COL_KHL, u"準液状化層\n地盤反力\nkH'\n(kN/m3)", 11, SS_CELL_TYPE_FLOAT, 3, true, nullptr},
    {ArwGround::COL_KH0, u"直径0.3m相当\n地盤反力係数\nkH0\n(kN/m3)", 13, SS_CELL_TYPE_FLOAT, 2, true, nullptr},
    {ArwGround::COL_E0_METHOD, u"E0\n算出方法", 13, SS_CELL_TYPE_COMBOBOX, 0, false, kArwGroundE0Methods},
    {ArwGround::COL_ALPHA, u"係数\nα", 5, SS_CELL_TYPE_FLOAT, 0, true, nullptr},
    {ArwGround::COL_E0, u"地盤の\n変形係数\nE0\n(kN/m2)", 11, SS_CELL_TYPE_FLOAT, 2, false, nullptr},
    {ArwGround::COL_N, u"平均N値\nN", 9, SS_CELL_TYPE_FLOAT, 3, false, nullptr},
};

// Asks the grid's check box and not the layer, so the answer is right only once the row is filled.
bool ArwGroundIsSubgrade(CSpread7& grid, long row) { return SprGetInt(&grid, ArwGround::COL_REACTION, row) == 1; }

void ArwGroundCell(CSpread7& grid, long col, long row, bool locked, COLORREF back)
{
    SprSetLock(&grid, col, row, locked);
    SprSetBackColor(&grid, col, row, back);
}

} // namespace

void CArwGroundTable::Prepare(CSpread7& grid, long rows)
{
    grid.SetReDraw(FALSE);
    grid.SetMaxCols(COL_COUNT);
    grid.SetMaxRows(rows);
    grid.SetColHeaderRows(1);
    grid.SetRowHeight(SS_HEADER, 66);
    grid.SetSelBackColor(kArwGroundSelBack);
    SprSetText(&grid, SS_HEADER, SS_HEADER, CString(u"No"));
    grid.SetColWidth(SS_HEADER, 4);
    for (const ArwGroundColumn& c : kArwGroundColumns) {
        SprSetText(&grid, c.col, SS_HEADER, CString(c.title));
        grid.SetColWidth(c.col, c.width);
        for (long row = 1; row <= rows; ++row) {
            // The float columns share one range, from 0 to 99999999.999, and differ only in their
            // decimals.
            if (c.type == SS_CELL_TYPE_FLOAT) {
                SprSetCellFloat(&grid, c.col, row, c.decimals, 0, 99999999.999);
            } else {
                grid.SetCol(c.col);
                grid.SetRow(row);
                grid.SetCellType(c.type);
                if (c.list)
                    SprSetComboList(&grid, c.col, row, CString(c.list));
            }
            if (c.locked)
                ArwGroundCell(grid, c.col, row, true, kComputed);
        }
    }
    grid.SetReDraw(TRUE);
}

void CArwGroundTable::Fill(CSpread7& grid, const CArray<tagMARW_SOIL*>& rows)
{
    // Option 5 is saved, switched off while the cells are written and put back at the end, so a
    // caller that already had it off finds it unchanged.
    const BOOL events = grid.GetOption(5);
    grid.SetOption(5, FALSE);
    grid.SetReDraw(FALSE);
    grid.SetMaxRows(rows.GetSize());
    for (int i = 0; i < rows.GetSize(); ++i) {
        const tagMARW_SOIL& layer = *rows.GetAt(i);
        const long row = i + 1;
        SprSetInt(&grid, SS_HEADER, row, layer.rowNo, CString());
        SprSetCheck(&grid, COL_SUPPORT, row, layer.support);
        SprSetCheck(&grid, COL_REACTION, row, layer.reaction);
        SprSetComboIndex(&grid, COL_STATE, row, layer.liqClass);
        SprSetDouble(&grid, COL_Z, row, layer.z, 4, CString());
        SprSetDouble(&grid, COL_HI, row, layer.Hi, 4, CString());
        // A layer without subgrade reaction shows dashes in its value columns. Its two method
        // lists are not written and keep what they showed before.
        if (layer.reaction != 1) {
            for (long col : {long(COL_KH), long(COL_KHL), long(COL_KH0), long(COL_E0), long(COL_N)})
                SprSetText(&grid, col, row, CString(kArwGroundNone));
            SprSetText(&grid, COL_ALPHA, row, CString(kArwGroundNoAlpha));
            continue;
        }
        // khGiven serves directly as the list index: 0 picks "KH0計算", 1 picks "指定".
        SprSetComboIndex(&grid, COL_KH_METHOD, row, layer.khGiven);
        SprSetDouble(&grid, COL_KH, row, layer.GetKh(), 3, CString());
        SprSetDouble(&grid, COL_KHL, row, layer.GetKhL(), 3, CString(kArwGroundNoValue));
        SprSetDouble(&grid, COL_KH0, row, layer.GetKh0(), 2, CString(kArwGroundNoValue));
        SprSetComboIndex(&grid, COL_E0_METHOD, row, layer.e0Method);
        SprSetDouble(&grid, COL_ALPHA, row, layer.GetAlpha(), 0, CString());
        SprSetDouble(&grid, COL_E0, row, layer.GetE0(), 2, CString());
        SprSetDouble(&grid, COL_N, row, layer.N, 3, CString());
    }
    grid.SetReDraw(TRUE);
    grid.SetOption(5, events);
}

void CArwGroundTable::UpdateCellLocks(CSpread7& grid)
{
    grid.SetReDraw(FALSE);
    for (long row = 1; row <= grid.GetMaxRows(); ++row) {
        if (!ArwGroundIsSubgrade(grid, row)) {
            // Relies on the enum order: everything from column 6 to column 13 depends on the
            // subgrade reaction and is locked together.
            for (long col = COL_KH_METHOD; col <= COL_N; ++col)
                ArwGroundCell(grid, col, row, true, kGrey);
            continue;
        }
        for (long col : {long(COL_KHL), long(COL_KH0), long(COL_ALPHA)})
            ArwGroundCell(grid, col, row, true, kComputed);
        ArwGroundCell(grid, COL_KH_METHOD, row, false, kWhite);
        ArwGroundCell(grid, COL_E0_METHOD, row, false, kWhite);
        // With index 1 the kH cell is opened for typing. With any other index it is locked and
        // gets its own shade.
        const bool given = SprGetComboIndex(&grid, COL_KH_METHOD, row) == 1;
        ArwGroundCell(grid, COL_KH, row, !given, given ? kWhite : kLockedKh);
        // E0 and N exclude each other, so one of the two is open in each subgrade row. Index 3
        // opens N and greys E0; any other index, also when nothing is chosen, does the reverse.
        const bool fromN = SprGetComboIndex(&grid, COL_E0_METHOD, row) == kE0FromN;
        ArwGroundCell(grid, COL_E0, row, fromN, fromN ? kGrey : kWhite);
        ArwGroundCell(grid, COL_N, row, !fromN, fromN ? kWhite : kGrey);
    }
    grid.SetReDraw(TRUE);
}

void CArwGroundTable::Read(CSpread7& grid, const CArray<tagMARW_SOIL*>& rows)
{
    grid.SetMaxRows(rows.GetSize());
    for (int i = 0; i < rows.GetSize(); ++i) {
        tagMARW_SOIL& layer = *rows.GetAt(i);
        const long row = i + 1;
        // Tests the layer here, not the grid. A skipped layer keeps its stored values, and the
        // dashes in its cells are never read as numbers.
        if (layer.reaction != 1)
            continue;
        const int kh = SprGetComboIndex(&grid, COL_KH_METHOD, row);
        // A negative index means no choice in the list; the layer then keeps its former method.
        if (kh >= 0)
            layer.khGiven = kh;
        // Read whichever method is chosen: with "KH0計算" khValue takes the number shown in the
        // locked cell. The same holds for E0 and N below.
        layer.khValue = SprGetDouble(&grid, COL_KH, row);
        const int e0 = SprGetComboIndex(&grid, COL_E0_METHOD, row);
        if (e0 >= 0)
            layer.e0Method = e0;
        layer.e0Value = SprGetDouble(&grid, COL_E0, row);
        layer.N = SprGetDouble(&grid, COL_N, row);
    }
}

bool CArwGroundTable::IsBoringCell(CSpread7& grid, long col, long row)
{
    // The bounds come first, so a heading or a row past the end is refused before its cells are
    // read.
    return col == COL_N && row >= 1 && row <= grid.GetMaxRows() && ArwGroundIsSubgrade(grid, row)
        && SprGetComboIndex(&grid, COL_E0_METHOD, row) == kE0FromN;
}

bool CArwGroundTable::DeleteClears(CSpread7& grid)
{
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&grid, c1, r1, c2, r2);
    const long active = grid.GetActiveCol();
    // The lock is tested on the first selected cell, the column on the active cell. Active columns
    // up to 6, and 10 and 11, are refused, while an unlocked kH cell in column 7 goes on to be
    // cleared.
    if (c1 != c2 || SprIsLocked(&grid, c1, r1) || active <= COL_KH_METHOD || active == COL_E0_METHOD
        || active == COL_ALPHA)
        return false;
    SprClearRangeUnlocked(&grid, c1, r1, c2, r2);
    return true;
}

CString CArwGroundTable::SemiInfiniteQuestion(int model, double field, double constant)
{
    // Only model 1 asks. The field decides and constant is merely printed: a field of 2.4 still
    // asks, since the limit has to be exceeded by more than the tolerance, while 2.5 returns an
    // empty text.
    if (model != 1 || IsLess(2.4, field, 1e-13))
        return CString();
    CString text;
    text.Format(CString(u"根入れの設定が l = %.01f / β ですが、\n半無限長モデルで計算しますか?\n\n"), constant);
    return text + CString(u"半無限長の目安： l≧(2.5～π(円周率)) / β");
}
