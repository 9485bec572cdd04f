// The wall figure of a sheet-pile wall: the wall with its levels and the
// dimension arrows of its design lengths in a white framed box.
#include "countermeasure/ArwFigureFrame.h"
#include "countermeasure/PrmMeasure.h"

#include "framework/DC.h"
#include "model/settings/SystemConfig.h"

#include <algorithm>

double CPrmMeasure::getDrawLen(const CPrmMesArwResValue& v)
{
    if (!IsValidValue(v.L))
        return BLANK_DOUBLE;
    double x = 0;
    // Blank values compare as the very low numbers they are held as.
    if (v.lMarume >= v.l - 1e-13) {
        x = v.L;
    } else {
        bool none = true;
        if (IsValidValue(v.lrmin) && v.lMarume < v.lrmin - 1e-13 && IsValidValue(v.Lmin)) {
            x = v.Lmin;
            none = false;
        }
        if (IsValidValue(v.Ldash) && (none || x < v.Ldash - 1e-13)) {
            x = v.Ldash;
            none = false;
        }
        if (none)
            return BLANK_DOUBLE;
        // The wall's own tip lies inside the figure too: a length rounded
        // or given beyond the required one would be drawn below the frame.
        x = std::max(x, v.L);
    }
    const double la = IsValidValue(v.la) ? v.la : 0.0;
    const double lb = IsValidValue(v.lb) ? v.lb : 0.0;
    return x + std::max(0.0, -la) + std::max(0.0, -lb);
}

void CPrmMeasure::DrawArwMeasure(CDC* pDC, CRect rect, CDataRef*, int print, int word) const
{
    if (pDC == nullptr)
        return;
    CRect plot = rect;
    const int h = rect.Height();
    plot.top += h * 4 / 100;
    plot.bottom -= h * 6 / 100;
    if (print || word) {
        plot.left += h / 5;
        plot.right -= h / 5;
    }
    ArwFigureFrame frame(pDC, rect, plot, print, word);
    CDrawOperator& op = frame.op;
    const CPrmMesArwResValue& v = arwRes.values;
    frame.SetHeight(getDrawLen(v));
    frame.PlaceOrigin(v.GetDrawOfsY(), true);

    const int p = frame.PlotHeightL();
    int textHeight = SystemConfig::GetAdjustDraw();
    if (frame.IsWord())
        textHeight = int((p / 48) * 1.5);
    else if (frame.IsPrint())
        textHeight = std::clamp((p / 48) * 3 / 5, 350, 500);
    CFont* horizontal = frame.MakeFont(u"ＭＳ ゴシック", textHeight, 0);
    CFont* rotated = frame.MakeFont(u"ＭＳ Ｐゴシック", textHeight, frame.IsWord() ? 900 : 2700);
    pDC->SelectObject(horizontal);
    pDC->SetTextAlign(TA_BOTTOM);
    frame.WhiteBackground();
    drawArwMeasureSoil(op, rotated);
    frame.Outline();
    frame.End();
}
