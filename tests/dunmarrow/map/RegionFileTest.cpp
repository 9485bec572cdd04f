/*
 * These tests write small region files into a temporary directory, load them into a polygon list,
 * save the list again and compare fields, whole bytes and the message boxes raised. LoadXML takes
 * a path directly, while SaveXML gets its path from a file dialog that a test answers through a
 * handler. Such a handler captures the test's locals by reference, so the test takes it out again
 * before it ends.
 */
#include "common/TestSupport.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "map/GeoMapXYPolyArray.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class RegionFile : public ::testing::Test
{
protected:
    CString TempFile(const char* name) const { return CString(m_dir.filePath(QString::fromUtf8(name))); }
    CString Write(const char* name, const QByteArray& bytes) const
    {
        const CString path = TempFile(name);
        QFile f(path.ToQString());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // A file that cannot be opened gives an empty array, so a comparison with expected bytes fails
    // instead of stopping the test.
    static QByteArray Read(const CString& path)
    {
        QFile f(path.ToQString());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The arguments go into the XML unescaped, so they must already be valid XML text; the body
    // follows the closed FILE element.
    static QByteArray Doc(const char* fileInfo, const char* version, const char* body)
    {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VELKO_LIQUID><FILE><FILE_INFO>") + fileInfo
            + "</FILE_INFO><FILE_VER>" + version + "</FILE_VER></FILE>" + body + "</VELKO_LIQUID>\n";
    }

    QTemporaryDir m_dir;
    CMessageBoxRecorder m_boxes;
    CGeoMapXYPolyArray m_list;
};

} // namespace

TEST_F(RegionFile, ShiftJisFixtureReadAndWrittenByteForByte)
{
    const CString fixture(DataDir() + "/lxp/Region.lxp");
    ASSERT_TRUE(m_list.LoadXML(fixture, true));
    ASSERT_EQ(m_list.GetSize(), 2);
    const CGeoMapXYPoly* first = m_list.GetAt(0);
    EXPECT_EQ(first->m_strLabel, CString(u"液状化範囲Ａ"));
    EXPECT_EQ(first->m_nClosed, 1);
    ASSERT_EQ(first->GetSize(), 4);
    EXPECT_EQ(first->GetAt(1)->m_dX, -35000.1235);
    EXPECT_EQ(first->GetAt(1)->m_dY, 12000.5);
    ASSERT_EQ(first->GetChildSize(), 1);
    EXPECT_EQ(first->GetChild(0)->GetSize(), 3);
    EXPECT_TRUE(first->m_LabelPoint.IsValid());
    EXPECT_EQ(m_list.GetAt(1)->GetChildSize(), 0);

    // Comparing whole bytes also catches a change of encoding, line ends or number format that the
    // field checks above would miss.
    const CString copy = TempFile("copy.lxp");
    ASSERT_TRUE(m_list.WriteXML(copy));
    EXPECT_EQ(Read(copy), ReadData("lxp/Region.lxp"));
    EXPECT_EQ(m_boxes.Count(), 0);
}

TEST_F(RegionFile, SaveAndReadBack)
{
    CGeoMapXYPoly* p = m_list.AddNew();
    p->m_strLabel = u"北側";
    p->m_nClosed = 0;
    // Coordinates are written with four decimals, so 1.23456 comes back as 1.2346 below.
    p->AddNew(1.23456, -2.5);
    p->AddNew(10, 20);
    CGeoMapXYPoly* hole = p->AddChild();
    hole->AddNew(3, 4);
    m_list.AddNew()->m_nClosed = 1;

    const CString path = TempFile("out.lxp");
    SetFileDialogHandler([&](const FileDialogRequest& request, CString& chosen) {
        EXPECT_FALSE(request.open);
        EXPECT_EQ(request.defExt, CString(u".lxp"));
        chosen = path;
        return IDOK;
    });
    EXPECT_TRUE(m_list.SaveXML());
    // The handler refers to the local path, and with no handler the next save has nobody to choose
    // a file.
    SetFileDialogHandler(nullptr);
    EXPECT_FALSE(m_list.SaveXML()); // cancelled

    CGeoMapXYPolyArray back;
    ASSERT_TRUE(back.LoadXML(path, true));
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_EQ(back.GetAt(0)->m_strLabel, CString(u"北側"));
    EXPECT_DOUBLE_EQ(back.GetAt(0)->GetAt(0)->m_dX, 1.2346);
    EXPECT_EQ(back.GetAt(0)->GetAt(0)->m_dY, -2.5);
    EXPECT_EQ(back.GetAt(0)->GetChild(0)->GetAt(0)->m_dY, 4);
    // Every region takes the saved "連結", which is the first region's.
    EXPECT_EQ(back.GetAt(1)->m_nClosed, 0);

    // Appended, not replaced.
    ASSERT_TRUE(back.LoadXML(path, false));
    // Two regions were already there and two more are read, which gives 4.
    EXPECT_EQ(back.GetSize(), 4);
}

TEST_F(RegionFile, VersionOneIsClosedForeignAndBadFilesRefused)
{
    // The file says 0 for 連結, yet version 1 loads as closed. Of the three XY texts "1, 2" gives a
    // good vertex, "no comma" none, and "x, 3" an invalid vertex that stays in the list and makes
    // the whole region invalid.
    const CString v1 = Write("v1.lxp",
        Doc("平面直角座標", "1",
            "<連結>0</連結><領域><属性>a</属性><外周><XY>1, 2</XY><XY>no comma</XY><XY>x, 3</XY></外周></領域>"));
    ASSERT_TRUE(m_list.LoadXML(v1, true));
    ASSERT_EQ(m_list.GetSize(), 1);
    EXPECT_EQ(m_list.GetAt(0)->m_nClosed, 1);
    ASSERT_EQ(m_list.GetAt(0)->GetSize(), 2); // the text without a comma gives no vertex
    EXPECT_FALSE(m_list.GetAt(0)->GetAt(1)->IsValid());
    EXPECT_FALSE(m_list.GetAt(0)->IsValid(true));

    const CString foreign = Write("foreign.lxp", Doc("PL凡例", "2", "<領域><外周><XY>1, 2</XY></外周></領域>"));
    EXPECT_FALSE(m_list.LoadXML(foreign, true));
    EXPECT_EQ(m_boxes.LastText(), CString(u"座標データ形式のファイルではありません。"));
    // With false as the second argument the refusal shows no box, so the count stays at the 1 from
    // the call before.
    EXPECT_FALSE(m_list.LoadXML(foreign, false));
    EXPECT_EQ(m_boxes.Count(), 1);

    // A file that cannot be read adds nothing and says so by its result.
    EXPECT_FALSE(m_list.LoadXML(TempFile("missing.lxp"), true));
    // The region from the version 1 file is still there after three refused loads, two of them
    // with true as the second argument.
    EXPECT_EQ(m_list.GetSize(), 1);
}

TEST_F(RegionFile, FailedWriteIsReported)
{
    // The blocker is an ordinary file, so no path below it can be created.
    const CString blocker = Write("file", "x");
    SetFileDialogHandler([&](const FileDialogRequest&, CString& chosen) {
        chosen = blocker + u"/sub/out.lxp";
        return IDOK;
    });
    m_list.AddNew();
    EXPECT_FALSE(m_list.SaveXML());
    SetFileDialogHandler(nullptr);
    EXPECT_TRUE(m_boxes.LastText().Left(6) == CString(u"XML : "));
}
