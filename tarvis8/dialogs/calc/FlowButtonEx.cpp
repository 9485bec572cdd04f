/*
 * Paints the button by hand: DrawItem picks one colour pair, fills a rounded polygon and writes
 * the caption into the box TextRect gives. The outline is worked out in plain numbers without a
 * device, and nothing is kept between two paints.
 */
#include "dialogs/calc/FlowButtonEx.h"

#include "framework/CodePage.h"
#include "framework/DC.h"
#include "framework/DrawText.h"
#include "framework/GdiObject.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The outline of a rectangle whose corners are quarters of a w x h ellipse.
std::vector<CPoint> FlowButtonExOutline(const CRect& r, int w, int h)
{
    const double rx = w / 2.0, ry = h / 2.0;
    // Centres run upper right, upper left, lower left, lower right, matching quarter turns from
    // angle 0; Polygon joins the arc ends into the straight sides. With w 8 and right 100 the
    // first point has x 95 + 4 = 99, just inside the item.
    const double cx[4] = {r.right - 1 - rx, r.left + rx, r.left + rx, r.right - 1 - rx};
    const double cy[4] = {r.top + ry, r.top + ry, r.bottom - 1 - ry, r.bottom - 1 - ry};
    std::vector<CPoint> points;
    constexpr int kSteps = 4;
    for (int corner = 0; corner < 4; ++corner)
        for (int k = 0; k <= kSteps; ++k) {
            const double a = (corner + double(k) / kSteps) * std::numbers::pi / 2;
            points.emplace_back(
                int(std::lround(cx[corner] + rx * std::cos(a))), int(std::lround(cy[corner] - ry * std::sin(a))));
        }
    return points;
}

} // namespace

CRect CFlowButtonEx::TextRect(const CRect& item, const CString& caption)
{
    CRect text = item;
    // In CP932 a kanji takes two bytes, so seven of them pass 12 and get the smaller shift.
    if (item.Height() < 36)
        text.top += 6;
    else if (fw::CP932Length(caption.ToQString()) > 12)
        text.top += 8;
    else
        text.top += 16;
    return text;
}

void CFlowButtonEx::DrawItem(LPDRAWITEMSTRUCT dis)
{
    CDC* dc = dis ? dis->hDC : nullptr;
    if (!dc)
        return;
    const CRect r = dis->rcItem;
    // Inactive wins when both flags are set.
    const COLORREF back = m_bInactive ? m_inactiveBack : m_bHighlighted ? m_highlightBack : m_normalBack;
    const COLORREF fore = m_bInactive ? m_inactiveText : m_bHighlighted ? m_highlightText : m_normalText;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(fore);
    CBrush brush(back);
    CBrush* old = dc->SelectObject(&brush);
    const std::vector<CPoint> outline = FlowButtonExOutline(r, 8, 8);
    dc->Polygon(outline.data(), int(outline.size()));
    const CString caption = GetWindowText();
    CRect text = TextRect(r, caption);
    DrawText(dc, caption, text, 0x1D);
    // The brush is a local: the old one must be back in the device before it is destroyed.
    dc->SelectObject(old);
}
