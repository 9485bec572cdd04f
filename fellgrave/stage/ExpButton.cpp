/*
 * Draws a push button in a look chosen by a style number and keeps a checked state beside the
 * pressed, disabled and focus state it is handed. DrawItem passes on to Paint, which picks the
 * branch for m_style, fills and frames the rectangle with the helpers at the top and leaves the
 * caption or picture to PaintText or PaintBitmap. Setters write shared members that Paint reads
 * later, and one colour member can play a different part from style to style.
 */
#include "stage/ExpButton.h"

#include "framework/DC.h"
#include "framework/DrawText.h"
#include "framework/GdiObject.h"
#include "framework/ui/controls/SysColor.h"

#include <algorithm>

namespace {

// LineTo leaves out its end point, so the pixel at c stays undrawn and callers pass an end one
// pixel beyond the last one they want. The old pen goes back before the local one is destroyed, as
// a selected GDI object must not be deleted.
void Line3(CDC* dc, COLORREF color, CPoint a, CPoint b, CPoint c)
{
    CPen pen(PS_SOLID, 1, color);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(a);
    dc->LineTo(b);
    dc->LineTo(c);
    dc->SelectObject(old);
}

void Fill(CDC* dc, const CRect& r, COLORREF color)
{
    CBrush brush(color);
    dc->FillRect(&r, &brush);
}

void PolygonIn(CDC* dc, const CPoint* points, int n, COLORREF outline, COLORREF fill)
{
    CPen pen(PS_SOLID, 1, outline);
    CBrush brush(fill);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Polygon(points, n);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

// Two nested rings: c0 and c1 colour the bottom and right, outer then inner, c2 and c3 the top and
// left. For 0,0 to 20,10 the c0 line covers (0,9) to (19,9) and up to (19,0), its end being given
// as (19,-1).
void Bevel(CDC* dc, const CRect& R, COLORREF c0, COLORREF c1, COLORREF c2, COLORREF c3)
{
    const int l = R.left, t = R.top, r = R.right, b = R.bottom;
    Line3(dc, c0, {l, b - 1}, {r - 1, b - 1}, {r - 1, t - 1});
    Line3(dc, c1, {l + 1, b - 2}, {r - 2, b - 2}, {r - 2, t});
    Line3(dc, c2, {l, b - 2}, {l, t}, {r - 1, t});
    Line3(dc, c3, {l + 1, b - 3}, {l + 1, t + 1}, {r - 2, t + 1});
}

// Draws the second and third pixel rings from the edge and leaves the outermost one free for
// SingleFrame.
void CheckedFrame(CDC* dc, const CRect& R, COLORREF c)
{
    const int l = R.left, t = R.top, r = R.right, b = R.bottom;
    Line3(dc, c, {l + 1, b - 2}, {r - 2, b - 2}, {r - 2, t});
    Line3(dc, c, {l + 1, b - 3}, {l + 1, t + 1}, {r - 2, t + 1});
    Line3(dc, c, {l + 2, b - 3}, {r - 3, b - 3}, {r - 3, t + 1});
    Line3(dc, c, {l + 2, b - 4}, {l + 2, t + 2}, {r - 3, t + 2});
}

void SingleFrame(CDC* dc, const CRect& R, COLORREF a, COLORREF b2)
{
    const int l = R.left, t = R.top, r = R.right, b = R.bottom;
    Line3(dc, a, {l, b - 1}, {r - 1, b - 1}, {r - 1, t - 1});
    Line3(dc, b2, {l, b - 2}, {l, t}, {r - 1, t});
}

void Hexagon(CDC* dc, const CRect& q, COLORREF outline, COLORREF fill)
{
    const CPoint p[] = {{q.left, q.bottom - 1}, {q.left, q.top + 3}, {q.left + 3, q.top}, {q.right - 4, q.top},
        {q.right - 1, q.top + 3}, {q.right - 1, q.bottom - 1}};
    PolygonIn(dc, p, 6, outline, fill);
}

// The lower right corner is pulled in by half the height: at 60 by 20 the top edge ends at x = 59,
// the bottom edge at 60 - 10 = 50.
void Arrow(CDC* dc, const CRect& R, COLORREF outline, COLORREF fill)
{
    const int l = R.left, t = R.top, r = R.right, b = R.bottom;
    const CPoint p[] = {{l, b - 1}, {l, t}, {r - 1, t}, {r - (b - t) / 2, b - 1}};
    PolygonIn(dc, p, 4, outline, fill);
}

CRect Shrunk(CRect r, int n)
{
    r.left += n;
    r.top += n;
    r.right -= n;
    r.bottom -= n;
    return r;
}

} // namespace

CExpButton::CExpButton()
    : m_textColor(GetSysColor(COLOR_WINDOWTEXT))
    , m_faceColor(GetSysColor(COLOR_BTNFACE))
    , m_checkedFaceColor(GetSysColor(COLOR_BTNFACE))
    , m_highlightColor(GetSysColor(COLOR_BTNHIGHLIGHT))
    , m_lightColor(GetSysColor(COLOR_3DLIGHT))
    , m_shadowColor(GetSysColor(COLOR_BTNSHADOW))
    , m_darkShadowColor(GetSysColor(COLOR_3DDKSHADOW))
{
}

CExpButton::~CExpButton() = default;

void CExpButton::SetBitmaps(UINT normalId, UINT pressedId, bool toggle)
{
    m_hasDisabledBitmap = false;
    m_style = 7;
    m_toggle = toggle;
    m_normal.DeleteObject();
    m_pressed.DeleteObject();
    m_normal.LoadBitmap(normalId);
    m_pressed.LoadBitmap(pressedId);
}

void CExpButton::SetBitmaps(UINT normalId, UINT pressedId, UINT disabledId, bool toggle)
{
    // Must run before the flag is set below, because the two-picture version clears it.
    SetBitmaps(normalId, pressedId, toggle);
    m_disabled.DeleteObject();
    m_disabled.LoadBitmap(disabledId);
    m_hasDisabledBitmap = true;
}

void CExpButton::SetChecked(bool checked)
{
    m_checked = checked;
    Invalidate(FALSE);
}

void CExpButton::SetHot(bool hot)
{
    // The early return also prevents a loop: Paint calls SetHot(false) for a pressed button of
    // style 3, and without it that paint would ask for another one without end.
    if (hot == m_hot)
        return;
    m_hot = hot;
    Invalidate(TRUE);
}

void CExpButton::SetStyleType2()
{
    m_style = 2;
    m_toggle = true;
    m_hFormat = 0;
    m_faceColor = RGB(255, 255, 255);
    m_faceColor2 = RGB(191, 219, 255);
    m_checkedFaceColor = RGB(255, 255, 255);
    m_checkedFaceColor2 = RGB(229, 195, 101);
    m_lightColor = RGB(255, 255, 192);
    m_shadowColor = RGB(145, 167, 180);
}

void CExpButton::SetStyleType3()
{
    // Style 3 reads m_faceColor as the normal fill, m_checkedFaceColor2 as the hover fill and
    // m_faceColor2 as the frame. The disabled look uses m_highlightColor and m_darkShadowColor,
    // which keep their earlier values here.
    m_style = 3;
    m_toggle = false;
    m_textColor = RGB(180, 20, 20);
    m_faceColor = RGB(255, 208, 230);
    m_faceColor2 = RGB(255, 122, 0);
    m_checkedFaceColor = RGB(255, 208, 230);
    m_checkedFaceColor2 = RGB(255, 255, 192);
}

void CExpButton::SetStyleType3Cyan()
{
    m_style = 3;
    m_toggle = true;
    m_textColor = GetSysColor(COLOR_WINDOWTEXT);
    m_faceColor = RGB(180, 255, 255);
    m_faceColor2 = RGB(128, 128, 255);
    m_checkedFaceColor = RGB(0, 0, 255);
    m_checkedFaceColor2 = RGB(219, 255, 255);
    m_highlightColor = RGB(208, 208, 208);
    m_lightColor = RGB(255, 255, 192);
    m_shadowColor = RGB(145, 167, 180);
    m_darkShadowColor = RGB(128, 128, 255);
}

void CExpButton::SetFaceColor(COLORREF color, bool redraw)
{
    m_faceColor = color;
    if (redraw)
        Invalidate(FALSE);
}

void CExpButton::SetFaceColor(BYTE r, BYTE g, BYTE b, bool redraw) { SetFaceColor(RGB(r, g, b), redraw); }

void CExpButton::OnLButtonUp(UINT flags, CPoint point)
{
    // Styles 0 and 7 flip themselves; in the others the state is set from outside. A release
    // outside the button changes nothing, and the flip precedes the base handler so that code run
    // from there sees the new state.
    if (m_toggle && (m_style == 0 || m_style == 7)) {
        CRect client;
        GetClientRect(&client);
        if (client.PtInRect(point)) {
            m_checked = !m_checked;
            Invalidate(FALSE);
        }
    }
    CButton::OnLButtonUp(flags, point);
}

void CExpButton::DrawItem(LPDRAWITEMSTRUCT dis) { Paint(dis->hDC, dis->rcItem, dis->itemState); }

void CExpButton::PaintText(CDC* dc, CRect text, bool disabled)
{
    const CString caption = GetWindowText();
    UINT format = m_hFormat | m_vFormat;
    // DT_VCENTER and DT_BOTTOM work with DT_SINGLELINE alone, so a multi-line caption gets its
    // vertical place from a moved top edge and both bits are taken out.
    if (GetStyle() & BS_MULTILINE) {
        const int h = dc->GetTextExtent(caption).cy;
        if (m_vFormat == 4)
            text.top += h / 2;
        else if (m_vFormat == 8)
            text.top = text.bottom - h;
        format &= ~UINT(DT_VCENTER | DT_BOTTOM);
    } else {
        format |= DT_SINGLELINE;
    }
    dc->SetBkMode(TRANSPARENT);
    if (!disabled) {
        dc->SetTextColor(m_textColor);
        DrawText(dc, caption, text, format);
        return;
    }
    // Embossed: the light copy one pixel right and down, the shadow on top.
    CRect offset = text;
    offset.OffsetRect(1, 1);
    dc->SetTextColor(m_lightColor);
    DrawText(dc, caption, offset, format);
    dc->SetTextColor(m_shadowColor);
    DrawText(dc, caption, text, format);
}

void CExpButton::PaintBitmap(CDC* dc, const CRect& R, bool pressed, bool disabled)
{
    // The disabled picture wins; without one, a disabled button shows its pressed or normal
    // picture.
    CBitmap* picture = disabled && m_hasDisabledBitmap ? &m_disabled : pressed || m_checked ? &m_pressed : &m_normal;
    if (!picture->Image())
        return;
    const int bw = picture->Width(), bh = picture->Height();
    // Centred; a larger picture shows its middle part.
    const int w = std::min(bw, R.Width()), h = std::min(bh, R.Height());
    const int cx = (R.left + R.right) / 2, cy = (R.top + R.bottom) / 2;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(picture);
    // A picture 40 wide in a button 30 wide copies 30 columns from source column (40 - 30) / 2 =
    // 5. For a smaller picture the source offset is 0.
    dc->BitBlt(cx - w / 2, cy - h / 2, w, h, &memory, (bw - w) / 2, (bh - h) / 2, SRCCOPY);
    memory.SelectObject(old);
}

void CExpButton::Paint(CDC* dc, const CRect& R, UINT state)
{
    const bool pressed = (state & ODS_SELECTED) != 0;
    const bool disabled = (state & ODS_DISABLED) != 0;
    const bool focused = (state & ODS_FOCUS) != 0;
    // Styles 0 and 1 look the same pressed or checked; the gradient, flat and arrow styles below
    // keep the two apart.
    const bool down = pressed || m_checked;
    // T0: the text moves one pixel down and right while the button is down.
    auto t0 = [&](bool isDown) {
        CRect t = R;
        if (isDown) {
            t.left += 1;
            t.top += 1;
        } else {
            t.right -= 1;
            t.bottom -= 1;
        }
        return t;
    };
    switch (m_style) {
    case 0:
        Fill(dc, R, GetSysColor(COLOR_BTNFACE));
        Fill(dc, R, m_faceColor);
        if (down)
            Bevel(dc, R, m_highlightColor, m_lightColor, m_shadowColor, m_darkShadowColor);
        else
            Bevel(dc, R, m_darkShadowColor, m_shadowColor, m_lightColor, m_highlightColor);
        PaintText(dc, t0(down), disabled);
        if (focused)
            DrawFocusRect(dc, Shrunk(R, 4));
        break;
    case 1: {
        Fill(dc, R, GetSysColor(COLOR_BTNFACE));
        CRect inner = R;
        inner.right -= 1;
        inner.bottom -= 1;
        CRect moved = R;
        moved.left += 1;
        moved.top += 1;
        // The later hexagon covers the earlier one except for a thin rim, which shows at the right
        // and bottom when up and at the left and top when down.
        if (!down) {
            Hexagon(dc, moved, m_darkShadowColor, m_darkShadowColor);
            Hexagon(dc, inner, m_shadowColor, m_faceColor);
        } else {
            Hexagon(dc, inner, m_darkShadowColor, m_shadowColor);
            Hexagon(dc, moved, m_shadowColor, m_checkedFaceColor);
        }
        PaintText(dc, t0(down), disabled);
        if (focused)
            DrawFocusRect(dc, Shrunk(R, 4));
        break;
    }
    case 2:
    case 6:
        if (m_checked)
            GradientFillVertical(dc, R, m_checkedFaceColor2, m_checkedFaceColor);
        else
            GradientFillVertical(dc, R, m_faceColor2, m_faceColor);
        if (m_style == 6 && m_checked)
            CheckedFrame(dc, R, m_highlightColor);
        if (pressed)
            SingleFrame(dc, R, m_lightColor, m_shadowColor);
        else
            SingleFrame(dc, R, m_shadowColor, m_lightColor);
        PaintText(dc, Shrunk(t0(pressed), 4), disabled);
        break;
    case 3: {
        // Has to come before the fill, which reads m_hot: a pressed button is painted in its
        // normal colour, not the hover one.
        if (pressed)
            SetHot(false);
        COLORREF frame;
        if (!disabled) {
            Fill(dc, R, m_hot ? m_checkedFaceColor2 : m_faceColor);
            frame = m_faceColor2;
        } else {
            Fill(dc, R, m_highlightColor);
            frame = m_darkShadowColor;
        }
        if (m_checked)
            CheckedFrame(dc, R, m_faceColor2);
        SingleFrame(dc, R, frame, frame);
        CRect t = R;
        t.right -= 1;
        t.bottom -= 1;
        // In a button 80 wide the text area runs from 6 to 75 instead of 4 to 75, which moves
        // centred text one pixel right, and likewise down.
        if (pressed) {
            t.left += 6;
            t.top += 6;
            t.right -= 4;
            t.bottom -= 4;
        } else {
            t = Shrunk(t, 4);
        }
        PaintText(dc, t, disabled);
        break;
    }
    case 4:
    case 5: {
        const COLORREF c0 = pressed ? m_lightColor : m_shadowColor;
        const COLORREF c1 = pressed ? m_shadowColor : m_lightColor;
        const COLORREF face = m_checked ? m_checkedFaceColor : m_faceColor;
        Arrow(dc, R, c0, face);
        Line3(dc, c1, {R.left, R.bottom - 2}, {R.left, R.top}, {R.right - 1, R.top});
        // Style 5 adds a box at the left whose inner fill shows the hover state. It reaches to l +
        // 11, so the text below starts at 15 instead of 4.
        if (m_style == 5) {
            const int l = R.left, t = R.top, b = R.bottom;
            const CPoint outer[] = {{l + 3, b - 4}, {l + 3, t + 3}, {l + 11, t + 3}, {l + 11, b - 4}};
            PolygonIn(dc, outer, 4, m_darkShadowColor, face);
            const CPoint lamp[] = {{l + 4, b - 5}, {l + 4, t + 4}, {l + 10, t + 4}, {l + 10, b - 5}};
            PolygonIn(dc, lamp, 4, m_highlightColor, m_hot ? m_checkedFaceColor2 : m_faceColor2);
        }
        CRect t = t0(pressed);
        // Taken before the top and bottom are trimmed, so that half of it matches the slope of
        // Arrow: a button 21 high gives h = 20 and takes 10 + 4 = 14 off the right.
        const int h = t.Height();
        t.left += m_style == 5 ? 15 : 4;
        t.top += 4;
        t.bottom -= 4;
        t.right -= h / 2 + 4;
        PaintText(dc, t, disabled);
        break;
    }
    case 7:
        PaintBitmap(dc, R, pressed, disabled);
        break;
    // An unknown style number paints nothing.
    default:
        break;
    }
}
