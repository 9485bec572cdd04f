#pragma once
// CLiquidDoc: the tool's document. It holds no project of its own: the
// project is the application's CManageCore, and the document is the handle
// for opening, saving, the modified flag, the title and the timed backups.
#include "framework/ui/doc/Document.h"

#include <QDateTime>

#include <functional>
#include <memory>

class CManageCore;
class QTimer;

class CLiquidDoc : public CDocument
{
public:
    CLiquidDoc();
    ~CLiquidDoc() override;

    // The application's state the document works with.
    void SetManageCore(CManageCore* manage) { m_pManage = manage; }
    // Started by the slope program's hand-over: no old-version notice.
    void SetFromArn(bool fromArn) { m_bFromArn = fromArn; }
    // The project file named by the hand-over; the overwrite-save's target.
    const CString& GetProjectPath() const { return m_projectPath; }
    void SetProjectPath(const CString& path) { m_projectPath = path; }
    // Run after a project was read (the panes show the new stage).
    void SetRefreshPanes(std::function<void()> refresh) { m_refreshPanes = std::move(refresh); }
    // While it answers true, a backup tick writes nothing (a long operation
    // is changing the project).
    void SetBackupBlocked(std::function<bool()> blocked) { m_backupBlocked = std::move(blocked); }

    void Serialize(CArchive& ar) override;
    // Reads the file into the project; a file that cannot be read leaves the
    // project, the path and the modified flag as they were.
    BOOL OnOpenDocument(const CString& path) override;
    BOOL OnSaveDocument(const CString& path) override;
    // FALSE when the user cancels, or answers Yes and the save fails.
    BOOL SaveModified() override;
    // Saves to the project path, else to the opened file, else to a file the
    // user chooses (which becomes the project path).
    BOOL DoFileSave() override;

    // Makes every folder along the path's parent; failures are ignored.
    static void CreateFolders(const CString& path);
    // "backup" beside the SystemData folder.
    static CString BackupFolder();
    // One backup of the project. Skipped (false) while a file is read or
    // written, or while the backup is blocked.
    bool Backup(const QDateTime& when = QDateTime::currentDateTime());
    // Arms the backup timer when backups are on; each tick backs up and
    // re-arms with the interval read anew.
    void StartBackupTimer();
    bool IsBackupTimerActive() const;

private:
    void ArmBackupTimer();

    CManageCore* m_pManage = nullptr;
    bool m_bFromArn = false;
    bool m_bBusy = false;
    CString m_projectPath;
    std::function<void()> m_refreshPanes;
    std::function<bool()> m_backupBlocked;
    std::unique_ptr<QTimer> m_backupTimer;
};
