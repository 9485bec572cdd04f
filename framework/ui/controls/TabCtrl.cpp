/*
 * Carries out tab-control calls on the QTabBar behind the window. Changes made in code run with
 * the bar's signals blocked, so inserting, deleting or selecting a tab doesn't send out
 * currentChanged as a click would. Without a bar the methods return their failure value or do
 * nothing.
 */
#include "framework/ui/controls/TabCtrl.h"

#include "framework/ui/WidgetPeer.h"

#include <QSignalBlocker>
#include <QTabBar>

namespace {
QTabBar* BarOf(const CWnd* wnd) { return qobject_cast<QTabBar*>(CWidgetPeer::WidgetOf(wnd)); }
} // namespace

int CTabCtrl::InsertItem(int index, const CString& text)
{
    QTabBar* t = BarOf(this);
    if (!t)
        return -1;
    QSignalBlocker block(t);
    // An index out of range appends the tab, so the returned index can differ from the one passed.
    return t->insertTab(index, text);
}

BOOL CTabCtrl::DeleteItem(int index)
{
    QTabBar* t = BarOf(this);
    if (!t || index < 0 || index >= t->count())
        return FALSE;
    QSignalBlocker block(t);
    t->removeTab(index);
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems()
{
    QTabBar* t = BarOf(this);
    if (!t)
        return FALSE;
    QSignalBlocker block(t);
    while (t->count() > 0)
        t->removeTab(0);
    return TRUE;
}

int CTabCtrl::GetItemCount() const
{
    QTabBar* t = BarOf(this);
    return t ? t->count() : 0;
}

int CTabCtrl::GetCurSel() const
{
    QTabBar* t = BarOf(this);
    return t ? t->currentIndex() : -1;
}

int CTabCtrl::SetCurSel(int index)
{
    QTabBar* t = BarOf(this);
    if (!t || index < 0 || index >= t->count())
        return -1;
    // Read before the change; it is -1 as well when no tab was selected.
    const int old = t->currentIndex();
    QSignalBlocker block(t);
    t->setCurrentIndex(index);
    return old;
}

BOOL CTabCtrl::GetItemRect(int index, CRect* rect) const
{
    QTabBar* t = BarOf(this);
    if (!t || !rect || index < 0 || index >= t->count())
        return FALSE;
    // QRect's right and bottom are the last pixels inside, CRect's lie one past them: a tab at 0,
    // 80 wide, has right() 79 and gets 80.
    const QRect r = t->tabRect(index);
    *rect = CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    return TRUE;
}

void CTabCtrl::AdjustRect(BOOL larger, CRect* rect) const
{
    QTabBar* t = BarOf(this);
    if (!t || !rect)
        return;
    const int h = t->sizeHint().height();
    // Only the top moves: with tabs 25 high, a top of 0 becomes 25, and larger turns 25 back into
    // 0.
    rect->top += larger ? -h : h;
}
