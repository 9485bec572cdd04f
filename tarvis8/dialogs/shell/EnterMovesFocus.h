#pragma once
// The slope program's dialogs walk their fields with Enter: an Enter that
// is not on the OK button moves the focus to the next control instead of
// closing the dialog.
#include "framework/Types.h"
#include "framework/WinUser.h"

class CDialog;

// TRUE when the key was taken (the dialog then does nothing else with it).
BOOL EnterMovesFocus(CDialog& dialog, const MSG* msg);
