/*
 * Carries soil-test records between a CPrmTest and the grid, and judges them before the user may
 * go on. InitGrid builds the headers and the first rows; Fill and AssignDepths may change the row
 * count later, and all three hand FormatRows to ResizeRows so that rows keep one set of cell
 * types. Fill writes each record with a thickness worked out from the depths, while Read leaves
 * the thickness out because it can be derived again. RL travels through the hidden ColRLStored,
 * since the visible RL cell may hold a word instead of a number. CheckTests sees records and not
 * cells, so edits in the grid reach it only after a Read.
 */
#include "dialogs/liquefaction/LiquidTestTable.h"

#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "model/PrmTest.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

namespace testtable {

namespace {

// A COLORREF keeps blue in the high byte and red in the low one, so this is a light cyan and
// kLockBack a light yellow.
constexpr COLORREF kSelBack = 0xFFFFDB;
constexpr COLORREF kLockBack = 0xCFFFFF;
const char16_t* const kCalculated = u"計算";

// These two types share the building rules for columns and the Fc spelling, but InitGrid still
// gives each its own RL header.
bool IsArch(int type) { return type == 3 || type == 9; }

// Works on a row range because ResizeRows takes it as its row formatter; the thickness cell is
// locked since it is calculated from the depths.
void FormatRows(CSpread7* g, long first, long last)
{
    for (long r = first; r <= last; ++r) {
        SprSetCellFloat(g, ColDepth, r, 3, 0, 100);
        SprSetCellFloat(g, ColHeight, r, 3, 0, 100);
        SprSetLock(g, ColHeight, r, true);
        SprSetCellFloat(g, ColFC, r, 1, 0, 100);
        SprSetCellFloat(g, ColCc, r, 1, 0, 100);
        SprSetCellFloat(g, ColIp, r, 1, 0, 99.9);
        SprSetCellFloat(g, ColD50, r, 3, 0, 99.999);
        SprSetCellFloat(g, ColD10, r, 3, 0, 99.999);
        SprSetCellFloat(g, ColByHand, r, 0, 0, 1);
        // With block mode off, the cell type, alignment and length set below apply to the single
        // cell chosen by SetCol and SetRow.
        g->SetBlockMode(FALSE);
        g->SetCol(ColRL);
        g->SetRow(r);
        // RL is a text cell because WriteRow puts either a formatted number or the word 計算 into
        // it.
        g->SetCellType(SS_CELL_TYPE_TEXT);
        g->SetTypeHAlign(SS_ALIGN_RIGHT);
        g->SetTypeMaxEditLen(12);
        SprSetCellFloat(g, ColRLStored, r, 3, 0, 1000);
    }
}

void Header(CSpread7* g, long col, long row, const char16_t* text) { SprSetText(g, col, row, CString(text)); }

} // namespace

void InitGrid(CSpread7* g, int type)
{
    g->SetReDraw(FALSE);
    g->SetMaxCols(ColCount);
    g->SetMaxRows(0);
    g->SetColHeaderRows(2);
    g->SetRowHeight(SS_HEADER, 14);
    g->SetRowHeight(SS_HEADER2, 30);
    g->SetSelBackColor(kSelBack);
    g->SetLockBackColor(kLockBack);
    g->SetColWidth(SS_HEADER, 2.62);
    // Wide enough for the values in the grid's font.
    const double widths[] = {6.5, 6, 5.5, 5.5, 4.54, 5.6, 5.6, 1.5, 6.5, 6, 6};
    // The widths run from column 1, hence c - 1; a new Column value needs a new entry in widths,
    // or this reads past its end.
    for (long c = 1; c <= ColCount; ++c)
        g->SetColWidth(c, widths[c - 1]);
    // These five headers take both header rows; D50 and D10 instead share an upper cell and have
    // their own lower ones.
    for (long c : {ColDepth, ColHeight, ColFC, ColCc, ColIp})
        g->AddCellSpan(c, SS_HEADER, 1, 2);
    Header(g, ColDepth, SS_HEADER, u"深度\n(m)");
    Header(g, ColHeight, SS_HEADER, u"層厚\n(m)");
    Header(g, ColFC, SS_HEADER, IsArch(type) ? u"細粒分\n含有率\nFc(%)" : u"細粒分\n含有率\nFC(%)");
    Header(g, ColCc, SS_HEADER, u"粘土分\n含有率\nCc(%)");
    Header(g, ColIp, SS_HEADER, u"塑性\n指数\nIp");
    g->AddCellSpan(ColD50, SS_HEADER, 2, 1);
    Header(g, ColD50, SS_HEADER, u"粒径 (mm)");
    Header(g, ColD50, SS_HEADER2, type >= 5 && type <= 8 ? u"50%粒\nD50" : u"平均粒\nD50");
    Header(g, ColD10, SS_HEADER2, u"10%粒\nD10");
    // One header block covers the by-hand switch and RL, two columns by two rows, so its text goes
    // to the upper left cell.
    g->AddCellSpan(ColByHand, SS_HEADER, 2, 2);
    const char16_t* rl = u"繰返三軸\n強度比\nRL";
    if (type == 3)
        rl = u"液状化\n抵抗比\n τl/σ'z";
    else if (type == 9)
        rl = u"液状化\n抵抗比\n  τL/σ'z";
    Header(g, ColByHand, SS_HEADER, rl);
    Header(g, ColRLStored, SS_HEADER, u"(保持用)");
    Header(g, ColRLStored, SS_HEADER2, u"RL値");
    Header(g, ColSpare, SS_HEADER, u"(保持用)");
    Header(g, ColSpare, SS_HEADER2, u"未使用");
    // Hidden, not removed: WriteRow and Read use ColRLStored as the real place of the RL number.
    SprSetColHidden(g, ColRLStored, true);
    SprSetColHidden(g, ColSpare, true);
    ResizeRows(g, kMinRows, FormatRows);
    g->SetReDraw(TRUE);
}

// Building types use Cc and need D50 only when csb is set; the other types use both grain sizes
// but not Cc, whatever csb says.
std::vector<long> UnusedColumns(int type, bool csb)
{
    if (IsArch(type))
        return csb ? std::vector<long> {ColD10} : std::vector<long> {ColD50, ColD10};
    return {ColCc};
}

void ShadeColumns(CSpread7* g, int type, bool csb)
{
    const long rows = g->GetMaxRows();
    // The three columns that can ever be unused are reset first, so a column that came into use
    // through a changed csb loses its old shade.
    for (long c : {ColCc, ColD50, ColD10})
        SprSetBlockBackColor(g, c, 1, c, rows, SS_DEFAULT_COLOR);
    for (long c : UnusedColumns(type, csb))
        SprSetBlockBackColor(g, c, 1, c, rows, kUnused);
}

// Depths 1.3 and 2.3 give 1.3 for row 0 and 1.0 for row 1. A blank depth blanks its own thickness
// and that of the row below.
double Height(const CPrmTest& tests, int i)
{
    const double depth = tests.GetAt(i)->depth;
    if (!IsValidValue(depth))
        return BLANK_DOUBLE;
    if (i == 0)
        return depth;
    const double above = tests.GetAt(i - 1)->depth;
    return IsValidValue(above) ? depth - above : BLANK_DOUBLE;
}

void Fill(CSpread7* g, const CPrmTest& tests)
{
    const BOOL redraw = g->GetReDraw();
    g->SetReDraw(FALSE);
    // At least one row beyond the tests stays free for the next entry: 10 tests give 50 rows, 50
    // tests give 51.
    ResizeRows(g, std::max(kMinRows, long(tests.GetSize()) + 1), FormatRows);
    SprClearRange(g, 1, 1, ColCount, g->GetMaxRows());
    // Clearing leaves rows that may have been unlocked by earlier tests, so RL is locked
    // everywhere and WriteRow opens it again for by-hand rows only.
    SprSetBlockLock(g, ColRL, 1, ColRL, g->GetMaxRows(), true);
    for (int i = 0; i < tests.GetSize(); ++i)
        WriteRow(g, i + 1, *tests.GetAt(i), Height(tests, i));
    g->SetReDraw(redraw);
}

// The row is a grid row, counted from 1. Only bInpRL equal to 1 counts as by hand; the RL number
// goes to ColRLStored in both cases, so it survives while the visible cell says 計算.
void WriteRow(CSpread7* g, long row, const tagTEST& t, double height)
{
    SprSetDouble(g, ColDepth, row, t.depth, 4, CString());
    SprSetDouble(g, ColHeight, row, height, 4, CString());
    SprSetDouble(g, ColFC, row, t.FC, 4, CString());
    SprSetDouble(g, ColCc, row, t.Cc, 4, CString());
    SprSetDouble(g, ColIp, row, t.Ip, 4, CString());
    SprSetDouble(g, ColD50, row, t.D50, 4, CString());
    SprSetDouble(g, ColD10, row, t.D10, 4, CString());
    const bool byHand = t.bInpRL == 1;
    SprSetInt(g, ColByHand, row, byHand ? 1 : 0, CString());
    SprSetLock(g, ColRL, row, !byHand);
    SprSetText(g, ColRL, row, byHand ? FormatDouble(t.RL, 3) : CString(kCalculated));
    SprSetDouble(g, ColRLStored, row, t.RL, 4, CString());
}

void Read(CSpread7* g, CPrmTest& tests, bool skipBlankDepth)
{
    tests.RemoveAll();
    long k = 0;
    // Searches upwards and stops at the first row with a number. The columns end at ColByHand, so
    // text or a number in the RL columns alone does not make a row count. With no such row k stays
    // 0 and the tests end up empty.
    for (long r = g->GetMaxRows(); r >= 1 && k == 0; --r)
        for (long c = ColDepth; c <= ColByHand && k == 0; ++c)
            if (SprGetDoubleDef(g, c, r, BLANK_DOUBLE) != BLANK_DOUBLE)
                k = r;
    for (long r = 1; r <= k; ++r) {
        const double depth = SprGetDouble(g, ColDepth, r);
        // Dropping rows shifts the later tests up, so test i then no longer matches grid row i +
        // 1. Rows kept without a depth are what CheckTests reports.
        if (skipBlankDepth && !IsValidValue(depth))
            continue;
        tagTEST* t = tests.AddNew();
        t->depth = depth;
        t->FC = SprGetDouble(g, ColFC, r);
        t->Cc = SprGetDouble(g, ColCc, r);
        t->Ip = SprGetDouble(g, ColIp, r);
        t->D50 = SprGetDouble(g, ColD50, r);
        t->D10 = SprGetDouble(g, ColD10, r);
        t->bInpRL = SprGetIntCommaDef(g, ColByHand, r, 0) != 0 ? 1 : 0;
        // Taken from the hidden column, as the visible cell may read 計算.
        t->RL = SprGetDouble(g, ColRLStored, r);
    }
}

// Stops at the first bad row and returns its message.
CString CheckTests(const CPrmTest& tests)
{
    double before = 0.0;
    for (int i = 0; i < tests.GetSize(); ++i) {
        const tagTEST& t = *tests.GetAt(i);
        // Depths must be above 0 and strictly increasing: 1.3, 2.3, 2.3 fails at the third row.
        // Height relies on this order for positive thicknesses.
        if (!IsValidValue(t.depth) || t.depth <= before) {
            return RowsErrorMessage(u"\n　・深度が未入力でデータが入力されている行がある。");
        }
        if (t.bInpRL == 1 && !IsValidValue(t.RL))
            return CString(u"繰返三軸強度比RLで未入力の行があります。\n入力してください。");
        // The clay is part of the fines and the 10 % size lies below the
        // 50 % size: a row that says otherwise is a typing slip, and the
        // judgement would take it as it stands.
        const CString at = CString(u"\n（深度 ") + FormatDouble(t.depth, 2) + CString(u" m）");
        // Blank values are not compared, and equal ones pass.
        if (IsValidValue(t.Cc) && IsValidValue(t.FC) && t.Cc > t.FC)
            return CString(u"粘土分含有率Ccは細粒分含有率FC以下の値を入力してください。") + at;
        if (IsValidValue(t.D10) && IsValidValue(t.D50) && t.D10 > t.D50)
            return CString(u"10%粒径D10は平均粒径D50以下の値を入力してください。") + at;
        before = t.depth;
    }
    return CString();
}

// With 3 tests rows 1 to 4 are open, so a new row always follows the last one without a gap.
bool CanMoveTo(long row, int testRows) { return row <= long(testRows) + 1; }

void AssignDepths(CSpread7* g, const std::vector<double>& depths)
{
    // The current row count is a lower limit here, so rows holding other values are not cut off by
    // a short depth list.
    ResizeRows(g, std::max(g->GetMaxRows(), long(depths.size()) + 1), FormatRows);
    const long k = SprGetLastDataRow(g, ColDepth, ColDepth);
    // Cleared before writing: going from 5 depths to 3 would otherwise leave the old depths in
    // rows 4 and 5.
    SprClearRange(g, ColDepth, 1, ColDepth, k);
    for (size_t i = 0; i < depths.size(); ++i)
        SprSetDouble(g, ColDepth, long(i) + 1, depths[i], 4, CString());
}

} // namespace testtable
