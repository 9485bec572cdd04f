/*
 * Paints a graph into a memory bitmap and copies the finished frame to the device. Init and
 * SetData fix the layout and the kind of each axis; Draw then sets scale and font height, draws
 * the grid and lays the series over it. Axis ranges are held as plain values, but positions handed
 * to the pixel functions for a logarithmic axis must already be decimal logarithms. nFontHeight
 * and nLegendY are working state: Draw sets both anew, DrawGrid takes its font height from the
 * first, and the series methods move the second on row by row, so drawing order is also legend
 * order.
 */
#include "liquefaction/GraphDraw.h"

#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "framework/Rgn.h"
#include "geometry/CommonFunc.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double kStop = 1e-9; // loops run while below the maximum plus this

CString LinearLabelX(double v) { return DoubleToShortStr(v); }
CString LinearLabelY(double v) { return TrimZeroStr(FormatDouble(v, 4)); }
CString LogLabel(double v) { return TrimZeroStr(FormatDouble(std::pow(10.0, v), 6)); }

// The minor grid values of the decade starting at 10^v: 10^v + k step up to
// the next decade, below the range maximum.
template <class Fn> void ForMinorGrid(double v, double max, Fn fn)
{
    // v is a logarithm while max is a plain axis value. For v = 0 and max = 100 the step is 1 and
    // fn gets the logarithms of 2, 3 up to 10; the tenth of a step lets 10 itself through in spite
    // of rounding.
    const double lo = std::pow(10.0, v);
    const double hi = std::pow(10.0, v + 1);
    const double step = (hi - lo) / 9;
    for (int k = 1;; ++k) {
        const double o = lo + k * step;
        if (!(o < hi + step / 10 && o < max))
            break;
        fn(std::log10(o));
    }
}

// Values of a linear axis; none when the pitch cannot advance.
template <class Fn> void ForLinear(double min, double max, double pitch, Fn fn)
{
    // Written as a negation so that a NaN pitch is turned away along with zero and negative ones,
    // which would keep the loop below from ending.
    if (!(pitch > 0))
        return;
    for (int i = 0;; ++i) {
        // Multiplying afresh keeps rounding errors from adding up. Some error remains: 6 * 0.1
        // comes out just above 0.6, and only kStop keeps that last value on an axis ending at 0.6.
        const double v = min + i * pitch;
        if (!(v < max + kStop))
            break;
        fn(v);
    }
}

// Decades of a logarithmic axis from log10 of its minimum.
template <class Fn> void ForDecades(double min, double max, Fn fn)
{
    // The bounds are plain values and the steps are whole decades counted from the minimum: 1 to
    // 100 gives v = 0, 1 and 2. A minimum of 0 counts as 1 and so starts at v = 0 too.
    const double lo = GraphLogBound(min);
    const double hi = GraphLogBound(max);
    for (int i = 0;; ++i) {
        const double v = lo + i * CGraphDraw::GetRegularPitch(lo);
        if (!(v < hi + kStop))
            break;
        fn(v);
    }
}

// Gives the decimal logarithm in out, or returns false and leaves out untouched for a blank or
// negative value. Zero becomes log10(1) = 0 if zeroAsOne is set and is refused otherwise.
bool LogPosition(double v, bool zeroAsOne, double& out)
{
    if (!IsValidValue(v))
        return false;
    if (v == 0 && zeroAsOne)
        v = 1;
    if (v <= 0)
        return false;
    out = std::log10(v);
    return true;
}

} // namespace

CGraphDraw::CGraphDraw() { Init(); }

CGraphDraw::~CGraphDraw() = default;

void CGraphDraw::Init()
{
    nMarginLeft = 44;
    // The right and bottom margins are negative because SetData adds all four to the frame's
    // edges.
    nMarginRight = -21;
    nMarginTop = 28;
    nMarginBottom = -32;
    nNameMode = 0;
    nLineWidth = 2;
    bMonochrome = 0;
    strTitle.Empty();
    rcFrame.SetRectEmpty();
    rcPlot.SetRectEmpty();
    strLabelX.Empty();
    strLabelY.Empty();
    strLabelX2.Empty();
    strLabelY2.Empty();
    nUser1 = 0;
    nLegendY = 0;
    nFontHeight = 0;
    dZoom = 1.0;
    ptOffset = CPoint(0, 0);
    nLogX = nLogY = 0;
    // Both second axes start hidden; their ranges and pitches are not reset here and keep what
    // they held.
    nLogX2 = nLogY2 = -1;
    nUser2 = 0;
    SetDefaultRange();
    bPrint = false;
    bReverseY = false;
}

void CGraphDraw::SetDefaultRange()
{
    SetRangeX(0, 10, 1);
    SetRangeY(0, 10, 1);
}

void CGraphDraw::SetRangeX(double min, double max, double pitch)
{
    dMinX = min;
    dMaxX = max;
    dPitchX = pitch;
}

void CGraphDraw::SetRangeY(double min, double max, double pitch)
{
    dMinY = min;
    dMaxY = max;
    dPitchY = pitch;
}

void CGraphDraw::SetData(int logX, int logY, const CString& labelX, const CString& labelY, CRect rect)
{
    nLogX = logX;
    nLogY = logY;
    strLabelX = labelX;
    strLabelY = labelY;
    rcFrame = rect;
    // With the margins from Init, a frame of 0, 0, 400, 300 gives the plot 44, 28, 379, 268.
    // Margins changed later have no effect until SetData runs again.
    rcPlot
        = CRect(rect.left + nMarginLeft, rect.top + nMarginTop, rect.right + nMarginRight, rect.bottom + nMarginBottom);
    // Second axes and the name mode go back to their defaults here, so a caller wanting others
    // must set them after this call.
    nLogX2 = nLogY2 = -1;
    nNameMode = 0;
}

long CGraphDraw::pixelX(double v, bool noClip) const
{
    return GraphAxisPixel(v, dMinX, dMaxX, nLogX, rcPlot.left, rcPlot.right, 1.0, noClip, false);
}

long CGraphDraw::pixelY(double v, bool noClip) const
{
    return GraphAxisPixel(v, dMinY, dMaxY, nLogY, rcPlot.bottom, rcPlot.top, 1.0, noClip, true);
}

long CGraphDraw::pixelX2(double v, bool noClip) const
{
    return GraphAxisPixel(v, dMinX2, dMaxX2, nLogX2, rcPlot.left, rcPlot.right, 1.0, noClip, false);
}

long CGraphDraw::pixelY2(double v, bool noClip) const
{
    return GraphAxisPixel(v, dMinY2, dMaxY2, nLogY2, rcPlot.bottom, rcPlot.top, 1.0, noClip, true);
}

// The negative height asks GDI for a character height without internal leading. The escapement is
// in tenths of a degree, and nFontHeight must be set first, since a height of 0 lets GDI pick its
// own.
void CGraphDraw::CreateGraphFont(CFont& font, int escapement) const
{
    font.CreateFont(-nFontHeight, 0, escapement, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0x11, CString(u"ＭＳ ゴシック"));
}

void CGraphDraw::Draw(CDC* pDC, const CGraphSeriesList& points, const CGraphSeriesList& lines,
    const CGraphSeriesList& guides, const CGraphSeriesList& marked)
{
    if (rcFrame.IsRectEmpty())
        return;
    CDC mem;
    mem.CreateCompatibleDC(pDC);
    // A clip region is given in device units, so the logical frame is converted before the region
    // is made.
    CRect frameDevice = rcFrame;
    pDC->LPtoDP(&frameDevice);
    CRgn frameRgn;
    frameRgn.CreateRectRgnIndirect(&frameDevice);
    pDC->SelectClipRgn(&frameRgn);
    CBitmap bitmap;
    // The bitmap reaches from the origin to the frame's right and bottom edges, so the frame keeps
    // its own coordinates in it and no offset is needed when copying. It is made from pDC because
    // a new memory context holds a monochrome bitmap. On failure nothing is drawn.
    if (!bitmap.CreateCompatibleBitmap(pDC, rcFrame.right, rcFrame.bottom)) {
        pDC->SelectClipRgn(nullptr);
        return;
    }
    CBitmap* oldBitmap = mem.SelectObject(&bitmap);
    const int oldMode = mem.SetMapMode(MM_ANISOTROPIC);
    mem.SetWindowOrg(0, 0);
    CBrush white(RGB(255, 255, 255));
    // The white fill comes before the zoom is set, while the units are still one to one, so it
    // covers the whole frame at any zoom.
    mem.FillRect(&rcFrame, &white);

    // Zoom and pan: the window shows 1 / dZoom of the frame around its
    // centre, moved by the pan offset.
    const int W = rcFrame.Width();
    const int H = rcFrame.Height();
    // dZoom is a divisor and must not be zero. A frame of 400 by 300 at zoom 2 gives a window of
    // 200 by 150, and stretching that over the full viewport doubles every length.
    const int w2 = RoundToInt(W / dZoom, 1e-13);
    const int h2 = RoundToInt(H / dZoom, 1e-13);
    const double sx = double(w2) / W;
    const double sy = double(std::abs(h2)) / H;
    CSize ext;
    int dx = 0;
    int dy = 0;
    int ox = 0;
    int oy = 0;
    // Rounding can make the two ratios differ slightly. The larger one is used for both
    // directions, so the picture keeps its proportions.
    if (sy >= sx) {
        ext = CSize(RoundToInt(W * sy, 1e-13), std::abs(h2));
        dx = (ext.cx - w2) / 2;
        ox = RoundToInt(rcFrame.left * sy, 1e-13);
        oy = RoundToInt(rcFrame.top * sy, 1e-13);
    } else {
        ext = CSize(w2, RoundToInt(H * sx, 1e-13));
        dy = (ext.cy - std::abs(h2)) / 2;
        ox = RoundToInt(rcFrame.left * sx, 1e-13);
        oy = RoundToInt(rcFrame.top * sx, 1e-13);
    }
    mem.SetWindowOrg(-(dx + ox + ptOffset.x), dy + oy - ptOffset.y);
    mem.SetWindowExt(ext);
    mem.SetViewportExt(W, H);

    // Integer steps from left to right: a frame 480 high gives 20 on screen, and in print 48 * 0
    // is avoided by dividing first, so 480 / 48 * 3 / 5 = 6, or 5 with bReverseY.
    nFontHeight = std::abs(H) / 24;
    if (bPrint)
        nFontHeight = bReverseY ? std::abs(H) / 48 / 2 : std::abs(H) / 48 * 3 / 5;
    CFont font;
    CreateGraphFont(font, 0);
    CFont* oldFont = mem.SelectObject(&font);
    const int oldBk = mem.SetBkMode(TRANSPARENT);

    DrawGrid(&mem);
    mem.SelectObject(&font);

    // The legend starts over on every call; without this the rows would wander further with each
    // repaint.
    nLegendY = rcPlot.top - pDC->GetTextExtent(CString(u"0")).cy;

    for (const CGraphSeries& s : lines)
        DrawLine(&mem, s, PS_SOLID, nLineWidth);
    for (const CGraphSeries& s : points)
        DrawPoint(&mem, s, false, 0);
    // The guides' attribute is a colour, which DrawLine would take for a pen style in monochrome
    // mode, so the mode is switched off for them and restored afterwards.
    const int monochrome = bMonochrome;
    bMonochrome = 0;
    // The width must stay 1, since GDI draws wider pens of this kind as solid lines.
    for (const CGraphSeries& s : guides)
        DrawLine(&mem, s, PS_DOT, 1);
    bMonochrome = monochrome;
    // Marked series come last and lie on top, the first in blue and the others in red.
    for (size_t i = 0; i < marked.size(); ++i)
        DrawPoint(&mem, marked[i], true, i == 0 ? RGB(0, 0, 255) : RGB(255, 0, 0));

    if (!strTitle.IsEmpty()) {
        const UINT oldAlign = mem.SetTextAlign(TA_LEFT | TA_BOTTOM);
        // The title is placed by axis values, not pixels: on a y range of 0 to 0.6 the value 0.55
        // lies about 92 percent up the plot.
        mem.TextOut(pixelX(2, false), pixelY(0.55, true), strTitle);
        mem.SetTextAlign(oldAlign);
    }

    mem.MoveTo(rcPlot.left, rcPlot.top);
    mem.LineTo(rcPlot.left, rcPlot.bottom);
    mem.LineTo(rcPlot.right, rcPlot.bottom);

    // The font and the bitmap are destroyed before the memory context, so each must be deselected
    // first.
    if (oldFont)
        mem.SelectObject(oldFont);
    mem.SetBkMode(oldBk);
    pDC->SelectClipRgn(nullptr);
    // BitBlt reads the source in the memory context's logical units, so the zoom has to be undone
    // before the copy.
    mem.SetWindowOrg(0, 0);
    mem.SetMapMode(oldMode);
    pDC->BitBlt(rcFrame.left, rcFrame.top, W, H, &mem, rcFrame.left, rcFrame.top, SRCCOPY);
    if (oldBitmap)
        mem.SelectObject(oldBitmap);
}

void CGraphDraw::DrawGrid(CDC* pDC)
{
    const int h = pDC->GetTextExtent(CString(u"0")).cy;
    // Sign of the upward direction on the y axis: B - c * h / 2 lies half a text height below the
    // plot whichever way y grows.
    const int c = bReverseY ? 1 : -1;
    const int L = rcPlot.left;
    const int T = rcPlot.top;
    const int R = rcPlot.right;
    const int B = rcPlot.bottom;
    const int cx = (L + R) / 2;
    const int cy = (T + B) / 2;

    CPen tickPen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen gridPen(PS_SOLID, 1, RGB(200, 200, 200));
    CFont labelFont;
    CreateGraphFont(labelFont, 0);
    CFont titleFont;
    // A quarter turn makes the title read upward; the angle is turned the other way round when
    // logical y grows upward.
    CreateGraphFont(titleFont, bReverseY ? 2700 : 900);
    CPen* oldPen = pDC->SelectObject(&tickPen);
    CFont* oldFont = pDC->SelectObject(&labelFont);
    const UINT oldAlign = pDC->SetTextAlign(TA_CENTER | TA_TOP);

    auto line = [&](CPen& pen, int x1, int y1, int x2, int y2) {
        pDC->SelectObject(&pen);
        pDC->MoveTo(x1, y1);
        pDC->LineTo(x2, y2);
    };
    auto text = [&](UINT align, int x, int y, const CString& s) {
        pDC->SetTextAlign(align);
        pDC->TextOut(x, y, s);
    };

    // Bottom x axis.
    if (nLogX == 1) {
        ForDecades(dMinX, dMaxX, [&](double v) {
            // Grid lines are drawn before the decade's tick and label, so the black tick stays on
            // top of the grey.
            ForMinorGrid(v, dMaxX, [&](double lv) {
                const int px = pixelX(lv, false);
                line(gridPen, px, T, px, B);
            });
            const int px = pixelX(v, false);
            line(tickPen, px, B, px, B + c * h / 2);
            text(TA_CENTER | TA_TOP, px, B - c * h / 2, LogLabel(v));
        });
    } else {
        ForLinear(dMinX, dMaxX, dPitchX, [&](double v) {
            const int px = pixelX(v, false);
            line(tickPen, px, B, px, B + h / 2);
            line(gridPen, px, B, px, T);
            text(TA_CENTER | TA_TOP, px, B - c * h / 2, LinearLabelX(v));
        });
    }
    text(TA_CENTER | TA_TOP, cx, B - 2 * c * h, strLabelX);

    // Left y axis.
    if (nLogY == 1) {
        ForDecades(dMinY, dMaxY, [&](double v) {
            ForMinorGrid(v, dMaxY, [&](double lv) {
                const int py = pixelY(lv, false);
                line(gridPen, L, py, R, py);
            });
            const int py = pixelY(v, false);
            line(tickPen, L, py, L - h / 2, py);
            text(TA_RIGHT | TA_BOTTOM, L, py - c * h / 2, LogLabel(v));
        });
    } else if (dPitchY != 0) {
        ForLinear(dMinY, dMaxY, dPitchY, [&](double v) {
            const int py = pixelY(v, false);
            line(tickPen, L, py, L - h / 2, py);
            line(gridPen, L, py, R, py);
            text(TA_RIGHT | TA_BOTTOM, L - h / 2, py - c * h / 2, LinearLabelY(v));
        });
    }
    pDC->SelectObject(&titleFont);
    // With h = 12 the logarithmic case puts the title 42 units left of the axis, just inside the
    // default left margin of 44.
    text(TA_CENTER | TA_TOP, nLogY == 1 ? L - int(3.5 * h) : rcFrame.left, cy, strLabelY);
    pDC->SelectObject(&labelFont);

    // Top x axis.
    if (nLogX2 == 1) {
        ForDecades(dMinX2, dMaxX2, [&](double v) {
            ForMinorGrid(v, dMaxX2, [&](double lv) {
                const int px = pixelX2(lv, false);
                line(gridPen, px, T, px, B);
            });
            const int px = pixelX2(v, false);
            line(tickPen, px, T, px, T + c * h / 2);
            // With h = 12 and y growing downward the label's top is 18 above the plot, so its foot
            // ends 6 above, level with the tip of the tick.
            text(TA_CENTER | TA_TOP, px, T + int(1.5 * c * h), LogLabel(v));
        });
        text(TA_CENTER | TA_TOP, cx, T + int(2.5 * c * h), strLabelX2);
    } else if (nLogX2 == 0) {
        ForLinear(dMinX2, dMaxX2, dPitchX2, [&](double v) {
            const int px = pixelX2(v, false);
            line(tickPen, px, T, px, T + c * h / 2);
            line(gridPen, px, T, px, T + c * (T - B));
            text(TA_CENTER | TA_TOP, px, T + int(1.5 * c * h), LinearLabelX(v));
        });
        text(TA_CENTER | TA_TOP, cx, T + 2 * c * h, strLabelX2);
    }

    // Right y axis.
    if (nLogY2 == 1) {
        ForDecades(dMinY2, dMaxY2, [&](double v) {
            ForMinorGrid(v, dMaxY2, [&](double lv) {
                const int py = pixelY2(lv, false);
                line(gridPen, L, py, R, py);
            });
            const int py = pixelY2(v, false);
            line(tickPen, R, py, R + h / 2, py);
            text(TA_CENTER | TA_BOTTOM, R + int(h / 1.5), py - c * h / 2, LogLabel(v));
        });
    } else if (nLogY2 == 0 && dPitchY2 != 0) {
        ForLinear(dMinY2, dMaxY2, dPitchY2, [&](double v) {
            const int py = pixelY2(v, false);
            line(tickPen, R, py, R - h / 2, py);
            line(gridPen, R, py, L, py);
            text(TA_CENTER | TA_BOTTOM, R + h / 2, py + c * h / 2, LinearLabelY(v));
        });
    }
    if (nLogY2 != -1) {
        pDC->SelectObject(&titleFont);
        text(TA_CENTER | TA_TOP, R + 2 * h, cy, strLabelY2);
    }

    // The pens and fonts are local, and GDI objects must not be destroyed while still selected.
    if (oldPen)
        pDC->SelectObject(oldPen);
    if (oldFont)
        pDC->SelectObject(oldFont);
    pDC->SetTextAlign(oldAlign);
}

void CGraphDraw::DrawPoint(CDC* pDC, const CGraphSeries& series, bool marked, long colour)
{
    const int c = bReverseY ? 1 : -1;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush brush(marked ? COLORREF(colour) : RGB(255, 255, 255));
    CPen* oldPen = pDC->SelectObject(&pen);
    CBrush* oldBrush = pDC->SelectObject(&brush);
    const UINT oldAlign = pDC->GetTextAlign();
    // Cuts marks off at the plot's edge; the legend below needs this clip lifted again.
    pDC->IntersectClipRect(&rcPlot);

    const CSize cell = pDC->GetTextExtent(CString(u"0"));
    const int w = cell.cx;
    const int h = cell.cy;
    const int s = marked ? h / 2 : h / 3;
    const int type = int(series.dwAttr);

    for (const CDPoint& p : series.aPoint) {
        double vx = p.x;
        double vy = p.y;
        if (nLogX == 1) {
            if (!IsValidValue(vx))
                continue;
            // Validity is asked of the plain value before its logarithm replaces it. Zero is then
            // plotted at the place of 1.
            vx = GraphLogBound(vx);
        }
        if (nLogY == 1) {
            if (!IsValidValue(vy))
                continue;
            vy = GraphLogBound(vy);
        }
        if (!IsValidValue(vx) || !IsValidValue(vy))
            continue;
        // On a linear axis a point out of range keeps its true position and is clipped away; on a
        // logarithmic one it is clamped to the edge and stays visible.
        const int x = pixelX(vx, nLogX != 1);
        const int y = pixelY(vy, nLogY != 1);
        drawMark(pDC, type, x, y, s);
        if (marked) {
            // The name needs its length plus two character widths to the right of the point. With
            // w = 6, four letters and a right edge of 379, x must be below 343; otherwise the name
            // is set flush right.
            if (x + w + (series.strName.GetLength() + 1) * w < rcPlot.right) {
                pDC->SetTextAlign(TA_LEFT | TA_BOTTOM);
                pDC->TextOut(x + w, y - h / 2, series.strName);
            } else {
                pDC->SetTextAlign(TA_RIGHT | TA_BOTTOM);
                pDC->TextOut(rcPlot.right - w, y - h / 2, series.strName);
            }
        }
    }

    // Intersecting can only shrink a clip region, so it is cleared before being widened to the
    // frame.
    pDC->SelectClipRgn(nullptr);
    pDC->IntersectClipRect(&rcFrame);
    if (!marked && nNameMode == 0) {
        if (!series.strName.IsEmpty())
            nLegendY -= c * 2 * h;
        const int centre = (rcPlot.left + rcPlot.right) / 2;
        drawMark(pDC, type, centre, nLegendY + h / 2, s);
        pDC->SetTextAlign(TA_LEFT | TA_TOP);
        pDC->TextOut(centre + 4 * s, nLegendY, series.strName);
    }

    pDC->SetTextAlign(oldAlign);
    if (oldPen)
        pDC->SelectObject(oldPen);
    if (oldBrush)
        pDC->SelectObject(oldBrush);
}

// Draws with the pen and brush already selected: 2 is a square, 3 a triangle, any other type a
// circle. For a triangle of size 4 the apex is 4 above the centre and the base corners 4 to each
// side and 2 below.
void CGraphDraw::drawMark(CDC* pDC, int type, int x, int y, double size)
{
    const int r = int(size);
    if (type == 2) {
        pDC->Rectangle(x - r, y - r, x + r, y + r);
    } else if (type == 3) {
        const int dx = int(std::sqrt(3.0) * 1.2 * size / 2);
        const int dy = int(1.2 * size / 2);
        const CPoint corners[3] = {CPoint(x, y - r), CPoint(x - dx, y + dy), CPoint(x + dx, y + dy)};
        pDC->Polygon(corners, 3);
    } else {
        pDC->Ellipse(x - r, y - r, x + r, y + r);
    }
}

void CGraphDraw::DrawLine(CDC* pDC, const CGraphSeries& series, int penStyle, int penWidth)
{
    const int c = bReverseY ? 1 : -1;
    const COLORREF attr = COLORREF(series.dwAttr);
    CPen pen;
    // The attribute has two meanings: a pen style for a black line in monochrome mode, otherwise
    // the line's colour with the style taken from the argument.
    if (bMonochrome)
        pen.CreatePen(int(series.dwAttr), penWidth, RGB(0, 0, 0));
    else
        pen.CreatePen(penStyle, penWidth, attr);
    CBrush brush(attr);
    CPen* oldPen = pDC->SelectObject(&pen);
    CBrush* oldBrush = pDC->SelectObject(&brush);
    const UINT oldAlign = pDC->GetTextAlign();
    pDC->IntersectClipRect(&rcPlot);

    const CSize cell = pDC->GetTextExtent(CString(u"0"));
    const int w = cell.cx;
    const int h = cell.cy;

    // Without a valid range there are no positions, so only the name is drawn.
    if (IsValidValue(dMinX) && IsValidValue(dMaxX) && IsValidValue(dMinY) && IsValidValue(dMaxY)) {
        // A blank point, or one without a place on a logarithmic axis,
        // breaks the line.
        bool down = false;
        for (const CDPoint& p : series.aPoint) {
            double vx = p.x;
            double vy = p.y;
            bool ok = IsValidValue(vx) && IsValidValue(vy);
            if (ok && nLogX == 1)
                ok = LogPosition(p.x, true, vx);
            // A zero y has no place on a logarithmic axis: for 5, 0, 7 the zero lifts the pen and
            // the 7 only moves it, so no segment is drawn.
            if (ok && nLogY == 1)
                ok = LogPosition(p.y, false, vy);
            if (!ok) {
                down = false;
                continue;
            }
            // x is held at the plot's edges, while a linear y may run past them, so that steep
            // segments keep their slope and are cut by the clip region.
            const int x = pixelX(vx, false);
            const int y = pixelY(vy, nLogY != 1);
            if (down)
                pDC->LineTo(x, y);
            else
                pDC->MoveTo(x, y);
            down = true;
        }
    }

    pDC->SelectClipRgn(nullptr);
    pDC->IntersectClipRect(&rcFrame);
    if (!series.strName.IsEmpty()) {
        if (nNameMode == 0) {
            nLegendY -= c * 2 * h;
            // With h = 12 the sample bar is 12 wide and runs from 4 to 7 below the row's top, and
            // the name starts 12 right of the centre.
            const int q = h / 4;
            const int centre = (rcPlot.left + rcPlot.right) / 2;
            const double m = nLegendY + h / 2;
            pDC->Rectangle(centre - h / 2, int(m - q / 2.0), centre + h / 2, int(m + q / 2.0));
            pDC->SetTextAlign(TA_LEFT | TA_TOP);
            pDC->TextOut(centre + 4 * q, nLegendY, series.strName);
        } else if (nNameMode == 1 && !series.aPoint.empty()) {
            const CDPoint& last = series.aPoint.back();
            if (last.IsValid()) {
                pDC->SetTextAlign(TA_LEFT | TA_BOTTOM);
                // The name stands above the line's last point, starting one character to its left;
                // the wider clip lets it run beyond the plot.
                pDC->TextOut(pixelX(last.x, false) - w, pixelY(last.y, true), series.strName);
            }
        }
    }

    pDC->SetTextAlign(oldAlign);
    if (oldPen)
        pDC->SelectObject(oldPen);
    if (oldBrush)
        pDC->SelectObject(oldBrush);
}
