#include "framework/FileDialog.h"

#include "framework/MessageBox.h"

namespace {
FileDialogHandler& Handler()
{
    static FileDialogHandler h;
    return h;
}
} // namespace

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
    CString path;
    const int result = Handler()(m_request, path);
    if (result == IDOK)
        m_path = path;
    return result == IDOK ? IDOK : IDCANCEL;
}
