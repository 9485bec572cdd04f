#pragma once
// Text in a rectangle with the framework's DT_ format bits, a vertical
// gradient and the dotted focus frame, drawn with a device context's
// primitives.
#include "framework/Rect.h"
#include "framework/String.h"
#include "framework/Types.h"

class CDC;

enum : UINT {
    DT_TOP = 0x0,
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
};

// Lines of the text (one with DT_SINGLELINE) placed in the rectangle with
// the context's font, text colour and background mode; returns the height.
int DrawText(CDC* dc, const CString& text, const CRect& rect, UINT format);
// 64 horizontal bands from bottomColor at the bottom edge to topColor at
// the top edge.
void GradientFillVertical(CDC* dc, const CRect& rect, COLORREF bottomColor, COLORREF topColor);
// The dotted frame of a control that has the keyboard focus.
void DrawFocusRect(CDC* dc, const CRect& rect);
