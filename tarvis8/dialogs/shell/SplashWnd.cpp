/*
 * Puts up a frameless picture and takes it down again at the first key or mouse press. The enabled
 * flag, the window and the press filter live in one static state that the static methods share.
 * Showing does nothing until the splash has been enabled; it then installs an application-wide
 * event filter, which turns Qt presses into Windows messages and hands them to
 * PreTranslateAppMessage. That method hides the window and reports the press as used up.
 */
#include "dialogs/shell/SplashWnd.h"

#include "framework/ui/WidgetPeer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace {
// While the splash shows, the program's key and mouse-button presses reach
// it first.
class PressFilter : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A press of any mouse button becomes WM_LBUTTONDOWN, as the receiver treats the button
        // messages alike. Returning true keeps Qt from delivering the press further.
        MSG msg {};
        switch (event->type()) {
        case QEvent::KeyPress:
            msg.message = WM_KEYDOWN;
            break;
        case QEvent::MouseButtonPress:
            msg.message = WM_LBUTTONDOWN;
            break;
        default:
            return false;
        }
        return CSplashWnd::PreTranslateAppMessage(&msg) != FALSE;
    }
};

struct SplashState
{
    BOOL enabled = FALSE;
    std::unique_ptr<CSplashWnd> window;
    std::unique_ptr<PressFilter> filter;
};
SplashState& State()
{
    static SplashState s;
    return s;
}
} // namespace

CSplashWnd::CSplashWnd() = default;

CSplashWnd::~CSplashWnd() = default;

void CSplashWnd::EnableSplashScreen(BOOL enable) { State().enabled = enable; }

BOOL CSplashWnd::IsEnabled() { return State().enabled; }

BOOL CSplashWnd::IsShown() { return State().window ? TRUE : FALSE; }

void CSplashWnd::ShowSplashScreen(CWnd* parent)
{
    if (!State().enabled || State().window)
        return;
    // The window enters the shared state only after CreateSplash succeeds, so a missing picture
    // leaves IsShown FALSE and no filter installed.
    auto splash = std::make_unique<CSplashWnd>();
    if (!splash->CreateSplash(parent))
        return;
    splash->UpdateWindow();
    State().window = std::move(splash);
    if (QCoreApplication* app = QCoreApplication::instance()) {
        State().filter = std::make_unique<PressFilter>();
        app->installEventFilter(State().filter.get());
    }
}

void CSplashWnd::HideSplashScreen()
{
    if (!State().window)
        return;
    State().window->DestroyWindow();
    State().window.reset();
    // The filter may be the caller: it goes once control is back.
    if (State().filter) {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeEventFilter(State().filter.get());
        // release() empties the pointer, so a later show can make a new filter while the old one
        // waits for deletion.
        State().filter.release()->deleteLater();
    }
}

BOOL CSplashWnd::PreTranslateAppMessage(const MSG* msg)
{
    if (!State().window || !msg)
        return FALSE;
    switch (msg->message) {
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        HideSplashScreen();
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CSplashWnd::CreateSplash(CWnd*)
{
    InstallWidgetPlatform();
    const QPixmap picture(QStringLiteral(":/tarvis8/%1.png").arg(kBitmap));
    if (picture.isNull())
        return FALSE;
    auto* label = new QLabel; // owned by this window's peer
    label->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    label->setPixmap(picture);
    label->resize(picture.size());
    CWidgetPeer::Attach(this, label, true, CWidgetPeer::State::FromWindow);
    // The label must have its size by now. A 400x300 picture on a 1920x1080 screen at the origin:
    // (959, 539) minus (199, 149) puts it at (760, 390).
    if (QScreen* screen = QGuiApplication::primaryScreen())
        label->move(screen->geometry().center() - label->rect().center());
    label->show();
    return TRUE;
}
