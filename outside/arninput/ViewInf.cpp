/*
 * Maps a section in metres, y upwards, to device points, y downwards, and draws the site grid
 * through that mapping. A fit sets the scale and the origin from the client corners, so these have
 * to be set first; the conversions then use all of them together with the scroll position, which a
 * fit leaves as it was. The grid puts back the drawing tools and text settings it changes.
 */
#include "outside/arninput/ViewInf.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace arn {

void ViewInf::CalcScale(double left, double top, double right, double bottom)
{
    const double w = std::max(right - left, 1e-6), h = std::max(top - bottom, 1e-6);
    const double cw = m_ptRB.x - m_ptLT.x, ch = m_ptRB.y - m_ptLT.y;
    const double usableW = cw * (1 - 2 * m_marginRate), usableH = ch * (1 - 2 * m_marginRate);
    // The tighter direction decides: a client of 1000 by 500 at margin rate 0.075 leaves 850 by
    // 425, and a section of 100 m by 20 m gives 8.5 and 21.25, so 8.5 is taken. The lower limit
    // keeps the scale above 0, as LPtoDP divides by it.
    m_scale = std::max(std::min(usableW / w, usableH / h), 1e-6);
    // Centre the rectangle in the client.
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    m_origin = CDPoint(cx - cw / 2 / m_scale, cy + ch / 2 / m_scale);
}

bool ViewInf::CalcScale(const CConditionList& cl)
{
    double l, b, r, t;
    if (!cl.GetSiteRange(l, b, r, t))
        return false;
    // GetSiteRange gives the bottom second and the top last; the fit takes them the other way
    // round.
    CalcScale(l, t, r, b);
    return true;
}

void ViewInf::DispGrid(CDC* dc, const CConditionList& cl, double xmin, double ymin, double xmax, double ymax) const
{
    const int mode = cl.m_gridMode;
    const double pitchX = cl.m_gridPitchX, pitchY = cl.m_gridPitchY;
    const double labelX = cl.m_numPitchX, labelY = cl.m_numPitchY;
    if (!dc || mode == 0 || !(pitchX > 0) || !(pitchY > 0) || !(labelX > 0) || !(labelY > 0) || !(xmax > xmin)
        || !(ymax > ymin))
        return;
    const bool print = m_bPrintMode;
    const int oldBk = dc->SetBkMode(TRANSPARENT);
    const COLORREF color = print ? 0x404040 : 0xC8C8C8;
    CPen solid(PS_SOLID, 1, color), dotted(PS_DOT, 0, color);
    CPen* oldPen = dc->SelectObject(mode == 2 ? &dotted : &solid);
    const auto line = [&](double x1, double y1, double x2, double y2) {
        dc->MoveTo(DPtoLP(x1, y1));
        dc->LineTo(DPtoLP(x2, y2));
    };
    // Starts one pitch before the rounded value and skips what lies left of xmin, so the first
    // line is kept even where the rounding went up.
    for (double x = RoundValuePerAny(xmin, pitchX) - pitchX; x <= xmax; x += pitchX)
        if (x >= xmin)
            line(x, ymin, x, mode == 2 ? ymax : ymin - 0.5);
    for (double y = RoundValuePerAny(ymin, pitchY) - pitchY; y <= ymax; y += pitchY)
        if (y >= ymin)
            line(xmin, y, mode == 2 ? xmax : xmin - 0.5, y);
    CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
    if (mode == 2) {
        const CPoint lt = DPtoLP(xmin, ymax), rb = DPtoLP(xmax, ymin);
        // Rectangle leaves out its right and bottom edges, so 1 is added to bring the frame onto
        // xmax and ymin.
        dc->Rectangle(lt.x, lt.y, rb.x + 1, rb.y + 1);
    } else {
        line(xmax, ymin, xmin, ymin);
        dc->LineTo(DPtoLP(xmin, ymax));
    }
    const int m = GetFontMultiple();
    // House style of the section figures (the liquefaction tool's follow
    // it too): the x numbers stand upright, each centred below its tick.
    CFont yFont;
    yFont.CreateFont(12 * m, 6 * m, 0, 0, 400, 0, 0, 0, 128, 0, 0, 0, 0, CString(u"MS Gothic"));
    const int d = 6 * m;
    CFont* oldFont = dc->SelectObject(&yFont);
    const UINT oldAlign = dc->SetTextAlign(TA_CENTER | TA_TOP);
    // The numbers keep clear of the marks the section puts on its points
    // (the squares on the terrain's points while the input is shown): a
    // distance moves down below a mark it would cover, a height to its
    // left.
    const std::vector<CRect> marks = cl.MarkBoxes(*this);
    const int gap = std::max(1, m);
    const auto coveredMark = [&](const CRect& box) {
        const auto it = std::find_if(marks.begin(), marks.end(), [&](const CRect& mark) {
            CRect clear(box);
            clear.InflateRect(gap, gap);
            return CRect().IntersectRect(clear, mark);
        });
        return it == marks.end() ? nullptr : &*it;
    };
    for (double x = RoundValuePerAny(xmin, labelX) - labelX; x < xmax + 0.5; x += labelX) {
        if (x < xmin)
            continue;
        CPoint at = DPtoLP(x, ymin - 0.5);
        CString text;
        text.Format(u"%.0lf", x);
        const CSize size = dc->GetTextExtent(text);
        // Each pass moves the number below one mark. With a gap of 1 and a mark ending at 120 it
        // starts at 121, and its widened box touches the mark without overlapping. As it only
        // moves down, it can't meet that mark again, so one pass per mark is enough.
        for (size_t pass = 0; pass < marks.size(); ++pass) {
            const CRect* mark = coveredMark(CRect(at.x - size.cx / 2, at.y, at.x + (size.cx + 1) / 2, at.y + size.cy));
            if (!mark)
                break;
            at.y = mark->bottom + gap;
        }
        dc->TextOut(at.x, at.y, text);
    }
    dc->SetTextAlign(TA_RIGHT);
    for (double y = RoundValuePerAny(ymin, labelY) - labelY; y < ymax + 0.5; y += labelY) {
        if (y < ymin)
            continue;
        CPoint at = DPtoLP(xmin - 0.5, y);
        // Up by half the font height, which centres the number on its tick.
        at.y -= d;
        CString text;
        text.Format(u"%4.0lf", y);
        const CSize size = dc->GetTextExtent(text);
        for (size_t pass = 0; pass < marks.size(); ++pass) {
            const CRect* mark = coveredMark(CRect(at.x - size.cx, at.y, at.x, at.y + size.cy));
            if (!mark)
                break;
            at.x = mark->left - gap;
        }
        dc->TextOut(at.x, at.y, text);
    }
    dc->SetTextAlign(oldAlign);
    // The font and the pens are locals, so they must be out of the context before the method ends
    // and destroys them.
    dc->SelectObject(oldFont);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    dc->SetBkMode(oldBk);
}

void ViewInf::DispGrid(CDC* dc, const CConditionList& cl) const
{
    double xmin, ymin, xmax, ymax;
    if (cl.GetSiteRange(xmin, ymin, xmax, ymax))
        DispGrid(dc, cl, xmin, ymin, xmax, ymax);
}

CPoint ViewInf::DPtoLP(double x, double y) const
{
    return CPoint(int(std::lround(m_ptLT.x + (x - m_origin.x) * m_scale)) - m_ptScroll.x,
        int(std::lround(m_ptLT.y + (m_origin.y - y) * m_scale)) - m_ptScroll.y);
}

CDPoint ViewInf::LPtoDP(const CPoint& p) const
{
    return CDPoint(
        m_origin.x + (p.x + m_ptScroll.x - m_ptLT.x) / m_scale, m_origin.y - (p.y + m_ptScroll.y - m_ptLT.y) / m_scale);
}

// Rounded on its own, so it can differ by 1 from the distance between two converted points: at
// scale 10, x 0.04 and 0.16 go to 0 and 2, but 0.12 m goes to 1.
int ViewInf::LengthToLP(double metres) const { return int(std::lround(metres * m_scale)); }

} // namespace arn
