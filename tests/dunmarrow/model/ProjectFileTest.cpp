// The project file's header around the body, whole files saved and opened,
// and the backups with their pruning.
#include "common/ArchiveBytes.h"
#include "framework/MessageBox.h"
#include "liquefaction/PrmAnapack.h"
#include "model/AppTitle.h"
#include "model/ManageCore.h"
#include "model/ProjectFile.h"
#include "model/settings/SystemConfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets its own temporary folder and its own message box recorder, so files and box
// counts start from nothing. SystemConfig is shared by the whole process, so the fixture resets it
// on both sides of a test.
class ProjectFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(m_dir.filePath("SystemData"));
        SystemConfig::SetSystemDataDir(CString(m_dir.filePath("SystemData")));
        SystemConfig::ResetToDefaults();
    }
    // Runs while m_dir still exists: the members are destroyed after TearDown, so the settings let
    // go of the folder before QTemporaryDir deletes it.
    void TearDown() override
    {
        SystemConfig::ResetToDefaults();
        SystemConfig::SetSystemDataDir(CString());
    }

    // Gives a project with default data, one grid and the given number of points, whose IDs run
    // from 1. The tests tell projects apart by that count, so a project to open into gets a
    // different count from the saved one.
    static std::unique_ptr<CManageCore> Project(int points)
    {
        auto m = std::make_unique<CManageCore>();
        m->DefaultData();
        m->m_Core.Init();
        m->m_Core.m_CoreCommon.AddGrid(m->m_Data.GetColor(1));
        for (int i = 1; i <= points; ++i) {
            CPrmAnapack* p = m->m_Core.m_CoreLiquid.m_PrmAnalyzeArray.AddNew(m->m_Core.GetType());
            p->AnaID() = i;
            p->ID() = i;
        }
        return m;
    }
    static int Points(const CManageCore& m) { return m.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSize(); }

    CString Path(const char* name) const { return CString(m_dir.filePath(QString::fromUtf8(name))); }
    static QByteArray Read(const CString& path)
    {
        QFile f(path.ToQString());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // ASSERT_TRUE needs a function returning void and leaves only this helper, so the calling test
    // runs on after a failure. WriteOnly truncates, so a path can be used again with shorter
    // bytes.
    static void Write(const CString& path, const QByteArray& bytes)
    {
        QFile f(path.ToQString());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir m_dir;
    CMessageBoxRecorder m_boxes;
};

TEST_F(ProjectFileTest, ASavedFileStartsWithTheHeaderAndOpensBack)
{
    auto source = Project(2);
    const CString path = Path("案件.tvlq1");
    ASSERT_TRUE(CProjectFile::Save(path, *source));
    const QByteArray bytes = Read(path);

    // Wide-string tag, 25 units of magic, then the version 101.
    ASSERT_GT(bytes.size(), 58);
    // ff fe ff marks a wide string and 0x19 is its length, 25. At two bytes a unit the magic fills
    // bytes 4 to 53, which puts the version at 54 and the title's own tag at 58.
    EXPECT_EQ(bytes.left(4), QByteArray::fromHex("fffeff19"));
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 4), 25),
        QStringLiteral("VELKO_SOFTWARE_LIQUID_DOC"));
    // 101 is 0x65, stored low byte first.
    EXPECT_EQ(bytes.mid(54, 4), QByteArray::fromHex("65000000"));
    const QString title = CProjectFile::HeaderTitle().ToQString();
    EXPECT_TRUE(title.startsWith(GetAppTitleStr().ToQString() + QStringLiteral(" Version")));
    EXPECT_EQ(bytes.mid(58, 4), QByteArray::fromHex("fffeff") + char(title.size()));

    auto opened = Project(0);
    ASSERT_TRUE(CProjectFile::Open(path, *opened, false));
    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_EQ(Points(*opened), 2);
    // Open remembers the folder of the file, not the file itself.
    EXPECT_EQ(SystemConfig::GetLastLiquid(), CString(m_dir.path()));
}

TEST_F(ProjectFileTest, FilesThatCannotBeReadLeaveTheProjectAsItWas)
{
    auto source = Project(3);
    const CString good = Path("good.tvlq1");
    ASSERT_TRUE(CProjectFile::Save(good, *source));
    const QByteArray bytes = Read(good);
    QByteArray foreign = bytes;
    // Byte 4 is the low byte of the first magic character, so V becomes W while the length stays
    // 25. The string still reads whole and only its text is wrong.
    foreign[4] = 'W';

    struct Case
    {
        const char* name;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"wrong magic", foreign,
            QStringLiteral("このファイルは") + GetAppTitleStr().ToQString()
                + QStringLiteral("に対応したファイル形式ではありません。")},
        {"cut in the body", bytes.left(bytes.size() - 10), QString()},
        {"empty", QByteArray(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CString path = Path("bad.tvlq1");
        Write(path, c.bytes);
        // One point against three in the good file: a count of 1 afterwards shows that a half-read
        // body did not reach the project.
        auto open = Project(1);
        SystemConfig::SetLastLiquid(CString(u"/before"));
        m_boxes.Clear();
        EXPECT_FALSE(CProjectFile::Open(path, *open, false));
        ASSERT_EQ(m_boxes.Count(), 1);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(m_boxes.LastText().ToQString(), c.message);
        }
        EXPECT_EQ(Points(*open), 1);
        EXPECT_EQ(SystemConfig::GetLastLiquid(), CString(u"/before"));
    }
}

TEST_F(ProjectFileTest, AnOlderVersionIsNoticedUnlessHandedOver)
{
    auto source = Project(1);
    const CString path = Path("old.tvlq1");
    // Save writes version 101, so the older file is put together by hand. The 100 goes both into
    // the header and to StoreCore, so that header and body agree.
    Write(path, testsupport::StoreBytes([&](CArchive& ar) {
        ar << CProjectFile::Magic() << int32_t(100) << CString(u"old");
        source->StoreCore(ar, 100);
    }));

    auto byShell = Project(0);
    ASSERT_TRUE(CProjectFile::Open(path, *byShell, false));
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(),
        CString(u"異なるバージョンのファイルを読み込もうとしています。\n読み込んだ後は設定の確認と再計算を行ってくださ"
                u"い。"));
    EXPECT_EQ(Points(*byShell), 1);

    m_boxes.Clear();
    auto handedOver = Project(0);
    // The last argument is the only difference from the open above: true drops the notice, and the
    // point is loaded either way.
    ASSERT_TRUE(CProjectFile::Open(path, *handedOver, true));
    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_EQ(Points(*handedOver), 1);
}

TEST_F(ProjectFileTest, AFailedSaveKeepsTheOldFile)
{
    const CString path = Path("keep.tvlq1");
    Write(path, "old contents");
    // A target inside a folder that does not exist cannot be written.
    auto project = Project(1);
    EXPECT_FALSE(CProjectFile::Save(Path("missing/x.tvlq1"), *project));
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(Read(path), QByteArray("old contents"));
    EXPECT_TRUE(CProjectFile::Save(path, *project));
    EXPECT_NE(Read(path), QByteArray("old contents"));
}

TEST_F(ProjectFileTest, BackupsAreNamedByTheMinuteAndTheOldestGoesAfterFive)
{
    // Seconds are cut off, not rounded: 05:06:59 still gives 0506.
    EXPECT_EQ(
        CProjectFile::BackupName(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 59))), CString(u"Liq202603040506.Tvlqback"));

    auto project = Project(1);
    // Neither program nor backup exists yet, so Backup has to make both levels.
    const CString folder = Path("program/backup");
    QDir dir(folder.ToQString());
    const QDateTime start(QDate(2026, 1, 2), QTime(10, 0));
    // Two in the same minute give one file; it is written as a project file.
    ASSERT_TRUE(CProjectFile::Backup(folder, *project, start));
    ASSERT_TRUE(CProjectFile::Backup(folder, *project, start.addSecs(30)));
    EXPECT_EQ(dir.entryList(QDir::Files).size(), 1);
    auto opened = Project(0);
    ASSERT_TRUE(CProjectFile::Open(folder + CString(u"/Liq202601021000.Tvlqback"), *opened, false));
    EXPECT_EQ(Points(*opened), 1);
    EXPECT_EQ(SystemConfig::GetLastLiquid(), folder);

    // Write times that run against the names: the oldest by time goes.
    Write(folder + CString(u"/other.txt"), "not a backup");
    // A day back keeps the four made-up files older than the real backup written just now.
    const QDateTime base = QDateTime::currentDateTime().addDays(-1);
    const int ages[] = {3, 5, 1, 4}; // hours before base
    // The ages by index are 3, 5, 1 and 4 hours, so number 1 is the oldest by time while number 0
    // comes first by name.
    for (int i = 0; i < 4; ++i) {
        const CString name = folder + CString(QStringLiteral("/Liq20250101000%1.Tvlqback").arg(i));
        Write(name, "x");
        QFile f(name.ToQString());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(base.addSecs(-3600 * ages[i]), QFileDevice::FileModificationTime));
    }
    // The minute 10:01 gives a sixth backup beside 10:00 and the four made-up ones, so one has to
    // go.
    ASSERT_TRUE(CProjectFile::Backup(folder, *project, start.addSecs(60)));
    const QStringList left = dir.entryList({QStringLiteral("*.Tvlqback")}, QDir::Files, QDir::Name);
    EXPECT_EQ(left.size(), 5);
    EXPECT_FALSE(left.contains(QStringLiteral("Liq202501010001.Tvlqback")));
    EXPECT_TRUE(QFile::exists(folder.ToQString() + QStringLiteral("/other.txt")));
}

TEST_F(ProjectFileTest, ABackupFolderThatCannotBeMadeWritesNothing)
{
    // A plain file cannot hold a subfolder, so making the folder fails and Backup has to return
    // false with one box.
    Write(Path("blocked"), "a file where the folder should be");
    auto project = Project(1);
    EXPECT_FALSE(CProjectFile::Backup(Path("blocked/backup"), *project, QDateTime::currentDateTime()));
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(), CString(u"backupフォルダを作成できませんでした。"));
}

} // namespace
