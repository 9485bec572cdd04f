#pragma once
// Modules (the program and its libraries) and their files.
#include "framework/String.h"

namespace fw::detail {
// One per translation unit, so its address lies inside the module that
// compiled the caller.
[[maybe_unused]] static const char moduleAnchor = 0;
} // namespace fw::detail

// The module that contains the calling code.
inline HINSTANCE AfxGetInstanceHandle() { return &fw::detail::moduleAnchor; }

// Full path of the file of the module that contains the address.
CString GetModuleFilePath(HINSTANCE module);
