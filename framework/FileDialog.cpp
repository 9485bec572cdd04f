/*
 * Passes open and save requests to one process-wide handler and keeps its answer. DoModal
 * completes the request from m_ofn, calls the handler and stores the returned path, which
 * GetPathName and the position iteration then split at NUL characters. The last folder used is
 * shared between dialogs, so a choice in one sets where the next starts unless that one names a
 * folder.
 */
#include "framework/FileDialog.h"

#include "framework/MessageBox.h"

#include <QDir>
#include <QFileInfo>

namespace {
FileDialogHandler& Handler()
{
    static FileDialogHandler h;
    return h;
}

CString& LastFolder()
{
    static CString folder;
    return folder;
}
} // namespace

CString FileDialogFolder() { return LastFolder().IsEmpty() ? CString(QDir::homePath()) : LastFolder(); }

void RememberFileDialogFolder(const CString& path)
{
    // Backslashes become slashes so that QFileInfo finds the folder on platforms where a backslash
    // is an ordinary character.
    const QString file = QString(path.ToQString()).replace(u'\\', u'/');
    if (!file.isEmpty())
        LastFolder() = CString(QFileInfo(file).absolutePath());
}

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler)
{
    FileDialogHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

CFileDialog::CFileDialog(
    BOOL openFileDialog, const CString& defExt, const CString& fileName, DWORD flags, const CString& filter, CWnd*)
{
    m_request.open = openFileDialog != FALSE;
    m_request.defExt = defExt;
    m_request.fileName = fileName;
    m_request.filter = filter;
    m_ofn.Flags = flags;
}

int CFileDialog::DoModal()
{
    m_path.Empty();
    if (!Handler())
        return IDCANCEL;
    m_request.flags = m_ofn.Flags;
    m_request.initialDir = m_ofn.lpstrInitialDir;
    const QString name = m_request.fileName.ToQString();
    // A file name with a separator already carries its folder, so no starting folder is filled in.
    if (m_request.initialDir.IsEmpty() && !name.contains(u'/') && !name.contains(u'\\'))
        m_request.initialDir = FileDialogFolder();
    m_request.title = m_ofn.lpstrTitle;
    m_request.filterIndex = int(m_ofn.nFilterIndex);
    CString path;
    const int result = Handler()(m_request, path);
    if (result == IDOK) {
        m_path = path;
        RememberFileDialogFolder(GetPathName());
    }
    return result == IDOK ? IDOK : IDCANCEL;
}

namespace {
constexpr char16_t kPathEnd = u'\0';
}

CString CFileDialog::GetPathName() const
{
    const int end = m_path.Find(kPathEnd);
    return end < 0 ? m_path : m_path.Left(end);
}

POSITION CFileDialog::GetStartPosition() const { return m_path.IsEmpty() ? 0 : 1; }

CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    // For a result of "a", NUL, "bc", NUL (length 5), position 1 yields "a" and moves to 3;
    // position 3 yields "bc", and as end + 1 is then 5, the position becomes 0.
    const int start = int(pos) - 1;
    if (start < 0 || start >= m_path.GetLength()) {
        pos = 0;
        return CString();
    }
    int end = m_path.Find(kPathEnd, start);
    if (end < 0)
        end = m_path.GetLength();
    const CString path = m_path.Mid(start, end - start);
    // Positions count from 1 so that 0 can end the iteration.
    pos = end + 1 < m_path.GetLength() ? POSITION(end + 2) : 0;
    return path;
}
