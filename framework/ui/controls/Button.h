#pragma once
// CButton: push button, check box, radio button or group box. An
// owner-drawn button (BS_OWNERDRAW) is drawn by DrawItem with its rectangle
// and ODS_ state.
#include "framework/Wnd.h"

class CButton : public CWnd
{
public:
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetState() const;
    void SetState(BOOL highlight);
    UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);

    virtual void DrawItem(LPDRAWITEMSTRUCT) { }
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
