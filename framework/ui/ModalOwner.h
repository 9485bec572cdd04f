#pragma once
// CModalOwner: the window a modal window opens over. While the modal window
// runs it has the activation; when it ends, the window system gives the
// activation back to the window it belonged to, and the keys typed next go
// there. Not every window system does (one without a window manager leaves
// no window active): the owner then takes the activation back itself, so
// that its accelerator keys work again without a click into it first.
#include <QPointer>

class QWidget;

class CModalOwner
{
public:
    // The owner's window when it is the active one now; none otherwise.
    explicit CModalOwner(QWidget* owner);
    // Activates the owner's window when no window of the program is active.
    ~CModalOwner();
    CModalOwner(const CModalOwner&) = delete;
    CModalOwner& operator=(const CModalOwner&) = delete;

private:
    QPointer<QWidget> m_window;
};
