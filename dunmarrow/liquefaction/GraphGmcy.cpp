/*
 * Prepares a graph with fixed linear axes, chart curves and a red cross for the base class to
 * draw. SetData settles axes and style, while the curves and the cross are held apart from it and
 * can be replaced separately.
 */
#include "liquefaction/GraphGmcy.h"

#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "liquefaction/CalcDcy.h"
#include "model/GammaCY.h"

CGraphGmcy::CGraphGmcy() = default;

CGraphGmcy::~CGraphGmcy() = default;

void CGraphGmcy::SetData(CRect rect)
{
    Init();
    // The margins must change between Init, which resets them, and the base SetData, which
    // computes the plot from them.
    nMarginLeft += 5;
    nMarginRight -= 5;
    nMarginBottom -= 5;
    CGraphDraw::SetData(0, 0, CString(u"補正N値 Na"), CString(u"応力比 τd/σ'z"), rect);
    SetRangeX(0, 40, 10);
    SetRangeY(0, 0.6, 0.1);
    // Has to follow the base SetData, which sets the mode to 0.
    nNameMode = 1;
    nLineWidth = 1;
    bMonochrome = 1;
    strTitle = CString(u"繰返しせん断ひずみγcy＝");
}

void CGraphGmcy::SetGraphLine(const CCalcDcy& chart)
{
    m_lines.clear();
    for (int i = 0; i < chart.GetSize(); ++i) {
        const CGammaCY* table = chart.GetAt(i);
        // A skipped table still counts in i, so the later curves keep their pen styles.
        if (!table)
            continue;
        CGraphSeries series;
        series.strName = table->GetName();
        for (int k = 0; k < table->GetSize(); ++k) {
            const GMCY* row = table->GetAt(k);
            series.aPoint.push_back(CDPoint(row->dNa, row->dRatio));
        }
        // With the monochrome pen the attribute is the pen style.
        series.dwAttr = i < 2 ? PS_SOLID : PS_DASH;
        m_lines.push_back(series);
    }
}

void CGraphGmcy::SetCrossLine(double x, double y)
{
    m_guides.clear();
    m_points.clear();
    // One invalid coordinate removes the whole cross.
    if (!IsValidValue(x) || !IsValidValue(y))
        return;
    m_guides.push_back(CGraphSeries {CString(), {CDPoint(x, 0), CDPoint(x, 0.6)}, RGB(255, 0, 0)});
    m_guides.push_back(CGraphSeries {CString(), {CDPoint(0, y), CDPoint(40, y)}, RGB(255, 0, 0)});
}

void CGraphGmcy::DrawGraph(CDC* pDC) { Draw(pDC, m_points, m_lines, m_guides, m_marked); }
