/*
 * Turns values into fixed-width little-endian bytes on a QIODevice and back. The numeric operators
 * go through Put and Get, which rest on Write and ReadExact; strings add a length prefix in front
 * of their payload. Numbers carry no type tag, so a loader must extract the same types in the same
 * order as they were stored. m_unicode matters only for writing, since the prefix of a stored
 * string tells the loader its encoding. Failures leave as CArchiveException, and the device stays
 * wherever the failed step left it.
 */
#include "framework/Archive.h"

#include "framework/File.h"

#include <QByteArray>
#include <QIODevice>
#include <algorithm>
#include <bit>
#include <cstring>

CArchive::CArchive(CFile* file, UINT mode)
    : m_file(file)
    , m_device(file ? file->Device() : nullptr)
    , m_mode(mode)
{
    // Refuses a null file as well as a file that has no device, so the other methods can use
    // m_device without a test.
    if (!m_device)
        throw CArchiveException(CArchiveException::genericException);
}

// m_file stays null here, so exceptions from such an archive carry an empty file name.
CArchive::CArchive(QIODevice* device, UINT mode)
    : m_device(device)
    , m_mode(mode)
{
    if (!m_device)
        throw CArchiveException(CArchiveException::genericException);
}

static CString FileNameForError(CFile* f) { return f ? f->GetFilePath() : CString(); }

UINT CArchive::Read(void* buffer, UINT count)
{
    if (!IsLoading())
        throw CArchiveException(CArchiveException::writeOnly, FileNameForError(m_file));
    qint64 n = m_device->read(static_cast<char*>(buffer), count);
    // Only a negative count is a device failure. A short count is returned as it is, and ReadExact
    // is what turns it into an end-of-file error.
    if (n < 0)
        throw CArchiveException(CArchiveException::genericException, FileNameForError(m_file));
    return UINT(n);
}

void CArchive::ReadExact(void* buffer, UINT count)
{
    // By the time this throws, the bytes that did arrive are in the buffer and consumed from the
    // device; the position is not set back.
    if (Read(buffer, count) != count)
        throw CArchiveException(CArchiveException::endOfFile, FileNameForError(m_file));
}

void CArchive::Write(const void* buffer, UINT count)
{
    if (!IsStoring())
        throw CArchiveException(CArchiveException::readOnly, FileNameForError(m_file));
    // A partial write counts as failure too, though part of the data may already be on the device.
    if (m_device->write(static_cast<const char*>(buffer), count) != qint64(count))
        throw CArchiveException(CArchiveException::genericException, FileNameForError(m_file));
}

long long CArchive::BytesLeft() const
{
    // A sequential device has no usable size or position; ReadPayload takes the -1 as its sign to
    // do without the length check and the reservation.
    if (m_device->isSequential())
        return -1;
    return m_device->size() - m_device->pos();
}

template <class T> void CArchive::Put(T v)
{
    // Little-endian on every host.
    unsigned char bytes[sizeof(T)];
    // Copying through a byte array avoids alignment and aliasing trouble for every T. The WORD
    // 0x0102 goes out as 02 01, and a big-endian host gets there by the reversal below.
    std::memcpy(bytes, &v, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(bytes, bytes + sizeof(T));
    Write(bytes, sizeof(T));
}

template <class T> T CArchive::Get()
{
    unsigned char bytes[sizeof(T)];
    // Throws before v is built, so an extraction operator that meets the end leaves its target
    // unchanged.
    ReadExact(bytes, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(bytes, bytes + sizeof(T));
    T v;
    std::memcpy(&v, bytes, sizeof(T));
    return v;
}

CArchive& CArchive::operator<<(bool v)
{
    Put<uint8_t>(v ? 1 : 0);
    return *this;
}
CArchive& CArchive::operator<<(int8_t v)
{
    Put(v);
    return *this;
}
CArchive& CArchive::operator<<(BYTE v)
{
    Put(v);
    return *this;
}
CArchive& CArchive::operator<<(int16_t v)
{
    Put(v);
    return *this;
}
CArchive& CArchive::operator<<(WORD v)
{
    Put(v);
    return *this;
}
CArchive& CArchive::operator<<(int32_t v)
{
    Put(v);
    return *this;
}
CArchive& CArchive::operator<<(uint32_t v)
{
    Put(v);
    return *this;
}
CArchive& CArchive::operator<<(long v)
{
    // long has 8 bytes on some hosts, so the cast fixes the stored width at 4. Only the low 32
    // bits survive: 0x100000001 is stored as 1.
    Put(static_cast<int32_t>(v));
    return *this;
}
CArchive& CArchive::operator<<(unsigned long v)
{
    Put(static_cast<uint32_t>(v));
    return *this;
}
CArchive& CArchive::operator<<(long long v)
{
    Put(static_cast<int64_t>(v));
    return *this;
}
CArchive& CArchive::operator<<(unsigned long long v)
{
    Put(static_cast<uint64_t>(v));
    return *this;
}
CArchive& CArchive::operator<<(float v)
{
    Put(v);
    return *this;
}
CArchive& CArchive::operator<<(double v)
{
    Put(v);
    return *this;
}
CArchive& CArchive::operator<<(char16_t v)
{
    Put(static_cast<uint16_t>(v));
    return *this;
}

CArchive& CArchive::operator>>(bool& v)
{
    // Any nonzero byte reads as true, not just the 1 that the insertion writes.
    v = Get<uint8_t>() != 0;
    return *this;
}
CArchive& CArchive::operator>>(int8_t& v)
{
    v = Get<int8_t>();
    return *this;
}
CArchive& CArchive::operator>>(BYTE& v)
{
    v = Get<BYTE>();
    return *this;
}
CArchive& CArchive::operator>>(int16_t& v)
{
    v = Get<int16_t>();
    return *this;
}
CArchive& CArchive::operator>>(WORD& v)
{
    v = Get<WORD>();
    return *this;
}
CArchive& CArchive::operator>>(int32_t& v)
{
    v = Get<int32_t>();
    return *this;
}
CArchive& CArchive::operator>>(uint32_t& v)
{
    v = Get<uint32_t>();
    return *this;
}
CArchive& CArchive::operator>>(long& v)
{
    // Reading as int32_t first extends the sign, so a stored FF FF FF FF becomes -1 even where
    // long has 8 bytes.
    v = Get<int32_t>();
    return *this;
}
CArchive& CArchive::operator>>(unsigned long& v)
{
    v = Get<uint32_t>();
    return *this;
}
CArchive& CArchive::operator>>(long long& v)
{
    v = Get<int64_t>();
    return *this;
}
CArchive& CArchive::operator>>(unsigned long long& v)
{
    v = Get<uint64_t>();
    return *this;
}
CArchive& CArchive::operator>>(float& v)
{
    v = Get<float>();
    return *this;
}
CArchive& CArchive::operator>>(double& v)
{
    v = Get<double>();
    return *this;
}
CArchive& CArchive::operator>>(char16_t& v)
{
    v = char16_t(Get<uint16_t>());
    return *this;
}

// Writes an optional Unicode mark, the length in its shortest form, then the characters without a
// terminator. "AB" becomes FF FE FF 02 41 00 42 00 as Unicode and 02 41 42 in code page 932.
CArchive& CArchive::operator<<(const CString& v)
{
    QByteArray narrow;
    qsizetype length;
    if (m_unicode) {
        Put<BYTE>(0xFF);
        Put<WORD>(0xFFFE);
        // The length counts UTF-16 units here but bytes in the other branch, so a two-byte
        // Japanese character counts as 1 here and 2 there.
        length = v.GetLength();
    } else {
        narrow = v.ToCP932();
        length = narrow.size();
    }
    if (length < 0xFF) {
        Put<BYTE>(BYTE(length));
    } else {
        Put<BYTE>(0xFF);
        // The limit is 0xFFFE, not 0xFFFF, because a WORD of 0xFFFE after FF is the Unicode mark.
        // Length 300 is written as FF 2C 01; length 0xFFFE already takes the 4-byte form FF FF FF
        // FE FF 00 00.
        if (length < 0xFFFE) {
            Put<WORD>(WORD(length));
        } else {
            Put<WORD>(0xFFFF);
            Put<uint32_t>(uint32_t(length));
        }
    }
    if (m_unicode) {
        const char16_t* units = v.GetString();
        for (qsizetype i = 0; i < length; ++i)
            Put<uint16_t>(units[i]);
    } else if (length > 0) {
        Write(narrow.constData(), UINT(length));
    }
    return *this;
}

// Mirrors the prefix of the string insertion: a byte, then a WORD if the byte is FF, then 4 bytes
// if the WORD is FFFF. The result is in characters for Unicode and in bytes otherwise, so the
// caller has to scale it.
UINT CArchive::ReadStringLength(bool& unicode)
{
    unicode = false;
    BYTE b = Get<BYTE>();
    if (b < 0xFF)
        return b;
    WORD w = Get<WORD>();
    // The mark is followed by a complete length of its own, so reading starts over with a byte. It
    // is recognised once; a second 0xFFFE is taken as a plain length.
    if (w == 0xFFFE) {
        unicode = true;
        b = Get<BYTE>();
        if (b < 0xFF)
            return b;
        w = Get<WORD>();
    }
    if (w < 0xFFFF)
        return w;
    uint32_t d = Get<uint32_t>();
    if (d == 0xFFFFFFFFu)
        throw CArchiveException(CArchiveException::badIndex, FileNameForError(m_file));
    return d;
}

// The bytes of a string whose prefix claimed this many.
static QByteArray ReadPayload(CArchive& ar, unsigned long long bytes)
{
    const long long left = ar.BytesLeft();
    // A length beyond what the file holds is a corrupt or foreign file.
    if (left >= 0 && bytes > static_cast<unsigned long long>(left))
        throw CArchiveException(CArchiveException::endOfFile, FileNameForError(ar.GetFile()));
    // A device that cannot tell its size (a pipe, a sequential buffer) is
    // read in bounded chunks, so a claimed length only costs memory for the
    // bytes that actually arrive.
    constexpr unsigned long long chunk = 64 * 1024;
    QByteArray data;
    if (left >= 0)
        data.reserve(qsizetype(bytes));
    // A zero length skips the loop and gives an empty array without touching the device.
    while (static_cast<unsigned long long>(data.size()) < bytes) {
        // Each round asks for at most 64 KiB: 150000 bytes arrive as 65536, 65536 and 18928.
        const unsigned long long want = std::min(chunk, bytes - static_cast<unsigned long long>(data.size()));
        const qsizetype at = data.size();
        data.resize(at + qsizetype(want));
        ar.ReadExact(data.data() + at, UINT(want));
    }
    return data;
}

CArchive& CArchive::operator>>(CString& v)
{
    bool unicode = false;
    const UINT length = ReadStringLength(unicode);
    // Computed in 64 bits, since doubling a length above 0x7FFFFFFF would wrap in a UINT and slip
    // past the size check in ReadPayload. v is assigned only after the whole payload is in, so a
    // failed read keeps its old text.
    const unsigned long long bytes = static_cast<unsigned long long>(length) * (unicode ? 2u : 1u);
    const QByteArray data = ReadPayload(*this, bytes);
    if (unicode) {
        QString s;
        s.resize(qsizetype(length));
        const auto* raw = reinterpret_cast<const unsigned char*>(data.constData());
        // Joins the low byte first, which gives the same units on hosts of either byte order.
        for (UINT i = 0; i < length; ++i)
            s[i] = QChar(char16_t(raw[2 * i] | (raw[2 * i + 1] << 8)));
        v = CString(s);
    } else {
        v = CString::FromCP932(data);
    }
    return *this;
}

// Adds neither a length nor a line end; a caller who wants a line break must have it in the text.
void CArchive::WriteString(const CString& text)
{
    if (m_unicode) {
        const char16_t* units = text.GetString();
        for (int i = 0; i < text.GetLength(); ++i)
            Put<uint16_t>(units[i]);
    } else {
        QByteArray narrow = text.ToCP932();
        if (!narrow.isEmpty())
            Write(narrow.constData(), UINT(narrow.size()));
    }
}

// Gathers bytes up to the line feed and decodes them only then, so a two-byte character is never
// split. The search is sound in code page 932 because no trail byte has the value of a line feed.
// An empty line returns true with empty text; false means that not even one byte was left.
bool CArchive::ReadString(CString& line)
{
    QByteArray raw;
    bool any = false;
    char c;
    while (m_device->getChar(&c)) {
        any = true;
        if (c == '\n')
            break;
        raw.append(c);
    }
    // Drops one carriage return, so CR LF and LF files give the same lines. The last line is
    // treated alike when it has no line feed.
    if (raw.endsWith('\r'))
        raw.chop(1);
    line = CString::FromCP932(raw);
    return any;
}
