// The case view's zoom (the frame a click fills the window with, the fit
// to the window) and its coordinate grid with the scale labels.
#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "view/ARNwinView.h"

#include <algorithm>
#include <cmath>

// The result is false when there is no condition list or the list gives no range, and the caller
// then has to supply limits of its own.
bool CARNwinView::SectionRange(double& xmin, double& ymin, double& xmax, double& ymax) const
{
    const arn::CConditionList* cl = Cl();
    return cl && cl->GetSiteRange(xmin, ymin, xmax, ymax);
}

// It sets the section limits, scale and origin from the client size and the current m_margin, so a
// caller that wants other margins must set them first.
void CARNwinView::FitToClient()
{
    CRect client;
    GetClientRect(&client);
    // Without a section range the view falls back to an area 100 wide and 50 high, so the scale
    // below still has something to work on.
    if (!SectionRange(m_xmin, m_ymin, m_xmax, m_ymax)) {
        m_xmin = 0;
        m_ymin = 0;
        m_xmax = 100;
        m_ymax = 50;
    }
    // The lower bounds keep the divisions valid for a section of no width or height and for a
    // window smaller than its margins.
    const double w = std::max(m_xmax - m_xmin, 1e-6), h = std::max(m_ymax - m_ymin, 1e-6);
    const double cw = std::max(client.Width() - 2 * int(m_margin.cx), 1);
    const double ch = std::max(client.Height() - 2 * int(m_margin.cy), 1);
    m_viewInf.m_ptLT = CPoint(0, 0);
    m_viewInf.m_ptRB = CPoint(client.Width(), client.Height());
    // The smaller ratio lets both directions fit. A section of 100 by 50 in a client of 860 by 360
    // with margins of 30 gives min(800/100, 300/50) = 6. With its lower-left corner at (0, 0) the
    // origin, which is the window's upper-left corner, becomes (-5, 55).
    m_viewInf.m_scale = std::max(std::min(cw / w, ch / h), 1e-6);
    // The lower-left corner of the section sits inside the margins.
    m_viewInf.m_origin = arn::CDPoint(
        m_xmin - m_margin.cx / m_viewInf.m_scale, m_ymin + (client.Height() - m_margin.cy) / m_viewInf.m_scale);
}

// This only arms the zoom; the scale changes in ZoomAtPoint. With a ratio of 4 the frame reaches a
// quarter of the client to each side of the point, so it covers half the window.
void CARNwinView::OnZoomIn()
{
    m_bZoomFrame = TRUE;
    m_dZoomFrameRatio = 4.0;
    m_rcZoomFrame = CRect(0, 0, 0, 0);
    SetFocus();
}

void CARNwinView::ZoomAtPoint(CPoint point)
{
    CRect client;
    GetClientRect(&client);
    const CPoint scroll = GetDeviceScrollPosition();
    CPoint p(point.x + scroll.x, point.y + scroll.y);
    // t is the frame's upper-left corner in scrolled device coordinates. In a client 800 wide with
    // ratio 4 it lies 200 left of the point, and doubling the scale makes the 400 wide frame fill
    // the window.
    const CPoint t(p.x - int(client.Width() / m_dZoomFrameRatio), p.y - int(client.Height() / m_dZoomFrameRatio));
    const bool wasZoomed = m_viewInf.m_bZoomed;
    // The old total has to be read before SetScrollSizes replaces it, because the frame corner is
    // kept as a fraction of it.
    const CSize oldTotal = GetTotalSize();
    double fx = 0, fy = 0;
    arn::CDPoint corner;
    m_viewInf.m_ptScroll = CPoint(0, 0);
    // In a zoomed view the corner is remembered as a fraction of the scroll area, which grows in
    // proportion. From the fitted view the margins change their share of the area, so the corner
    // is remembered in section coordinates instead, read while the fitted scale and origin are
    // still in force.
    if (wasZoomed) {
        fx = oldTotal.cx ? double(t.x) / oldTotal.cx : 0;
        fy = oldTotal.cy ? double(t.y) / oldTotal.cy : 0;
    } else {
        FitToClient();
        corner = m_viewInf.LPtoDP(t);
    }
    m_bZoomFrame = FALSE;
    m_viewInf.m_scale *= m_dZoomFrameRatio / 2;
    m_viewInf.m_bZoomed = true;
    const double scale = m_viewInf.m_scale;
    // The scroll area is one and a half times the section, and the margins share the extra half. A
    // section 100 wide at scale 12 takes 1200, so the total is 1800 and each side margin 300.
    const CSize total(int((m_xmax - m_xmin) * scale * 1.5), int((m_ymax - m_ymin) * scale * 1.5));
    m_margin = CSize((total.cx - int((m_xmax - m_xmin) * scale)) / 2, (total.cy - int((m_ymax - m_ymin) * scale)) / 2);
    SetScrollSizes(MM_TEXT, total);
    m_viewInf.m_ptLT = CPoint(0, 0);
    m_viewInf.m_origin = arn::CDPoint(m_xmin - m_margin.cx / scale, m_ymax + m_margin.cy / scale);
    CPoint target;
    if (wasZoomed)
        target = CPoint(int(fx * total.cx), int(fy * total.cy));
    else
        target = m_viewInf.DPtoLP(corner);
    ScrollToPosition(target);
    Invalidate();
    // The next zoom would double the area again, so zooming in is turned off once the doubled
    // larger side passes 32000: a side of 15000 still allows it, one of 17000 does not.
    const int larger = 2 * std::max(total.cx, total.cy);
    m_bZoomInEnabled = (larger < 0 || larger > 32000) ? FALSE : TRUE;
}

void CARNwinView::OnZoomOut()
{
    m_bZoomInEnabled = TRUE;
    m_viewInf.m_bZoomed = false;
    // The margins of the zoomed view were cut to its scroll area, so they are put back before
    // FitToClient reads them.
    m_margin = CSize(30, 30);
    CRect client;
    GetClientRect(&client);
    FitToClient();
    SetScrollSizes(MM_TEXT, CSize(client.Width(), client.Height()));
    ScrollToPosition(CPoint(0, 0));
    Invalidate();
}

// The grid covers the limits last stored by FitToClient.
void CARNwinView::DrawGrid(CDC* dc)
{
    if (const arn::CConditionList* cl = Cl())
        m_viewInf.DispGrid(dc, *cl, m_xmin, m_ymin, m_xmax, m_ymax);
}
