// The boring log of one ground: frame, scale, layer depths, soil column,
// groundwater mark and N plot.
#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "liquefaction/PrmAnalyze.h"
#include "model/PrmTest.h"
#include "model/settings/SystemConfig.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

void Line(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

// The mapping mode set in drawBoring has y growing upwards, so the top of the circle is y + r and
// the bottom y - r.
void Dot(CDC* pDC, int x, int y, int r) { pDC->Ellipse(x - r, y + r, x + r, y - r); }

CString IntText(int n)
{
    CString s;
    s.Format(u"%d", n);
    return s;
}

CString DepthText(double d)
{
    CString s;
    s.Format(u"%.2lf", d);
    return s;
}

// The highlight of a run of rows given by their lower boundaries: a line
// from the upper boundary of the first to the lower boundary of the last,
// with a dot at each end that lies inside the window.
void DrawMarkedRun(CDC* pDC, const CRect& rc, const tagBORINGDRAWINFO& info, const std::vector<double>& bottoms,
    int first, int last, int x)
{
    // An unset or outdated mark, such as a first index of -1 or a last index past the list, draws
    // nothing instead of reading outside bottoms.
    if (first < 0 || last >= int(bottoms.size()) || first > last)
        return;
    // A layer stores only its lower boundary, so its upper one is that of the entry before it, and
    // 0 m for the first. With bottoms 1.20, 3.50 and 6.00, the run 1..2 reaches from 1.20 to 6.00.
    const double upper = first > 0 ? bottoms[size_t(first - 1)] : 0.0;
    const double lower = bottoms[size_t(last)];
    if (!IsValidValue(upper) || !IsValidValue(lower) || info.IsBelowWindow(upper) || info.IsAboveWindow(lower))
        return;
    const int r = info.fontSize / 4;
    int yStart = info.DepthY(rc, upper);
    bool startDot = true;
    // A run that began above the window starts at the header line without a dot, which shows that
    // it continues from the window before: a run from 43 m seen in a window from 45 m has no upper
    // dot.
    if (upper < info.depthTop - 1e-13) {
        yStart = rc.top - info.hHeader;
        startDot = false;
    } else if (info.IsAboveWindow(upper)) {
        yStart = rc.top - info.hHeader;
        // The boundary is not less than the window top here and yet counts as above the window; it
        // gets a dot only where the window starts at the ground surface.
        startDot = info.depthTop == 0;
    }
    int yEnd = info.DepthY(rc, lower);
    bool endDot = true;
    if (info.IsBelowWindow(lower)) {
        yEnd = info.DepthY(rc, info.depthBottom);
        endDot = false;
    }
    Line(pDC, x, yStart, x, yEnd);
    if (startDot)
        Dot(pDC, x, yStart, r);
    if (endDot)
        Dot(pDC, x, yEnd, r);
}

} // namespace

bool CPrmAnalyze::SetDrawInfo(CRect rect, tagBORINGDRAWINFO& info, int bPrint, int bTallHeader) const
{
    return setDrawInfo(rect, info, bPrint, bTallHeader, false);
}

bool CPrmAnalyze::SetDrawInfoTest(CRect rect, tagBORINGDRAWINFO& info, int bPrint, int bTallHeader) const
{
    return setDrawInfo(rect, info, bPrint, bTallHeader, true);
}

// Works out all widths and heights from the size of the frame. It returns false and leaves info as
// it was when there is nothing drawable, so callers must test the result before using the sizes.
// rect must already be in logical units.
bool CPrmAnalyze::setDrawInfo(CRect rect, tagBORINGDRAWINFO& info, int bPrint, int bTallHeader, bool test) const
{
    if (!info.IsDrawable())
        return false;
    // In logical units with y upwards the top is greater than the bottom, so the height comes out
    // negative without abs.
    const int H = std::abs(rect.Height());
    const int W = std::abs(rect.Width());
    // One width more than the tens of the axis: for a maximum of 50 there are 5 intervals and half
    // a width of margin at each side, 6 in all.
    const int c = int(info.maxN) / 10 + 1;
    if (!bPrint) {
        const int n = info.depthBottom - info.depthTop;
        info.hMeter = (H - 1500) / n;
        // The header takes what the division leaves over, so the metres end exactly at the bottom
        // edge. With H = 10000 and 22 m, hMeter is 8500 / 22 = 386 and the header 10000 - 8492 =
        // 1508.
        info.hHeader = H - n * info.hMeter;
        info.wN10 = (W - (test ? 4200 : 3500)) / c;
        info.wLeft = W - c * info.wN10;
        info.wDepth = info.wColumn = info.wWater = 900;
        // The scale column absorbs the rounding of wN10: 2700 is the three 900 columns beside it,
        // and 3600 adds the test column. The columns must add up to wLeft, where the N plot
        // begins.
        info.wScale = info.wLeft - (test ? 3600 : 2700);
        info.fontSize = SystemConfig::GetAdjustDraw();
    } else {
        // A 48th of the height serves header and metres alike: 3 + 45 parts, or 4 + 44 with the
        // tall header. For H = 24000, u is 500 and the header 1500; a 20 m window then gets (24000
        // - 1500) / 20 = 1125 a metre instead of 500.
        const int u = H / 48;
        if (bTallHeader) {
            info.hHeader = 4 * u;
            info.fontSize = u / 2;
        } else {
            info.hHeader = 3 * u;
            info.fontSize = 3 * u / 5;
        }
        // The paper's windows of 45 m (44 m under the tall header) fill
        // the frame at a 48th of its height a metre; a shorter window, a
        // log that ends within the first, is stretched to fill it too.
        const int n = info.depthBottom - info.depthTop;
        const int rows = bTallHeader ? 44 : 45;
        info.hMeter = n > 0 && n < rows ? (H - info.hHeader) / n : u;
        info.wLeft = W / 2;
        info.wN10 = info.wLeft / c;
        const int d = info.wLeft / (test ? 5 : 4);
        info.wScale = info.wDepth = info.wColumn = info.wWater = d;
    }
    info.maxFL = 3;
    // Three units of width and half a depth column at each side fill the frame. This uses the
    // depth column as it is before fitNarrowColumns, which may change wDepth but leaves these
    // values alone.
    info.wFL = (W - info.wDepth) / 3;
    info.wFLOrigin = info.wDepth / 2;
    if (bPrint && info.minText > 0)
        fitNarrowColumns(W, info, test);
    return true;
}

// Shares out the width by need instead of equally when a printed column is too narrow for its
// texts. For a least height t of 200 the columns get 400, 600, 260 and 460, together 1720, and the
// test column another 600.
void CPrmAnalyze::fitNarrowColumns(int W, tagBORINGDRAWINFO& info, bool test)
{
    // The widths the texts of each column need at the least height, with
    // their margins: a stacked head ("(m)"), the metre numbers ("45") left
    // of their ticks, a layer depth ("12.45"), the soil column's one-letter
    // head and the water depth ("1.10") under its mark.
    const int t = info.minText;
    const int wScale = 2 * t;
    const int wDepth = 3 * t;
    const int wColumn = 13 * t / 10;
    const int wWater = 23 * t / 10;
    const int d = std::min({info.wScale, info.wDepth, info.wColumn, info.wWater});
    // The depth column has the greatest need, so when even the narrowest column reaches it the
    // equal widths suit every text and nothing changes.
    if (d >= wDepth)
        return;
    // The heads stay near the texts' height instead of dwarfing them.
    info.fontSize = std::min(info.fontSize, 5 * t / 4);
    const int left = wScale + wDepth + wColumn + wWater + (test ? wDepth : 0);
    const int c = int(info.maxN) / 10 + 1;
    // The widths stay as they were if the N plot would be left with less than half a text height
    // for each ten of N. The font limit set above holds in that case too.
    if (W - left < c * t / 2)
        return;
    info.wScale = wScale;
    info.wDepth = wDepth;
    info.wColumn = wColumn;
    info.wWater = wWater;
    info.wLeft = left;
    // The N plot takes the rest, rounded down. With W = 3000, left = 1720 and c = 6 this gives
    // 1280 / 6 = 213.
    info.wN10 = (W - left) / c;
}

void CPrmAnalyze::DrawBoring(
    CDC* pDC, CRect rect, tagBORINGDRAWINFO info, double depthCut, int bPrint, int bTallHeader) const
{
    drawBoring(pDC, rect, info, depthCut, bPrint, bTallHeader, false);
}

// Draws the whole log and leaves the device context as it found it. info is a copy, so the sizes
// worked out here do not reach the caller.
void CPrmAnalyze::drawBoring(
    CDC* pDC, CRect rect, tagBORINGDRAWINFO info, double depthCut, int bPrint, int bTallHeader, bool test) const
{
    const int oldMode = pDC->SetMapMode(MM_HIMETRIC);
    // The mapping mode has to be set before this conversion, since both the rectangle and the
    // sizes from setDrawInfo are in its units. The early return below must put the old mode back
    // itself.
    pDC->DPtoLP(&rect);
    if (!setDrawInfo(rect, info, bPrint, bTallHeader, test)) {
        pDC->SetMapMode(oldMode);
        return;
    }
    const int oldBk = pDC->SetBkMode(TRANSPARENT);
    CFont font;
    CreateStdFont(font, -info.fontSize, CString(u"MS UI Gothic"));
    CFont* oldFont = pDC->SelectObject(&font);

    if (test) {
        DrawFrameTest(pDC, rect, info, bPrint);
        DrawRod(pDC, rect, info);
        DrawDepth(pDC, rect, info);
        DrawPillerTest(pDC, rect, info);
        DrawWater(pDC, rect, info);
        DrawDepthTest(pDC, rect, info);
    } else {
        // The frame comes first because its filled rectangle would paint over anything drawn
        // before it.
        DrawFrame(pDC, rect, info, bPrint);
        DrawRod(pDC, rect, info);
        DrawDepth(pDC, rect, info);
        DrawPiller(pDC, rect, info);
        DrawWater(pDC, rect, info);
    }
    DrawN(pDC, rect, info, depthCut);

    // The old font goes back before the local one is destroyed, as a GDI object must not be
    // deleted while it is selected.
    if (oldFont)
        pDC->SelectObject(oldFont);
    pDC->SetBkMode(oldBk);
    pDC->SetMapMode(oldMode);
}

void CPrmAnalyze::DrawFrame(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int bPrint) const
{
    drawFrame(pDC, rect, info, bPrint, false);
}

void CPrmAnalyze::drawFrame(CDC* pDC, CRect rc, const tagBORINGDRAWINFO& info, int bPrint, bool test) const
{
    CBrush back(bPrint ? RGB(255, 255, 255) : RGB(255, 255, 207));
    CBrush* oldBrush = pDC->SelectObject(&back);
    pDC->Rectangle(&rc);
    if (oldBrush)
        pDC->SelectObject(oldBrush);

    const UINT oldAlign = pDC->SetTextAlign(TA_CENTER | TA_TOP);
    const int headerY = rc.top - info.hHeader;
    Line(pDC, rc.left, headerY, rc.right, headerY);

    const int fs = info.fontSize;
    // Top of the middle title line, chosen so that three lines stand centred in the header. With a
    // header of 1500 and a font of 300 the lines start 300, 600 and 900 below the frame's top,
    // leaving 300 free above and below.
    const int ym = rc.top - info.hHeader / 2 + fs / 2;
    struct Column
    {
        int width;
        const char16_t* titles[3];
    };
    std::vector<Column> columns {{info.wScale, {u"標", u"尺", u"(m)"}}, {info.wDepth, {u"深", u"度", u"(m)"}},
        {info.wColumn, {u"柱", u"状", u"図"}}, {info.wWater, {u"水", u"位", u"(m)"}}};
    if (test)
        columns.push_back({info.wDepth, {u"試", u"験", u"(m)"}});
    {
        // In a narrow frame the heads take a smaller font, so that each
        // stays inside its column instead of running into the next: the one
        // font that fits every column's widest title.
        int height = fs;
        for (const Column& col : columns)
            for (const char16_t* title : col.titles) {
                const int wide = pDC->GetTextExtent(CString(title)).cx;
                // Nine tenths of the column are available to a title. At fs = 300 a title 450 wide
                // in a column of 400 gives 300 * 360 / 450 = 240, and the smallest result over all
                // columns is used.
                if (wide > 0)
                    height = std::min(height, int(double(fs) * (col.width * 9 / 10) / wide));
            }
        const CFittedFont heads(pDC, fs, fs, height);
        int x = rc.left;
        for (const Column& col : columns) {
            x += col.width;
            Line(pDC, x, rc.top, x, rc.bottom);
            pDC->TextOut(x - col.width / 2, ym + fs, CString(col.titles[0]));
            pDC->TextOut(x - col.width / 2, ym, CString(col.titles[1]));
            pDC->TextOut(x - col.width / 2, ym - fs, CString(col.titles[2]));
        }
    }

    // Selected only now, so that the frame and column lines above stay solid while the grid is
    // dotted.
    CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
    CPen* oldPen = pDC->SelectObject(&dotted);
    const int c = int(info.maxN) / 10 + 1;
    const int xN = rc.left + info.wLeft;
    {
        const CFittedFont title(pDC, fs, pDC->GetTextExtent(CString(u"N値")).cx, c * info.wN10 * 9 / 10);
        pDC->TextOut(xN + (c * info.wN10) / 2, ym + fs, CString(u"N値"));
    }
    // The axis numbers are set one to a grid line; where "50" is wider than
    // the spacing of the lines, a smaller font keeps them apart, and where
    // that font would be smaller than a printed figure's least text, every
    // other line is numbered.
    const int widestN = pDC->GetTextExtent(IntText(int(info.maxN))).cx;
    int room = info.wN10 * 4 / 5;
    if (info.minText > 0 && widestN > 0 && fs * room / widestN < info.minText)
        room = 2 * info.wN10 * 4 / 5;
    // The room exceeds one grid width only when it was doubled above. With fs = 250, minText =
    // 200, wN10 = 213 and "50" 250 wide, a room of 170 would give a font of 170; doubled it is
    // 340, and 0, 20 and 40 are numbered.
    const int every = room > info.wN10 ? 2 : 1;
    const CFittedFont axis(pDC, fs, widestN, room);
    // The axis zero lies half a grid width inside the plot; DrawN starts from the same x and must
    // be changed together with this.
    int x = xN + info.wN10 / 2;
    for (int n = 0; n <= info.maxN; n += 10) {
        if ((n / 10) % every == 0)
            pDC->TextOut(x, headerY + fs, IntText(n));
        Line(pDC, x, headerY, x, rc.bottom);
        x += info.wN10;
    }
    int y = headerY;
    for (int i = info.depthTop + 1; i <= info.depthBottom - 1; ++i) {
        y -= info.hMeter;
        // The metre is counted from the ground, not from the window's top, so a window from 20 to
        // 40 m has lines at 25, 30 and 35. After the loop above x is one width past the last grid
        // line, hence the subtraction.
        if (i % 5 == 0)
            Line(pDC, xN + info.wN10 / 2, y, x - info.wN10, y);
    }

    pDC->SetTextAlign(oldAlign);
    if (oldPen)
        pDC->SelectObject(oldPen);
}

void CPrmAnalyze::DrawRod(CDC* pDC, CRect rc, tagBORINGDRAWINFO info) const
{
    const UINT oldAlign = pDC->SetTextAlign(TA_RIGHT | TA_TOP);
    const int x = rc.left + info.wScale;
    // The metre numbers stand right of the column's left edge.
    const CFittedFont numbers(
        pDC, info.fontSize, pDC->GetTextExtent(IntText(info.depthBottom)).cx, info.wScale * 3 / 4 - info.wScale / 10);
    int y = rc.top - info.hHeader;
    for (int i = info.depthTop + 1; i <= info.depthBottom - 1; ++i) {
        y -= info.hMeter;
        if (i % 5 != 0) {
            Line(pDC, x - info.wScale / 6, y, x, y);
        } else {
            Line(pDC, x - info.wScale / 4, y, x, y);
            // The text is aligned by its top, so half the font height is added to centre the
            // number on its tick.
            pDC->TextOut(x - info.wScale / 4, y + numbers.Height() / 2, IntText(i));
        }
    }
    pDC->SetTextAlign(oldAlign);
}

void CPrmAnalyze::DrawDepth(CDC* pDC, CRect rc, tagBORINGDRAWINFO info) const
{
    const UINT oldAlign = pDC->SetTextAlign(TA_RIGHT | TA_BOTTOM);
    const int x1 = rc.left + info.wScale;
    const int x2 = x1 + info.wDepth;
    // The depths stand right-aligned in their column, all in one font that
    // lets the widest of them stay inside it.
    int widest = 0;
    // All layers are measured, also those outside the window, so that every window of one log has
    // its depths in the same size.
    for (int i = 0; i < m_soil.GetSize(); ++i)
        if (IsValidValue(m_soil.GetAt(i)->depth))
            widest = std::max(widest, int(pDC->GetTextExtent(DepthText(m_soil.GetAt(i)->depth)).cx));
    const CFittedFont numbers(pDC, info.fontSize, widest, info.wDepth * 19 / 20);
    for (int i = 0; i < m_soil.GetSize(); ++i) {
        const double d = m_soil.GetAt(i)->depth;
        if (!IsValidValue(d) || info.IsAboveWindow(d) || info.IsBelowWindow(d))
            continue;
        // With bottom alignment the number stands on its boundary line.
        const int y = info.DepthY(rc, d);
        Line(pDC, x1, y, x2, y);
        pDC->TextOut(x2, y, DepthText(d));
    }
    pDC->SetTextAlign(oldAlign);
}

void CPrmAnalyze::DrawPiller(CDC* pDC, CRect rc, tagBORINGDRAWINFO info) const
{
    const COLORREF colours[3]
        = {SystemConfig::GetSoilColor(0), SystemConfig::GetSoilColor(1), SystemConfig::GetSoilColor(2)};
    drawPiller(pDC, rc, info, colours);

    const int x = rc.left + info.wScale + info.wDepth + 3 * info.wColumn / 4;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
    CBrush brush(RGB(0, 0, 255));
    CPen* oldPen = pDC->SelectObject(&pen);
    CBrush* oldBrush = pDC->SelectObject(&brush);
    if (info.markMode == 0) {
        // Blank depths are kept in the list, because the mark counts layers by index;
        // DrawMarkedRun rejects a blank at either end of the run.
        std::vector<double> bottoms;
        for (int i = 0; i < m_soil.GetSize(); ++i)
            bottoms.push_back(m_soil.GetAt(i)->depth);
        DrawMarkedRun(pDC, rc, info, bottoms, info.markFirst, info.markLast, x);
    } else if (info.markMode == 2 && IsValidValue(info.markDepthTop) && IsValidValue(info.markDepthBottom)
        && info.markDepthBottom >= 0) {
        const int r = info.fontSize / 4;
        // A range that starts above the ground is drawn from the surface: -0.50 to 3.00 m is
        // marked from 0 to 3.00 m.
        const int y1 = info.DepthY(rc, info.markDepthTop < 0 ? 0.0 : info.markDepthTop);
        const int y2 = info.DepthY(rc, info.markDepthBottom);
        Dot(pDC, x, y1, r);
        Line(pDC, x, y1, x, y2);
        Dot(pDC, x, y2, r);
    }
    if (oldPen)
        pDC->SelectObject(oldPen);
    if (oldBrush)
        pDC->SelectObject(oldBrush);
}

void CPrmAnalyze::drawPiller(CDC* pDC, CRect rc, const tagBORINGDRAWINFO& info, const COLORREF colours[3]) const
{
    const int x0 = rc.left + info.wScale + info.wDepth;
    const int x1 = x0 + info.wColumn;
    // The pattern fills the soil column, whatever the depth column beside.
    const int step = info.wColumn / 8;
    const int r = step / 2;
    CPen pens[3] = {CPen(PS_SOLID, 1, colours[0]), CPen(PS_SOLID, 1, colours[1]), CPen(PS_SOLID, 1, colours[2])};
    CBrush gravel(RGB(0, 128, 255));

    // The pattern of the first visible layer starts at the header line, as layers above the window
    // are skipped without moving yPrev. A layer with a blank depth is skipped likewise, and the
    // next one's pattern covers its place.
    int yPrev = rc.top - info.hHeader;
    for (int i = 0; i < m_soil.GetSize(); ++i) {
        const tagSOIL* layer = m_soil.GetAt(i);
        double d = layer->depth;
        if (!IsValidValue(d) || info.IsAboveWindow(d))
            continue;
        if (info.IsBelowWindow(d))
            d = info.depthBottom;
        const int y = info.DepthY(rc, d);
        Line(pDC, x0, y, x1, y);
        const int kind = layer->soilType;
        // Other soil types get only their boundary line. A column narrower than 8 units makes step
        // 0, with which the loops below would never end.
        if (kind >= 0 && kind <= 2 && step > 0) {
            CPen* oldPen = pDC->SelectObject(&pens[kind]);
            if (kind == 0) {
                for (int yy = yPrev - step; yy > y; yy -= step)
                    Line(pDC, x0, yy, x1, yy);
            } else {
                CBrush* oldBrush = kind == 2 ? pDC->SelectObject(&gravel) : nullptr;
                // The limit y + r keeps the last row of dots from crossing the layer's lower
                // boundary.
                for (int cy = yPrev - step; cy > y + r; cy -= 2 * step) {
                    for (int k = 1; k <= 7; k += 2)
                        Dot(pDC, x0 + k * step, cy, r);
                }
                if (oldBrush)
                    pDC->SelectObject(oldBrush);
            }
            if (oldPen)
                pDC->SelectObject(oldPen);
        }
        // Layers beyond the window all end at depthBottom, so after the first of them y equals
        // yPrev and the loops draw no further pattern.
        yPrev = y;
    }
}

void CPrmAnalyze::DrawWater(CDC* pDC, CRect rc, tagBORINGDRAWINFO info) const
{
    const double hw = m_dHw;
    if (!IsValidValue(hw) || hw < info.depthTop - 1e-13 || info.IsBelowWindow(hw))
        return;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
    CPen* oldPen = pDC->SelectObject(&pen);
    const UINT oldAlign = pDC->SetTextAlign(TA_RIGHT | TA_TOP);
    const int x1 = rc.left + info.wScale + info.wDepth + info.wColumn;
    const int x2 = x1 + info.wWater;
    const int y = info.DepthY(rc, hw);
    const int a = info.wWater / 4;
    const int e = info.wWater / 16;
    const int xc = x1 + info.wWater / 2;
    Line(pDC, x1, y, x2, y);
    if (y <= rc.top - info.hHeader) {
        // The mark stands on the water level with its point down; the first corner is repeated
        // because Polyline does not close the figure.
        const CPoint triangle[4] = {CPoint(xc, y), CPoint(xc - a / 2, y + a), CPoint(xc + a / 2, y + a), CPoint(xc, y)};
        pDC->Polyline(triangle, 4);
    }
    // The lines and the depth hang below the level, so they are left out when it lies on the
    // frame's bottom edge. For a width of 900, e is 56 and the text starts 448 below the level.
    if (y > rc.bottom) {
        Line(pDC, xc - 4 * e, y - 2 * e, xc + 4 * e, y - 2 * e);
        Line(pDC, xc - 2 * e, y - 4 * e, xc + 2 * e, y - 4 * e);
        Line(pDC, xc - e, y - 6 * e, xc + e, y - 6 * e);
        const CFittedFont number(pDC, info.fontSize, pDC->GetTextExtent(DepthText(hw)).cx, info.wWater * 19 / 20);
        pDC->TextOut(x2, y - 8 * e, DepthText(hw));
    }
    pDC->SetTextAlign(oldAlign);
    if (oldPen)
        pDC->SelectObject(oldPen);
}

void CPrmAnalyze::DrawN(CDC* pDC, CRect rc, tagBORINGDRAWINFO info, double depthCut) const
{
    const int n = m_boring.GetSize();
    std::vector<tagDEPTHPLOTPOINT> points(static_cast<size_t>(n));
    std::vector<double> depths(size_t(n), BLANK_DOUBLE);
    const int x0 = rc.left + info.wLeft + info.wN10 / 2;
    // Length of the axis from 0 to maxN. With wN10 = 750 and a maximum of 50 it is 3750, and N =
    // 20 lies 20 * 3750 / 50 = 1500 from zero, on the second grid line after it.
    const double s = info.wN10 * info.maxN / 10;
    for (int i = 0; i < n; ++i) {
        const tagBORING* row = m_boring.GetAt(i);
        tagDEPTHPLOTPOINT& p = points[size_t(i)];
        // The depth is kept even for a row without an N value, so FindDepthPlotWindow still gets
        // the depths of unusable rows.
        depths[size_t(i)] = row->depth;
        p.usable = IsValidValue(row->depth) && IsValidValue(row->N);
        if (!p.usable)
            continue;
        double N = row->N;
        // A value beyond the axis is drawn at its end and remembered, so that the loop after the
        // plot can add an arrow.
        if (N > info.maxN) {
            N = info.maxN;
            p.clipped = true;
        }
        p.x = x0 + BoringTrunc(N * s / info.maxN);
        p.y = info.DepthY(rc, row->depth);
    }
    const tagDEPTHPLOTWALK walk = FindDepthPlotWindow(points, depths, info);
    // This leaves before the base and cut lines too, so a window without a drawable plot shows
    // neither.
    if (!walk.drawable)
        return;

    CBrush black(RGB(0, 0, 0));
    CBrush red(RGB(255, 0, 0));
    CPen redPen(PS_SOLID, 1, RGB(255, 0, 0));
    CBrush* oldBrush = pDC->SelectObject(&black);
    // The pen is remembered here because the callback must return to it in the middle of the plot,
    // after the marked rows.
    CPen* ownPen = pDC->GetCurrentPen();
    const int r = info.fontSize / 4;
    const bool marking = info.markMode == 1;
    // The callbacks colour the rows markFirst to markLast red and go back to black at the row
    // after. If the plot ends within the run, red stays selected, which is why the pen and brush
    // are restored at the end in any case.
    const int stop = DrawDepthPlot(
        pDC, rc, info, points, walk,
        [&](int i) {
            if (marking && i == info.markLast + 1) {
                pDC->SelectObject(&black);
                pDC->SelectObject(ownPen);
            }
        },
        [&](int i) {
            if (marking && info.markFirst <= i && i <= info.markLast) {
                pDC->SelectObject(&redPen);
                pDC->SelectObject(&red);
            }
        },
        [&](int x, int y) { Dot(pDC, x, y, r); });

    CPen* beforeArrows = pDC->SelectObject(&redPen);
    for (int i = walk.idxAbove + 1; i < stop; ++i) {
        const tagDEPTHPLOTPOINT& p = points[size_t(i)];
        if (!p.usable || !p.clipped)
            continue;
        Line(pDC, p.x - BoringTrunc(0.1 * s), p.y, p.x, p.y);
        // Continues from the tip where Line ended. For s = 3750 the shaft is about 375 long and
        // the barb goes about 225 back and up.
        pDC->LineTo(p.x - BoringTrunc(0.06 * s), p.y + BoringTrunc(0.06 * s));
    }

    const double base = GetBaseGround(true);
    // The tolerance admits a depth that rounding has put just outside the edge. Both edges count,
    // so a base at 45 m is drawn in a window ending there and in one starting there. It takes the
    // red pen of the arrows.
    if (IsValidValue(base) && base >= info.depthTop - 1e-13 && base <= info.depthBottom + 1e-13) {
        const int y = info.DepthY(rc, base);
        Line(pDC, rc.left + info.wLeft, y, rc.right, y);
    }
    if (IsValidValue(depthCut) && depthCut >= info.depthTop - 1e-13 && depthCut <= info.depthBottom + 1e-13) {
        CPen green(PS_SOLID, 1, RGB(0, 170, 0));
        pDC->SelectObject(&green);
        const int y = info.DepthY(rc, depthCut);
        Line(pDC, rc.left + info.wLeft, y, rc.right, y);
        // The green pen ends with this block and must be deselected before that.
        pDC->SelectObject(&redPen);
    }

    if (beforeArrows)
        pDC->SelectObject(beforeArrows);
    if (ownPen)
        pDC->SelectObject(ownPen);
    if (oldBrush)
        pDC->SelectObject(oldBrush);
}

void CPrmAnalyze::DrawPillerTest(CDC* pDC, CRect rc, tagBORINGDRAWINFO info) const
{
    // Without test rows the soil column stays empty as well, although its pattern comes from the
    // soil layers.
    if (!m_pTest || m_pTest->GetSize() == 0)
        return;
    // Fixed colours: the test figure does not follow the user's settings.
    const COLORREF colours[3] = {RGB(160, 0, 0), RGB(255, 128, 0), RGB(0, 128, 255)};
    drawPiller(pDC, rc, info, colours);
    if (info.markMode != 0)
        return;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
    CBrush brush(RGB(0, 0, 255));
    CPen* oldPen = pDC->SelectObject(&pen);
    CBrush* oldBrush = pDC->SelectObject(&brush);
    // The mark counts test rows here, not soil layers as in DrawPiller, so the boundaries come
    // from the test list.
    std::vector<double> bottoms;
    for (int i = 0; i < m_pTest->GetSize(); ++i)
        bottoms.push_back(m_pTest->GetAt(i)->depth);
    DrawMarkedRun(pDC, rc, info, bottoms, info.markFirst, info.markLast,
        rc.left + info.wScale + info.wDepth + 3 * info.wColumn / 4);
    if (oldPen)
        pDC->SelectObject(oldPen);
    if (oldBrush)
        pDC->SelectObject(oldBrush);
}
