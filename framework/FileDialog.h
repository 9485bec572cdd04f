#pragma once
// CFileDialog: the open and save file dialogs, shown through one replaceable
// handler (as message boxes are): the programs install one that shows a
// dialog; without one (tests, batch runs) every dialog is cancelled.
#include "framework/String.h"

#include <cstdint>
#include <functional>

class CWnd;

enum : DWORD {
    OFN_READONLY = 0x1,
    OFN_OVERWRITEPROMPT = 0x2,
    OFN_HIDEREADONLY = 0x4,
    OFN_ALLOWMULTISELECT = 0x200,
    OFN_FILEMUSTEXIST = 0x1000,
    OFN_EXPLORER = 0x80000,
};

struct FileDialogRequest
{
    bool open = true;
    CString defExt;
    CString fileName;
    DWORD flags = 0;
    CString filter; // "description|pattern|...||"
    CString initialDir;
    CString title; // empty: the system's own
    int filterIndex = 0; // the filter shown first, from 1; 0 the first
};

// Returns IDOK with the chosen path, or IDCANCEL. A dialog that allows
// several files (OFN_ALLOWMULTISELECT) may return several full paths, each
// followed by a NUL character.
using FileDialogHandler = std::function<int(const FileDialogRequest& request, CString& path)>;

// Installs a handler and returns the previous one; an empty handler restores
// the default, which cancels.
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);

// The folder a dialog that names none starts in: the folder of the file
// last chosen or of the document last opened or saved, else the user's
// home, never the folder the program happens to run in.
CString FileDialogFolder();
// Remembers the folder of path (a file) as that start.
void RememberFileDialogFolder(const CString& path);

// Place of the next chosen file in a dialog's result; 0 after the last.
using POSITION = intptr_t;

class CFileDialog
{
public:
    struct Options
    {
        DWORD Flags = 0;
        CString lpstrInitialDir;
        CString lpstrTitle;
        DWORD nFilterIndex = 0;
    };

    explicit CFileDialog(BOOL openFileDialog, const CString& defExt = CString(), const CString& fileName = CString(),
        DWORD flags = 0, const CString& filter = CString(), CWnd* parent = nullptr);
    int DoModal();
    // The first chosen file.
    CString GetPathName() const;
    // Iteration over every chosen file, in the order the dialog gave them.
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;

    Options m_ofn;

private:
    FileDialogRequest m_request;
    CString m_path;
};
