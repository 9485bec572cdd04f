#include "framework/ui/WidgetPeer.h"

#include "framework/Wnd.h"
#include "framework/ui/KeyCodes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

#include "framework/ProgressCtrl.h"

namespace {

bool IsFramedWindow(const QWidget* w)
{
    if (!w->isWindow() || w->windowFlags().testFlag(Qt::FramelessWindowHint))
        return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

QMargins OwnFrameMargins(const QWidget* w)
{
    const QRect frame = w->frameGeometry();
    const QRect client = w->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
        frame.bottom() - client.bottom());
}

// A window learns its frame from the platform only once it is shown. Until
// then it is given the frame of a shown window, so that a size read before
// showing (a dialog restoring the size it remembered) is the same framed
// size as one read after, and a dialog never grows by its title bar at each
// opening.
QMargins FrameMarginsOf(const QWidget* w)
{
    if (!IsFramedWindow(w))
        return OwnFrameMargins(w);
    if (const QMargins own = OwnFrameMargins(w); !own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != w && other->isVisible() && IsFramedWindow(other))
            if (const QMargins m = OwnFrameMargins(other); !m.isNull())
                return m;
    return QMargins();
}

const char* const kPeerProperty = "velkoPeer";

CString FromQt(const QString& s) { return CString(s); }
QString ToQt(const CString& s) { return s; }

UINT MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    UINT k = 0;
    if (buttons & Qt::LeftButton)
        k |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        k |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        k |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier)
        k |= MK_SHIFT;
    if (mods & Qt::ControlModifier)
        k |= MK_CONTROL;
    return k;
}

LPARAM PointParam(const QPoint& p) { return MAKELPARAM(p.x(), p.y()); }

// Keys go through PreTranslateMessage of the window that gets them and of
// its parents, innermost first, before the widget sees them.
class KeyFilter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // A key travels up the parents of the focus widget until one takes
        // it: it is looked at once, where it starts.
        QWidget* focus = QApplication::focusWidget();
        if (!widget || (focus ? widget != focus : !widget->isWindow()))
            return false;
        if (m_depth > 0)
            return false; // a key sent while handling one goes straight on
        // A box of the platform (a message box, a file dialog) owns its keys:
        // its Enter or Escape is not the window's behind it.
        if (QWidget* window = widget->window(); qobject_cast<QDialog*>(window) && !CWidgetPeer::Of(window))
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        CWnd* target = CWidgetPeer::WndFor(widget);
        if (!target)
            return false;
        MSG msg;
        msg.hwnd = target;
        msg.message = event->type() == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP;
        msg.wParam = VirtualKeyOf(key);
        msg.lParam = key->isAutoRepeat() ? 1 : 0;
        ++m_depth;
        bool taken = false;
        for (CWnd* w = target; w;) {
            auto life = w->LifeToken();
            CWnd* parent = w->GetParent();
            auto parentLife = parent ? parent->LifeToken() : std::weak_ptr<const int>();
            if (w->PreTranslateMessage(&msg)) {
                taken = true;
                break;
            }
            if (life.expired() || (parent && parentLife.expired())) {
                taken = true;
                break;
            }
            w = parent;
        }
        --m_depth;
        return taken;
    }

private:
    int m_depth = 0;
};

CWnd* FocusWindow()
{
    QWidget* w = QApplication::focusWidget();
    return w ? CWidgetPeer::WndFor(w) : nullptr;
}

CWndPeer* CreatePlainPeer(CWnd* wnd, CWnd* parent)
{
    QWidget* parentWidget = CWidgetPeer::WidgetOf(parent);
    const bool child = (wnd->GetStyle() & WS_CHILD) != 0;
    auto* widget = new QWidget(child ? parentWidget : nullptr); // owned by the window's peer
    if (!child && parentWidget)
        widget->setParent(parentWidget, Qt::Window);
    widget->setMouseTracking(true);
    return CWidgetPeer::Attach(wnd, widget, true, CWidgetPeer::State::FromWindow);
}

} // namespace

void InstallWidgetPlatform()
{
    static bool installed = false;
    if (installed || !QApplication::instance())
        return;
    installed = true;
    WndPlatform p;
    p.createPeer = &CreatePlainPeer;
    p.focusWindow = &FocusWindow;
    SetWndPlatform(p);
    auto* filter = new KeyFilter; // lives with the application
    filter->setParent(QApplication::instance());
    QApplication::instance()->installEventFilter(filter);
}

CWidgetPeer::CWidgetPeer(CWnd* wnd, QWidget* widget, bool ownsWidget)
    : QObject(widget)
    , m_wnd(wnd)
    , m_widget(widget)
    , m_ownsWidget(ownsWidget)
{
    widget->setProperty(kPeerProperty, QVariant::fromValue(static_cast<void*>(this)));
    widget->installEventFilter(this);
}

QWidget* CWidgetPeer::Widget() const { return m_widget; }

CWidgetPeer::~CWidgetPeer()
{
    // The widget went first (its parent freed it): the window loses its peer.
    if (m_wnd)
        m_wnd->PeerGone();
}

CWidgetPeer* CWidgetPeer::Attach(CWnd* wnd, QWidget* widget, bool ownsWidget, State state)
{
    InstallWidgetPlatform();
    if (CWidgetPeer* old = Of(widget)) {
        // A control taken over by another window object: the old one lets go.
        if (old->m_wnd) {
            CWnd* previous = old->m_wnd;
            old->m_wnd = nullptr;
            previous->PeerGone();
        }
        old->Detach();
    }
    auto* peer = new CWidgetPeer(wnd, widget, ownsWidget); // child of the widget
    if (state == State::FromWidget) {
        // Plain state of the window without forwarding it back.
        wnd->SetPeer(nullptr);
        wnd->ShowWindow(widget->isVisibleTo(widget->parentWidget()) || (!widget->parentWidget() && widget->isVisible())
                ? SW_SHOW
                : SW_HIDE);
        wnd->EnableWindow(widget->isEnabled());
        wnd->SetPeer(peer);
    } else {
        CString text;
        wnd->GetWindowText(text);
        wnd->SetPeer(peer);
        peer->SetText(text);
        peer->Enable(wnd->IsWindowEnabled());
        CRect r;
        wnd->GetWindowRect(&r);
        if (!r.IsRectEmpty())
            peer->Move(r, false);
        widget->setVisible((wnd->GetStyle() & WS_VISIBLE) != 0);
    }
    return peer;
}

CWidgetPeer* CWidgetPeer::Of(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    const QVariant v = widget->property(kPeerProperty);
    return v.isValid() ? static_cast<CWidgetPeer*>(v.value<void*>()) : nullptr;
}

CWidgetPeer* CWidgetPeer::Of(const CWnd* wnd) { return wnd ? dynamic_cast<CWidgetPeer*>(wnd->GetPeer()) : nullptr; }

QWidget* CWidgetPeer::WidgetOf(const CWnd* wnd)
{
    CWidgetPeer* p = Of(wnd);
    return p ? p->m_widget.data() : nullptr;
}

CWnd* CWidgetPeer::WndFor(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (CWidgetPeer* p = Of(w); p && p->m_wnd)
            return p->m_wnd;
        const QVariant id = w->property("velkoId");
        if (id.isValid()) {
            for (QWidget* a = w->parentWidget(); a; a = a->parentWidget())
                if (CWidgetPeer* p = Of(a); p && p->m_wnd) {
                    if (CWnd* item = p->m_wnd->GetDlgItem(id.toInt()))
                        return item;
                    break;
                }
        }
    }
    return nullptr;
}

void CWidgetPeer::Detach()
{
    m_wnd = nullptr;
    if (!m_widget) {
        deleteLater();
        return;
    }
    m_widget->removeEventFilter(this);
    m_widget->setProperty(kPeerProperty, QVariant());
    if (m_ownsWidget) {
        QWidget* w = m_widget;
        w->hide();
        w->deleteLater(); // frees this peer with it
    } else {
        deleteLater();
    }
}

bool CWidgetPeer::Send(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (!m_wnd)
        return false;
    bool defaulted = false;
    const LRESULT r = CWnd::Dispatch(m_wnd, message, wParam, lParam, &defaulted);
    if (result)
        *result = r;
    return !defaulted;
}

void CWidgetPeer::NotifyParentOfPress(UINT message, const QPoint& pos)
{
    if (!m_wnd || !(m_wnd->GetStyle() & WS_CHILD) || !m_wnd->GetParent())
        return;
    CWnd* parent = m_wnd->GetParent();
    CPoint p(pos.x(), pos.y());
    m_wnd->ClientToScreen(&p);
    parent->ScreenToClient(&p);
    parent->SendMessage(WM_PARENTNOTIFY, message, MAKELPARAM(p.x, p.y));
}

namespace {

// The widgets whose events the peers are handing on, innermost last.
std::vector<const QWidget*>& FilteredWidgets()
{
    static std::vector<const QWidget*> widgets;
    return widgets;
}

struct WidgetPeerFiltering
{
    explicit WidgetPeerFiltering(const QWidget* w) { FilteredWidgets().push_back(w); }
    ~WidgetPeerFiltering() { FilteredWidgets().pop_back(); }
    WidgetPeerFiltering(const WidgetPeerFiltering&) = delete;
    WidgetPeerFiltering& operator=(const WidgetPeerFiltering&) = delete;
};

} // namespace

bool CWidgetPeer::IsFiltering(const QWidget* widget)
{
    const std::vector<const QWidget*>& widgets = FilteredWidgets();
    return std::find(widgets.begin(), widgets.end(), widget) != widgets.end();
}

bool CWidgetPeer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_widget || !m_wnd)
        return false;
    const WidgetPeerFiltering filtering(m_widget);
    // Nothing of this object is touched after a handler once the window may
    // be gone: every branch returns what it computed before.
    switch (event->type()) {
    case QEvent::Paint:
        return Send(WM_PAINT, 0, 0);
    case QEvent::Resize:
        return OnResize();
    case QEvent::Show:
        ApplyMinMaxInfo();
        return false;
    case QEvent::Close: {
        event->ignore();
        Send(WM_CLOSE, 0, 0);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        const bool press = event->type() == QEvent::MouseButtonPress;
        const bool dbl = event->type() == QEvent::MouseButtonDblClick;
        UINT message = 0;
        if (e->button() == Qt::LeftButton)
            message = press ? WM_LBUTTONDOWN : dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONUP;
        else if (e->button() == Qt::RightButton)
            message = press ? WM_RBUTTONDOWN : dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONUP;
        else if (e->button() == Qt::MiddleButton)
            message = press ? WM_MBUTTONDOWN : WM_MBUTTONUP;
        if (!message)
            return false;
        const QPoint pos = e->position().toPoint();
        auto life = m_wnd->LifeToken();
        if (press || dbl)
            NotifyParentOfPress(message, pos);
        if (life.expired() || !m_wnd)
            return true;
        const bool taken = Send(message, MouseKeys(e->buttons(), e->modifiers()), PointParam(pos));
        if (life.expired())
            return true;
        if (message == WM_RBUTTONUP && !taken) {
            const QPoint g = e->globalPosition().toPoint();
            return Send(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_wnd), PointParam(g));
        }
        return taken;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        auto life = m_wnd->LifeToken();
        const bool cursorTaken
            = Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_wnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        (void)cursorTaken;
        if (life.expired() || !m_wnd)
            return true;
        return Send(WM_MOUSEMOVE, MouseKeys(e->buttons(), e->modifiers()), PointParam(e->position().toPoint()));
    }
    case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(event);
        const UINT keys = MouseKeys(e->buttons(), e->modifiers());
        return Send(WM_MOUSEWHEEL, MAKEWPARAM(keys, e->angleDelta().y()), PointParam(e->globalPosition().toPoint()));
    }
    case QEvent::FocusIn:
        Send(WM_SETFOCUS, 0, 0);
        return false;
    case QEvent::FocusOut:
        Send(WM_KILLFOCUS, 0, 0);
        return false;
    case QEvent::KeyPress: {
        auto* e = static_cast<QKeyEvent*>(event);
        auto life = m_wnd->LifeToken();
        if (Send(WM_KEYDOWN, VirtualKeyOf(e), e->isAutoRepeat() ? 1 : 0))
            return true;
        if (life.expired() || !m_wnd)
            return true;
        // Tab walks the dialog's controls before any control sees it as a
        // character: a field that refuses the character (a number field)
        // would otherwise keep the focus.
        const bool tab = (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
            && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        const QString text = e->text();
        if (text.isEmpty() || tab)
            return false;
        return Send(WM_CHAR, text.at(0).unicode(), 1);
    }
    default:
        return false;
    }
}

bool CWidgetPeer::OnResize()
{
    if (m_inResize)
        return false;
    auto life = m_wnd->LifeToken();
    if (m_widget->isWindow()) {
        CRect r = WindowRect();
        const CRect asked = r;
        m_inResize = true;
        Send(WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&r));
        if (life.expired())
            return false;
        m_inResize = false;
        if (r.Width() != asked.Width() || r.Height() != asked.Height()) {
            m_inResize = true;
            m_widget->resize(r.Width(), r.Height());
            m_inResize = false;
        }
        // Qt reports no end of a resizing drag: the window hears of it once
        // the size has been quiet a moment.
        if (!m_resizeQuiet) {
            m_resizeQuiet = new QTimer(this);
            m_resizeQuiet->setSingleShot(true);
            m_resizeQuiet->setInterval(300);
            connect(m_resizeQuiet, &QTimer::timeout, this, [this] { Send(WM_CAPTURECHANGED, 0, 0); });
        }
        m_resizeQuiet->start();
    }
    const UINT kind = m_widget->isMaximized() ? SIZE_MAXIMIZED
        : m_widget->isMinimized()             ? SIZE_MINIMIZED
                                              : SIZE_RESTORED;
    Send(WM_SIZE, kind, MAKELPARAM(m_widget->width(), m_widget->height()));
    return false;
}

void CWidgetPeer::ApplyMinMaxInfo()
{
    if (!m_wnd || !m_widget || !m_widget->isWindow())
        return;
    MINMAXINFO info;
    info.ptMinTrackSize = CPoint(m_widget->minimumWidth(), m_widget->minimumHeight());
    info.ptMaxTrackSize = CPoint(std::min(m_widget->maximumWidth(), 32767), std::min(m_widget->maximumHeight(), 32767));
    const MINMAXINFO asked = info;
    Send(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    if (!m_widget)
        return;
    if (info.ptMinTrackSize != asked.ptMinTrackSize)
        m_widget->setMinimumSize(info.ptMinTrackSize.x, info.ptMinTrackSize.y);
    if (info.ptMaxTrackSize != asked.ptMaxTrackSize)
        m_widget->setMaximumSize(info.ptMaxTrackSize.x, info.ptMaxTrackSize.y);
}

// ---- state ----

void CWidgetPeer::SetText(const CString& text)
{
    QWidget* w = m_widget;
    if (!w)
        return;
    const QString t = ToQt(text);
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(t);
    else if (auto* l = qobject_cast<QLineEdit*>(w))
        l->setText(t);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(t);
    else if (auto* lab = qobject_cast<QLabel*>(w))
        lab->setText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(t);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable())
            c->setEditText(t);
        else
            c->setCurrentIndex(c->findText(t));
    } else
        w->setWindowTitle(t);
}

CString CWidgetPeer::GetText() const
{
    QWidget* w = m_widget;
    if (!w)
        return CString();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return FromQt(b->text());
    if (auto* l = qobject_cast<QLineEdit*>(w))
        return FromQt(l->text());
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return FromQt(p->toPlainText());
    if (auto* lab = qobject_cast<QLabel*>(w))
        return FromQt(lab->text());
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return FromQt(g->title());
    if (auto* c = qobject_cast<QComboBox*>(w))
        return FromQt(c->currentText());
    return FromQt(w->windowTitle());
}

void CWidgetPeer::Show(int command)
{
    if (!m_widget)
        return;
    switch (command) {
    case SW_HIDE:
        m_widget->hide();
        break;
    case SW_SHOWMAXIMIZED:
        m_widget->showMaximized();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
        m_widget->showMinimized();
        break;
    case SW_RESTORE:
        m_widget->showNormal();
        break;
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
        m_widget->setAttribute(Qt::WA_ShowWithoutActivating, true);
        m_widget->show();
        m_widget->setAttribute(Qt::WA_ShowWithoutActivating, false);
        break;
    default:
        m_widget->show();
        // Shown as the platform shows a window: on top and active, so that
        // a window shown again after stepping aside takes the keys.
        if (m_widget->isWindow() && QGuiApplication::platformName() != QLatin1String("offscreen")) {
            m_widget->raise();
            m_widget->activateWindow();
        }
        break;
    }
}

bool CWidgetPeer::IsVisible() const { return m_widget && m_widget->isVisible(); }

void CWidgetPeer::Enable(bool on)
{
    if (m_widget)
        m_widget->setEnabled(on);
}

void CWidgetPeer::Invalidate(const CRect* rect, bool)
{
    if (!m_widget)
        return;
    if (rect)
        m_widget->update(QRect(rect->left, rect->top, rect->Width(), rect->Height()));
    else
        m_widget->update();
}

void CWidgetPeer::Update()
{
    if (m_widget && m_widget->isVisible())
        m_widget->repaint();
}

void CWidgetPeer::SetRedraw(bool on)
{
    if (!m_widget)
        return;
    m_widget->setUpdatesEnabled(on);
    if (on)
        m_widget->update();
}

void CWidgetPeer::Move(const CRect& rect, bool)
{
    if (!m_widget)
        return;
    if (m_widget->isWindow()) {
        // The rectangle is the window's with its frame, as WindowRect gives
        // it; Qt places the client area.
        const QMargins m = FrameMarginsOf(m_widget);
        m_widget->setGeometry(rect.left + m.left(), rect.top + m.top(),
            std::max(0, rect.Width() - m.left() - m.right()), std::max(0, rect.Height() - m.top() - m.bottom()));
    } else {
        m_widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    }
}

CRect CWidgetPeer::WindowRect() const
{
    if (!m_widget)
        return CRect();
    if (m_widget->isWindow()) {
        const QRect g = m_widget->geometry().marginsAdded(FrameMarginsOf(m_widget));
        return CRect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
    }
    const QPoint topLeft = m_widget->mapToGlobal(QPoint(0, 0));
    return CRect(topLeft.x(), topLeft.y(), topLeft.x() + m_widget->width(), topLeft.y() + m_widget->height());
}

CRect CWidgetPeer::NormalRect() const
{
    if (!m_widget || !m_widget->isWindow() || !m_widget->isMinimized())
        return WindowRect();
    const QRect g = m_widget->normalGeometry();
    return CRect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
}

void CWidgetPeer::SetTopMost(bool on)
{
    if (!m_widget || !m_widget->isWindow())
        return;
    // Changing the window flags hides a shown window; show it again.
    const bool shown = m_widget->isVisible();
    m_widget->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown)
        m_widget->show();
}

CRect CWidgetPeer::ClientRect() const
{
    return m_widget ? CRect(0, 0, m_widget->width(), m_widget->height()) : CRect();
}

CPoint CWidgetPeer::ClientToScreen(const CPoint& p) const
{
    if (!m_widget)
        return p;
    const QPoint g = m_widget->mapToGlobal(QPoint(p.x, p.y));
    return CPoint(g.x(), g.y());
}

CPoint CWidgetPeer::ScreenToClient(const CPoint& p) const
{
    if (!m_widget)
        return p;
    const QPoint l = m_widget->mapFromGlobal(QPoint(p.x, p.y));
    return CPoint(l.x(), l.y());
}

void CWidgetPeer::SetFocus()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

bool CWidgetPeer::HasFocus() const { return m_widget && m_widget->hasFocus(); }

void CWidgetPeer::StyleChanged(DWORD oldStyle, DWORD newStyle)
{
    if (!m_widget)
        return;
    if ((oldStyle ^ newStyle) & WS_TABSTOP)
        m_widget->setFocusPolicy((newStyle & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    if ((oldStyle ^ newStyle) & ES_READONLY)
        if (auto* l = qobject_cast<QLineEdit*>(m_widget.data()))
            l->setReadOnly((newStyle & ES_READONLY) != 0);
}

void CWidgetPeer::ValueChanged()
{
    auto* bar = qobject_cast<QProgressBar*>(m_widget.data());
    auto* ctrl = dynamic_cast<CProgressCtrl*>(m_wnd);
    if (!bar || !ctrl)
        return;
    int lower = 0, upper = 0;
    ctrl->GetRange(lower, upper);
    bar->setRange(std::min(lower, upper), std::max(lower, upper));
    bar->setValue(ctrl->GetPos());
}
