#pragma once
// The programs' file-dialog handler: a modal QFileDialog with the filter,
// default extension, start folder and overwrite question the request asks for.
#include "framework/String.h"

void InstallWidgetFileDialog();
// "description|pattern|...||" as Qt's name filters ("description (pattern)").
QString QtNameFilters(const CString& filter);
