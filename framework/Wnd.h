#pragma once
// CWnd: a target of numbered messages. SendMessage runs the handler now;
// PostMessage queues the message for the user-interface thread, where the
// event loop or DispatchPostedMessages delivers it. A window that is
// destroyed loses the messages still queued for it.
#include "framework/String.h"
#include "framework/Types.h"

#include <functional>
#include <map>

constexpr UINT WM_APP = 0x8000;

class CWnd
{
public:
    using Handler = std::function<LRESULT(WPARAM, LPARAM)>;

    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Binds a message number to a handler (the class's message table).
    void SetMessageHandler(UINT message, Handler handler);

    // The window's text (a control's caption or contents). A widget peer
    // forwards it to its widget; here it is kept so that callers and tests
    // read back what was set.
    virtual void SetWindowText(const CString& text);
    virtual CString GetWindowText() const;
    void GetWindowText(CString& text) const { text = GetWindowText(); }

    // Non-null while the window exists: every CWnd here stands for a created
    // window.
    const void* GetSafeHwnd() const { return this; }

    // The owning window, null when there is none. Not owned.
    CWnd* GetParent() const { return m_parent; }
    void SetParent(CWnd* parent) { m_parent = parent; }

    // Notes that the window needs repainting (with erasing by default); a
    // widget peer schedules the repaint. The count lets tests see it.
    virtual void Invalidate(BOOL erase = TRUE);
    int GetInvalidateCount() const { return m_invalidated; }

protected:
    // Looks the message up in the table; 0 when no handler is bound.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    std::map<UINT, Handler> m_handlers;
    CString m_text;
    CWnd* m_parent = nullptr;
    int m_invalidated = 0;
};

// The program's main window; null when there is none (tests, batch runs).
CWnd* AfxGetMainWnd();
void AfxSetMainWnd(CWnd* wnd);

// Delivers every posted message now waiting, and the Qt events waiting when a
// Qt application object exists; returns when nothing is left.
void DispatchPostedMessages();
