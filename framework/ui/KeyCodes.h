#pragma once
// The window system's virtual-key code of a Qt key event.
#include "framework/Types.h"

class QKeyEvent;

UINT VirtualKeyOf(const QKeyEvent* event);
