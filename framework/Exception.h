#pragma once
// The framework's exceptions, thrown and caught by value (by reference).
#include "framework/String.h"

#include <exception>

class CException : public std::exception
{
public:
    const char* what() const noexcept override { return "framework exception"; }
};

class CArchiveException : public CException
{
public:
    enum Cause { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    explicit CArchiveException(Cause cause = genericException, const CString& fileName = CString())
        : m_cause(cause)
        , m_strFileName(fileName)
    {
    }
    const char* what() const noexcept override;
    int m_cause;
    CString m_strFileName;
};

class CFileException : public CException
{
public:
    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };
    explicit CFileException(Cause cause = genericException, const CString& fileName = CString())
        : m_cause(cause)
        , m_strFileName(fileName)
    {
    }
    const char* what() const noexcept override { return "file exception"; }
    int m_cause;
    CString m_strFileName;
};
