// Drawing of the corrosion chart: axes with ticks, grid and labels, then the
// curves clipped to the plot, each α curve labelled at its end.
#include "countermeasure/sheetpile/ArwGraph.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "geometry/CommonFunc.h"
#include "geometry/DLine.h"
#include "geometry/ViewInfo.h"
#include "model/Rounding.h"

#include <cmath>

namespace {

// Text size factor of the output.
double TextFactor(const CViewInfo& view)
{
    // Tested first, so a view that is also in print or preview still gets the Word factor.
    if (view.IsWord())
        return 1 / 25.4;
    return view.IsPrint() || view.IsPreview() ? 1.0 / 3 : 1.0;
}

void Text(CDC* dc, CPoint p, const CString& text) { dc->TextOut(p.x, p.y, text); }

} // namespace

void CArwGraph::Draw(CViewInfo& view, const ArwGraphChart& chart) const
{
    CDC* dc = view._dc;
    if (!dc)
        return;
    double x0, x1, y0, y1;
    GetGrid(chart.first, x0, x1, y0, y1);
    // SetRange takes the two minimums and then the two maximums, while GetGrid delivers minimum
    // and maximum axis by axis. The range must be set before DrawGrid and DrawLine, which read it
    // back from the view.
    view.SetRange(x0, y0, x1, y1);

    view._marginRate *= 1.5;
    const double r = view._marginRate;
    const CRect& out = view._rectL;
    // The plot leaves 13 % of the width on the left for the η labels, 3 % on the right and 7 % at
    // the top; the bottom margin is the scaled rate. An output from 0 to 1000 gives a plot from
    // 130 to 970, and a scaled rate of 0.15 puts its lower edge at 85 % of the height.
    const CRect plot(int(0.87 * out.left + 0.13 * out.right), int(0.93 * out.top + 0.07 * out.bottom),
        int(0.97 * out.right + 0.03 * out.left), int((1 - r) * out.bottom + r * out.top));
    view._standardRect = plot;
    view._gridRect = plot;

    // The white pen hides the frame of the rectangle on a white page; the inside is filled with
    // whatever brush the context holds.
    CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    CPen* oldPen = dc->SelectObject(&white);
    dc->Rectangle(&out);
    dc->SelectObject(oldPen);

    // Keeps the text from painting a background box over lines already drawn.
    const int oldBk = dc->SetBkMode(TRANSPARENT);
    DrawGrid(view);
    // Clipping starts only after the grid, because ticks and labels lie outside the plot.
    // RestoreDC then lifts it.
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(&view._gridRect);
    // The position in the list doubles as the α index, so the five α curves must come first;
    // further curves are drawn without a label.
    for (int i = 0; i < int(chart.second.size()); ++i)
        DrawLine(view, chart.second[size_t(i)], chart.first, i);
    dc->RestoreDC(saved);
    dc->SetBkMode(oldBk);
}

void CArwGraph::DrawGrid(CViewInfo& view) const
{
    CDC* dc = view._dc;
    if (!dc)
        return;
    const double x0 = view._x1, y0 = view._y1, x1 = view._x2, y1 = view._y2;
    CPen axisPen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen gridPen(PS_SOLID, 0, RGB(200, 200, 200));
    CFont font;
    view.StandardFont(font, 4.5 * TextFactor(view), 0, true);
    CPen* oldPen = dc->SelectObject(&axisPen);
    CFont* oldFont = dc->SelectObject(&font);
    const UINT oldAlign = dc->GetTextAlign();
    const double tick = view.Get1mmRP() * 4.5;
    // Measured after the font is selected, since the extent depends on the current font.
    const int h = dc->GetTextExtent(u"0").cy;

    dc->SetTextAlign(TA_TOP | TA_CENTER);
    // The tolerance keeps the line at the upper limit. A range from 0 to 5 gives eleven lines, of
    // which the six at whole values are labelled.
    for (double t = x0; t < x1 + 1e-9; t += 0.5) {
        dc->SelectObject(&axisPen);
        view.Line(t, y0, t, y0 - tick);
        dc->SelectObject(&gridPen);
        view.Line(t, y0, t, y1);
        if (t == std::floor(t))
            Text(dc, view.RPtoLP(t, y0 - 1.25 * tick), FormatDouble(t, 0));
    }
    CPoint title = view.RPtoLP((x0 + x1) / 2, y0);
    title.y -= int(1.1 * h);
    Text(dc, title, u"t1(mm)");

    dc->SetTextAlign(TA_RIGHT | TA_BOTTOM);
    // Stops short of the lower limit, so the bottom value gets no tick or label. With η from 40 to
    // 100 the lines run from 100 down to 50, and the axis below draws the base.
    for (double e = y1; e > y0 + 1e-9; e -= 10) {
        dc->SelectObject(&axisPen);
        view.Line(x0, e, x0 - tick, e);
        dc->SelectObject(&gridPen);
        view.Line(x0, e, x1, e);
        CPoint p = view.RPtoLP(x0 - 1.25 * tick, e);
        p.y -= h / 2;
        Text(dc, p, FormatDouble(e, 0));
    }
    dc->SetTextAlign(TA_BOTTOM | TA_LEFT);
    Text(dc, view.RPtoLP(x0, y1), u"η(%)");

    // Drawn last so that the black axis covers the grey grid line at x0.
    dc->SelectObject(&axisPen);
    view.Line(x0, y0, x0, y1);
    view.Line(x0, y0, x1, y0);

    // The old objects go back before the local pens and font are destroyed, as a GDI object must
    // not be deleted while it is selected.
    dc->SelectObject(oldPen);
    dc->SelectObject(oldFont);
    dc->SetTextAlign(oldAlign);
}

void CArwGraph::DrawLine(CViewInfo& view, const GraphCurve& curve, int type, int curveIndex) const
{
    CDC* dc = view._dc;
    if (!dc)
        return;
    CPen pen(PS_SOLID, 1, curve.colour);
    CPen* oldPen = dc->SelectObject(&pen);
    CFont* oldFont = nullptr;
    const UINT oldAlign = dc->GetTextAlign();

    // Without a valid range of positive width and height there is no scale to convert with, so
    // neither line nor label is drawn.
    const bool rangeSet = IsValidValue(view._x1) && IsValidValue(view._x2) && IsValidValue(view._y1)
        && IsValidValue(view._y2) && view.WidthX() > 0 && view.WidthY() > 0;
    double angle = 0;
    if (rangeSet)
        for (size_t i = 0; i + 1 < curve.points.size(); ++i) {
            const CDPoint& a = curve.points[i];
            const CDPoint& b = curve.points[i + 1];
            view.Line(a.x, a.y, b.x, b.y);
            const CPoint la = view.RPtoLP(a.x, a.y);
            const CPoint lb = view.RPtoLP(b.x, b.y);
            // Taken from device points, so the angle follows the line as it appears on the output.
            // After the loop it is that of the last segment, where the label goes.
            angle = CDLineM(CDPointM(la.x, la.y), CDPointM(lb.x, lb.y)).GetAngle();
        }

    // A curve without a segment has no end to carry a label.
    CFont font;
    if (rangeSet && curve.points.size() >= 2 && curveIndex >= 0 && curveIndex < CSymbol::kCurves) {
        view.StandardFont(font, 4 * TextFactor(view), std::fabs(RadToDeg(angle)), true);
        oldFont = dc->SelectObject(&font);
        dc->SetTextAlign(TA_RIGHT | TA_BOTTOM);
        const int h = dc->GetTextExtent(u"0").cy;
        const CDPoint& last = curve.points.back();
        double x = view.RPtoLP(last.x, last.y).x;
        const CRect& g = view._gridRect;
        // Holds the label half a text height inside the plot: with edges 130 and 970 and a height
        // of 20 it stays between 140 and 960.
        x = ClampToRange(g.left + h / 2.0, g.right - h / 2.0, x);
        x = RoundOff(x, 1);
        // The position is turned back into t1 and η is read anew there, so a label that was moved
        // inwards still sits on its curve. Only x of the converted point is used, so the y passed
        // in is arbitrary.
        const double t1 = view.LPtoRP(CPoint(int(x), g.bottom)).x;
        const double eta = GetEta(type, t1, alphaList[curveIndex]);
        if (IsValidValue(eta))
            Text(dc, view.RPtoLP(t1, eta), curve.name);
    }

    dc->SelectObject(oldPen);
    // Set only when a label font was selected; that font is declared outside the block so that it
    // is still alive here.
    if (oldFont)
        dc->SelectObject(oldFont);
    dc->SetTextAlign(oldAlign);
}
