#pragma once
// Whether a top-level window whose title holds a text is open. Only the
// windows of this process can be seen here; another program's windows are
// not looked for.
#include "framework/String.h"

namespace arn {

bool IsExistSpecificWindow(const CString& titleText);

} // namespace arn
