#pragma once
// CLiquidDoc: the tool's document. It holds no project of its own: the
// project is the program object's CManageCore, and the document is the
// handle for opening, saving, the modified flag, the title and the backups.
// The hand-over flag and the project path are the program object's too.
#include "framework/ui/doc/Document.h"

#include <QByteArray>
#include <QDateTime>

class CManageCore;

class CLiquidDoc : public CDocument
{
public:
    CLiquidDoc();
    ~CLiquidDoc() override;

    void Serialize(CArchive& ar) override;
    // The new project of start-up keeps the core that start-up prepared; a
    // later new project starts from an initialised core.
    BOOL OnNewDocument() override;
    // Reads the file into the project; a file that cannot be read leaves the
    // project, the path and the modified flag as they were.
    BOOL OnOpenDocument(const CString& path) override;
    BOOL OnSaveDocument(const CString& path) override;
    // FALSE when the user cancels, or answers Yes and the save fails.
    BOOL SaveModified() override;
    // Saves to the program's project path, else to the opened file, else to
    // a file the user chooses (which becomes the project path).
    BOOL DoFileSave() override;
    // "名前を付けて保存": a file the user chooses becomes the project's file.
    BOOL OnFileSaveAs();
    // The main window's caption follows the file.
    void SetPathName(const CString& path, BOOL addToRecent = TRUE) override;

    // The file dialogs' filter of project files.
    static CString FileFilter();

    // Makes every folder along the path's parent; failures are ignored.
    static void CreateFolders(const CString& path);
    // "backup" beside the SystemData folder.
    static CString BackupFolder();
    // One backup of the project. Skipped (false) while a file is read or
    // written, or while a long operation's progress window is up.
    bool Backup(const QDateTime& when = QDateTime::currentDateTime());
    // The project as it would be saved differs from the one last opened,
    // saved or started afresh (true when there is none to compare with):
    // a dialog closed with OK after only viewing changes nothing to save.
    bool DiffersFromSaved() const;

private:
    // The project of the program object; null without one.
    CManageCore* Core() const;
    // The panes show the stage and the project just read.
    void RefreshPanes() const;
    // A project file the user chooses to save to; empty when cancelled.
    CString ChooseSaveFile() const;
    // Writes the project there; on success it is the project's file.
    BOOL SaveTo(const CString& path);
    void UpdateFrameTitle() const;
    // The project's file contents as they would be written now.
    QByteArray ProjectBytes() const;
    // Remembered when the project is opened, saved or made new.
    void RememberSavedState();

    bool m_bBusy = false;
    QByteArray m_saved; // the project's bytes when it was last opened or saved
};
