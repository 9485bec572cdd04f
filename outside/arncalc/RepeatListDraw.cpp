// The repeated-arc figure of the case view: the centre grid of the setting
// in use with its pass points, over it the result of the arc case, and the
// mouse input of a centre range.
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/ViewInf.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace arn {

namespace {

// Paints the repeated-arc figure in layers and turns clicks and moves into a centre range or a
// line. Draw lays down the setting's grid, then the lines, and only with a result mesh the
// contours, values and circles, so the selected circle ends up on top. The mouse methods share
// m_bInput, m_bFirstCorner, m_corner, m_band and m_bandTo: a click fixes m_corner, a move draws a
// band from it and remembers its end. The next move or accepted click draws that same band again
// to erase it, so m_band must be true exactly while one is on screen.
void Line(CDC* dc, const ViewInf& view, double x0, double y0, double x1, double y1)
{
    dc->MoveTo(view.DPtoLP(x0, y0));
    dc->LineTo(view.DPtoLP(x1, y1));
}

// The far ends are at +5, not +4, because a GDI line leaves out its last pixel; both strokes so
// reach 4 pixels either side of the point.
void Cross(CDC* dc, const ViewInf& view, const CDPoint& p)
{
    if (!p.IsValidPoint())
        return;
    const CPoint c = view.DPtoLP(p);
    dc->MoveTo(c.x - 4, c.y - 4);
    dc->LineTo(c.x + 5, c.y + 5);
    dc->MoveTo(c.x - 4, c.y + 4);
    dc->LineTo(c.x + 5, c.y - 5);
}

void Grid(CDC* dc, const ViewInf& view, const CArcSetRadius& s)
{
    if (s.WhatKind() == CArcSetRadius::kPass2) {
        // The circles' centres lie on the bisector of the two pass points.
        for (const CDPoint& p : s.m_pass)
            Cross(dc, view, p);
        if (s.m_pass[0].IsValidPoint() && s.m_pass[1].IsValidPoint())
            Line(dc, view, s.m_pass[0].x, s.m_pass[0].y, s.m_pass[1].x, s.m_pass[1].y);
        return;
    }
    const double x0 = s.m_x0, x1 = s.m_x1, y0 = s.m_y0, y1 = s.m_y1;
    const std::vector<CPoint> frame {
        view.DPtoLP(x0, y0), view.DPtoLP(x1, y0), view.DPtoLP(x1, y1), view.DPtoLP(x0, y1), view.DPtoLP(x0, y0)};
    dc->Polyline(frame.data(), int(frame.size()));
    // Only the inner lines are drawn, as the frame already shows the outer ones: with m_nx = 5
    // over 0 to 40 they fall at 10, 20 and 30. With one or two centres across the loop does not
    // run, so m_nx - 1 is never zero as a divisor.
    for (int i = 1; i + 1 < s.m_nx; ++i) {
        const double x = x0 + (x1 - x0) * i / (s.m_nx - 1);
        Line(dc, view, x, y0, x, y1);
    }
    for (int i = 1; i + 1 < s.m_ny; ++i) {
        const double y = y0 + (y1 - y0) * i / (s.m_ny - 1);
        Line(dc, view, x0, y, x1, y);
    }
    if (s.WhatKind() == CArcSetRadius::kPass1)
        Cross(dc, view, s.m_pass[0]);
    if (s.WhatKind() == CArcSetRadius::kLine) {
        Cross(dc, view, s.m_pass[0]);
        Cross(dc, view, s.m_pass[1]);
    }
}

void Circle(CDC* dc, const ViewInf& view, const CRepMeshPoint& p, bool radii)
{
    const auto obj = p.GetDrawObj();
    if (!obj)
        return;
    // The arc as a polyline of short chords: the device's arc direction
    // depends on the mapping, the chords do not.
    const CArc* a = obj->GetFirstArc();
    if (!a)
        return;
    const double t0 = std::atan2(a->start.y - a->center.y, a->start.x - a->center.x);
    // The arc is taken counter-clockwise from start to end, but atan2 jumps from π to -π. An arc
    // from 170° to -169° gets its end moved to 191°, a sweep of 21°; without the added turn it
    // would be traced backwards the long way round.
    double t1 = std::atan2(a->end.y - a->center.y, a->end.x - a->center.x);
    if (t1 < t0)
        t1 += 2 * M_PI;
    // Chords of about 2°: the 21° sweep gives 10. At least 2 are kept for a tiny arc, so pts
    // always has a front and a back for the radii below.
    const int n = std::clamp(int((t1 - t0) / (M_PI / 90)), 2, 360);
    std::vector<CPoint> pts;
    for (int k = 0; k <= n; ++k) {
        const double t = t0 + (t1 - t0) * k / n;
        pts.push_back(view.DPtoLP(a->center.x + a->r * std::cos(t), a->center.y + a->r * std::sin(t)));
    }
    dc->Polyline(pts.data(), int(pts.size()));
    if (!radii)
        return;
    const CPoint centre = view.DPtoLP(p.xc, p.yc);
    dc->MoveTo(centre);
    dc->LineTo(pts.front());
    dc->MoveTo(centre);
    dc->LineTo(pts.back());
}

constexpr COLORREF kRangeColor = RGB(0, 128, 255);
// A click this close to a line's last point (pixels) ends its input.
constexpr int kEndTolerance = 3;
constexpr COLORREF kLeastColor = RGB(255, 0, 128);

void DrawRange(CDC* dc, const ViewInf& view, const CDPoint& a, const CDPoint& b)
{
    const CPoint p = view.DPtoLP(a), q = view.DPtoLP(b);
    // The corners are sorted in device pixels because the mapping may turn an axis round. GDI
    // leaves out the right and bottom edge, hence the + 1, which puts the outline on the corner
    // pixels themselves.
    dc->Rectangle(std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x) + 1, std::max(p.y, q.y) + 1);
}

void DrawLines(CDC* dc, const ViewInf& view, const std::vector<const CArcNotLine*>& lines, COLORREF color)
{
    if (lines.empty())
        return;
    CPen pen(PS_SOLID, 2, color);
    CPen* oldPen = dc->SelectObject(&pen);
    const COLORREF oldText = dc->SetTextColor(color);
    const int oldBk = dc->SetBkMode(TRANSPARENT);
    const UINT oldAlign = dc->SetTextAlign(TA_LEFT | TA_BOTTOM);
    // Points that are not valid are skipped and their neighbours joined directly. A line with one
    // usable point shows as a small dot, so the first click of an input is visible, and the name
    // stands at the first usable point.
    for (const CArcNotLine* line : lines) {
        std::vector<CPoint> pts;
        for (int i = 0; i < line->GetShape().GetSize(); ++i)
            if (const CDPoint* p = line->GetShape().GetAt(i); p->IsValidPoint())
                pts.push_back(view.DPtoLP(*p));
        if (pts.size() >= 2)
            dc->Polyline(pts.data(), int(pts.size()));
        else if (pts.size() == 1)
            dc->Ellipse(pts[0].x - 2, pts[0].y - 2, pts[0].x + 3, pts[0].y + 3);
        if (!pts.empty())
            dc->TextOut(pts[0].x, pts[0].y, line->GetName());
    }
    dc->SetTextAlign(oldAlign);
    dc->SetBkMode(oldBk);
    dc->SetTextColor(oldText);
    dc->SelectObject(oldPen);
}

// With R2_NOTXORPEN a second drawing over the same pixels restores what was there. Drawing and
// erasing are therefore the same call, but erasing needs the very same end points and the same
// mapping.
void Band(CDC* dc, const ViewInf& view, const CDPoint& a, const CDPoint& b)
{
    const int rop = dc->SetROP2(R2_NOTXORPEN);
    Line(dc, view, a.x, a.y, b.x, b.y);
    dc->SetROP2(rop);
}

} // namespace

void CRepeatList::Draw(
    CDC* dc, const ViewInf& view, const CArcCase* arcCase, const CCase* c, const CConditionList*, int, bool radii) const
{
    // The centre ranges, lines and results are those of the cases over
    // repeated arcs: a case on a designated slip face shows none of them
    // (the input screen, where everything is edited, shows the site's).
    if (!dc || (c && !c->IsRepeatCaseSetting() && !c->m_bInputScreen))
        return;
    // Every pen below is local to its block, so this one must be selected back before the block
    // ends; otherwise the device would hold a destroyed pen.
    CPen* oldPen = dc->GetCurrentPen();
    if (const CArcSetRadius* set = GetActiveArcset(arcCase)) {
        CPen pen(PS_DOT, 1, kRangeColor);
        dc->SelectObject(&pen);
        Grid(dc, view, *set);
        dc->SelectObject(oldPen);
    }
    // The lines the arc case uses, and the line under input.
    for (const int kind : {3, 1}) {
        std::vector<const CArcNotLine*> shown;
        for (const CArcNotLine* line : ActiveLines(kind, arcCase))
            shown.push_back(line);
        // A line being entered may not be among those the arc case uses, so it is added to stay
        // visible while it grows. The search keeps it from being drawn twice when the case does
        // use it. The cast holds because kinds 1 and 3 are both arrays of CArcNotLine.
        const auto* current = m_bInput && m_nCurKind == kind
            ? static_cast<const CArcNotLine*>(GetSettingObjectPtr(kind, m_nCurIndex))
            : nullptr;
        if (current && std::find(shown.begin(), shown.end(), current) == shown.end())
            shown.push_back(current);
        DrawLines(dc, view, shown, GetLineColor(kind));
    }
    CRepMesh* mesh = arcCase ? arcCase->GetResultMesh() : nullptr;
    if (!mesh)
        return;
    const CRepeateKey& key = arcCase->GetKey();
    // Decides for the rest of the method whether Pr or Fs is contoured, written beside the centres
    // and used to pick the circle shown when none is selected.
    const bool pr = key.m_nResultKind == CRepeateKey::kResultGreatestPr;
    if (key.m_bContour) {
        if (pr)
            CRepMesh::DrawContourLines(dc, view, mesh->MakePrContour(key));
        else
            mesh->DrawContour(dc, view);
    }
    if (key.m_bCentreValue) {
        // The value of every centre's representative circle beside it, away
        // from the slope.
        const int oldBk = dc->SetBkMode(TRANSPARENT);
        const UINT oldAlign = dc->SetTextAlign((mesh->IsContourRightup() ? TA_RIGHT : TA_LEFT) | TA_BOTTOM);
        for (int iy = 0; iy < mesh->GetSizeY(); ++iy)
            for (int ix = 0; ix < mesh->GetSizeX(); ++ix)
                if (const CRepMeshPoint* p = mesh->GetPoint(ix, iy)) {
                    // Centres without a valid value for the key's state stay blank. Fs is written
                    // with three decimals (1.2 as 1.200), Pr with two (35.5 as 35.50).
                    const double v = pr ? p->pr[key.State()] : p->fs[key.State()];
                    if (!isvalids(v))
                        continue;
                    const CPoint at = view.DPtoLP(p->xc, p->yc);
                    dc->TextOut(at.x, at.y, CString(QString::number(v, 'f', pr ? 2 : 3)));
                }
        dc->SetTextAlign(oldAlign);
        dc->SetBkMode(oldBk);
    }
    if (key.m_nDrawMode != CRepeateKey::kDrawSelected) {
        CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
        dc->SelectObject(&pen);
        for (const CRepMeshPoint& p : mesh->m_points)
            if (p.disp && p.IsComputed())
                Circle(dc, view, p, radii);
        dc->SelectObject(oldPen);
    }
    if (const CRepMeshPoint* sel = mesh->GetSelected()) {
        CPen pen(PS_SOLID, 3, RGB(255, 0, 255));
        dc->SelectObject(&pen);
        Circle(dc, view, *sel, radii);
        dc->SelectObject(oldPen);
    } else if (const int least = pr ? mesh->GetMaxPrIndex(key.State()) : mesh->GetMinIndex(key.State()); least >= 0) {
        // Nothing chosen yet: the circle of least Fs (greatest Pr).
        const CRepMeshPoint& m = *mesh->GetAt(least);
        CPen pen(PS_SOLID, 2, kLeastColor);
        dc->SelectObject(&pen);
        CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
        // The whole circle is drawn here, not just its arc. Model y runs upwards, so the top left
        // corner takes yc + r: centre (10, 20) with r = 5 gives (5, 25) and (15, 15). The hollow
        // brush keeps the figure beneath visible.
        const CPoint lt = view.DPtoLP(m.xc - m.r, m.yc + m.r), rb = view.DPtoLP(m.xc + m.r, m.yc - m.r);
        dc->Ellipse(lt.x, lt.y, rb.x, rb.y);
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
    }
}

// Adds p to the current line or ends the input. m_corner serves here as the line's last point,
// from which OnMouseMove stretches the band.
void CRepeatList::LineInput(CDC* dc, const ViewInf* view, const CDPoint& p)
{
    auto* line = static_cast<CArcNotLine*>(GetSettingObjectPtr(m_nCurKind, m_nCurIndex));
    if (!line) {
        m_bInput = false;
        return;
    }
    // The old band has to go before m_corner moves to the new point, since its start could not be
    // found again afterwards.
    if (dc && view && m_band)
        Band(dc, *view, m_corner, m_bandTo);
    m_band = false;
    CShape& shape = line->GetShape();
    const CDPoint* last = shape.GetSize() > 0 ? shape.GetAt(shape.GetSize() - 1) : nullptr;
    // The exact comparison also works without a view; with one, the test is made in pixels and so
    // does not depend on the zoom. An offset of (3, 3) pixels ends the input, (4, 0) adds a point.
    // The ending click itself is not added.
    bool same = last && last->x == p.x && last->y == p.y;
    if (last && view && !same) {
        const CPoint a = view->DPtoLP(*last), b = view->DPtoLP(p);
        same = std::abs(a.x - b.x) <= kEndTolerance && std::abs(a.y - b.y) <= kEndTolerance;
    }
    if (same) {
        m_bInput = false;
        m_bFirstCorner = false;
        return;
    }
    shape.Add(p.x, p.y);
    m_corner = p;
    m_bFirstCorner = true;
}

int CRepeatList::OnLButtonDown(CDC* dc, const ViewInf* view, const CDPoint& p)
{
    if (m_bInput && (m_nCurKind == 1 || m_nCurKind == 3)) {
        if (p.IsValidPoint())
            LineInput(dc, view, p);
        return m_bInput ? kInputGoesOn : kInputDone;
    }
    CArcSetRadius* set = GetActiveArcset();
    // A click that cannot be used changes nothing and is reported as kInputGoesOn, even when no
    // input is running.
    if (!m_bInput || !set || !p.IsValidPoint())
        return kInputGoesOn;
    if (!m_bFirstCorner) {
        m_corner = p;
        m_bFirstCorner = true;
        m_band = false;
        return kInputGoesOn;
    }
    // A range without width (or height) would put every centre of a row
    // (or column) on one spot: the first corner waits for another second.
    const bool flatX = p.x == m_corner.x, flatY = p.y == m_corner.y;
    // A flat side is accepted where a single centre lies across it: with m_nx = 1 and m_ny = 5 a
    // vertical segment will do. Refusal leaves the corner and the band as they are, so the next
    // move can still erase the band.
    if ((flatX && flatY) || (flatX && set->m_nx > 1) || (flatY && set->m_ny > 1))
        return kInputRefused;
    if (dc && view && m_band) {
        const int rop = dc->SetROP2(R2_NOTXORPEN);
        CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
        // Erases up to m_bandTo, where the band was last drawn, and not up to p, which may differ.
        DrawRange(dc, *view, m_corner, m_bandTo);
        dc->SelectObject(oldBrush);
        dc->SetROP2(rop);
    }
    // The clicks may come in any order: (30, 10) and (5, 40) are stored as x 5 to 30 and y 10 to
    // 40.
    set->m_x0 = std::min(m_corner.x, p.x);
    set->m_x1 = std::max(m_corner.x, p.x);
    set->m_y0 = std::min(m_corner.y, p.y);
    set->m_y1 = std::max(m_corner.y, p.y);
    m_bFirstCorner = false;
    m_band = false;
    m_bInput = false;
    return kInputDone;
}

// Makes the same tests as the second click in OnLButtonDown without changing anything; a change to
// the refusal rule has to be made in both places.
bool CRepeatList::ClosesRange(const CDPoint& p) const
{
    const CArcSetRadius* set = GetActiveArcset();
    if (!m_bInput || m_nCurKind == 1 || m_nCurKind == 3 || !set || !m_bFirstCorner || !p.IsValidPoint())
        return false;
    const bool flatX = p.x == m_corner.x, flatY = p.y == m_corner.y;
    return !((flatX && flatY) || (flatX && set->m_nx > 1) || (flatY && set->m_ny > 1));
}

// Points already added to a line stay in it. There is no device here, so a band on screen is only
// forgotten, not erased.
void CRepeatList::EndInput()
{
    m_bInput = false;
    m_bFirstCorner = false;
    m_band = false;
}

void CRepeatList::OnMouseMove(CDC* dc, const ViewInf* view, const CDPoint& p)
{
    if (!m_bInput || !m_bFirstCorner || !dc || !view || !p.IsValidPoint())
        return;
    if (m_nCurKind == 1 || m_nCurKind == 3) {
        if (m_band)
            Band(dc, *view, m_corner, m_bandTo);
        Band(dc, *view, m_corner, p);
        m_band = true;
        m_bandTo = p;
        return;
    }
    const int rop = dc->SetROP2(R2_NOTXORPEN);
    CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
    // The old band is erased before the new one is drawn. On the first move after the corner
    // m_band is still false, and erasing would leave a stray rectangle instead.
    if (m_band)
        DrawRange(dc, *view, m_corner, m_bandTo);
    DrawRange(dc, *view, m_corner, p);
    m_band = true;
    m_bandTo = p;
    dc->SelectObject(oldBrush);
    dc->SetROP2(rop);
}

} // namespace arn
