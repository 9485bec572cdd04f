#pragma once
// CFile: a binary file. A file opened to be created and written is written to
// a temporary file beside it and takes the target's place only on Close, so
// an interrupted save never leaves a half-written file.
#include "framework/Exception.h"
#include "framework/String.h"

#include <memory>

class QIODevice;
class QFile;
class QSaveFile;

class CFile
{
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile();
    ~CFile(); // an unclosed new file is discarded
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // false (and the cause in error when given) when the file cannot be opened.
    bool Open(const CString& path, UINT flags, CFileException* error = nullptr);
    // Finishes the file; a written file replaces its target now. Throws
    // CFileException when that fails.
    void Close();
    // Closes without throwing; a file being created is discarded.
    void Abort();
    bool IsOpen() const;

    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count); // throws CFileException
    ULONGLONG GetLength() const;
    ULONGLONG GetPosition() const;
    ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }

    CString GetFilePath() const { return m_path; }
    CString GetFileName() const;
    QIODevice* Device() const;

    static void Remove(const CString& path); // throws CFileException
    static void Rename(const CString& from, const CString& to); // throws CFileException

private:
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QSaveFile> m_save;
    CString m_path;
};
