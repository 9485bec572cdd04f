/*
 * Checks that an exception's ReportError goes through the message box handler, which the recorder
 * replaces, and returns the box's answer.
 */
#include "framework/Exception.h"
#include "framework/MessageBox.h"

#include <gtest/gtest.h>

TEST(Exception, ReportErrorShowsTheTextThroughTheMessageBoxHandler)
{
    CMessageBoxRecorder boxes;
    boxes.QueueAnswer(IDOK);
    const CArchiveException archive(CArchiveException::endOfFile);
    EXPECT_EQ(archive.ReportError(), IDOK);
    ASSERT_EQ(boxes.Count(), 1);
    // Position 0 means the text starts with this line; what follows it is left open.
    EXPECT_EQ(boxes.Entries()[0].text.Find(u"ファイルを読み込めませんでした。\n"), 0);
    EXPECT_EQ(boxes.Entries()[0].type & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));

    // An exception without a text of its own still tells the user.
    const CFileException file;
    file.ReportError(MB_OK);
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_FALSE(boxes.Entries()[1].text.IsEmpty());
}
