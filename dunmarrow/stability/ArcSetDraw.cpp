// Drawing of the slip-circle search settings on the section.
#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "geometry/DrawSetM.h"
#include "geometry/ViewInfo.h"
#include "stability/ArcPack.h"
#include "stability/PrmArc.h"
#include "stability/SpBlock.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

COLORREF RangeColour(const CDrawSetM* set) { return set ? set->_meshColor : RGB(128, 128, 128); }

} // namespace

// Draws one of two pictures: the restriction polygon with the grid cells inside it, or the plain
// centre rectangle with its grid lines. The view must not be null; a view without a device context
// draws nothing.
void CArcSet::DrawGrid(CViewInfo* view, const CDrawSetM* set) const
{
    CDC* dc = view->_dc;
    if (!dc)
        return;
    CPen pen(PS_SOLID, 1, RangeColour(set));
    CPen* old = dc->SelectObject(&pen);
    // The same test as in CreateGridCenters and GridTextPoint; the three must agree, or the
    // drawing would show other centres than the search uses.
    if (bRestrict && polyRestrict.GetSize() >= 2) {
        CDPolyM outline;
        outline.Copy(&polyRestrict, true);
        // The outline is closed on a copy, so the stored polygon stays as it was entered.
        if (!(outline.GetStartPoint() == outline.GetEndPoint()))
            outline.AddNew(outline.GetStartPoint(), 0);
        view->PolyLineSimple(&outline);
        const int64_t nx = NodeCount(dCenterX1, dCenterX2, dCenterPitchX);
        const int64_t ny = NodeCount(dCenterY1, dCenterY2, dCenterPitchY);
        if (nx > 0 && ny > 0 && nx * ny <= kMaxCircles) {
            CSpBlock area;
            area.CDPolyM::Copy(&polyRestrict, true);
            // Nodes are clamped to the range's end as in CreateGridCenters: with 0 to 10 by 3,
            // node 4 is at 10, not 12.
            auto node = [&](int64_t i, int64_t j) {
                return CDPointM(std::min(dCenterX1 + i * dCenterPitchX, dCenterX2),
                    std::min(dCenterY1 + j * dCenterPitchY, dCenterY2));
            };
            // Each node is tested once and kept row by row, since up to four cells share it. With
            // nx = 5, node (2, 1) is at index 7.
            std::vector<char> inside(size_t(nx * ny));
            for (int64_t j = 0; j < ny; ++j)
                for (int64_t i = 0; i < nx; ++i)
                    inside[size_t(j * nx + i)] = area.IsInside(node(i, j));
            for (int64_t k = 0; k + 1 < nx; ++k) {
                for (int64_t l = 0; l + 1 < ny; ++l) {
                    // A cell is drawn only when all four corners are inside, so cells cut by the
                    // polygon's edge are left out.
                    if (!inside[size_t(l * nx + k)] || !inside[size_t(l * nx + k + 1)]
                        || !inside[size_t((l + 1) * nx + k + 1)] || !inside[size_t((l + 1) * nx + k)])
                        continue;
                    CDPolyM cell;
                    for (const CDPointM& p :
                        {node(k, l), node(k + 1, l), node(k + 1, l + 1), node(k, l + 1), node(k, l)})
                        cell.AddNew(p, 0);
                    view->PolyLineSimple(&cell);
                }
            }
        }
    } else if (IsValidValue(dCenterX1) && IsValidValue(dCenterX2) && IsValidValue(dCenterY1)
        && IsValidValue(dCenterY2)) {
        // Also reached when the restriction is on but its polygon has fewer than two points. The
        // first corner is repeated to close the rectangle.
        CDPolyM rect;
        for (const CDPointM& p : {CDPointM(dCenterX1, dCenterY1), CDPointM(dCenterX2, dCenterY1),
                 CDPointM(dCenterX2, dCenterY2), CDPointM(dCenterX1, dCenterY2), CDPointM(dCenterX1, dCenterY1)})
            rect.AddNew(p, 0);
        view->PolyLineSimple(&rect);
        if (dCenterPitchX > 0)
            for (int n = 0; (dCenterX2 - dCenterX1) / dCenterPitchX > n && n < kMaxCircles; ++n) {
                // Only inner lines are wanted, as the rectangle has drawn the sides. For 0 to 10
                // by 2.5, n runs from 0 to 3 and gives 2.5, 5, 7.5 and 10, and the test below
                // drops the 10.
                const double x = dCenterX1 + (n + 1) * dCenterPitchX;
                if (x < dCenterX2)
                    view->Line(x, dCenterY1, x, dCenterY2);
            }
        if (dCenterPitchY > 0)
            for (int n = 0; (dCenterY2 - dCenterY1) / dCenterPitchY > n && n < kMaxCircles; ++n) {
                const double y = dCenterY1 + (n + 1) * dCenterPitchY;
                if (y < dCenterY2)
                    view->Line(dCenterX1, y, dCenterX2, y);
            }
    }
    // The old pen must be back before the local one is destroyed, because GDI does not delete an
    // object that is still selected. The other drawing methods keep the same order.
    dc->SelectObject(old);
}

CDPointM CArcSet::GridTextPoint() const
{
    if (bRestrict && polyRestrict.GetSize() >= 2)
        return polyRestrict.GetStartPoint();
    if (!IsValidValue(dCenterX1) || !IsValidValue(dCenterX2) || !IsValidValue(dCenterY1) || !IsValidValue(dCenterY2))
        return CDPointM();
    // Takes the smaller x and the larger y, so the label's corner is the same whichever way round
    // the range was entered.
    return CDPointM(std::min(dCenterX1, dCenterX2), std::max(dCenterY1, dCenterY2));
}

void CArcSet::DrawMarker(CViewInfo* view, const CDPointM& p)
{
    CDC* dc = view->_dc;
    if (!dc || !p.IsValid())
        return;
    CPen pen(PS_DOT, 1, RGB(0, 150, 0));
    CBrush brush(RGB(0, 150, 0));
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    const CPoint c = view->RPtoLP(p);
    // A converted length can come out negative, depending on the mapping, so its size is taken.
    const int r = std::abs(view->RPtoLP(1.5 * view->Get1mmRP()));
    dc->Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

// The centre lies at height h over the middle of the pass points, by Pythagoras with half their
// distance. For (0, 0), (6, 0) and r = 5, h is the root of 25 - 9, so the centre is (3, 4).
// Coincident points give the midpoint.
CDPointM CArcSet::BisectorCentre(double r) const
{
    const CDPointM a = ptPass[0], b = ptPass[1];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (!(len > 0))
        return CDPointM((a.x + b.x) / 2, (a.y + b.y) / 2);
    double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
    // The normal is turned toward larger y, so the order of the pass points does not matter unless
    // one is straight above the other. CArcSetPass2::CreateCenterPoint follows the same rule;
    // change both together, or the drawn line leaves the centres.
    if (ny < 0) {
        nx = -nx;
        ny = -ny;
    }
    const double h2 = r * r - (len / 2) * (len / 2);
    // A radius too short to reach both points gives the midpoint here, whereas CreateCenterPoint
    // skips it.
    const double h = h2 >= 0 ? std::sqrt(h2) : 0;
    return CDPointM((a.x + b.x) / 2 + nx * h, (a.y + b.y) / 2 + ny * h);
}

namespace {

// Uses the device context unchecked, so callers test it first.
void DottedGreenLine(CViewInfo* view, const CDPointM& a, const CDPointM& b)
{
    CPen pen(PS_DOT, 1, RGB(0, 150, 0));
    CPen* old = view->_dc->SelectObject(&pen);
    view->Line(a, b);
    view->_dc->SelectObject(old);
}

} // namespace

void CArcSetPass1::Draw(CViewInfo* view, const CDrawSetM* set) const
{
    DrawGrid(view, set);
    DrawMarker(view, ptPass[0]);
}

void CArcSetLine::Draw(CViewInfo* view, const CDrawSetM* set) const
{
    DrawGrid(view, set);
    DrawMarker(view, ptPass[0]);
    if (view->_dc && ptPass[0].IsValid() && ptPass[1].IsValid()) {
        DottedGreenLine(view, ptPass[0], ptPass[1]);
        DrawMarker(view, ptPass[1]);
    }
}

void CArcSetPass2::Draw(CViewInfo* view, const CDrawSetM* set) const
{
    if (!view->_dc)
        return;
    DrawMarker(view, ptPass[0]);
    if (!ptPass[0].IsValid() || !ptPass[1].IsValid())
        return;
    DottedGreenLine(view, ptPass[0], ptPass[1]);
    DrawMarker(view, ptPass[1]);
    if (!IsValidValue(dRange1) || !IsValidValue(dRange2))
        return;
    CPen pen(PS_SOLID, 1, RangeColour(set));
    CPen* old = view->_dc->SelectObject(&pen);
    // All centres of this kind lie on the bisector, so the line between those of the two end radii
    // covers them.
    view->Line(BisectorCentre(dRange1), BisectorCentre(dRange2));
    view->_dc->SelectObject(old);
}

CDPointM CArcSetPass2::GetTextPoint() const
{
    if (!ptPass[0].IsValid() || !ptPass[1].IsValid() || !IsValidValue(dRange1) || !IsValidValue(dRange2))
        return CDPointM();
    // The larger radius gives the centre farthest along the bisector, so the label stands at the
    // outer end of the drawn line.
    return BisectorCentre(std::max(dRange1, dRange2));
}

void CArcNotLine::Draw(CViewInfo* view) const
{
    CDC* dc = view->_dc;
    if (!dc)
        return;
    const int width = view->IsWord() ? 2 : (view->IsPrint() ? (view->IsPreview() ? 40 : 20) : 46);
    CPen normal(PS_SOLID, width, color);
    CPen emphasised(PS_SOLID, 70, color);
    CPen* old = dc->SelectObject(&normal);
    for (int i = 0; i < aryLine.GetSize(); ++i) {
        if (i == nSelectLine)
            dc->SelectObject(&emphasised);
        const CDPolyM* poly = aryLine.GetAt(i);
        bool open = false;
        for (int k = 0; k < poly->GetSize(); ++k) {
            const CDPointM p = poly->GetPoint(k);
            // An unset point lifts the pen: the next valid point starts a new piece with MoveTo,
            // so one line may hold several separate runs.
            if (!p.IsValid()) {
                open = false;
                continue;
            }
            if (open) {
                dc->LineTo(view->RPtoLP(p));
            } else {
                dc->MoveTo(view->RPtoLP(p));
                open = true;
            }
        }
        // Back to the normal pen, or the lines after the selected one and the mark point would be
        // drawn thick too.
        if (i == nSelectLine)
            dc->SelectObject(&normal);
    }
    if (pMarkPoint && pMarkPoint->IsValid()) {
        CBrush brush(color);
        CBrush* oldBrush = dc->SelectObject(&brush);
        const CPoint c = view->RPtoLP(*pMarkPoint);
        const int r = std::abs(view->RPtoLP(1.2 * view->Get1mmRP()));
        dc->Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
        dc->SelectObject(oldBrush);
    }
    dc->SelectObject(old);
}

void CArcPack::DrawMesh(CViewInfo* view, const CDrawSetM* set) const
{
    if (!view->_dc)
        return;
    CPen grey(PS_SOLID, 1, RGB(128, 128, 128));
    CPen* old = view->_dc->SelectObject(&grey);
    if (const CArcSet* chosen = GetChoiceArc())
        chosen->Draw(view, set);
    view->_dc->SelectObject(old);
}

void CArcPack::DrawPassLines(CViewInfo* view) const
{
    linePass.Draw(view);
    lineNotPass.Draw(view);
}

void CArcPack::Draw(CViewInfo* view, const CDrawSetM* set) const
{
    DrawMesh(view, set);
    DrawPassLines(view);
}

// Returns the box the text covers in logical units, so that the caller can hand it to the next
// label as clearOf. When nothing is written the result is a default CRect.
CRect CArcPack::DrawInfoText(CViewInfo* view, const CString& text, const CRect* clearOf) const
{
    const CArcSet* chosen = GetChoiceArc();
    CDC* dc = view->_dc;
    if (!chosen || !dc)
        return CRect();
    const CDPointM p = chosen->GetTextPoint();
    if (!p.IsValid())
        return CRect();
    const double s = view->IsWord() ? 1 / 25.4 : (view->IsPrint() ? 1.0 / 3.0 : 1.0);
    CFont font;
    view->StandardFont(font, 4.5 * s, 0, true);
    CFont* oldFont = dc->SelectObject(&font);
    const COLORREF oldColour = dc->SetTextColor(RGB(0, 0, 0));
    CPoint q = view->RPtoLP(p.x, p.y + 4.5 * view->Get1mmRP());
    // The box the text covers: to the right of q and down the sheet, which
    // runs toward the range's corner below it whichever way the logical y
    // axis points.
    const CSize extent = dc->GetTextExtent(text);
    // q is the anchor moved up the section, so comparing the two logical heights tells which sign
    // leads down the sheet.
    const int down = view->RPtoLP(p.x, p.y).y >= q.y ? 1 : -1;
    auto boxAt = [&](const CPoint& at) {
        CRect box(at.x, at.y, at.x + extent.cx, at.y + down * extent.cy);
        // With down at -1 the bottom is less than the top, which IntersectRect cannot use: q.y =
        // 100 and a height of 20 give 100 to 80, turned here into 80 to 100.
        box.NormalizeRect();
        return box;
    };
    CRect box = boxAt(q);
    CRect common;
    // A label that would cover the other side's stands beside it.
    if (clearOf && !clearOf->IsRectEmpty() && common.IntersectRect(box, *clearOf)) {
        // The gap is half the text height: a right edge of 200 and a height of 20 put the label at
        // 210. Its height on the sheet stays, and the box is made anew so the returned one matches
        // the text.
        q.x = clearOf->right + extent.cy / 2;
        box = boxAt(q);
    }
    dc->TextOut(q.x, q.y, text);
    dc->SetTextColor(oldColour);
    dc->SelectObject(oldFont);
    return box;
}

// Meshes and labels are drawn for both sides whatever side is; it only selects whose pass lines
// appear, with -1 for both. Labels are also shown when there is no set.
void CPrmArc::Draw2(CViewInfo* view, const CDrawSetM* set, int side) const
{
    const bool labels = !set || set->_showInfo;
    CRect left;
    for (int s = 0; s < 2; ++s) {
        const CArcPack& pack = packArea[s];
        pack.DrawMesh(view, set);
        if (side == -1 || side == s)
            pack.DrawPassLines(view);
        if (!labels)
            continue;
        // The left side must come first, because the right label is moved clear of the box
        // returned here.
        if (s == 0)
            left = pack.DrawInfoText(view, CString(u"左側"));
        else
            pack.DrawInfoText(view, CString(u"右側"), &left);
    }
}
