/*
 * Carries a boring log into an editable grid and back, one grid row per log row, and supplies the
 * rules for typed depths and N values. Fill resizes the grid and writes through WriteRow, Read
 * rebuilds the log from the cells, and CheckBoring judges the log that results. DepthRefusal works
 * earlier, on a single typed cell against the grid itself. Nothing is stored outside the grid and
 * the log passed in.
 */
#include "dialogs/liquefaction/LiquidBoringTable.h"

#include "dialogs/liquefaction/LiquidPointPaging.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "model/PrmBoring.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>
#include <cmath>

namespace boringtable {

namespace {

constexpr COLORREF kSelBack = 0xFFFFDB;
constexpr COLORREF kLockBack = 0xCFFFFF;

// Handed to ResizeRows as the formatter for a range of rows, both at the start and when Fill
// changes the size.
void FormatRows(CSpread7* g, long first, long last)
{
    for (long r = first; r <= last; ++r) {
        SprSetCellFloat(g, ColDepth, r, 3, 0, 100);
        // N cells are number texts: an entry that is no N from 0 to 999.99
        // is refused with the range, a taken one is shown without trailing
        // zeros.
        for (long c : {ColNInspect, ColN}) {
            g->SetBlockMode(FALSE);
            SprSetCellNumberText(g, c, r, 2, 0, kMaxN);
            g->SetTypeMaxEditLen(12);
        }
    }
}

} // namespace

void InitGrid(CSpread7* g)
{
    g->SetReDraw(FALSE);
    g->SetMaxCols(ColCount);
    g->SetMaxRows(0);
    g->SetColHeaderRows(1);
    g->SetRowHeight(SS_HEADER, 28);
    g->SetSelBackColor(kSelBack);
    g->SetLockBackColor(kLockBack);
    g->SetColWidth(SS_HEADER, 3);
    // Wide enough for the N headers in the grid's font.
    for (long c = 1; c <= ColCount; ++c)
        g->SetColWidth(c, 8);
    SprSetText(g, ColDepth, SS_HEADER, CString(u"深度(m)"));
    SprSetText(g, ColNInspect, SS_HEADER, CString(u"調査\nN値(回)"));
    SprSetText(g, ColN, SS_HEADER, CString(u"設計\nN値(回)"));
    ResizeRows(g, kMinRows, FormatRows);
    g->SetReDraw(TRUE);
}

void Fill(CSpread7* g, const CPrmBoring& boring)
{
    // The former state is restored at the end, so a caller that has already suspended drawing does
    // not get it switched on early.
    const BOOL redraw = g->GetReDraw();
    g->SetReDraw(FALSE);
    // One row beyond the log stays free for typing: 40 rows give the minimum of 100, 120 rows give
    // 121.
    ResizeRows(g, std::max(kMinRows, long(boring.GetSize()) + 1), FormatRows);
    SprClearRange(g, 1, 1, ColCount, g->GetMaxRows());
    // WriteRow colours only the rows of the log, so the whole column goes back to black first.
    SprSetBlockForeColor(g, ColN, 1, ColN, g->GetMaxRows(), 0);
    for (int i = 0; i < boring.GetSize(); ++i)
        WriteRow(g, i + 1, *boring.GetAt(i));
    g->SetReDraw(redraw);
}

// Blank rows above the last one are kept as blank entries, which lets CheckBoring report a gap.
void Read(CSpread7* g, CPrmBoring& boring)
{
    boring.RemoveAll();
    const long k = SprGetLastDataRow(g, ColDepth, ColNInspect);
    for (long r = 1; r <= k; ++r) {
        tagBORING* b = boring.AddNew();
        b->depth = SprGetDouble(g, ColDepth, r);
        b->NInspect = SprGetDouble(g, ColNInspect, r);
        b->N = SprGetDouble(g, ColN, r);
    }
}

void WriteRow(CSpread7* g, long row, const tagBORING& b)
{
    SprSetDouble(g, ColDepth, row, b.depth, 4, CString());
    SprSetText(g, ColNInspect, row, FormatN(b.NInspect));
    SprSetTextColor(g, ColN, row, DesignNColor(b.NInspect, b.N), FormatN(b.N));
}

void LockInspect(CSpread7* g, bool locked) { SprSetBlockLock(g, ColNInspect, 1, ColNInspect, g->GetMaxRows(), locked); }

CString FormatN(double n)
{
    if (!IsValidValue(n))
        return CString();
    return TrimZeroStr(FormatDouble(n, 2));
}

double ClampN(double n)
{
    // A blank is a large negative number and would be clamped to 0, a real N, if it were not
    // returned first.
    if (!IsValidValue(n))
        return n;
    return std::clamp(n, 0.0, kMaxN);
}

COLORREF DesignNColor(double nInspect, double n)
{
    if (!IsValidValue(nInspect) || !IsValidValue(n))
        return 0;
    return std::fabs(nInspect - n) > 1e-9 ? kDiffers : 0;
}

// Depths must rise strictly from 0: 1.0, 2.0, 2.0 fails at the third row. An empty log passes.
CString CheckBoring(const CPrmBoring& boring)
{
    double before = 0.0;
    for (int i = 0; i < boring.GetSize(); ++i) {
        const double depth = boring.GetAt(i)->depth;
        if (!IsValidValue(depth) || depth <= before) {
            return RowsErrorMessage(u"\n　・深度が未入力でN値が入力されている行がある。");
        }
        before = depth;
    }
    return CString();
}

CString DepthRefusal(CSpread7* g, long row, double depth, double drilled)
{
    CString message;
    for (long r = row - 1; r >= 1; --r) {
        const double above = SprGetDouble(g, ColDepth, r);
        if (!IsValidValue(above))
            continue;
        if (depth <= above)
            message.Format(CString(u"深度は上の行の深度 %.3f m より大きい値を入力してください。"), above);
        break;
    }
    if (message.IsEmpty() && IsValidValue(drilled) && drilled > 0 && depth > drilled + 1e-9)
        message.Format(CString(u"深度は総掘進長 %.3f m 以下の値を入力してください。"), drilled);
    return message;
}

} // namespace boringtable
