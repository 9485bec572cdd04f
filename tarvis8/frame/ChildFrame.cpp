/*
 * Ties one case document and its view to a sub-window of the main frame's area. Create has to
 * succeed first: it attaches the sub-window, builds the view and sets it as the content;
 * InitialUpdate then prepares the view and may show the frame. Activation goes through the main
 * frame and closing through the document.
 */
#include "frame/ChildFrame.h"

#include "doc/ARNwinDoc.h"
#include "frame/MainFrame.h"
#include "framework/ui/WidgetPeer.h"
#include "view/ARNwinView.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

CChildFrame::CChildFrame() = default;

CChildFrame::~CChildFrame() { DestroyView(); }

BOOL CChildFrame::Create(CMainFrame* frame, CARNwinDoc* doc)
{
    InstallWidgetPlatform();
    QMdiArea* area = frame ? frame->MdiArea() : nullptr;
    // An existing peer means the window has been created already, so a second call fails without
    // changing anything.
    if (!area || GetPeer())
        return FALSE;
    m_pMainFrame = frame;
    m_pDoc = doc;
    auto* sub = new QMdiSubWindow; // owned by this window's peer
    // The peer owns the sub-window, so closing it must not make Qt delete it as well.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    // Ctrl+W is the main frame's key for the workspace window: the case
    // window's own close keeps its other key.
    if (QMenu* menu = sub->systemMenu())
        for (QAction* a : menu->actions()) {
            // Takes out only this key and writes the list back only if it was there, so the
            // action's other shortcuts stay.
            QList<QKeySequence> keys = a->shortcuts();
            if (keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W)) > 0)
                a->setShortcuts(keys);
        }
    SetStyleBits(WS_CHILD);
    SetParent(frame);
    CWidgetPeer::Attach(this, sub, true, CWidgetPeer::State::FromWindow);
    area->addSubWindow(sub);
    m_pView = std::make_unique<CARNwinView>();
    if (!m_pView->CreateView(this, doc))
        return FALSE;
    sub->setWidget(CWidgetPeer::WidgetOf(m_pView.get()));
    sub->resize(640, 480);
    return TRUE;
}

void CChildFrame::InitialUpdate(BOOL visible)
{
    // Runs for a hidden frame too; visible decides just about showing and activating.
    if (m_pView)
        m_pView->OnInitialUpdate();
    if (!visible)
        return;
    ShowWindow(SW_SHOW);
    MDIActivate();
}

void CChildFrame::DestroyView()
{
    // May be called again, as the destructor does: after the first time there is no view left.
    if (m_pView) {
        m_pView->DestroyWindow();
        m_pView.reset();
    }
}

// Null before Create has attached a sub-window, which is why the callers test it.
QMdiSubWindow* CChildFrame::SubWindow() const { return qobject_cast<QMdiSubWindow*>(CWidgetPeer::WidgetOf(this)); }

void CChildFrame::MDIActivate()
{
    if (m_pMainFrame)
        m_pMainFrame->ActivateChild(this);
}

void CChildFrame::MDIMaximize()
{
    if (QMdiSubWindow* sub = SubWindow())
        sub->showMaximized();
}

BOOL CChildFrame::IsMaximized() const
{
    QMdiSubWindow* sub = SubWindow();
    return sub && sub->isMaximized() ? TRUE : FALSE;
}

void CChildFrame::SetWindowText(const CString& text)
{
    CWnd::SetWindowText(text);
    if (QMdiSubWindow* sub = SubWindow())
        sub->setWindowTitle(QString(text));
}

void CChildFrame::OnClose()
{
    // The base class is not called, so nothing is destroyed here; without a document the request
    // has no effect.
    if (m_pDoc)
        m_pDoc->OnCloseDocument();
}
