#pragma once
// CRefGdResultGraphPages: the pages of the gravel-drain design charts, one
// per tabled Rw, one below the other on a sheet as tall as the chart area
// times the page count. Each page has two graphs of (umax/σ'v)ave over a/b,
// the short time factors on the left and the long ones on the right, one
// curve per Tl computed at every 0.001 of a/b. The rectangles follow the
// chart area's width; their heights keep to the area the sheet started in.
#include "countermeasure/GraphCurve.h"
#include "framework/Rect.h"
#include "liquefaction/GraphData.h"

#include <vector>

class CGdDesignChart;

class CRefGdResultGraphPages
{
public:
    struct Graph
    {
        CGraphData axes;
        std::vector<GraphCurve> curves;
    };
    struct Page
    {
        double rw = 0;
        Graph left;
        Graph right;
    };

    // Every page of the chart for the chart area as it is at the start.
    void Build(const CGdDesignChart& chart, const CRect& area);
    // The graphs' rectangles for the chart area's new width.
    void Layout(const CRect& area);

    const std::vector<Page>& Pages() const { return m_pages; }
    const CRect& StartRect() const { return m_start; }
    const CRect& Area() const { return m_area; }
    // The page height P: the height of the area at the start.
    int PageHeight() const { return m_start.Height(); }
    // The scroll range's end: the top of the last page.
    int ScrollMax() const;
    // The top of page i on the sheet.
    int PageTop(int i) const { return m_start.top + PageHeight() * i; }

    // The two graph rectangles of page i.
    static void GraphRects(const CRect& start, const CRect& area, int i, CRect& left, CRect& right);
    // The curves of one family of the chart at Rw.
    static std::vector<GraphCurve> Curves(const CGdDesignChart& chart, double rw, int family);

private:
    void SetAxes(CGraphData& axes, const CRect& rect) const;

    CRect m_start;
    CRect m_area;
    std::vector<Page> m_pages;
};
