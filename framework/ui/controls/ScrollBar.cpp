/*
 * Translates between the window system's scroll model and QScrollBar's. Range, page and position
 * changes go through Apply, which stores the caller's own maximum and page as widget properties
 * because Qt's maximum is already reduced by the page. The getters read these properties back, and
 * signals are blocked during changes made in code.
 */
#include "framework/ui/controls/ScrollBar.h"

#include "framework/ui/WidgetPeer.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace {
QScrollBar* BarOf(const CWnd* wnd) { return qobject_cast<QScrollBar*>(CWidgetPeer::WidgetOf(wnd)); }

// The window system's range runs to nMax inclusive with the page inside it;
// Qt's maximum is the last position the page can start at.
void Apply(QScrollBar* bar, int minPos, int maxPos, int page, int pos)
{
    QSignalBlocker block(bar);
    // Range 0 to 99 with page 10 gives 90, so the last page shows 90 to 99. A page larger than the
    // range, such as 10 in 0 to 5, gives minPos and the bar can't move.
    const int last = page > 0 ? std::max(minPos, maxPos - page + 1) : maxPos;
    bar->setRange(minPos, last);
    bar->setPageStep(std::max(page, 1));
    // The range must be set first, since QScrollBar cuts a value to the range it has at that
    // moment.
    bar->setValue(std::clamp(pos, minPos, last));
    bar->setProperty("velkoMax", maxPos);
    bar->setProperty("velkoPage", page);
}
} // namespace

void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL)
{
    if (QScrollBar* b = BarOf(this))
        Apply(b, minPos, maxPos, b->property("velkoPage").toInt(), b->value());
}

void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const
{
    QScrollBar* b = BarOf(this);
    if (minPos)
        *minPos = b ? b->minimum() : 0;
    // Until Apply has run there is no stored maximum, and Qt's own is the answer.
    if (maxPos)
        *maxPos = b ? (b->property("velkoMax").isValid() ? b->property("velkoMax").toInt() : b->maximum()) : 0;
}

int CScrollBar::SetScrollPos(int pos, BOOL)
{
    QScrollBar* b = BarOf(this);
    if (!b)
        return 0;
    const int old = b->value();
    QSignalBlocker block(b);
    b->setValue(pos);
    return old;
}

int CScrollBar::GetScrollPos() const
{
    QScrollBar* b = BarOf(this);
    return b ? b->value() : 0;
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO info, BOOL)
{
    QScrollBar* b = BarOf(this);
    if (!b || !info)
        return FALSE;
    int minPos = b->minimum();
    int maxPos = 0, page = b->property("velkoPage").toInt();
    // Starting from b->maximum() instead would take the page off again at each call: 99, 90, 81.
    GetScrollRange(nullptr, &maxPos);
    int pos = b->value();
    if (info->fMask & SIF_RANGE) {
        minPos = info->nMin;
        maxPos = info->nMax;
    }
    if (info->fMask & SIF_PAGE)
        page = int(info->nPage);
    if (info->fMask & SIF_POS)
        pos = info->nPos;
    Apply(b, minPos, maxPos, page, pos);
    return TRUE;
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO info, UINT mask) const
{
    QScrollBar* b = BarOf(this);
    if (!b || !info)
        return FALSE;
    // The mask is only recorded; all the values below are filled in whatever it says.
    info->fMask = mask;
    info->nMin = b->minimum();
    GetScrollRange(nullptr, &info->nMax);
    info->nPage = UINT(b->property("velkoPage").toInt());
    info->nPos = b->value();
    info->nTrackPos = b->sliderPosition();
    return TRUE;
}
