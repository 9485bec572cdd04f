// The boring log and FL figures of an analysis point.
#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/Rgn.h"
#include "liquefaction/PrmAnapack.h"

// Draws the point's figures by passing the work on to its two grounds: boring logs come from the
// surveyed one, FL distributions from the planned one. DrawLiquidBoring joins both: the log first,
// then the FL figure chosen by type, and the point's name last. Rectangles arrive in device units,
// and info is passed by value, so changes made to it here do not reach the caller.
void CPrmAnapack::DrawBoring(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int bPrint, int bTallHeader, int) const
{
    m_pInspet->DrawBoring(pDC, rect, info, BLANK_DOUBLE, bPrint, bTallHeader);
}

void CPrmAnapack::DrawBoringTest(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int bPrint, int bTallHeader) const
{
    m_pInspet->DrawBoringTest(pDC, rect, info, BLANK_DOUBLE, bPrint, bTallHeader);
}

void CPrmAnapack::DrawBoringPlan(
    CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int bPrint, int bTallHeader, int bTest) const
{
    // The test log gets no cut level; the cut of model 2 is passed on only when bTest is 0.
    if (bTest)
        DrawBoringTest(pDC, rect, info, bPrint, bTallHeader);
    else
        m_pInspet->DrawBoring(pDC, rect, info, m_nModel == 2 ? m_dDelH : BLANK_DOUBLE, bPrint, bTallHeader);
}

void CPrmAnapack::DrawFL(CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int type, int bPrint, int bTallHeader) const
{
    m_pPlan->DrawFL(pDC, rect, info, type, bPrint, bTallHeader);
}

void CPrmAnapack::DrawFLGeneral(
    CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int type, int bPrint, int bTallHeader) const
{
    m_pPlan->DrawFLGeneral(pDC, rect, info, type, bPrint, bTallHeader);
}

void CPrmAnapack::DrawFLRoadH24(
    CDC* pDC, CRect rect, tagBORINGDRAWINFO info, int type, int bPrint, int bTallHeader) const
{
    m_pPlan->DrawFLRoadH24(pDC, rect, info, type, bPrint, bTallHeader);
}

void CPrmAnapack::DrawLiquidBoring(CDC* pDC, CRect rcBoring, CRect rcFL, tagBORINGDRAWINFO info, int type, int,
    int bDrawFL, int bPrint, int bTallHeader) const
{
    DrawBoringPlan(pDC, rcBoring, info, bPrint, bTallHeader, 0);

    // A clip region is in device units, so it is set before rcFL is converted below.
    CRgn clip;
    clip.CreateRectRgnIndirect(&rcFL);
    pDC->SelectClipRgn(&clip);
    if (bDrawFL) {
        // Types 5 to 8 take the road figure, 0 to 4 and 9 the general one; any other type leaves
        // rcFL empty.
        if (type >= 5 && type <= 8)
            DrawFLRoadH24(pDC, rcFL, info, type, bPrint, bTallHeader);
        else if (type >= 0 && type <= 9)
            DrawFLGeneral(pDC, rcFL, info, type, bPrint, bTallHeader);
    }
    pDC->SelectClipRgn(nullptr);

    const int oldMode = pDC->SetMapMode(MM_HIMETRIC);
    const UINT oldAlign = pDC->SetTextAlign(TA_LEFT | TA_TOP);
    const int oldBk = pDC->SetBkMode(TRANSPARENT);
    pDC->DPtoLP(&rcBoring);
    pDC->DPtoLP(&rcFL);
    if (m_pInspet->SetDrawInfo(bDrawFL ? rcFL : rcBoring, info, bPrint, bTallHeader)) {
        CFont font;
        CreateStdFont(font, -BoringTrunc(1.5 * info.fontSize), CString(u"MS UI Gothic"));
        CFont* oldFont = pDC->SelectObject(&font);
        const int cy = pDC->GetTextExtent(CString(u"0")).cy;
        // In MM_HIMETRIC y grows upwards, so the name starts above the log: with cy 400 its top is
        // 600 units over rcBoring.top.
        pDC->TextOut(rcBoring.left, rcBoring.top + cy + cy / 2, CString(u"解析地点 ： ") + m_pInspet->name());
        if (oldFont)
            pDC->SelectObject(oldFont);
    }
    pDC->SetBkMode(oldBk);
    pDC->SetTextAlign(oldAlign);
    pDC->SetMapMode(oldMode);
}
