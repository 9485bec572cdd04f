/*
 * Reads and sets the state of a Qt button on behalf of its window. The methods that need the
 * widget look it up through CWidgetPeer on each call, so CButton stores no check or pressed state
 * of its own. With no button widget the state reads as 0 and setting it does nothing.
 */
#include "framework/ui/controls/Button.h"

#include "framework/ui/WidgetPeer.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>

namespace {
// Null when there is no widget and also when it is of another class, such as a QGroupBox.
QAbstractButton* ButtonOf(const CWnd* wnd) { return qobject_cast<QAbstractButton*>(CWidgetPeer::WidgetOf(wnd)); }
} // namespace

int CButton::GetCheck() const
{
    QAbstractButton* b = ButtonOf(this);
    if (!b)
        return BST_UNCHECKED;
    if (auto* c = qobject_cast<QCheckBox*>(b); c && c->checkState() == Qt::PartiallyChecked)
        return BST_INDETERMINATE;
    return b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check)
{
    QAbstractButton* b = ButtonOf(this);
    if (!b)
        return;
    // Only a QCheckBox has the third state; on another button BST_INDETERMINATE falls through and
    // leaves it unchecked.
    if (auto* c = qobject_cast<QCheckBox*>(b); c && check == BST_INDETERMINATE) {
        c->setTristate(true);
        c->setCheckState(Qt::PartiallyChecked);
        return;
    }
    // Unchecking the checked member of an exclusive group needs the group
    // off for the moment, as a radio can be turned off by the program.
    QButtonGroup* group = check == BST_CHECKED ? nullptr : b->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive)
        group->setExclusive(false);
    b->setChecked(check == BST_CHECKED);
    if (exclusive)
        group->setExclusive(true);
}

UINT CButton::GetState() const
{
    QAbstractButton* b = ButtonOf(this);
    // The check value takes the low two bits, so the flags add to it: checked, pressed and focused
    // gives 1 + 4 + 8 = 13.
    UINT state = UINT(GetCheck());
    if (b && b->isDown())
        state |= 0x4; // BST_PUSHED
    if (b && b->hasFocus())
        state |= 0x8; // BST_FOCUS
    return state;
}

void CButton::SetState(BOOL highlight)
{
    if (QAbstractButton* b = ButtonOf(this))
        b->setDown(highlight != FALSE);
}

void CButton::SetButtonStyle(UINT style, BOOL redraw)
{
    // Replaces the low 16 bits alone, so the general window styles above them survive.
    ModifyStyle(0xFFFF, style & 0xFFFF);
    if (auto* p = qobject_cast<QPushButton*>(ButtonOf(this)))
        p->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    if (redraw)
        Invalidate();
}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}
