/*
 * Lets QComboBox open its list, then moves the list's window to the box's lower edge, or above the
 * box when it would run off the screen.
 */
#include "framework/ui/controls/DropDownList.h"

#include <QAbstractItemView>
#include <QScreen>

#include <algorithm>

CDropDownList::CDropDownList(QWidget* parent)
    : QComboBox(parent)
{
}

void CDropDownList::showPopup()
{
    QComboBox::showPopup();
    QWidget* popup = view() ? view()->window() : nullptr;
    if (!popup || popup == window())
        return;
    const QPoint below = mapToGlobal(QPoint(0, height()));
    const int height = popup->height();
    int top = below.y();
    if (const QScreen* s = screen()) {
        const QRect room = s->availableGeometry();
        const int aboveTop = mapToGlobal(QPoint(0, 0)).y() - height;
        // bottom() is the last row inside, hence the + 1; a list that fits on neither side is
        // shifted up, at most to the room's top.
        if (top + height > room.bottom() + 1)
            top = aboveTop >= room.top() ? aboveTop : std::max(room.top(), room.bottom() + 1 - height);
    }
    popup->move(below.x(), top);
}
