/*
 * Builds a main window over a QMainWindow and routes commands from it. Create attaches the new
 * widget to this object before it calls OnCreate, so an override of OnCreate finds MainWindow
 * ready. The active view is a plain pointer with a life token beside it, and the token is tested
 * before the frame calls into the view. OnCmdMsg and HasCommandHandler walk the same chain of
 * targets, so a change to one needs the same change in the other.
 */
#include "framework/ui/doc/FrameWnd.h"

#include "framework/ui/WidgetPeer.h"
#include "framework/ui/doc/Document.h"
#include "framework/ui/doc/View.h"
#include "framework/ui/doc/WinApp.h"

#include <QMainWindow>

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::Create(const TCHAR*, const TCHAR* title, DWORD style, const CRect& rect, CWnd* parent, UINT)
{
    InstallWidgetPlatform();
    // A window that already has a peer is refused before anything changes. PreCreateWindow takes
    // the style by reference, so its edits reach the lines below.
    if (GetPeer() || !PreCreateWindow(style))
        return FALSE;
    // The visible bit is held back here and tested at the end, so the window appears after
    // OnCreate has filled it.
    SetStyleBits(style & ~DWORD(WS_VISIBLE | WS_CHILD));
    SetParent(parent);
    SetWindowText(title ? CString(title) : CString());
    auto* window = new QMainWindow(CWidgetPeer::WidgetOf(parent)); // owned by this window's peer
    window->setWindowFlag(Qt::Window);
    window->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    CWidgetPeer::Attach(this, window, true, CWidgetPeer::State::FromWindow);
    if (!rect.IsRectEmpty())
        MoveWindow(rect, FALSE);
    // OnCreate is overridable and may destroy this object; the token is tested before another
    // member is touched.
    auto life = LifeToken();
    if (OnCreate() < 0 || life.expired())
        return FALSE;
    if (style & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT, DWORD style, CWnd* parent)
{
    return Create(nullptr, nullptr, style, CRect(), parent, 0);
}

QMainWindow* CFrameWnd::MainWindow() const { return qobject_cast<QMainWindow*>(CWidgetPeer::WidgetOf(this)); }

void CFrameWnd::SetActiveView(CView* view, BOOL)
{
    m_activeView = view;
    // A null view leaves an empty weak_ptr, which counts as expired, so "no view" and "view gone"
    // take the same path.
    m_activeViewLife = view ? view->LifeToken() : std::weak_ptr<const int>();
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    CView* view = GetActiveView();
    return (view && !m_activeViewLife.expired()) ? view->GetDocument() : nullptr;
}

void CFrameWnd::SetCentralView(CView* view)
{
    QMainWindow* window = MainWindow();
    QWidget* w = CWidgetPeer::WidgetOf(view);
    if (window && w) {
        window->setCentralWidget(w); // Qt parents it; the view's peer still frees it
        w->show();
    }
    SetActiveView(view);
}

void CFrameWnd::RecalcLayout(BOOL) { }

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra)
{
    // A handler may delete the frame. The token, held on the stack, then ends the routing with
    // TRUE before a member is used.
    auto life = LifeToken();
    CView* view = m_activeViewLife.expired() ? nullptr : m_activeView;
    if (view && view->OnCmdMsg(id, code, extra))
        return TRUE;
    if (life.expired())
        return TRUE;
    if (CWnd::OnCmdMsg(id, code, extra))
        return TRUE;
    if (life.expired())
        return TRUE;
    CDocument* doc = view ? view->GetDocument() : nullptr;
    if (doc && doc->OnCmdMsg(id, code, extra))
        return TRUE;
    if (life.expired())
        return TRUE;
    CWinApp* app = AfxGetApp();
    if (app && app->OnCmdMsg(id, code, extra))
        return TRUE;
    // An update request that no target answered still enables the item when some target could run
    // the command; otherwise FALSE reports it unhandled.
    if (code == CN_UPDATE_COMMAND_UI && extra && HasCommandHandler(id)) {
        static_cast<CCmdUI*>(extra)->Enable(TRUE);
        return TRUE;
    }
    return FALSE;
}

BOOL CFrameWnd::HasCommandHandler(UINT id) const
{
    CView* view = m_activeViewLife.expired() ? nullptr : m_activeView;
    if (view && view->HasCommandHandler(id))
        return TRUE;
    if (CWnd::HasCommandHandler(id))
        return TRUE;
    CDocument* doc = view ? view->GetDocument() : nullptr;
    if (doc && doc->HasCommandHandler(id))
        return TRUE;
    const CWinApp* app = AfxGetApp();
    return app && app->HasCommandHandler(id);
}

void CFrameWnd::OnClose()
{
    CDocument* doc = GetActiveDocument();
    // A FALSE from SaveModified keeps the window open. Without a document the frame closes at
    // once.
    if (doc && !doc->SaveModified())
        return;
    DestroyWindow();
}
