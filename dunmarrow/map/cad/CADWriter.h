#pragma once
// CCADWriter: the binding through which a CAD drawing reaches the SXF
// library: the form chosen by the file name, the wrappers of the library's
// five functions, the origin added to every coordinate and the font and
// user-colour tables of the file being written. It remembers the first
// failure of the library so that a save can report it.
#include "framework/Array.h"
#include "framework/String.h"
#include "geometry/DPoint.h"
#include "sxf/SxfRecords.h"

class CCADWriter
{
public:
    int m_nMode = 0; // 1 Part 21 (.sfc), 2 AP202 (.p21), 0 not open
    CStringArray m_FontNames;
    CArray<COLORREF> m_UserColors;
    CDPoint m_Origin {0, 0};

    // Idle again: not open, no fonts, origin (0, 0), no failure. The user
    // colours stay; the next save rebuilds them.
    void Reset();
    // 1 for the extension ".sfc" or ".SFC" exactly, 2 for any other.
    int SetModeFromPath(const CString& path);
    int Open(const CString& path, int access, double tol1, double tol2, double tol3, int level, int mode,
        const CString& author, const CString& organisation, const CString& system, const CString& authorisation);
    int Close();
    int WriteTable(int kind, const void* record);
    int WriteAssemblyName(int kind, const void* record);
    int WriteNextFeature(const char* name, const void* record);
    void SetOrigin(double x, double y) { m_Origin = CDPoint(x, y); }
    CDPoint WithOrigin(const CDPoint& p) const { return CDPoint(p.x + m_Origin.x, p.y + m_Origin.y); }
    // 1-based place of the first equal font name; 1 when none is equal.
    int GetFontNo(const CString& name) const;
    // 17 + the place of the first equal user colour; -1 when none is.
    int GetUserColorNo(COLORREF colour) const;

    bool IsFailed() const { return m_bFailed; }
    // The library's message of the first failure since the last Reset.
    CString GetError() const { return m_strError; }

    // A text into a record's field: code page 932, cut at the last whole
    // character that fits in 256 bytes.
    static void SetText(char (&field)[SXF_TEXT_BYTES], const CString& text);

private:
    int Check(int result);

    bool m_bFailed = false;
    CString m_strError;
};
