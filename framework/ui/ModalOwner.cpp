#include "framework/ui/ModalOwner.h"

#include <QApplication>
#include <QWidget>

CModalOwner::CModalOwner(QWidget* owner)
{
    QWidget* window = owner ? owner->window() : nullptr;
    // A window the user had left for another program is not made active.
    if (window && window->isActiveWindow())
        m_window = window;
}

CModalOwner::~CModalOwner()
{
    if (m_window && m_window->isVisible() && !QApplication::activeWindow())
        m_window->activateWindow();
}
