#pragma once
// tagBORINGDRAWINFO: the layout of a boring log and of the FL distribution
// drawn beside it, so that the depths of both figures line up. The caller
// gives the depth window and the N axis; CPrmAnalyze::SetDrawInfo fills in
// the sizes from the rectangle. All sizes are MM_HIMETRIC units (y grows
// upward), so a depth lies below the window's top at (top - hHeader).
#include "framework/Rect.h"

#include <functional>
#include <memory>
#include <vector>

class CDC;
class CFont;
class CPrmBoring;
class CPrmSoil;

struct tagBORINGDRAWINFO
{
    // The caller sets the window and the N axis; SetDrawInfo the sizes.
    double maxN = 0; // upper end of the N axis
    int maxFL = 3; // upper end of the FL axis
    int depthTop = 0; // m
    int depthBottom = 0; // m
    int hHeader = 0;
    int hMeter = 0;
    int fontSize = 0;
    int wLeft = 0;
    int wScale = 0;
    int wDepth = 0;
    int wColumn = 0;
    int wWater = 0;
    int wN10 = 0;
    int wFL = 0;
    int wFLOrigin = 0; // from the FL graph's left edge to its 0 line
    // The least text height of a printed figure, 0 for none. Where the
    // columns are too narrow for texts that high, they take the widths the
    // texts need, the N axis is numbered on every other line and the
    // figure's font is kept near that height.
    int minText = 0;
    int markMode = -1; // -1 none, 0 soil layers, 1 boring rows, 2 depth range
    int markFirst = -1;
    int markLast = -1;
    double markDepthTop = -9e32; // blank
    double markDepthBottom = -9e32;

    // The layout divides by the window's length and needs an N axis.
    bool IsDrawable() const { return depthBottom > depthTop && maxN > 0; }
    // Vertical position of a depth in the rectangle of the figure.
    int DepthY(const CRect& rc, double depth) const;
    bool IsAboveWindow(double depth) const;
    bool IsBelowWindow(double depth) const;
};

// The deepest depth (m) a log shows: its last boring row or the bottom of
// its soil layers, whichever lies lower; blank for an empty log.
double BoringLogDeepest(const CPrmBoring& rows, const CPrmSoil& layers);
// The bottom (m) of a figure's depth window `span` metres long from `top`,
// the last window ending at 100 m. A log whose deepest depth lies within
// the first window is drawn to the metre below that depth, so a short log
// fills its figure; a longer one keeps the fixed windows of its pages.
int BoringWindowBottom(int top, int span, double deepest);

// For its lifetime, a smaller copy of the figure's font (of height
// fontSize) is selected when the widest of some texts, measured at the font
// selected now, is wider than the room the figure gives them; so heads,
// axis numbers and legends of a narrow figure stay inside their columns.
class CFittedFont
{
public:
    CFittedFont(CDC* dc, int fontSize, int widest, int room);
    ~CFittedFont();
    CFittedFont(const CFittedFont&) = delete;
    CFittedFont& operator=(const CFittedFont&) = delete;
    // The height of the font selected while this lives.
    int Height() const { return m_height; }

private:
    CDC* m_dc;
    std::unique_ptr<CFont> m_font;
    CFont* m_old = nullptr;
    int m_height;
};

// The integer part of v, nudged by 1e-13 away from zero so that a value
// computed a hair below a whole number keeps it.
int BoringTrunc(double v);

// One point of a depth plot (N values, FL values): whether the row has a
// point, where it is and whether its value was cut at the axis end.
struct tagDEPTHPLOTPOINT
{
    bool usable = false;
    int x = 0;
    int y = 0;
    bool clipped = false;
};

// The rows before first and from stop on are not drawn; the entry at the
// window top and the exit at the bottom edge are interpolated.
struct tagDEPTHPLOTWALK
{
    int idxAbove = -1; // last point above the window
    int idxBelow = -1; // first point below the window
    bool drawable = false;
};

// Finds the rows above and below the window of a plot.
tagDEPTHPLOTWALK FindDepthPlotWindow(
    const std::vector<tagDEPTHPLOTPOINT>& points, const std::vector<double>& depths, const tagBORINGDRAWINFO& info);

// Draws the polyline through the points with a mark at each: entering at
// the window top, lifting the pen at rows without a point, cutting the
// last segment at the rectangle's bottom edge. onRow runs before a row is
// reached, onPoint after the line to it and before its mark. Returns the
// first row not drawn.
int DrawDepthPlot(CDC* pDC, const CRect& rc, const tagBORINGDRAWINFO& info,
    const std::vector<tagDEPTHPLOTPOINT>& points, const tagDEPTHPLOTWALK& walk, const std::function<void(int)>& onRow,
    const std::function<void(int)>& onPoint, const std::function<void(int, int)>& mark);
