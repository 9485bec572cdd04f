/*
 * Shows the soil layers of a point in an editable grid and rebuilds the layer list from it.
 * InitGrid sets the columns, cell formats and typing rule; Fill writes the layers and the base
 * mark, and ApplyLocks follows it, because it copies the Csb marks that Fill has written. Read
 * turns the rows back into layers, whose depths CheckDepthOrder can then test. The arch flag adds
 * columns at the right end and has to be the same in all calls for one grid.
 */
#include "dialogs/liquefaction/LiquidKhTable.h"

#include "dialogs/liquefaction/LiquidJudgeTable.h"
#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "model/PrmSoil.h"
#include "outside/arninput/SoilValue.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

namespace khtable {

namespace {

constexpr COLORREF kSelBack = 0xFFFFDB;
constexpr COLORREF kWhite = 0xFFFFFF;

void Header(CSpread7* g, long col, long row, const char16_t* text) { SprSetText(g, col, row, CString(text)); }

void Check(CSpread7* g, long col, long row)
{
    g->SetBlockMode(FALSE);
    g->SetCol(col);
    g->SetRow(row);
    g->SetCellType(SS_CELL_TYPE_CHECKBOX);
}

void FormatRowsOf(CSpread7* g, long first, long last, bool arch)
{
    for (long r = first; r <= last; ++r) {
        Check(g, ColBase, r);
        SprSetCellFloat(g, ColDepth, r, 3, 0, 100);
        SprSetCellFloat(g, ColAge, r, 0, 0, 2);
        SprSetCellFloat(g, ColSoil, r, 0, 0, 2);
        g->SetCol(ColName);
        g->SetCellType(SS_CELL_TYPE_TEXT);
        // The same limit of 60 is used when ReadRow takes the name back.
        g->SetTypeMaxEditLen(60);
        SprSetTextAlign(g, ColSoilName, r, CString(), SS_ALIGN_CENTER);
        SprSetCellFloat(g, ColHeight, r, 3, 0, 100);
        for (long c : {ColGmt, ColGmsat, ColGmt2d})
            SprSetCellFloat(g, c, r, 1, 0, 99.9);
        Check(g, ColExam, r);
        if (arch) {
            Check(g, ColCsb, r);
            Check(g, ColCsbCopy, r);
            SprSetCellFloat(g, ColAveN, r, 3, 0, 1000);
            SprSetCellFloat(g, ColVsi, r, 3, -10000, 10000);
        }
        // Names, thickness and effective weight are for display: the user can't type in them and
        // ReadRow doesn't read them.
        for (long c : {ColAgeName, ColSoilName, ColHeight, ColGmt2d})
            SprSetLock(g, c, r, true);
    }
}

// ResizeRows takes a formatting function without an arch argument, so each case has its own
// wrapper.
void FormatRows(CSpread7* g, long first, long last) { FormatRowsOf(g, first, last, false); }
void FormatRowsArch(CSpread7* g, long first, long last) { FormatRowsOf(g, first, last, true); }

// An empty cell gives -1, the counterpart of WriteCodes, which leaves the cell alone for a
// negative code.
int Code(CSpread7* g, long col, long row)
{
    const double v = SprGetDouble(g, col, row);
    return IsValidValue(v) ? int(v) : -1;
}

// A check cell: 1 or 0, or the default when it was never written.
int Mark(CSpread7* g, long col, long row, int empty)
{
    const CString text = SprGetText(g, col, row);
    return text.IsEmpty() ? empty : (text == CString(u"1") ? 1 : 0);
}

} // namespace

void InitGrid(CSpread7* g, bool arch)
{
    const long cols = arch ? ColCountArch : ColCount;
    g->SetReDraw(FALSE);
    g->SetMaxCols(cols);
    g->SetMaxRows(kMinRows);
    g->SetColHeaderRows(2);
    g->SetRowHeight(SS_HEADER, 14);
    g->SetRowHeight(SS_HEADER2, 40);
    g->SetSelBackColor(kSelBack);
    g->SetLockBackColor(kLockBack);
    // Wide enough for the texts in the grid's font.
    const double widths[ColCountArch] = {3, 7.5, 3, 5, 3, 5, 12, 7.5, 6.5, 6.5, 6.5, 5, 4.5, 4.5, 7, 8};
    for (long c = 1; c <= cols; ++c)
        g->SetColWidth(c, widths[c - 1]);
    g->SetColWidth(SS_HEADER, 3);
    SprSetText(g, SS_HEADER, SS_HEADER, CString(u"No"));
    for (long c : {ColBase, ColDepth, ColName, ColHeight, ColExam})
        g->AddCellSpan(c, SS_HEADER, 1, 2);
    Header(g, ColBase, SS_HEADER, u"基\n盤");
    Header(g, ColDepth, SS_HEADER, u"深度\n(m)");
    // The code and its name are two columns under one header, merged over both header rows; the
    // soil columns work the same way.
    g->AddCellSpan(ColAge, SS_HEADER, 2, 2);
    Header(g, ColAge, SS_HEADER, u"堆積\n時代");
    g->AddCellSpan(ColSoil, SS_HEADER, 2, 2);
    Header(g, ColSoil, SS_HEADER, u"適用\n土質");
    Header(g, ColName, SS_HEADER, u"土質名(参考)");
    Header(g, ColHeight, SS_HEADER, u"層厚\n(m)");
    g->AddCellSpan(ColGmt, SS_HEADER, 3, 1);
    Header(g, ColGmt, SS_HEADER, u"単位体積重量(kN/m3)");
    Header(g, ColGmt, SS_HEADER2, u"水位上\nγt1");
    Header(g, ColGmsat, SS_HEADER2, u"水位下\nγt2");
    Header(g, ColGmt2d, SS_HEADER2, u"有効\nγ't2");
    Header(g, ColExam, SS_HEADER, u"非\n液状化\n層");
    if (arch) {
        for (long c : {ColCsb, ColCsbCopy, ColAveN})
            g->AddCellSpan(c, SS_HEADER, 1, 2);
        // Both columns carry the same header because ApplyLocks shows just one of them at a time.
        Header(g, ColCsb, SS_HEADER, u"N値\n補正");
        Header(g, ColCsbCopy, SS_HEADER, u"N値\n補正");
        Header(g, ColAveN, SS_HEADER, u"平均\nN値\n(回)");
        Header(g, ColVsi, SS_HEADER, u"せん断弾性波速度");
        Header(g, ColVsi, SS_HEADER2, u"Vsi(m/s)");
        // Hidden, but still filled and read, so that the values survive a round trip through the
        // grid.
        SprSetColHidden(g, ColAveN, true);
        SprSetColHidden(g, ColVsi, true);
    }
    FormatRowsOf(g, 1, kMinRows, arch);
    // A depth above the layer before would give the layer a negative
    // thickness: it is refused as it is typed, and the cell keeps its value.
    g->NumberRule = [g,
                        soil = arn::SoilColumnsRule({{ColGmt, arn::SoilValue::UnitWeight},
                            {ColGmsat, arn::SoilValue::UnitWeight}})](long col, long row, double value) {
        // The first row has no layer above it, and an empty depth above is not compared. With 5.0
        // above, 4.5 is refused. Depths that pass, and all other columns, go on to the unit weight
        // rule.
        if (col == ColDepth && row >= 2) {
            const double above = SprGetDouble(g, ColDepth, row - 1);
            if (IsValidValue(above) && value < above)
                return CString(u"深度は上の層の深度より大きい値を入力してください。");
        }
        return soil(col, row, value);
    };
    g->SetReDraw(TRUE);
}

// A negative code writes no number, so a cell being reused has to be cleared first, as Fill does.
void WriteCodes(CSpread7* g, long r, const tagSOIL& s)
{
    if (s.age >= 0)
        SprSetInt(g, ColAge, r, s.age, CString());
    SprSetTextColor(g, ColAgeName, r, s.GetAgeColor(), s.GetAgeStr(true));
    if (s.soilType >= 0)
        SprSetInt(g, ColSoil, r, s.soilType, CString());
    SprSetTextColor(g, ColSoilName, r, s.GetSoilColor(), s.GetSoilTypeStr(true));
}

void Fill(CSpread7* g, const CPrmSoil& soil, int baseIndex, bool arch)
{
    const long cols = arch ? ColCountArch : ColCount;
    SprClearRange(g, 1, 1, cols, g->GetMaxRows());
    // At least one empty row stays below the last layer for a new entry.
    ResizeRows(g, std::max<long>(kMinRows, soil.GetSize() + 1), arch ? FormatRowsArch : FormatRows);
    // The index counts from 0 and the rows from 1; an index out of range, such as -1, leaves every
    // base cell unmarked.
    if (baseIndex >= 0 && baseIndex < soil.GetSize())
        SprSetCheck(g, ColBase, baseIndex + 1, 1);
    for (int i = 0; i < soil.GetSize(); ++i) {
        const tagSOIL& s = *soil.GetAt(i);
        const long r = i + 1;
        SprSetDouble(g, ColDepth, r, s.depth, 4, CString());
        WriteCodes(g, r, s);
        SprSetText(g, ColName, r, s.name);
        SprSetDouble(g, ColHeight, r, s.H, 4, CString());
        SprSetDouble(g, ColGmt, r, s.gmt, 4, CString());
        SprSetDouble(g, ColGmsat, r, s.gmsat, 4, CString());
        SprSetDouble(g, ColGmt2d, r, s.gmt2d, 4, CString());
        SprSetCheck(g, ColExam, r, s.exam == 1 ? 1 : 0);
        if (arch) {
            SprSetCheck(g, ColCsb, r, s.bCsb == 1 ? 1 : 0);
            SprSetDouble(g, ColAveN, r, s.aveN, 4, CString());
            SprSetDouble(g, ColVsi, r, s.Vsi, 4, CString());
        }
    }
}

// Returns a layer holding what can be edited; thickness and effective weight keep the defaults of
// tagSOIL.
tagSOIL ReadRow(CSpread7* g, long r, bool arch)
{
    tagSOIL s;
    s.depth = SprGetDouble(g, ColDepth, r);
    s.age = Code(g, ColAge, r);
    s.soilType = Code(g, ColSoil, r);
    s.name = SprGetTextLimit(g, ColName, r, 60);
    s.gmt = SprGetDouble(g, ColGmt, r);
    s.gmsat = SprGetDouble(g, ColGmsat, r);
    // An untouched check cell counts as 0 on a row that has a depth and as -1 on one that has
    // none.
    s.exam = Mark(g, ColExam, r, IsValidValue(s.depth) ? 0 : -1);
    if (arch) {
        s.bCsb = Mark(g, ColCsb, r, 0);
        s.aveN = SprGetDouble(g, ColAveN, r);
        s.Vsi = SprGetDouble(g, ColVsi, r);
    }
    return s;
}

void Read(CSpread7* g, CPrmSoil& soil, int& baseIndex, bool strict, bool arch)
{
    soil.RemoveAll();
    baseIndex = -1;
    const long last = SprGetLastDataRow(g, ColDepth, arch ? ColCsb : ColExam);
    for (long r = 1; r <= last; ++r) {
        const tagSOIL row = ReadRow(g, r, arch);
        // Strict reading drops rows without a depth and so closes gaps; otherwise they are kept
        // and layer i still matches row i + 1.
        if (strict && !IsValidValue(row.depth))
            continue;
        // Taken before AddNew, the size is the index this row is about to get. With depths in rows
        // 1 and 3 and the mark on row 3, strict reading gives 1, otherwise 2. If several rows are
        // marked, the last one read counts.
        if (Mark(g, ColBase, r, 0) == 1)
            baseIndex = soil.GetSize();
        *soil.AddNew() = row;
    }
}

// Depths must start above 0 and rise strictly: 2.0, 5.0, 5.0 fails at the third layer, and so does
// a missing depth. An empty list passes, and success is the empty string.
CString CheckDepthOrder(const CPrmSoil& soil)
{
    double before = 0.0;
    for (int i = 0; i < soil.GetSize(); ++i) {
        const double depth = soil.GetAt(i)->depth;
        if (!IsValidValue(depth) || depth <= before)
            return RowsErrorMessage(u"");
        before = depth;
    }
    return CString();
}

void ApplyLocks(CSpread7* g, bool designateExam, bool arch, bool useCsb, bool designateCsb)
{
    const long rows = g->GetMaxRows();
    SprSetBlockLock(g, ColExam, 1, ColExam, rows, !designateExam);
    if (!arch)
        return;
    for (long c : {ColAgeName, ColSoilName, ColHeight, ColGmt2d})
        SprSetBlockBackColor(g, c, 1, c, rows, kLockBack);
    SprSetBlockBackColor(g, ColExam, 1, ColExam, rows, designateExam ? kWhite : kLockBack);
    // The two Csb columns swap places: the editable one while Csb is in use, otherwise the grey
    // copy.
    SprSetColHidden(g, ColCsb, !useCsb);
    SprSetColHidden(g, ColCsbCopy, useCsb);
    if (useCsb) {
        SprSetBlockLock(g, ColCsb, 1, ColCsb, rows, !designateCsb);
        SprSetBlockBackColor(g, ColCsb, 1, ColCsb, rows, designateCsb ? kWhite : kLockBack);
        return;
    }
    // The copy shows the current marks while Csb is off. ColCsb keeps its values although hidden,
    // and it is the column ReadRow reads.
    for (long r = 1; r <= rows; ++r)
        SprSetText(g, ColCsbCopy, r, SprGetText(g, ColCsb, r));
    SprSetBlockLock(g, ColCsbCopy, 1, ColCsbCopy, rows, true);
    SprSetBlockBackColor(g, ColCsbCopy, 1, ColCsbCopy, rows, kGreyBack);
}

} // namespace khtable
