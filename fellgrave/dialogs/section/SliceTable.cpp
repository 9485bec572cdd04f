/*
 * Prepares, empties and reads back a grid for the slice tables. Begin leaves a grid without rows;
 * a fill then resets it to its row count before it writes numbers, texts and values. The copy
 * functions take the displayed texts from the grid, not the numbers from the slices.
 */
#include "dialogs/section/SliceTable.h"

#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"
#include "stability/SliceList.h"
#include "stage/SpreadHelpers.h"

#include <vector>

void CSliceTable::Begin(CSpread7& g, long cols, long headerRows, double width)
{
    g.SetSelBackColor(kSelBack);
    g.SetLockBackColor(kLockBack);
    g.SetMaxCols(cols);
    g.SetMaxRows(0);
    g.SetColHeaderRows(headerRows);
    g.SetColWidth(SS_HEADER, 4);
    g.SetColWidth(-1, width);
}

void CSliceTable::Reset(CSpread7& g, long rows)
{
    SprSetText(&g, -1, -1, CString());
    // The row headers are emptied apart from the cells, over the old row count, hence before
    // SetMaxRows.
    for (long r = 1; r <= g.GetMaxRows(); ++r)
        SprSetText(&g, SS_HEADER, r, CString());
    // The loop walks a copy because AddCellSpan changes the grid's spans meanwhile. A span of one
    // by one undoes the merge; spans starting in the header rows are kept.
    for (const CSpread7::Span& s : std::vector<CSpread7::Span>(g.GetSpans()))
        if (s.row >= 1)
            g.AddCellSpan(s.col, s.row, 1, 1);
    g.SetMaxRows(rows);
}

int CSliceTable::ResetBlocks(CSpread7& g, const CSliceList* list, const std::function<long(CSlice&)>& rowsOf)
{
    // Without a list the count is 0, so rowsOf is not called and the grid ends up empty.
    const int n = list ? list->GetSliceSize() : 0;
    long rows = 0;
    for (int i = 0; i < n; ++i)
        rows += rowsOf(*list->GetSlice(i));
    Reset(g, rows);
    SprSetBlockLock(&g, -1, -1, -1, -1, true);
    return n;
}

void CSliceTable::Number(CSpread7& g, long row, int slice, long rows)
{
    CString number;
    number.Format(CString(u"%d"), slice + 1);
    Text(g, SS_HEADER, row, number);
    if (rows > 1)
        g.AddCellSpan(SS_HEADER, row, 1, rows);
}

void CSliceTable::Text(CSpread7& g, long col, long row, const CString& text) { SprSetText(&g, col, row, text); }

void CSliceTable::Value(CSpread7& g, long col, long row, double v, int decimals, const CString& blank)
{
    SprSetDouble(&g, col, row, v, decimals, blank);
}

CString CSliceTable::RowHeader(CSpread7& g, long row) { return SprGetText(&g, SS_HEADER, row); }

CString CSliceTable::CopyRows(
    CSpread7& g, std::initializer_list<long> cols, const std::function<CString(long row)>& label)
{
    CString text;
    for (long r = 1; r <= g.GetMaxRows(); ++r) {
        text += label(r);
        for (long c : cols)
            text += CString(u"\t") + SprGetText(&g, c, r);
        text += CString(u"\n");
    }
    return text;
}

// Without a case there are no rounding rules, and three decimals are used.
int CSliceTable::Digit(const CCase* c, int item) { return c ? c->m_prmResult[0].rounding.Digit(item) : 3; }
