// The improvement's depth range marked on the boring column of its analysis
// point: a red line at the top depth and one at the bottom depth, each
// labelled with its depth at the column's right edge.
#include "countermeasure/PrmMeasure.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "liquefaction/BoringDrawInfo.h"
#include "liquefaction/PrmAnalyze.h"
#include "liquefaction/PrmAnapack.h"

void CPrmMeasure::DrawMeasureDepthLine(
    CDC* pDC, CRect rect, tagBORINGDRAWINFO info, CPrmAnapack* point, int print, int word) const
{
    const CPrmMes* mes = GetMes();
    if (pDC == nullptr || point == nullptr || mes == nullptr)
        return;
    double top = mes->GetDepthUp(point);
    double bottom = mes->GetDepthDw(point);
    if (!IsValidValue(top) || !IsValidValue(bottom))
        return;
    // Planned depths become depths of the boring column.
    const double offset = point->Offset();
    top -= offset;
    bottom -= offset;

    const int saved = pDC->SaveDC();
    pDC->SetMapMode(MM_HIMETRIC);
    pDC->DPtoLP(&rect);
    if (!point->Plan().SetDrawInfo(rect, info, print, word)) {
        pDC->RestoreDC(saved);
        return;
    }
    pDC->SetBkMode(TRANSPARENT);
    CFont font;
    font.CreateFont(info.fontSize, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_ROMAN, CString(u"MS UI Gothic"));
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    pDC->SelectObject(&font);
    pDC->SelectObject(&red);
    pDC->SetTextAlign(TA_BOTTOM | TA_LEFT);
    pDC->SetTextColor(RGB(255, 0, 0));

    const double d0 = info.depthTop;
    const double d1 = info.depthBottom;
    auto mark = [&](double z, double shown, const char16_t* format) {
        const int y = info.DepthY(rect, z);
        pDC->MoveTo(rect.left + info.wScale, y);
        pDC->LineTo(rect.right, y);
        CString text;
        text.Format(format, shown);
        pDC->TextOut(rect.right, y - info.fontSize / 2, text);
    };
    mark(IsInRange(d0, d1, top) ? top : 0.0, top, u"上面 %.2lf");
    mark(IsInRange(d0, d1, bottom) ? bottom : d1, bottom, u"下面 %.2lf");
    pDC->RestoreDC(saved);
}
