#pragma once
// CDC: the device context of the drawing code, over QPainter. Coordinates
// are logical units that the mapping mode turns into device pixels; every
// primitive is converted here and drawn with an untransformed painter, so a
// figure gives the same device primitives on every target: a QImage, a
// painter of a widget, PDF page or printer, or a recorder (CDCRecorder).
//
// Conventions kept from the framework: rectangles exclude their right and
// bottom edges; arcs run counter-clockwise as seen on the device from the
// radial through the start point to the radial through the end point; text
// escapement turns counter-clockwise as seen; a region selected for clipping
// is in device units, one filled or framed is in logical units; regions and
// rectangles that fill do not use the pen.
#include "framework/Rect.h"
#include "framework/String.h"
#include "framework/Types.h"

#include <functional>
#include <memory>

class CBitmap;
class CBrush;
class CDCRecorder;
struct DEVMODE;
class CFont;
class CGdiObject;
class CPen;
class CRgn;
class QImage;
class QPainter;

enum : int { MM_TEXT = 1, MM_LOMETRIC = 2, MM_HIMETRIC = 3, MM_TWIPS = 6, MM_ANISOTROPIC = 8 };
enum : UINT {
    TA_NOUPDATECP = 0,
    TA_UPDATECP = 1,
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_TOP = 0,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
};
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
// Raster operations of the pen; R2_NOT and R2_NOTXORPEN draw rubber bands
// that a second drawing erases (raster targets only).
enum : int { R2_BLACK = 1, R2_NOT = 6, R2_XORPEN = 7, R2_NOTXORPEN = 10, R2_COPYPEN = 13, R2_WHITE = 16 };
enum : DWORD { SRCCOPY = 0x00CC0020 };
// Stretching modes: COLORONCOLOR drops pixels, HALFTONE averages them.
enum : int { BLACKONWHITE = 1, WHITEONBLACK = 2, COLORONCOLOR = 3, HALFTONE = 4 };
enum : BYTE { AC_SRC_OVER = 0, AC_SRC_ALPHA = 1 };

struct BLENDFUNCTION
{
    BYTE BlendOp = AC_SRC_OVER;
    BYTE BlendFlags = 0;
    BYTE SourceConstantAlpha = 255;
    BYTE AlphaFormat = 0; // only constant alpha is supported
};
enum : int { HORZSIZE = 4, VERTSIZE = 6, HORZRES = 8, VERTRES = 10, LOGPIXELSX = 88, LOGPIXELSY = 90 };

class CDC
{
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Targets. A context draws on one target at a time; attaching another
    // ends the previous one.
    BOOL AttachImage(QImage* image, int dpiX = 0, int dpiY = 0); // 0: the image's own resolution
    // An open painter of a widget, PDF writer or printer; device units are
    // the painter's coordinates, dpi the device's resolution.
    BOOL AttachPainter(QPainter* painter, int dpiX, int dpiY, bool printing = false);
    // A recording target only, with the resolution and size it pretends.
    // printing: the context stands for a printer page not begun yet.
    BOOL AttachRecorder(
        CDCRecorder* recorder, int dpiX = 96, int dpiY = 96, CSize size = CSize(1000, 1000), bool printing = false);
    // Also records what the real target is given (null stops recording).
    void SetRecorder(CDCRecorder* recorder);
    void Detach();
    // A memory context with the resolution of dc (96 dpi for null); it draws
    // once a bitmap is selected.
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    const void* GetSafeHdc() const;
    BOOL IsPrinting() const;
    int GetDeviceCaps(int index) const;
    // Printing: the device mode (paper, orientation) of the pages that
    // follow. The print run that owns the context applies it; other
    // contexts refuse it.
    BOOL ResetDC(const DEVMODE* devMode) { return m_reset ? m_reset(devMode) : FALSE; }
    BOOL ResetDCW(const DEVMODE* devMode) { return ResetDC(devMode); }
    void SetResetHandler(std::function<BOOL(const DEVMODE*)> handler) { m_reset = std::move(handler); }

    // Mapping.
    int SetMapMode(int mode);
    int GetMapMode() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(const CPoint& p) { return SetWindowOrg(p.x, p.y); }
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(const CPoint& p) { return SetViewportOrg(p.x, p.y); }
    // Extents change only in MM_ANISOTROPIC; zero extents are refused.
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(const CSize& s) { return SetWindowExt(s.cx, s.cy); }
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(const CSize& s) { return SetViewportExt(s.cx, s.cy); }
    CPoint GetWindowOrg() const;
    CPoint GetViewportOrg() const;
    CSize GetWindowExt() const;
    CSize GetViewportExt() const;
    void LPtoDP(CPoint* points, int count = 1) const;
    void LPtoDP(CRect* rect) const;
    // Sizes are lengths: they keep their sign whatever way the axes run.
    void LPtoDP(CSize* size) const;
    void DPtoLP(CPoint* points, int count = 1) const;
    void DPtoLP(CRect* rect) const;
    void DPtoLP(CSize* size) const;

    // Objects. Each returns the object selected before (null on failure).
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int id);
    // The pen now selected; it must still exist, as on the platform.
    CPen* GetCurrentPen() const;
    int SelectClipRgn(CRgn* region);
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(const CRect* rect)
    {
        return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom);
    }
    int GetClipBox(CRect* rect) const;
    int SaveDC();
    BOOL RestoreDC(int saved);

    // Attributes.
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const;
    int SetROP2(int mode);
    int GetROP2() const;
    int SetPolyFillMode(int mode);
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const;

    // Drawing, in logical units.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(const CPoint& p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(const CPoint& p) { return LineTo(p.x, p.y); }
    CPoint GetCurrentPosition() const;
    BOOL Polyline(const CPoint* points, int count);
    BOOL Polygon(const CPoint* points, int count);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(const CRect* r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(const CRect* r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Arc(const CRect* r, CPoint start, CPoint end);
    // A line from the current position to the arc's start, the arc, and the
    // current position at the arc's end.
    BOOL ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL ArcTo(const CRect* r, CPoint start, CPoint end);
    BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Chord(const CRect* r, CPoint start, CPoint end);
    BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Pie(const CRect* r, CPoint start, CPoint end);
    void FillRect(const CRect* rect, CBrush* brush);
    void FrameRect(const CRect* rect, CBrush* brush);
    BOOL FillRgn(CRgn* region, CBrush* brush);
    // Fills a region (logical units) with the brush in force.
    BOOL PaintRgn(CRgn* region);
    // A frame of width x height device pixels inside the region's edge.
    BOOL FrameRgn(CRgn* region, CBrush* brush, int width, int height);
    BOOL TextOut(int x, int y, const CString& text);
    BOOL TextOut(int x, int y, const CString& text, int count) { return TextOut(x, y, text.Left(count)); }
    // Width and cell height (ascent + descent) of the text in logical units.
    CSize GetTextExtent(const CString& text) const;
    // Paths: between BeginPath and EndPath texts, lines and polygons are
    // gathered into the path instead of being drawn; StrokePath then draws
    // the path's outline with the pen in force (text halos) and ends it.
    BOOL BeginPath();
    BOOL EndPath();
    BOOL StrokePath();
    BOOL AbortPath();
    BOOL BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop);
    // Copies with a constant source alpha (0 leaves the target as it was).
    BOOL AlphaBlend(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth, int srcHeight,
        BLENDFUNCTION blend);
    BOOL StretchBlt(
        int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth, int srcHeight, DWORD rop);

private:
    friend class CBitmap;
    struct Impl;
    BOOL Blend(
        int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth, int srcHeight, int alpha);
    void ForgetBitmap(CBitmap* bitmap);
    std::unique_ptr<Impl> m_impl;
    std::function<BOOL(const DEVMODE*)> m_reset;
};
