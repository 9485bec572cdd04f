#include "framework/Wnd.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <deque>
#include <set>

namespace {

struct Posted
{
    CWnd* target;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::deque<Posted>& Queue()
{
    static std::deque<Posted> q;
    return q;
}

std::set<const CWnd*>& Alive()
{
    static std::set<const CWnd*> s;
    return s;
}

CWnd*& MainWnd()
{
    static CWnd* w = nullptr;
    return w;
}

const QEvent::Type kPostedEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

bool DeliverOne()
{
    if (Queue().empty())
        return false;
    Posted p = Queue().front();
    Queue().pop_front();
    if (Alive().count(p.target))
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
            DeliverOne();
            return true;
        }
        return QObject::event(e);
    }
};

Waker* TheWaker()
{
    static Waker* w = nullptr;
    if (!w && QCoreApplication::instance()) {
        w = new Waker; // parented to the application, freed with it
        w->setParent(QCoreApplication::instance());
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { w = nullptr; });
    }
    return w;
}

} // namespace

CWnd::CWnd() { Alive().insert(this); }

CWnd::~CWnd()
{
    Alive().erase(this);
    if (MainWnd() == this)
        MainWnd() = nullptr;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) { return WindowProc(message, wParam, lParam); }

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    Queue().push_back(Posted {this, message, wParam, lParam});
    if (Waker* w = TheWaker())
        QCoreApplication::postEvent(w, new QEvent(kPostedEvent));
    return TRUE;
}

void CWnd::SetMessageHandler(UINT message, Handler handler) { m_handlers[message] = std::move(handler); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto it = m_handlers.find(message);
    if (it == m_handlers.end() || !it->second)
        return 0;
    return it->second(wParam, lParam);
}

void CWnd::SetWindowText(const CString& text) { m_text = text; }

CString CWnd::GetWindowText() const { return m_text; }

void CWnd::Invalidate(BOOL /*erase*/) { ++m_invalidated; }

CWnd* AfxGetMainWnd() { return MainWnd(); }
void AfxSetMainWnd(CWnd* wnd) { MainWnd() = wnd; }

void DispatchPostedMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    while (DeliverOne()) { }
}
