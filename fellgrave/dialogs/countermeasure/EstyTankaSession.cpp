/*
 * Keeps the link between an estimate set owned elsewhere, its backup and the files named in the
 * settings. Bind has to come first; with no set, backup, restore and the modification test do
 * nothing or answer false.
 */
#include "dialogs/countermeasure/EstyTankaSession.h"

#include "countermeasure/estimate/EstyManager.h"
#include "framework/Path.h"
#include "model/settings/SystemConfig.h"

#include <QDir>
#include <QFileInfo>

void CEstyTankaSession::Bind(CEstyManager* manager, int mode)
{
    m_pManager = manager;
    m_nMode = mode;
    // The pointer refers to the manager's own set, so edits take effect there at once and only the
    // backup can undo them.
    m_pSet = manager ? manager->GetEstyJouken(mode) : nullptr;
    TakeBackup();
}

void CEstyTankaSession::TakeBackup()
{
    if (!m_pSet)
        return;
    m_backup.Copy(m_pSet);
    m_backupScp.Copy(&m_pSet->m_scp);
}

void CEstyTankaSession::RestoreBackup()
{
    if (!m_pSet)
        return;
    m_pSet->Copy(&m_backup);
    m_pSet->m_scp.Copy(&m_backupScp);
}

bool CEstyTankaSession::IsModified() const { return m_pSet && !m_pSet->IsSame(&m_backup); }

void CEstyTankaSession::Reset()
{
    if (!m_pManager)
        return;
    if (m_nMode == 0)
        m_pManager->SetDefaultEsty();
    else
        m_pManager->ResetActiveData();
}

CString CEstyTankaSession::FilePath() const
{
    return m_nMode == 0 ? SystemConfig::GetEstyDefFile() : SystemConfig::GetLastEsty();
}

CString CEstyTankaSession::Folder() const
{
    const CString path = FilePath();
    const CString folder = fw::DirOf(path);
    // A folder part equal to the whole path means that the path names no folder.
    return folder == path ? CString() : folder;
}

void CEstyTankaSession::RecordFile(const CString& path)
{
    if (m_nMode == 0) {
        SystemConfig::SetEstyDefFile(path);
        SystemConfig::UpdateConfig(2);
        // From here on a restore returns to the state of this file, not to that at the opening of
        // the dialog.
        TakeBackup();
        return;
    }
    // The last estimate path lives in the path settings: without writing
    // them the next start would not know it.
    SystemConfig::SetLastEsty(path);
    SystemConfig::UpdateConfig(2);
    SystemConfig::UpdateConfig(1);
}

CEstyTankaSession::SaveResult CEstyTankaSession::SaveToDefaultFile()
{
    const CString path = SystemConfig::GetEstyDefFile();
    // Tested before any writing, so the shipped file is not even opened for saving.
    if (IsShippedDefaultFile(path))
        return ShippedFile;
    if (!m_pSet || !m_pSet->SaveJoukenFile(path))
        return SaveFailed;
    return Saved;
}

namespace {

QString EstyTankaCanonical(const CString& path)
{
    const QFileInfo info(fw::NativePath(path));
    const QString canonical = info.canonicalFilePath();
    // Qt gives an empty canonical path for a file that does not exist; the cleaned absolute path
    // then still makes "a/../b" and "b" compare equal.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

bool CEstyTankaSession::IsShippedDefaultFile(const CString& path)
{
    if (path.IsEmpty())
        return false;
    return EstyTankaCanonical(path) == EstyTankaCanonical(SystemConfig::GetDefaultEstyDefFile());
}
