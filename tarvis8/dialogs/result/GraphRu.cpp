/*
 * Draws the slice division with its slip line in the upper half of a rectangle and, except for the
 * residential-land case, the resistance Ru along the slip in the lower half. SetDrawArea must come
 * first, since the drawing methods take the rectangle and device context from it. The entry points
 * differ in where the slices come from and which calculation runs; they meet in DrawBoth, which
 * calculates, calls Layout to set the scales and then draws. X, Y and R read those shared scales,
 * and the lower figure is reached by moving m_y0.
 */
#include "dialogs/result/GraphRu.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

CString GraphRuNumber(double value, int decimals)
{
    CString text;
    text.Format(u"%.*lf", decimals, value);
    return text;
}

} // namespace

// The device context is kept as a pointer and used by the later draw call, so it must still exist
// then. On a page with y upward, top may be greater than bottom; the signed differences in Layout
// carry that.
void CGraphRu::SetDrawArea(int left, int top, int right, int bottom, CDC* dc)
{
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
    m_pDC = dc;
}

// Rounds range / n down to a table value, so an axis gets at least about n steps. A range of 33
// with n 8 gives 4.125, which lies between 2 and 5, so the step is 2. Anything up to 0.02, zero
// and negative ranges included, gives 0.01.
double CGraphRu::NiceStep(double range, int n)
{
    static const double table[]
        = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
    const double c = n > 0 ? range / n : range;
    constexpr int count = int(std::size(table));
    if (c <= table[count - 1]) {
        for (int i = 0; i + 1 < count; ++i)
            if (c <= table[i + 1])
                return table[i];
        return table[count - 2];
    }
    double s = 10000;
    for (int i = 0; i < 10000; ++i) {
        if (2 * s >= c)
            return s;
        if (5 * s >= c)
            return 2 * s;
        s *= 10;
        if (c <= s)
            return s;
    }
    return s;
}

// The result is the smallest count of decimals whose last place is no larger than the step: 2
// needs none, 0.5 one and 0.02 two. A step of zero matches nothing and gives 0.
int CGraphRu::StepDecimals(double step)
{
    for (int i = 0; i < 20; ++i)
        if (std::pow(10.0, -i) <= step)
            return i;
    return 0;
}

// X, Y and R hold only after Layout. The product is truncated before the origin is added, so the
// same value gives the same pixel wherever it is drawn, and joined lines meet.
int CGraphRu::X(double x) const { return int((x - m_rectL) * m_s) + m_x0; }

// m_ySign is 1 where device y grows downward and -1 on a y-up page, so a greater height goes up on
// both.
int CGraphRu::Y(double y) const { return m_y0 - int((y - m_rectB) * m_s * m_ySign); }

// Ru has a scale of its own, with m_ruMin lying on m_y0.
int CGraphRu::R(double ru) const { return m_y0 - int((ru - m_ruMin) * m_sR * m_ySign); }

void CGraphRu::Draw(arn::CCalcDriver* driver) { DrawOwnSlices(driver, Source::Driver); }

// The caller's slices are used as given, so no calculation object or slice list is created here.
void CGraphRu::DrawTansui(arn::CCalcDriver* driver, arn::CSliceList* list)
{
    if (driver && list && driver->GetCase())
        DrawBoth(*driver, *list, Source::Given);
}

void CGraphRu::DrawTakuchi(arn::CCalcDriver* driver) { DrawOwnSlices(driver, Source::Takuchi); }

// The calculation object is created only when the driver has none yet. If that or the slice list
// fails, nothing is drawn, not even the white background.
void CGraphRu::DrawOwnSlices(arn::CCalcDriver* driver, Source source)
{
    if (!driver || !driver->GetCase())
        return;
    if (!driver->GetCalc() && !driver->CreateCalc(*driver->GetCase()))
        return;
    if (arn::CSliceList* list = driver->CreateSliceList())
        DrawBoth(*driver, *list, source);
}

void CGraphRu::DrawBoth(arn::CCalcDriver& driver, arn::CSliceList& list, Source source)
{
    if (!m_pDC)
        return;
    CDC& dc = *m_pDC;
    const int mapMode = dc.GetMapMode();
    const int saved = dc.SaveDC();
    // The corners are sorted because top exceeds bottom on a y-up page. The clip ends with
    // RestoreDC.
    dc.IntersectClipRect(
        std::min(m_left, m_right), std::min(m_top, m_bottom), std::max(m_left, m_right), std::max(m_top, m_bottom));
    CGdiObject* oldBrush = dc.SelectStockObject(WHITE_BRUSH);
    // The print sizes are in twips; a picture for a page takes them at its
    // resolution there.
    constexpr int kPrintU = 200, kPrintM = 35, kTwipsPerInch = 1440;
    if (mapMode == MM_TEXT) {
        dc.Rectangle(m_left, m_top, m_right, m_bottom);
        m_ySign = 1.0;
        // At 600 dpi the text height is 200 * 600 / 1440 = 83 pixels and the marker half-width 14.
        // Without a resolution, the screen sizes of 12 and 2 apply.
        m_u = m_pictureDpi > 0 ? kPrintU * m_pictureDpi / kTwipsPerInch : 12;
        m_m = m_pictureDpi > 0 ? std::max(2, kPrintM * m_pictureDpi / kTwipsPerInch) : 2;
    } else {
        m_ySign = -1.0;
        m_u = kPrintU;
        m_m = kPrintM;
    }
    const int oldBk = dc.SetBkMode(TRANSPARENT);

    // Fs and Pr of the state drawn, the seismic Fs giving the seismic Ru.
    arn::CCase& c = *driver.GetCase();
    // The residential-land figure takes the seismic Fs of the result.
    const int quake = c.GetQuake();
    double fs = -9e32, fsq = -9e32;
    int status = arn::kCalcOk;
    if (source == Source::Takuchi) {
        c.SetQuake(2);
        status = driver.KeisanFs(fs, fsq, &list);
        m_fsRu = fsq;
    } else {
        c.SetQuake(m_bQuake ? 1 : 0);
        const double pfsq = m_bQuake ? c.m_PFs[1] : -9e32;
        status = source == Source::Given ? driver.KeisanFsPrOnList(fs, fsq, m_prN, m_prQ, c.m_PFs[0], pfsq, list)
                                         : driver.KeisanFsPr(fs, fsq, m_prN, m_prQ, c.m_PFs[0], pfsq, &list);
        m_fsRu = m_bQuake ? fsq : fs;
    }
    c.SetQuake(quake);
    // An empty list must not pass, since DrawSlipLine takes the first and last slice unchecked. On
    // failure only what was drawn so far remains.
    if (status == arn::kCalcOk && list.GetSize() > 0) {
        double min = 0, max = 0;
        driver.GetMinMaxRu(list, m_bQuake, m_fsRu, min, max);
        // A tenth of the spread is added at the top, and below as well when values are negative:
        // -20 to 80 becomes -30 to 90. A minimum from -0.0001 upward puts the lower end at 0, so
        // the zero line stays on the plot.
        m_ruMax = max + (max - min) * 0.1;
        m_ruMin = min >= -0.0001 ? 0.0 : min - (max - min) * 0.1;
        Layout(list);
        DrawSliceFigure(list);
        if (source != Source::Takuchi) {
            // Moving the origin by half the rectangle is all that puts the second figure in the
            // lower half. From here on Y would give heights in the wrong half, so DrawRuFigure
            // places its heights with R.
            m_y0 += (m_bottom - m_top) / 2;
            DrawRuFigure(driver, list);
        }
    }
    dc.SetBkMode(oldBk);
    if (oldBrush)
        dc.SelectObject(oldBrush);
    dc.RestoreDC(saved);
    dc.SetMapMode(mapMode);
}

// Needs m_u, m_ySign and the Ru range from DrawBoth. The order inside matters too: the step and
// its decimals determine the labels, their measured length enters TitleDrop, and that sets the
// plot height from which both scales follow.
void CGraphRu::Layout(arn::CSliceList& list)
{
    m_W = list.GetTotalWidth() * 1.1;
    m_H = list.GetTotalHight() * 1.1;
    list.GetRect(m_rectL, m_rectT, m_rectR, m_rectB);
    const int u = m_u;
    const int cx = m_right - m_left;
    const int cy = m_bottom - m_top;
    m_step = NiceStep(m_W, 8);
    m_decimals = StepDecimals(m_step);
    m_stepRu = NiceStep(m_ruMax - m_ruMin, 5);
    m_decimalsRu = StepDecimals(m_stepRu);
    m_xLabelLength = XLabelLength();
    // Five text heights are kept free at the left for the y labels and ticks.
    m_plotW = std::abs(cx) - 5 * u;
    // Each half keeps below its x axis the room its ticks, turned labels
    // and title take, however long the labels are.
    m_plotH = std::abs(cy) / 2 - TitleDrop() - u / 2;
    m_plotW = int(m_plotW * 0.95);
    m_plotH = int(m_plotH * 0.95);
    // One scale serves both directions, the smaller of the two, so the slope keeps its true
    // proportions and fits. An extent of zero falls back to 1 to avoid a division by zero.
    m_s = (m_W > 0 && m_H > 0) ? std::min(m_plotW / m_W, m_plotH / m_H) : 1.0;
    m_sR = m_ruMax > m_ruMin ? m_plotH / (m_ruMax - m_ruMin) : 1.0;
    // Half the spare width goes on each side, after the label strip. For a width of 800, u 12 and
    // a figure 703 wide, the origin is (800 + 60 - 703) / 2 = 78 from the left.
    m_x0 = m_left + (cx + 5 * u - int(m_W * m_s)) / 2;
    m_y0 = m_top + int(m_ySign * m_plotH);
}

// XLabelLength measures with this font and DrawXTicks draws with it, so the room reserved fits the
// labels. The escapement changes sign with the y direction.
void CGraphRu::CreateXLabelFont(CFont& font) const
{
    font.CreateFont(m_u, m_u / 2, int(900 * m_ySign), 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, CString(u"MS Gothic"));
}

// Measures the labels up to the full end of the axis, a little further than DrawXTicks draws them,
// and the "X(m)" text too. Since the labels are turned, their length is the height they need below
// the axis.
int CGraphRu::XLabelLength()
{
    CDC& dc = *m_pDC;
    CFont font;
    CreateXLabelFont(font);
    CFont* old = dc.SelectObject(&font);
    int longest = dc.GetTextExtent(CString(u"X(m)")).cx;
    if (m_step > 0)
        for (double v = (std::trunc(m_rectL / m_step) + 1) * m_step; v < m_rectL + m_W; v += m_step)
            longest = std::max(longest, int(dc.GetTextExtent(GraphRuNumber(v, m_decimals)).cx));
    dc.SelectObject(old);
    return longest;
}

// The labels start 3u/4 below the axis, clear of the u/2 ticks; the title
// follows a quarter of a text height under the longest of them.
int CGraphRu::TitleDrop() const { return 3 * (m_u / 4) + m_xLabelLength + m_u / 4 + 6 * m_u / 5; }

// axisY is the device height of the figure's x axis. TitleDrop is the same distance that Layout
// reserved, so a change to one placement must go through it.
void CGraphRu::DrawTitle(const char16_t* title, int axisY)
{
    CDC& dc = *m_pDC;
    const int u = m_u;
    CFont font;
    font.CreateFont(6 * u / 5, 6 * u / 10, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, CString(u"MS Gothic"));
    CFont* old = dc.SelectObject(&font);
    const UINT align = dc.SetTextAlign(TA_CENTER | TA_BASELINE);
    dc.TextOut(X(m_rectL + m_W / 2), axisY + int(TitleDrop() * m_ySign), CString(title));
    dc.SetTextAlign(align);
    dc.SelectObject(old);
}

void CGraphRu::DrawXTicks(int axisY)
{
    CDC& dc = *m_pDC;
    const int u = m_u;
    CFont font;
    CreateXLabelFont(font);
    CFont* old = dc.SelectObject(&font);
    // The labels run from 3u/4 below the axis away from it: turned up on
    // the screen they end at the reference point, turned down on a y-up
    // page (the escapement follows the sign) they begin there. Their glyphs
    // stand on the side of the baseline the turn gives them, so the
    // baseline moves to the other side of the tick on a page.
    const bool page = m_ySign < 0;
    const UINT align = dc.SetTextAlign((page ? TA_LEFT : TA_RIGHT) | TA_BASELINE);
    const int labelY = axisY + int(3 * (u / 4) * m_ySign);
    // The turned labels stand a text height wide: the last one keeps two
    // of them clear of the end, where "X(m)" stands.
    for (double v = (std::trunc(m_rectL / m_step) + 1) * m_step; v < m_rectL + m_W - 2 * u / m_s; v += m_step) {
        // The ticks start at a multiple of the step inside the axis: a left end of 12.5 with a
        // step of 2 gives 14 first.
        dc.MoveTo(X(v), axisY);
        dc.LineTo(X(v), axisY + int((u / 2) * m_ySign));
        dc.TextOut(X(v) + int((u / 2) * m_ySign), labelY, GraphRuNumber(v, m_decimals));
    }
    dc.TextOut(X(m_rectL + m_W) - u / 4 - (page ? 3 * u / 4 : 0), labelY, CString(u"X(m)"));
    dc.SetTextAlign(align);
    dc.SelectObject(old);
}

void CGraphRu::DrawSliceFigure(const arn::CSliceList& list)
{
    CDC& dc = *m_pDC;
    const int u = m_u;
    const int axisY = Y(m_rectB);
    const int axisX = X(m_rectL);
    dc.MoveTo(axisX, Y(m_rectB + m_H));
    dc.LineTo(axisX, axisY);
    dc.LineTo(X(m_rectL + m_W), axisY);
    DrawTitle(u"スライス分割図", axisY);
    DrawXTicks(axisY);

    CFont font;
    font.CreateFont(u, u / 2, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH, CString(u"MS Gothic"));
    CFont* old = dc.SelectObject(&font);
    const UINT align = dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
    // The first tick is the lowest step value at or above the bottom, so
    // that 0 and the negative heights of a slip below datum are labelled
    // (a -0 start would print as "-0").
    double first = std::ceil(m_rectB / m_step - 1e-9);
    // A bottom of -0.5 with a step of 2 rounds up to -0, which compares equal to 0 and is replaced
    // here. The 1e-9 above lets a bottom that rounding put just over a multiple keep the tick on
    // it.
    if (first == 0)
        first = 0;
    // The loop stops 1.6 text heights short of the top, converted to metres by the scale, to leave
    // room for "Y(m)".
    for (double v = first * m_step; v < m_rectB + m_H - 1.6 * u / m_s; v += m_step) {
        dc.MoveTo(axisX - u / 2, Y(v));
        dc.LineTo(axisX, Y(v));
        dc.TextOut(axisX - 3 * (u / 4), Y(v) + int((u / 2) * m_ySign), GraphRuNumber(v, m_decimals));
    }
    dc.TextOut(axisX - 3 * (u / 4), Y(m_rectB + m_H) + int(u * m_ySign), CString(u"Y(m)"));
    dc.SetTextAlign(align);
    dc.SelectObject(old);

    // The slices; those of a crack block as one body: its top, and its
    // outer verticals at its first and last slice.
    const arn::CrackTerms& block = list.m_crack;
    for (int i = 0; i < list.GetSize(); ++i) {
        const arn::CSlice& s = *list.GetSlicePtr(i);
        const int xl = X(s.GetLeftX()), xr = X(s.GetRightX());
        const int lt = Y(s.GetPointLeft(0).y), lb = Y(s.GetLeftBottomY());
        const int rt = Y(s.GetPointRight(0).y), rb = Y(s.GetRightBottomY());
        if (block.exists && i >= block.c0 && i <= block.c1) {
            dc.MoveTo(xl, lt);
            dc.LineTo(xr, rt);
            if (i == block.c0) {
                dc.MoveTo(xl, lt);
                dc.LineTo(xl, lb);
            } else if (i == block.c1) {
                dc.MoveTo(xr, rt);
                dc.LineTo(xr, rb);
            }
            continue;
        }
        // The base is left open, because DrawSlipLine draws it as one curve under the slices.
        dc.MoveTo(xl, lb);
        dc.LineTo(xl, lt);
        dc.LineTo(xr, rt);
        dc.LineTo(xr, rb);
    }
    DrawSlipLine(list);
    if (block.exists) {
        // Each of the two crack ends is drawn by itself, as a vertical from its top point down by
        // its depth; an end without valid coordinates or depth is passed over.
        double x[2], y[2];
        list.GetCrackCoordinates(x, y);
        for (int i = 0; i < 2; ++i)
            if (arn::isvalids(x[i]) && arn::isvalids(y[i]) && list.m_ctx.crackDepth[i] > 0) {
                dc.MoveTo(X(x[i]), Y(y[i]));
                dc.LineTo(X(x[i]), Y(y[i] - list.m_ctx.crackDepth[i]));
            }
    }
}

void CGraphRu::DrawSlipLine(const arn::CSliceList& list)
{
    // The slip line cut at the first slice's left and the last slice's
    // right: an arc of the circle or the polyline with its vertices between.
    const double xl = list.GetSlicePtr(0)->GetLeftX();
    const double xr = list.GetSlicePtr(list.GetSize() - 1)->GetRightX();
    const slicekernel::Slip& slip = list.m_slip;
    if (slip.circle) {
        // Gives the lower half of the circle: with radius 10 and 6 from the centre, the point is 8
        // below it. The maximum with 0 keeps an edge that rounding put just outside the circle
        // from giving a square root of a negative number.
        auto y = [&](double x) {
            return slip.yc - std::sqrt(std::max(0.0, slip.r * slip.r - (x - slip.xc) * (x - slip.xc)));
        };
        DrawArc(slip.xc, slip.yc, slip.r, xl, y(xl), xr, y(xr));
        return;
    }
    if (slip.line.Empty())
        return;
    // The ends are read off the line at the cut positions. Only vertices strictly between them are
    // added, so an end that falls on a vertex is not repeated.
    std::vector<CPoint> points {CPoint(X(xl), Y(slip.line.At(xl)))};
    for (size_t k = 0; k < slip.line.x.size(); ++k)
        if (slip.line.x[k] > xl && slip.line.x[k] < xr)
            points.emplace_back(X(slip.line.x[k]), Y(slip.line.y[k]));
    points.emplace_back(X(xr), Y(slip.line.At(xr)));
    m_pDC->Polyline(points.data(), int(points.size()));
}

// The first point must be the left one. The device's arc runs counterclockwise from start to end
// by default, which from left to right passes through the bottom of the circle.
void CGraphRu::DrawArc(double xc, double yc, double r, double x0, double y0, double x1, double y1)
{
    CDC& dc = *m_pDC;
    const CPoint a(X(x0), Y(y0));
    const CPoint b(X(x1), Y(y1));
    // With equal start and end points the device would draw the whole ellipse, so arcs of a few
    // units are dropped.
    if (a == b || std::abs(a.x - b.x) + std::abs(a.y - b.y) <= 5)
        return;
    const int box[4] = {X(xc - r), Y(yc + r), X(xc + r) + 1, Y(yc - r) + 1};
    // The limit is the 16-bit coordinate range. The last two tests look at the distances as
    // doubles, because a very large one may already have been spoiled by the conversion to int.
    const bool huge = std::any_of(std::begin(box), std::end(box), [](int v) { return std::abs(v) > 32767; })
        || std::abs((xc - r - m_rectL) * m_s) > 32767 || std::abs((yc + r - m_rectB) * m_s) > 32767;
    if (!huge) {
        dc.Arc(box[0], box[1], box[2], box[3], a.x, a.y, b.x, b.y);
        return;
    }
    // A circle too large for the device: four segments through the points
    // at a quarter, a half and three quarters of the arc.
    const double t0 = std::atan2(y0 - yc, x0 - xc);
    double t1 = std::atan2(y1 - yc, x1 - xc);
    // The angle must increase from left to right. A left end level with the centre has the angle
    // pi, so a right end at -pi/2 becomes 3pi/2 and the points run through the lower left.
    if (t1 < t0)
        t1 += 2 * 3.14159265358979323846;
    std::vector<CPoint> points {a};
    for (int k = 1; k < 4; ++k) {
        const double t = t0 + (t1 - t0) * k / 4;
        points.emplace_back(X(xc + r * std::cos(t)), Y(yc + r * std::sin(t)));
    }
    points.push_back(b);
    dc.Polyline(points.data(), int(points.size()));
}

// The square is filled with the white brush selected in DrawBoth, so it hides the line ends
// beneath it.
void CGraphRu::DrawMarker(int x, int y) { m_pDC->Rectangle(x - m_m, y - m_m, x + m_m, y + m_m); }

// Expects m_y0 to have been moved to the lower half. The horizontal scale is that of the slice
// figure, so a slice and its Ru stand at the same x.
void CGraphRu::DrawRuFigure(arn::CCalcDriver& driver, arn::CSliceList& list)
{
    CDC& dc = *m_pDC;
    const int u = m_u;
    const int axisX = X(m_rectL);
    const int axisY = R(m_ruMin);
    dc.MoveTo(axisX, R(m_ruMax));
    dc.LineTo(axisX, axisY);
    dc.LineTo(X(m_rectL + m_W), axisY);
    DrawTitle(u"有効抵抗力図", axisY);
    DrawXTicks(axisY);
    // The zero line coincides with the axis unless there are negative values.
    dc.MoveTo(axisX, R(0));
    dc.LineTo(X(m_rectL + m_W), R(0));

    CFont font;
    font.CreateFont(u, u / 2, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH, CString(u"MS Gothic"));
    CFont* old = dc.SelectObject(&font);
    const UINT align = dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
    // Truncation moves a negative lower end up to the first step on the plot: -30 with a step of
    // 20 starts at -20. The top again keeps 1.6 text heights for the unit label.
    for (double v = std::trunc(m_ruMin / m_stepRu) * m_stepRu; v <= m_ruMax - 1.6 * u / m_sR; v += m_stepRu) {
        dc.MoveTo(axisX - u / 2, R(v));
        dc.LineTo(axisX, R(v));
        dc.TextOut(axisX - 3 * (u / 4), R(v) + int((u / 2) * m_ySign), GraphRuNumber(v, m_decimalsRu));
    }
    dc.TextOut(axisX - 3 * (u / 4), R(m_ruMax) + int(u * m_ySign),
        CString(arn::CUnitFilter::IsEnableSIUnit() ? u"Ru(kN/m)" : u"Ru(tf/m)"));
    dc.SetTextAlign(align);
    dc.SelectObject(old);

    const double pr = m_bQuake ? m_prQ : m_prN;
    // The required force is shown only when it lies in the plotted range, and before the curve, so
    // the curve and markers cover it.
    if (arn::isvalids(pr) && pr >= m_ruMin - 1e-9 && pr <= m_ruMax + 1e-9) {
        CPen grey(PS_SOLID, 1, RGB(160, 160, 160));
        CPen* oldPen = dc.SelectObject(&grey);
        dc.MoveTo(axisX, R(pr));
        dc.LineTo(X(m_rectL + m_W), R(pr));
        dc.SelectObject(oldPen);
    }

    std::vector<arn::CDPoint> points;
    driver.GetFullRu(list, m_bQuake, m_fsRu, points);
    const arn::CDPoint* previous = nullptr;
    bool joined = false;
    for (const arn::CDPoint& p : points) {
        // An invalid point is skipped without a break: the valid points on either side of it are
        // joined.
        if (!arn::isvalids(p.x) || !arn::isvalids(p.y))
            continue;
        if (!previous) {
            previous = &p;
            continue;
        }
        // Points that coincide are merged, which prevents lines of no length and doubled markers.
        if (std::hypot(p.x - previous->x, p.y - previous->y) <= 1e-9)
            continue;
        dc.MoveTo(X(previous->x), R(previous->y));
        dc.LineTo(X(p.x), R(p.y));
        // The marker goes on the start of the segment just drawn. By then both lines meeting there
        // exist, so the white square covers their ends; the last point gets its marker after the
        // loop.
        DrawMarker(X(previous->x), R(previous->y));
        previous = &p;
        joined = true;
    }
    // A single valid point joins nothing and leaves no marker.
    if (joined)
        DrawMarker(X(previous->x), R(previous->y));
}
