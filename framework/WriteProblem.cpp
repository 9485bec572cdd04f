/*
 * Works out, as message text, what stands in the way of writing a file, judging from the file
 * system alone: nothing is opened or created. The checks go from the name to the folder to the
 * file itself, and the first that fails supplies the text.
 */
#include "framework/WriteProblem.h"

#include "framework/Path.h"

#include <QDir>
#include <QFileInfo>

namespace fw {

CString WhyNotWritable(const CString& path)
{
    const QString file = NativePath(path);
    if (file.trimmed().isEmpty() || file.endsWith(u'/'))
        return CString(u"ファイル名が指定されていません。");
    const QFileInfo info(file);
    if (info.isDir())
        return CString(u"同じ名前のフォルダがあります。");
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return CString(u"フォルダ「") + CString(QDir::toNativeSeparators(folder.absoluteFilePath()))
            + CString(u"」がありません。");
    // The parent exists but is itself a file, as with "a/b.txt" where "a" is a file.
    if (!folder.isDir())
        return CString(u"「") + CString(folder.absoluteFilePath()) + CString(u"」はフォルダではありません。");
    // The file is written beside its target and then takes its place: the
    // folder must take new files.
    if (!folder.isWritable())
        return CString(u"フォルダ「") + CString(folder.absoluteFilePath()) + CString(u"」に書き込む権限がありません。");
    if (info.exists() && !info.isWritable())
        return CString(u"ファイルが書き込み禁止になっています。");
    return CString();
}

CString WriteFailureText(const CString& lead, const CString& path, const CString& systemReason)
{
    CString text = lead;
    if (!path.IsEmpty())
        text += CString(u"\n") + path;
    CString reason = WhyNotWritable(path);
    if (reason.IsEmpty())
        reason = systemReason;
    if (!reason.IsEmpty())
        text += CString(u"\n") + reason;
    return text;
}

// A folder, a missing file or one of another length gives false; the contents are not compared.
bool IsWrittenWhole(const CString& path, qint64 size)
{
    const QFileInfo info(NativePath(path));
    return info.isFile() && info.size() == size;
}

} // namespace fw
