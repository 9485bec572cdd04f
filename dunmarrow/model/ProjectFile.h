#pragma once
// CProjectFile: the liquefaction tool's project file (.tvlq1) and its
// backups. A header (magic, version, the program title at the time of
// saving) precedes the body that CManageCore writes and reads. Files are
// written through a temporary file that replaces the target only when all
// was written; a file that cannot be read leaves the open project as it was.
#include "framework/String.h"

#include <QDateTime>

class CArchive;
class CManageCore;

class CProjectFile
{
public:
    CProjectFile() = delete;

    static constexpr int VERSION = 101;
    static constexpr int MAX_BACKUPS = 5;

    static CString Magic() { return CString(u"VELKO_SOFTWARE_LIQUID_DOC"); }
    // The program's title and version, as the header records them.
    static CString HeaderTitle();

    // Writes the header and the body.
    static void Store(CArchive& ar, CManageCore& manage);
    // Reads the header and the body. A wrong magic shows a message and
    // answers false with nothing read. An older version shows a notice unless
    // the project came by a hand-over, and is read all the same. A damaged
    // body throws CArchiveException; the project stays as it was.
    static bool Load(CArchive& ar, CManageCore& manage, bool fromHandOver);

    // Whole files. Save reports failures with messages and answers false;
    // the target keeps its old contents then.
    static bool Save(const CString& path, CManageCore& manage);
    static bool Open(const CString& path, CManageCore& manage, bool fromHandOver);

    // "Liq" + yyyyMMddhhmm + ".Tvlqback".
    static CString BackupName(const QDateTime& when);
    // Writes one backup into the folder (made when missing), then deletes the
    // oldest backup when more than MAX_BACKUPS remain. False, with a message,
    // when the folder cannot be made or the file cannot be written.
    static bool Backup(const CString& folder, CManageCore& manage, const QDateTime& when);

    // Remembers the folder of the last project file read or written.
    static void RememberFolder(const CString& path);
};
