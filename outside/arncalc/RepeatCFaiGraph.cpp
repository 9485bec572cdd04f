/*
 * Draws strength lines on axes of tanφ (across) and C (up). SetClientArea runs first, since it
 * fixes the plot rectangle and the axis maxima; PaintFrame and PaintData then place everything
 * through ToDevice, which keeps the axes and the lines in one scale. Both paint methods put the
 * caller's pen back, but PaintFrame leaves its text alignment and background mode set.
 */
#include "outside/arncalc/RepeatCFaiGraph.h"

#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/Helpers.h"

#include <cmath>

namespace arn {

void CRepeatCFaiGraph::SetClientArea(CDC*, const CRect& frame, double tanMax, double cMax)
{
    m_frame = frame;
    // A tenth more room than the largest values; never an empty scale.
    m_tanMax = isvalids(tanMax) && tanMax > 0 ? tanMax * 1.1 : 1.0;
    // The fallback of 1 keeps the scale above zero, because ToDevice divides by it.
    m_cMax = isvalids(cMax) && cMax > 0 ? cMax * 1.1 : 1.0;
    const double w = frame.right - frame.left, h = frame.bottom - frame.top;
    m_left = frame.left + 0.14 * w;
    m_right = frame.right - 0.06 * w;
    m_top = frame.top + 0.08 * h;
    m_bottom = frame.bottom - 0.14 * h;
}

// Interpolates linearly from the plot's bottom left corner and does not clip. With a frame from 0
// to 1000 high and cMax 10, m_cMax is 11, m_top 80 and m_bottom 860, so C = 5.5 falls at 860 - 780
// * 0.5 = 470.
CPoint CRepeatCFaiGraph::ToDevice(double tanPhi, double c) const
{
    return CPoint(int(std::lround(m_left + (m_right - m_left) * tanPhi / m_tanMax)),
        int(std::lround(m_bottom + (m_top - m_bottom) * c / m_cMax)));
}

void CRepeatCFaiGraph::PaintFrame(CDC* dc) const
{
    if (!dc)
        return;
    // Width 0 gives a pen one pixel wide whatever the mapping mode.
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CPen* old = dc->SelectObject(&pen);
    dc->SetBkMode(TRANSPARENT);
    dc->MoveTo(ToDevice(0, m_cMax));
    dc->LineTo(ToDevice(0, 0));
    dc->LineTo(ToDevice(m_tanMax, 0));
    CString text;
    for (int i = 0; i <= 5; ++i) {
        const CPoint x = ToDevice(m_tanMax * i / 5, 0), y = ToDevice(0, m_cMax * i / 5);
        dc->SetTextAlign(TA_CENTER | TA_TOP);
        text.Format(CString(u"%.2f"), m_tanMax * i / 5);
        dc->TextOut(x.x, x.y, text);
        dc->SetTextAlign(TA_RIGHT | TA_BASELINE);
        text.Format(CString(u"%.1f"), m_cMax * i / 5);
        dc->TextOut(y.x, y.y, text);
    }
    const CPoint xName = ToDevice(m_tanMax / 2, 0);
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    dc->TextOut(xName.x, xName.y + int(std::lround((m_bottom - m_top) * 0.07)), CString(u"tanφ"));
    const CPoint yName = ToDevice(0, m_cMax);
    dc->SetTextAlign(TA_LEFT | TA_BOTTOM);
    dc->TextOut(yName.x, yName.y, CString(u"C"));
    dc->SelectObject(old);
}

void CRepeatCFaiGraph::PaintData(CDC* dc, const CArcCase* arcCase) const
{
    const CRepMesh* mesh = arcCase ? arcCase->GetResultMesh() : nullptr;
    if (!dc || !mesh)
        return;
    CPen line(PS_SOLID, 0, RGB(0, 90, 200));
    CPen* old = dc->SelectObject(&line);
    // Needs both intercepts: (0, C0) on the C axis and (tanφ0, 0) on the tanφ axis. A circle
    // lacking either draws nothing.
    auto draw = [&](const CRepMeshPoint& p) {
        if (!p.IsComputed() || !isvalids(p.c0) || !isvalids(p.tanPhi0))
            return;
        dc->MoveTo(ToDevice(0, p.c0));
        dc->LineTo(ToDevice(p.tanPhi0, 0));
    };
    for (int i = 0; i < mesh->GetSize(); ++i)
        draw(*mesh->GetAt(i));
    // Drawn after all the others so that the bold line lies on top of them.
    if (const CRepMeshPoint* chosen = mesh->GetSelected()) {
        CPen bold(PS_SOLID, 3, RGB(220, 0, 0));
        dc->SelectObject(&bold);
        draw(*chosen);
        // The bold pen is destroyed at the end of this block, so it must leave the device context
        // first.
        dc->SelectObject(&line);
    }
    dc->SelectObject(old);
}

} // namespace arn
