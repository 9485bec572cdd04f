#pragma once
// Paths: texts from old files and from the original program's conventions may
// separate folders with '\'; every helper here accepts '\' and '/'.
#include "framework/String.h"

namespace fw {

// The path with every '\' turned into '/', as the file system here needs it.
QString NativePath(const CString& path);
// Part after the last separator ('\' or '/'); the whole text when there is none.
CString FileNameOf(const CString& path);
// Part before the last separator, without it; the whole text when there is none.
CString DirOf(const CString& path);
// The path with "." and the suffix added unless it ends so already (in any
// case): "report" and "report.v2" become "report.docx" and "report.v2.docx".
// An empty path and a folder's (ending in a separator) stay as they are.
CString WithSuffix(const CString& path, const CString& suffix);

} // namespace fw

bool PathFileExists(const CString& path);
bool PathIsDirectory(const CString& path);
// Creates the folder and any missing parents; true when it exists afterwards.
bool CreateDirectoryPath(const CString& path);
