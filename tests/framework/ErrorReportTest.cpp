/*
 * Checks the Japanese text built for each kind of exception, with and without a file name, and
 * that ReportError shows it in a single message box.
 */
#include "framework/ErrorReport.h"
#include "framework/MessageBox.h"

#include <gtest/gtest.h>

TEST(ErrorReport, NamesTheFileAndShowsOneBox)
{
    struct Case
    {
        CString text;
        CString expected;
    } cases[] = {
        {GetErrorText(CArchiveException(CArchiveException::genericException, u"a.alq")),
            u"ファイル「a.alq」の読み書き中にエラーが発生しました。"},
        {GetErrorText(CArchiveException()), u"ファイルの読み書き中にエラーが発生しました。"},
        {GetErrorText(CFileException(CFileException::accessDenied, u"b.ltk")),
            u"ファイル「b.ltk」にアクセスできません。"},
        {GetErrorText(CException()), u"エラーが発生しました。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected) << c.expected.ToUtf8();

    CMessageBoxRecorder messages;
    // An endOfFile cause gives the same sentence as genericException above; for archive errors
    // only the file name changes it.
    EXPECT_EQ(ReportError(CArchiveException(CArchiveException::endOfFile, u"c.alq"), MB_OK), IDOK);
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.LastText(), u"ファイル「c.alq」の読み書き中にエラーが発生しました。");
}
