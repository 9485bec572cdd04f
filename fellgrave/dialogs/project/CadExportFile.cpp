/*
 * Works out the path a CAD export writes to, in static methods whose shared state is the last CAD
 * folder in SystemConfig. Folder reads that setting, Proposed and Checked build full paths on it,
 * and Written stores it anew. KindOf judges the extension for Checked and for the filter order in
 * Browse. A dialog shows Proposed, may replace it through Browse, passes the text through Checked,
 * and calls Written after a successful write.
 */
#include "dialogs/project/CadExportFile.h"

#include "framework/FileDialog.h"
#include "framework/Path.h"
#include "framework/MessageBox.h"
#include "framework/ui/doc/Document.h"
#include "framework/ui/doc/FrameWnd.h"
#include "model/settings/SystemConfig.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The kind of the file in hand first.
const char16_t* const kDxfFirst = u"DXF形式 (*.dxf)|*.dxf|SXF形式 (*.sfc)|*.sfc||";
const char16_t* const kSfcFirst = u"SXF形式 (*.sfc)|*.sfc|DXF形式 (*.dxf)|*.dxf||";

} // namespace

CCadExportFile::Kind CCadExportFile::KindOf(const CString& path)
{
    // Only the part after the last dot counts, in any case: "A.DXF" is Dxf, "map.dxf.bak" is
    // Other.
    const QString suffix = QFileInfo(fw::NativePath(path)).suffix().toLower();
    if (suffix == QLatin1String("dxf"))
        return Dxf;
    if (suffix == QLatin1String("sfc"))
        return Sfc;
    return Other;
}

CString CCadExportFile::Folder()
{
    const CString last = SystemConfig::GetLastCAD();
    if (!last.IsEmpty())
        return last;
    // Before the first export the drawing belongs beside its project.
    const auto* frame = dynamic_cast<const CFrameWnd*>(AfxGetMainWnd());
    const CDocument* doc = frame != nullptr ? frame->GetActiveDocument() : nullptr;
    // A project never saved has an empty path name, and a saved one may have lost its folder
    // since; both fall through to the home folder.
    if (doc != nullptr && !doc->GetPathName().IsEmpty()) {
        const QFileInfo project(fw::NativePath(doc->GetPathName()));
        if (project.absoluteDir().exists())
            return CString(project.absolutePath());
    }
    return CString(QDir::homePath());
}

CString CCadExportFile::Proposed(const CString& name, const CString& ext)
{
    // The characters a file name cannot hold become underscores.
    QString file = name.ToQString().trimmed();
    for (QChar& c : file)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    if (file.isEmpty())
        file = QStringLiteral("CAD");
    QString folder = fw::NativePath(Folder());
    // A root folder already ends in a slash, so one is added only where it is missing.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return CString(folder + file + QLatin1Char('.') + ext.ToQString());
}

CString CCadExportFile::Checked(const CString& typed, const CString& ext, CString& error)
{
    error.Empty();
    QString path = typed.ToQString().trimmed();
    const QFileInfo info(fw::NativePath(CString(path)));
    // A bare ".dxf" has a suffix but an empty base name, so it is refused like an empty entry.
    if (path.isEmpty() || info.fileName().isEmpty() || info.completeBaseName().isEmpty()) {
        error = CString(u"ファイル名を入力してください。");
        return CString();
    }
    // With ext "sfc", "plan" becomes "plan.sfc", while "plan.v2" already has a suffix, stays as it
    // is and is refused by the kind test below.
    if (info.suffix().isEmpty())
        path += QLatin1Char('.') + ext.ToQString();
    if (KindOf(CString(path)) == Other) {
        error = CString(u"DXF形式 (*.dxf) またはSXF形式 (*.sfc) のファイル名を入力してください。");
        return CString();
    }
    // Equal only when the text holds no folder part; a path with a folder is left as typed.
    if (fw::FileNameOf(CString(path)) == CString(path)) {
        QString folder = fw::NativePath(Folder());
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        path = folder + path;
    }
    return CString(path);
}

CString CCadExportFile::Browse(const CString& path, const CString& ext, CWnd* owner)
{
    CFileDialog dialog(FALSE, ext, fw::FileNameOf(path), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        CString(KindOf(path) == Sfc ? kSfcFirst : kDxfFirst), owner);
    const CString folder = fw::DirOf(path);
    // When DirOf gives the path back unchanged there is no folder in it, and the dialog opens in
    // the proposed one.
    dialog.m_ofn.lpstrInitialDir = folder != path ? folder : Folder();
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : path;
}

void CCadExportFile::Written(const CString& path)
{
    SystemConfig::SetLastCAD(fw::DirOf(path));
    SystemConfig::UpdateConfig(1);
}
