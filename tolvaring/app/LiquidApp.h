#pragma once
// CLiquidApp: the liquefaction tool's program object. It owns the project
// (the core) and the command controller for the whole process, starts the
// main window with a new project, runs a hand-over from the slope program
// and keeps the hand-over's project path for the overwrite-save.
#include "framework/ui/doc/WinApp.h"
#include "model/ManageCore.h"
#include "stage/ManageStage.h"

class CArchive;
class CDrawInfo;
class CLiquidDoc;
class CLiquidView;
class CMainFrame;

class CLiquidApp : public CWinAppEx
{
public:
    // Command ids handled here.
    enum : UINT { ID_APP_ABOUT = 57664, ID_HELP_MANUAL = 32799 };
    // Arguments past this many are ignored.
    static constexpr size_t kMaxArgs = 256;

    CLiquidApp();
    ~CLiquidApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    void InitCore();
    void DefaultData();
    void StoreCore(CArchive& ar, int version) { m_manageCore.StoreCore(ar, version); }
    void LoadCore(CArchive& ar, int version) { m_manageCore.LoadCore(ar, version); }
    void DrawCore(CDrawInfo* info) { m_manageCore.DrawCore(info); }
    void SetView();
    // The core's stage, and the flow pane shows it.
    void SetStage(int stage);
    void RefreshPanes();
    void RefreshCasePanes();
    void BackupAllDocs();
    CString GetProjectPath() const;
    // The project's file: the document's, else the one a hand-over named
    // before the first save; empty for a project never saved.
    CString GetProjectFile() const;
    // The overwrite-save's target from now on.
    void SetProjectPath(const CString& path);
    bool IsFromArn() const { return m_bFromArn; }

    // The hand-over (see LiquidAppImport.cpp).
    void SetImportFolder(const CString& folder) { m_strImportFolder = folder; }
    void SetImportName(const CString& name) { m_strImportName = name; }
    void ResetImport();
    int ImportFromArn(const CString& folder, const CString& name);
    // Fills the active case and the rounding from a transfer file; false
    // when the file could not be read whole (then nothing is taken).
    bool ReadTransferFile(const CString& path);
    // The same after comparing the settings; appends a line per difference
    // and answers 1 when any differed.
    int CompareTransferFile(const CString& path, CString& differences);
    void ImportXmlDirect(const CString& path);
    int ImportXmlMerge(const CString& path, CString& differences);
    int GetProjectExists() const { return m_nProjectExists; }

    void OnAppAbout();
    void OnHelpManual();
    // "開く": a project file the user chooses, after the save question.
    void OnOpenProject();
    // The main window's menu follows the list.
    void AddToRecentFileList(const CString& path) override;
    void RemoveFromRecentFileList(int index) override;

    CMainFrame* GetMainFrame() const;
    CLiquidDoc* GetDocument() const;
    CLiquidView* GetView() const;

    CManageCore m_manageCore;
    CManageStage m_manageStage;
    CString m_strProjectPath;
    CString m_strImportFolder;
    CString m_strImportName;
    int m_nProjectExists = -1;
    bool m_bFromArn = false;
    BOOL m_bHiColorIcons = TRUE;
    bool m_bStarting = false;

private:
    bool m_bImportPending = true; // the hand-over runs once per process
};

// The program object; null before it exists.
CLiquidApp* GetLiquidApp();
