// Drawing of a gravel-drain design chart figure on a device context and
// through a section view.
#include "countermeasure/gd/GdChartFigure.h"
#include "countermeasure/gd/GdDesignChart.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "framework/Rgn.h"
#include "geometry/CommonFunc.h"
#include "geometry/ViewInfo.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGridGrey = RGB(200, 200, 200);
// Repeated addition drifts, so the last tick can land just past the maximum. From 0 by 0.1 the
// third sum is 0.30000000000000004, which a plain test against 0.3 would drop along with its
// label.
constexpr double kStop = 1e-9;
// The axis values of a section view stand this many millimetres off the axis.
constexpr double kValueOffsetMm = 3.75; // tick loops run while below the maximum plus this

// Tick values of a linear axis from its minimum by its step. An axis with a
// blank bound or a step that cannot advance has none: the loop would not end.
template <class Fn> void ForTicks(double min, double max, double step, Fn fn)
{
    if (!IsValidValue(min) || !IsValidValue(max) || !(step > 0))
        return;
    for (double v = min; v < max + kStop; v += step)
        fn(v);
}

CString LabelX(double v) { return DoubleToShortStr(v); }
CString LabelY(double v) { return TrimZeroStr(FormatDouble(v, 4)); }

bool RangeSet(const CGraphData& g)
{
    return IsValidValue(g.dMinX) && IsValidValue(g.dMaxX) && IsValidValue(g.dMinY) && IsValidValue(g.dMaxY);
}

bool PointSet(const CDPoint& p) { return IsValidValue(p.x) && IsValidValue(p.y); }

// A height of -1 or below asks for an automatic one, a thirtieth of the frame height: a frame 600
// high gives 20. The result is never negative, so a second call, as DrawGrid makes after Draw,
// returns it unchanged.
int AutomaticFontHeight(const CGraphData& g)
{
    return g.nFontHeight <= -1 ? std::abs(g.rcFrame.Height()) / 30 : g.nFontHeight;
}

// The chart font of the screen: a character height, fixed pitch.
void ChartFont(CFont& font, int height, int escapement)
{
    // A negative height makes GDI match the character height, not the cell height. The escapement
    // counts tenths of a degree, so 900 gives text reading upwards.
    font.CreateFont(-height, 0, escapement, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_ROMAN, CString(u"ＭＳ ゴシック"));
}

// Font size of the view's chart text in millimetres. The view's font turns
// millimetres into Word's units itself.
double ViewFontSize(const CViewInfo* view)
{
    // 4.5 mm, or 1.5 mm when printing or previewing. Draw measures with this size and DrawGrid
    // writes with it, so the room reserved fits the text.
    double k = 1.0;
    if (view->IsPrint() || view->IsPreview())
        k = 1.0 / 3.0;
    return 4.5 * k;
}

// Sign for vertical offsets in logical units. Callers subtract d times a height to move down the
// page, which lowers y outside Word and raises it in Word.
int ViewDirection(const CViewInfo* view) { return view->IsWord() ? -1 : 1; }

// SelectClipRgn takes device units, so the logical frame is converted first. It replaces the
// current clip instead of intersecting it, which is how DrawLine lifts its narrower one. The
// device context keeps its own copy, so the local region may go.
void ClipToFrame(CDC* dc, const CGraphData& g)
{
    CRect frame = g.rcFrame;
    dc->LPtoDP(&frame);
    CRgn region;
    region.CreateRectRgnIndirect(&frame);
    dc->SelectClipRgn(&region);
}

// Puts back the text settings an operation changes.
class TextState
{
public:
    explicit TextState(CDC* dc)
        : m_dc(dc)
        , m_align(dc->GetTextAlign())
        , m_bkMode(dc->GetBkMode())
        , m_bkColor(dc->GetBkColor())
    {
    }
    ~TextState()
    {
        m_dc->SetTextAlign(m_align);
        m_dc->SetBkMode(m_bkMode);
        m_dc->SetBkColor(m_bkColor);
    }
    TextState(const TextState&) = delete;
    TextState& operator=(const TextState&) = delete;

private:
    CDC* m_dc;
    UINT m_align;
    int m_bkMode;
    COLORREF m_bkColor;
};

// Puts back the pen, brush and font selected when it was made. Declared
// after the objects it selects, so they are deselected before they go.
class Selection
{
public:
    explicit Selection(CDC* dc)
        : m_dc(dc)
    {
    }
    // Reselecting the original objects also undoes selections made directly on the device context
    // in between. The line lambdas of both DrawGrid methods rely on this for their pens.
    ~Selection()
    {
        if (m_pen.kept)
            m_dc->SelectObject(m_pen.old);
        if (m_brush.kept)
            m_dc->SelectObject(m_brush.old);
        if (m_font.kept)
            m_dc->SelectObject(m_font.old);
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    void Select(CPen* pen) { m_pen.Keep(m_dc->SelectObject(pen)); }
    void Select(CBrush* brush) { m_brush.Keep(m_dc->SelectObject(brush)); }
    void Select(CFont* font) { m_font.Keep(m_dc->SelectObject(font)); }

private:
    // The object before the first selection of a kind is the one to put back.
    template <class T> struct Old
    {
        T* old = nullptr;
        bool kept = false;
        void Keep(T* previous)
        {
            // Later selections must not overwrite the first: after the marker pen and the leader
            // pen, the pen to return is the one before the marker. A null result means the
            // selection failed and leaves nothing to put back.
            if (!kept && previous) {
                old = previous;
                kept = true;
            }
        }
    };

    CDC* m_dc;
    Old<CPen> m_pen;
    Old<CBrush> m_brush;
    Old<CFont> m_font;
};

// Pen and brush of a curve, selected while it lives.
class CurveTools
{
public:
    CurveTools(CDC* dc, COLORREF colour)
        : m_pen(PS_SOLID, 1, colour)
        , m_brush(colour)
        , m_selection(dc)
    {
        m_selection.Select(&m_pen);
        m_selection.Select(&m_brush);
    }

private:
    CPen m_pen;
    CBrush m_brush;
    // Members are destroyed in reverse order of declaration. Kept last, the selection takes the
    // pen and brush out of the device context before they are deleted; moved up, it would act too
    // late.
    Selection m_selection;
};

// Pens and brush of a reading point, selected while it lives: the marker
// pen, then the leader pen, dotted unless the mark is white (a reading on a
// tabled curve).
class MarkTools
{
public:
    MarkTools(CDC* dc, COLORREF colour)
        : m_marker(PS_SOLID, 1, kRed)
        , m_leader(PS_DOT, 1, kRed)
        , m_brush(colour)
        , m_solid(colour == kWhite)
        , m_selection(dc)
    {
        m_selection.Select(&m_marker);
        m_selection.Select(&m_brush);
    }
    // Call after the marker is drawn, because its outline uses the pen selected until now. For a
    // white mark nothing changes and the leaders stay solid.
    void Leaders()
    {
        if (!m_solid)
            m_selection.Select(&m_leader);
    }

private:
    CPen m_marker;
    CPen m_leader;
    CBrush m_brush;
    bool m_solid;
    Selection m_selection;
};

// A legend text on a white ground.
void Legend(CDC* dc, int x, int y, const CString& name)
{
    // Leaves the alignment, background mode and background colour changed, so both DrawLine
    // methods hold a TextState around it.
    dc->SetBkMode(OPAQUE);
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    dc->SetBkColor(kWhite);
    dc->TextOut(x, y, name);
}

} // namespace

// --- Device context ----------------------------------------------------------

void CGdDesignChart::Draw(CDC* dc, const GdChartFigure& figure) const
{
    if (!dc)
        return;
    // The working copy takes the resolved font height and the legend row of each curve, so the
    // caller's figure stays as it was. The grid goes first and the marks last, so that no curve
    // covers them.
    CGraphData axes = figure.axes;
    axes.nFontHeight = AutomaticFontHeight(axes);

    CFont font;
    ChartFont(font, axes.nFontHeight, 0);
    TextState text(dc);
    Selection selection(dc);
    // DrawLine and DrawPoint make no font of their own: they take their spacing from the text
    // extent of the one selected here.
    selection.Select(&font);
    dc->SetBkMode(TRANSPARENT);

    DrawGrid(dc, axes);
    dc->SelectObject(&font);

    const int ch = dc->GetTextExtent(CString(u"0")).cy;
    for (size_t i = 0; i < figure.curves.size(); ++i) {
        axes.nLegendY = axes.rcFrame.top + int(i + 1) * 2 * ch;
        DrawLine(dc, figure.curves[i], axes);
    }
    for (const GraphMark& mark : figure.marks)
        DrawPoint(dc, mark, axes);
}

void CGdDesignChart::DrawGrid(CDC* dc, CGraphData g) const
{
    if (!dc)
        return;
    TextState text(dc);
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    CPen axisPen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen gridPen(PS_SOLID, 0, kGridGrey);
    g.nFontHeight = AutomaticFontHeight(g);
    CFont normal;
    ChartFont(normal, g.nFontHeight, 0);
    CFont vertical;
    ChartFont(vertical, g.nFontHeight, 900);
    Selection selection(dc);
    selection.Select(&axisPen);
    selection.Select(&normal);

    const CSize cell = dc->GetTextExtent(CString(u"0"));
    const int cw = cell.cx;
    const int ch = cell.cy;
    // A flag of 1 takes the axis out of the linear case: it gets no ticks, values or title, and
    // the closing axis lines need both axes linear.
    const bool linearX = g.nLogX != 1;
    const bool linearY = g.nLogY != 1;
    const CDPoint centre = g.Center();
    const int x0 = g.pixelX(g.dMinX, true);
    const int x1 = g.pixelX(g.dMaxX, true);
    const int y0 = g.pixelY(g.dMinY, true);
    const int y1 = g.pixelY(g.dMaxY, true);

    auto line = [&](CPen& pen, int ax, int ay, int bx, int by) {
        dc->SelectObject(&pen);
        dc->MoveTo(ax, ay);
        dc->LineTo(bx, by);
    };

    if (linearX) {
        ForTicks(g.dMinX, g.dMaxX, g.dPitchX, [&](double v) {
            const int px = g.pixelX(v, true);
            line(axisPen, px, y0, px, y0 + ch / 2);
            line(gridPen, px, y0, px, y1);
            dc->TextOut(px, y0 + ch / 2, LabelX(v));
        });
        dc->TextOut(g.pixelX(centre.x, true), y0 + int(1.5 * ch), g.strLabelX);
    }
    if (linearY) {
        // The text ends where the tick ends. Moving its bottom edge by half a character height
        // centres it on the tick.
        dc->SetTextAlign(TA_RIGHT | TA_BOTTOM);
        if (g.dPitchY != 0)
            ForTicks(g.dMinY, g.dMaxY, g.dPitchY, [&](double v) {
                const int py = g.pixelY(v, true);
                line(axisPen, x0, py, x0 - ch / 2, py);
                line(gridPen, x0, py, x1, py);
                dc->TextOut(x0 - ch / 2, py + ch / 2, LabelY(v));
            });
        dc->SelectObject(&vertical);
        dc->SetTextAlign(TA_CENTER | TA_TOP);
        dc->TextOut(x0 - 7 * cw, g.pixelY(centre.y, true), g.strLabelY);
        dc->SelectObject(&normal);
    }
    if (linearX && linearY) {
        // The tick loops leave the grid pen selected, so the axis pen is picked again. Drawn last,
        // the axes cover the grid lines that run along them.
        dc->SelectObject(&axisPen);
        dc->MoveTo(x0, y1);
        dc->LineTo(x0, y0);
        dc->LineTo(x1, y0);
    }
}

void CGdDesignChart::DrawLine(CDC* dc, const GraphCurve& curve, const CGraphData& g) const
{
    if (!dc)
        return;
    TextState text(dc);
    CurveTools tools(dc, curve.colour);

    // Takes logical units, so the plot needs no conversion here. It cuts off curves that run
    // beyond the axis range, and must be lifted before the legend and whatever is drawn next.
    dc->IntersectClipRect(&g.rcPlot);
    // Points are joined in pairs, so a blank one leaves a gap and does not end the curve: of five
    // points with the third blank, 1-2 and 4-5 are drawn. With fewer than two points or an
    // incomplete axis range only the legend appears.
    if (RangeSet(g))
        for (size_t i = 1; i < curve.points.size(); ++i) {
            const CDPoint& a = curve.points[i - 1];
            const CDPoint& b = curve.points[i];
            if (!PointSet(a) || !PointSet(b))
                continue;
            dc->MoveTo(g.pixelX(a.x, true), g.pixelY(a.y, true));
            dc->LineTo(g.pixelX(b.x, true), g.pixelY(b.y, true));
        }
    ClipToFrame(dc, g);

    const int ch = dc->GetTextExtent(CString(u"0")).cy;
    Legend(dc, g.rcPlot.right - (ch / 2) * 10, g.nLegendY, curve.name);
}

void CGdDesignChart::DrawPoint(CDC* dc, const GraphMark& mark, const CGraphData& g) const
{
    if (!dc || !PointSet(mark.point))
        return;
    MarkTools tools(dc, mark.colour);

    const int ch = dc->GetTextExtent(CString(u"0")).cy;
    const int px = g.pixelX(mark.point.x, true);
    const int py = g.pixelY(mark.point.y, true);
    const int r = ch / 4;
    dc->Ellipse(px - r, py - r, px + r, py + r);
    tools.Leaders();
    dc->MoveTo(g.pixelX(g.dMinX, true), py);
    dc->LineTo(px, py);
    dc->LineTo(px, g.pixelY(g.dMinY, true));
    ClipToFrame(dc, g);
}

// --- Section view ------------------------------------------------------------

void CGdDesignChart::Draw(CViewInfo* view, const GdChartFigure& figure) const
{
    if (!view || !view->_dc)
        return;
    CDC* dc = view->_dc;
    CGraphData axes = figure.axes;
    axes.nFontHeight = AutomaticFontHeight(axes);

    view->SetRange(axes.dMinX, axes.dMinY, axes.dMaxX, axes.dMaxY);
    view->_marginRate *= 1.5;
    const double r = view->_marginRate;
    const CRect& out = view->_rectL;
    // The left and bottom margins take the rate r, the top and right ones a fixed 3 percent. With
    // r at 0.15 and a frame from 0 to 1000 across, the plot runs from 150 to about 970. Weighting
    // the two edges works whichever way y grows.
    CRect plot(int((1 - r) * out.left + r * out.right), int(0.97 * out.top + 0.03 * out.bottom),
        int(0.97 * out.right + 0.03 * out.left), int((1 - r) * out.bottom + r * out.top));
    view->_standardRect = plot;
    view->_gridRect = plot;
    {
        // The frame holds the vertical title, the values of the y axis and
        // half the last value of the x axis, which centres on the plot's
        // right edge: the plot gives way to them where the margins are short.
        CFont font;
        view->StandardFont(font, ViewFontSize(view), 0, true);
        Selection measure(dc);
        measure.Select(&font);
        const CSize cell = dc->GetTextExtent(CString(u"0"));
        // One millimetre in logical units. The absolute value drops the sign of the mapping, and
        // the floor of 1 keeps a gap when a millimetre comes out as 0.
        const int gap = std::max(1, std::abs(view->RPtoLP(view->Get1mmRP())));
        int widestY = 0;
        ForTicks(axes.dMinY, axes.dMaxY, axes.dPitchY,
            [&](double v) { widestY = std::max(widestY, int(dc->GetTextExtent(LabelY(v)).cx)); });
        const int lastX = dc->GetTextExtent(LabelX(axes.dMaxX)).cx;
        // Turned upright, the title takes its character height in width. With a gap of 4, a height
        // of 18 and a widest value of 30, the plot starts at least 4 + 18 + 4 + 30 + 19 = 75 from
        // the frame; the last term leaves room for the value offset.
        const int left = out.left + gap + int(cell.cy) + gap + widestY + int((kValueOffsetMm + 1) * gap);
        const int right = out.right - lastX / 2 - gap;
        if (plot.left < left)
            plot.left = left;
        if (plot.right > right)
            plot.right = right;
        // DrawLine places the legend by _gridRect, so the final plot has to reach the view before
        // anything is drawn.
        view->_standardRect = plot;
        view->_gridRect = plot;
    }

    TextState text(dc);
    dc->SetBkMode(TRANSPARENT);
    DrawGrid(view, axes);

    CFont font;
    view->StandardFont(font, ViewFontSize(view), 0, true);
    Selection selection(dc);
    selection.Select(&font);
    const int d = ViewDirection(view);
    const int ch = dc->GetTextExtent(CString(u"0")).cy;
    for (size_t i = 0; i < figure.curves.size(); ++i) {
        // Rows stand 1.5 character heights apart, counted from the frame's top: for a height of
        // 20, y changes by -30 and -60 outside Word and by 30 and 60 in it.
        axes.nLegendY = int(out.top + double(i + 1) * (-ch * 1.5 * d));
        DrawLine(view, figure.curves[i], axes);
    }
    for (const GraphMark& mark : figure.marks)
        DrawPoint(view, mark, axes);
}

void CGdDesignChart::DrawGrid(CViewInfo* view, CGraphData g) const
{
    if (!view || !view->_dc)
        return;
    CDC* dc = view->_dc;
    TextState text(dc);
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    CPen axisPen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen gridPen(PS_SOLID, 0, kGridGrey);
    const double size = ViewFontSize(view);
    CFont normal;
    view->StandardFont(normal, size, 0, true);
    CFont vertical;
    view->StandardFont(vertical, size, -90, true);
    Selection selection(dc);
    selection.Select(&axisPen);
    selection.Select(&normal);

    const CSize cell = dc->GetTextExtent(CString(u"0"));
    const int cw = cell.cx;
    const int ch = cell.cy;
    const int d = ViewDirection(view);
    const double mm = view->Get1mmRP();
    const double tick = 3.0 * mm;
    const double offset = kValueOffsetMm * mm;
    const bool linearX = g.nLogX != 1;
    const bool linearY = g.nLogY != 1;
    const CDPoint centre = g.Center();

    // Takes axis values, while TextOut needs logical units and so goes through RPtoLP first.
    auto line = [&](CPen& pen, double ax, double ay, double bx, double by) {
        dc->SelectObject(&pen);
        view->Line(ax, ay, bx, by);
    };

    if (linearX) {
        ForTicks(g.dMinX, g.dMaxX, g.dPitchX, [&](double v) {
            line(axisPen, v, g.dMinY, v, g.dMinY - tick);
            line(gridPen, v, g.dMinY, v, g.dMaxY);
            const CPoint p = view->RPtoLP(v, g.dMinY - offset);
            dc->TextOut(p.x, p.y, LabelX(v));
        });
        const CPoint p = view->RPtoLP(centre.x, g.dMinY);
        dc->TextOut(p.x, p.y - int(d * ch * 1.2), g.strLabelX);
    }
    if (linearY) {
        dc->SetTextAlign(TA_RIGHT | TA_BOTTOM);
        if (g.dPitchY != 0)
            ForTicks(g.dMinY, g.dMaxY, g.dPitchY, [&](double v) {
                line(axisPen, g.dMinX, v, g.dMinX - tick, v);
                line(gridPen, g.dMinX, v, g.dMaxX, v);
                const CPoint p = view->RPtoLP(g.dMinX - offset, v);
                // Half a character height down the page centres the bottom-aligned value on its
                // tick: 10 for a height of 20, subtracted outside Word and added in it.
                dc->TextOut(p.x, p.y - (d * ch) / 2, LabelY(v));
            });
        dc->SelectObject(&vertical);
        dc->SetTextAlign(TA_CENTER | TA_TOP);
        // The turned title stands a millimetre inside the frame's left edge;
        // its top, where it is placed, faces the plot.
        const CPoint p = view->RPtoLP(g.dMinX, centre.y);
        dc->TextOut(view->_rectL.left + std::abs(view->RPtoLP(mm)) + ch, p.y, g.strLabelY);
        dc->SelectObject(&normal);
    }
    if (linearX && linearY) {
        line(axisPen, g.dMinX, g.dMinY, g.dMinX, g.dMaxY);
        line(axisPen, g.dMinX, g.dMinY, g.dMaxX, g.dMinY);
    }
}

void CGdDesignChart::DrawLine(CViewInfo* view, const GraphCurve& curve, const CGraphData& g) const
{
    if (!view || !view->_dc)
        return;
    CDC* dc = view->_dc;
    TextState text(dc);
    CurveTools tools(dc, curve.colour);

    if (RangeSet(g))
        for (size_t i = 1; i < curve.points.size(); ++i) {
            const CDPoint& a = curve.points[i - 1];
            const CDPoint& b = curve.points[i];
            view->Line(a.x, a.y, b.x, b.y);
        }

    const int cw = dc->GetTextExtent(CString(u"0")).cx;
    Legend(dc, int(view->_gridRect.right - 8 * cw), g.nLegendY, curve.name);
}

void CGdDesignChart::DrawPoint(CViewInfo* view, const GraphMark& mark, const CGraphData& g) const
{
    if (!view || !view->_dc || !PointSet(mark.point))
        return;
    CDC* dc = view->_dc;
    MarkTools tools(dc, mark.colour);

    const int ch = dc->GetTextExtent(CString(u"0")).cy;
    const CPoint p = view->RPtoLP(mark.point.x, mark.point.y);
    // The marker is sized in logical units, so it stays round whatever the two axis scales are.
    // The leaders go through view->Line and therefore take axis values.
    const int r = ch / 8;
    dc->Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
    tools.Leaders();
    view->Line(g.dMinX, mark.point.y, mark.point.x, mark.point.y);
    view->Line(mark.point.x, mark.point.y, mark.point.x, g.dMinY);
}
