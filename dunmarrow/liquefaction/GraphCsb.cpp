/*
 * Prepares four lists of series, for published points, the user's line, guide lines and marked
 * points, and hands them to the base class's Draw. SetData fixes the axes and fills the published
 * list, while SetGraphLine rebuilds the other three from the options and can be repeated.
 */
#include "liquefaction/GraphCsb.h"

#include "framework/DC.h"
#include "model/reference/DataRefArchOption.h"

CGraphCsb::CGraphCsb() = default;

CGraphCsb::~CGraphCsb() = default;

void CGraphCsb::SetData(CRect rect)
{
    // The base state is reset first, so that the axes set below are not lost.
    Init();
    CGraphDraw::SetData(1, 0, CString(u"50% 粒径 D50(mm)"), CString(u"N値の補正係数 Csb"), rect);
    SetRangeX(0.1, 50, 0.1);
    SetRangeY(0, 2, 0.5);
    SetGraphPoint();
}

void CGraphCsb::SetGraphPoint()
{
    m_points.push_back(CGraphSeries {CString(u"Skempton(1986)"), {CDPoint(0.65, 0.94)}, 2});
    m_points.push_back(
        CGraphSeries {CString(u"時松, 吉見(1983)"), {CDPoint(0.25, 1), CDPoint(0.6, 0.8), CDPoint(10, 0.6)}, 1});
    m_points.push_back(CGraphSeries {CString(u"鈴木ほか(1993)"),
        {CDPoint(1.8, 0.6), CDPoint(1.8, 1), CDPoint(7, 0.55), CDPoint(8.7, 0.5), CDPoint(10, 0.4), CDPoint(20, 0.34)},
        3});
}

void CGraphCsb::SetGraphLine(const CDataRefArchOption& option)
{
    CDPoint p1;
    CDPoint p2;
    option.GetCsbLine(p1, p2);

    m_marked.clear();
    m_marked.push_back(CGraphSeries {CString(u"点1(X1, Y1)"), {p1}, 1});
    m_marked.push_back(CGraphSeries {CString(u"点2(X2, Y2)"), {p2}, 1});

    // The last stretch, from p2 to D50 = 50, is level when m_bCsbConst is set and otherwise ends
    // at the option's own value there.
    const double y50 = option.m_bCsbConst ? p2.y : option.GetCsb(50);
    m_lines.clear();
    m_lines.push_back(CGraphSeries {CString(u"時松(1988)"), {CDPoint(0.12, p1.y), p1, p2, CDPoint(50, y50)}, 0});

    m_guides.clear();
    // Guides start at Csb 0 and D50 0.1, the lower axis ends set in SetData, and must follow them
    // if those change.
    m_guides.push_back(CGraphSeries {CString(), {CDPoint(p1.x, 0), p1}, RGB(0, 0, 255)});
    m_guides.push_back(CGraphSeries {CString(), {CDPoint(0.1, p1.y), p1}, RGB(0, 0, 255)});
    m_guides.push_back(CGraphSeries {CString(), {CDPoint(p2.x, 0), p2}, RGB(255, 0, 0)});
    m_guides.push_back(CGraphSeries {CString(), {CDPoint(0.1, p2.y), p2}, RGB(255, 0, 0)});
}

void CGraphCsb::DrawGraph(CDC* pDC) { Draw(pDC, m_points, m_lines, m_guides, m_marked); }
