/*
 * Both entry points end in MessageBoxText, which runs what is pending, then asks the installed
 * handler or falls back to the type's default button. Handler, caption and unattended flag are
 * function-local statics shared by the whole program. The recorder is itself such a handler: it
 * swaps itself in when built and puts the previous one back when destroyed.
 */
#include "framework/MessageBox.h"

#include "framework/BeforeMessageBox.h"

#include <cstdio>

namespace {

MessageBoxHandler& Handler()
{
    static MessageBoxHandler h;
    return h;
}

CString& Caption()
{
    static CString c;
    return c;
}

bool& Unattended()
{
    static bool on = false;
    return on;
}

void WriteToErrorStream(const CString& text, const CString& caption)
{
    std::fprintf(stderr, "[%s] %s\n", caption.ToUtf8().c_str(), text.ToUtf8().c_str());
    std::fflush(stderr);
}

} // namespace

int DefaultMessageBoxAnswer(UINT type)
{
    const UINT buttons = type & MB_TYPEMASK;
    int def = 0;
    if ((type & MB_DEFMASK) == MB_DEFBUTTON2)
        def = 1;
    else if ((type & MB_DEFMASK) == MB_DEFBUTTON3)
        def = 2;
    // Rows follow the button bits 0 to 5, columns the default button; a column past a box's last
    // button repeats that button. MB_YESNO | MB_DEFBUTTON2 is 0x104: row 4, column 1, so IDNO.
    static const int table[6][3] = {
        {IDOK, IDOK, IDOK},
        {IDOK, IDCANCEL, IDCANCEL},
        {IDABORT, IDRETRY, IDIGNORE},
        {IDYES, IDNO, IDCANCEL},
        {IDYES, IDNO, IDNO},
        {IDRETRY, IDCANCEL, IDCANCEL},
    };
    return buttons < 6 ? table[buttons][def] : IDOK;
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler old = std::move(Handler());
    Handler() = std::move(handler);
    return old;
}

void SetMessageBoxCaption(const CString& caption) { Caption() = caption; }

void SetUnattendedRun(bool unattended) { Unattended() = unattended; }

bool IsUnattendedRun() { return Unattended(); }

int MessageBoxText(const CString& text, const CString& caption, UINT type)
{
    CBeforeMessageBox::RunPending();
    // Written before the handler runs, so the text is out whatever the handler does; the opposite
    // test further down keeps it from being written twice.
    if (Unattended())
        WriteToErrorStream(text, caption);
    if (Handler())
        return Handler()(text, caption, type);
    if (!Unattended())
        WriteToErrorStream(text, caption);
    return DefaultMessageBoxAnswer(type);
}

int AfxMessageBox(const CString& text, UINT type, UINT) { return MessageBoxText(text, Caption(), type); }

CMessageBoxRecorder::CMessageBoxRecorder()
{
    // The handler captures this, so nested recorders must end in reverse order of their creation.
    m_previous = SetMessageBoxHandler([this](const CString& text, const CString& caption, UINT type) {
        m_entries.push_back(Entry {text, caption, type});
        if (!m_answers.empty()) {
            int a = m_answers.front();
            m_answers.pop_front();
            return a;
        }
        return DefaultMessageBoxAnswer(type);
    });
}

CMessageBoxRecorder::~CMessageBoxRecorder() { SetMessageBoxHandler(std::move(m_previous)); }
