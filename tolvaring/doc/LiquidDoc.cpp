#include "doc/LiquidDoc.h"

#include "framework/Archive.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "model/ManageCore.h"
#include "model/ProjectFile.h"
#include "model/settings/SystemConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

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
    ~BusyScope() { m_busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& m_busy;
};

} // namespace

CLiquidDoc::CLiquidDoc() = default;
CLiquidDoc::~CLiquidDoc() = default;

void CLiquidDoc::Serialize(CArchive& ar)
{
    if (!m_pManage)
        return;
    if (ar.IsStoring()) {
        SetTitle(CProjectFile::HeaderTitle());
        CProjectFile::Store(ar, *m_pManage);
    } else if (CProjectFile::Load(ar, *m_pManage, m_bFromArn) && m_refreshPanes) {
        m_refreshPanes();
    }
}

BOOL CLiquidDoc::OnOpenDocument(const CString& path)
{
    if (!m_pManage)
        return FALSE;
    BusyScope busy(m_bBusy);
    if (!CProjectFile::Open(path, *m_pManage, m_bFromArn))
        return FALSE;
    if (m_refreshPanes)
        m_refreshPanes();
    SetPathName(path, FALSE);
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CLiquidDoc::OnSaveDocument(const CString& path)
{
    if (!m_pManage)
        return FALSE;
    BusyScope busy(m_bBusy);
    SetTitle(CProjectFile::HeaderTitle());
    if (!CProjectFile::Save(path, *m_pManage))
        return FALSE;
    SetModifiedFlag(FALSE);
    return TRUE;
}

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
    CString path = m_projectPath.IsEmpty() ? GetPathName() : m_projectPath;
    if (path.IsEmpty()) {
        CFileDialog dialog(FALSE, CString(u"tvlq1"), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
            CString(u"プロジェクトファイル (*.tvlq1)|*.tvlq1||"));
        if (dialog.DoModal() != IDOK)
            return FALSE;
        path = dialog.GetPathName();
        if (path.IsEmpty())
            return FALSE;
    }
    CreateFolders(path);
    if (!OnSaveDocument(path)) {
        AfxMessageBox(CString(u"保存に失敗しました。"), MB_OK);
        return FALSE;
    }
    m_projectPath = path;
    SetPathName(path, FALSE);
    return TRUE;
}

void CLiquidDoc::CreateFolders(const CString& path)
{
    const QString p = path.ToQString();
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
    dir.cdUp();
    return CString(dir.filePath(QStringLiteral("backup")));
}

bool CLiquidDoc::Backup(const QDateTime& when)
{
    if (!m_pManage || m_bBusy || (m_backupBlocked && m_backupBlocked()))
        return false;
    BusyScope busy(m_bBusy);
    return CProjectFile::Backup(BackupFolder(), *m_pManage, when);
}

void CLiquidDoc::StartBackupTimer()
{
    if (!SystemConfig::GetBackUp())
        return;
    m_backupTimer = std::make_unique<QTimer>();
    m_backupTimer->setSingleShot(true);
    QObject::connect(m_backupTimer.get(), &QTimer::timeout, [this] {
        Backup();
        ArmBackupTimer();
    });
    ArmBackupTimer();
}

bool CLiquidDoc::IsBackupTimerActive() const { return m_backupTimer && m_backupTimer->isActive(); }

void CLiquidDoc::ArmBackupTimer() { m_backupTimer->start(SystemConfig::GetBackUpTimeMini() * 60000); }
