/*
 * Shows how each slice's weight adds up from its stratum pieces. Fill first reserves a block of
 * rows per slice, then walks slices and pieces with one running row counter, closing each block
 * with the slice's own totals. The reserved row counts and the rows written must agree, or later
 * blocks would shift. CopyText builds its text from the filled grid, so it has to run after Fill
 * and with the same shownCase.
 */
#include "dialogs/section/SliceDetailTable.h"

#include "dialogs/section/SliceTable.h"
#include "framework/ui/grid/Spread7.h"
#include "stability/SliceList.h"
#include "stage/SpreadHelpers.h"

void CSliceDetailTable::Init(CSpread7& g, const CCase* c)
{
    CSliceTable::Begin(g, Cols, 2, 8);
    // Entry col - 1 belongs to column col, so the order must follow the column enum.
    const double widths[Cols] = {12, 14, 13, 7, 7, 7, 7, 8, 8, 8, 8};
    for (long col = 1; col <= Cols; ++col)
        g.SetColWidth(col, widths[col - 1]);
    CSliceTable::Text(g, SS_HEADER, SS_HEADER, u"No");
    for (long col : {ColStratum, ColSoil, ColPlace, ColH1, ColH2, ColWidth, ColArea, ColW, ColWe})
        g.AddCellSpan(col, SS_HEADER, 1, 2);
    g.AddCellSpan(ColGamma, SS_HEADER, 2, 1);
    CSliceTable::Text(g, ColStratum, SS_HEADER, u"地層名");
    CSliceTable::Text(g, ColSoil, SS_HEADER, u"土質名");
    CSliceTable::Text(g, ColPlace, SS_HEADER, u" ");
    CSliceTable::Text(g, ColH1, SS_HEADER, u"左側\n高さ\nh1 (m)");
    CSliceTable::Text(g, ColH2, SS_HEADER, u"右側\n高さ\nh2 (m)");
    CSliceTable::Text(g, ColWidth, SS_HEADER, u"幅\nd (m)");
    CSliceTable::Text(g, ColArea, SS_HEADER, u"面積\nA (m2)");
    CSliceTable::Text(g, ColGamma, SS_HEADER, u"単位体積重量 γ (kN/m3)");
    CSliceTable::Text(g, ColGamma, SS_HEADER2, u"W 用");
    CSliceTable::Text(g, ColGammaWe, SS_HEADER2, u"We 用");
    CSliceTable::Text(g, ColW, SS_HEADER, u"重量\nW (kN/m)");
    CSliceTable::Text(g, ColWe, SS_HEADER, u"地震\n慣性力\nWe (kN/m)");
    g.SetRowHeight(SS_HEADER, 36);
    // Fill looks up the digits of W with the same key; change both together.
    SprSetColDecimals(&g, ColW, short(CSliceTable::Digit(c, 331)));
}

void CSliceDetailTable::Fill(CSpread7& g, const CSliceList* list, int shownCase, const CCase* c)
{
    // One row per piece plus one for the totals: slices with 3 and 2 pieces take rows 1 to 4 and 5
    // to 7.
    const int n = CSliceTable::ResetBlocks(g, list, [](CSlice& s) { return s.details.GetSize() + 1; });
    const bool seismic = shownCase == 1;
    const int weight = CSliceTable::Digit(c, 331);
    // The seismic force applies to the seismic case only.
    SprSetBlockBackColor(&g, ColWe, -1, ColWe, -1, shownCase != 0 ? CSliceTable::kWhite : CSliceTable::kGrey);
    long row = 1;
    for (int i = 0; i < n; ++i) {
        const CSlice& s = *list->GetSlice(i);
        const int pieces = s.details.GetSize();
        // The number covers the whole block, so its row count must equal the one reserved above.
        CSliceTable::Number(g, row, i, pieces + 1);
        // The row advances together with the piece, so after the loop it stands on the totals row.
        // A slice without pieces gets the totals row alone.
        for (int j = 0; j < pieces; ++j, ++row) {
            const CSliceDetail& d = *s.details.GetAt(j);
            CSliceTable::Text(g, ColStratum, row, d.GetStratumName());
            CSliceTable::Text(g, ColSoil, row, d.GetSoilName());
            // The arc label takes precedence over the water one, but only on the last piece: a
            // last piece with both bArc and bWater set reads as arc, while an earlier piece is
            // labelled by bWater whatever its bArc says.
            const char16_t* place = j == pieces - 1 && d.bArc ? u"円弧" : d.bWater ? u"水位線より下" : u"水位線より上";
            CSliceTable::Text(g, ColPlace, row, place);
            CSliceTable::Value(g, ColH1, row, d.hL, 3);
            CSliceTable::Value(g, ColH2, row, d.hR, 3);
            // The width belongs to the slice as a whole and appears in the totals row only.
            CSliceTable::Text(g, ColWidth, row, u"-      ");
            CSliceTable::Value(g, ColArea, row, d.A, 2);
            CSliceTable::Value(g, ColGamma, row, d.gammaW, 2);
            CSliceTable::Value(g, ColW, row, d.W, weight);
            if (seismic) {
                CSliceTable::Value(g, ColGammaWe, row, d.gammaWe, 2);
                CSliceTable::Value(g, ColWe, row, d.We, 2);
            }
        }
        CSliceTable::Text(g, ColStratum, row, u"集計");
        CSliceTable::Text(g, ColSoil, row, u"           -");
        CSliceTable::Text(g, ColPlace, row, u"-");
        // The totals come from the slice's stored values and are not summed from the rows above,
        // so rounding in the piece rows does not carry into them.
        CSliceTable::Value(g, ColH1, row, s.pos.HL, 3);
        CSliceTable::Value(g, ColH2, row, s.pos.HR, 3);
        CSliceTable::Value(g, ColWidth, row, s.b, 3);
        CSliceTable::Value(g, ColArea, row, s.total.A, 2);
        CSliceTable::Text(g, ColGamma, row, u"-   ");
        CSliceTable::Value(g, ColW, row, s.total.W, weight);
        if (seismic) {
            CSliceTable::Text(g, ColGammaWe, row, u"-   ");
            CSliceTable::Value(g, ColWe, row, s.total.We, weight);
        }
        ++row;
    }
}

CString CSliceDetailTable::CopyText(CSpread7& g, int shownCase)
{
    // The flag picks both the heading texts and the column list below, which must stay in step.
    // The seismic form copies all 11 columns; the other one leaves out 9 and 11, the unit weight
    // for We and We itself.
    const bool seismic = shownCase == 1;
    CString text = CString(u"No\t地層名\t土質名\t\t左側高さ\t右側高さ\t幅\t面積")
        + CString(seismic ? u"\t単位体積重量(W用)\t(We用)\tスライス重量\t地震慣性力" : u"\t単位体積重量\tスライス重量")
        + CString(u"\n");
    text += CString(u" \t \t \t \th1 (m)\th2 (m)\td (m)\tA (m2)")
        + CString(seismic ? u"\tγ (kN/m3)\tγ (kN/m3)\tW (kN/m)\tWe (kN/m)" : u"\tγ (kN/m3)\tW (kN/m)") + CString(u"\n");
    auto label = [&g](long r) { return CSliceTable::RowHeader(g, r); };
    if (seismic)
        return text + CSliceTable::CopyRows(g, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, label);
    return text + CSliceTable::CopyRows(g, {1, 2, 3, 4, 5, 6, 7, 8, 10}, label);
}
