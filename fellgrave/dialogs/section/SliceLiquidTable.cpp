/*
 * Fills two grids from the liquefaction values attached to the slices. The first gives each slice
 * one row and still lists the pore-pressure forces of a slice that has no such values; the second
 * gives a slice a block of rows and skips it entirely when they are absent. Inputs that do not
 * apply are passed as BLANK_DOUBLE together with a placeholder text. Both CopyText methods take
 * their cells from the grid, so Fill has to come first.
 */
#include "dialogs/section/SliceLiquidTable.h"

#include "dialogs/section/SliceTable.h"
#include "framework/ui/grid/Spread7.h"
#include "geometry/CommonFunc.h"
#include "stability/SliceList.h"
#include "stage/SpreadHelpers.h"

namespace {

// The placeholder shared by both tables, handed to Value as the text for a blank number.
const CString kSliceLiquidNone(u"－ ");

} // namespace

// ---------------------------------------------------------------------------
// A row per slice

void CSliceLiquidTable::Init(CSpread7& g)
{
    CSliceTable::Begin(g, Cols, 2, 8);
    g.SetRowHeight(SS_HEADER, 36);
    g.SetRowHeight(SS_HEADER2, 36);
    const char16_t* first[] = {u"全\n上載圧\nσv\n(kN/m2)", u"有効\n上載圧\nσ'v\n(kN/m2)", u"深さ方向\n低減\nrd",
        u"繰り返し\n三軸\n強度比\nRL", u"地震動\n特定\n補正\nCw", u"動的\nせん断\n強度比\nR",
        u"地震\nせん断\n応力比\nL", u"液状化\n抵抗率\nFL"};
    // The texts are indexed by col - 1, so they cover columns 1 to 8 in enum order; each heading
    // spans both header rows.
    for (long col = ColSigmaV; col <= ColFL; ++col) {
        g.AddCellSpan(col, SS_HEADER, 1, 2);
        CSliceTable::Text(g, col, SS_HEADER, first[col - 1]);
    }
    // One heading spans ru, N-U and ⊿U, which have their own captions in the second row; the last
    // column stands apart and spans both rows.
    g.AddCellSpan(ColRu, SS_HEADER, 3, 1);
    CSliceTable::Text(g, ColRu, SS_HEADER, u"過剰間隙水圧");
    CSliceTable::Text(g, ColRu, SS_HEADER2, u"比\nru");
    CSliceTable::Text(g, ColNU, SS_HEADER2, u"N-U\n(kN/m)");
    CSliceTable::Text(g, ColDeltaU, SS_HEADER2, u"⊿U\n(kN/m)");
    g.AddCellSpan(ColNUDeltaU, SS_HEADER, 1, 2);
    CSliceTable::Text(g, ColNUDeltaU, SS_HEADER, u"N-U-⊿U\n(kN/m)");
}

void CSliceLiquidTable::Fill(CSpread7& g, const CSliceList* list, int duMethod, const CCase* c)
{
    const long n = list ? list->GetSliceSize() : 0;
    CSliceTable::Reset(g, n);
    SprSetBlockBackColor(&g, -1, -1, -1, -1, CSliceTable::kLockBack);
    SprSetBlockLock(&g, -1, -1, -1, -1, true);
    // Only Δu method 2 shows the overburden; for other methods both pressures are blanked below
    // even if the slice holds numbers.
    const bool perSlice = duMethod == 2;
    // This must follow the fill of the whole grid with the lock colour, which would otherwise
    // cover the grey. The grey runs from σv to L and leaves FL and ru in the lock colour.
    if (!perSlice)
        SprSetBlockBackColor(&g, ColSigmaV, -1, ColL, -1, CSliceTable::kGrey);
    const int water = CSliceTable::Digit(c, 311);
    for (long r = 1; r <= n; ++r) {
        CSlice& s = *list->GetSlice(int(r - 1));
        if (const CSliceLiquid* liq = s.GetSliceLiquidInfo()) {
            CSliceTable::Value(g, ColSigmaV, r, perSlice ? liq->sigmaV : BLANK_DOUBLE, 2, kSliceLiquidNone);
            CSliceTable::Value(g, ColSigmaVe, r, perSlice ? liq->sigmaVe : BLANK_DOUBLE, 2, kSliceLiquidNone);
            // The seven values go to consecutive columns from rd (3) to ru (9), so their order
            // must match the enum; a column inserted between them would shift the rest.
            const double values[] = {liq->rd, liq->RL, liq->cw, liq->R, liq->L, liq->FL, liq->ru};
            for (long k = 0; k < 7; ++k)
                CSliceTable::Value(g, ColRd + k, r, values[k], 3, kSliceLiquidNone);
            // ⊿U is shown only where ru is valid, so a stored deltaU without a ratio behind it
            // appears as the placeholder.
            CSliceTable::Value(
                g, ColDeltaU, r, IsValidValue(liq->ru) ? s.deltaU : BLANK_DOUBLE, water, kSliceLiquidNone);
        }
        // These two lie outside the test above because they come from the slice itself and exist
        // without liquefaction values.
        CSliceTable::Value(g, ColNU, r, s.GetNU(), water, kSliceLiquidNone);
        CSliceTable::Value(g, ColNUDeltaU, r, s.GetNUdeltaU(), water, kSliceLiquidNone);
    }
}

CString CSliceLiquidTable::CopyText(CSpread7& g)
{
    CString text = CString(u"No\t全上載圧\t有効上載圧\t深さ方向低減\t")
        + CString(u"繰り返し三軸強度比\t地震動特定補正\t動的せん断強度比\t地震せん断応力比\t液状化抵抗率\t")
        + CString(u"過剰間隙水圧比\t\t過剰間隙水圧(計算)\t\n");
    text += CString(u" \tσv (kN/m2)\tσ'v (kN/m2)\trd\tRL\tCw\tR\tL\tFL\tru\tN-U (kN/m)\t⊿U (kN/m)\tN-U-⊿U (kN/m)\n");
    // Each slice has exactly one row here, so the row number serves as the label and the row
    // header need not be read.
    return text + CSliceTable::CopyRows(g, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, [](long r) {
        return FormatInt(int(r), BLANK_INT);
    });
}

// ---------------------------------------------------------------------------
// The overburden of each slice

void CSliceLiquidSubTable::Init(CSpread7& g)
{
    CSliceTable::Begin(g, Cols, 2, 8);
    g.SetColWidth(ColStratum, 12);
    g.SetRowHeight(SS_HEADER2, 30);
    // Each pair holds the upper and lower header text of one column. An upper text alone spans
    // both rows, both texts start a group, and a lower text alone continues the group to its left.
    const char16_t* spanned[][2] = {{u"地層名", nullptr}, {u"h1\n(m)", nullptr}, {u"h2\n(m)", nullptr},
        {u"単位体積重量 (kN/m3)", u"水位上\nγt1"}, {nullptr, u"水位下\nγt2"}, {nullptr, u"水位下\nγ't2"},
        {u"スライス幅\nd\n(m)", nullptr}, {u"面積\nA\n(m2)", nullptr}, {u"上載荷重\n鉛直(法線)\nQvN\n(kN/m)", nullptr},
        {u"重量 (kN/m)", u"水位上\nW1"}, {nullptr, u"水位下\nW2"}, {nullptr, u"有効\nW2'"},
        {u"全\n上載圧\nσv\n(kN/m2)", nullptr}, {u"有効\n上載圧\nσ'v\n(kN/m2)", nullptr}};
    for (long col = 1; col <= Cols; ++col) {
        const auto& texts = spanned[col - 1];
        if (texts[0] && !texts[1])
            g.AddCellSpan(col, SS_HEADER, 1, 2);
        if (texts[0])
            CSliceTable::Text(g, col, SS_HEADER, texts[0]);
        if (texts[1])
            CSliceTable::Text(g, col, SS_HEADER2, texts[1]);
    }
    // The two groups are three columns wide: unit weights in columns 4 to 6 and weights in 10 to
    // 12.
    g.AddCellSpan(ColGammaT1, SS_HEADER, 3, 1);
    g.AddCellSpan(ColW1, SS_HEADER, 3, 1);
}

void CSliceLiquidSubTable::Fill(CSpread7& g, const CSliceList* list)
{
    // The number of rows a slice takes, used both to size the grid and to head the block. It must
    // mirror the writing below: a slice with a surcharge and 3 pieces takes 1 + 3 + 1 = 5 rows,
    // one without liquefaction values takes none.
    auto rowsOf = [](CSlice& s) {
        if (!s.GetSliceLiquidInfo())
            return 0L;
        return long((IsValidValue(s.qv) ? 1 : 0) + s.details.GetSize() + 1);
    };
    const int n = CSliceTable::ResetBlocks(g, list, rowsOf);
    long row = 1;
    for (int i = 0; i < n; ++i) {
        CSlice& s = *list->GetSlice(i);
        const CSliceLiquid* liq = s.GetSliceLiquidInfo();
        // No rows were reserved for such a slice, so the row counter must not move. The number
        // passed on is still i, so skipped slices leave a gap in the count.
        if (!liq)
            continue;
        CSliceTable::Number(g, row, i, rowsOf(s));
        // The same test as in rowsOf; if the two differed, the following blocks would land on the
        // wrong rows.
        if (IsValidValue(s.qv)) {
            CSliceTable::Text(g, ColStratum, row, u"(荷重)");
            for (long col : {long(ColH1), long(ColH2), long(ColGammaT1), long(ColGammaT2), long(ColGammaEff),
                     long(ColArea), long(ColW1), long(ColW2), long(ColW2Eff)})
                CSliceTable::Text(g, col, row, kSliceLiquidNone);
            CSliceTable::Value(g, ColQvN, row, s.qv, 2, kSliceLiquidNone);
            SprSetBlockBackColor(&g, 1, row, Cols, row, kPieceBack);
            ++row;
        }
        const int pieces = s.details.GetSize();
        for (int j = 0; j < pieces; ++j, ++row) {
            const CSliceDetail& d = *s.details.GetAt(j);
            // The water flag sends a piece's unit weight and weight either to the above-water
            // columns or to the below-water ones, and the other side gets the placeholder. The
            // effective values are given only below water.
            const bool below = d.bWater != 0;
            CSliceTable::Text(g, ColStratum, row, d.GetStratumName());
            CSliceTable::Value(g, ColH1, row, d.hL, 3, kSliceLiquidNone);
            CSliceTable::Value(g, ColH2, row, d.hR, 3, kSliceLiquidNone);
            CSliceTable::Value(g, ColGammaT1, row, below ? BLANK_DOUBLE : d.gammaW, 4, kSliceLiquidNone);
            CSliceTable::Value(g, ColGammaT2, row, below ? d.gammaW : BLANK_DOUBLE, 2, kSliceLiquidNone);
            CSliceTable::Value(g, ColGammaEff, row, below ? d.gammaEff : BLANK_DOUBLE, 2, kSliceLiquidNone);
            CSliceTable::Value(g, ColArea, row, d.A, 3, kSliceLiquidNone);
            CSliceTable::Text(g, ColQvN, row, kSliceLiquidNone);
            CSliceTable::Value(g, ColW1, row, below ? BLANK_DOUBLE : d.weightAbove, 2, kSliceLiquidNone);
            CSliceTable::Value(g, ColW2, row, below ? d.weightBelow : BLANK_DOUBLE, 2, kSliceLiquidNone);
            CSliceTable::Value(g, ColW2Eff, row, below ? d.Weff : BLANK_DOUBLE, 2, kSliceLiquidNone);
            // The last piece, the one next to the totals row, has a stronger colour than the
            // others.
            SprSetBlockBackColor(&g, 1, row, Cols, row, j == pieces - 1 ? kLastPieceBack : kPieceBack);
        }
        CSliceTable::Text(g, ColStratum, row, u"(合計)");
        CSliceTable::Value(g, ColWidth, row, s.b, 3, kSliceLiquidNone);
        CSliceTable::Value(g, ColQvN, row, s.qv, 2, kSliceLiquidNone);
        CSliceTable::Value(g, ColW1, row, s.total.weightAbove, 2, kSliceLiquidNone);
        CSliceTable::Value(g, ColW2, row, s.total.weightBelow, 2, kSliceLiquidNone);
        CSliceTable::Value(g, ColW2Eff, row, s.total.Weff, 2, kSliceLiquidNone);
        // The overburden pressures are a result for the whole slice, so they stand in the totals
        // row only.
        CSliceTable::Value(g, ColSigmaV, row, liq->sigmaV, 2, kSliceLiquidNone);
        CSliceTable::Value(g, ColSigmaVe, row, liq->sigmaVe, 2, kSliceLiquidNone);
        SprSetBlockBackColor(&g, 1, row, Cols, row, kTotalBack);
        ++row;
    }
}

CString CSliceLiquidSubTable::CopyText(CSpread7& g, double gammaW)
{
    CString text = CString(u"\t\t\t\t\t水の単位体積重量=\t") + FormatDouble(gammaW, 5) + CString(u"\t(kN/m3)\n");
    text += CString(u"No\t地層名\th1\th2\t単位体積重量(水位上)\t単位体積重量(水位下)\t単位体積重量水位(有効)")
        + CString(
            u"\tスライス幅\t面積\t上載荷重 鉛直(法線)\t重量(水位上)\t重量(水位下)\t重量(有効)\t全上載圧\t有効上載圧\n");
    text += CString(u" \t \t(m)\t(m)\tγt1 (kN/m3)\tγt2 (kN/m3)\tγ't2 (kN/m3)\td (m)\tA (m2)\tQvN (kN/m)")
        + CString(u"\tW1 (kN/m)\tW2 (kN/m)\tW2' (kN/m)\tσv (kN/m2)\tσ'v (kN/m2)\n");
    // A slice covers several rows here, so the label comes from the row header and not from the
    // row number.
    return text + CSliceTable::CopyRows(g, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, [&g](long r) {
        return CSliceTable::RowHeader(g, r);
    });
}
