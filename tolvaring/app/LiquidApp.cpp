/*
 * Starts the program and links its project data, stage, document, frame and view. InitInstance
 * prepares the data, registers the document template and opens an empty project before it looks at
 * the arguments. The frame, document and view are not stored here but looked up through the
 * template each time, so callers must expect null before the template has made them. The refresh
 * methods pass changes on to the frame's panes.
 */
#include "app/LiquidApp.h"

#include "app/AboutDlg.h"
#include "doc/LiquidDoc.h"
#include "frame/MainFrame.h"
#include "framework/FileDialog.h"
#include "framework/ManualFile.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/Profile.h"
#include "framework/ui/doc/DocTemplate.h"
#include "model/settings/SystemConfig.h"
#include "view/LiquidView.h"

namespace {
constexpr UINT IDR_MAINFRAME = 132;
constexpr const char16_t* kAppTitle = u"Tarvisco液状化対策ツール  Version1"; // two blanks before the version
} // namespace

// Null when there is no program object or it is of another type.
CLiquidApp* GetLiquidApp() { return dynamic_cast<CLiquidApp*>(AfxGetApp()); }

CLiquidApp::CLiquidApp()
{
    m_pszAppName = CString(u"ZEDAROVIDO");
    SetCommandHandler(ID_APP_ABOUT, [this] { OnAppAbout(); });
    SetCommandHandler(ID_HELP_MANUAL, [this] { OnHelpManual(); });
    SetCommandHandler(ID_FILE_OPEN, [this] { OnOpenProject(); });
}

// The global main window is cleared only if it is this program's own frame, so that no pointer to
// a destroyed window stays behind.
CLiquidApp::~CLiquidApp()
{
    // The windows go before the project they show.
    if (AfxGetMainWnd() == GetMainFrame())
        AfxSetMainWnd(nullptr);
}

void CLiquidApp::InitCore()
{
    m_manageCore.InitCore();
    m_manageCore.m_Core.m_CoreMeasure.Init();
}

void CLiquidApp::DefaultData()
{
    m_manageCore.DefaultData();
    m_manageCore.m_Core.m_CoreMeasure.DefaultReg();
}

// m_bStarting holds from here until the arguments are dealt with, so each early return has to
// clear it as well.
BOOL CLiquidApp::InitInstance()
{
    m_bStarting = true;
    CWinAppEx::InitInstance();
    // Message boxes without a caption of their own carry the program's title.
    SetMessageBoxCaption(CString(kAppTitle));
    // A new project from the reference data and the settings files.
    DefaultData();
    InitCore();
    m_manageStage.SetManageCore(&m_manageCore);
    // The key has to be set before the next line, which reads the recent files, ten at most, from
    // the profile under that key.
    CProfile::SetRegistryKey(CString(u"VELKO"), CString(u"ZEDAROVIDO"));
    LoadStdProfileSettings(10);

    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        IDR_MAINFRAME, [] { return std::make_unique<CLiquidDoc>(); },
        [this] { return std::make_unique<CMainFrame>(*this); },
        [this] { return std::make_unique<CLiquidView>(*this); }));

    // Start-up always begins with a new, empty project.
    CCommandLineInfo cmdInfo;
    cmdInfo.m_nShellCommand = CCommandLineInfo::FileNew;
    // Creates the document, frame and view through the template just added. Until then
    // GetMainFrame returns null.
    if (!ProcessShellCommand(cmdInfo)) {
        m_bStarting = false;
        return FALSE;
    }
    CMainFrame* frame = GetMainFrame();
    if (!frame) {
        m_bStarting = false;
        return FALSE;
    }
    frame->RefreshCase(0);
    frame->RefreshAll();
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    // Only now is there an active view to hand to the core.
    SetView();

    std::vector<CString> args = GetArguments();
    if (args.size() > kMaxArgs)
        args.resize(kMaxArgs);
    // Arguments that were not given read as empty strings, so the optional one below needs no
    // check of its own.
    auto arg = [&args](size_t i) { return i < args.size() ? args[i] : CString(); };
    // "-fromarn a b" imports with a and b, and "-fromarn a" with a and an empty string. "-fromarn"
    // alone does nothing: it is too short for this branch, and its leading dash keeps it from
    // being opened as a file.
    if (args.size() > 1 && arg(0) == CString(u"-fromarn")) {
        ImportFromArn(arg(1), arg(2));
    } else if (args.size() == 1 && !arg(0).IsEmpty() && arg(0)[0] != u'-') {
        // A project file named alone: the shell's open command.
        OpenDocumentFile(arg(0));
    }
    m_bStarting = false;

    // Read once at start-up, after the settings files have been loaded, so the timer begins only
    // if backups are on at that moment.
    if (SystemConfig::GetBackUp())
        frame->SetTimer(CMainFrame::ID_BACKUP_TIMER, CMainFrame::BackupPeriod());
    return TRUE;
}

int CLiquidApp::ExitInstance() { return CWinAppEx::ExitInstance(); }

// Null while no template is registered, or when its frame is missing or of another type.
CMainFrame* CLiquidApp::GetMainFrame() const
{
    auto* t = dynamic_cast<CSingleDocTemplate*>(GetFirstDocTemplate());
    return t ? dynamic_cast<CMainFrame*>(t->GetFrame()) : nullptr;
}

CLiquidDoc* CLiquidApp::GetDocument() const
{
    auto* t = dynamic_cast<CSingleDocTemplate*>(GetFirstDocTemplate());
    return t ? dynamic_cast<CLiquidDoc*>(t->GetDocument()) : nullptr;
}

CLiquidView* CLiquidApp::GetView() const
{
    auto* t = dynamic_cast<CSingleDocTemplate*>(GetFirstDocTemplate());
    return t ? dynamic_cast<CLiquidView*>(t->GetView()) : nullptr;
}

void CLiquidApp::SetView()
{
    CMainFrame* frame = GetMainFrame();
    m_manageCore.SetView(frame ? frame->GetActiveView() : nullptr);
}

// The core always takes the new stage; the flow pane follows only once the frame has a window, so
// this can be called before the frame exists.
void CLiquidApp::SetStage(int stage)
{
    m_manageCore.SetStage(stage);
    CMainFrame* frame = GetMainFrame();
    if (frame && frame->GetSafeHwnd())
        frame->GetFlowPane().SetStage(stage);
}

void CLiquidApp::RefreshPanes()
{
    CMainFrame* frame = GetMainFrame();
    if (frame && frame->GetSafeHwnd())
        frame->RefreshAll();
}

void CLiquidApp::RefreshCasePanes()
{
    if (CMainFrame* frame = GetMainFrame())
        frame->RefreshCase(0);
}

void CLiquidApp::BackupAllDocs()
{
    if (CLiquidDoc* doc = GetDocument())
        doc->Backup();
}

CString CLiquidApp::GetProjectPath() const { return m_strProjectPath; }

// The document's own path comes first. A project that has none yet, such as a new one, falls back
// to the path set with SetProjectPath.
CString CLiquidApp::GetProjectFile() const
{
    const CLiquidDoc* doc = GetDocument();
    const CString path = doc ? doc->GetPathName() : CString();
    return path.IsEmpty() ? m_strProjectPath : path;
}

void CLiquidApp::SetProjectPath(const CString& path) { m_strProjectPath = path; }

void CLiquidApp::OnOpenProject()
{
    CFileDialog dialog(
        TRUE, CString(u"tvlq1"), CString(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, CLiquidDoc::FileFilter());
    // The dialog starts from the last project location kept in the settings.
    dialog.m_ofn.lpstrInitialDir = SystemConfig::GetLastLiquid();
    if (dialog.DoModal() == IDOK)
        OpenDocumentFile(dialog.GetPathName());
}

// The base class changes the list first, so that the frame's refresh shows the new state. Without
// a frame window only the list changes.
void CLiquidApp::AddToRecentFileList(const CString& path)
{
    CWinAppEx::AddToRecentFileList(path);
    if (CMainFrame* frame = GetMainFrame(); frame && frame->GetSafeHwnd())
        frame->RefreshRecentFiles();
}

void CLiquidApp::RemoveFromRecentFileList(int index)
{
    CWinAppEx::RemoveFromRecentFileList(index);
    if (CMainFrame* frame = GetMainFrame(); frame && frame->GetSafeHwnd())
        frame->RefreshRecentFiles();
}

void CLiquidApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}

// The manual is looked for in the system data folder, so it follows wherever SetSystemDataDir
// points.
void CLiquidApp::OnHelpManual()
{
    OpenManualFile(CString(SystemConfig::GetSystemDataDir().ToQString() + QStringLiteral("/manual.pdf")));
}
