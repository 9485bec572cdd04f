/*
 * Checks the counted text record, a 12-byte head followed by code page 932 bytes, by writing to
 * and reading from archives held in memory. Head builds heads by hand, so the read cases can
 * combine byte counts and character counts that differ from what the writer stores. A successful
 * read has to use up the whole record, and a refused one has to leave the caller's string alone.
 */
#include "model/transfer/QrCmnBlock.h"

#include "common/ArchiveBytes.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

// n goes to offset 0 as the number of text bytes that follow, count to offset 4 as the limit on
// characters.
QByteArray Head(uint32_t n, int32_t count)
{
    CQrCmnBlock head(12);
    head.PutUInt(0, n);
    head.PutInt(4, count);
    return StoreBytes([&](CArchive& ar) { head.Write(ar); });
}

} // namespace

TEST(QrCmnText, WritesCodePage932WithItsByteLength)
{
    struct Case
    {
        const char16_t* text;
        QByteArray bytes;
    } cases[] = {
        {u"", testsupport::Hex("00000000 00000000 00000000")},
        {u"abc", testsupport::Hex("03000000 03000000 00000000 616263")},
        {u"亀裂線", testsupport::Hex("06000000 06000000 00000000 8b5497f490fc")},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = StoreBytes([&](CArchive& ar) { ASSERT_TRUE(QrCmnWriteText(ar, c.text)); });
        EXPECT_EQ(bytes.toHex(), c.bytes.toHex()) << CString(c.text).ToUtf8();
        CString read = u"stale";
        EXPECT_TRUE(LoadBytes(bytes, [&](CArchive& ar) { ASSERT_TRUE(QrCmnReadText(ar, read)); }));
        EXPECT_EQ(read, CString(c.text));
    }
}

TEST(QrCmnText, ReadsBothWritersAndRefusesDamagedHeads)
{
    struct Case
    {
        const char* name;
        // Head(6, 3) yields three two-byte characters, so count limits characters and not bytes; a
        // negative count sets no limit. Texts with zero bytes need an explicit length, since a
        // literal would otherwise end at the first zero.
        QByteArray bytes;
        bool ok;
        const char16_t* text;
    } cases[] = {
        // The slope program: N bytes, count = the multibyte length.
        {"slope program", Head(6, 6) + QByteArray("\x8b\x54\x97\xf4\x90\xfc"), true, u"亀裂線"},
        // The tool: 2 x L bytes, the text followed by zeros, count = L.
        {"tool padded", Head(4, 2) + QByteArray("ab\0\0", 4), true, u"ab"},
        {"tool japanese", Head(6, 3) + QByteArray("\x8b\x54\x97\xf4\x90\xfc"), true, u"亀裂線"},
        {"stops at zero", Head(3, 3) + QByteArray("a\0b", 3), true, u"a"},
        {"count bounds", Head(3, 1) + QByteArray("abc"), true, u"a"},
        {"negative count", Head(3, -1) + QByteArray("abc"), true, u"abc"},
        {"empty", Head(0, 0), true, u""},
        {"limit", Head(100001, 0), false, u""},
        {"huge", Head(0xFFFFFFFFu, -1), false, u""},
        {"short", Head(5, 5) + QByteArray("abc"), false, u""},
        {"short head", Head(5, 5).left(8), false, u""},
    };
    for (const Case& c : cases) {
        CString read = u"before";
        bool ok = false;
        const bool atEnd = LoadBytes(c.bytes, [&](CArchive& ar) { ok = QrCmnReadText(ar, read); });
        EXPECT_EQ(ok, c.ok) << c.name;
        if (c.ok) {
            // The n bytes are consumed even when the text is cut: Head(3, 1) with abc gives a and
            // leaves nothing over.
            EXPECT_TRUE(atEnd) << c.name;
            EXPECT_EQ(read, CString(c.text)) << c.name;
        } else {
            EXPECT_EQ(read, u"before") << c.name;
        }
    }
}
