#pragma once
// One figure of the gravel-drain design chart as its caller assembles it: the
// curves, the reading points of the design and the axes. GraphMark is one
// reading point; a white mark is drawn with solid leader lines.
#include "countermeasure/GraphCurve.h"
#include "liquefaction/GraphData.h"

#include <vector>

struct GraphMark
{
    CString name; // "読値1:" and the like; not drawn
    CDPoint point; // x = a/b, y = ratio
    COLORREF colour = 0;
};

struct GdChartFigure
{
    double Rw = 0.0; // what the figure was built for; not drawn
    std::vector<GraphCurve> curves;
    std::vector<GraphMark> marks;
    CGraphData axes;
};
