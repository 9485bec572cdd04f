/*
 * Exercises loading and saving the PL legend of CDataLegend as XML: an exact round trip, gaps
 * filled from the defaults, the remembered path and the file dialog. Passing true as the second
 * argument ties a call to the path held by SystemConfig, and an empty path brings up the dialog.
 * Most checks depend on the state left by the calls before them, so the order within a test
 * matters.
 */
#include "SettingsFixture.h"

#include "geometry/CommonFunc.h"
#include "map/DataLegend.h"

#include "framework/FileDialog.h"

namespace {

// The legend of the hand-written fixture: the default legend with a comment,
// class 5 out of use and class 7 without a bound.
CDataLegend FixtureLegend()
{
    // Must agree with settings/Legend.lpl, because the round trip compares the loaded legend with
    // this one.
    CDataLegend legend;
    legend.m_Info.strComment = u"市街地の凡例 <改訂>";
    legend.m_ColorPL[5].nUse = 0;
    legend.m_ColorPL[7].nValue = BLANK_INT;
    return legend;
}

} // namespace

TEST_F(SettingsFixture, PLLegendFileRoundTrip)
{
    const CString fixture = DataFile("Legend.lpl");
    WriteFile(fixture, testsupport::ReadData("settings/Legend.lpl"));
    CDataLegend legend;
    // Set before the load so that the comparison shows the load leaves it alone.
    legend.m_nNorthAdjust = 33;
    ASSERT_TRUE(legend.LoadXmlPL(fixture, false));
    CDataLegend expected = FixtureLegend();
    expected.m_nNorthAdjust = 33; // the single values are not in the file
    EXPECT_TRUE(legend.IsSame(&expected));

    const CString written = DataFile("written.lpl");
    ASSERT_TRUE(legend.SaveXmlPL(written, false));
    // Compares the whole text, so element order and the escaping of the angle brackets in the
    // comment count too.
    EXPECT_EQ(ReadFile(written), ReadFile(fixture));
    EXPECT_EQ(SystemConfig::GetLastPL(), u"");
    EXPECT_FALSE(QFile::exists(DataFile("DefFile.lxf").ToQString()));
}

TEST_F(SettingsFixture, PLLegendFileFillsWhatIsMissingFromTheDefaults)
{
    QString rows;
    // Row i carries the value 2 * i, so row 20 gives 40 and the name n40. The colour 12abc is not
    // a number, so the default colour stays.
    for (int i = 0; i < 25; ++i) // more rows than classes: the surplus is ignored
        rows += QStringLiteral("<PLCOLOR><PLCOLOR_VALUE>%1</PLCOLOR_VALUE><PLCOLOR_COLOR>12abc</PLCOLOR_COLOR>"
                               "<PLCOLOR_NAME>n%1</PLCOLOR_NAME></PLCOLOR>")
                    .arg(i * 2);
    const CString path = DataFile("partial.lpl");
    WriteFile(path,
        Settings("<LEGEND><PL_TITLE></PL_TITLE><PL_POSITION> 3 </PL_POSITION><PL_GRADE3>5</PL_GRADE3>"
                 "</LEGEND>"
            + rows));
    CDataLegend legend;
    ASSERT_TRUE(legend.LoadXmlPL(path, false));
    const CDataLegend defaults;
    EXPECT_EQ(legend.m_Info.strTitle, u"PL値(液状化指数)");
    EXPECT_EQ(legend.m_Info.strComment, u"");
    EXPECT_EQ(legend.m_Info.nPosition, 3);
    // Loading keeps the 5 as read; the save turns it into 1, as the reload shows.
    EXPECT_EQ(legend.m_Info.nGrade3, 5);
    EXPECT_EQ(legend.m_ColorPL[20].nValue, 40);
    EXPECT_EQ(legend.m_ColorPL[20].strName, u"n40");
    EXPECT_EQ(legend.m_ColorPL[3].crColor, defaults.m_ColorPL[3].crColor);
    EXPECT_EQ(legend.m_ColorPL[3].nUse, 1);

    // Saving writes flags as 0 and 1.
    ASSERT_TRUE(legend.SaveXmlPL(path, false));
    CDataLegend back;
    ASSERT_TRUE(back.LoadXmlPL(path, false));
    EXPECT_EQ(back.m_Info.nGrade3, 1);
}

TEST_F(SettingsFixture, PLLegendRememberedFile)
{
    const CString path = DataFile("mine.lpl");
    CDataLegend legend;
    ASSERT_TRUE(legend.SaveXmlPL(path, true));
    EXPECT_EQ(SystemConfig::GetLastPL(), path);
    EXPECT_TRUE(QFile::exists(DataFile("DefFile.lxf").ToQString()));

    legend.m_Info.strTitle = u"changed";
    // A failed load with true empties the remembered path and puts the legend back to its
    // defaults, replacing "changed".
    EXPECT_FALSE(legend.LoadXmlPL(DataFile("missing.lpl"), true));
    EXPECT_EQ(SystemConfig::GetLastPL(), u"");
    EXPECT_EQ(legend.m_Info.strTitle, u"PL値(液状化指数)");

    ASSERT_TRUE(legend.LoadXmlPL(path, true));
    EXPECT_EQ(SystemConfig::GetLastPL(), path);

    // A failed write is reported and not remembered.
    const CString bad(u"/no/such/folder/x.lpl");
    EXPECT_FALSE(legend.SaveXmlPL(bad, true));
    EXPECT_EQ(m_boxes.LastText(), u"XML : SHCreateStreamOnFile 失敗");
    EXPECT_EQ(SystemConfig::GetLastPL(), path);
}

TEST_F(SettingsFixture, PLLegendAsksForAFileWhenNoPathIsGiven)
{
    const CString path = DataFile("asked.lpl");
    SystemConfig::SetLastPL(DataFile("old.lpl"));
    FileDialogRequest seen;
    CString answer;
    SetFileDialogHandler([&](const FileDialogRequest& request, CString& chosen) {
        seen = request;
        chosen = answer;
        return answer.IsEmpty() ? IDCANCEL : IDOK;
    });
    CDataLegend legend;
    legend.m_Info.strTitle = u"unchanged";
    // Cancelling leaves the legend untouched, unlike the load of a missing file.
    EXPECT_FALSE(legend.LoadXmlPL(CString(), false));
    EXPECT_EQ(legend.m_Info.strTitle, u"unchanged");
    EXPECT_EQ(seen.filter, u"PL値マップ定義ファイル (*.lpl)|*.lpl||");
    EXPECT_EQ(seen.initialDir, GetDirFromPath(DataFile("old.lpl")));

    answer = path;
    EXPECT_TRUE(legend.SaveXmlPL(CString(), false));
    EXPECT_FALSE(seen.open);
    EXPECT_TRUE(seen.flags & OFN_OVERWRITEPROMPT);
    EXPECT_TRUE(legend.LoadXmlPL(CString(), false));
    EXPECT_TRUE(seen.open);
    EXPECT_EQ(legend.m_Info.strTitle, u"unchanged");
    // The handler captures locals by reference, so it must be removed before they go out of scope.
    // EXPECT continues after a failure, so this line is still reached.
    SetFileDialogHandler(nullptr);
}
