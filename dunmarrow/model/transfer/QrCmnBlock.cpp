#include "model/transfer/QrCmnBlock.h"

#include "framework/Archive.h"
#include "framework/File.h"

#include <QByteArray>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

CQrCmnBlock::CQrCmnBlock(int size)
    : m_size(size)
{
    if (size < 0 || size > MAX_SIZE)
        throw std::length_error("transfer block size");
}

void CQrCmnBlock::Put(int offset, const void* bytes, int width)
{
    if (offset < 0 || offset + width > m_size)
        throw std::out_of_range("transfer block offset");
    unsigned char* at = m_bytes.data() + offset;
    std::memcpy(at, bytes, size_t(width));
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(at, at + width);
}

void CQrCmnBlock::Get(int offset, void* bytes, int width) const
{
    if (offset < 0 || offset + width > m_size)
        throw std::out_of_range("transfer block offset");
    unsigned char le[8];
    std::memcpy(le, m_bytes.data() + offset, size_t(width));
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(le, le + width);
    std::memcpy(bytes, le, size_t(width));
}

void CQrCmnBlock::PutBytes(int offset, const void* bytes, int width)
{
    if (offset < 0 || width < 0 || offset + width > m_size)
        throw std::out_of_range("transfer block offset");
    std::memcpy(m_bytes.data() + offset, bytes, size_t(width));
}

bool CQrCmnBlock::HasBytes(int offset, const void* bytes, int width) const
{
    if (offset < 0 || width < 0 || offset + width > m_size)
        throw std::out_of_range("transfer block offset");
    return std::memcmp(m_bytes.data() + offset, bytes, size_t(width)) == 0;
}

void CQrCmnBlock::PutInt(int offset, int32_t v) { Put(offset, &v, 4); }
void CQrCmnBlock::PutUInt(int offset, uint32_t v) { Put(offset, &v, 4); }
void CQrCmnBlock::PutDouble(int offset, double v) { Put(offset, &v, 8); }

int32_t CQrCmnBlock::GetInt(int offset) const
{
    int32_t v = 0;
    Get(offset, &v, 4);
    return v;
}

uint32_t CQrCmnBlock::GetUInt(int offset) const
{
    uint32_t v = 0;
    Get(offset, &v, 4);
    return v;
}

double CQrCmnBlock::GetDouble(int offset) const
{
    double v = 0;
    Get(offset, &v, 8);
    // No number of the file is infinite or not a number (a blank is -9e32):
    // such a value marks a damaged file, and taken into a case it would
    // differ from itself at every later hand-over.
    if (!std::isfinite(v))
        throw std::domain_error("transfer number");
    return v;
}

void CQrCmnBlock::Write(CArchive& ar) const { ar.Write(m_bytes.data(), UINT(m_size)); }

void CQrCmnBlock::Read(CArchive& ar) { ar.ReadExact(m_bytes.data(), UINT(m_size)); }

void QrCmnWriteUInt(CArchive& ar, uint32_t v)
{
    CQrCmnBlock block(4);
    block.PutUInt(0, v);
    block.Write(ar);
}

uint32_t QrCmnReadUInt(CArchive& ar)
{
    CQrCmnBlock block(4);
    block.Read(ar);
    return block.GetUInt(0);
}

bool QrCmnWriteText(CArchive& ar, const CString& text)
{
    try {
        const QByteArray whole = text.ToCP932();
        // The bytes stop at the first zero; the character count is the
        // text's multibyte length, which bounds what a reader takes.
        const qsizetype zero = whole.indexOf('\0');
        const QByteArray bytes = zero < 0 ? whole : whole.left(zero);
        CQrCmnBlock head(12);
        head.PutUInt(0, uint32_t(bytes.size()));
        head.PutInt(4, int32_t(whole.size()));
        head.Write(ar);
        if (!bytes.isEmpty())
            ar.Write(bytes.constData(), UINT(bytes.size()));
        return true;
    } catch (...) {
        return false;
    }
}

bool QrCmnReadText(CArchive& ar, CString& text)
{
    try {
        CQrCmnBlock head(12);
        head.Read(ar);
        const uint32_t n = head.GetUInt(0);
        const int32_t count = head.GetInt(4);
        if (n > QRCMN_MAX_TEXT)
            return false;
        if (n == 0) {
            text.Empty();
            return true;
        }
        // Exactly N bytes, sized only after the limit check.
        QByteArray bytes(qsizetype(n), '\0');
        ar.ReadExact(bytes.data(), n);
        const qsizetype zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        CString read = CString::FromCP932(bytes);
        // A writer that pads its bytes with zeros gives the text's length
        // in characters; no more than that is taken.
        if (count >= 0 && read.GetLength() > count)
            read = read.Left(count);
        text = read;
        return true;
    } catch (...) {
        return false;
    }
}

void QrCmnFail(CArchive& ar)
{
    throw CArchiveException(
        CArchiveException::genericException, ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
}
