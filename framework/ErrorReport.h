#pragma once
// The standard report of a caught framework exception: a message box that
// says what failed and, when known, on which file.
#include "framework/Exception.h"

// Shows the report in a box of the given type and returns the answer.
int ReportError(const CException& error, UINT type);
// The text of the report.
CString GetErrorText(const CException& error);
