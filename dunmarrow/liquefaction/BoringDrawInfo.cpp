/*
 * Places depths of a boring log on the drawing and draws one value per row as a line clipped to a
 * depth window. FindDepthPlotWindow looks for the nearest usable rows outside the window, and
 * DrawDepthPlot relies on those two indices to cut the line at the top and bottom edges. Points
 * and depths are parallel arrays in row order. CFittedFont stands apart from this path and changes
 * the context's font while it lives.
 */
#include "liquefaction/BoringDrawInfo.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "geometry/CommonFunc.h"
#include "model/PrmBoring.h"
#include "model/PrmSoil.h"

#include <algorithm>
#include <cmath>

int BoringTrunc(double v) { return v >= 0 ? int(v + 1e-13) : int(v - 1e-13); }

int tagBORINGDRAWINFO::DepthY(const CRect& rc, double depth) const
{
    // With hMeter 500 and depthTop 10, a depth of 12.5 lies 1250 units below the header's lower
    // edge.
    return (rc.top - hHeader) - BoringTrunc((depth - depthTop) * hMeter);
}

double BoringLogDeepest(const CPrmBoring& rows, const CPrmSoil& layers)
{
    double deepest = BLANK_DOUBLE;
    auto deeper = [&](double d) {
        if (IsValidValue(d) && (!IsValidValue(deepest) || d > deepest))
            deepest = d;
    };
    for (int i = 0; i < rows.GetSize(); ++i)
        deeper(rows.GetAt(i)->depth);
    if (layers.GetSize() > 0)
        deeper(layers.Depth(layers.GetSize() - 1));
    return deepest;
}

int BoringWindowBottom(int top, int span, double deepest)
{
    // The 1e-9 slack keeps rounding noise from adding a metre: with a span of 20, a depth of 12.3
    // ends the window at 13, but 12.0000000001 ends it at 12. The window keeps at least one metre,
    // because the layout divides by its length.
    if (top == 0 && IsValidValue(deepest) && deepest > 0 && deepest <= span + 1e-9)
        return std::max(1, int(std::ceil(deepest - 1e-9)));
    return std::min(top + span, 100);
}

bool tagBORINGDRAWINFO::IsAboveWindow(double depth) const { return depth <= depthTop + 1e-13; }

bool tagBORINGDRAWINFO::IsBelowWindow(double depth) const { return depth >= depthBottom - 1e-13; }

tagDEPTHPLOTWALK FindDepthPlotWindow(
    const std::vector<tagDEPTHPLOTPOINT>& points, const std::vector<double>& depths, const tagBORINGDRAWINFO& info)
{
    tagDEPTHPLOTWALK walk;
    const int n = int(points.size());
    for (int i = 0; i < n; ++i) {
        if (!points[size_t(i)].usable)
            continue;
        // Strict, unlike IsAboveWindow: a point on the window's edge counts as inside and gets its
        // mark.
        if (depths[size_t(i)] < info.depthTop - 1e-13)
            walk.idxAbove = i;
        // Stopping at the first deeper row relies on depths that ascend.
        if (depths[size_t(i)] > info.depthBottom + 1e-13) {
            walk.idxBelow = i;
            break;
        }
    }
    // An empty list is not drawable either, as idxAbove and n - 1 are then both -1.
    walk.drawable = walk.idxAbove != n - 1 && walk.idxBelow != 0;
    return walk;
}

int DrawDepthPlot(CDC* pDC, const CRect& rc, const tagBORINGDRAWINFO& info,
    const std::vector<tagDEPTHPLOTPOINT>& points, const tagDEPTHPLOTWALK& walk, const std::function<void(int)>& onRow,
    const std::function<void(int)>& onPoint, const std::function<void(int, int)>& mark)
{
    const int n = int(points.size());
    int start = 0;
    bool down = false;
    CPoint prev;
    if (walk.idxAbove >= 0) {
        const tagDEPTHPLOTPOINT& a = points[size_t(walk.idxAbove)];
        start = walk.idxAbove + 1;
        // Entering needs the next row's point; without it the plot starts
        // with the pen up, as after any row without a point.
        if (start < n && points[size_t(start)].usable) {
            const tagDEPTHPLOTPOINT& b = points[size_t(start)];
            const int yTop = rc.top - info.hHeader;
            // From (100, 50) to (200, -50) with yTop 0 the line enters at x = 150.
            const int x = b.y == a.y ? b.x : a.x + BoringTrunc(double(b.x - a.x) / (b.y - a.y) * (yTop - a.y));
            pDC->MoveTo(x, yTop);
            // The real point above is kept, not the entry point, so the exit is still interpolated
            // on the true segment when the next row already lies below the window.
            prev = CPoint(a.x, a.y);
            down = true;
        }
    }
    for (int i = start; i < n; ++i) {
        if (onRow)
            onRow(i);
        const tagDEPTHPLOTPOINT& p = points[size_t(i)];
        if (!p.usable) {
            down = false;
            continue;
        }
        if (i == walk.idxBelow) {
            // Rows below the window are never drawn: the line stops on the
            // frame's bottom edge, without a mark.
            if (down) {
                const int x = p.y == prev.y
                    ? p.x
                    : prev.x + BoringTrunc(double(p.x - prev.x) / (p.y - prev.y) * (rc.bottom - prev.y));
                pDC->LineTo(x, rc.bottom);
            }
            return i;
        }
        if (down)
            pDC->LineTo(p.x, p.y);
        else
            pDC->MoveTo(p.x, p.y);
        down = true;
        prev = CPoint(p.x, p.y);
        if (onPoint)
            onPoint(i);
        // onRow and onPoint may be empty, but mark is called unchecked and must be set.
        mark(p.x, p.y);
    }
    return n;
}

CFittedFont::CFittedFont(CDC* dc, int fontSize, int widest, int room)
    : m_dc(dc)
    , m_height(fontSize)
{
    if (dc == nullptr || widest <= 0 || room <= 0 || widest <= room)
        return;
    // A height of 300 with texts 1000 wide and room for 800 becomes 240.
    m_height = std::max(1, int(double(fontSize) * room / widest));
    m_font = std::make_unique<CFont>();
    CreateStdFont(*m_font, -m_height, CString(u"MS UI Gothic"));
    m_old = dc->SelectObject(m_font.get());
}

CFittedFont::~CFittedFont()
{
    // The old font goes back before m_font is destroyed, since GDI must not delete a font that is
    // still selected.
    if (m_font && m_old != nullptr)
        m_dc->SelectObject(m_old);
}
