// The displacement and bending-moment figures of a sheet-pile wall: the
// depth below the wall head downwards, a zero line in the middle, depth
// ticks, the support layer, a value grid and the curve of the fine rows of
// the frame analysis.
#include "countermeasure/ArwFigureFrame.h"
#include "countermeasure/PrmMeasure.h"

#include "framework/DC.h"
#include "geometry/CommonFunc.h"
#include "model/settings/SystemConfig.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The plot in device units of the operator: values on a horizontal scale of
// their own (the plot's width spans -max to +max, positive to the right on
// the page in every output), depths on the figure's scale.
struct ValueAxis
{
    int centre;
    int width;
    double max;
    int X(double v) const { return centre + int(std::lround(v / (2 * max) * width)); }
};

ValueAxis AxisOf(const CDrawOperator& op, double max)
{
    const CRect& r = op._info._rect;
    return {(r.left + r.right) / 2, r.Width(), max};
}

// The figures' text height for the plot the frame was given.
int CurveTextHeight(const ArwFigureFrame& frame)
{
    const int u = frame.PlotHeightL() / 48;
    if (frame.IsWord())
        return int(u * 1.5);
    if (frame.IsPrint())
        return std::clamp(int(u * 1.5), 400, 500);
    return SystemConfig::GetAdjustDraw();
}

// The deepest row's depth rounded up to the 2 m the depth labels step by;
// blank without rows.
double CurveDepth(const CPrmMesArwResList& rows)
{
    if (rows.GetSize() > 0 && IsValidValue(rows.GetAt(rows.GetSize() - 1)->Z))
        return RoundUpToPitch(rows.GetAt(rows.GetSize() - 1)->Z, 2);
    return BLANK_DOUBLE;
}

// The width in device units that the widest depth label ("14.0") and a
// character's gap beside it take left of the plot, measured in the font the
// figure draws them with.
int DepthLabelWidth(CDC* dc, const CRect& rect, const CRect& plot, int print, int word, double depth)
{
    if (!IsValidValue(depth))
        return 0;
    ArwFigureFrame frame(dc, rect, plot, print, word);
    dc->SelectObject(frame.MakeFont(u"ＭＳ Ｐゴシック", CurveTextHeight(frame), 0));
    CSize label = dc->GetTextExtent(FormatDouble(depth, 1) + CString(u"0"));
    dc->LPtoDP(&label);
    frame.End();
    return std::abs(label.cx);
}

} // namespace

void CPrmMeasure::drawArwValueGrid(CDrawOperator& op, double max, double depth, int d, bool labels) const
{
    CDC& dc = op.DC();
    CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&blue);
    const UINT oldAlign = dc.SetTextAlign(TA_RIGHT | TA_TOP);
    const CRect& r = op._info._rect;
    const bool scaled = IsValidValue(op._info._scale) && op._info._scale != 0;
    const CPrmMesArwResValue& v = arwRes.values;

    if (scaled && IsValidValue(depth)) {
        const double ch = op.ConvLenL(dc.GetTextExtent(CString(u"0")).cy);
        const double xl = -op.WidthL() / 2;
        const double u = op.UnitL();
        for (int z = 0; z <= depth + 1e-9; ++z) {
            op.Line(-u, z, u, z);
            if (labels && z % 2 == 0)
                op.TextOutW(xl, z - ch / 2 * d, FormatDouble(z, 1));
        }
    }
    // The zero line runs the plot's full height whether or not it has a
    // depth scale.
    const int zeroX = op._info.ConvX(0);
    dc.MoveTo(zeroX, r.top);
    dc.LineTo(zeroX, r.bottom);
    if (scaled && IsValidValue(v.la) && IsValidValue(v.lb) && IsValidValue(v.zs)) {
        const double ys = std::fabs(v.la) + std::fabs(v.lb) + v.zs;
        op.Line(-op.WidthL() / 2, ys, op.WidthL() / 2, ys);
    }

    dc.SelectObject(&black);
    if (IsValidValue(max) && max > 0) {
        dc.SetTextAlign(TA_CENTER | TA_TOP);
        const ValueAxis axis = AxisOf(op, max);
        const double step = std::floor(RoundUpToPitch(max, 100) / 2);
        for (int sign : {1, -1}) {
            for (double g = sign > 0 ? 0.0 : -step; std::fabs(g) < max; g += sign * step) {
                const int x = axis.X(g);
                if (g != 0) {
                    dc.MoveTo(x, r.top);
                    dc.LineTo(x, r.bottom);
                }
                if (g != 0 || sign > 0)
                    dc.TextOut(x, r.bottom, g == 0 ? CString(u"0") : FormatDouble(g, 1));
            }
        }
    }
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(r.left, r.top, r.right, r.bottom);
    dc.SetTextAlign(oldAlign);
    dc.SelectObject(oldPen);
}

void CPrmMeasure::drawArwGrid(CDrawOperator& op, double max, double depth, int d) const
{
    drawArwValueGrid(op, max, depth, d, true);
}

void CPrmMeasure::drawArwMomentGrid(CDrawOperator& op, double max, double depth) const
{
    drawArwValueGrid(op, max, depth, 1, false);
}

void CPrmMeasure::drawArwCurve(CDrawOperator& op, double max, bool moment) const
{
    if (!IsValidValue(max) || max <= 0 || !IsValidValue(op._info._scale) || op._info._scale == 0)
        return;
    CDC& dc = op.DC();
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* oldPen = dc.SelectObject(&red);
    const ValueAxis axis = AxisOf(op, max);
    const CPrmMesArwResList& rows = arwRes.buzai.fineResults;
    std::vector<CPoint> points;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const tagMARW_RESLIST& row = *rows.GetAt(i);
        const double value = moment ? row.M : row.y;
        if (IsValidValue(value) && IsValidValue(row.Z))
            points.push_back(CPoint(axis.X(value), op._info.ConvY(row.Z)));
    }
    if (!points.empty())
        dc.Polyline(points.data(), int(points.size()));
    dc.SelectObject(oldPen);
}

void CPrmMeasure::drawArwDisp(CDrawOperator& op) const { drawArwCurve(op, std::fabs(arwRes.values.deltaMax), false); }

void CPrmMeasure::drawArwMoment(CDrawOperator& op) const { drawArwCurve(op, std::fabs(arwRes.values.Mmax), true); }

void CPrmMeasure::drawArwCurveFigure(CDC* pDC, CRect rect, int print, int word, bool moment) const
{
    if (pDC == nullptr)
        return;
    const int mh = rect.Height() / 20;
    const int mw = rect.Width() / 20;
    CRect plot(rect.left + 2 * mw, rect.top + int(mh * 1.8), rect.right - mw, rect.bottom - mh);
    double depth = CurveDepth(arwRes.buzai.fineResults);
    // The displacement figure writes its depths left of the plot: a frame
    // too narrow for "14.0" in a tenth of its width would cut the first
    // digit, so the plot gives way to the widest label.
    if (!moment) {
        const int label = DepthLabelWidth(pDC, rect, plot, print, word, depth);
        if (label > 2 * mw && label < rect.Width() / 3)
            plot.left = rect.left + label;
    }
    ArwFigureFrame frame(pDC, rect, plot, print, word);
    CDrawOperator& op = frame.op;
    if (!frame.SetHeight(depth))
        depth = BLANK_DOUBLE;
    const CPoint c = op.CenterPointD();
    op.SetCenterPointD(CPoint(c.x, c.y - op.HeightD() / 2));

    pDC->SelectObject(frame.MakeFont(u"ＭＳ Ｐゴシック", CurveTextHeight(frame), 0));
    pDC->SetTextAlign(TA_BOTTOM);
    frame.WhiteBackground();

    const CPrmMesArwResValue& v = arwRes.values;
    const double max = moment ? v.Mmax : v.deltaMax;
    const double magnitude = IsValidValue(max) ? std::fabs(max) : BLANK_DOUBLE;
    const int d = frame.Sign();
    if (moment) {
        drawArwMomentGrid(op, magnitude, depth);
        drawArwMoment(op);
    } else {
        drawArwGrid(op, magnitude, depth, d);
        drawArwDisp(op);
    }

    pDC->SetTextAlign(TA_CENTER | TA_TOP);
    const int t = pDC->GetTextExtent(CString(u"0")).cy;
    const int top = frame.BoxL().top;
    const int x = frame.PlotL().CenterPoint().x;
    const CString title(moment ? u"－曲げモーメント図－" : u"－変位図－");
    // The moment is per metre of wall, and the report's tables say so.
    const CString line = moment ? CString(u"最大曲げモーメント ") + FormatDouble(max, 2) + CString(u"(kN·m/m)")
                                : CString(u"最大変位 ") + FormatDouble(max, 1) + CString(u"(mm)");
    pDC->TextOut(x, top - int(0.2 * t * d), title);
    pDC->TextOut(x, top - int(1.2 * t * d), line);
    frame.Outline();
    frame.End();
}

void CPrmMeasure::DrawArwDisp(CDC* pDC, CRect rect, CDataRef*, int print, int word) const
{
    drawArwCurveFigure(pDC, rect, print, word, false);
}

void CPrmMeasure::DrawArwMoment(CDC* pDC, CRect rect, CDataRef*, int print, int word) const
{
    drawArwCurveFigure(pDC, rect, print, word, true);
}
