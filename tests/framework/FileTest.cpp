/*
 * Checks that CFile replaces a file only when a save is completed, that failed opens report a
 * cause, and that path functions accept both kinds of separator. The two helpers use QFile
 * directly, so the results do not depend on the class under test.
 */
#include "framework/File.h"
#include "framework/Path.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A file that cannot be opened reads as empty, so a lost file also fails the comparisons below.
QByteArray Contents(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}
} // namespace

// Tries the three ways a save can end: destruction without Close, Abort, and Close. Opening with
// modeCreate must therefore not empty the existing file.
TEST(File, AnInterruptedSaveLeavesThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.tvlq1"));
    WriteFile(path, "old contents");
    {
        CFile f;
        ASSERT_TRUE(f.Open(CString(path), CFile::modeCreate | CFile::modeWrite));
        f.Write("new", 3);
        // Destroyed without Close: as if the save had failed half-way.
    }
    EXPECT_EQ(Contents(path), QByteArray("old contents"));
    {
        CFile f;
        ASSERT_TRUE(f.Open(CString(path), CFile::modeCreate | CFile::modeWrite));
        f.Write("new", 3);
        f.Abort();
    }
    EXPECT_EQ(Contents(path), QByteArray("old contents"));
    {
        CFile f;
        ASSERT_TRUE(f.Open(CString(path), CFile::modeCreate | CFile::modeWrite));
        f.Write("new", 3);
        f.Close();
    }
    EXPECT_EQ(Contents(path), QByteArray("new"));
    // Counted after all three attempts, so a leftover from either abandoned save would show up
    // too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file is left";
}

TEST(File, OpenFailuresReportTheirCause)
{
    QTemporaryDir dir;
    CFile f;
    CFileException e;
    EXPECT_FALSE(f.Open(CString(dir.filePath(QStringLiteral("missing.bin"))), CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    // Here the folder is missing, not just the file, and the same exception object takes the new
    // cause.
    EXPECT_FALSE(f.Open(
        CString(dir.filePath(QStringLiteral("no/such/folder/x.bin"))), CFile::modeCreate | CFile::modeWrite, &e));
    EXPECT_EQ(e.m_cause, CFileException::badPath);
}

TEST(Path, BackslashesAndSlashesBothSeparate)
{
    QTemporaryDir dir;
    const QString sub = dir.filePath(QStringLiteral("PrnFiles"));
    ASSERT_TRUE(CreateDirectoryPath(CString(sub)));
    QString windowsStyle = sub;
    // Qt gives the path with forward slashes, so the backslash form has to be made by hand.
    windowsStyle.replace(QChar('/'), QChar('\\'));
    EXPECT_TRUE(PathIsDirectory(CString(windowsStyle)));
    EXPECT_TRUE(PathFileExists(CString(windowsStyle + QStringLiteral("\\"))));
    // The split is at the last separator of either kind, here the slash before c.txt.
    EXPECT_TRUE(fw::FileNameOf(CString(u"C:\\a\\b/c.txt")) == CString(u"c.txt"));
    EXPECT_TRUE(fw::DirOf(CString(u"C:\\a\\b/c.txt")) == CString(u"C:\\a\\b"));
    EXPECT_FALSE(PathFileExists(CString()));
}
