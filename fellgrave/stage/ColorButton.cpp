/*
 * Draws the colour wedges and the ramp, and keeps their colours in step. Each stop's colour is
 * stored twice, in the ramp and in its button: a choice in the dialog makes the ramp read all its
 * buttons again, while the ramp's own setters push colours to the buttons. The two hold plain
 * pointers to each other and own nothing, so both must stay alive while attached.
 */
#include "stage/ColorButton.h"

#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ColorDialog.h"

#include <algorithm>

namespace {
constexpr COLORREF kEdge = RGB(100, 80, 80);
constexpr COLORREF kWhite = RGB(255, 255, 255);
} // namespace

// ---- colour button ----

CColorButton::CColorButton()
{
    SetReflectHandler(BN_CLICKED, [this] { OnClicked(); });
}

CColorButton::~CColorButton() = default;

void CColorButton::Paint(CDC* dc, const CRect& item, bool pressed)
{
    CRect r = item;
    if (pressed)
        r.OffsetRect(1, 1);
    const int m = (r.top + r.bottom) / 2;
    // A pressed wedge moves by one pixel and swaps the two edge colours, which makes it look
    // sunken.
    CPen thin(PS_SOLID, 1, pressed ? kEdge : kWhite);
    CPen thick(PS_SOLID, 2, pressed ? kWhite : kEdge);
    CBrush brush(m_color);
    CBrush* oldBrush = dc->SelectObject(&brush);
    // The tip is on the left, two points high at m - 1 and m, and the wide side is on the right;
    // the last point repeats the first to close the outline.
    const CPoint wedge[] = {{r.right + 1, r.top + 1}, {r.left - 1, m - 1}, {r.left - 1, m}, {r.right + 1, r.bottom - 1},
        {r.right + 1, r.top + 1}};
    dc->Polygon(wedge, 5);
    CPen* oldPen = dc->SelectObject(&thick);
    dc->MoveTo(r.left - 1, m);
    dc->LineTo(r.right + 1, r.bottom - 1);
    dc->SelectObject(&thin);
    dc->MoveTo(r.right + 1, r.top + 1);
    dc->LineTo(r.left - 1, m - 1);
    dc->MoveTo(r.right + 1, r.bottom - 1);
    dc->LineTo(r.right + 1, r.top + 1);
    // The old pen and brush go back before the local ones are destroyed, since GDI must not delete
    // an object that is still selected.
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

void CColorButton::DrawItem(LPDRAWITEMSTRUCT dis)
{
    Paint(dis->hDC, dis->rcItem, (dis->itemState & ODS_SELECTED) != 0);
}

void CColorButton::OnClicked()
{
    CColorDialog dialog(m_color);
    if (dialog.DoModal() != IDOK)
        return;
    m_color = dialog.GetColor();
    // m_color is already set here, because the box fetches it through GetColor.
    if (m_box) {
        m_box->SetColorByAttachedButton();
        m_box->Invalidate(TRUE);
    }
    Invalidate(TRUE);
}

// ---- colour ramp ----

CSmoothColorBox::CSmoothColorBox()
{
    for (COLORREF& c : m_colors)
        c = kWhite;
}

CSmoothColorBox::~CSmoothColorBox() = default;

void CSmoothColorBox::AttachSelectButton(int index, CColorButton* button)
{
    if (index < 0 || index >= kStops)
        return;
    m_buttons[index] = button;
    // A null button leaves the stop without one; its colour then lives in m_colors alone.
    if (button)
        button->SetColorBox(this);
}

void CSmoothColorBox::SetColor(int index, unsigned long color)
{
    if (index < 0 || index >= kStops)
        return;
    if (m_buttons[index])
        m_buttons[index]->SetColor(COLORREF(color));
    m_colors[index] = COLORREF(color);
}

unsigned long CSmoothColorBox::GetColor(int index) const { return index >= 0 && index < kStops ? m_colors[index] : 0; }

void CSmoothColorBox::SetColorByAttachedButton()
{
    for (int i = 0; i < kStops; ++i)
        if (m_buttons[i])
            m_colors[i] = m_buttons[i]->GetColor();
}

void CSmoothColorBox::ColorAverages()
{
    const COLORREF a = m_colors[0], b = m_colors[4];
    // The difference is signed, so falling channels work too: from 200 to 100 at t = 0.2 gives 200
    // - 20 = 180.
    auto channel = [](int from, int to, double t) { return from + int((to - from) * t); };
    for (int k = 1; k <= 3; ++k) {
        const double t = k / 5.0;
        m_colors[k] = RGB(channel(GetRValue(a), GetRValue(b), t), channel(GetGValue(a), GetGValue(b), t),
            channel(GetBValue(a), GetBValue(b), t));
        if (m_buttons[k])
            m_buttons[k]->SetColor(m_colors[k]);
    }
    Invalidate(TRUE);
}

void CSmoothColorBox::Paint(const CRect& rect, CDC* dc)
{
    const int top = rect.top, h = rect.bottom - rect.top;
    for (int y = top; y <= rect.bottom; ++y) {
        COLORREF color = m_colors[0];
        if (h > 0) {
            // The ramp has four segments. With h = 100, the line at offset 62 lies in segment 2
            // (50 to 75) with t = 12 / 25 = 0.48. The last line would give 4, so it is held at 3,
            // where t = 1 yields the last stop.
            const int s = std::min(3, ((y - top) * 4) / h);
            const int ys = top + (h * s) / 4, ye = top + (h * (s + 1)) / 4;
            const COLORREF c0 = m_colors[s], c1 = m_colors[s + 1];
            // An empty quarter (a box lower than four pixels) would divide
            // by zero: its lines take the colour of the segment's first stop.
            const double t = ye > ys ? double(y - ys) / double(ye - ys) : 0.0;
            auto channel = [t](int from, int to) { return from + int((to - from) * t); };
            color = RGB(channel(GetRValue(c0), GetRValue(c1)), channel(GetGValue(c0), GetGValue(c1)),
                channel(GetBValue(c0), GetBValue(c1)));
        }
        CPen pen(PS_SOLID, 1, color);
        CPen* old = dc->SelectObject(&pen);
        dc->MoveTo(rect.left, y);
        dc->LineTo(rect.right, y);
        dc->SelectObject(old);
    }
    // This cannot loop, as painting a button does not invalidate the box.
    for (CColorButton* b : m_buttons)
        if (b)
            b->Invalidate(TRUE);
}

void CSmoothColorBox::DrawItem(LPDRAWITEMSTRUCT dis) { Paint(dis->rcItem, dis->hDC); }
