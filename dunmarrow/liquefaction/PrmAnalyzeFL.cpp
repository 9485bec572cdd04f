// The FL distribution of one ground: one coloured series per judged quake
// slot against depth, on the layout of the boring log beside it.
#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "liquefaction/PrmAnalyze.h"
#include "liquefaction/PrmLiqRes.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

struct FLSeries
{
    int slot;
    const char16_t* label;
    COLORREF colour;
    int markKind; // 0 hollow circle, 1 filled square, 2 filled triangle
};

constexpr COLORREF kBlue = RGB(32, 64, 204);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kPurple = RGB(108, 0, 176);

// The series of a design-standard type, in drawing order; empty for a type
// that judges no FL.
std::vector<FLSeries> SeriesOf(int type)
{
    switch (type) {
    case 0:
        return {{2, u"タイプⅠ", kBlue, 1}, {3, u"タイプⅡ", kGreen, 0}};
    case 1:
    case 2:
    case 3:
    case 4:
    case 9:
        return {{0, u"レベル 1", kBlue, 1}, {1, u"レベル 2", kGreen, 0}};
    case 5:
    case 6:
    case 7:
    case 8:
        return {{0, u"レベル1", kPurple, 2}, {2, u"レベル2(Ⅰ)", kBlue, 1}, {3, u"レベル2(Ⅱ)", kGreen, 0}};
    default:
        return {};
    }
}

COLORREF Background(int bPrint) { return bPrint ? RGB(255, 255, 255) : RGB(255, 255, 207); }

void Line(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

void Mark(CDC* pDC, int kind, int x, int y, int r)
{
    if (kind == 2) {
        const CPoint corners[3]
            = {CPoint(x, y + 4 * r / 3), CPoint(x - r, y - 2 * r / 3), CPoint(x + r, y - 2 * r / 3)};
        pDC->Polygon(corners, 3);
    } else if (kind == 1) {
        pDC->Rectangle(x - r, y + r, x + r, y - r);
    } else {
        pDC->Ellipse(x - r, y + r, x + r, y - r);
    }
}

} // namespace

void CPrmAnalyze::DrawFL(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int type, int bPrint, int bTallHeader) const
{
    if ((type >= 0 && type <= 4) || type == 9)
        DrawFLGeneral(pDC, rect, info, type, bPrint, bTallHeader);
    else if (type >= 5 && type <= 8)
        DrawFLRoadH24(pDC, rect, info, type, bPrint, bTallHeader);
}

void CPrmAnalyze::DrawFLGeneral(
    CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int type, int bPrint, int bTallHeader) const
{
    drawFLFigure(pDC, rect, info, type, bPrint, bTallHeader, false);
}

void CPrmAnalyze::DrawFLRoadH24(
    CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int type, int bPrint, int bTallHeader) const
{
    drawFLFigure(pDC, rect, info, type, bPrint, bTallHeader, true);
}

void CPrmAnalyze::drawFLFigure(
    CDC* pDC, CRect rc, tagBORINGDRAWINFO info, int type, int bPrint, int bTallHeader, bool threeSeries) const
{
    std::vector<FLSeries> series = SeriesOf(type);
    if (series.empty() || (series.size() == 3) != threeSeries)
        return;
    // The legend names the levels judged: a level without results was not
    // chosen. Before any judgement the figure names every level.
    std::vector<FLSeries> judged;
    for (const FLSeries& s : series)
        if (const CPrmLiquid* liquid = pLiquid(s.slot); liquid != nullptr && liquid->GetSize() > 0)
            judged.push_back(s);
    if (!judged.empty())
        series = judged;
    const int oldMode = pDC->SetMapMode(MM_HIMETRIC);
    pDC->DPtoLP(&rc);
    if (!SetDrawInfo(rc, info, bPrint, bTallHeader)) {
        pDC->SetMapMode(oldMode);
        return;
    }
    const int oldBk = pDC->SetBkMode(TRANSPARENT);
    CFont font;
    CreateStdFont(font, -info.fontSize, CString(u"MS UI Gothic"));
    CFont* oldFont = pDC->SelectObject(&font);
    const int fs = info.fontSize;

    CBrush back(Background(bPrint));
    CBrush* oldBrush = pDC->SelectObject(&back);
    pDC->Rectangle(&rc);
    const int headerY = rc.top - info.hHeader;
    Line(pDC, rc.left, headerY, rc.right, headerY);

    const UINT oldAlign = pDC->SetTextAlign(TA_CENTER | TA_TOP);
    const COLORREF oldText = pDC->GetTextColor();
    CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* oldPen = pDC->SelectObject(&dotted);

    const int ym = rc.top - info.hHeader / 2 + fs / 2;
    {
        const CFittedFont title(pDC, fs, pDC->GetTextExtent(CString(u"FL分布")).cx, rc.Width() * 9 / 10);
        pDC->TextOut((rc.left + rc.right) / 2, threeSeries ? ym + 13 * fs / 10 : ym + fs, CString(u"FL分布"));
    }

    int x = rc.left + info.wFLOrigin;
    // The numbers keep a gap between them where the columns are narrow (a
    // summary's strip read "0123").
    std::optional<CFittedFont> axisFont;
    axisFont.emplace(pDC, fs, int(pDC->GetTextExtent(CString(u"0")).cx), info.wFL * 6 / 10);
    for (int k = 0; k <= 3; ++k) {
        CString label;
        label.Format(u"%d", k);
        // The outer numbers stand near the figure's edges: centred on their
        // lines, the frame would cut them or touch them; they keep clear of
        // its sides by three quarters of their height.
        const CSize extent = pDC->GetTextExtent(label);
        const int half = int(extent.cx) / 2 + 3 * int(extent.cy) / 4;
        pDC->TextOut(std::clamp(x, rc.left + half, std::max(rc.left + half, rc.right - half)), headerY + fs, label);
        pDC->SelectObject(k == 1 ? &red : &dotted);
        Line(pDC, x, headerY, x, rc.bottom);
        x += info.wFL;
    }
    axisFont.reset();
    pDC->SelectObject(&dotted);
    int y = headerY;
    for (int i = info.depthTop + 1; i <= info.depthBottom - 1; ++i) {
        y -= info.hMeter;
        if (i % 5 == 0)
            Line(pDC, rc.left + info.wFLOrigin, y, x - info.wFL, y);
    }

    // Legend: one line per series under the title, its mark and then its
    // label in the series colour; the labels take a smaller font where the
    // figure is too narrow for them, so that no label runs over another or
    // over the axis numbers below.
    const int W = rc.Width();
    const int r = fs / 4;
    const int markSpace = 3 * r + fs / 3;
    int widest = 0;
    for (const FLSeries& s : series)
        widest = std::max(widest, int(pDC->GetTextExtent(CString(s.label)).cx));
    // The marks keep a gap from the frame's left side, the line between
    // the N and the FL graphs, where they stood on it.
    const int gap = std::max(1, fs / 8);
    const int room = W * 19 / 20 - markSpace - gap;
    const int lines = int(series.size());
    // The lines fill the band between the axis numbers and the title.
    const int bandTop = threeSeries ? ym + 13 * fs / 10 - fs : ym;
    const int bandBottom = headerY + fs;
    int lineHeight = fs;
    if (widest > 0 && room > 0 && widest > room)
        lineHeight = fs * room / widest;
    lineHeight = std::max(1, std::min(lineHeight, (bandTop - bandBottom) * 10 / (11 * lines)));
    {
        const CFittedFont legendFont(pDC, fs, fs, lineHeight);
        pDC->SetTextAlign(TA_LEFT | TA_TOP);
        const int lineStep = lineHeight * 11 / 10;
        const int yFirst = bandBottom + (bandTop - bandBottom + lines * lineStep) / 2;
        int textWidth = 0;
        for (const FLSeries& s : series)
            textWidth = std::max(textWidth, int(pDC->GetTextExtent(CString(s.label)).cx));
        // Centred, but never past the right edge by what the fitted font
        // really measures.
        const int xMark = std::max(rc.left + r + gap,
            std::min(rc.left + std::max(r, (W - markSpace - textWidth) / 2) + r, rc.right - textWidth - markSpace));
        for (int k = 0; k < lines; ++k) {
            const FLSeries& s = series[size_t(k)];
            const int ty = yFirst - k * lineStep;
            pDC->SetTextColor(s.colour);
            pDC->TextOut(xMark + markSpace - r, ty, CString(s.label));
            CPen pen(PS_SOLID, 1, s.colour);
            CBrush brush(s.markKind == 0 ? Background(bPrint) : s.colour);
            pDC->SelectObject(&pen);
            pDC->SelectObject(&brush);
            Mark(pDC, s.markKind, xMark, ty - lineHeight / 2, std::min(r, lineHeight / 3));
            pDC->SelectObject(&dotted);
            pDC->SelectObject(&back);
        }
    }
    pDC->SetTextAlign(TA_CENTER | TA_TOP);
    pDC->SetTextColor(oldText);

    for (const FLSeries& s : series)
        DrawFLdata(pDC, rc, info, s.colour, pLiquid(s.slot), s.markKind, bPrint);

    pDC->SetTextAlign(oldAlign);
    if (oldPen)
        pDC->SelectObject(oldPen);
    if (oldBrush)
        pDC->SelectObject(oldBrush);
    if (oldFont)
        pDC->SelectObject(oldFont);
    pDC->SetBkMode(oldBk);
    pDC->SetMapMode(oldMode);
}

void CPrmAnalyze::DrawFLdata(CDC* pDC, CRect rc, tagBORINGDRAWINFO info, COLORREF colour, const CPrmLiquid* series,
    int markKind, int bPrint) const
{
    const int n = m_boring.GetSize();
    const int m = series ? series->GetSize() : 0;
    if (n == 0 || m == 0)
        return;
    std::vector<tagDEPTHPLOTPOINT> points(static_cast<size_t>(n));
    std::vector<double> depths(size_t(n), BLANK_DOUBLE);
    for (int i = 0; i < n; ++i) {
        const double depth = m_boring.GetAt(i)->depth;
        depths[size_t(i)] = depth;
        const CPrmLiqRes* row = i < m ? series->GetAt(i) : nullptr;
        tagDEPTHPLOTPOINT& p = points[size_t(i)];
        p.usable = row && IsValidValue(depth) && IsValidValue(row->FL);
        if (!p.usable)
            continue;
        double fl = row->FL;
        if (fl > info.maxFL + 1e-13) {
            fl = info.maxFL;
            p.clipped = true;
        }
        p.x = rc.left + info.wFLOrigin + BoringTrunc(fl * info.wFL);
        p.y = info.DepthY(rc, depth);
    }
    const tagDEPTHPLOTWALK walk = FindDepthPlotWindow(points, depths, info);
    if (!walk.drawable)
        return;

    CBrush brush(markKind == 0 ? Background(bPrint) : colour);
    CPen pen(PS_SOLID, 1, colour);
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* oldPen = pDC->SelectObject(&pen);
    CBrush* oldBrush = pDC->SelectObject(&brush);
    const int r = info.fontSize / 4;
    const int stop = DrawDepthPlot(
        pDC, rc, info, points, walk, nullptr, nullptr, [&](int x, int y) { Mark(pDC, markKind, x, y, r); });

    pDC->SelectObject(&red);
    const int a = BoringTrunc(0.3 * info.wFL);
    const int b = BoringTrunc(0.15 * info.wFL);
    for (int i = walk.idxAbove + 1; i < stop; ++i) {
        const tagDEPTHPLOTPOINT& p = points[size_t(i)];
        if (!p.usable || !p.clipped)
            continue;
        Line(pDC, p.x - a, p.y, p.x, p.y);
        pDC->LineTo(p.x - b, p.y + b);
    }
    if (oldPen)
        pDC->SelectObject(oldPen);
    if (oldBrush)
        pDC->SelectObject(oldBrush);
}
