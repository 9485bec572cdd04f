#pragma once
// CAppSystemData: the program-wide settings kept in SystemData.pxm beside the
// program: the calculation conditions every new site starts with and the
// folders and files the file commands used last. Read once at start-up,
// written whenever a caller alters a value.
#include "framework/String.h"

class CAppSystemData
{
public:
    CAppSystemData();

    // The six calculation conditions back to their defaults; paths stay.
    void SetDefault();
    // Everything but the file path.
    void CopyFrom(const CAppSystemData& other);
    // An empty path means the object's own file path. A missing file is
    // created with the values in memory; a file without the root element
    // leaves them as they are.
    void ReadFile(const CString& path);
    // Always written as version 2. False when nothing could be written.
    bool WriteFile(const CString& path) const;
    // The path when it has at most 250 bytes (code page 932), else empty.
    static CString LimitPath(const CString& path);

    // The six conditions given to the data libraries for a new site.
    void ApplyToLibraries() const;

    CString m_strFilePath;
    double m_dGammaW = 10.0;
    int m_bNU0 = 1;
    int m_bFitWtoG = 1;
    int m_bHMax = 0;
    double m_dUnitGal = 980.0;
    int m_bKyMinusTo0 = 1;
    CString m_strLastData;
    CString m_strLastImport;
    CString m_strLastExport;
    CString m_strLastWork;
    CString m_strDefaultCad;
    CString m_strDefaultCadParamFile;
};
