#pragma once
// Path helpers of the slope data library. Paths from old site files may
// separate folders with '\'; every helper accepts '\' and '/'.
#include "framework/String.h"

namespace arn {

// The program's folder with a trailing '/'.
CString GetAppPathFolder();
// The program's folder joined with a sub-folder, with a trailing '/'.
CString GetAppPathFolderEx(const CString& sub);
// The folder part of a path with its trailing separator; empty when none.
CString GetFileDirectory(const CString& path);
// The extension without its dot; empty when the file name has none.
CString GetFileExtension(const CString& path);
// The file name without its folder.
CString GetSingleFileName(const CString& path);
// The file name without its folder and its extension.
CString GetSingleFileNameNoExt(const CString& path);
// Whether the file exists and can be read.
bool IsFileRead(const CString& path);
// A name that can stand as one file name in a folder: characters that
// separate folders or that file names may not hold become '_', and a name
// that would be empty, "." or ".." is made of '_' instead.
CString TranslateToSafeFileName(const CString& name);

} // namespace arn
