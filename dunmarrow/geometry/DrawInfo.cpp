#include "geometry/DrawInfo.h"

#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "geometry/CommonFunc.h"

#include <cmath>

namespace {

// Logical units an inch of the context's mapping; 0 for pixels. An
// anisotropic mapping is the print layout's page in twips, as the preview
// maps it onto its window.
double LogicalPerInch(const CDC& dc)
{
    switch (dc.GetMapMode()) {
    case MM_TWIPS:
    case MM_ANISOTROPIC:
        return 1440;
    case MM_HIMETRIC:
        return 2540;
    case MM_LOMETRIC:
        return 254;
    default:
        return 0;
    }
}

} // namespace

CDrawInfo::CDrawInfo()
{
    // Until the first BeginDraw the conversions work at 96 dpi.
    SetFactors();
}

CDrawInfo::CDrawInfo(const CDrawInfo& other) { *this = other; }

CDrawInfo& CDrawInfo::operator=(const CDrawInfo& other)
{
    if (this == &other)
        return *this;
    _mode = other._mode;
    _targetDC = other._targetDC;
    _drawDC = other._drawDC;
    _bitmap = other._bitmap;
    _oldBitmap = other._oldBitmap;
    _rect = other._rect;
    _logicalRect = other._logicalRect;
    _dpiX = other._dpiX;
    _dpiY = other._dpiY;
    _ratioX = other._ratioX;
    _ratioY = other._ratioY;
    _pxPerPoint = other._pxPerPoint;
    _pxPerMmX = other._pxPerMmX;
    _pxPerMmY = other._pxPerMmY;
    _originD = other._originD;
    _originLX = other._originLX;
    _originLY = other._originLY;
    _scale = other._scale;
    _scroll = other._scroll;
    _dragPoint = other._dragPoint;
    return *this;
}

CDrawInfo::~CDrawInfo() = default;

int CDrawInfo::ConvX(double x) const { return RoundToInt((x - _originLX) / _scale * _pxPerMmX, 0.5) + _originD.x; }
int CDrawInfo::ConvY(double y) const { return RoundToInt((y - _originLY) / _scale * _pxPerMmY, 0.5) + _originD.y; }
double CDrawInfo::ReconvX(int px) const { return (px - _originD.x) / _pxPerMmX * _scale + _originLX; }
double CDrawInfo::ReconvY(int py) const { return (py - _originD.y) / _pxPerMmY * _scale + _originLY; }
int CDrawInfo::ConvDX(double len) const { return RoundToInt(len / _scale * _pxPerMmX, 0.5); }
int CDrawInfo::ConvDY(double len) const { return RoundToInt(len / _scale * _pxPerMmY, 0.5); }
double CDrawInfo::ReconvDX(int d) const { return d / _pxPerMmX * _scale; }
double CDrawInfo::ReconvDY(int d) const { return d / _pxPerMmY * _scale; }
int CDrawInfo::ConvH(double mm) const { return RoundToInt(mm * _pxPerMmX, 0.5); }
int CDrawInfo::ConvV(double mm) const { return RoundToInt(mm * _pxPerMmY, 0.5); }
double CDrawInfo::ReconvH(int d) const { return d / _pxPerMmX; }
double CDrawInfo::ReconvV(int d) const { return d / _pxPerMmY; }
int CDrawInfo::FontPoint(double pt) const { return RoundToInt(pt * _pxPerPoint, 0.5); }
double CDrawInfo::CadFontSize(double pt) const { return RoundToPitch(pt * _pxPerPoint / _pxPerMmX, 0.5); }

void CDrawInfo::SetFactors()
{
    _pxPerPoint = 20.0 / (1440.0 / _dpiX);
    _pxPerMmX = _dpiX / 2540.0 * 100.0;
    _pxPerMmY = -_dpiY / 2540.0 * 100.0;
}

void CDrawInfo::BeginDraw()
{
    if (_mode == 1) {
        BeginPrint();
    } else if (_mode == 2) {
        _drawDC = _targetDC;
        if (!_drawDC)
            return;
        _logicalRect.InflateRect(-50, 50);
        _rect = _logicalRect;
        _drawDC->LPtoDP(&_rect);
        _drawDC->SetMapMode(MM_TEXT);
        _dpiX = _dpiY = 108;
    } else {
        if (!_drawDC)
            return;
        _dpiX = _drawDC->GetDeviceCaps(LOGPIXELSX);
        _dpiY = _drawDC->GetDeviceCaps(LOGPIXELSY);
    }
    if (_drawDC)
        _drawDC->IntersectClipRect(&_rect);
    SetFactors();
    _originD = _rect.CenterPoint();
}

void CDrawInfo::BeginPrint()
{
    if (!_targetDC)
        return;
    m_memDC = std::make_unique<CDC>();
    m_memDC->CreateCompatibleDC(_targetDC);
    _drawDC = m_memDC.get();
    m_memBitmap = std::make_unique<CBitmap>();
    _bitmap = m_memBitmap.get();
    _oldBitmap = nullptr;

    _rect = _logicalRect;
    _targetDC->LPtoDP(&_rect);
    // The target's pixels an inch where the figure lands: the device's own
    // on paper, but a preview shows the page shrunk to its window, and a
    // raster made for the device's resolution would come out larger than
    // the scale it was drawn at.
    double deviceX = _targetDC->GetDeviceCaps(LOGPIXELSX);
    double deviceY = _targetDC->GetDeviceCaps(LOGPIXELSY);
    // On paper the frame's pixels only round the device's own resolution,
    // which stays exact; a page shown shrunk differs from it by far more.
    if (const double perInch = LogicalPerInch(*_targetDC); perInch > 0) {
        const auto shown = [perInch](double device, int pixels, int logical) {
            if (logical == 0)
                return device;
            const double r = std::abs(double(pixels) / logical) * perInch;
            return std::abs(r - device) > 0.01 * device ? r : device;
        };
        deviceX = shown(deviceX, _rect.Width(), _logicalRect.Width());
        deviceY = shown(deviceY, _rect.Height(), _logicalRect.Height());
    }
    int w = 0;
    int h = 0;
    // The finest raster that can be had, from 600 dpi down to 180 dpi.
    for (int i = 0; i < 8; ++i) {
        const int r = 600 - 60 * i;
        _dpiX = _dpiY = r;
        _ratioX = deviceX / r;
        _ratioY = deviceY / r;
        w = int(_rect.Width() / _ratioX);
        h = int(_rect.Height() / _ratioY);
        if (_bitmap->CreateCompatibleBitmap(_targetDC, w, h)) {
            _oldBitmap = _drawDC->SelectObject(_bitmap);
            break;
        }
    }
    _rect = CRect(0, 0, w, h);
}

void CDrawInfo::EndDraw()
{
    if (_mode == 1)
        EndPrint();
    else if (_mode == 2 && _drawDC)
        _drawDC->SetMapMode(MM_TWIPS);
    _drawDC = nullptr;
}

void CDrawInfo::EndPrint()
{
    if (_targetDC && _drawDC) {
        CRect frame = _logicalRect;
        _targetDC->LPtoDP(&frame);
        // The copy goes to the frame's device pixels: no origin of the
        // page's mapping may shift it (the preview's page has one), and the
        // page keeps its mapping for what is drawn after the figure.
        const int saved = _targetDC->SaveDC();
        _targetDC->SetMapMode(MM_TEXT);
        _targetDC->SetWindowOrg(0, 0);
        _targetDC->SetViewportOrg(0, 0);
        _targetDC->StretchBlt(
            frame.left, frame.top, frame.Width(), frame.Height(), _drawDC, 0, 0, _rect.right, _rect.bottom, SRCCOPY);
        _targetDC->RestoreDC(saved);
    }
    if (_drawDC && _oldBitmap)
        _drawDC->SelectObject(_oldBitmap);
    // Only the pass that made the memory context frees it.
    if (m_memDC && _drawDC == m_memDC.get()) {
        m_memBitmap.reset();
        m_memDC.reset();
    }
    _targetDC = nullptr;
    _drawDC = nullptr;
    _bitmap = nullptr;
    _oldBitmap = nullptr;
}
