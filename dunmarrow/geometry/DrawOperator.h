#pragma once
// CDrawOperator: draws schematic figures (soil columns, countermeasure
// results) in the figure's own units through a CDrawInfo, so that one
// drawing routine serves the screen, printing and Word pictures. Names
// ending in L are figure units, names ending in D device pixels.
#include "framework/String.h"
#include "geometry/DrawInfo.h"
#include "geometry/PosAry.h"

class CDC;

class CDrawOperator
{
public:
    CDrawOperator() = default;

    // The drawing context of the pass; a context that draws nothing outside
    // a pass.
    CDC& DC();
    void BeginDraw(CDC* dc, CRect rect);

    int WidthD() const { return _info._rect.Width(); }
    int HeightD() const { return _info._rect.Height(); }
    double WidthL() const { return WidthD() * _info._scale / _info._pxPerMmX; }
    double HeightL() const { return HeightD() * _info._scale / _info._pxPerMmY; }
    // One hundredth of the figure's height.
    double UnitL() const { return HeightL() / 100.0; }
    CPoint CenterPointD() const { return _info._rect.CenterPoint(); }
    double Left() const { return _info.ReconvX(_info._rect.left); }
    double Right() const { return _info.ReconvX(_info._rect.right); }
    double Top() const { return _info.ReconvY(_info._rect.top); }
    double Bottom() const { return _info.ReconvY(_info._rect.bottom); }
    int ConvLenD(double len) const;
    double ConvLenL(int d) const { return d * _info._scale / _info._pxPerMmX; }

    void SetWidthL(double w);
    // The scale turns negative: figure y grows downwards (depth) and figure
    // x leftwards on the device.
    void SetHeightL(double h);
    void SetOriginD(int x, int y) { _info._originD = CPoint(x, y); }
    void SetCenterPointD(CPoint p) { _info._originD = p; }
    void SetOriginL(double x, double y)
    {
        _info._originLX = x;
        _info._originLY = y;
    }

    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void Line(double x1, double y1, double x2, double y2);
    void Rectangle(double x1, double y1, double x2, double y2);
    void Circle(double x, double y, double r);
    // At most 255 points: a longer list draws nothing.
    void Polygon(F::PosAry<double>& points);
    void Polyline(F::PosAry<double>& points);
    void ArrowHead(double x1, double y1, double x2, double y2);
    void Arrow(double x1, double y1, double x2, double y2);
    void ArrowEnd(double x1, double y1, double x2, double y2);
    void Spring(double a, double b, bool box);
    void TextOutW(double x, double y, const CString& text);

    CDrawInfo _info;
};
