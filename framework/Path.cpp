/*
 * Splits and extends paths as plain text, leaving their separators as given, and asks the file
 * system only through NativePath.
 */
#include "framework/Path.h"

#include <QDir>
#include <QFileInfo>

namespace fw {

QString NativePath(const CString& path)
{
    QString p = path.ToQString();
    p.replace(QChar('\\'), QChar('/'));
    return p;
}

namespace {
// The later separator of either kind wins, so "a\b/c" splits before "c"; a negative result means
// there is none.
int LastSeparator(const CString& path) { return std::max(path.ReverseFind(u'\\'), path.ReverseFind(u'/')); }
} // namespace

CString FileNameOf(const CString& path)
{
    int i = LastSeparator(path);
    return i < 0 ? path : path.Mid(i + 1);
}

CString DirOf(const CString& path)
{
    int i = LastSeparator(path);
    return i < 0 ? path : path.Left(i);
}

CString WithSuffix(const CString& path, const CString& suffix)
{
    const QString p = path.ToQString();
    const QString end = QStringLiteral(".") + suffix.ToQString();
    // The ending is compared with its dot, so "mydocx" still gets ".docx".
    if (p.isEmpty() || p.endsWith(u'/') || p.endsWith(u'\\') || p.endsWith(end, Qt::CaseInsensitive))
        return path;
    return CString(p + end);
}

} // namespace fw

// The empty test comes first, so an empty path is false without asking the file system.
bool PathFileExists(const CString& path) { return !path.IsEmpty() && QFileInfo::exists(fw::NativePath(path)); }

bool PathIsDirectory(const CString& path) { return !path.IsEmpty() && QFileInfo(fw::NativePath(path)).isDir(); }

bool CreateDirectoryPath(const CString& path) { return !path.IsEmpty() && QDir().mkpath(fw::NativePath(path)); }
