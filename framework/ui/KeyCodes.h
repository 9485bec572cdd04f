#pragma once
// The window system's virtual-key code of a Qt key event, and the Qt key of
// a virtual-key code.
#include "framework/Types.h"

class QKeyEvent;

UINT VirtualKeyOf(const QKeyEvent* event);
// 0 for a code without a Qt key.
int QtKeyOf(UINT virtualKey);
