/*
 * Paints an owner-drawn button from scratch: a filled outline, then the window text in a small
 * font made at each paint. The selected flag picks the colours only; setting it does not repaint,
 * so a change shows at the next paint.
 */
#include "dialogs/input/FowButton.h"

#include "framework/CodePage.h"
#include "framework/DC.h"
#include "framework/DrawText.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"

#include <vector>

void CFowButton::DrawItem(LPDRAWITEMSTRUCT dis)
{
    CDC* dc = dis ? dis->hDC : nullptr;
    if (!dc)
        return;
    const CRect r = dis->rcItem;
    const COLORREF face = m_bSelected ? kSelectedFace : kFace;
    // A rectangle with rounded corners (an 8 x 8 corner ellipse).
    constexpr int kCorner = 4;
    // Right and bottom lie just outside a CRect, hence the - 1: for a button from 0 to 100 the top
    // edge runs from 4 to 95.
    const std::vector<CPoint> outline
        = {CPoint(r.left + kCorner, r.top), CPoint(r.right - 1 - kCorner, r.top), CPoint(r.right - 2, r.top + 1),
            CPoint(r.right - 1, r.top + kCorner), CPoint(r.right - 1, r.bottom - 1 - kCorner),
            CPoint(r.right - 2, r.bottom - 2), CPoint(r.right - 1 - kCorner, r.bottom - 1),
            CPoint(r.left + kCorner, r.bottom - 1), CPoint(r.left + 1, r.bottom - 2),
            CPoint(r.left, r.bottom - 1 - kCorner), CPoint(r.left, r.top + kCorner), CPoint(r.left + 1, r.top + 1)};
    CPen pen(PS_SOLID, 1, face);
    CBrush brush(face);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Polygon(outline.data(), int(outline.size()));
    // The old objects go back first, since a GDI object must not be deleted while a DC still holds
    // it.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);

    // A small font, so that the two lines of a step fit the button.
    CFont font;
    font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH, CString(u"ＭＳ Ｐゴシック"));
    CFont* oldFont = dc->SelectObject(&font);
    const CString caption = GetWindowText();
    CRect text = r;
    // A longer caption starts higher, which leaves room for its second line.
    text.top += fw::CP932Length(caption.ToQString()) <= 12 ? 16 : 10;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(m_bSelected ? RGB(255, 255, 255) : RGB(0, 0, 0));
    DrawText(dc, caption, text, 0x1D);
    dc->SelectObject(oldFont);
}
