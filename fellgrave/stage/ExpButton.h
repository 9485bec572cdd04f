#pragma once
// CExpButton: a push button that paints itself in one of eight styles
// (classic, tab, gradient, flat with a hover colour, arrow tabs, gradient
// framed, bitmap) and may keep a checked state. The dialogs lay the button
// out with BS_OWNERDRAW; the presets of the library and of the tool's
// panes are both here.
#include "framework/Bitmap.h"
#include "framework/ui/controls/Button.h"

#include <memory>

class CExpButton : public CButton
{
public:
    CExpButton();
    ~CExpButton() override;

    // Style 7 with a normal and a pressed picture (and a disabled one).
    void SetBitmaps(UINT normalId, UINT pressedId, bool toggle);
    void SetBitmaps(UINT normalId, UINT pressedId, UINT disabledId, bool toggle);
    void SetChecked(bool checked);
    bool IsChecked() const { return m_checked; }
    void SetHot(bool hot);
    bool IsHot() const { return m_hot; }

    // Presets.
    void SetStyleType2();
    void SetStyleType3();
    void SetStyleType3Cyan();
    void SetFaceColor(COLORREF color, bool redraw);
    void SetFaceColor(BYTE r, BYTE g, BYTE b, bool redraw);

    // Paints the button into the rectangle for the ODS_ state.
    void Paint(CDC* dc, const CRect& rect, UINT state);
    void DrawItem(LPDRAWITEMSTRUCT dis) override;

    // The settings, written by the presets and the owner.
    int m_style = 0;
    bool m_toggle = false;
    bool m_checked = false;
    bool m_hot = false;
    bool m_hasDisabledBitmap = false;
    UINT m_hFormat = 1; // DT_CENTER
    UINT m_vFormat = 4; // DT_VCENTER
    COLORREF m_textColor;
    COLORREF m_faceColor;
    COLORREF m_faceColor2 = RGB(255, 255, 255);
    COLORREF m_checkedFaceColor;
    COLORREF m_checkedFaceColor2 = RGB(255, 255, 255);
    COLORREF m_highlightColor;
    COLORREF m_lightColor;
    COLORREF m_shadowColor;
    COLORREF m_darkShadowColor;

protected:
    void OnLButtonUp(UINT flags, CPoint point) override;

private:
    void PaintText(CDC* dc, CRect text, bool disabled);
    void PaintBitmap(CDC* dc, const CRect& rect, bool pressed, bool disabled);

    CBitmap m_normal;
    CBitmap m_pressed;
    CBitmap m_disabled;
};
