#pragma once
// The warning sound of refused input, through one replaceable handler (the
// programs sound the bell; tests count).
#include "framework/Types.h"

#include <functional>

// Installs a handler and returns the previous one (empty: silence).
std::function<void(UINT)> SetBeepHandler(std::function<void(UINT)> handler);
BOOL MessageBeep(UINT type);
