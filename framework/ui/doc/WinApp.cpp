/*
 * Holds what the whole program shares: the application object, the document templates, the
 * arguments and the recent-file list. The constructor registers the object for AfxGetApp and binds
 * the file commands, which lead to OpenDocumentFile here or on the first template.
 * LoadStdProfileSettings sets the limit of the recent list and fills it; later additions and
 * removals are written back to the profile at once.
 */
#include "framework/ui/doc/WinApp.h"

#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/Profile.h"
#include "framework/WinUser.h"
#include "framework/ui/controls/SysColor.h"
#include "framework/ui/doc/DocTemplate.h"
#include "framework/ui/doc/Document.h"
#include "framework/ui/print/PrintInfo.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The static is null before any constructor can ask for it, so a global CWinApp built during
// start-up can register itself.
CWinApp*& TheApp()
{
    static CWinApp* app = nullptr;
    return app;
}

// A file named relative to the folder the program runs in, named in full:
// the recent-file list and the document must still find it after the
// folder has changed.
CString FullPath(const CString& path)
{
    // An empty path means a new document to the template, so it must not turn into the current
    // folder. With D:/work current, "sub/../job1.tvlq1" becomes "D:/work/job1.tvlq1".
    if (path.IsEmpty())
        return path;
    const QString p = path.ToQString();
    return QDir::isAbsolutePath(p) ? path : CString(QDir::cleanPath(QFileInfo(p).absoluteFilePath()));
}
} // namespace

CWinApp* AfxGetApp() { return TheApp(); }

void CCommandLineInfo::ParseParam(const CString& param, BOOL flag, BOOL)
{
    // Flags are ignored here; an override picks them up. The first plain argument becomes the file
    // to open and later ones are dropped.
    if (flag)
        return;
    if (m_strFileName.IsEmpty()) {
        m_strFileName = param;
        m_nShellCommand = FileOpen;
    }
}

CWinApp::CWinApp()
{
    // The first object keeps the place; one made while it lives does not replace it.
    if (!TheApp())
        TheApp() = this;
    InstallWaitCursor();
    SetCommandHandler(ID_FILE_NEW, [this] { OnFileNew(); });
    SetCommandHandler(ID_FILE_OPEN, [this] { OnFileOpen(); });
    SetCommandHandler(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
    SetCommandRangeHandler(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + 15, [this](UINT id) {
        const size_t i = id - ID_FILE_MRU_FILE1;
        // Sixteen command ids are bound whatever the list's length, so an id past its end does
        // nothing.
        if (i >= m_recent.size())
            return;
        // A copy, because removing the entry erases the string in the list while the path is still
        // in use.
        const CString path = m_recent[i];
        // A file moved or deleted since leaves the list rather than failing
        // on every later choice.
        if (!QFileInfo(path.ToQString()).isFile()) {
            AfxMessageBox(
                path + CString(u"\nファイルが見つかりません。一覧から削除します。"), MB_OK | MB_ICONEXCLAMATION);
            RemoveFromRecentFileList(int(i));
            return;
        }
        OpenDocumentFile(path);
    });
    // A line of the list only while it names a file: the menu's one line
    // for an empty list is greyed.
    SetUpdateRangeHandler(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + 15,
        [this](CCmdUI* ui) { ui->Enable(ui->m_nID - ID_FILE_MRU_FILE1 < m_recent.size() ? TRUE : FALSE); });
}

CWinApp::~CWinApp()
{
    // An object that was never registered must not clear the entry of the one that was.
    if (TheApp() == this)
        TheApp() = nullptr;
}

void CWinApp::SetRegistryKey(const CString& key) { CProfile::SetRegistryKey(key, m_pszAppName); }

int CWinApp::GetProfileInt(const CString& section, const CString& entry, int defaultValue) const
{
    return CProfile::GetProfileInt(section, entry, defaultValue);
}

CString CWinApp::GetProfileString(const CString& section, const CString& entry, const CString& defaultValue) const
{
    return CProfile::GetProfileString(section, entry, defaultValue);
}

BOOL CWinApp::WriteProfileInt(const CString& section, const CString& entry, int value)
{
    return CProfile::WriteProfileInt(section, entry, value) ? TRUE : FALSE;
}

BOOL CWinApp::WriteProfileString(const CString& section, const CString& entry, const CString& value)
{
    return CProfile::WriteProfileString(section, entry, value) ? TRUE : FALSE;
}

void CWinApp::LoadStdProfileSettings(UINT maxRecent)
{
    m_maxRecent = maxRecent;
    m_recent.clear();
    // Skipped entries leave no gap: if File2 is empty, File3 becomes the second in the list.
    for (UINT i = 1; i <= maxRecent; ++i) {
        CString key;
        key.Format(u"File%u", i);
        const CString path = GetProfileString(CString(u"Recent File List"), key);
        // An entry stored by its bare name names no folder: it cannot be
        // found again.
        if (!path.IsEmpty() && QDir::isAbsolutePath(path.ToQString()))
            m_recent.push_back(path);
    }
}

void CWinApp::AddToRecentFileList(const CString& named)
{
    const CString path = FullPath(named);
    if (m_maxRecent == 0 || path.IsEmpty())
        return;
    // The old entry goes first, so a reopened file moves to the front instead of appearing twice.
    // Letter case is ignored: with a limit of 3, adding "b" to A, B, C gives b, A, C.
    std::erase_if(m_recent, [&path](const CString& p) { return p.CompareNoCase(path) == 0; });
    m_recent.insert(m_recent.begin(), path);
    if (m_recent.size() > m_maxRecent)
        m_recent.resize(m_maxRecent);
    SaveRecent();
}

void CWinApp::RemoveFromRecentFileList(int index)
{
    if (index < 0 || index >= int(m_recent.size()))
        return;
    m_recent.erase(m_recent.begin() + index);
    SaveRecent();
}

void CWinApp::SaveRecent() const
{
    // Runs to the limit, not to the list's end. With two files and a limit of four, File3 and
    // File4 are written empty, so removed entries do not come back at the next load.
    for (UINT i = 1; i <= m_maxRecent; ++i) {
        CString key;
        key.Format(u"File%u", i);
        CProfile::WriteProfileString(
            CString(u"Recent File List"), key, i <= m_recent.size() ? m_recent[i - 1] : CString());
    }
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const
{
    for (size_t i = 0; i < m_args.size(); ++i) {
        CString p = m_args[i];
        const bool flag = !p.IsEmpty() && (p[0] == u'/' || p[0] == u'-');
        // The marker is stripped before the call: "/p" arrives as "p" with the flag set.
        if (flag)
            p = p.Mid(1);
        info.ParseParam(p, flag ? TRUE : FALSE, i + 1 == m_args.size() ? TRUE : FALSE);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        // OnFileNew returns nothing, so success is read from the main window being there.
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(info.m_strFileName) != nullptr;
    // FileNothing counts as success with no document opened.
    default:
        return TRUE;
    }
}

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate)
{
    m_templates.push_back(std::move(docTemplate));
}

CDocument* CWinApp::OpenDocumentFile(const CString& path)
{
    CDocTemplate* t = GetFirstDocTemplate();
    // The first template opens the file whatever its extension; without a template the result is
    // null.
    return t ? t->OpenDocumentFile(FullPath(path)) : nullptr;
}

void CWinApp::OnFileNew()
{
    if (CDocTemplate* t = GetFirstDocTemplate())
        t->OpenDocumentFile(CString());
}

void CWinApp::OnFileOpen()
{
    CFileDialog dialog(TRUE);
    if (dialog.DoModal() == IDOK)
        OpenDocumentFile(dialog.GetPathName());
}

void CWinApp::OnFilePrintSetup()
{
    // The dialog keeps what it was given (printer or PDF file, paper and
    // orientation) for the print runs that follow.
    CPrintDialog dialog(TRUE);
    dialog.DoModal();
}
