#pragma once
// CViewInfo: the section view's transform between real coordinates of a
// cross-section (metres, x right, y up) and the logical coordinates of a
// device context, with the basic section drawing in real coordinates. The
// owner sets the context, the rectangles and the range, then calls
// SetStandardRect and SetGridRect before drawing.
#include "framework/Rect.h"
#include "framework/Types.h"
#include "geometry/DPoint.h"

class CDC;
class CDLineM;
class CDPolyM;
class CFont;
class CQuadCurve;
class CString;
class CWnd;

class CViewInfo
{
public:
    CViewInfo();

    void Init();
    // Every member but _textRate, _dc and _wnd.
    void Copy(const CViewInfo* other);

    void ModeDraw() { _mode = 0; }
    void ModePrint() { _mode = 1; }
    void ModeWord() { _mode = 2; }
    bool IsDraw() const { return _mode == 0; }
    bool IsPrint() const { return _mode == 1; }
    bool IsWord() const { return _mode == 2; }
    bool IsPreview() const { return _preview; }

    void SetRange(double x1, double y1, double x2, double y2);
    double WidthX() const;
    double WidthY() const;
    double GetAspect() const;
    CDPointM Center() const;
    void ResetPosition();
    void ResetTextRate() { _textRate = 1.0; }
    void SetStandardRect();
    void SetGridRect();

    CPoint RPtoLP(CDPointM p) const;
    CPoint RPtoLP(const CDPointM* p) const { return RPtoLP(*p); }
    CPoint RPtoLP(double x, double y) const { return RPtoLP(CDPointM(x, y)); }
    // A real length along x in logical units.
    int RPtoLP(double len) const;
    CDPointM LPtoRP(CPoint q) const;
    // A device point (a mouse position); unset before the grid is set.
    CDPointM DPtoRP(CPoint d) const;
    double Get1mmRP() const;
    double PTtoMM(double pt) const;
    // size in millimetres, angle in degrees.
    void StandardFont(CFont& font, double size, double angle, bool gothic) const;
    // A value of a figure, written with the context's horizontal alignment
    // and top or bottom aligned: a figure for paper or Word moves it as
    // little as keeps it whole inside its box (_rectD) when it would cross
    // the box's edge; a window writes it where it is given, as it scrolls.
    void TextOutWhole(CPoint at, const CString& text) const;

    void Point(const CDPointM* p, double size) const;
    void Point(CDPointM p, double size) const { Point(&p, size); }
    void Point(const CDPolyM* poly, double size) const;
    void Line(double x1, double y1, double x2, double y2) const;
    void Line(CDPointM a, CDPointM b) const { Line(a.x, a.y, b.x, b.y); }
    void Line(const CDLineM* line) const;
    void Rectangle(CDPointM a, CDPointM b, bool fill) const;
    // Closed with a colour (not INT_MIN): filled in that colour; otherwise
    // the runs of set vertices as open lines.
    void PolyLine(const CDPolyM* poly, COLORREF colour) const;
    void PolyLineSimple(const CDPolyM* poly) const;
    void CurveLine(const CQuadCurve* curve, CDPointM a, CDPointM b, bool noRadii) const;

    CRect _rectD;
    CRect _rectL;
    double _marginRate = 0.075;
    CRect _standardRect;
    CRect _gridRect;
    double _x1 = 0;
    double _y1 = 0;
    double _x2 = 0;
    double _y2 = 0;
    CDPointM _position;
    double _zoom = 1.0;
    int _mode = 0;
    bool _preview = false;
    double _textRate = 1.0;
    CDC* _dc = nullptr;
    CWnd* _wnd = nullptr;
};
