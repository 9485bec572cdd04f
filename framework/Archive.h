#pragma once
// CArchive: the framework's binary archive, byte for byte. Little-endian
// integers of fixed width (`int`, `long` and BOOL are 4 bytes, bool and BYTE
// 1), IEEE doubles, and strings with the framework's length prefix. A short
// read or an impossible length throws CArchiveException; nothing is read out
// of bounds.
#include "framework/Exception.h"
#include "framework/String.h"

class CFile;
class QIODevice;

class CArchive
{
public:
    enum Mode : UINT { store = 0, load = 1 };

    CArchive(CFile* file, UINT mode);
    CArchive(QIODevice* device, UINT mode);
    ~CArchive() = default;
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }
    CFile* GetFile() const { return m_file; }
    void Flush() { }
    void Close() { }
    void Abort() { }

    // Strings are stored as UTF-16 (the liquefaction tool) or in code page
    // 932 (the slope-stability program); both are read either way.
    void SetStoreUnicode(bool unicode) { m_unicode = unicode; }
    bool GetStoreUnicode() const { return m_unicode; }

    UINT Read(void* buffer, UINT count); // may return fewer at the end
    void Write(const void* buffer, UINT count);
    void ReadExact(void* buffer, UINT count); // throws at the end

    // Bytes left to read, or -1 when the device cannot tell.
    long long BytesLeft() const;

    CArchive& operator<<(bool v);
    CArchive& operator<<(int8_t v);
    CArchive& operator<<(BYTE v);
    CArchive& operator<<(int16_t v);
    CArchive& operator<<(WORD v);
    CArchive& operator<<(int32_t v);
    CArchive& operator<<(uint32_t v);
    CArchive& operator<<(long v); // stored as 4 bytes
    CArchive& operator<<(unsigned long v); // stored as 4 bytes
    CArchive& operator<<(long long v);
    CArchive& operator<<(unsigned long long v);
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);
    CArchive& operator<<(char16_t v);
    CArchive& operator<<(const CString& v);

    CArchive& operator>>(bool& v);
    CArchive& operator>>(int8_t& v);
    CArchive& operator>>(BYTE& v);
    CArchive& operator>>(int16_t& v);
    CArchive& operator>>(WORD& v);
    CArchive& operator>>(int32_t& v);
    CArchive& operator>>(uint32_t& v);
    CArchive& operator>>(long& v);
    CArchive& operator>>(unsigned long& v);
    CArchive& operator>>(long long& v);
    CArchive& operator>>(unsigned long long& v);
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(char16_t& v);
    CArchive& operator>>(CString& v);

    // Text lines without length prefix (the framework's WriteString/ReadString).
    void WriteString(const CString& text);
    bool ReadString(CString& line);

private:
    template <class T> void Put(T v);
    template <class T> T Get();
    UINT ReadStringLength(bool& unicode);

    CFile* m_file = nullptr;
    QIODevice* m_device = nullptr;
    UINT m_mode = store;
    bool m_unicode = true;
};
