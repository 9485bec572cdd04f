// The tool's document: the overwrite-save and its targets, the close
// question, files that cannot be read, and the timed backups.
#include "doc/LiquidDoc.h"

#include "app/LiquidApp.h"

#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "liquefaction/PrmAnapack.h"
#include "model/ManageCore.h"
#include "model/ProjectFile.h"
#include "model/settings/SystemConfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class LiquidDocTest : public ::testing::Test
{
protected:
    // The settings folder is moved into the temporary directory before the defaults are reset,
    // which keeps the test away from real settings. The project then starts with one grid and one
    // analysis point, the count that later tests compare with.
    void SetUp() override
    {
        QDir().mkpath(m_dir.filePath("program/SystemData"));
        SystemConfig::SetSystemDataDir(CString(m_dir.filePath("program/SystemData")));
        SystemConfig::ResetToDefaults();
        m_manage.DefaultData();
        m_manage.m_Core.Init();
        m_manage.m_Core.m_CoreCommon.AddGrid(m_manage.m_Data.GetColor(1));
        AddPoint(1);
        // Stands in for the file dialog: it counts the calls, checks that a save with the project
        // extension is asked for, and answers with m_chosen. An empty m_chosen means the user
        // cancels.
        m_previousDialog = SetFileDialogHandler([this](const FileDialogRequest& request, CString& path) {
            ++m_dialogs;
            EXPECT_FALSE(request.open);
            EXPECT_EQ(request.defExt, CString(u"tvlq1"));
            path = m_chosen;
            return m_chosen.IsEmpty() ? IDCANCEL : IDOK;
        });
    }
    // The handler captures this fixture and would dangle after the test, so the previous one is
    // put back. The settings are shared by the whole process and are reset for the same reason.
    void TearDown() override
    {
        SetFileDialogHandler(m_previousDialog);
        SystemConfig::ResetToDefaults();
        SystemConfig::SetSystemDataDir(CString());
    }
    void AddPoint(int id)
    {
        CPrmAnapack* p = m_manage.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.AddNew(m_manage.m_Core.GetType());
        p->AnaID() = id;
        p->ID() = id;
    }
    int Points() const { return m_manage.m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSize(); }
    CString Path(const QString& name) const { return CString(m_dir.filePath(name)); }

    QTemporaryDir m_dir;
    // The program object, not started: the document works on its project.
    CLiquidApp m_app;
    // Refers into m_app, so it must stay declared after it: members are initialised in the order
    // of declaration.
    CManageCore& m_manage = m_app.m_manageCore;
    CLiquidDoc m_doc;
    CMessageBoxRecorder m_boxes;
    FileDialogHandler m_previousDialog;
    CString m_chosen;
    int m_dialogs = 0;
};

TEST_F(LiquidDocTest, TheOverwriteSaveWritesToTheProjectPathAndMakesItsFolders)
{
    // Neither "work" nor the folder below it exists yet; the save has to make both.
    const CString path = Path(QStringLiteral("work/案件/p.tvlq1"));
    m_app.SetProjectPath(path);
    m_doc.SetModifiedFlag(TRUE);
    ASSERT_TRUE(m_doc.DoFileSave());
    EXPECT_TRUE(QFile::exists(path.ToQString()));
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetPathName(), path);
    EXPECT_EQ(m_dialogs, 0);
    EXPECT_EQ(m_boxes.Count(), 0);

    // The frame's save command reaches the same overwrite-save.
    QFile::remove(path.ToQString());
    m_doc.SetModifiedFlag(TRUE);
    EXPECT_TRUE(m_doc.OnCmdMsg(ID_FILE_SAVE, 0, nullptr));
    EXPECT_TRUE(QFile::exists(path.ToQString()));
    EXPECT_EQ(m_dialogs, 0);
}

TEST_F(LiquidDocTest, WithoutAProjectPathTheSaveAsksOnceAndKeepsTheChoice)
{
    m_doc.SetModifiedFlag(TRUE);
    EXPECT_FALSE(m_doc.DoFileSave()); // cancelled: nothing written
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_boxes.Count(), 0);

    // The project path is still empty after the cancelled save, so this save asks again and the
    // dialog count becomes 2.
    m_chosen = Path(QStringLiteral("chosen.tvlq1"));
    ASSERT_TRUE(m_doc.DoFileSave());
    EXPECT_EQ(m_app.GetProjectPath(), m_chosen);
    EXPECT_EQ(m_dialogs, 2);
    // With the choice emptied, another dialog would cancel the save. The success below and the
    // count still at 2 show that the kept path was used.
    m_chosen = CString();
    m_doc.SetModifiedFlag(TRUE);
    ASSERT_TRUE(m_doc.DoFileSave());
    EXPECT_EQ(m_dialogs, 2);
}

TEST_F(LiquidDocTest, ClosingAsksAndStopsWhenTheSaveFails)
{
    // closes is the expected return value of SaveModified, and saved tells whether the file exists
    // afterwards. Answering "no" closes without a file; a failed save keeps the document open.
    struct Case
    {
        const char* name;
        int answer;
        bool saveFails;
        BOOL closes;
        bool saved;
    } cases[] = {
        {"cancel", IDCANCEL, false, FALSE, false},
        {"no", IDNO, false, TRUE, false},
        {"yes", IDYES, false, TRUE, true},
        {"yes but the save fails", IDYES, true, FALSE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case, so that no path or modified flag carries over from the one
        // before.
        CLiquidDoc doc;
        const CString path = c.saveFails ? Path(QStringLiteral("file-in-the-way/p.tvlq1"))
                                         : Path(QString::fromUtf8(c.name) + QStringLiteral(".tvlq1"));
        // A plain file takes the name of the folder the path needs, so the folder cannot be made
        // and the save fails.
        if (c.saveFails) {
            QFile f(m_dir.filePath(QStringLiteral("file-in-the-way")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        m_app.SetProjectPath(path);
        doc.SetModifiedFlag(TRUE);
        m_boxes.Clear();
        m_boxes.QueueAnswer(c.answer);
        EXPECT_EQ(doc.SaveModified(), c.closes);
        // The failing case shows a second box after the question, so the question is looked for in
        // the first entry and the failure message in the last.
        ASSERT_GE(m_boxes.Count(), 1);
        EXPECT_EQ(m_boxes.Entries()[0].text, CString(u"内容が変更されています。保存しますか？"));
        EXPECT_EQ(QFile::exists(path.ToQString()), c.saved);
        if (c.saveFails) {
            EXPECT_EQ(m_boxes.LastText(), CString(u"保存に失敗しました。"));
            EXPECT_TRUE(doc.IsModified());
        }
    }
    CLiquidDoc unchanged;
    EXPECT_TRUE(unchanged.SaveModified());
}

TEST_F(LiquidDocTest, AFileThatCannotBeReadChangesNothing)
{
    const CString good = Path(QStringLiteral("good.tvlq1"));
    // The good file holds one point. The project in memory is then changed to two points and stage
    // 1, so that anything the failed read touched would show.
    ASSERT_TRUE(CProjectFile::Save(good, m_manage));
    const CString bad = Path(QStringLiteral("bad.tvlq1"));
    {
        QFile f(bad.ToQString());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a project at all");
    }
    m_doc.SetPathName(good, FALSE);
    AddPoint(2);
    m_manage.SetStage(1);
    m_doc.SetModifiedFlag(TRUE);
    EXPECT_FALSE(m_doc.OnOpenDocument(bad));
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(Points(), 2);
    EXPECT_EQ(m_manage.GetStage(), 1);
    EXPECT_EQ(m_doc.GetPathName(), good);
    EXPECT_TRUE(m_doc.IsModified());

    // A project read starts at the first stage.
    ASSERT_TRUE(m_doc.OnOpenDocument(good));
    // One point, not three: the read replaces the points in memory instead of adding to them.
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(m_manage.GetStage(), 0);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(LiquidDocTest, BackupsGoBesideTheSettingsAndLeaveTheModifiedFlag)
{
    // The backup folder lies next to SystemData, under the same parent, and not inside it.
    EXPECT_EQ(CLiquidDoc::BackupFolder(), Path(QStringLiteral("program/backup")));
    m_doc.SetModifiedFlag(TRUE);
    ASSERT_TRUE(m_doc.Backup(QDateTime(QDate(2026, 12, 17), QTime(9, 5))));
    // The name is built from the time passed in, down to the minute and padded with zeros: 9:05
    // becomes 0905. The project's own file is still unsaved, so the modified flag has to stay.
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("program/backup/Liq202612170905.Tvlqback"))));
    EXPECT_TRUE(m_doc.IsModified());
}

} // namespace
