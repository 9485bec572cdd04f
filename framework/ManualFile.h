#pragma once
// The program's manual, a PDF beside its settings, opened with the desktop's
// own viewer.
#include "framework/String.h"

// Opens the manual at path; a manual that is not there, or that no viewer
// takes, is said so in a message naming the file (without one the command
// would seem to do nothing).
void OpenManualFile(const CString& path);
