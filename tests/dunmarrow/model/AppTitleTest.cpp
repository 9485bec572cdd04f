/*
 * Checks the title and version texts and how a string is split into pieces.
 */
#include "model/AppTitle.h"

#include <gtest/gtest.h>

TEST(AppTitle, TitleAndVersionTexts)
{
    EXPECT_EQ(GetAppTitleStr(), u"Tarvisco液状化対策ツール");
    EXPECT_EQ(GetAppSubTitleStr(), u"");
    EXPECT_EQ(GetAppVersionStr(0), u"1");
    EXPECT_EQ(GetAppVersionStr(1), u"1.0");
    EXPECT_EQ(GetAppVersionStr(2), u"1.01");
    // A negative argument gives the same text as 2, the longest form asked for here.
    EXPECT_EQ(GetAppVersionStr(-1), u"1.01");
}

TEST(AppTitle, SplitString)
{
    // Empty pieces between, before or after separators are dropped, so two blanks in a row split
    // like one.
    struct Case
    {
        const char16_t* text;
        char16_t separator;
        std::vector<const char16_t*> pieces;
    } cases[] = {
        {u"ab cd", u' ', {u"ab", u"cd"}},
        {u"ab  cd", u' ', {u"ab", u"cd"}},
        {u" ab", u' ', {u"ab"}},
        {u"ab ", u' ', {u"ab"}},
        {u"", u' ', {}},
        {u"one\ntwo\n", u'\n', {u"one", u"two"}},
        {u"word\n\n", u' ', {u"word"}},
        // A piece made only of line feeds is kept, trimmed to nothing.
        {u"a \n\n b", u' ', {u"a", u"", u"b"}},
        {u"a \n", u' ', {u"a", u""}},
    };
    for (const Case& c : cases) {
        CStringArray pieces;
        // If the old entry were kept, the count would be one too high.
        pieces.Add(u"stale");
        // The loop below indexes by the expected count, so a wrong count has to end the test here.
        ASSERT_EQ(SplitString(pieces, c.text, c.separator), int(c.pieces.size())) << CString(c.text).ToUtf8();
        for (size_t i = 0; i < c.pieces.size(); ++i)
            EXPECT_EQ(pieces[int(i)], CString(c.pieces[i])) << CString(c.text).ToUtf8();
    }
}
