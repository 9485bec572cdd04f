/*
 * Checks CFileDialog without opening a window: a handler installed with SetFileDialogHandler plays
 * the user, sees the FileDialogRequest that DoModal passes on, and returns the path and the
 * button. The handler is shared by the whole process and outlives a test unless it is removed, so
 * each test ends without one. The folder of the last file is likewise kept from one dialog to the
 * next.
 */
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FileDialog, CancelledWithoutAHandlerAndAnsweredByOne)
{
    CFileDialog plain(TRUE, u".lpl", CString(), OFN_HIDEREADONLY, u"*.lpl||");
    EXPECT_EQ(plain.DoModal(), IDCANCEL);
    EXPECT_EQ(plain.GetPathName(), u"");

    FileDialogRequest seen;
    SetFileDialogHandler([&](const FileDialogRequest& request, CString& path) {
        seen = request;
        path = u"/chosen/file.lpl";
        return IDOK;
    });
    CFileDialog save(FALSE, u".lpl", u"name", OFN_OVERWRITEPROMPT, u"filter");
    save.m_ofn.lpstrInitialDir = u"/start";
    EXPECT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), u"/chosen/file.lpl");
    EXPECT_FALSE(seen.open);
    EXPECT_EQ(seen.initialDir, u"/start");
    EXPECT_EQ(seen.fileName, u"name");
    EXPECT_EQ(seen.flags, DWORD(OFN_OVERWRITEPROMPT));
    // The handler refers to the local seen, so it must be gone before the test returns.
    SetFileDialogHandler(nullptr);
}

TEST(FileDialog, SeveralChosenFilesAreIteratedInOrder)
{
    SetFileDialogHandler([&](const FileDialogRequest& request, CString& path) {
        EXPECT_TRUE(request.flags & OFN_ALLOWMULTISELECT);
        // A multiple choice is one string of paths, each ended by a null; a plain literal would
        // stop at the first.
        path = CString(QStringLiteral("/a/one.xml") + QChar(u'\0') + QStringLiteral("/b/two.xml") + QChar(u'\0'));
        return IDOK;
    });
    CFileDialog dialog(TRUE, CString(), u"*.xml", OFN_ALLOWMULTISELECT, u"*.xml||");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), u"/a/one.xml");
    std::vector<CString> paths;
    for (POSITION pos = dialog.GetStartPosition(); pos != 0;)
        paths.push_back(dialog.GetNextPathName(pos));
    EXPECT_EQ(paths, (std::vector<CString> {u"/a/one.xml", u"/b/two.xml"}));

    CFileDialog cancelled(TRUE);
    SetFileDialogHandler(nullptr);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.GetStartPosition(), 0);
}

TEST(FileDialog, ADialogWithoutAFolderStartsWhereTheLastFileWas)
{
    FileDialogRequest seen;
    SetFileDialogHandler([&](const FileDialogRequest& request, CString& path) {
        seen = request;
        path = u"/chosen/file.lpl";
        return IDOK;
    });
    // The project opened last, then the file chosen last.
    RememberFileDialogFolder(u"/project/job1.tvlq1");
    CFileDialog first(TRUE, u".lpl", CString(), 0, u"filter");
    EXPECT_EQ(first.DoModal(), IDOK);
    EXPECT_EQ(seen.initialDir, u"/project");
    CFileDialog second(FALSE, u".lpl", u"out.lpl", 0, u"filter");
    EXPECT_EQ(second.DoModal(), IDOK);
    // out.lpl names no folder, so the first dialog's answer, /chosen/file.lpl, supplies /chosen.
    EXPECT_EQ(seen.initialDir, u"/chosen");
    // A folder of the caller's own, or one in the file name, stays.
    CFileDialog own(FALSE, u".lpl", u"/elsewhere/out.lpl", 0, u"filter");
    EXPECT_EQ(own.DoModal(), IDOK);
    // The name brings its own folder, so the request carries none, although a last folder is
    // remembered.
    EXPECT_EQ(seen.initialDir, u"");
    SetFileDialogHandler(nullptr);
}
