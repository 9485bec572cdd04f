/*
 * Keeps the top depth of the visible window and paints the log for it inside the dialog. Scroll
 * turns bar codes into positions, ScrollTo limits and stores them, and Redraw invalidates the area
 * so that the dialog's paint event can call Paint. Attach comes first, because the other methods
 * work through the dialog and bar it stores.
 */
#include "dialogs/liquefaction/BoringLogArea.h"

#include "framework/Bitmap.h"
#include "framework/GdiObject.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/controls/ScrollBar.h"
#include "framework/ui/dialog/Dialog.h"
#include "liquefaction/BoringDrawInfo.h"
#include "stage/SpreadHelpers.h"

#include <algorithm>

void MarkSelectedRows(tagBORINGDRAWINFO& info, CSpread7& grid)
{
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    SprGetSelRange(&grid, c1, r1, c2, r2);
    info.markMode = 1;
    // Grid rows count from 1 and the marks from 0: rows 3 to 5 become 2 to 4.
    info.markFirst = int(r1) - 1;
    info.markLast = int(r2) - 1;
}

void CBoringLogArea::Attach(CDialog* dialog, int areaId, CScrollBar* bar)
{
    m_dialog = dialog;
    m_areaId = areaId;
    m_bar = bar;
    m_position = 0;
    if (!bar)
        return;
    bar->SetScrollRange(0, kMaxPosition);
    SCROLLINFO info {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_PAGE;
    info.nPage = kPage;
    bar->SetScrollInfo(&info);
    bar->SetScrollPos(0);
}

void CBoringLogArea::ScrollTo(int position)
{
    // Callers may overshoot: a line down from 97 asks for 102 and lands on 99.
    m_position = std::clamp(position, 0, kMaxPosition);
    if (m_bar)
        m_bar->SetScrollPos(m_position);
    Redraw();
}

void CBoringLogArea::Scroll(UINT code, UINT pos)
{
    switch (code) {
    case SB_LINEUP:
        ScrollTo(m_position - kLine);
        break;
    case SB_LINEDOWN:
        ScrollTo(m_position + kLine);
        break;
    case SB_PAGEUP:
        ScrollTo(m_position - kPage);
        break;
    case SB_PAGEDOWN:
        ScrollTo(m_position + kPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        ScrollTo(int(pos));
        break;
    default:
        break;
    }
}

CRect CBoringLogArea::Rect() const
{
    CRect rect;
    if (CWnd* area = m_dialog ? m_dialog->GetDlgItem(m_areaId) : nullptr) {
        area->GetWindowRect(&rect);
        // GetWindowRect answers in screen coordinates, while invalidating and painting use the
        // dialog's client coordinates.
        m_dialog->ScreenToClient(&rect);
    }
    return rect;
}

void CBoringLogArea::Redraw() const
{
    if (!m_dialog)
        return;
    const CRect rect = Rect();
    m_dialog->InvalidateRect(&rect, FALSE);
    // Asks for the paint now instead of waiting for the message loop, so callers must have stored
    // their new data first.
    m_dialog->UpdateWindow();
}

void CBoringLogArea::Paint(const std::function<void(CDC*, const CRect&, tagBORINGDRAWINFO&)>& draw) const
{
    const CRect rect = Rect();
    if (!m_dialog || !m_dialog->Widget() || rect.IsRectEmpty())
        return;
    CPaintDC dc(m_dialog->Widget());
    CDC memDC;
    memDC.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&dc, rect.Width(), rect.Height()))
        return;
    CBitmap* old = memDC.SelectObject(&bitmap);
    CBrush white(RGB(255, 255, 255));
    const CRect area(0, 0, rect.Width(), rect.Height());
    memDC.FillRect(&area, &white);
    tagBORINGDRAWINFO info;
    // At position 10 the drawing covers depths 10 to 35.
    info.depthTop = m_position;
    info.depthBottom = m_position + kPage;
    draw(&memDC, area, info);
    dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memDC, 0, 0, SRCCOPY);
    // The bitmap is taken out of the DC before either is destroyed.
    memDC.SelectObject(old);
}
