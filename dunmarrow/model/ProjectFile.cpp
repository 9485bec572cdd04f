/*
 * Saves, opens and backs up whole projects through an archive on a file. Save and Open handle the
 * file and turn exceptions into messages, while Store and Load handle the header and leave the
 * body to CManageCore. Backup goes through Save under a name made from the time, then prunes the
 * folder. A successful Save or Open ends by remembering the folder of its path, so a backup does
 * this too.
 */
#include "model/ProjectFile.h"

#include "framework/Archive.h"
#include "framework/Exception.h"
#include "framework/File.h"
#include "framework/MessageBox.h"
#include "model/AppTitle.h"
#include "model/ManageCore.h"
#include "model/settings/SystemConfig.h"

#include <QDir>
#include <QFileInfo>

CString CProjectFile::HeaderTitle()
{
    return GetAppTitleStr() + CString(u" Version") + GetAppVersionStr(2) + GetAppSubTitleStr();
}

void CProjectFile::Store(CArchive& ar, CManageCore& manage)
{
    // Load reads magic, version and title in this same order, the version as int32_t, and the body
    // follows at once; a change here must be matched there.
    ar << Magic() << int32_t(VERSION) << HeaderTitle();
    manage.StoreCore(ar, VERSION);
}

bool CProjectFile::Load(CArchive& ar, CManageCore& manage, bool fromHandOver)
{
    CString magic;
    ar >> magic;
    if (magic != Magic()) {
        AfxMessageBox(
            CString(u"このファイルは") + GetAppTitleStr() + CString(u"に対応したファイル形式ではありません。"), MB_OK);
        return false;
    }
    int32_t version = 0;
    ar >> version;
    if (!fromHandOver && version < VERSION)
        AfxMessageBox(CString(u"異なるバージョンのファイルを読み込もうとしています。\n"
                              u"読み込んだ後は設定の確認と再計算を行ってください。"),
            MB_OK | MB_ICONINFORMATION);
    CString title;
    // The title is not used afterwards, but it must be read to bring the archive to the start of
    // the body.
    ar >> title;
    manage.LoadCore(ar, version);
    manage.SetStage(0);
    return true;
}

bool CProjectFile::Save(const CString& path, CManageCore& manage)
{
    CFile file;
    CFileException fe;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &fe)) {
        AfxMessageBox(path + CString(u"\nファイルを作成できません。"), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    try {
        {
            // The inner block ends the archive's life, which writes out what it still buffers,
            // before the file is closed.
            CArchive ar(&file, CArchive::store);
            Store(ar, manage);
        }
        file.Close();
    } catch (const CException&) {
        file.Abort();
        AfxMessageBox(path + CString(u"\nファイルを書き込めません。"), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    RememberFolder(path);
    return true;
}

bool CProjectFile::Open(const CString& path, CManageCore& manage, bool fromHandOver)
{
    CFile file;
    CFileException fe;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &fe)) {
        AfxMessageBox(path + CString(u"\nファイルを開けません。"), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    try {
        CArchive ar(&file, CArchive::load);
        if (!Load(ar, manage, fromHandOver))
            return false;
    } catch (const CException& e) {
        CString cause;
        e.GetErrorMessage(cause);
        AfxMessageBox(path + CString(u"\n") + cause, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    RememberFolder(path);
    return true;
}

CString CProjectFile::BackupName(const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    CString name;
    // Zero-padded fields keep the length fixed: year 2024, month 3, day 7, 09:05 gives
    // Liq202403070905.Tvlqback. Backups made within the same minute share a name, so the later
    // replaces the earlier.
    name.Format(u"Liq%4d%02d%02d%02d%02d.Tvlqback", d.year(), d.month(), d.day(), t.hour(), t.minute());
    return name;
}

bool CProjectFile::Backup(const CString& folder, CManageCore& manage, const QDateTime& when)
{
    QDir dir(folder.ToQString());
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        AfxMessageBox(CString(u"backupフォルダを作成できませんでした。"), MB_OK);
        return false;
    }
    if (!Save(CString(dir.filePath(BackupName(when).ToQString())), manage))
        return false;

    // The oldest by write time (to the second; the first listed wins a tie).
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.Tvlqback")}, QDir::Files, QDir::Name);
    // The count includes the file just written. At most one file goes per call: six become five,
    // but eight become seven.
    if (files.size() > MAX_BACKUPS) {
        const QFileInfo* oldest = &files.front();
        for (const QFileInfo& f : files)
            if (f.lastModified().toSecsSinceEpoch() < oldest->lastModified().toSecsSinceEpoch())
                oldest = &f;
        QFile::remove(oldest->filePath());
    }
    return true;
}

void CProjectFile::RememberFolder(const CString& path)
{
    const QString p = path.ToQString();
    // Either separator may occur and the later one counts. "D:/work/a.tvlq1" gives "D:/work";
    // without a separator cut is -1 and the path is stored whole.
    const qsizetype cut = std::max(p.lastIndexOf(u'/'), p.lastIndexOf(u'\\'));
    SystemConfig::SetLastLiquid(CString(cut >= 0 ? p.left(cut) : p));
    SystemConfig::UpdateConfig(1);
}
