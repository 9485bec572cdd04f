#pragma once
// CFlowButtonEx: an owner-drawn push button drawn as a rounded box with its
// caption centred: one colour pair (background, text) for its normal,
// highlighted and inactive looks. The program sets neither flag, so the
// button always shows its normal pair.
#include "framework/ui/controls/Button.h"

class CFlowButtonEx : public CButton
{
public:
    COLORREF m_normalBack = 0xF8F7CB;
    COLORREF m_normalText = 0x000000;
    COLORREF m_highlightBack = 0xE6A054;
    COLORREF m_highlightText = 0xFFFFFF;
    COLORREF m_inactiveBack = 0xD0D0D0;
    COLORREF m_inactiveText = 0x000000;
    BYTE m_bHighlighted = 0;
    BYTE m_bInactive = 0;

    void DrawItem(LPDRAWITEMSTRUCT dis) override;
    // The caption's box inside the item: lowered so that a one- or
    // two-line caption sits near the middle of the button.
    static CRect TextRect(const CRect& item, const CString& caption);
};
