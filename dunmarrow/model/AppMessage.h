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
// Sets the view's stage to wParam (3 the map).
constexpr UINT WM_APP_SET_STAGE = WM_APP + 28;
// Suspends (lParam 1) or resumes (lParam 0) the view's drawing.
constexpr UINT WM_APP_SUSPEND_DRAW = WM_APP + 38;
// Fits the view to all shapes.
constexpr UINT WM_APP_SHOW_ALL_SHAPES = WM_APP + 70;
// State of a stability run: wParam 0 at its end, 99 when contours are made
// (lParam the address of a CString text). The main window takes no action.
constexpr UINT WM_APP_STABILITY_STATE = WM_APP + 0x3EE;

// Close messages of the dialogs that edit project-wide data; the case list
// decides from them which stability results become stale.
constexpr UINT WM_CLOSE_STANDARD = 0x8066;
constexpr UINT WM_CLOSE_QUAKE = 0x8067;
constexpr UINT WM_CLOSE_POINT_PLACE = 0x80CA;
constexpr UINT WM_CLOSE_BORING = 0x80CB;
constexpr UINT WM_CLOSE_SOIL_DATA = 0x80CC;
constexpr UINT WM_CLOSE_STRATA = 0x80CD;
constexpr UINT WM_CLOSE_GROUND_TYPE = 0x80D4;

// Close messages of the section and countermeasure dialogs: the flow pane's
// number (WM_CLOSE_) and, where it exists, the older menu's (WM_MENU_).
constexpr UINT WM_CLOSE_CASE_INFO = 0x83E9;
constexpr UINT WM_MENU_CASE_INFO = 0x81A5;
constexpr UINT WM_CLOSE_TERRAIN = 0x83EB;
constexpr UINT WM_MENU_TERRAIN = 0x81B0;
constexpr UINT WM_MENU_FL_AREA = 0x81CD;
constexpr UINT WM_CLOSE_STRATUM_RECOG = 0x83F1;
constexpr UINT WM_MENU_STRATUM_RECOG = 0x81B6;
constexpr UINT WM_CLOSE_SOIL_COND = 0x83F2;
constexpr UINT WM_MENU_SOIL_COND = 0x81B7;
constexpr UINT WM_CLOSE_LOADS = 0x83F4;
constexpr UINT WM_MENU_LOADS = 0x81B9;
constexpr UINT WM_APPLY_LOADS = 0x84B5; // the loads dialog while it is open
constexpr UINT WM_CLOSE_CALC_COND = 0x844D;
constexpr UINT WM_MENU_CALC_COND = 0x81C3;
constexpr UINT WM_MENU_FL_VALUES = 0x81CF;
constexpr UINT WM_MENU_RL_VALUES = 0x81D1;
constexpr UINT WM_MENU_CRACK = 0x81D5;
constexpr UINT WM_CLOSE_ARC_RANGE = 0x844F;
constexpr UINT WM_MENU_ARC_RANGE = 0x81C5;
constexpr UINT WM_CLOSE_PASS_LINES = 0x8451;
constexpr UINT WM_MENU_PASS_LINES = 0x81C7;
constexpr UINT WM_CLOSE_NOTPASS_LINES = 0x8453;
constexpr UINT WM_MENU_NOTPASS_LINES = 0x81C9;
constexpr UINT WM_CLOSE_ARC_AREA = 0x8455;
constexpr UINT WM_MENU_ARC_AREA = 0x81CB;
constexpr UINT WM_MENU_POINT_ARRANGE = 0x81E1;
constexpr UINT WM_MENU_MEASURE_METHOD = 0x81F6;
constexpr UINT WM_MENU_MEASURE_DEPTH = 0x81F8;
constexpr UINT WM_MENU_SCP_SPEC = 0x81FA;
constexpr UINT WM_MENU_SCP_SPACING = 0x81FC;
constexpr UINT WM_MENU_SCP_RESULT = 0x81FE;
constexpr UINT WM_MENU_GD_SPEC = 0x8200;
constexpr UINT WM_MENU_GD_RESULT = 0x8202;
constexpr UINT WM_MENU_ARW_PLACE = 0x820E;
constexpr UINT WM_MENU_ARW_SOIL = 0x8210;
constexpr UINT WM_MENU_ARW_WEIGHT = 0x8212;
constexpr UINT WM_MENU_ARW_BASE = 0x8214;
