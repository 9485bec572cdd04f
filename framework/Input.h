#pragma once
// The state of the keyboard and the mouse capture. GetKeyState answers
// through one replaceable query (the application's modifier keys in the
// programs, a scripted state in tests); a pressed key has the high bit set.
// The capture names the window that follows the mouse until it lets go.
#include "framework/Types.h"

#include <functional>

class CWnd;

short GetKeyState(int virtualKey);
using KeyStateQuery = std::function<short(int virtualKey)>;
// Returns the query it replaces (null: the application's own keys).
KeyStateQuery SetKeyStateQuery(KeyStateQuery query);

// The window that has the mouse; null when none or when it is gone.
CWnd* GetCapture();
// Returns the window that had the mouse before.
CWnd* SetCapture(CWnd* wnd);
BOOL ReleaseCapture();
