/*
 * Connects the document commands to the project held by the program object, and keeps the path,
 * modified flag, window title and saved snapshot in step. Saving runs from DoFileSave or
 * OnFileSaveAs through SaveTo to OnSaveDocument, and the project path moves only after the write
 * has succeeded. Opening and starting anew end by refreshing the panes and taking a snapshot of
 * the project's bytes, against which later edits are compared. A busy flag is held during opening,
 * saving and backup, and Backup gives up when it finds the flag set.
 */
#include "doc/LiquidDoc.h"

#include "app/LiquidApp.h"
#include "frame/MainFrame.h"
#include "framework/Archive.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/Path.h"
#include "framework/WinUser.h"
#include "model/ManageCore.h"
#include "model/ProjectFile.h"
#include "model/settings/SystemConfig.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

namespace {

// Marks the document busy while a file is read or written, so that a backup
// tick never serialises a project that is being changed.
class BusyScope
{
public:
    explicit BusyScope(bool& busy)
        : m_busy(busy)
    {
        m_busy = true;
    }
    // Clears the flag on every way out, early returns included. It does not restore an earlier
    // value, so two scopes on the same flag must not be nested.
    ~BusyScope() { m_busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& m_busy;
};

} // namespace

CLiquidDoc::CLiquidDoc()
{
    SetCommandHandler(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
}
CLiquidDoc::~CLiquidDoc() = default;

CManageCore* CLiquidDoc::Core() const
{
    CLiquidApp* app = GetLiquidApp();
    return app ? &app->m_manageCore : nullptr;
}

// Stage 0 is set first; ShowComputedCase then moves on to stage 1 if the active case has a result.
// In the opposite order the computed case would be put back to stage 0.
void CLiquidDoc::RefreshPanes() const
{
    if (CLiquidApp* app = GetLiquidApp()) {
        app->SetStage(0);
        app->RefreshCasePanes();
        app->RefreshPanes();
        if (CMainFrame* frame = app->GetMainFrame(); frame && frame->GetSafeHwnd())
            frame->ShowComputedCase();
    }
}

void CLiquidDoc::Serialize(CArchive& ar)
{
    // A core that is not null also proves that the program object exists, which is why
    // GetLiquidApp is used unchecked further down here and in OnOpenDocument and Backup.
    CManageCore* core = Core();
    if (!core)
        return;
    if (ar.IsStoring()) {
        SetTitle(CProjectFile::HeaderTitle());
        CProjectFile::Store(ar, *core);
    } else if (CProjectFile::Load(ar, *core, GetLiquidApp()->IsFromArn())) {
        RefreshPanes();
    }
}

BOOL CLiquidDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    CLiquidApp* app = GetLiquidApp();
    if (!app || app->m_bStarting)
        return TRUE;
    app->InitCore();
    // The new project is saved nowhere until the user names its file.
    app->SetProjectPath(CString());
    RefreshPanes();
    UpdateFrameTitle();
    RememberSavedState();
    return TRUE;
}

BOOL CLiquidDoc::OnOpenDocument(const CString& path)
{
    CManageCore* core = Core();
    if (!core)
        return FALSE;
    BusyScope busy(m_bBusy);
    if (!CProjectFile::Open(path, *core, GetLiquidApp()->IsFromArn()))
        return FALSE;
    RefreshPanes();
    // The file opened is the one the overwrite-save writes.
    GetLiquidApp()->SetProjectPath(path);
    // The flag is cleared before SetPathName, which redraws the title; the other way round the
    // title would still carry the mark of a modified project.
    SetModifiedFlag(FALSE);
    RememberSavedState();
    SetPathName(path, FALSE);
    return TRUE;
}

BOOL CLiquidDoc::OnSaveDocument(const CString& path)
{
    CManageCore* core = Core();
    if (!core)
        return FALSE;
    BusyScope busy(m_bBusy);
    SetTitle(CProjectFile::HeaderTitle());
    if (!CProjectFile::Save(path, *core))
        return FALSE;
    // Reached only after a successful write, so a failed save leaves the project marked as
    // modified and the old snapshot in place.
    SetModifiedFlag(FALSE);
    RememberSavedState();
    UpdateFrameTitle();
    return TRUE;
}

QByteArray CLiquidDoc::ProjectBytes() const
{
    CManageCore* core = Core();
    QByteArray bytes;
    if (!core)
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    CProjectFile::Store(ar, *core);
    // Flushed before the bytes are returned, so that data still held by the archive reaches the
    // buffer; a cut-off snapshot would make comparisons unreliable.
    ar.Flush();
    return bytes;
}

void CLiquidDoc::RememberSavedState() { m_saved = ProjectBytes(); }

// With no snapshot the project counts as different. Otherwise each call writes the whole project
// to memory, so it is not meant for frequent calls.
bool CLiquidDoc::DiffersFromSaved() const { return m_saved.isEmpty() || ProjectBytes() != m_saved; }

// An unmodified project passes without a question. Answering No returns TRUE and leaves the
// modified flag set; the caller goes on without saving.
BOOL CLiquidDoc::SaveModified()
{
    if (!IsModified())
        return TRUE;
    switch (AfxMessageBox(CString(u"内容が変更されています。保存しますか？"), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL CLiquidDoc::DoFileSave()
{
    CLiquidApp* app = GetLiquidApp();
    if (!app)
        return FALSE;
    CString path = app->GetProjectPath();
    if (path.IsEmpty())
        path = GetPathName();
    if (path.IsEmpty())
        path = ChooseSaveFile();
    return path.IsEmpty() ? FALSE : SaveTo(path);
}

BOOL CLiquidDoc::OnFileSaveAs()
{
    const CString path = ChooseSaveFile();
    if (path.IsEmpty() || !SaveTo(path))
        return FALSE;
    // The recent list gets the path only after the file has been written.
    if (CLiquidApp* app = GetLiquidApp())
        app->AddToRecentFileList(path);
    return TRUE;
}

CString CLiquidDoc::FileFilter() { return CString(u"Tarvisco液状化対策ツール  Version1 ファイル (*.tvlq1)|*.tvlq1||"); }

CString CLiquidDoc::ChooseSaveFile() const
{
    CFileDialog dialog(
        FALSE, CString(u"tvlq1"), fw::FileNameOf(GetPathName()), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FileFilter());
    dialog.m_ofn.lpstrInitialDir = SystemConfig::GetLastLiquid();
    if (dialog.DoModal() != IDOK)
        return CString();
    return dialog.GetPathName();
}

BOOL CLiquidDoc::SaveTo(const CString& path)
{
    CLiquidApp* app = GetLiquidApp();
    if (!app)
        return FALSE;
    // The folders come first because the target may lie in one that does not exist yet. A folder
    // that cannot be made shows up as a failed save just below.
    CreateFolders(path);
    if (!OnSaveDocument(path)) {
        AfxMessageBox(CString(u"保存に失敗しました。"), MB_OK);
        return FALSE;
    }
    // Changed only after the write, so a failed save under a new name leaves the former file as
    // the target.
    app->SetProjectPath(path);
    SetPathName(path, FALSE);
    return TRUE;
}

void CLiquidDoc::SetPathName(const CString& path, BOOL addToRecent)
{
    CDocument::SetPathName(path, addToRecent);
    UpdateFrameTitle();
}

void CLiquidDoc::UpdateFrameTitle() const
{
    CLiquidApp* app = GetLiquidApp();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    if (frame && frame->GetSafeHwnd())
        frame->UpdateTitle();
}

void CLiquidDoc::CreateFolders(const CString& path)
{
    const QString p = path.ToQString();
    // The later of the two separators counts, so mixed paths work: "C:\a\b.tvlq1" is cut at 4 and
    // gives "C:/a". A bare file name gives -1 and a file directly under "/" gives 0; neither needs
    // a folder.
    const qsizetype cut = std::max(p.lastIndexOf(u'/'), p.lastIndexOf(u'\\'));
    if (cut <= 0)
        return;
    QString folder = p.left(cut);
    folder.replace(u'\\', u'/');
    QDir().mkpath(folder);
}

CString CLiquidDoc::BackupFolder()
{
    QDir dir(SystemConfig::GetSystemDataDir().ToQString());
    // Steps up to the parent, so a data folder "/d/SystemData" gives "/d/backup".
    dir.cdUp();
    return CString(dir.filePath(QStringLiteral("backup")));
}

bool CLiquidDoc::Backup(const QDateTime& when)
{
    CManageCore* core = Core();
    if (!core || m_bBusy)
        return false;
    // A long operation is changing the project under its progress window.
    const CMainFrame* frame = GetLiquidApp()->GetMainFrame();
    if (frame && frame->GetProgressDlg() != nullptr)
        return false;
    // Taken only after the test above; set earlier, the flag would make the backup refuse itself.
    BusyScope busy(m_bBusy);
    return CProjectFile::Backup(BackupFolder(), *core, when);
}
