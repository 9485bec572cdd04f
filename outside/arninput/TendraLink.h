#pragma once
// The link to the separately installed anchor-design program TENDRA: the
// registered program path (kept in the program's profile; empty when no
// link is set), the check of a chosen program file, and the version the
// file carries in its version resource.
#include "framework/String.h"

namespace arn {

CString _GetRegistratedTendraPath();
// An empty path removes the link.
void _RegisterTendraPath(const CString& path);

// The first two numbers of the file version of a Windows program file
// (its fixed version information); false when the file has none.
bool GetVersionInfo(const CString& path, int& major, int& minor);

// What the root of a path lies on: 0 unknown, 1 no such root, 3 a local
// disk, 4 a network share (the drive types of the platform).
enum TendraDriveType { kDriveUnknown = 0, kDriveNoRootDir = 1, kDriveFixed = 3, kDriveRemote = 4 };
int GetPathDriveType(const CString& path);

// Whether a chosen program file may be linked: 0 it may, 1 it lies where a
// link cannot point (unknown, missing or network drive), 2 it is no valid
// TENDRA (a version below 6.03, or "TENDRA" not in its path, case
// sensitive).
int CheckTendraProgram(const CString& path);

} // namespace arn
