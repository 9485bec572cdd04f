#include "dialogs/countermeasure/PreviewPaging.h"

#include "framework/WinUser.h"

#include <algorithm>
#include <cstdlib>

int TruncNudged(double value) { return int(value + (value >= 0 ? 1e-13 : -1e-13)); }

void CPreviewPaging::SetPageCount(int count)
{
    m_count = std::max(count, 0);
    m_page = 1;
}

bool CPreviewPaging::Next()
{
    if (!CanNext())
        return false;
    ++m_page;
    return true;
}

bool CPreviewPaging::Prev()
{
    if (m_page < 2)
        return false;
    --m_page;
    return true;
}

bool CPreviewPaging::GoTo(int page)
{
    if (page < 1 || page > m_count || page == m_page)
        return false;
    m_page = page;
    return true;
}

bool CPreviewPaging::ZoomIn()
{
    if (m_zoom > 1)
        return false;
    ++m_zoom;
    ClampScroll();
    return true;
}

bool CPreviewPaging::ZoomOut()
{
    if (m_zoom < 1)
        return false;
    --m_zoom;
    ClampScroll();
    return true;
}

void CPreviewPaging::CycleZoom()
{
    m_zoom = (m_zoom + 1) % 3;
    ClampScroll();
}

int CPreviewPaging::ScrollMax() const { return TruncNudged((Zoom() - 1.0) * 4.0); }

void CPreviewPaging::Scroll(bool horizontal, UINT code, UINT thumb)
{
    int& pos = horizontal ? m_hpos : m_vpos;
    switch (code) {
    case SB_LINEUP:
        pos -= 1;
        break;
    case SB_LINEDOWN:
        pos += 1;
        break;
    case SB_PAGEUP:
        pos -= 2;
        break;
    case SB_PAGEDOWN:
        pos += 2;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        pos = int(thumb);
        break;
    default:
        return;
    }
    ClampScroll();
}

void CPreviewPaging::SetScroll(int hpos, int vpos)
{
    m_hpos = hpos;
    m_vpos = vpos;
    ClampScroll();
}

void CPreviewPaging::ClampScroll()
{
    m_hpos = std::clamp(m_hpos, 0, ScrollMax());
    m_vpos = std::clamp(m_vpos, 0, ScrollMax());
}

CPreviewPaging::Mapping CPreviewPaging::MapPage(const CSize& paper, const CRect& area) const
{
    const double z = Zoom();
    const int W = TruncNudged(paper.cx / z);
    const int H = TruncNudged(paper.cy / z);
    const int w = std::max(area.Width(), 1);
    const int h = std::max(area.Height(), 1);
    // One pixel is a whole number of page units.
    const int kx = std::max(W / w, 1);
    const int ky = std::max(std::abs(H) / h, 1);
    int ex = 0, ey = 0, ox = 0, oy = 0, l = 0, t = 0;
    if (ky >= kx) {
        ex = w * ky;
        ey = std::abs(H);
        ox = (ex - W) / 2;
        l = area.left * ky;
        t = area.top * ky;
    } else {
        ex = W;
        ey = h * kx;
        oy = (ey - std::abs(H)) / 2;
        l = area.left * kx;
        t = area.top * kx;
    }
    Mapping m;
    if (m_zoom == 0)
        m.windowOrg = CPoint(-ox - l - kMargin, oy + t + kMargin);
    else
        m.windowOrg = CPoint(-ox - l + (W / 4) * m_hpos - kMargin, oy + t + (H / 4) * m_vpos + kMargin);
    m.windowExt = CSize(ex + 2 * kMargin, ey + 2 * kMargin);
    m.viewportExt = CSize(w, -h);
    return m;
}
