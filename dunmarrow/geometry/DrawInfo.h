#pragma once
// CDrawInfo: the plan map's transform between world coordinates (plane
// rectangular coordinates in metres) and the pixels of the device context
// of one drawing pass, for the screen, a printed page or a Word picture.
// The owner sets the mode, contexts, frame, world origin and scale, and
// brackets each pass with BeginDraw and EndDraw.
#include "framework/Rect.h"

#include <memory>

class CBitmap;
class CDC;
class CGdiObject;

class CDrawInfo
{
public:
    CDrawInfo();
    CDrawInfo(const CDrawInfo& other);
    // Copies every member. The memory context and bitmap of a print pass
    // stay owned by the object that made them; a copy only points at them.
    CDrawInfo& operator=(const CDrawInfo& other);
    ~CDrawInfo();

    void ModeDraw() { _mode = 0; }
    void ModePrint() { _mode = 1; }
    void ModeWord() { _mode = 2; }
    bool IsPrint() const { return _mode == 1; }
    bool IsWord() const { return _mode == 2; }
    bool IsScroll() const { return _scroll; }
    CRect GetRect() const { return _rect; }

    int ConvX(double x) const;
    int ConvY(double y) const;
    CPoint ConvXY(double x, double y) const { return CPoint(ConvX(x), ConvY(y)); }
    double ReconvX(int px) const;
    double ReconvY(int py) const;
    int ConvDX(double len) const;
    int ConvDY(double len) const;
    double ReconvDX(int d) const;
    double ReconvDY(int d) const;
    int ConvH(double mm) const;
    int ConvV(double mm) const;
    double ReconvH(int d) const;
    double ReconvV(int d) const;
    int FontPoint(double pt) const;
    int SignY(int n) const { return _pxPerMmY < 0 ? -n : n; }
    double CadX(double x) const { return x - _originLX; }
    double CadY(double y) const { return y - _originLY; }
    double CadFontSize(double pt) const;

    void BeginDraw();
    void EndDraw();

    int _mode = 0;
    CDC* _targetDC = nullptr;
    CDC* _drawDC = nullptr;
    CBitmap* _bitmap = nullptr;
    CGdiObject* _oldBitmap = nullptr;
    CRect _rect;
    CRect _logicalRect;
    int _dpiX = 96;
    int _dpiY = 96;
    double _ratioX = 1.0;
    double _ratioY = 1.0;
    double _pxPerPoint = 0;
    double _pxPerMmX = 0;
    double _pxPerMmY = 0;
    CPoint _originD;
    double _originLX = 0;
    double _originLY = 0;
    double _scale = 1.0;
    bool _scroll = false;
    CPoint _dragPoint;

private:
    void SetFactors();
    void BeginPrint();
    void EndPrint();

    // The print pass's own memory context and bitmap.
    std::unique_ptr<CDC> m_memDC;
    std::unique_ptr<CBitmap> m_memBitmap;
};
