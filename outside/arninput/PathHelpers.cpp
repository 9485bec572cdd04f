/*
 * Builds folder paths below the program and takes paths apart as text. Folder results end in a
 * separator, so a file name can be appended directly.
 */
#include "outside/arninput/PathHelpers.h"

#include "framework/Path.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace arn {

CString GetAppPathFolder()
{
    // Qt needs the application object to exist before this call.
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return CString(dir);
}

CString GetAppPathFolderEx(const CString& sub)
{
    QString s = GetAppPathFolder().ToQString() + fw::NativePath(sub);
    if (!s.endsWith(u'/'))
        s += u'/';
    return CString(s);
}

CString GetFileDirectory(const CString& path)
{
    const QString& s = path.ToQString();
    // The later of the two separators counts, so a path mixing both kinds is cut at its last
    // folder.
    const int cut = int(std::max(s.lastIndexOf(u'/'), s.lastIndexOf(u'\\')));
    return cut < 0 ? CString() : CString(s.left(cut + 1));
}

CString GetFileExtension(const CString& path)
{
    const QString name = fw::FileNameOf(path).ToQString();
    // Only the last dot separates: "a.b.dat" gives "dat" here and "a.b" in GetSingleFileNameNoExt.
    const int dot = int(name.lastIndexOf(u'.'));
    return dot < 0 ? CString() : CString(name.mid(dot + 1));
}

CString GetSingleFileName(const CString& path) { return fw::FileNameOf(path); }

CString GetSingleFileNameNoExt(const CString& path)
{
    const QString name = fw::FileNameOf(path).ToQString();
    const qsizetype dot = name.lastIndexOf(u'.');
    return CString(dot < 0 ? name : name.left(dot));
}

bool IsFileRead(const CString& path)
{
    const QFileInfo info(fw::NativePath(path));
    // A folder of that name gives false, even when readable.
    return info.isFile() && info.isReadable();
}

CString TranslateToSafeFileName(const CString& name)
{
    QString s = name.ToQString();
    for (QChar& ch : s)
        if (ch.unicode() < 0x20 || QStringView(u"\\/:*?\"<>|").contains(ch))
            ch = u'_';
    // Length is kept where there is one: ".." becomes "__", while an empty name becomes a single
    // "_".
    if (s.isEmpty() || s == u"." || s == u"..")
        s = QString(std::max<qsizetype>(s.size(), 1), u'_');
    return CString(s);
}

} // namespace arn
