#pragma once
// Message boxes go through one replaceable handler: the programs install one
// that shows a dialog; tests and batch runs install a recorder.
#include "framework/String.h"

#include <deque>
#include <functional>
#include <vector>

enum : UINT {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONHAND = 0x10,
    MB_ICONERROR = 0x10,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONWARNING = 0x30,
    MB_ICONASTERISK = 0x40,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON1 = 0x0,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
    MB_APPLMODAL = 0x0,
    MB_SYSTEMMODAL = 0x1000,
    MB_TASKMODAL = 0x2000,
    MB_TYPEMASK = 0xF,
    MB_ICONMASK = 0xF0,
    MB_DEFMASK = 0xF00,
};

enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

using MessageBoxHandler = std::function<int(const CString& text, const CString& caption, UINT type)>;

// Installs a handler and returns the previous one; an empty handler restores
// the default, which writes the text to the error stream and answers with
// the box's default button.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// The default button of a box of this type (IDOK, IDYES, ...).
int DefaultMessageBoxAnswer(UINT type);

// Caption used when none is given (the program's title).
void SetMessageBoxCaption(const CString& caption);

// A run with nobody at the screen (the batch modes, a hidden run): while it
// is set, every box's text goes to the error stream and the box gets its
// default button; handlers that would show a window (message boxes, modal
// dialogs, file dialogs) show none, a recorder still records.
void SetUnattendedRun(bool unattended);
bool IsUnattendedRun();

int AfxMessageBox(const CString& text, UINT type = MB_OK, UINT helpId = 0);
int MessageBoxText(const CString& text, const CString& caption, UINT type = MB_OK);

// Records every message box shown while it lives and answers from a script
// (then with each box's default button).
class CMessageBoxRecorder
{
public:
    struct Entry
    {
        CString text;
        CString caption;
        UINT type;
    };
    CMessageBoxRecorder();
    ~CMessageBoxRecorder();
    CMessageBoxRecorder(const CMessageBoxRecorder&) = delete;
    CMessageBoxRecorder& operator=(const CMessageBoxRecorder&) = delete;

    void QueueAnswer(int answer) { m_answers.push_back(answer); }
    const std::vector<Entry>& Entries() const { return m_entries; }
    int Count() const { return int(m_entries.size()); }
    CString LastText() const { return m_entries.empty() ? CString() : m_entries.back().text; }
    void Clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
    std::deque<int> m_answers;
    MessageBoxHandler m_previous;
};
