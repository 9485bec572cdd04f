/*
 * Checks CString formatting, extraction and editing, and the conversion between UTF-16 text and
 * code page 932 bytes. Most string results are compared as UTF-8 or as whole CString values, so a
 * failure shows in the text itself. The formatting test and the code page test run over tables of
 * cases, while the editing test is one chain in which a step works on what the step before left in
 * the string. The locale test changes process-wide state and puts it back before it checks
 * anything.
 */
#include "framework/CodePage.h"
#include "framework/String.h"

#include <QString>
#include <clocale>
#include <gtest/gtest.h>

namespace {
// The arguments are taken by value, so a literal such as u"ab" reaches Format as a plain pointer,
// while a CString arrives as an object.
CString F(const char16_t* format, auto... args)
{
    CString s;
    s.Format(format, args...);
    return s;
}
} // namespace

TEST(CString, FormatFollowsTheCConventions)
{
    struct Case
    {
        CString got;
        const char* expected;
    };
    // 2.5 and -0.125 are exact binary ties and round to the even digit, giving 2 and -0.12. The
    // value 1 << 40 does not fit in 32 bits, so %I64d has to take the full 64-bit argument.
    const Case cases[] = {
        {F(u"%d", 42), "42"}, {F(u"%5d|%-5d|%05d", 7, 7, 7), "    7|7    |00007"}, {F(u"%.3f", 2.0005), "2.001"},
        {F(u"%.0f", 2.5), "2"}, {F(u"%.2f", -0.125), "-0.12"}, {F(u"%.10f", 0.1), "0.1000000000"},
        {F(u"%g", 1e-5), "1e-05"}, {F(u"%x %X", 255, 255), "ff FF"}, {F(u"%x", -1), "ffffffff"},
        {F(u"%s=%s", CString(u"深さ"), u"GL-1.0"), "深さ=GL-1.0"},
        {F(u"[%6s][%-6s]", u"ab", u"ab"), "[    ab][ab    ]"}, {F(u"%.2s", u"abcdef"), "ab"},
        {F(u"%c%c", u'Ｎ', 'x'), "Ｎx"}, {F(u"100%%"), "100%"}, {F(u"%4d %2d %2d", 2024, 3, 5), "2024  3  5"},
        {F(u"%ld/%I64d", long(-3), (long long)(1) << 40), "-3/1099511627776"}, {F(u"%*d", 4, 1), "   1"},
        {F(u"%d %d", 1), "1 0"}, // a missing argument prints as zero, never reads garbage
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got.ToUtf8(), std::string(c.expected));
}

TEST(CString, NumbersIgnoreTheUserLocale)
{
    // A comma-decimal locale, as a German user's, must not reach files or texts.
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string that old points to.
    const std::string saved = old ? old : "C";
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "scripts/install-deps.sh creates this locale";
    CString s;
    s.Format(u"%.3f;%g;%.1f", 1234.5678, 0.5, -2.25);
    // Restored before the check, so the report and later tests run in the old locale whatever the
    // result.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(s.ToUtf8(), "1234.568;0.5;-2.2");
}

TEST(CString, ExtractionClampsLikeTheFramework)
{
    const CString s(u"ABCDEF");
    EXPECT_TRUE(s.Mid(2) == CString(u"CDEF"));
    EXPECT_TRUE(s.Mid(2, 2) == CString(u"CD"));
    // A negative start moves to 0 and the count stays 2, hence AB and not an empty string.
    EXPECT_TRUE(s.Mid(-3, 2) == CString(u"AB"));
    EXPECT_TRUE(s.Mid(4, 100) == CString(u"EF"));
    EXPECT_TRUE(s.Mid(10).IsEmpty());
    EXPECT_TRUE(s.Left(-1).IsEmpty());
    EXPECT_TRUE(s.Right(100) == s);
    EXPECT_EQ(s.Find(u'C'), 2);
    EXPECT_EQ(s.Find(u'C', 3), -1);
    EXPECT_EQ(s.Find(CString(u"EF")), 4);
    EXPECT_EQ(s.Find(u'A', 100), -1);
    EXPECT_EQ(s.ReverseFind(u'Z'), -1);
    EXPECT_EQ(s.GetAt(100), 0);
}

TEST(CString, EditingMembers)
{
    CString s(u"  a.b.c  ");
    s.Trim();
    EXPECT_TRUE(s == CString(u"a.b.c"));
    EXPECT_EQ(s.Replace(u'.', u','), 2);
    EXPECT_TRUE(s == CString(u"a,b,c"));
    EXPECT_EQ(s.Remove(u','), 2);
    // Insert and Delete answer the new length: abc plus two characters is 5, and taking two away
    // again gives 3.
    EXPECT_EQ(s.Insert(1, CString(u"XY")), 5);
    EXPECT_TRUE(s == CString(u"aXYbc"));
    EXPECT_EQ(s.Delete(1, 2), 3);
    EXPECT_TRUE(s.MakeUpper() == CString(u"ABC"));

    CString list(u"1, 2,,3");
    int pos = 0;
    std::vector<std::string> tokens;
    // pos turns negative when no token is left, so it is tested after each call and before the
    // token is stored. A run of separators such as ",," yields no empty token.
    for (CString t = list.Tokenize(CString(u", "), pos); pos >= 0; t = list.Tokenize(CString(u", "), pos))
        tokens.push_back(t.ToUtf8());
    EXPECT_EQ(tokens, (std::vector<std::string> {"1", "2", "3"}));
}

TEST(CodePage932, ConvertsJapaneseTextBothWays)
{
    struct Case
    {
        const char16_t* text;
        const char* hex;
    };
    // Characters that only code page 932 (not strict Shift_JIS) has are included.
    const Case cases[] = {
        {u"液状化判定", "89 74 8f f3 89 bb 94 bb 92 e8"},
        {u"①②", "87 40 87 41"},
        {u"Ⅰ", "87 54"},
        {u"～", "81 60"},
        {u"－", "81 7c"},
        {u"ｱｲ", "b1 b2"},
        {u"AB1", "41 42 31"},
        {u"髙", "fb fc"},
    };
    for (const Case& c : cases) {
        const QByteArray expected = QByteArray::fromHex(QByteArray(c.hex).replace(' ', ""));
        EXPECT_EQ(fw::ToCP932(QString::fromUtf16(c.text)).toHex(' '), expected.toHex(' '));
        EXPECT_EQ(fw::FromCP932(expected), QString::fromUtf16(c.text));
    }
    // What code page 932 cannot hold becomes '?', and broken bytes U+FFFD.
    EXPECT_EQ(fw::ToCP932(QString::fromUtf16(u"a😀b")), QByteArray("a?b"));
    // The length is explicit: 0x82 is a lead byte and its second byte is missing, so it alone
    // becomes U+FFFD.
    EXPECT_EQ(fw::FromCP932(QByteArray("a\x82", 2)), QString::fromUtf16(u"a\uFFFD"));
    EXPECT_EQ(fw::CP932Length(QString::fromUtf16(u"深さm")), 5);
}
