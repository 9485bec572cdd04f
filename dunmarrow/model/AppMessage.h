#pragma once
// Messages the core library sends to the program's main window while it
// works; the main window answers them (progress window, redraw).
#include "framework/Wnd.h"

// Opens the progress window: wParam the number of steps (-1 unknown), lParam the text.
constexpr UINT WM_APP_PROGRESS_BEGIN = WM_APP + 11;
// Advances it: wParam the step reached (-1 leaves the bar). A reply of 0
// means that the user cancelled; with no progress window open the reply is 1.
constexpr UINT WM_APP_PROGRESS_STEP = WM_APP + 12;
// Closes it.
constexpr UINT WM_APP_PROGRESS_END = WM_APP + 13;
// Asks for a redraw of the view.
constexpr UINT WM_APP_REDRAW = WM_APP + 14;
// State of a stability run: wParam 0 at its end, 99 when contours are made
// (lParam the address of a CString text). The main window takes no action.
constexpr UINT WM_APP_STABILITY_STATE = WM_APP + 0x3EE;
