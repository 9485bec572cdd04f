#pragma once
// The widget of an owner-drawn push button (BS_OWNERDRAW): it draws
// nothing itself; each paint asks the dialog to draw it (WM_DRAWITEM), which
// hands the drawing to the button's window object (CButton::DrawItem) with
// the rectangle and the ODS_ state.
#include <QPushButton>

class COwnerDrawButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
