/*
 * Lists the slices of a circle, one row each, with geometry, strength and forces, and closes with
 * a totals row. Slice rows and totals share one helper for the force columns, so both use the same
 * decimals. The totals are handed in ready-made and are not added up here. CopyText reads the
 * filled grid back and takes its last row for the totals, so it relies on the row layout that Fill
 * leaves.
 */
#include "dialogs/section/SliceListTable.h"

#include "dialogs/section/SliceTable.h"
#include "framework/ui/grid/Spread7.h"
#include "stability/SliceList.h"
#include "stage/SpreadHelpers.h"

namespace {

// Header texts in column order; Init reads entry col - 1, so a new column needs its text at the
// matching place.
const char16_t* const kSliceListHeaders[CSliceListTable::Cols]
    = {u"深さ\n左側\nh (m)", u"深さ\n右側\nh (m)", u"スライス\n幅\nd (m)", u"すべり\n面長\nl (m)",
        u"すべり面\n傾斜角\nα (°)", u"水位から\nすべり面\n深さ\nhw (m)", u"粘着力\nC\n(kN/m2)", u"内部\n摩擦角\nφ (°)",
        u"スライス\nの重量\nW\n(kN/m)", u"N-U\n(kN/m)", u"⊿U\n(kN/m)", u"N-U-⊿U\n(kN/m)", u"法線力\nN (kN/m)",
        u"間隙\n水圧\nU (kN/m)", u"地すべり\n抵抗力\nS (kN/m)", u"地すべり\n力\nT (kN/m)"};

// The forces of a slice or of the totals, columns 9 to 16.
void SliceListForces(CSpread7& g, long row, const CSlice& s, const CCase* c)
{
    // The decimals come from the case by quantity: N-U, ⊿U, N-U-⊿U and U share one setting, while
    // W, N, S and T each have their own.
    const int weight = CSliceTable::Digit(c, 331), water = CSliceTable::Digit(c, 311);
    CSliceTable::Value(g, CSliceListTable::ColW, row, s.W, weight);
    CSliceTable::Value(g, CSliceListTable::ColNU, row, s.GetNU(), water);
    CSliceTable::Value(g, CSliceListTable::ColDeltaU, row, s.deltaU, water);
    CSliceTable::Value(g, CSliceListTable::ColNUDeltaU, row, s.GetNUdeltaU(), water);
    CSliceTable::Value(g, CSliceListTable::ColN, row, s.N, CSliceTable::Digit(c, 241));
    CSliceTable::Value(g, CSliceListTable::ColU, row, s.U, water);
    CSliceTable::Value(g, CSliceListTable::ColS, row, s.S, CSliceTable::Digit(c, 291));
    CSliceTable::Value(g, CSliceListTable::ColT, row, s.T, CSliceTable::Digit(c, 301));
}

} // namespace

void CSliceListTable::Init(CSpread7& g, const CCase* c)
{
    CSliceTable::Begin(g, Cols, 1, 8.5);
    g.SetRowHeight(SS_HEADER, 64);
    SprSetColDecimals(&g, ColC, short(CSliceTable::Digit(c, 131)));
    SprSetColDecimals(&g, ColPhi, short(CSliceTable::Digit(c, 161)));
    for (long col = 1; col <= Cols; ++col)
        CSliceTable::Text(g, col, SS_HEADER, kSliceListHeaders[col - 1]);
    // N and U are hidden but still filled, so their columns keep their numbers and the ones after
    // them do not move.
    SprSetColHidden(&g, ColN, true);
    SprSetColHidden(&g, ColU, true);
}

void CSliceListTable::Fill(CSpread7& g, const CSliceList* list, const CSlice* total, const CCase* c)
{
    const long n = list ? list->GetSliceSize() : 0;
    // A list without slices still gets its totals row, while no list gives no rows at all: 5
    // slices make 6 rows, 0 slices make 1.
    CSliceTable::Reset(g, list ? n + 1 : 0);
    if (!list)
        return;
    SprSetBlockBackColor(&g, -1, -1, -1, -1, CSliceTable::kLockBack);
    SprSetBlockLock(&g, -1, -1, -1, -1, true);
    // Looked up once before the loop, with the same keys that Init uses for the column decimals.
    const int cDigits = CSliceTable::Digit(c, 131), phiDigits = CSliceTable::Digit(c, 161);
    for (long r = 1; r <= n; ++r) {
        const CSlice& s = *list->GetSlice(int(r - 1));
        CSliceTable::Value(g, ColDepthL, r, s.pos.HL, 3);
        CSliceTable::Value(g, ColDepthR, r, s.pos.HR, 3);
        CSliceTable::Value(g, ColWidth, r, s.b, 3);
        CSliceTable::Value(g, ColLength, r, s.l, 3);
        CSliceTable::Value(g, ColAlpha, r, s.alpha, 3);
        CSliceTable::Value(g, ColHw, r, s.GetHw(), 3);
        CSliceTable::Value(g, ColC, r, s.c, cDigits);
        CSliceTable::Value(g, ColPhi, r, s.phi, phiDigits);
        SliceListForces(g, r, s, c);
    }
    const long last = n + 1;
    CSliceTable::Text(g, SS_HEADER, last, u"計");
    // Without totals the last row keeps its label and its number cells stay unwritten.
    if (total) {
        CSliceTable::Value(g, ColWidth, last, total->b, 3);
        CSliceTable::Value(g, ColLength, last, total->l, 3);
        SliceListForces(g, last, *total, c);
    }
    // These quantities have no meaningful sum, so their cells are greyed. It has to come after the
    // lock colour is set for the whole grid, which would cover it.
    for (long col : {ColDepthL, ColDepthR, ColAlpha, ColHw, ColC, ColPhi})
        SprSetBackColor(&g, col, last, CSliceTable::kGrey);
}

CString CSliceListTable::CopyText(CSpread7& g)
{
    CString text
        = CString(u"No\tすべり深さ\tすべり深さ\tスライス幅\tすべり面長\tすべり面傾斜角\t水位からすべり面深さ\tC\tφ")
        + CString(u"\tスライスの重量") + CString(u"\tN-U") + CString(u"\t⊿U\tN-U-⊿U\t地すべり抵抗力\t地すべり力\n");
    text += CString(u" \t左側(m)\t右側(m)\td (m)\tl (m)\tα (°)\thw (m)\t(kN/m2)\t(°)") + CString(u"\tW (kN/m)")
        + CString(u"\t(kN/m)") + CString(u"\t(kN/m)\t(kN/m)\tS (kN/m)\tT (kN/m)\n");
    const long rows = g.GetMaxRows();
    for (long r = 1; r <= rows; ++r) {
        CString line;
        line.Format(CString(u"%d"), int(r));
        // The last row is the totals row, so its number is replaced: with 6 rows the labels are 1
        // to 5 and then the total. An empty grid yields the two heading lines alone.
        if (r == rows)
            line = CString(u"合計");
        // Columns 13 and 14, the hidden N and U, are left out, as they are in the headings above;
        // both lists must change together.
        for (long col : {1L, 2L, 3L, 4L, 5L, 6L, 7L, 8L, 9L, 10L, 11L, 12L, long(ColS), long(ColT)}) {
            CString cell = SprGetText(&g, col, r);
            // A slice without water above its base shows "-" for hw.
            if (col == ColHw && r < rows && cell.IsEmpty())
                cell = CString(u"-");
            line += CString(u"\t") + cell;
        }
        text += line + CString(u"\n");
    }
    return text;
}
