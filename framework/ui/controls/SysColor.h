#pragma once
// System colours (the palette's) and the standard cursors.
#include "framework/Point.h"
#include "framework/Types.h"
#include "framework/WaitCursor.h"

class QPoint;
class QString;

enum : int {
    COLOR_WINDOW = 5,
    COLOR_WINDOWTEXT = 8,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_3DFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DHILIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
};

COLORREF GetSysColor(int index);

// Cursors: a standard shape by its IDC_ number.
using HCURSOR = const void*;
enum : uintptr_t { IDC_ARROW = 32512, IDC_IBEAM = 32513, IDC_WAIT = 32514, IDC_CROSS = 32515, IDC_HAND = 32649 };
HCURSOR LoadStandardCursor(uintptr_t id);
// The cursor of the window whose WM_SETCURSOR is being handled (or of the
// window under the pointer); returns the one before.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// A cursor of the program's own picture (a resource path) with its hot
// spot; the arrow when the picture cannot be read.
HCURSOR LoadImageCursor(const QString& resource, int hotX, int hotY);
QPoint CursorHotSpot(HCURSOR cursor);
// The pointer's screen position; moving it lets the window under it see a
// mouse move.
BOOL GetCursorPos(CPoint* point);
BOOL SetCursorPos(int x, int y);

// The wait cursor is framework/WaitCursor.h; InstallWaitCursor makes it show
// the application's busy cursor.
void InstallWaitCursor();
