#pragma once
// CGraphCsb: the building standards' graph of the N-value correction factor
// Csb against the 50 % grain size D50 (logarithmic): the user's correction
// line through two points with guide lines to both axes, over the published
// data of three studies.
#include "liquefaction/GraphDraw.h"

class CDataRefArchOption;

class CGraphCsb : public CGraphDraw
{
public:
    CGraphCsb();
    CGraphCsb(const CGraphCsb&) = default;
    CGraphCsb& operator=(const CGraphCsb&) = default;
    ~CGraphCsb() override;

    // Sets the axes and appends the published data.
    void SetData(CRect rect);
    // Replaces the user's line, its two points and their guides.
    void SetGraphLine(const CDataRefArchOption& option);
    void DrawGraph(CDC* pDC);

    CGraphSeriesList m_points;
    CGraphSeriesList m_lines;
    CGraphSeriesList m_guides;
    CGraphSeriesList m_marked;

private:
    void SetGraphPoint();
};
