// The report library reached through its wrapper object: properties that
// do nothing until the object is bound, the library's errors reaching the
// object's error operation and its error properties, a missing template
// told to the user once, and the handle given back on release.
#include "framework/MessageBox.h"
#include "outside/sheetcraft/XlsxWorkbook.h"
#include "outside/ui/sheetcraft/Sheetcraft.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class RecordingSheetcraft : public CSheetcraft
{
public:
    void OnError(int error) override { errors.push_back(error); }
    std::vector<int> errors;
};

} // namespace

TEST(SheetcraftTest, UnboundPropertiesDoNothing)
{
    RecordingSheetcraft sheet;
    EXPECT_EQ(sheet.GetHandle(), 0);
    sheet.FileNameW = CString(u"x.xlsx");
    sheet.Cell(CString(u"**a"), 0, 0).Value = CString(u"text");
    EXPECT_EQ(int(sheet.ErrorNo), 0);
    EXPECT_EQ(CString(sheet.ErrorMessageW), CString());
    EXPECT_EQ(sheet.Option.SetPrinter(0, 0), 0);
    EXPECT_TRUE(sheet.errors.empty());
}

TEST(SheetcraftTest, ErrorsReachTheObjectAndAMissingTemplateIsToldOnce)
{
    CMessageBoxRecorder boxes;
    RecordingSheetcraft sheet;
    ASSERT_EQ(sheet.Create(nullptr), SHEETCRAFT_OK);
    const SHEETCRAFT_HANDLE first = sheet.GetHandle();
    EXPECT_NE(first, 0);
    sheet.FileNameW = CString(u"/no/such/帳票.xlsx");
    EXPECT_EQ(sheet.Start.StartFile(), SHEETCRAFT_E_TEMPLATE);
    EXPECT_EQ(int(sheet.ErrorNo), SHEETCRAFT_E_TEMPLATE);
    EXPECT_TRUE(CString(sheet.ErrorMessageW).ToQString().contains(QStringLiteral("/no/such/帳票.xlsx")));
    const char* narrow = sheet.ErrorMessage;
    ASSERT_NE(narrow, nullptr);
    EXPECT_GT(std::strlen(narrow), 0u);
    EXPECT_LT(std::strlen(narrow), 256u);
    // Nothing further is told: the pages fail quietly, the cell is not
    // written anywhere.
    EXPECT_EQ(sheet.Page.PageBegin(CString(u"照査条件表"), CString(u"1-99")), SHEETCRAFT_E_TEMPLATE);
    sheet.Cell(CString(u"**p2_syousahouhou"), 0, 0).Value = CString(u"text");
    EXPECT_EQ(boxes.Entries().size(), 1u);
    EXPECT_EQ(sheet.errors,
        (std::vector<int> {SHEETCRAFT_E_TEMPLATE, SHEETCRAFT_E_TEMPLATE, SHEETCRAFT_E_PAGE, SHEETCRAFT_E_CELL}));

    // The shipped template: a keyword found, one that is not.
    sheet.FileNameW = CString(QCoreApplication::applicationDirPath() + QStringLiteral("/PrnFiles/ARN帳票関連.xlsx"));
    EXPECT_EQ(sheet.Start.StartFile(), SHEETCRAFT_OK);
    EXPECT_EQ(sheet.Page.PageBegin(CString(u"照査条件表"), CString(u"1-99")), SHEETCRAFT_OK);
    sheet.Cell(CString(u"**p4_fs_str"), 0, 0).Value = 1.25;
    EXPECT_EQ(int(sheet.ErrorNo), SHEETCRAFT_OK);
    sheet.Cell(CString(u"**none"), 0, 0);
    EXPECT_EQ(int(sheet.ErrorNo), SHEETCRAFT_E_KEYWORD);
    EXPECT_EQ(sheet.Page.PageEnd(), SHEETCRAFT_OK);
    ASSERT_NE(SheetcraftWorkbook(sheet.GetHandle()), nullptr);
    EXPECT_EQ(SheetcraftWorkbook(sheet.GetHandle())->GetPageCount(), 1);

    // Creating again releases the old report.
    ASSERT_EQ(sheet.Create(nullptr), SHEETCRAFT_OK);
    EXPECT_NE(sheet.GetHandle(), first);
    EXPECT_EQ(SheetcraftWorkbook(first), nullptr);
    const SHEETCRAFT_HANDLE second = sheet.GetHandle();
    sheet.Release();
    EXPECT_EQ(sheet.GetHandle(), 0);
    EXPECT_EQ(SheetcraftWorkbook(second), nullptr);
    EXPECT_EQ(boxes.Entries().size(), 1u);
}
