/*
 * Answers the window system's colour and cursor calls from Qt's palette and cursor classes. Cursor
 * handles are addresses of QCursor objects in one shared deque: the load functions hand them out,
 * and SetCursor reads the object through them and remembers the latest in g_current.
 * InstallWaitCursor connects the separate wait cursor to Qt's override cursor.
 */
#include "framework/ui/controls/SysColor.h"

#include <QApplication>
#include <QCursor>
#include <QPalette>
#include <QPixmap>

#include <deque>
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
    // COLOR_3DFACE has the same number, 15, so this case serves both, as COLOR_BTNHIGHLIGHT below
    // serves COLOR_3DHILIGHT.
    case COLOR_BTNFACE:
        c = pal.color(QPalette::Button);
        break;
    case COLOR_BTNSHADOW:
        c = pal.color(QPalette::Dark);
        break;
    case COLOR_GRAYTEXT:
        // The only colour taken from the Disabled group; the others come from the palette's
        // current group.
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

// The cursors stand behind the handles; a handle is the address of one. The
// five standard shapes come first, images loaded by the program follow.
std::deque<QCursor>& Cursors()
{
    // A deque, because adding at its end leaves the existing elements where they are; in a vector,
    // growth would move them and break the handles given out. The order of the first five is fixed
    // by the indexes in LoadStandardCursor.
    static std::deque<QCursor> cursors {
        QCursor(Qt::ArrowCursor),
        QCursor(Qt::IBeamCursor),
        QCursor(Qt::WaitCursor),
        QCursor(Qt::CrossCursor),
        QCursor(Qt::PointingHandCursor),
    };
    return cursors;
}
// Null until the first SetCursor; GetCursor then answers with the arrow.
HCURSOR g_current = nullptr;

} // namespace

HCURSOR LoadStandardCursor(uintptr_t id)
{
    switch (id) {
    case IDC_IBEAM:
        return &Cursors()[1];
    case IDC_WAIT:
        return &Cursors()[2];
    case IDC_CROSS:
        return &Cursors()[3];
    case IDC_HAND:
        return &Cursors()[4];
    default:
        return &Cursors()[0];
    }
}

HCURSOR LoadImageCursor(const QString& resource, int hotX, int hotY)
{
    const QPixmap picture(resource);
    if (picture.isNull())
        return LoadStandardCursor(IDC_ARROW);
    Cursors().emplace_back(picture, hotX, hotY);
    return &Cursors().back();
}

QPoint CursorHotSpot(HCURSOR cursor) { return cursor ? static_cast<const QCursor*>(cursor)->hotSpot() : QPoint(); }

HCURSOR GetCursor() { return g_current ? g_current : LoadStandardCursor(IDC_ARROW); }

HCURSOR SetCursor(HCURSOR cursor)
{
    const HCURSOR old = GetCursor();
    // Null changes nothing and serves as a query for the current cursor.
    if (!cursor)
        return old;
    g_current = cursor;
    // widgetAt gives null when the pointer is over no widget of this program; the cursor is then
    // remembered but shown nowhere.
    if (QWidget* w = QApplication::widgetAt(QCursor::pos()))
        w->setCursor(*static_cast<const QCursor*>(cursor));
    return old;
}

BOOL GetCursorPos(CPoint* point)
{
    if (!point)
        return FALSE;
    const QPoint p = QCursor::pos();
    *point = CPoint(p.x(), p.y());
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    QCursor::setPos(x, y);
    return TRUE;
}

void InstallWaitCursor()
{
    CWaitCursor::SetHandler([](bool busy) {
        // The wait cursor may be used before the application object exists or after it is gone,
        // when there is no cursor to override.
        if (!QApplication::instance())
            return;
        // Qt stacks override cursors, so each busy call needs its own end: after two starts and
        // one end the wait cursor still shows.
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}
