/*
 * Carries window messages to the handlers that answer them and keeps each window's state, with or
 * without a peer widget. SendMessage runs at once through Dispatch and WindowProc, to a handler
 * set for that message or else to DispatchStandard. PostMessage queues instead, and the Qt event
 * loop or DispatchPostedMessages later sends the message on. A handler may destroy its window, so
 * DestroyWindow, OnCommand and OnNotify check a life token before they go on. The queue, the main
 * window and the platform are statics without locks, so windows belong to the user-interface
 * thread.
 */
#include "framework/Wnd.h"

#include "framework/WndPeer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimerEvent>
#include <algorithm>
#include <deque>
#include <set>

namespace {

// A message waiting in the queue. The target is a bare pointer that may outlive its window, so
// life must be checked before it is followed.
struct Posted
{
    CWnd* target;
    std::weak_ptr<const int> life;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Built on the first call, so code that runs during static initialisation already finds a finished
// queue. The two accessors below work the same way.
std::deque<Posted>& Queue()
{
    static std::deque<Posted> q;
    return q;
}

CWnd*& MainWnd()
{
    static CWnd* w = nullptr;
    return w;
}

WndPlatform& Platform()
{
    static WndPlatform p;
    return p;
}

// One frame per message being handled, innermost last: Default() marks the
// innermost one.
struct DispatchFrame
{
    bool defaulted = false;
    DispatchFrame* outer = nullptr;
};
// Points into the stack of the running thread, hence one per thread. It is null when no message is
// being handled.
thread_local DispatchFrame* t_frame = nullptr;

const QEvent::Type kPostedEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Sends the oldest queued message and returns false only for an empty queue. A message whose
// window has gone is dropped but still counts as true, so a draining loop goes on to the next one.
bool DeliverOne()
{
    if (Queue().empty())
        return false;
    // Copied and popped before sending: the handler may post more messages or run the event loop
    // itself, and would otherwise meet this message again.
    Posted p = Queue().front();
    Queue().pop_front();
    if (!p.life.expired())
        p.target->SendMessage(p.message, p.wParam, p.lParam);
    return true;
}

// Wakes the Qt event loop so that posted messages are delivered in order with
// the other events of the user-interface thread.
class Waker : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == kPostedEvent) {
            // The event is only a wake-up and isn't tied to one message; it delivers whatever is
            // oldest. The queue may already have been drained by DispatchPostedMessages, so an
            // empty one is no error here.
            DeliverOne();
            return true;
        }
        return QObject::event(e);
    }
};

// Returns null while there is no application object. Messages posted then stay in the queue until
// something else delivers them.
Waker* TheWaker()
{
    static Waker* w = nullptr;
    if (!w && QCoreApplication::instance()) {
        w = new Waker; // parented to the application, freed with it
        w->setParent(QCoreApplication::instance());
        // The waker dies with its application, so the pointer is cleared; a later application then
        // gets a waker of its own.
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { w = nullptr; });
    }
    return w;
}

} // namespace

void SetWndPlatform(const WndPlatform& platform) { Platform() = platform; }
const WndPlatform& GetWndPlatform() { return Platform(); }

// The timers of one window, on a QObject that the window frees through the
// event loop (a timer handler may destroy its window).
struct CWnd::Timers : QObject
{
    // Cleared by ~CWnd before the deferred delete, so an event that arrives in between does
    // nothing.
    CWnd* wnd = nullptr;
    std::map<UINT_PTR, int> ids; // window's id -> Qt's id

    void timerEvent(QTimerEvent* e) override
    {
        if (!wnd)
            return;
        for (const auto& [id, qtId] : ids)
            if (qtId == e->timerId()) {
                // The handler may set or kill timers or destroy the window, so neither the map nor
                // the iteration may be touched after this call.
                wnd->SendMessage(WM_TIMER, id, 0);
                return;
            }
    }
};

// Only the lifetime of this token matters: weak copies of it expire when the window goes.
CWnd::CWnd()
    : m_life(std::make_shared<const int>(0))
{
}

// Sends no WM_DESTROY: the derived part is already gone, and virtual calls would reach only CWnd's
// own handlers. A window that needs OnDestroy must go through DestroyWindow first.
CWnd::~CWnd()
{
    // The token goes first: events the hidden widget still sends find the
    // window gone.
    m_life.reset();
    if (MainWnd() == this)
        MainWnd() = nullptr;
    if (m_timers) {
        for (const auto& entry : m_timers->ids)
            m_timers->killTimer(entry.second);
        m_timers->wnd = nullptr;
        // This destructor may be running inside the object's own timerEvent, so the object is left
        // for the event loop to delete.
        m_timers.release()->deleteLater();
    }
    if (m_peer) {
        CWndPeer* peer = m_peer;
        // Cleared before Detach, so that anything called back from there finds no peer.
        m_peer = nullptr;
        peer->Detach();
    }
    // Children are orphaned, not deleted. RemoveChild would change the list during the loop, so
    // their pointers are cleared directly.
    for (CWnd* child : m_children)
        child->m_parent = nullptr;
    if (m_parent)
        m_parent->RemoveChild(this);
}

// Every window object here stands for a window, with a widget or without.
HWND CWnd::GetSafeHwnd() const { return const_cast<CWnd*>(this); }

BOOL CWnd::Create(const TCHAR*, const TCHAR* windowName, DWORD style, const CRect& rect, CWnd* parent, UINT id)
{
    m_text = windowName ? CString(windowName) : CString();
    m_style = style;
    m_rect = rect;
    m_id = int(id);
    m_visible = (style & WS_VISIBLE) != 0;
    m_enabled = (style & WS_DISABLED) == 0;
    SetParent(parent);
    m_created = true;
    // Text, style, rectangle and parent are set by now, so the platform can read them while it
    // makes the peer. WM_CREATE follows last, and its handler finds the window complete.
    if (Platform().createPeer)
        SetPeer(Platform().createPeer(this, parent));
    SendMessage(WM_CREATE, 0, 0);
    return TRUE;
}

// Returns FALSE for a window with neither creation nor peer, so a second call after a finished one
// does nothing.
BOOL CWnd::DestroyWindow()
{
    if (!m_created && !m_peer)
        return FALSE;
    // The program's message loop ends with its main window (a loop that is
    // not running, as in batch runs and tests, is not touched).
    struct QuitWithMainWindow
    {
        // Read before WM_DESTROY is sent, because ~CWnd clears the main window. The guard quits on
        // each return path below, even if the window object has been deleted by then.
        bool main;
        ~QuitWithMainWindow()
        {
            if (main)
                QCoreApplication::quit();
        }
    } quit {AfxGetMainWnd() == this};
    // The WM_DESTROY handler may delete this object. In that case no member may be touched again,
    // and the call returns at once.
    auto life = LifeToken();
    SendMessage(WM_DESTROY, 0, 0);
    if (life.expired())
        return TRUE;
    if (m_timers)
        for (const auto& entry : m_timers->ids)
            m_timers->killTimer(entry.second);
    // The emptied Timers object stays for a later SetTimer.
    if (m_timers)
        m_timers->ids.clear();
    m_created = false;
    m_visible = false;
    if (m_peer) {
        CWndPeer* peer = m_peer;
        m_peer = nullptr;
        peer->Detach();
    }
    // Comes last because an override may delete the object; no member is used after it.
    PostNcDestroy();
    return TRUE;
}

// Links a stack frame in front of the outer ones for the length of the call, so a Default() in a
// nested SendMessage marks the nested message and not the outer one. The window may be gone when
// WindowProc returns, so only locals are used after it.
LRESULT CWnd::Dispatch(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, bool* defaulted)
{
    DispatchFrame frame;
    frame.outer = t_frame;
    t_frame = &frame;
    const LRESULT result = wnd->WindowProc(message, wParam, lParam);
    t_frame = frame.outer;
    if (defaulted)
        *defaulted = frame.defaulted;
    return result;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Dispatch(this, message, wParam, lParam, nullptr);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Stored as a weak pointer, so a waiting message doesn't keep the token alive.
    Queue().push_back(Posted {this, m_life, message, wParam, lParam});
    if (Waker* w = TheWaker())
        QCoreApplication::postEvent(w, new QEvent(kPostedEvent));
    return TRUE;
}

void CWnd::SetMessageHandler(UINT message, Handler handler) { m_handlers[message] = std::move(handler); }

// Marks the current message as left to default handling, which a caller of Dispatch can read
// through its defaulted argument. Outside a message there is no frame and nothing is marked.
LRESULT CWnd::Default()
{
    if (t_frame)
        t_frame->defaulted = true;
    return 0;
}

// A handler set for the message replaces the standard handling altogether. An empty handler is
// passed over, so setting one gives the message back to DispatchStandard.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto it = m_handlers.find(message);
    if (it != m_handlers.end() && it->second) {
        Handler h = it->second; // the handler may destroy this window
        return h(wParam, lParam);
    }
    return DispatchStandard(message, wParam, lParam);
}

LRESULT CWnd::DispatchStandard(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Computed for each message but meaningful only where lParam holds a point. The halves are
    // signed: 0x000AFFFB is the point (-5, 10).
    const CPoint pt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_COMMAND:
        return OnCommand(wParam, lParam);
    case WM_NOTIFY: {
        LRESULT result = 0;
        OnNotify(wParam, lParam, &result);
        return result;
    }
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return OnEraseBkgnd(reinterpret_cast<CDC*>(wParam));
    case WM_SIZE:
        // Width and height are read unsigned, 0 to 65535, unlike the signed halves of a point.
        OnSize(UINT(wParam), LOWORD(uintptr_t(lParam)), HIWORD(uintptr_t(lParam)));
        return 0;
    case WM_SIZING:
        OnSizing(UINT(wParam), reinterpret_cast<CRect*>(lParam));
        return TRUE;
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_TIMER:
        OnTimer(UINT_PTR(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        OnLButtonDown(UINT(wParam), pt);
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp(UINT(wParam), pt);
        return 0;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(UINT(wParam), pt);
        return 0;
    case WM_RBUTTONDOWN:
        OnRButtonDown(UINT(wParam), pt);
        return 0;
    case WM_RBUTTONUP:
        OnRButtonUp(UINT(wParam), pt);
        return 0;
    case WM_MBUTTONDOWN:
        OnMButtonDown(UINT(wParam), pt);
        return 0;
    case WM_MBUTTONUP:
        OnMButtonUp(UINT(wParam), pt);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(UINT(wParam), pt);
        return 0;
    case WM_MOUSEWHEEL:
        // The low word holds the key flags and the high word the signed wheel distance: 0xFF88 is
        // -120.
        return OnMouseWheel(LOWORD(wParam), short(HIWORD(wParam)), pt);
    case WM_SETCURSOR:
        return OnSetCursor(reinterpret_cast<CWnd*>(wParam), LOWORD(uintptr_t(lParam)), HIWORD(uintptr_t(lParam)));
    case WM_SETFOCUS:
        OnSetFocus(reinterpret_cast<CWnd*>(wParam));
        return 0;
    case WM_KILLFOCUS:
        OnKillFocus(reinterpret_cast<CWnd*>(wParam));
        return 0;
    case WM_HSCROLL:
        // The scroll position comes in the high word, so a handler sees at most 65535 here.
        OnHScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CScrollBar*>(lParam));
        return 0;
    case WM_VSCROLL:
        OnVScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CScrollBar*>(lParam));
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(UINT(wParam), LOWORD(uintptr_t(lParam)), HIWORD(uintptr_t(lParam)));
        return 0;
    case WM_CHAR:
        OnChar(UINT(wParam), LOWORD(uintptr_t(lParam)), HIWORD(uintptr_t(lParam)));
        return 0;
    case WM_CAPTURECHANGED:
        OnCaptureChanged(reinterpret_cast<CWnd*>(lParam));
        return 0;
    case WM_CONTEXTMENU:
        OnContextMenu(reinterpret_cast<CWnd*>(wParam), pt);
        return 0;
    case WM_SHOWWINDOW:
        OnShowWindow(BOOL(wParam), UINT(lParam));
        return 0;
    case WM_PARENTNOTIFY:
        OnParentNotify(UINT(wParam), lParam);
        return 0;
    case WM_DRAWITEM:
        OnDrawItem(int(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    case WM_SETREDRAW:
        // While this is false, InvalidateRect still counts requests but no longer passes them to
        // the peer.
        m_redraw = wParam != 0;
        if (m_peer)
            m_peer->SetRedraw(m_redraw);
        return 0;
    case WM_SETTEXT:
        // lParam must be the address of a CString here, not of a character array.
        SetWindowText(*reinterpret_cast<const CString*>(lParam));
        return TRUE;
    default:
        Default();
        return 0;
    }
}

// Runs on the control that sent the message, before the parent looks for a handler of its own.
// TRUE means the control has dealt with it and the parent stops.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND) {
        auto it = m_reflect.find(HIWORD(wParam));
        if (it == m_reflect.end() || !it->second)
            return FALSE;
        // Copied because the handler may destroy this control, and its table with it. Its result
        // decides whether the parent still sees the command.
        std::function<BOOL()> h = it->second;
        return h();
    }
    if (message == WM_NOTIFY) {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        // The all-ones id marks handlers a control keeps for its own notifications, while a
        // parent's entries use the sender's id. Both kinds share one map.
        auto it = m_notify.find({hdr->code, 0xFFFFFFFFu});
        if (it == m_notify.end() || !it->second)
            return FALSE;
        NotifyHandler h = it->second;
        h(hdr, result);
        return TRUE;
    }
    return FALSE;
}

// Unpacks the id from the low word and the code from the high word: 0x03000064 is EN_CHANGE from
// control 100. The control gets the first chance through OnChildNotify; a null lParam goes
// straight to OnCmdMsg.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    auto* control = reinterpret_cast<CWnd*>(lParam);
    if (control && control != this) {
        auto life = LifeToken();
        LRESULT result = 0;
        if (control->OnChildNotify(WM_COMMAND, wParam, lParam, &result))
            return TRUE;
        // The control's handler may have destroyed this window, so the command is reported as
        // handled before OnCmdMsg could touch it.
        if (life.expired())
            return TRUE;
    }
    return OnCmdMsg(id, int(code), nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (!hdr)
        return FALSE;
    if (hdr->hwndFrom && hdr->hwndFrom != this) {
        auto life = LifeToken();
        if (hdr->hwndFrom->OnChildNotify(WM_NOTIFY, wParam, lParam, result))
            return TRUE;
        if (life.expired())
            return TRUE;
    }
    // Here the sender's real id is part of the key, so the same code from two controls can have
    // two handlers.
    auto it = m_notify.find({hdr->code, UINT(hdr->idFrom)});
    if (it == m_notify.end() || !it->second)
        return FALSE;
    NotifyHandler h = it->second;
    h(hdr, result);
    return TRUE;
}

void CWnd::OnClose() { DestroyWindow(); }

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT dis)
{
    if (dis && dis->hwndItem) {
        LRESULT result = 0;
        dis->hwndItem->OnChildNotify(WM_DRAWITEM, WPARAM(dis->CtlID), reinterpret_cast<LPARAM>(dis), &result);
    }
}

HBRUSH CWnd::OnCtlColor(CDC* dc, CWnd* wnd, UINT kind)
{
    if (wnd && wnd != this)
        return wnd->CtlColor(dc, kind);
    return nullptr;
}

void CWnd::SetReflectHandler(UINT code, std::function<void()> handler)
{
    // Wrapped to return TRUE, so the command ends at the control, even with an empty handler. With
    // SetReflectHandlerEx the handler itself decides.
    m_reflect[code] = [h = std::move(handler)]() -> BOOL {
        if (h)
            h();
        return TRUE;
    };
}

void CWnd::SetReflectHandlerEx(UINT code, std::function<BOOL()> handler) { m_reflect[code] = std::move(handler); }

void CWnd::SetNotifyHandler(UINT code, UINT id, NotifyHandler handler) { m_notify[{code, id}] = std::move(handler); }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

void CWnd::SetPeer(CWndPeer* peer)
{
    m_peer = peer;
    if (peer)
        m_created = true;
}

// ---- state, forwarded to the peer ----

void CWnd::SetWindowText(const CString& text)
{
    m_text = text;
    if (m_peer)
        m_peer->SetText(text);
}

void CWnd::GetWindowText(CString& text) const { text = GetWindowText(); }

// The peer is asked first because its text can change without SetWindowText, as when a user types;
// m_text holds only what the program set last.
CString CWnd::GetWindowText() const { return m_peer ? m_peer->GetText() : m_text; }

int CWnd::GetWindowTextLength() const { return GetWindowText().GetLength(); }

// Returns whether the window was visible before, not whether the call worked. SW_SHOW, SW_SHOWNA
// and SW_HIDE leave m_minimized alone, so hiding and showing a minimised window keeps it
// minimised.
BOOL CWnd::ShowWindow(int command)
{
    const BOOL was = IsWindowVisible();
    if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED)
        m_minimized = true;
    else if (command == SW_RESTORE || command == SW_SHOWNORMAL || command == SW_SHOWMAXIMIZED)
        m_minimized = false;
    m_visible = command != SW_HIDE;
    if (m_visible)
        m_style |= WS_VISIBLE;
    else
        m_style &= ~DWORD(WS_VISIBLE);
    if (m_peer)
        m_peer->Show(command);
    return was;
}

BOOL CWnd::IsWindowVisible() const { return m_peer ? m_peer->IsVisible() : m_visible; }

// Returns whether the window was disabled before the call, and keeps WS_DISABLED in step with
// m_enabled.
BOOL CWnd::EnableWindow(BOOL enable)
{
    const BOOL wasDisabled = !m_enabled;
    m_enabled = enable != FALSE;
    if (m_enabled)
        m_style &= ~DWORD(WS_DISABLED);
    else
        m_style |= WS_DISABLED;
    if (m_peer)
        m_peer->Enable(m_enabled);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_enabled; }

void CWnd::Invalidate(BOOL erase) { InvalidateRect(nullptr, erase); }

void CWnd::InvalidateRect(const CRect* rect, BOOL erase)
{
    ++m_invalidations;
    if (m_peer && m_redraw)
        m_peer->Invalidate(rect, erase != FALSE);
}

void CWnd::UpdateWindow()
{
    if (m_peer)
        m_peer->Update();
}

BOOL CWnd::RedrawWindow(const CRect* rect, CRgn*, UINT flags)
{
    if (flags & RDW_INVALIDATE)
        InvalidateRect(rect, (flags & RDW_ERASE) != 0);
    if (flags & RDW_UPDATENOW)
        UpdateWindow();
    return TRUE;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    MoveWindow(CRect(x, y, x + width, y + height), repaint);
}

void CWnd::MoveWindow(const CRect& rect, BOOL repaint)
{
    m_rect = rect;
    if (m_peer)
        m_peer->Move(rect, repaint != FALSE);
}

// Only the addresses of these two objects count: SetWindowPos compares its insertAfter pointer
// with them.
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    if (!(flags & SWP_NOZORDER) && (insertAfter == &wndTopMost || insertAfter == &wndNoTopMost)) {
        m_topMost = insertAfter == &wndTopMost;
        if (m_peer)
            m_peer->SetTopMost(m_topMost);
    }
    CRect r = m_rect;
    if (m_peer) {
        // The peer reports screen coordinates, but a child is moved in its parent's client
        // coordinates. Without the conversion, a call that only resizes a child would also shift
        // it.
        CRect screen = m_peer->WindowRect();
        r = screen;
        if (m_parent && (m_style & WS_CHILD))
            m_parent->ScreenToClient(&r);
    }
    // Moves first and keeps the size: (10, 20, 110, 70) sent to 5, 5 becomes (5, 5, 105, 55). The
    // resize below then measures from the new corner.
    if (!(flags & SWP_NOMOVE))
        r = CRect(x, y, x + r.Width(), y + r.Height());
    if (!(flags & SWP_NOSIZE))
        r.right = r.left + cx, r.bottom = r.top + cy;
    if (!(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE))
        MoveWindow(r, TRUE);
    if (flags & SWP_SHOWWINDOW)
        ShowWindow((flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    if (!placement)
        return FALSE;
    *placement = WINDOWPLACEMENT();
    // Minimised is tested before visible, so a minimised window reports SW_SHOWMINIMIZED even
    // while hidden.
    placement->showCmd = m_minimized ? SW_SHOWMINIMIZED : (IsWindowVisible() ? SW_SHOWNORMAL : SW_HIDE);
    placement->rcNormalPosition = m_peer ? m_peer->NormalRect() : m_rect;
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement)
{
    if (!placement)
        return FALSE;
    // Moved before it is shown, so the window appears in its final place.
    MoveWindow(placement->rcNormalPosition, TRUE);
    ShowWindow(int(placement->showCmd));
    return TRUE;
}

void CWnd::GetWindowRect(CRect* rect) const
{
    if (!rect)
        return;
    if (m_peer) {
        *rect = m_peer->WindowRect();
        return;
    }
    *rect = m_rect;
    // Without a peer a child's rectangle is relative to its parent, and this call climbs from
    // parent to parent. A child at (10, 10) in a child at (5, 5) of a top-level window at (100,
    // 100) ends at (115, 115).
    if (m_parent && (m_style & WS_CHILD))
        m_parent->ClientToScreen(rect);
}

void CWnd::GetClientRect(CRect* rect) const
{
    if (!rect)
        return;
    *rect = m_peer ? m_peer->ClientRect() : CRect(0, 0, m_rect.Width(), m_rect.Height());
}

void CWnd::ClientToScreen(CPoint* point) const
{
    if (!point)
        return;
    if (m_peer) {
        *point = m_peer->ClientToScreen(*point);
        return;
    }
    // A window without a peer has no frame, so its client origin is its window corner.
    CRect r;
    GetWindowRect(&r);
    point->x += r.left;
    point->y += r.top;
}

// Converts two opposite corners through the point version; rect must not be null.
void CWnd::ClientToScreen(CRect* rect) const
{
    CPoint a(rect->left, rect->top), b(rect->right, rect->bottom);
    ClientToScreen(&a);
    ClientToScreen(&b);
    *rect = CRect(a, b);
}

void CWnd::ScreenToClient(CPoint* point) const
{
    if (!point)
        return;
    if (m_peer) {
        *point = m_peer->ScreenToClient(*point);
        return;
    }
    CRect r;
    GetWindowRect(&r);
    point->x -= r.left;
    point->y -= r.top;
}

void CWnd::ScreenToClient(CRect* rect) const
{
    CPoint a(rect->left, rect->top), b(rect->right, rect->bottom);
    ScreenToClient(&a);
    ScreenToClient(&b);
    *rect = CRect(a, b);
}

// Keeps m_parent and the parents' child lists in step and returns the old parent. An unchanged
// parent returns early, so a child isn't listed twice.
CWnd* CWnd::SetParent(CWnd* parent)
{
    CWnd* old = m_parent;
    if (old == parent)
        return old;
    if (old)
        old->RemoveChild(this);
    m_parent = parent;
    if (parent)
        parent->AddChild(this);
    return old;
}

void CWnd::AddChild(CWnd* child) { m_children.push_back(child); }

void CWnd::RemoveChild(CWnd* child) { std::erase(m_children, child); }

int CWnd::SetDlgCtrlID(int id)
{
    const int old = m_id;
    m_id = id;
    return old;
}

// Looks at direct children only, in the order they were added; with duplicate ids the first one
// wins.
CWnd* CWnd::GetDlgItem(int id) const
{
    for (CWnd* child : m_children)
        if (child->m_id == id)
            return child;
    return nullptr;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    const DWORD old = m_style;
    // Removes before adding, so a bit in both masks ends up set. To change a button kind, remove
    // BS_TYPEMASK and add the new one: 0x3 with 0x9 added becomes 0x9.
    m_style = (m_style & ~remove) | add;
    if (old == m_style)
        return FALSE;
    if (m_peer)
        m_peer->StyleChanged(old, m_style);
    return TRUE;
}

// Climbs only while the window has WS_CHILD, so a popup with a parent is its own top level.
CWnd* CWnd::GetTopLevelParent() const
{
    const CWnd* w = this;
    while (w->m_parent && (w->m_style & WS_CHILD))
        w = w->m_parent;
    return const_cast<CWnd*>(w);
}

CWnd* CWnd::SetFocus()
{
    // Asked before the peer takes the focus, since afterwards the answer could be this window.
    CWnd* old = GetFocus();
    if (m_peer)
        m_peer->SetFocus();
    return old;
}

CWnd* CWnd::GetFocus() { return Platform().focusWindow ? Platform().focusWindow() : nullptr; }

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void*)
{
    if (!QCoreApplication::instance())
        return 0;
    if (!m_timers) {
        m_timers = std::make_unique<Timers>();
        m_timers->wnd = this;
    }
    // Setting an id again replaces its timer. The old Qt timer must be killed here, or it would
    // run on with no entry left to stop it by.
    if (auto it = m_timers->ids.find(id); it != m_timers->ids.end())
        m_timers->killTimer(it->second);
    // Raised to at least 1 ms, because a Qt timer of 0 fires on each pass of the event loop.
    const int qtId = m_timers->startTimer(int(std::max<UINT>(elapse, 1)));
    if (qtId == 0)
        return 0;
    m_timers->ids[id] = qtId;
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    if (!m_timers)
        return FALSE;
    auto it = m_timers->ids.find(id);
    if (it == m_timers->ids.end())
        return FALSE;
    m_timers->killTimer(it->second);
    m_timers->ids.erase(it);
    return TRUE;
}

CWnd* AfxGetMainWnd() { return MainWnd(); }
void AfxSetMainWnd(CWnd* wnd) { MainWnd() = wnd; }

// Drains Qt's events and the message queue until no message is left, including those that handlers
// post meanwhile. A handler that posts a new message each time keeps this from returning.
void DispatchPostedMessages()
{
    for (;;) {
        if (QCoreApplication::instance()) {
            QCoreApplication::processEvents();
            // processEvents can leave deferred deletes waiting, so they are sent explicitly; the
            // Timers objects of destroyed windows are freed this way.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Delivers what the waker didn't, such as messages posted before there was an application.
        if (!DeliverOne())
            break;
    }
}
