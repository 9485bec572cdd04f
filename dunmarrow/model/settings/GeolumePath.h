#pragma once
// Where the outside map program lies, kept in the application's profile
// ("Settings", "GL_KEYWORD_1") with every character shifted by a fixed
// offset rather than as plain text.
#include "framework/String.h"

void RegisterGeolumePath(const CString& path);
// Empty when nothing was registered.
CString GetRegistratedGeolumePath();
