#pragma once
// The framework's exceptions, thrown and caught by value (by reference).
#include "framework/String.h"

#include <exception>

class CException : public std::exception
{
public:
    const char* what() const noexcept override { return "framework exception"; }
    // The text that tells the user what went wrong; false when there is none.
    virtual BOOL GetErrorMessage(CString& text) const;
    // Shows that text (or a general one) in a message box of the given type
    // through the message-box handler; returns the box's answer.
    int ReportError(UINT type = 0x30 /* MB_ICONEXCLAMATION */, UINT helpId = 0) const;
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
    // An archive fails only while it is read: the file is damaged or was
    // written by a newer version.
    BOOL GetErrorMessage(CString& text) const override;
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
