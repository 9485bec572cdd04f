#pragma once
// The tool's name, sub-title and version as texts (file headers, captions,
// message-box titles, the XML files), and a splitter of texts at a
// one-character separator.
#include "framework/Array.h"
#include "framework/String.h"

CString GetAppTitleStr();
CString GetAppSubTitleStr();
// kind 0 "1", kind 1 "1.0", any other kind "1.01".
CString GetAppVersionStr(int kind);
// Pieces between separators, trailing line feeds trimmed; separators side by
// side, at the start or at the end add nothing. Returns the count.
int SplitString(CStringArray& pieces, const CString& text, char16_t separator);
