// The load figures of a sheet-pile wall: the soil column beside the wall and
// the load columns (incremental load Ps, vibration load Pd and their total
// P) with arrows against their axes, and the reference lines of the passive
// surface, the ground at the wall, the water level and the support layer.
#include "countermeasure/ArwFigureFrame.h"
#include "countermeasure/PrmMeasure.h"

#include "framework/DC.h"
#include "geometry/CommonFunc.h"
#include "model/settings/SystemConfig.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kArrowTurn = 0.4487989505128276; // pi / 7

enum class LoadKind { Ps, Pd, P };

double LoadOf(const tagMARW_LOAD& row, LoadKind kind)
{
    switch (kind) {
    case LoadKind::Ps:
        return row.Ps;
    case LoadKind::Pd:
        return row.Pd;
    default:
        return row.P;
    }
}

// One load column [left, right] (world x) on a horizontal scale of its own:
// a value v lies at left + v / W of the column's width, at the depth's
// device y of the figure.
struct LoadColumn
{
    LoadKind kind;
    double left;
    double right;
    // The arrows open to the sign of the value (Ps) or always into the
    // column.
    bool signedArrows;
    // The axis runs from the wall head (the wall line) or from the passive
    // surface to the last row.
    bool fromHead;
    const char16_t* label;
};

void DrawLoadColumn(CDrawOperator& op, const CPrmMesArwRes& res, const LoadColumn& col, int d, bool word)
{
    CDC& dc = op.DC();
    CPen outline(PS_SOLID, word ? 10 : 30, RGB(255, 0, 0));
    CPen axis(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&outline);
    const CSize ext = dc.GetTextExtent(CString(u"層"));
    const double ch = op.ConvLenL(ext.cy);
    const double u = op.UnitL();
    const CPrmMesArwLoad& loads = res.loads;

    // What the soil column drew below the passive surface gives way.
    CRect area(op._info.ConvX(col.left), op._info.ConvY(0), op._info.ConvX(col.right), op._info.ConvY(op.Bottom()));
    area.NormalizeRect();
    CBrush white(RGB(255, 255, 255));
    dc.FillRect(&area, &white);

    double ps = 0, pd = 0, p = 0;
    loads.GetMaxValue(ps, pd, p);
    const double w = std::max(5.0, RoundUpToPitch(std::max({ps, pd, p}), 5));
    const int leftD = op._info.ConvX(col.left);
    const int widthD = op._info.ConvX(col.right) - leftD;
    auto at = [&](double v, double z) { return CPoint(leftD + int(std::lround(v / w * widthD)), op._info.ConvY(z)); };

    double prevV = 0, prevZ = 0, lastZ = 0;
    for (int i = 0; i < loads.GetSize(); ++i) {
        const tagMARW_LOAD& row = *loads.GetAt(i);
        if (!IsValidValue(row.z))
            continue;
        const double v = LoadOf(row, col.kind);
        if (IsValidValue(v) && v != 0) {
            const double from = IsValidValue(prevV) ? prevV : 0.0;
            dc.MoveTo(at(from, prevZ));
            dc.LineTo(at(v, row.z));
            dc.LineTo(at(0, row.z));
            const double side = col.signedArrows && v < 0 ? -1.0 : 1.0;
            const double dx = side * 1.5 * u * std::cos(kArrowTurn) * d;
            const double dy = 1.5 * u * std::sin(kArrowTurn);
            op.Line(col.left + dx, row.z - dy, col.left, row.z);
            op.LineTo(col.left + dx, row.z + dy);
        }
        prevV = v;
        prevZ = row.z;
        lastZ = row.z;
    }

    dc.SelectObject(&axis);
    const CPrmMesArwResValue& val = res.values;
    if (col.fromHead) {
        const double head = IsValidValue(val.la) && IsValidValue(val.lb) ? -(val.la + val.lb) : 0.0;
        op.Line(0, head, 0, op.Bottom());
    } else {
        op.Line(col.left, 0, col.left, lastZ);
    }
    const UINT oldAlign = dc.SetTextAlign(TA_CENTER | TA_TOP);
    // A label wider than its column would run into its neighbours' ("漸増荷重
    // 振動土圧荷重合計"): it goes on two lines of half its characters.
    const CString label(col.label);
    const int columnD = std::abs(widthD);
    if (dc.GetTextExtent(label).cx <= columnD || label.GetLength() < 2) {
        op.TextOutW((col.left + col.right) / 2, lastZ + ch / 2 * d, label);
    } else {
        const int half = (label.GetLength() + 1) / 2;
        op.TextOutW((col.left + col.right) / 2, lastZ + ch / 2 * d, label.Left(half));
        op.TextOutW((col.left + col.right) / 2, lastZ + (ch / 2 + 1.2 * ch) * d, label.Mid(half));
    }
    dc.SetTextAlign(oldAlign);
    dc.SelectObject(oldPen);
}

double ColumnsEnd(CDrawOperator& op)
{
    const double cw = op.ConvLenL(op.DC().GetTextExtent(CString(u"層")).cx);
    return op.Right() - 4 * cw;
}

} // namespace

void CPrmMeasure::drawArwLoadPs(CDrawOperator& op, int d) const
{
    const double a = ColumnsEnd(op);
    DrawLoadColumn(op, arwRes, {LoadKind::Ps, 0, a / 3, true, true, u"漸増荷重"}, d, op._info.IsWord());
}

void CPrmMeasure::drawArwLoadPd(CDrawOperator& op, int d) const
{
    const double a = ColumnsEnd(op);
    DrawLoadColumn(op, arwRes, {LoadKind::Pd, a / 3, 2 * a / 3, false, false, u"振動土圧"}, d, op._info.IsWord());
}

void CPrmMeasure::drawArwLoadP(CDrawOperator& op, int d) const
{
    const double a = ColumnsEnd(op);
    DrawLoadColumn(op, arwRes, {LoadKind::P, 2 * a / 3, a, false, false, u"荷重合計"}, d, op._info.IsWord());
}

void CPrmMeasure::drawArwLoadPOnly(CDrawOperator& op, int d) const
{
    const double a = ColumnsEnd(op);
    DrawLoadColumn(op, arwRes, {LoadKind::P, 0, a / 2, false, true, u"荷重合計"}, d, op._info.IsWord());
}

void CPrmMeasure::drawArwLoadLine(CDrawOperator& op, int mode) const
{
    CDC& dc = op.DC();
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen blue(PS_DOT, 1, RGB(0, 0, 255));
    CPen olive(PS_SOLID, 2, RGB(128, 128, 0));
    const double cw = op.ConvLenL(dc.GetTextExtent(CString(u"層")).cx);
    const double u = op.UnitL();
    // Signed like the soil column's offsets, so the lines meet its names and
    // the wall in the Word picture too.
    const int s = op._info.IsWord() ? -1 : 1;
    const double xa = op.Left() + s * u + 6 * cw;
    const double xb = ArwLevelLineEnd(op, mode != 0);
    const double xc = -s * u;
    const CPrmMesArwResValue& v = arwRes.values;
    CPen* oldPen = dc.SelectObject(&red);
    op.Line(xa, 0, xb, 0);
    if (IsValidValue(v.la))
        op.Line(xc, -v.la, xb, -v.la);
    dc.SelectObject(&blue);
    if (IsValidValue(v.hw))
        op.Line(xa, v.hw, xb, v.hw);
    dc.SelectObject(&olive);
    if (IsValidValue(v.zs))
        op.Line(xa, v.zs, xb, v.zs);
    dc.SelectObject(oldPen);
}

void CPrmMeasure::drawArwLoadFigure(CDC* pDC, CRect rect, int print, int word, bool sum) const
{
    if (pDC == nullptr)
        return;
    CRect plot = rect;
    const int h = rect.Height();
    plot.top += h * 4 / 100;
    plot.bottom -= h * 6 / 100;
    ArwFigureFrame frame(pDC, rect, plot, print, word);
    CDrawOperator& op = frame.op;
    const CPrmMesArwResValue& v = arwRes.values;
    frame.SetHeight(getDrawLen(v));
    frame.PlaceOrigin(v.GetDrawOfsY(), !sum);

    const int u = frame.PlotHeightL() / 48;
    int textHeight = SystemConfig::GetAdjustDraw();
    if (frame.IsWord())
        textHeight = sum ? int((u / 2) * 1.5) : int(u * 1.5);
    else if (frame.IsPrint())
        textHeight = std::clamp(u * 3 / 5, 350, 500);
    CFont* horizontal = frame.MakeFont(u"ＭＳ ゴシック", textHeight, 0);
    CFont* vertical = frame.MakeFont(u"ＭＳ ゴシック", textHeight, frame.IsWord() ? 900 : 2700);
    pDC->SelectObject(horizontal);
    pDC->SetTextAlign(TA_BOTTOM);
    frame.WhiteBackground();
    const int d = frame.Sign();
    if (sum)
        drawArwLoadSoil2(op, vertical);
    else
        drawArwLoadSoil(op, vertical, d);
    if (frame.IsScaled()) {
        if (sum) {
            drawArwLoadPOnly(op, d);
            drawArwLoadLine(op, 1);
        } else {
            drawArwLoadPs(op, d);
            drawArwLoadPd(op, d);
            drawArwLoadP(op, d);
            drawArwLoadLine(op, 0);
        }
    }
    frame.Outline();
    frame.End();
}

void CPrmMeasure::DrawArwLoad(CDC* pDC, CRect rect, CDataRef*, int print, int word) const
{
    drawArwLoadFigure(pDC, rect, print, word, false);
}

void CPrmMeasure::DrawArwLoadSum(CDC* pDC, CRect rect, CDataRef*, int print, int word) const
{
    drawArwLoadFigure(pDC, rect, print, word, true);
}
