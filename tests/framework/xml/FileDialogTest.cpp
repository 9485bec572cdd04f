#include "framework/FileDialog.h"
#include "framework/MessageBox.h"

#include <gtest/gtest.h>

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
    SetFileDialogHandler(nullptr);
}
