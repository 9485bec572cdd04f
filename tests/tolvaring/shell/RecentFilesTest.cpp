// The recent-file list of the file menu: projects are kept by their full
// names and an entry that no longer opens leaves the list.
#include "ShellFixture.h"
#include "common/TestSupport.h"
#include "framework/Profile.h"
#include "framework/WinUser.h"
#include "model/settings/SystemConfig.h"

#include <QDir>
#include <QFile>

namespace {

class RecentFilesTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_previousDir = QDir::currentPath();
        CProfile::SetRegistryKey(CString(u"VELKO"), CString(u"ZEDAROVIDO"));
        for (int i = 1; i <= 10; ++i)
            CProfile::WriteProfileString(
                CString(u"Recent File List"), CString(QStringLiteral("File%1").arg(i)), CString());
    }
    void TearDown() override
    {
        QDir::setCurrent(m_previousDir);
        ShellTest::TearDown();
    }
    QString m_previousDir;
};

} // namespace

TEST_F(RecentFilesTest, AProjectOpenedByItsBareNameIsListedInFullAndOpensFromAnotherFolder)
{
    const QString jobs = m_dir.filePath(QStringLiteral("jobs"));
    QDir().mkpath(jobs);
    const QString project = jobs + QStringLiteral("/sewer.tvlq1");
    ASSERT_TRUE(QFile::copy(
        testsupport::DataDir() + QStringLiteral("/../../resources/samples/sample-liquefaction.tvlq1"), project));
    // An entry stored by a bare name before names no folder: it is not kept.
    CProfile::WriteProfileString(CString(u"Recent File List"), CString(u"File1"), CString(u"sewer.tvlq1"));

    QDir::setCurrent(jobs);
    Start({CString(u"sewer.tvlq1")});
    EXPECT_EQ(m_app->RecentFiles(), std::vector<CString> {CString(project)});

    // From another folder the entry opens the project.
    QDir::setCurrent(m_dir.path());
    m_app->OnCmdMsg(ID_FILE_MRU_FILE1, 0, nullptr);
    EXPECT_EQ(m_boxes.Count(), 0) << m_boxes.LastText().ToUtf8();
    EXPECT_EQ(m_app->RecentFiles(), std::vector<CString> {CString(project)});

    // Gone: the choice says so and the entry leaves the list, here and in
    // the profile.
    ASSERT_TRUE(QFile::remove(project));
    m_app->OnCmdMsg(ID_FILE_MRU_FILE1, 0, nullptr);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_TRUE(m_boxes.LastText().Find(CString(project)) >= 0) << m_boxes.LastText().ToUtf8();
    EXPECT_TRUE(m_app->RecentFiles().empty());
    EXPECT_TRUE(CProfile::GetProfileString(CString(u"Recent File List"), CString(u"File1")).IsEmpty());
}
