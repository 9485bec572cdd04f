#pragma once
// CWnd: a window. It keeps its state (text, shown, enabled, position, style)
// and takes numbered messages: SendMessage runs the handler now; PostMessage
// queues the message for the user-interface thread, where the event loop or
// DispatchPostedMessages delivers it. A window that is destroyed loses the
// messages still queued for it.
//
// A window with a widget has a peer (framework/ui) to which every state
// change is forwarded and from which the widget's events come back as
// messages; without a peer only the state changes. Messages are looked up in
// the class's message table first, then standard messages reach the virtual
// On... members; command notifications are offered to the control that sent
// them (reflection) before its parent's command table.
#include "framework/CmdTarget.h"
#include "framework/Rect.h"
#include "framework/String.h"
#include "framework/Types.h"
#include "framework/WinUser.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

constexpr UINT WM_APP = 0x8000;

class CDC;
class CRgn;
class CScrollBar;
class CWndPeer;

class CWnd : public CCmdTarget
{
public:
    using Handler = std::function<LRESULT(WPARAM, LPARAM)>;

    CWnd();
    ~CWnd() override;

    static CWnd* FromHandle(HWND hwnd) { return hwnd; }
    // This window: every window object stands for a window, shown through a
    // widget peer or kept as state only.
    HWND GetSafeHwnd() const;
    operator HWND() const { return GetSafeHwnd(); }

    // A plain window (child when style has WS_CHILD). The class name is
    // not used: windows of this framework are told apart by their C++ class.
    virtual BOOL Create(
        const TCHAR* className, const TCHAR* windowName, DWORD style, const CRect& rect, CWnd* parent, UINT id);
    // Destroys the window (OnDestroy runs); the C++ object stays.
    virtual BOOL DestroyWindow();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Binds a message number to a handler (the class's message table).
    void SetMessageHandler(UINT message, Handler handler);

    // Text, visibility, enabled state.
    // The window's text (a control's caption or contents); a peer forwards
    // it to its widget and reads it back from there.
    virtual void SetWindowText(const CString& text);
    void GetWindowText(CString& text) const;
    virtual CString GetWindowText() const;
    int GetWindowTextLength() const;
    BOOL ShowWindow(int command); // TRUE when it was visible before
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE); // TRUE when it was disabled before
    BOOL IsWindowEnabled() const;

    // Painting.
    virtual void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(const CRect* rect, BOOL erase = TRUE);
    void UpdateWindow();
    // RDW_INVALIDATE invalidates (the rectangle, null: the whole window;
    // RDW_ERASE with the background), RDW_UPDATENOW paints at once. The
    // region is not looked at.
    BOOL RedrawWindow(
        const CRect* rect = nullptr, CRgn* region = nullptr, UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    void SetRedraw(BOOL redraw = TRUE) { SendMessage(WM_SETREDRAW, redraw ? 1 : 0, 0); }
    BOOL IsRedrawOn() const { return m_redraw; }
    // Invalidations asked for so far (whatever the peer did with them).
    int GetInvalidateCount() const { return m_invalidations; }

    // Position: in the parent's client coordinates (screen for top-level).
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const CRect& rect, BOOL repaint = TRUE);
    // insertAfter &wndTopMost keeps the window above all others until
    // &wndNoTopMost; any other value leaves the stacking as it is.
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;
    BOOL IsTopMost() const { return m_topMost; }
    BOOL IsIconic() const { return m_minimized; }
    // The rectangle the window takes when not minimised and its show state.
    virtual BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    virtual BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement);
    void GetWindowRect(CRect* rect) const; // screen coordinates
    void GetClientRect(CRect* rect) const;
    void ClientToScreen(CPoint* point) const;
    void ClientToScreen(CRect* rect) const;
    void ScreenToClient(CPoint* point) const;
    void ScreenToClient(CRect* rect) const;

    // Family and identity.
    CWnd* GetParent() const { return m_parent; }
    CWnd* SetParent(CWnd* parent);
    CWnd* GetOwner() const { return m_owner ? m_owner : m_parent; }
    void SetOwner(CWnd* owner) { m_owner = owner; }
    int GetDlgCtrlID() const { return m_id; }
    int SetDlgCtrlID(int id);
    // The child with this control id; null when there is none.
    virtual CWnd* GetDlgItem(int id) const;
    // Takes over the parent's control id (a member control of a dialog), so
    // that its handlers see the control's events.
    BOOL SubclassDlgItem(UINT id, CWnd* parent) { return parent ? parent->AttachDlgItem(int(id), this) : FALSE; }
    // Puts control in the place of this window's control id.
    virtual BOOL AttachDlgItem(int, CWnd*) { return FALSE; }
    DWORD GetStyle() const { return m_style; }
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    CWnd* GetTopLevelParent() const;

    // Focus.
    CWnd* SetFocus();
    static CWnd* GetFocus();

    // Timers: WM_TIMER to OnTimer every elapse milliseconds until killed or
    // until the window is destroyed. Returns the id, 0 when it cannot run.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* unused = nullptr);
    BOOL KillTimer(UINT_PTR id);

    // Sees the keys of this window and its children before they do; TRUE
    // when the message was taken.
    virtual BOOL PreTranslateMessage(MSG* msg);

    // The peer that shows this window; null when it has no widget.
    CWndPeer* GetPeer() const { return m_peer; }
    // Binds a peer (the window is then created); the peer calls PeerGone
    // when its widget disappears first.
    void SetPeer(CWndPeer* peer);
    void PeerGone() { m_peer = nullptr; }

    // Expires when the window object is destroyed: code that ran a handler
    // that may have deleted the window checks this before touching it.
    std::weak_ptr<const int> LifeToken() const { return m_life; }

    // Delivers a message; *defaulted tells whether the handler asked for the
    // default handling (Default()). Touches no window after the handler.
    static LRESULT Dispatch(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, bool* defaulted);

    // Offered a notification sent to the parent first (reflection). TRUE
    // when it was taken and the parent is not to see it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    // Standard messages.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual void OnPaint() { Default(); }
    virtual BOOL OnEraseBkgnd(CDC*) { return BOOL(Default()); }
    virtual void OnSize(UINT, int, int) { Default(); }
    virtual void OnSizing(UINT, CRect*) { Default(); }
    virtual void OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
    virtual void OnClose();
    virtual void OnDestroy() { Default(); }
    virtual void OnTimer(UINT_PTR) { Default(); }
    virtual void OnLButtonDown(UINT, CPoint) { Default(); }
    virtual void OnLButtonUp(UINT, CPoint) { Default(); }
    virtual void OnLButtonDblClk(UINT, CPoint) { Default(); }
    virtual void OnRButtonDown(UINT, CPoint) { Default(); }
    virtual void OnRButtonUp(UINT, CPoint) { Default(); }
    virtual void OnMButtonDown(UINT, CPoint) { Default(); }
    virtual void OnMButtonUp(UINT, CPoint) { Default(); }
    virtual void OnMouseMove(UINT, CPoint) { Default(); }
    virtual BOOL OnMouseWheel(UINT, short, CPoint) { return BOOL(Default()); }
    virtual BOOL OnSetCursor(CWnd*, UINT, UINT) { return BOOL(Default()); }
    virtual void OnSetFocus(CWnd*) { Default(); }
    virtual void OnKillFocus(CWnd*) { Default(); }
    virtual void OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
    virtual void OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
    virtual void OnKeyDown(UINT, UINT, UINT) { Default(); }
    virtual void OnChar(UINT, UINT, UINT) { Default(); }
    virtual void OnCaptureChanged(CWnd*) { Default(); }
    virtual void OnContextMenu(CWnd*, CPoint) { Default(); }
    virtual void OnShowWindow(BOOL, UINT) { Default(); }
    virtual void OnParentNotify(UINT, LPARAM) { Default(); }
    // Offers the drawing to the control itself (owner-drawn controls).
    virtual void OnDrawItem(int id, LPDRAWITEMSTRUCT dis);
    // Colours of a control or of this window; null: the default colours.
    virtual HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind);
    // The control's own answer to its parent's OnCtlColor (reflected).
    virtual HBRUSH CtlColor(CDC*, UINT) { return nullptr; }

protected:
    // Looks the message up in the table, then hands standard messages to
    // their On... members.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Asks for the default handling of the message being handled (the
    // widget's own behaviour); returns 0.
    LRESULT Default();
    virtual void PostNcDestroy() { }

    // Reflected notifications (ON_CONTROL_REFLECT, _EX returns TRUE when
    // the parent is not to see the notification) and WM_NOTIFY handlers.
    void SetReflectHandler(UINT code, std::function<void()> handler);
    void SetReflectHandlerEx(UINT code, std::function<BOOL()> handler);
    using NotifyHandler = std::function<void(NMHDR*, LRESULT*)>;
    void SetNotifyHandler(UINT code, UINT id, NotifyHandler handler);

    // Style bits set without telling the peer (the peer reads them).
    void SetStyleBits(DWORD style) { m_style = style; }
    void SetCreated(bool created) { m_created = created; }

private:
    struct Timers;
    LRESULT DispatchStandard(UINT message, WPARAM wParam, LPARAM lParam);
    void AddChild(CWnd* child);
    void RemoveChild(CWnd* child);

    std::map<UINT, Handler> m_handlers;
    std::map<UINT, std::function<BOOL()>> m_reflect;
    std::map<std::pair<UINT, UINT>, NotifyHandler> m_notify;
    std::shared_ptr<const int> m_life;
    CWndPeer* m_peer = nullptr;
    CWnd* m_parent = nullptr;
    CWnd* m_owner = nullptr;
    std::vector<CWnd*> m_children;
    std::unique_ptr<Timers> m_timers;
    CString m_text;
    CRect m_rect;
    DWORD m_style = 0;
    int m_id = 0;
    int m_invalidations = 0;
    bool m_visible = false;
    bool m_enabled = true;
    bool m_redraw = true;
    bool m_created = false;
    bool m_minimized = false;
    bool m_topMost = false;
};

// The program's main window; null when there is none (tests, batch runs).
CWnd* AfxGetMainWnd();
void AfxSetMainWnd(CWnd* wnd);

// Delivers every posted message now waiting, and the Qt events waiting when a
// Qt application object exists, and frees the widgets of destroyed windows;
// returns when nothing is left.
void DispatchPostedMessages();
