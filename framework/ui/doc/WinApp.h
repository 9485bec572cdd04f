#pragma once
// CWinApp: the program object: start-up (InitInstance), the main window,
// the profile, the recent-file list and the document templates.
#include "framework/CmdTarget.h"
#include "framework/String.h"

#include <memory>
#include <vector>

class CDocTemplate;
class CDocument;
class CWnd;

class CCommandLineInfo
{
public:
    enum Shell { FileNew, FileOpen, FileNothing };
    virtual ~CCommandLineInfo() = default;
    // One argument at a time; flags start with '/' or '-'.
    virtual void ParseParam(const CString& param, BOOL flag, BOOL last);

    Shell m_nShellCommand = FileNew;
    CString m_strFileName;
};

class CWinApp : public CCmdTarget
{
public:
    CWinApp();
    ~CWinApp() override;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }

    void SetRegistryKey(const CString& key);
    int GetProfileInt(const CString& section, const CString& entry, int defaultValue) const;
    CString GetProfileString(
        const CString& section, const CString& entry, const CString& defaultValue = CString()) const;
    BOOL WriteProfileInt(const CString& section, const CString& entry, int value);
    BOOL WriteProfileString(const CString& section, const CString& entry, const CString& value);

    // The recent-file list, newest first, kept in the profile.
    void LoadStdProfileSettings(UINT maxRecent = 4);
    virtual void AddToRecentFileList(const CString& path);
    // Drops the entry at the index (0-based) and writes the list back.
    virtual void RemoveFromRecentFileList(int index);
    const std::vector<CString>& RecentFiles() const { return m_recent; }

    // The program's arguments (without the program's name).
    void SetArguments(const std::vector<CString>& args) { m_args = args; }
    const std::vector<CString>& GetArguments() const { return m_args; }
    void ParseCommandLine(CCommandLineInfo& info) const;
    BOOL ProcessShellCommand(CCommandLineInfo& info);

    void AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate);
    CDocTemplate* GetFirstDocTemplate() const { return m_templates.empty() ? nullptr : m_templates.front().get(); }
    virtual CDocument* OpenDocumentFile(const CString& path);
    void OnFileNew();
    void OnFileOpen();
    // ID_FILE_PRINT_SETUP: the print dialog in setup mode; its choice serves
    // the later print runs.
    void OnFilePrintSetup();

    CWnd* m_pMainWnd = nullptr;
    CString m_pszAppName;

private:
    void SaveRecent() const;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::vector<CString> m_recent;
    std::vector<CString> m_args;
    UINT m_maxRecent = 4;
};

using CWinAppEx = CWinApp;

// The program object; null when none exists.
CWinApp* AfxGetApp();
