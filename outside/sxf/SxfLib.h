#pragma once
// The SXF library: the five functions of each physical form. The Part 21
// form (.sfc) writes the drawing as SXF feature comments in an ISO 10303-21
// exchange file; the STEP AP202 form (.p21) is refused with a message. One
// file is open at a time in each form; the file appears complete at its
// close or not at all.
//
// Results: open, tables, features and close give 0 on success; an assembly
// gives its id (above 0); a failure gives a negative code, and SxfLastError
// says what went wrong in a text for the user.
#include "sxf/SxfRecords.h"

class QString;

// path: the file's path in the local 8-bit encoding; access 1 writes. The
// three tolerances, the level and the mode are kept for the caller's sake.
// The header names the file without its folder; author, organisation,
// system and authorisation are code page 932 texts of the header.
int SXFopen_part21(const char* path, int access, double tol1, double tol2, double tol3, int level, int mode,
    const char* author, const char* organisation, const char* system, const char* authorisation);
int SXFwrite_table(int kind, const void* record);
int SXFwrite_assembly_name(int kind, const void* record);
// name: "POINT_MARKER", "POLYLINE", "FILL_AREA_STYLE_COLOUR", "CIRCLE", "ARC",
// "TEXT", "LABEL" or "LINEAR_DIMENSION", with the matching record.
int SXFwrite_next_feature(const char* name, const void* record);
int SXFclose_part21();

int SXFopen_AP202(const char* path, int access, double tol1, double tol2, double tol3, int level, int mode,
    const char* author, const char* organisation, const char* system, const char* authorisation);
int SXFwrite_table_AP202(int kind, const void* record);
int SXFwrite_assembly_name_AP202(int kind, const void* record);
int SXFwrite_next_feature_AP202(const char* name, const void* record);
int SXFclose_AP202();

// The message of the last failure of either form; empty after a success.
QString SxfLastError();
