#pragma once
// The transfer file's building blocks: fixed-size raw blocks of little-endian
// fields at byte offsets, counted texts in code page 932, and the guard that
// turns every failure inside a record into the one generic archive error the
// file's readers expect.
#include "framework/String.h"

#include <array>
#include <cstdint>

class CArchive;

// The file's version this code writes and the newest it reads.
constexpr int QRCMN_VERSION = 202;
// Limits on reading: a longer text or a longer list marks a damaged file.
constexpr uint32_t QRCMN_MAX_TEXT = 100000;
constexpr uint32_t QRCMN_MAX_LIST = 9999;

class CQrCmnBlock
{
public:
    static constexpr int MAX_SIZE = 132;

    explicit CQrCmnBlock(int size); // zero-filled
    virtual ~CQrCmnBlock() = default;

    int GetSize() const { return m_size; }

    void PutInt(int offset, int32_t v);
    void PutUInt(int offset, uint32_t v);
    void PutDouble(int offset, double v);
    int32_t GetInt(int offset) const;
    uint32_t GetUInt(int offset) const;
    // Throws std::domain_error for a value that is not finite.
    double GetDouble(int offset) const;
    // Bytes as they stand (texts and tags).
    void PutBytes(int offset, const void* bytes, int width);
    bool HasBytes(int offset, const void* bytes, int width) const;

    void Write(CArchive& ar) const;
    // Throws CArchiveException when the archive ends before the block does.
    void Read(CArchive& ar);

private:
    void Put(int offset, const void* bytes, int width);
    void Get(int offset, void* bytes, int width) const;

    std::array<unsigned char, MAX_SIZE> m_bytes {};
    int m_size;
};

// Counted text: N, character count, a reserved word, then N bytes of code
// page 932. Both return false on any failure, and the caller raises the
// generic archive error.
bool QrCmnWriteText(CArchive& ar, const CString& text);
bool QrCmnReadText(CArchive& ar, CString& text);

// Counts and flags outside blocks: one little-endian 32-bit word.
void QrCmnWriteUInt(CArchive& ar, uint32_t v);
uint32_t QrCmnReadUInt(CArchive& ar);

// Raises the generic archive error (with the archive's file name).
[[noreturn]] void QrCmnFail(CArchive& ar);

// Runs one record's serialization; whatever fails inside it leaves as the
// generic archive error.
template <class F> void QrCmnGuard(CArchive& ar, F&& body)
{
    try {
        body();
    } catch (...) {
        QrCmnFail(ar);
    }
}
