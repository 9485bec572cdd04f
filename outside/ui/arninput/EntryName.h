#pragma once
// The name typed into a naming dialog of the slope libraries.
#include "framework/String.h"

namespace arn {

// The entry trimmed into name; false, with `empty` as the message, when
// nothing is left of it.
bool ReadEntryName(const CString& entry, const char16_t* empty, CString& name, CString& message);

} // namespace arn
