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

bool CARNwinView::SectionRange(double& xmin, double& ymin, double& xmax, double& ymax) const
{
    const arn::CConditionList* cl = Cl();
    if (!cl)
        return false;
    if (cl->m_xMin > -1e32 && cl->m_xMax > cl->m_xMin && cl->m_yMin > -1e32 && cl->m_yMax > cl->m_yMin) {
        xmin = cl->m_xMin;
        xmax = cl->m_xMax;
        ymin = cl->m_yMin;
        ymax = cl->m_yMax;
        return true;
    }
    xmin = ymin = INFINITY;
    xmax = ymax = -INFINITY;
    for (int kind = 0; kind < arn::kShapeKinds; ++kind)
        for (int i = 0; i < cl->GetShapeSize(kind); ++i) {
            const arn::CShape& s = *cl->GetShape(kind, i);
            for (int k = 0; k < s.GetSize(); ++k) {
                const arn::CDPoint& p = *s.GetAt(k);
                if (!p.IsValidPoint())
                    continue;
                xmin = std::min(xmin, p.x);
                xmax = std::max(xmax, p.x);
                ymin = std::min(ymin, p.y);
                ymax = std::max(ymax, p.y);
            }
        }
    return xmin <= xmax;
}

void CARNwinView::FitToClient()
{
    CRect client;
    GetClientRect(&client);
    if (!SectionRange(m_xmin, m_ymin, m_xmax, m_ymax)) {
        m_xmin = 0;
        m_ymin = 0;
        m_xmax = 100;
        m_ymax = 50;
    }
    const double w = std::max(m_xmax - m_xmin, 1e-6), h = std::max(m_ymax - m_ymin, 1e-6);
    const double cw = std::max(client.Width() - 2 * int(m_margin.cx), 1);
    const double ch = std::max(client.Height() - 2 * int(m_margin.cy), 1);
    m_viewInf.m_ptLT = CPoint(0, 0);
    m_viewInf.m_ptRB = CPoint(client.Width(), client.Height());
    m_viewInf.m_scale = std::max(std::min(cw / w, ch / h), 1e-6);
    // The lower-left corner of the section sits inside the margins.
    m_viewInf.m_origin = arn::CDPoint(
        m_xmin - m_margin.cx / m_viewInf.m_scale, m_ymin + (client.Height() - m_margin.cy) / m_viewInf.m_scale);
}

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
    const CPoint t(p.x - int(client.Width() / m_dZoomFrameRatio), p.y - int(client.Height() / m_dZoomFrameRatio));
    const bool wasZoomed = m_viewInf.m_bZoomed;
    const CSize oldTotal = GetTotalSize();
    double fx = 0, fy = 0;
    arn::CDPoint corner;
    m_viewInf.m_ptScroll = CPoint(0, 0);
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
    const int larger = 2 * std::max(total.cx, total.cy);
    m_bZoomInEnabled = (larger < 0 || larger > 32000) ? FALSE : TRUE;
}

void CARNwinView::OnZoomOut()
{
    m_bZoomInEnabled = TRUE;
    m_viewInf.m_bZoomed = false;
    m_margin = CSize(30, 30);
    CRect client;
    GetClientRect(&client);
    FitToClient();
    SetScrollSizes(MM_TEXT, CSize(client.Width(), client.Height()));
    ScrollToPosition(CPoint(0, 0));
    Invalidate();
}

void CARNwinView::DrawGrid(CDC* dc)
{
    const arn::CConditionList* cl = Cl();
    if (!cl)
        return;
    const int mode = cl->m_gridMode;
    const double pitch = cl->m_gridPitch, label = cl->m_numPitch;
    if (mode == 0 || pitch <= 0 || label <= 0)
        return;
    const double xmin = m_xmin, xmax = m_xmax, ymin = m_ymin, ymax = m_ymax;
    const bool print = m_viewInf.m_bPrintMode;
    const int oldBk = dc->SetBkMode(TRANSPARENT);
    const COLORREF color = print ? 0x404040 : 0xC8C8C8;
    CPen solid(PS_SOLID, 1, color), dotted(PS_DOT, 0, color);
    CPen* oldPen = dc->SelectObject(mode == 2 ? &dotted : &solid);
    const auto line = [&](double x1, double y1, double x2, double y2) {
        dc->MoveTo(m_viewInf.DPtoLP(x1, y1));
        dc->LineTo(m_viewInf.DPtoLP(x2, y2));
    };
    for (double x = arn::RoundValuePerAny(xmin, pitch) - pitch; x <= xmax; x += pitch)
        if (x >= xmin)
            line(x, ymin, x, mode == 2 ? ymax : ymin - 0.5);
    for (double y = arn::RoundValuePerAny(ymin, pitch) - pitch; y <= ymax; y += pitch)
        if (y >= ymin)
            line(xmin, y, mode == 2 ? xmax : xmin - 0.5, y);
    CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
    if (mode == 2) {
        const CPoint lt = m_viewInf.DPtoLP(xmin, ymax), rb = m_viewInf.DPtoLP(xmax, ymin);
        dc->Rectangle(lt.x, lt.y, rb.x + 1, rb.y + 1);
    } else {
        line(xmax, ymin, xmin, ymin);
        dc->LineTo(m_viewInf.DPtoLP(xmin, ymax));
    }
    const int m = m_viewInf.GetFontMultiple();
    CFont xFont, yFont;
    xFont.CreateFont(12 * m, 6 * m, print ? 2700 : 900, 0, 400, 0, 0, 0, 128, 0, 0, 0, 0, CString(u"MS Gothic"));
    yFont.CreateFont(12 * m, 6 * m, 0, 0, 400, 0, 0, 0, 128, 0, 0, 0, 0, CString(u"MS Gothic"));
    const UINT oldAlign = dc->SetTextAlign(TA_RIGHT);
    const int d = print ? -6 * m : 6 * m;
    CFont* oldFont = dc->SelectObject(&xFont);
    for (double x = arn::RoundValuePerAny(xmin, label) - label; x < xmax + 0.5; x += label) {
        if (x < xmin)
            continue;
        const CPoint at = m_viewInf.DPtoLP(x, ymin - 0.5);
        CString text;
        text.Format(u"%4.0lf", x);
        dc->TextOut(at.x - std::abs(d), at.y, text);
    }
    dc->SelectObject(&yFont);
    for (double y = arn::RoundValuePerAny(ymin, label) - label; y < ymax + 0.5; y += label) {
        if (y < ymin)
            continue;
        const CPoint at = m_viewInf.DPtoLP(xmin - 0.5, y);
        CString text;
        text.Format(u"%4.0lf", y);
        dc->TextOut(at.x, at.y - d, text);
    }
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    dc->SetBkMode(oldBk);
}
