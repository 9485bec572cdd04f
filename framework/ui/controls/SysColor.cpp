#include "framework/ui/controls/SysColor.h"

#include <QApplication>
#include <QCursor>
#include <QPalette>
#include <QWidget>

COLORREF GetSysColor(int index)
{
    const QPalette pal = QApplication::palette();
    QColor c;
    switch (index) {
    case COLOR_WINDOW:
        c = pal.color(QPalette::Base);
        break;
    case COLOR_WINDOWTEXT:
        c = pal.color(QPalette::Text);
        break;
    case COLOR_HIGHLIGHT:
        c = pal.color(QPalette::Highlight);
        break;
    case COLOR_HIGHLIGHTTEXT:
        c = pal.color(QPalette::HighlightedText);
        break;
    case COLOR_BTNFACE:
        c = pal.color(QPalette::Button);
        break;
    case COLOR_BTNSHADOW:
        c = pal.color(QPalette::Dark);
        break;
    case COLOR_GRAYTEXT:
        c = pal.color(QPalette::Disabled, QPalette::Text);
        break;
    case COLOR_BTNTEXT:
        c = pal.color(QPalette::ButtonText);
        break;
    case COLOR_3DDKSHADOW:
        c = pal.color(QPalette::Shadow);
        break;
    case COLOR_3DLIGHT:
        c = pal.color(QPalette::Midlight);
        break;
    case COLOR_BTNHIGHLIGHT:
        c = pal.color(QPalette::Light);
        break;
    default:
        c = pal.color(QPalette::Window);
        break;
    }
    return RGB(c.red(), c.green(), c.blue());
}

namespace {

// The shapes stand behind the handles; a handle is the address of one.
const Qt::CursorShape kShapes[]
    = {Qt::ArrowCursor, Qt::IBeamCursor, Qt::WaitCursor, Qt::CrossCursor, Qt::PointingHandCursor};
HCURSOR g_current = &kShapes[0];

} // namespace

HCURSOR LoadStandardCursor(uintptr_t id)
{
    switch (id) {
    case IDC_IBEAM:
        return &kShapes[1];
    case IDC_WAIT:
        return &kShapes[2];
    case IDC_CROSS:
        return &kShapes[3];
    case IDC_HAND:
        return &kShapes[4];
    default:
        return &kShapes[0];
    }
}

HCURSOR SetCursor(HCURSOR cursor)
{
    const HCURSOR old = g_current;
    if (!cursor)
        return old;
    g_current = cursor;
    const Qt::CursorShape shape = *static_cast<const Qt::CursorShape*>(cursor);
    if (QWidget* w = QApplication::widgetAt(QCursor::pos()))
        w->setCursor(shape);
    return old;
}

void InstallWaitCursor()
{
    CWaitCursor::SetHandler([](bool busy) {
        if (!QApplication::instance())
            return;
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}
