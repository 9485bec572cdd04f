/*
 * Converts between real, logical and device coordinates and draws marks, lines, outlines, curves
 * and text on a device context. SetStandardRect cuts a margin off the logical rectangle, and
 * SetGridRect fits the range's proportions into the result, so the range must be set first and the
 * two called in that order. RPtoLP and LPtoRP then work from the grid rectangle, with zoom and
 * position applied on the way. The shape drawing goes through RPtoLP, while text is given in
 * logical coordinates and may be shifted in device ones. Without a device context nothing is
 * drawn.
 */
#include "geometry/ViewInfo.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "geometry/DLine.h"
#include "geometry/DPolyM.h"
#include "geometry/QuadCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Truncation towards zero that stays defined for any double.
int Trunc(double v) { return RoundToInt(v, 0.0); }

// Share of a value along a span; the middle for an empty span, so that a
// flat range is drawn across the grid's centre instead of dividing by zero.
double Share(double v, double from, double span) { return span == 0 ? 0.5 : (v - from) / span; }

} // namespace

CViewInfo::CViewInfo() { Init(); }

void CViewInfo::Init()
{
    _rectD = CRect();
    _standardRect = CRect();
    _marginRate = 0.075;
    _x1 = _y1 = _x2 = _y2 = 0;
    // An unset position means no shift: the conversions then show the middle of the range at the
    // grid's centre.
    _position = CDPointM();
    _zoom = 1.0;
    _mode = 0;
    _preview = false;
    _textRate = 1.0;
    _dc = nullptr;
    _wnd = nullptr;
}

void CViewInfo::Copy(const CViewInfo* other)
{
    if (!other || other == this)
        return;
    // The text rate, the device context and the window stay the target's own; taking the other's
    // would send later drawing to its context.
    const double textRate = _textRate;
    CDC* dc = _dc;
    CWnd* wnd = _wnd;
    *this = *other;
    _textRate = textRate;
    _dc = dc;
    _wnd = wnd;
}

void CViewInfo::SetRange(double x1, double y1, double x2, double y2)
{
    _x1 = x1;
    _y1 = y1;
    _x2 = x2;
    _y2 = y2;
}

double CViewInfo::WidthX() const { return std::fabs(_x2 - _x1); }
double CViewInfo::WidthY() const { return std::fabs(_y2 - _y1); }
double CViewInfo::GetAspect() const { return WidthX() == 0 ? 1.0 : WidthY() / WidthX(); }
CDPointM CViewInfo::Center() const { return CDPointM((_x1 + _x2) / 2.0, (_y1 + _y2) / 2.0); }

void CViewInfo::ResetPosition()
{
    _position = CDPointM();
    _zoom = 1.0;
}

void CViewInfo::SetStandardRect()
{
    const double e = _marginRate;
    const CRect& r = _rectL;
    // Each side moves inward by the margin's share of the extent, whichever way the axis runs. At
    // a rate of 0.075, sides at 0 and 1000 become 75 and 925.
    _standardRect = CRect(Trunc((1 - e) * r.left + e * r.right), Trunc((1 - e) * r.top + e * r.bottom),
        Trunc((1 - e) * r.right + e * r.left), Trunc((1 - e) * r.bottom + e * r.top));
}

void CViewInfo::SetGridRect()
{
    const double asp = GetAspect();
    CRect g = _standardRect;
    const CPoint c = g.CenterPoint();
    const int width = g.right - g.left;
    // A rectangle without width counts as infinitely tall, so the second case below shrinks its
    // height to 0 as well.
    const double k = width == 0 ? std::numeric_limits<double>::infinity() : std::fabs(double(g.bottom - g.top) / width);
    // The range is taller in proportion than the rectangle, so the width gives way. An 800 by 800
    // rectangle and a range 10 wide and 20 high give a half width of 200, a grid 400 by 800.
    if (k < asp) {
        const int half = Trunc((g.right - g.left) * (k / asp) / 2.0);
        g.left = c.x - half;
        g.right = c.x + half;
    } else if (k > 0) {
        // The height gives way instead. Top less bottom keeps its sign, so the grid runs the same
        // way up as before; the test on k avoids 0 / 0 when both ratios are 0.
        const int half = Trunc((g.top - g.bottom) * (asp / k) / 2.0);
        g.top = c.y + half;
        g.bottom = c.y - half;
    }
    _gridRect = g;
}

CPoint CViewInfo::RPtoLP(CDPointM p) const
{
    // The position is the real point shown at the grid's centre; shifting by its distance from the
    // range's middle puts it there.
    if (_position.IsValid())
        p = p + (Center() - _position);
    const double fx = Share(p.x, _x1, WidthX());
    const double fy = Share(p.y, _y1, WidthY());
    const CPoint c = _gridRect.CenterPoint();
    int w = _gridRect.right - _gridRect.left;
    int h = _gridRect.top - _gridRect.bottom;
    if (_zoom != 1.0) {
        w = Trunc(w * _zoom);
        h = Trunc(h * _zoom);
    }
    // Offsets are measured from the centre, so zoom spreads the picture about it. With a range 0
    // to 10 on a grid from 100 to 500, x = 7.5 lands at 300 + 400 * 0.25 = 400, and at zoom 2 at
    // 500.
    return CPoint(Trunc(w * (fx - 0.5)) + c.x, Trunc(h * (fy - 0.5)) + c.y);
}

// The difference of two mapped points cancels the position's shift. It uses the horizontal scale:
// 2.5 on a range of 10 across 400 units gives 100.
int CViewInfo::RPtoLP(double len) const { return RPtoLP(len, 0.0).x - RPtoLP(0.0, 0.0).x; }

// Undoes RPtoLP, so zoom divides and the shift is reversed. The grid needs width and height, as
// both are divisors; since RPtoLP truncates, a round trip comes back close rather than exact.
CDPointM CViewInfo::LPtoRP(CPoint q) const
{
    const double fx = double(q.x - _gridRect.left) / (_gridRect.right - _gridRect.left);
    const double fy = double(q.y - _gridRect.bottom) / (_gridRect.top - _gridRect.bottom);
    const CDPointM c = Center();
    double w = WidthX();
    double h = WidthY();
    if (_zoom != 1.0) {
        w /= _zoom;
        h /= _zoom;
    }
    CDPointM r((fx - 0.5) * w + c.x, (fy - 0.5) * h + c.y);
    if (_position.IsValid())
        r = r + (_position - c);
    r.flag = 0;
    return r;
}

CDPointM CViewInfo::DPtoRP(CPoint d) const
{
    if (_gridRect.right - _gridRect.left == 0)
        return CDPointM();
    // The point's share of the device rectangle is carried over to the logical one, with heights
    // counted from the bottom in both.
    const double fx = Share(d.x, _rectD.left, _rectD.right - _rectD.left);
    const double fy = Share(d.y, _rectD.bottom, _rectD.top - _rectD.bottom);
    const CPoint l(Trunc((_rectL.right - _rectL.left) * fx + _rectL.left),
        Trunc((_rectL.top - _rectL.bottom) * fy + _rectL.bottom));
    return LPtoRP(l);
}

double CViewInfo::Get1mmRP() const
{
    double w = WidthX();
    if (_zoom != 1.0)
        w /= _zoom;
    // The real width of 100 logical units, before the mode's divisor. A range of 10 on a grid 400
    // wide gives 2.5, and 0.625 in preview.
    double mm = w / (_gridRect.right - _gridRect.left) * 100.0;
    if (IsWord())
        mm /= 25.4;
    else if (IsPrint() || _preview)
        mm /= 4.0;
    return mm;
}

double CViewInfo::PTtoMM(double pt) const
{
    // At a text rate of 1, 12 points give about 4.23, and about 1.41 for print or preview.
    const double mm = pt * 0.35277777777777775 * _textRate;
    return (IsPrint() || _preview) ? mm / 3.0 : mm;
}

void CViewInfo::StandardFont(CFont& font, double size, double angle, bool gothic) const
{
    if (IsWord()) {
        size /= 25.4;
        angle = 360.0 - angle;
    }
    // Height is 100 units per unit of size and width half of that; CreateFont takes the angle in
    // tenths of a degree. Size 3 at 90 degrees passes 300, 150 and 900.
    font.CreateFont(Trunc(size * 100), Trunc(size * 50), Trunc(angle * 10), 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET,
        6 /* raster precision */, 0x30, 2 /* proof quality */, FIXED_PITCH | 0x10,
        gothic ? CString(u"ＭＳ ゴシック") : CString(u"ＭＳ 明朝"));
}

void CViewInfo::Point(const CDPointM* p, double size) const
{
    if (!p || !p->IsValid() || !_dc)
        return;
    const CPoint c = RPtoLP(*p);
    // Half the side of the mark. Zoom divides in Get1mmRP and multiplies in RPtoLP, so the mark
    // keeps its size, apart from truncation, when the picture is zoomed.
    const int h = RPtoLP(Get1mmRP() * size);
    _dc->Rectangle(c.x - h, c.y - h, c.x + h, c.y + h);
}

void CViewInfo::Point(const CDPolyM* poly, double size) const
{
    if (!poly)
        return;
    for (int i = 0; i < poly->GetSize(); ++i)
        Point(poly->GetAt(i), size);
}

void CViewInfo::TextOutWhole(CPoint at, const CString& text) const
{
    if (_dc == nullptr)
        return;
    CDC* dc = _dc;
    CRect area = _rectD;
    area.NormalizeRect();
    // With a window, or with no device rectangle to keep within, the text goes out where it was
    // asked for.
    if (_wnd != nullptr || area.IsRectEmpty()) {
        dc->TextOut(at.x, at.y, text);
        return;
    }
    // The text's box on the device, where y runs down.
    CPoint d = at;
    dc->LPtoDP(&d);
    CSize ext = dc->GetTextExtent(text);
    dc->LPtoDP(&ext);
    // An axis that runs the other way can turn an extent negative; the box needs plain sizes.
    const int w = std::abs(ext.cx), h = std::abs(ext.cy);
    const UINT align = dc->GetTextAlign();
    int left = d.x;
    // TA_CENTER contains the bit of TA_RIGHT, so it is compared whole and tested first; otherwise
    // centred text would be taken for right-aligned.
    if ((align & TA_CENTER) == TA_CENTER)
        left -= w / 2;
    else if (align & TA_RIGHT)
        left -= w;
    const int top = (align & TA_BOTTOM) ? d.y - h : d.y;
    const CRect box(left, top, left + w, top + h);
    // It keeps a quarter of its height clear of the edge, off a frame's
    // line; a text wholly outside is clipped away as it stands.
    CRect inner = area;
    inner.DeflateRect(h / 4, h / 4);
    CRect shown;
    if (shown.IntersectRect(box, area) && !inner.IsRectEmpty()) {
        auto inward = [](int from, int to, int low, int high) {
            // A text too long for the span is set to its start, so that the beginning stays
            // readable. For a span 5 to 95, a box 80 to 110 moves by -15 and a box 2 to 30 by 3.
            if (to - from > high - low || from < low)
                return low - from;
            return to > high ? high - to : 0;
        };
        const int dx = inward(box.left, box.right, inner.left, inner.right);
        const int dy = inward(box.top, box.bottom, inner.top, inner.bottom);
        // A text that already fits keeps its exact logical point, without the rounding of a trip
        // to the device and back.
        if (dx != 0 || dy != 0) {
            d.Offset(dx, dy);
            dc->DPtoLP(&d);
            at = d;
        }
    }
    dc->TextOut(at.x, at.y, text);
}

void CViewInfo::Line(double x1, double y1, double x2, double y2) const
{
    if (!_dc || x1 == BLANK_DOUBLE || y1 == BLANK_DOUBLE || x2 == BLANK_DOUBLE || y2 == BLANK_DOUBLE)
        return;
    _dc->MoveTo(RPtoLP(x1, y1));
    _dc->LineTo(RPtoLP(x2, y2));
}

void CViewInfo::Line(const CDLineM* line) const
{
    if (line)
        Line(line->GetStartPoint(), line->GetEndPoint());
}

void CViewInfo::Rectangle(CDPointM a, CDPointM b, bool fill) const
{
    CDPolyM outline;
    outline.AddNew(b.x, a.y);
    outline.AddNew(b.x, b.y);
    outline.AddNew(a.x, b.y);
    outline.AddNew(a.x, a.y);
    // The first corner is repeated because PolyLineSimple draws an open line and would leave one
    // side out.
    outline.AddNew(b.x, a.y);
    if (fill) {
        outline.m_bClose = 1;
        PolyLine(&outline, RGB(255, 255, 255));
    } else {
        PolyLineSimple(&outline);
    }
}

void CViewInfo::PolyLine(const CDPolyM* poly, COLORREF colour) const
{
    if (!poly || poly->GetSize() == 0 || !_dc)
        return;
    const int n = poly->GetSize();
    // A fill needs both the closing mark and a colour. This way maps every vertex without testing
    // it, so all must be set; a closed outline without a colour is drawn as plain runs below.
    if (poly->m_bClose && colour != COLORREF(BLANK_INT)) {
        std::vector<CPoint> pts;
        pts.reserve(size_t(n) + 1);
        for (int i = 0; i < n; ++i)
            pts.push_back(RPtoLP(poly->GetAt(i)));
        if (*poly->GetAt(0) != *poly->GetAt(n - 1))
            pts.push_back(pts.front());
        CBrush brush(colour);
        CBrush* old = _dc->SelectObject(&brush);
        _dc->Polygon(pts.data(), int(pts.size()));
        // The local brush is destroyed on return and must not still be selected then.
        if (old)
            _dc->SelectObject(old);
        return;
    }
    // Runs of set vertices; an unset vertex breaks the line.
    CDPolyM run;
    // Draws the vertices gathered so far and starts anew. Two set, one unset and three set
    // vertices give a line of two and a line of three; a lone vertex draws nothing.
    auto flush = [&] {
        if (run.GetSize() >= 2)
            PolyLineSimple(&run);
        run.RemoveAll(true);
    };
    for (int i = 0; i < n; ++i) {
        const CDPointM* p = poly->GetAt(i);
        if (p && p->IsValid())
            run.AddNew(*p, p->flag);
        else
            flush();
    }
    // The last run has no unset vertex after it to end it.
    flush();
}

void CViewInfo::PolyLineSimple(const CDPolyM* poly) const
{
    if (!poly || poly->GetSize() == 0 || !_dc)
        return;
    std::vector<CPoint> pts;
    pts.reserve(size_t(poly->GetSize()));
    for (int i = 0; i < poly->GetSize(); ++i)
        pts.push_back(RPtoLP(poly->GetAt(i)));
    _dc->Polyline(pts.data(), int(pts.size()));
}

void CViewInfo::CurveLine(const CQuadCurve* curve, CDPointM a, CDPointM b, bool noRadii) const
{
    if (!curve || !curve->IsCurve()) {
        Line(a, b);
        return;
    }
    if (!_dc)
        return;
    if (curve->kind == CQuadCurve::KindCircle) {
        const CDPointM c(-curve->D / 2.0, -curve->E / 2.0);
        const double r = std::sqrt(c.x * c.x + c.y * c.y - curve->F);
        const CRect box(RPtoLP(c - CDPointM(r, r)), RPtoLP(c + CDPointM(r, r)));
        const CPoint start = RPtoLP(a);
        // Counter-clockwise as seen: from the left end through the bottom of
        // the circle to the right end, the lower arc of a slip line.
        _dc->MoveTo(start);
        // ArcTo first joins the current position to the arc's start, so without the move above a
        // stray line would appear. With a and b exchanged, the rest of the circle would be drawn.
        _dc->ArcTo(&box, start, RPtoLP(b));
        if (!noRadii) {
            const CPen* current = _dc->GetCurrentPen();
            CPen dotted(PS_DOT, 1, current ? current->Color() : RGB(0, 0, 0));
            CPen* old = _dc->SelectObject(&dotted);
            Line(c, a);
            Line(c, b);
            if (old)
                _dc->SelectObject(old);
        }
        return;
    }
    if (curve->kind == CQuadCurve::KindParabola) {
        const double lo = std::min(a.x, b.x);
        const double hi = std::max(a.x, b.x);
        // About a hundred pieces, but none planned shorter than 0.1: a span of 20 steps by 0.2, a
        // span of 5 by 0.1 in about 50 pieces.
        const double step = std::max((hi - lo) / 100.0, 0.1);
        // The slack at the end keeps rounding in the summed x from adding a sliver of a last
        // piece.
        for (double x = lo; hi - NEAREQUAL() > x; x += step) {
            const double x2 = std::min(x + step, hi);
            // The flag matters only for a whole parabola, which is drawn by its upper half;
            // otherwise the curve's branch decides. Pieces with a blank end, as beyond the apex,
            // are left out.
            const double y1 = curve->GetY(x, true);
            const double y2 = curve->GetY(x2, true);
            if (IsValidValue(y1) && IsValidValue(y2))
                Line(x, y1, x2, y2);
        }
    }
}
