#pragma once
// CFowButton: a step button of the check list's flow: a rounded box, blue
// with white text when its step is shown, light grey with black text
// otherwise.
#include "framework/ui/controls/Button.h"

class CFowButton : public CButton
{
public:
    static constexpr COLORREF kSelectedFace = 0xB40000;
    static constexpr COLORREF kFace = 0xDCDCDC;

    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool selected) { m_bSelected = selected; }
    void DrawItem(LPDRAWITEMSTRUCT dis) override;

private:
    bool m_bSelected = false;
};
