#pragma once
// CStatic: a text, frame or picture control.
#include "framework/Wnd.h"

class CBitmap;

class CStatic : public CWnd
{
public:
    // Shows the bitmap's image (a picture control).
    void SetBitmapImage(const CBitmap* bitmap);
};
