/*
 * Fills the load grid in two passes over the same slices. A callback first tells CSliceTable how
 * many rows a slice takes, so the grid is emptied, sized and locked in one go; the second pass
 * then writes the cells with a running row counter. Both passes must keep the same rule, or rows
 * would be missing or left over at the end. The clipboard text is read back from the grid's cells,
 * so it shows what the last fill wrote.
 */
#include "dialogs/section/SliceLoadTable.h"

#include "dialogs/section/SliceTable.h"
#include "framework/ui/grid/Spread7.h"
#include "stability/SliceList.h"
#include "stage/SpreadHelpers.h"

namespace {

// The five force components of a load or of the slice's totals.
void SliceLoadComponents(CSpread7& g, long row, const tagLOADM& load)
{
    // The order must be that of the columns from ColQh to ColQT, because the loop finds the column
    // by adding k to ColQh.
    const double values[] = {load.Qh, load.QvN, load.QvT, load.QN, load.QT};
    for (long k = 0; k < 5; ++k)
        CSliceTable::Value(g, CSliceLoadTable::ColQh + k, row, values[k], 2);
}

} // namespace

void CSliceLoadTable::Init(CSpread7& g)
{
    CSliceTable::Begin(g, Cols, 2, 9);
    g.SetRowHeight(SS_HEADER2, 30);
    CSliceTable::Text(g, SS_HEADER, SS_HEADER, u"No");
    // These four columns have no sub-heading, so each heading spans both header rows; the two
    // spans after the loop instead join columns under a group heading.
    for (long col : {ColWidth, ColAlpha, ColQ, ColTheta})
        g.AddCellSpan(col, SS_HEADER, 1, 2);
    g.AddCellSpan(ColQ1, SS_HEADER, 2, 1);
    g.AddCellSpan(ColQh, SS_HEADER, 5, 1);
    CSliceTable::Text(g, ColWidth, SS_HEADER, u"スライス\n幅\nd (m)");
    CSliceTable::Text(g, ColAlpha, SS_HEADER, u"すべり面\n傾斜角\nα (°)");
    CSliceTable::Text(g, ColQ, SS_HEADER, u"集中荷重\nQ (kN/m)");
    CSliceTable::Text(g, ColQ1, SS_HEADER, u"分布荷重");
    CSliceTable::Text(g, ColQ1, SS_HEADER2, u"左側 q1\n(kN/m2)");
    CSliceTable::Text(g, ColQ2, SS_HEADER2, u"右側 q2\n(kN/m2)");
    CSliceTable::Text(g, ColTheta, SS_HEADER, u"荷重角度\nθ (°)");
    CSliceTable::Text(g, ColQh, SS_HEADER, u"荷重分力");
    const char16_t* parts[] = {u"水平方向\nQh (kN/m)", u"鉛直(法線)\nQvN (kN/m)", u"鉛直(接線)\nQvT (kN/m)",
        u"法線方向\nQN (kN/m)", u"接線方向\nQT (kN/m)"};
    for (long k = 0; k < 5; ++k)
        CSliceTable::Text(g, ColQh + k, SS_HEADER2, parts[k]);
}

void CSliceLoadTable::Fill(CSpread7& g, const CSliceList* list)
{
    // Slices with 0, 1 and 3 loads take 0, 1 and 4 rows, so the grid gets 5.
    const int n = CSliceTable::ResetBlocks(g, list, [](CSlice& s) {
        const int k = s.loads.GetSize();
        return long(k > 1 ? k + 1 : k);
    });
    long row = 1;
    for (int i = 0; i < n; ++i) {
        const CSlice& s = *list->GetSlice(i);
        const int k = s.loads.GetSize();
        if (k == 0)
            continue;
        // Written while row still stands on the slice's first row; with 3 loads the header cell
        // spans 4 rows, the totals row included.
        CSliceTable::Number(g, row, i, k > 1 ? k + 1 : 1);
        for (int j = 0; j < k; ++j, ++row) {
            const tagLOADM& load = *s.loads.GetAt(j);
            if (j == 0) {
                CSliceTable::Value(g, ColWidth, row, s.b, 3);
                CSliceTable::Value(g, ColAlpha, row, s.alpha, 3);
            }
            // A load of kind 1 fills Q and its angle and dashes q1 and q2; any other kind does the
            // reverse.
            if (load.nKind == 1) {
                CSliceTable::Value(g, ColQ, row, load.Q, 2);
                CSliceTable::Value(g, ColTheta, row, load.theta, 3);
                SprSetCellDash(&g, ColQ1, row);
                SprSetCellDash(&g, ColQ2, row);
            } else {
                SprSetCellDash(&g, ColQ, row);
                CSliceTable::Value(g, ColQ1, row, load.qLeft, 2);
                CSliceTable::Value(g, ColQ2, row, load.qRight, 2);
                SprSetCellDash(&g, ColTheta, row);
            }
            SliceLoadComponents(g, row, load);
        }
        // The components of a single load are already the slice's totals. The counter has moved
        // past its row, so the next slice can start.
        if (k == 1)
            continue;
        CSliceTable::Text(g, ColWidth, row, u"集計");
        for (long col = ColAlpha; col <= ColTheta; ++col)
            SprSetCellDash(&g, col, row);
        SliceLoadComponents(g, row, s.loadTotal);
        ++row;
    }
}

CString CSliceLoadTable::CopyText(CSpread7& g)
{
    // The unit of Q is that of its column, a concentrated load per metre.
    CString text = CString(u"No\tスライス幅\tすべり面\t集中荷重\t分布荷重\t\t荷重角度\t荷重分力\n");
    text += CString(u"\t \t傾斜角\t\t左側\t右側\t\t水平方向\t鉛直(法線)\t鉛直(接線)\t法線方向\t接線方向\n");
    text += CString(
        u" \td(m)\tα(°)\tQ(kN/m)\tq1(kN/m2)\tq2(kN/m2)\tθ(°)\tQh(kN/m)\tQvN(kN/m)\tQvT(kN/m)\tQN(kN/m)\tQT(kN/m)\n");
    return text + CSliceTable::CopyRows(g, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, [&g](long r) {
        return CSliceTable::RowHeader(g, r);
    });
}
