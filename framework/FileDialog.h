#pragma once
// CFileDialog: the open and save file dialogs, shown through one replaceable
// handler (as message boxes are): the programs install one that shows a
// dialog; without one (tests, batch runs) every dialog is cancelled.
#include "framework/String.h"

#include <functional>

class CWnd;

enum : DWORD {
    OFN_READONLY = 0x1,
    OFN_OVERWRITEPROMPT = 0x2,
    OFN_HIDEREADONLY = 0x4,
    OFN_FILEMUSTEXIST = 0x1000,
};

struct FileDialogRequest
{
    bool open = true;
    CString defExt;
    CString fileName;
    DWORD flags = 0;
    CString filter; // "description|pattern|...||"
    CString initialDir;
};

// Returns IDOK with the chosen path, or IDCANCEL.
using FileDialogHandler = std::function<int(const FileDialogRequest& request, CString& path)>;

// Installs a handler and returns the previous one; an empty handler restores
// the default, which cancels.
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);

class CFileDialog
{
public:
    struct Options
    {
        DWORD Flags = 0;
        CString lpstrInitialDir;
    };

    explicit CFileDialog(BOOL openFileDialog, const CString& defExt = CString(), const CString& fileName = CString(),
        DWORD flags = 0, const CString& filter = CString(), CWnd* parent = nullptr);
    int DoModal();
    CString GetPathName() const { return m_path; }

    Options m_ofn;

private:
    FileDialogRequest m_request;
    CString m_path;
};
