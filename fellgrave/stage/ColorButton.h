#pragma once
// CColorButton: an owner-drawn button that shows one colour as a wedge
// pointing at its colour ramp and lets the user choose a new one with the
// colour dialog. CSmoothColorBox: the ramp through five colour stops (0 at
// the top, 4 at the bottom), each tied to one colour button.
#include "framework/ui/controls/Button.h"

class CSmoothColorBox;

class CColorButton : public CButton
{
public:
    CColorButton();
    ~CColorButton() override;

    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color) { m_color = color; }
    void SetColorBox(CSmoothColorBox* box) { m_box = box; }

    // The wedge in the item rectangle, pressed or not.
    void Paint(CDC* dc, const CRect& rect, bool pressed);
    void DrawItem(LPDRAWITEMSTRUCT dis) override;
    // Opens the colour dialog; on OK the box takes the new colour.
    void OnClicked();

private:
    COLORREF m_color = RGB(255, 255, 255);
    CSmoothColorBox* m_box = nullptr;
};

class CSmoothColorBox : public CButton
{
public:
    static constexpr int kStops = 5;

    CSmoothColorBox();
    ~CSmoothColorBox() override;

    void AttachSelectButton(int index, CColorButton* button);
    void SetColor(int index, unsigned long color);
    unsigned long GetColor(int index) const;
    void SetColorByAttachedButton();
    // Stops 1 to 3 from stops 0 and 4, at fifths of the way.
    void ColorAverages();
    // The ramp, one line per pixel row from top to bottom (both included).
    void Paint(const CRect& rect, CDC* dc);
    void DrawItem(LPDRAWITEMSTRUCT dis) override;

private:
    COLORREF m_colors[kStops];
    CColorButton* m_buttons[kStops] = {};
};
