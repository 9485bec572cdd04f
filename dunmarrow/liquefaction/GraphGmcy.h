#pragma once
// CGraphGmcy: the building standards' chart of equal cyclic shear strain on
// the plane of the corrected N value Na and the stress ratio, with dotted
// cross lines at the point being read.
#include "liquefaction/GraphDraw.h"

class CCalcDcy;

class CGraphGmcy : public CGraphDraw
{
public:
    CGraphGmcy();
    CGraphGmcy(const CGraphGmcy&) = default;
    CGraphGmcy& operator=(const CGraphGmcy&) = default;
    ~CGraphGmcy() override;

    void SetData(CRect rect);
    // Replaces the curves by the chart's tables.
    void SetGraphLine(const CCalcDcy& chart);
    // Replaces the cross lines; a blank coordinate leaves none.
    void SetCrossLine(double x, double y);
    void DrawGraph(CDC* pDC);

    CGraphSeriesList m_points;
    CGraphSeriesList m_lines;
    CGraphSeriesList m_guides;
    CGraphSeriesList m_marked;
};
