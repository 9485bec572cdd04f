/*
 * Turns figure coordinates into device pixels through the CDrawInfo held in _info and draws them
 * on that object's drawing context. BeginDraw comes first, since it settles the frame and pixel
 * factors that SetWidthL and SetHeightL work from; the scale these store then governs later
 * conversions. Arrows and springs are built from MoveTo and LineTo, so they follow the same
 * transform.
 */
#include "geometry/DrawOperator.h"

#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "geometry/CommonFunc.h"

#include <cstdlib>
#include <vector>

CDC& CDrawOperator::DC()
{
    if (_info._drawDC)
        return *_info._drawDC;
    static CDC none; // no target: draws nowhere
    return none;
}

void CDrawOperator::BeginDraw(CDC* dc, CRect rect)
{
    // These go in before _info.BeginDraw, which clips to the frame and puts the device origin at
    // its centre, so figure point (0, 0) lands mid-frame until an origin is set. The scale stays
    // as the previous pass left it.
    _info._drawDC = dc;
    _info._rect = rect;
    _info._originLX = 0;
    _info._originLY = 0;
    _info.BeginDraw();
}

int CDrawOperator::ConvLenD(double len) const { return RoundToInt(len / _info._scale * _info._pxPerMmX, 0.5); }

// Solves WidthL() == w for the scale: a frame 500 pixels wide at 4 pixels a millimetre and w = 250
// give a scale of 2.
void CDrawOperator::SetWidthL(double w) { _info._scale = w / WidthD() * _info._pxPerMmX; }

void CDrawOperator::SetHeightL(double h) { _info._scale = h / HeightD() * _info._pxPerMmY; }

void CDrawOperator::MoveTo(double x, double y) { DC().MoveTo(_info.ConvX(x), _info.ConvY(y)); }

void CDrawOperator::LineTo(double x, double y) { DC().LineTo(_info.ConvX(x), _info.ConvY(y)); }

void CDrawOperator::Line(double x1, double y1, double x2, double y2)
{
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void CDrawOperator::Rectangle(double x1, double y1, double x2, double y2)
{
    DC().Rectangle(_info.ConvX(x1), _info.ConvY(y1), _info.ConvX(x2), _info.ConvY(y2));
}

void CDrawOperator::Circle(double x, double y, double r)
{
    const int cx = _info.ConvX(x);
    const int cy = _info.ConvY(y);
    // A depth figure (SetHeightL) has a negative scale; a radius is a length
    // and keeps its size whichever way the axes run.
    int rd = r > 0 ? std::abs(ConvLenD(r)) : 0;
    // A radius that rounds to nothing still shows, as a circle one pixel in radius.
    if (rd <= 0)
        rd = 1;
    DC().Ellipse(cx - rd, cy - rd, cx + rd, cy + rd);
}

void CDrawOperator::Polygon(F::PosAry<double>& points)
{
    const int n = points.GetSize();
    if (n >= 256)
        return;
    std::vector<CPoint> dev;
    dev.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        dev.push_back(_info.ConvXY(points[i].x, points[i].y));
    DC().Polygon(dev.data(), n);
}

void CDrawOperator::Polyline(F::PosAry<double>& points)
{
    const int n = points.GetSize();
    if (n == 0)
        return;
    MoveTo(points[0].x, points[0].y);
    for (int i = 1; i < n; ++i)
        LineTo(points[i].x, points[i].y);
}

// The tip is (x2, y2). After SetHeightL(200) UnitL() is 2, so each barb runs 5 units back towards
// (x1, y1), turned pi / 7 to either side of the shaft.
void CDrawOperator::ArrowHead(double x1, double y1, double x2, double y2)
{
    const F::Pos<double> tip(x2, y2);
    const F::Pos<double> v = (F::Pos<double>(x1, y1) - tip).Unit() * (2.5 * UnitL());
    const double turn = 0.4487989505128276; // pi / 7
    const F::Pos<double> p1 = tip + v.Rotate(turn);
    const F::Pos<double> p2 = tip + v.Rotate(-turn);
    MoveTo(p1.x, p1.y);
    LineTo(tip.x, tip.y);
    LineTo(p2.x, p2.y);
}

void CDrawOperator::Arrow(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2);
    ArrowHead(x1, y1, x2, y2);
    ArrowHead(x2, y2, x1, y1);
}

void CDrawOperator::ArrowEnd(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2);
    ArrowHead(x1, y1, x2, y2);
}

void CDrawOperator::Spring(double a, double b, bool box)
{
    const double top = Top();
    const double bottom = Bottom();
    const double mid = (top + bottom) / 2.0;
    // The coil is laid out in ninths of a: with a = 9 the leads run from 0.5 to 1.5 and from 7.5
    // to 8.5, with the zigzag between them.
    const double s = a / 9.0;
    const double y1 = top + (bottom - top) / 4.0;
    const double y2 = bottom - (bottom - top) / 4.0;
    Line(0.5 * s, mid, 1.5 * s, mid);
    Line(1.5 * s, mid, 2 * s, y1);
    Line(2 * s, y1, 3 * s, y2);
    Line(3 * s, y2, 4 * s, y1);
    Line(4 * s, y1, 5 * s, y2);
    Line(5 * s, y2, 6 * s, y1);
    Line(6 * s, y1, 7 * s, y2);
    Line(7 * s, y2, 7.5 * s, mid);
    Line(7.5 * s, mid, a - s / 2.0, mid);
    if (!box)
        return;
    Line(0, top, b, top);
    Line(b, top, b, bottom);
    Line(b, bottom, 0, bottom);
    Line(0, bottom, 0, top);
    if (b == a)
        return;
    Line(a, top, a, bottom);
    CPen dotted(PS_DOT, 1, RGB(128, 128, 0));
    CPen* old = DC().SelectObject(&dotted);
    // Four lines part the stretch from a to b into fifths: a = 10 and b = 20 give x = 12, 14, 16
    // and 18.
    for (int i = 1; i <= 4; ++i) {
        const double x = a + i * (b - a) / 5.0;
        Line(x, top, x, bottom);
    }
    // The dotted pen is a local, so the context must let go of it before it is destroyed.
    if (old)
        DC().SelectObject(old);
}

void CDrawOperator::TextOutW(double x, double y, const CString& text)
{
    DC().TextOut(_info.ConvX(x), _info.ConvY(y), text);
}
