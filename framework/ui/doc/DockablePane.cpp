/*
 * Wraps a pane window in a QDockWidget on the frame's main window. The main window owns the dock
 * and the pane's peer owns the body widget, so the pane takes the body back out of the dock when
 * it is destroyed.
 */
#include "framework/ui/doc/DockablePane.h"

#include "framework/ui/WidgetPeer.h"
#include "framework/ui/doc/FrameWnd.h"

#include <QDockWidget>
#include <QMainWindow>

CDockablePane::CDockablePane() = default;

CDockablePane::~CDockablePane()
{
    // The dock belongs to the frame's window; the body goes with this pane.
    if (m_dock)
        m_dock->setWidget(nullptr);
}

BOOL CDockablePane::Create(const CString& caption, CFrameWnd* frame, const CRect& rect, BOOL, UINT id, DWORD style)
{
    InstallWidgetPlatform();
    QMainWindow* window = frame ? frame->MainWindow() : nullptr;
    // A pane that already has a peer is refused, so Create succeeds in attaching a body only once.
    if (!window || GetPeer())
        return FALSE;
    m_dock = new QDockWidget(caption, window); // owned by the main window
    m_dock->setObjectName(QStringLiteral("pane%1").arg(id));
    auto* body = new QWidget; // owned by this pane's peer
    SetDlgCtrlID(int(id));
    SetStyleBits(WS_CHILD | WS_VISIBLE);
    SetParent(frame);
    CWidgetPeer::Attach(this, body, true, CWidgetPeer::State::FromWindow);
    body->setMouseTracking(true);
    body->resize(rect.Width(), rect.Height());
    m_dock->setWidget(body);
    // Left is the default. With several side bits the first test wins: 0x6000, right and top
    // together, docks right.
    Qt::DockWidgetArea area = Qt::LeftDockWidgetArea;
    if (style & CBRS_RIGHT)
        area = Qt::RightDockWidgetArea;
    else if (style & CBRS_TOP)
        area = Qt::TopDockWidgetArea;
    else if (style & CBRS_BOTTOM)
        area = Qt::BottomDockWidgetArea;
    window->addDockWidget(area, m_dock);
    auto life = LifeToken();
    // OnCreate may destroy this pane; the token, taken beforehand, tells that without reading a
    // member.
    if (OnCreate() < 0 || life.expired())
        return FALSE;
    return TRUE;
}

void CDockablePane::SetCaption(const CString& caption)
{
    if (m_dock)
        m_dock->setWindowTitle(caption);
}

QDockWidget* CDockablePane::Dock() const { return m_dock.data(); }

CString CDockablePane::GetCaption() const { return m_dock ? CString(m_dock->windowTitle()) : CString(); }
