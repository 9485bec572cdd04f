/*
 * Pins down the byte format that CArchive writes and reads, and how it fails on bad input. Store
 * runs a writer against a memory buffer and returns the bytes, which are compared with hex text;
 * LoadOne reads one value back and checks that nothing is left over. The later tests feed in
 * damaged data, a device that cannot tell its size, an archive opened in the wrong direction and a
 * real file. Fields carry no type tags, so a reader must ask for the same types in the same order
 * as the writer.
 */
#include "common/SequentialBuffer.h"
#include "common/TestSupport.h"
#include "framework/Archive.h"
#include "framework/File.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using testsupport::Hex;

namespace {

// Passing unicode as false makes strings go out in the code page instead of UTF-16.
QByteArray Store(const std::function<void(CArchive&)>& write, bool unicode = true)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    ar.SetStoreUnicode(unicode);
    write(ar);
    return bytes;
}

// Works on a copy because QBuffer needs a non-const array. The position check catches a reader
// that takes the right value but stops short, which would shift the fields that follow in a real
// file.
template <class T> T LoadOne(const QByteArray& bytes)
{
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    T v {};
    ar >> v;
    EXPECT_EQ(buffer.pos(), copy.size()) << "the whole record is consumed";
    return v;
}

// A count of 0 gives an empty array, which the zero-length string case relies on.
QByteArray Repeat(const char* unitHex, int count)
{
    QByteArray one = Hex(unitHex);
    return one.repeated(count);
}

CString Letters(int count) { return CString(QString(count, QChar('a'))); }

} // namespace

// Multi-byte values go out low byte first: 0x1234 becomes 34 12. A long takes 4 bytes even on
// platforms where the type has 8, so files stay the same across them.
TEST(Archive, ScalarsHaveTheFrameworkWidthsAndByteOrder)
{
    struct Case
    {
        const char* name;
        std::function<void(CArchive&)> write;
        const char* hex;
    };
    const Case cases[] = {
        {"int", [](CArchive& ar) { ar << int32_t(1); }, "01 00 00 00"},
        {"negative int", [](CArchive& ar) { ar << int32_t(-2); }, "fe ff ff ff"},
        {"long is 4 bytes", [](CArchive& ar) { ar << long(0x01020304); }, "04 03 02 01"},
        {"BOOL is 4 bytes", [](CArchive& ar) { ar << BOOL(TRUE); }, "01 00 00 00"},
        {"bool is 1 byte", [](CArchive& ar) { ar << true << false; }, "01 00"},
        {"BYTE", [](CArchive& ar) { ar << BYTE(0xAB); }, "ab"},
        {"WORD", [](CArchive& ar) { ar << WORD(0x1234); }, "34 12"},
        {"double", [](CArchive& ar) { ar << 1.0; }, "00 00 00 00 00 00 f0 3f"},
        {"blank double", [](CArchive& ar) { ar << -9e32; }, "da 1b a6 6b cc 2f c6 c6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Store(c.write).toHex(' '), Hex(c.hex).toHex(' ')) << c.name;
}

TEST(Archive, ScalarsRoundTrip)
{
    // The values sit at the edges of sign handling: 65535 must not come back as -1, and -5 must be
    // sign-extended where long is wider than the 4 stored bytes.
    QByteArray bytes
        = Store([](CArchive& ar) { ar << int32_t(-7) << 3.25 << true << BYTE(9) << WORD(65535) << long(-5); });
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    int32_t i;
    double d;
    bool b;
    BYTE by;
    WORD w;
    long l;
    ar >> i >> d >> b >> by >> w >> l;
    EXPECT_EQ(i, -7);
    EXPECT_EQ(d, 3.25);
    EXPECT_TRUE(b);
    EXPECT_EQ(by, 9);
    EXPECT_EQ(w, 65535);
    EXPECT_EQ(l, -5);
}

// The length takes the smallest form that fits: one byte up to 254, then ff and 16 bits, then ff,
// ff ff and 32 bits. The 16-bit form ends at 0xFFFD, because a length of 0xFFFE would be written
// ff fe ff, the same bytes as the Unicode marker.
TEST(Archive, StringLengthPrefixes)
{
    struct Case
    {
        int length;
        const char* prefix;
    };
    // UTF-16 strings carry the Unicode marker (ff fe ff) before the length.
    const Case cases[] = {
        {0, "ff fe ff 00"},
        {2, "ff fe ff 02"},
        {254, "ff fe ff fe"},
        {255, "ff fe ff ff ff 00"},
        {0xFFFD, "ff fe ff ff fd ff"},
        {0xFFFE, "ff fe ff ff ff ff fe ff 00 00"},
    };
    for (const Case& c : cases) {
        const CString text = Letters(c.length);
        const QByteArray bytes = Store([&](CArchive& ar) { ar << text; });
        const QByteArray expected = Hex(c.prefix) + Repeat("61 00", c.length);
        EXPECT_EQ(bytes.size(), expected.size()) << c.length;
        // Compared as a bool so that a failure does not print more than 100,000 bytes.
        EXPECT_TRUE(bytes == expected) << c.length;
        EXPECT_TRUE(LoadOne<CString>(bytes) == text) << c.length;
    }
}

TEST(Archive, JapaneseTextInUtf16AndCodePage932)
{
    const CString text(u"液状化");
    // The length counts UTF-16 units, here 3, each stored low byte first: U+6DB2 becomes b2 6d.
    const QByteArray wide = Store([&](CArchive& ar) { ar << text; });
    EXPECT_EQ(wide.toHex(' '), Hex("ff fe ff 03 b2 6d b6 72 16 53").toHex(' '));
    EXPECT_TRUE(LoadOne<CString>(wide) == text);

    // In the code page the length counts bytes, so the same three characters give 06, and no
    // marker comes first.
    const QByteArray narrow = Store([&](CArchive& ar) { ar << text; }, false);
    EXPECT_EQ(narrow.toHex(' '), Hex("06 89 74 8f f3 89 bb").toHex(' '));
    // A reader takes either form.
    EXPECT_TRUE(LoadOne<CString>(narrow) == text);

    // Long code-page strings use the byte count in the 16-bit prefix.
    const CString longText(QString(300, QChar(u'あ')));
    // 300 characters of two bytes each make 600 bytes, which is 0x0258 and is stored as 58 02.
    const QByteArray longNarrow = Store([&](CArchive& ar) { ar << longText; }, false);
    EXPECT_EQ(longNarrow.left(3).toHex(' '), Hex("ff 58 02").toHex(' '));
    EXPECT_TRUE(LoadOne<CString>(longNarrow) == longText);
}

TEST(Archive, TruncatedOrCorruptDataThrows)
{
    // The intact record has 24 bytes: 3 for the marker, 1 for the length, 12 for six characters
    // and 8 for the double.
    const QByteArray good = Store([](CArchive& ar) { ar << CString(u"abcdef") << 1.5; });
    const QByteArray cases[] = {
        good.left(2), // inside the string prefix
        good.left(8), // inside the characters
        good.left(good.size() - 1), // inside the double
        Hex("ff fe ff ff ff ff ff ff ff 7f"), // 2^31-1 characters promised, none there
        Hex("ff fe ff ff ff ff ff ff ff ff"), // 64-bit length marker
        Hex("ff 40 00"), // code-page string longer than the data
    };
    for (const QByteArray& bytes : cases) {
        QByteArray copy(bytes);
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        CString s;
        double d;
        // Both reads are in one expression because the string succeeds in the case that is cut
        // inside the double, and only the second read throws there.
        EXPECT_THROW(ar >> s >> d, CArchiveException) << bytes.toHex(' ').constData();
    }
}

TEST(Archive, SequentialDeviceReadsStringsWithoutTrustingTheirLength)
{
    // A pipe cannot tell how many bytes are left: a claimed length of
    // gigabytes must fail at the end of the data, not allocate first.
    const QByteArray good
        = Store([](CArchive& ar) { ar << CString(u"abcdef") << CString(QString(70000, QChar(u'x'))); });
    const QByteArray cases[] = {
        good.left(good.size() - 1),
        Hex("ff fe ff ff ff ff ff ff ff 7f"),
        Hex("ff ff ff ff ff ff 7f 41 42"),
    };
    for (const QByteArray& bytes : cases) {
        QByteArray copy(bytes);
        testsupport::SequentialBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        CString a, b;
        EXPECT_THROW(ar >> a >> b, CArchiveException) << bytes.left(16).toHex(' ').constData();
    }

    // The intact record must still load, so a long but honest length is not refused on such a
    // device.
    QByteArray copy(good);
    testsupport::SequentialBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    CString a, b;
    ar >> a >> b;
    EXPECT_TRUE(a == CString(u"abcdef"));
    EXPECT_EQ(b.GetLength(), 70000);
}

TEST(Archive, WritingToALoadingArchiveIsRefused)
{
    QByteArray bytes("abcd");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    EXPECT_THROW(ar << int32_t(1), CArchiveException);
}

TEST(Archive, FileArchiveRoundTripThroughCFile)
{
    QTemporaryDir dir;
    const CString path(dir.filePath(QStringLiteral("a.bin")));
    {
        CFile f;
        ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&f, CArchive::store);
        ar << CString(u"VELKO") << int32_t(101);
        // The archive is still alive at this point, so its bytes must have reached the file by
        // now. Close is also what makes the written contents take effect.
        f.Close();
    }
    CFile f;
    ASSERT_TRUE(f.Open(path, CFile::modeRead));
    CArchive ar(&f, CArchive::load);
    CString magic;
    int32_t version;
    ar >> magic >> version;
    EXPECT_TRUE(magic == CString(u"VELKO"));
    EXPECT_EQ(version, 101);
}
