// The soil-test variant of the boring log: a fifth column with the depths
// of the soil-test rows, and the soil column highlighted by test rows.
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "liquefaction/PrmAnalyze.h"
#include "model/PrmTest.h"

#include <vector>

void CPrmAnalyze::DrawBoringTest(
    CDC* pDC, CRect rect, tagBORINGDRAWINFO info, double depthCut, int bPrint, int bTallHeader) const
{
    drawBoring(pDC, rect, info, depthCut, bPrint, bTallHeader, true);
}

void CPrmAnalyze::DrawFrameTest(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int bPrint) const
{
    drawFrame(pDC, rect, info, bPrint, true);
}

void CPrmAnalyze::DrawDepthTest(CDC* pDC, CRect rc, tagBORINGDRAWINFO info) const
{
    if (!m_pTest || m_pTest->GetSize() == 0)
        return;
    const UINT oldAlign = pDC->SetTextAlign(TA_RIGHT | TA_BOTTOM);
    const int x1 = rc.left + info.wScale + info.wDepth + info.wColumn + info.wWater;
    const int x2 = x1 + info.wDepth;
    for (int i = 0; i < m_pTest->GetSize(); ++i) {
        const double d = m_pTest->GetAt(i)->depth;
        if (!IsValidValue(d) || info.IsAboveWindow(d) || info.IsBelowWindow(d))
            continue;
        const int y = info.DepthY(rc, d);
        pDC->MoveTo(x1, y);
        pDC->LineTo(x2, y);
        CString text;
        text.Format(u"%.2lf", d);
        pDC->TextOut(x2, y, text);
    }
    pDC->SetTextAlign(oldAlign);
}
