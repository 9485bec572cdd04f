/*
 * Sets up, fills and reads back three grids of a point: the planned soil layers, the horizontal
 * seismic coefficients and the maximum accelerations. For each grid the Init function must run
 * first, as it sets the columns and cell formats that Fill and Read rely on. Values go from the
 * point to the cells and, for the editable ones, back into the same point. The standard's type
 * number picks the slots, and with them the columns, and the units, so the same type must be
 * passed to the Init, Fill and Read calls of a grid.
 */
#include "dialogs/liquefaction/LiquidGroundTable.h"

#include "dialogs/liquefaction/LiquidJudgeTable.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnapack.h"
#include "model/Data.h"
#include "model/PrmSoil.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

namespace groundtable {

namespace {

constexpr COLORREF kSelBack = 0xFFFFDB;
constexpr COLORREF kLockBack = 0xCFFFFF;

void Header(CSpread7* g, long col, long row, const char16_t* text) { SprSetText(g, col, row, CString(text)); }

// Also handed to ResizeRows by FillLayers, so that rows gained later get the same formats as the
// first ones.
void FormatLayerRows(CSpread7* g, long first, long last)
{
    for (long r = first; r <= last; ++r) {
        // The checkbox type is meant for the single cell chosen by SetCol and SetRow; block mode
        // left on would aim it at a range.
        g->SetBlockMode(FALSE);
        g->SetCol(ColBase);
        g->SetRow(r);
        g->SetCellType(SS_CELL_TYPE_CHECKBOX);
        SprSetCellFloat(g, ColDepthPlan, r, 3, -10000, 10000);
        SprSetCellFloat(g, ColDepthInspect, r, 3, -10000, 10000);
        SprSetTextAlign(g, ColSoil, r, CString(), SS_ALIGN_CENTER);
        SprSetCellFloat(g, ColHeight, r, 3, 0, 100);
        SprSetCellFloat(g, ColAveN, r, 3, 0, 99.999);
        SprSetCellFloat(g, ColVsi, r, 3, -10000, 10000);
        SprSetCellFloat(g, ColHVs, r, 5, -100, 100);
    }
    // Formatted rows start fully locked. LockLayerValues has to run after them to open the N and
    // Vsi columns.
    SprSetBlockLock(g, 1, first, ColCount, last, true);
}

bool IsLevel3(int type) { return CData::IsRefLevel3(type); }

// The designation switch sits one past the slot columns: column 4 with three slots, column 3 with
// two.
long CheckCol(int type) { return long(CoefSlots(type).size()) + 1; }

} // namespace

void InitLayerGrid(CSpread7* g, bool arch)
{
    g->SetReDraw(FALSE);
    g->SetMaxCols(ColCount);
    g->SetMaxRows(kMinRows);
    g->SetColHeaderRows(2);
    g->SetRowHeight(SS_HEADER, 14);
    g->SetRowHeight(SS_HEADER2, 40);
    g->SetSelBackColor(kSelBack);
    g->SetLockBackColor(kLockBack);
    const double widths[ColCount] = {3, 5.5, 7.5, 7.5, 4.5, 4.5, 7, 7, 8, 8};
    for (long c = 1; c <= ColCount; ++c)
        g->SetColWidth(c, widths[c - 1]);
    g->SetColWidth(SS_HEADER, 3);
    SprSetText(g, SS_HEADER, SS_HEADER, CString(u"No"));
    for (long c : {ColBase, ColLabel, ColAge, ColSoil, ColHeight, ColAveN})
        g->AddCellSpan(c, SS_HEADER, 1, 2);
    Header(g, ColBase, SS_HEADER, u"基\n盤");
    Header(g, ColLabel, SS_HEADER, u"地層\nNo");
    g->AddCellSpan(ColDepthPlan, SS_HEADER, 2, 1);
    Header(g, ColDepthPlan, SS_HEADER, u"深度");
    Header(g, ColDepthPlan, SS_HEADER2, arch ? u"(地表)\nz\n(m)" : u"(地表)\nx\n(m)");
    Header(g, ColDepthInspect, SS_HEADER2, arch ? u"(調査)\nz\n(m)" : u"(調査)\nx\n(m)");
    Header(g, ColAge, SS_HEADER, u"堆積\n時代");
    Header(g, ColSoil, SS_HEADER, u"適用\n土質");
    Header(g, ColHeight, SS_HEADER, u"層厚\n(m)");
    Header(g, ColAveN, SS_HEADER, u"平均\nN値\n(回)");
    g->AddCellSpan(ColVsi, SS_HEADER, 2, 1);
    Header(g, ColVsi, SS_HEADER, u"せん断弾性波速度");
    Header(g, ColVsi, SS_HEADER2, u"Vsi(m/s)");
    Header(g, ColHVs, SS_HEADER2, u"Hi/Vsi(s)");
    FormatLayerRows(g, 1, kMinRows);
    // The velocity columns are hidden, not removed, so the column numbers hold in both layouts.
    if (arch) {
        SprSetColHidden(g, ColVsi, true);
        SprSetColHidden(g, ColHVs, true);
    }
    g->SetReDraw(TRUE);
}

void FillLayers(CSpread7* g, CPrmAnapack& p, bool arch)
{
    const CPrmSoil& soil = p.SoilPlan();
    SprClearRange(g, 1, 1, ColCount, g->GetMaxRows());
    // Keeps one spare row below the layers: 10 layers give the minimum of 50 rows, 60 layers give
    // 61.
    ResizeRows(g, std::max<long>(kMinRows, soil.GetSize() + 1), FormatLayerRows);
    const int base = p.BaseIDPlan();
    // The base index counts from 0 and rows from 1. An index outside the layers ticks no row.
    if (base >= 0 && base < soil.GetSize())
        SprSetCheck(g, ColBase, base + 1, 1);
    for (int i = 0; i < soil.GetSize(); ++i) {
        const tagSOIL& s = *soil.GetAt(i);
        const long r = i + 1;
        SprSetText(g, ColLabel, r, soil.MakeLayerName(i));
        SprSetDouble(g, ColDepthPlan, r, soil.DepthPlan(i), 4, CString());
        SprSetDouble(g, ColDepthInspect, r, soil.Depth(i), 4, CString());
        SprSetTextColor(g, ColAge, r, s.GetAgeColor(), s.GetAgeStr(true));
        SprSetTextColor(g, ColSoil, r, s.GetSoilColor(), s.GetSoilTypeStr(true));
        SprSetDouble(g, ColHeight, r, s.H, 4, CString());
        SprSetDouble(g, ColAveN, r, s.aveN, 4, CString());
        if (!arch) {
            SprSetDouble(g, ColVsi, r, s.Vsi, 4, CString());
            SprSetDouble(g, ColHVs, r, s.HVs, 5, CString());
        }
    }
}

// Takes back the two columns that can be opened for entry; the other columns are display and are
// not read.
void ReadLayerValues(CSpread7* g, CPrmAnapack& p)
{
    CPrmSoil& soil = p.SoilPlan();
    // The smaller of the last row with data and the layer count, so a row below the layers never
    // indexes past the soil list.
    const long last = std::min<long>(SprGetLastDataRow(g, ColDepthPlan, ColHVs), soil.GetSize());
    for (long r = 1; r <= last; ++r) {
        tagSOIL& s = *soil.GetAt(int(r) - 1);
        s.aveN = SprGetDouble(g, ColAveN, r);
        s.Vsi = SprGetDouble(g, ColVsi, r);
    }
}

// The switches say "may be entered" while the block call takes "locked", hence the negation. It
// covers the rows present now, so call it again after the table has grown.
void LockLayerValues(CSpread7* g, bool inpN, bool inpVsi)
{
    const long rows = g->GetMaxRows();
    SprSetBlockLock(g, ColAveN, 1, ColAveN, rows, !inpN);
    SprSetBlockLock(g, ColVsi, 1, ColVsi, rows, !inpVsi);
}

// The position in the list is the column less one, so the order here must match the headers of
// InitCoefGrid. The three-level test comes first and wins over the test for type 0.
std::vector<int> CoefSlots(int type)
{
    if (IsLevel3(type))
        return {0, 2, 3};
    if (type == 0)
        return {2, 3};
    return {0, 1};
}

void InitCoefGrid(CSpread7* g, int type)
{
    const long check = CheckCol(type);
    // Column count, headers and cell formats all follow from the switch column, which comes last.
    g->SetReDraw(FALSE);
    g->SetMaxCols(check);
    g->SetMaxRows(2);
    g->SetSelBackColor(kSelBack);
    g->SetLockBackColor(kLockBack);
    g->SetColWidth(SS_HEADER, 16);
    for (long c = 1; c < check; ++c)
        g->SetColWidth(c, 9);
    g->SetColWidth(check, 5);
    g->SetRowHeight(1, 28);
    if (IsLevel3(type)) {
        g->SetColHeaderRows(2);
        g->AddCellSpan(1, SS_HEADER, 1, 2);
        Header(g, 1, SS_HEADER, u"地震動\nレベル1");
        g->AddCellSpan(2, SS_HEADER, 2, 1);
        Header(g, 2, SS_HEADER, u"地震動レベル2");
        Header(g, 2, SS_HEADER2, u"タイプⅠ");
        Header(g, 3, SS_HEADER2, u"タイプⅡ");
        g->AddCellSpan(check, SS_HEADER, 1, 2);
        Header(g, SS_HEADER, 1, u"設計水平\n震度");
    } else {
        g->SetColHeaderRows(1);
        Header(g, 1, SS_HEADER, type == 0 ? u"タイプⅠ" : u"レベル1");
        Header(g, 2, SS_HEADER, type == 0 ? u"タイプⅡ" : u"レベル2");
        Header(g, SS_HEADER, 1, u"設計水平震度\n(標準値) khg0");
    }
    Header(g, check, SS_HEADER, u"指定");
    Header(g, SS_HEADER, 2, u"khg");
    for (long r = 1; r <= 2; ++r) {
        // 0 may be typed: the dialog turns it into no value.
        for (long c = 1; c < check; ++c)
            SprSetCellFloat(g, c, r, 2, 0, 99.99);
        g->SetBlockMode(FALSE);
        g->SetCol(check);
        g->SetRow(r);
        g->SetCellType(SS_CELL_TYPE_CHECKBOX);
    }
    g->SetReDraw(TRUE);
}

void FillCoef(CSpread7* g, CPrmAnapack& p, int type)
{
    const std::vector<int> slotList = CoefSlots(type);
    const long check = CheckCol(type);
    // Same order as the rows: the khg0 switch for row 1, the khg switch for row 2.
    const int flags[2] = {p.bInpKhg0(), p.bInpKhg()};
    for (long c = 1; c < check; ++c) {
        // Column c shows slot slotList[c - 1]; with three slots, column 2 holds slot 2 and column
        // 3 holds slot 3.
        SprSetDouble(g, c, 1, p.Khg0(slotList[size_t(c - 1)]), 2, CString());
        SprSetDouble(g, c, 2, p.Khg(slotList[size_t(c - 1)]), 2, CString());
    }
    for (long r = 1; r <= 2; ++r) {
        SprSetCheck(g, check, r, flags[r - 1] ? 1 : 0);
        // The lock stops before the switch column, so the user can still tick the box of a locked
        // row.
        SprSetBlockLock(g, 1, r, check - 1, r, !flags[r - 1]);
    }
}

// Reverses FillCoef with the same column-to-slot mapping. Both rows are stored whether or not
// their switch is on.
void ReadCoef(CSpread7* g, CPrmAnapack& p, int type)
{
    const std::vector<int> slotList = CoefSlots(type);
    const long check = CheckCol(type);
    // A ticked checkbox cell reads as the text "1"; other text, including an empty cell, counts as
    // off.
    p.SetbInpKhg0(SprGetText(g, check, 1) == CString(u"1") ? 1 : 0);
    p.SetbInpKhg(SprGetText(g, check, 2) == CString(u"1") ? 1 : 0);
    for (long c = 1; c < check; ++c) {
        p.SetKhg0(slotList[size_t(c - 1)], SprGetDouble(g, c, 1));
        p.SetKhg(slotList[size_t(c - 1)], SprGetDouble(g, c, 2));
    }
}

// The point keeps cm/s2. Type 3 shows that number as it is, other types show m/s2, so a stored 350
// appears as 3.5. An invalid value passes unscaled, as dividing it could make it look like a real
// one.
double AmaxShown(double stored, int type) { return type == 3 || !IsValidValue(stored) ? stored : stored / 100.0; }

// Inverse of AmaxShown: 3.5 entered in m/s2 is stored as 350, and an invalid value again stays as
// it is.
double AmaxStored(double shown, int type) { return type == 3 || !IsValidValue(shown) ? shown : shown * 100.0; }

void InitAmaxGrid(CSpread7* g, int type)
{
    g->SetReDraw(FALSE);
    g->SetMaxCols(2);
    g->SetMaxRows(1);
    g->SetColHeaderRows(1);
    g->SetSelBackColor(kSelBack);
    g->SetLockBackColor(kLockBack);
    // Wide enough for "設計水平加速度" and "レベル 1" to read whole.
    g->SetColWidth(SS_HEADER, 15);
    g->SetColWidth(1, 10);
    g->SetColWidth(2, 10);
    Header(g, SS_HEADER, SS_HEADER, u"設計水平加速度");
    Header(g, 1, SS_HEADER, u"レベル 1");
    Header(g, 2, SS_HEADER, u"レベル 2");
    Header(g, SS_HEADER, 1, type == 9 ? u"αmax(m/s2)" : u"αmax (cm/s2)");
    // The limits are in the shown unit: one decimal from 1.0 to 99.99 for m/s2, whole numbers from
    // 1 to 9999 for cm/s2.
    for (long c = 1; c <= 2; ++c) {
        if (type == 9)
            SprSetCellFloat(g, c, 1, 1, 1.0, 99.99);
        else
            SprSetCellFloat(g, c, 1, 0, 1, 9999);
    }
    g->SetReDraw(TRUE);
}

void FillAmax(CSpread7* g, CPrmAnapack& p, int type)
{
    // Must agree with the decimals set for the cells in InitAmaxGrid.
    const int decimals = type == 9 ? 1 : 0;
    for (long c = 1; c <= 2; ++c)
        SprSetDouble(g, c, 1, AmaxShown(p.Amax(int(c) - 1), type), decimals, CString());
    // One switch governs both levels, so the two cells open and lock together.
    SprSetBlockLock(g, 1, 1, 2, 1, !p.bInpAmax());
}

void ReadAmax(CSpread7* g, CPrmAnapack& p, int type)
{
    // Column 1 is index 0 in the point and column 2 is index 1; the conversion must use the type
    // the cells were filled with.
    for (long c = 1; c <= 2; ++c)
        p.SetAmax(int(c) - 1, AmaxStored(SprGetDouble(g, c, 1), type));
}

} // namespace groundtable
