// The section figure of a case: the stratum polygons in the colours of
// their properties (and their names when asked), then the lines of every
// shown kind, the case's active shape of each kind drawn heavier; and the
// vertex nearest to a point.
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/ViewInf.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace arn {

namespace {

// The pen look of one shape kind. The table below is indexed by the kind number, so its rows must
// stay in the order of the kinds.
struct KindStyle
{
    int style;
    COLORREF color;
};

// Terrain, stratum line, water level, slip face, load, boring.
const KindStyle kStyles[6] = {{PS_SOLID, RGB(0, 128, 0)}, {PS_SOLID, RGB(128, 64, 0)}, {PS_DASH, RGB(0, 0, 255)},
    {PS_SOLID, RGB(255, 0, 0)}, {PS_SOLID, RGB(255, 0, 255)}, {PS_SOLID, RGB(0, 0, 0)}};

// Whether the case shows the shape. Stratum lines are always drawn: the
// strata are recognised from them and the workspace offers no switch to
// show them again. A case over repeated arcs has no slip face of its own:
// the designated ones belong to other cases, whatever its flags say (only
// the input screen, where every shape is edited, shows them).
bool ConditionListShapeShown(const CCase* c, int kind, int index)
{
    // Without a case there is nothing to filter by, so every shape counts as shown. This test also
    // guards the dereferences of c below.
    if (!c || kind == kStratumLine)
        return true;
    if (kind == kSlideFace && c->IsRepeatCaseSetting() && !c->m_bInputScreen)
        return false;
    return c->IsVisible(kind, index);
}

// Blank points are dropped, so the result can be shorter than the shape and its positions need not
// match the vertex indices. The neighbours of a dropped point become joined directly: A, blank, C
// gives the line A-C.
std::vector<CPoint> DevicePoints(const CShape& s, const ViewInf& view)
{
    std::vector<CPoint> pts;
    pts.reserve(size_t(s.GetSize()));
    for (int i = 0; i < s.GetSize(); ++i) {
        const CDPoint& p = *s.GetAt(i);
        if (isvalids(p.x) && isvalids(p.y))
            pts.push_back(view.DPtoLP(p));
    }
    return pts;
}

} // namespace

// Paints from back to front: fills, names, lines, editing marks, ring. Each stage covers the
// earlier ones, so the order decides what stays visible.
void CConditionList::Draw(CDC* dc, const ViewInf& view, const CCase* c) const
{
    if (!dc)
        return;
    // Every stage selects this pen back before its own local pen is destroyed, because a GDI
    // object must not be deleted while a device context still holds it.
    CPen* oldPen = dc->GetCurrentPen();
    // Strata first, so the lines stay on top.
    if (GetShapeSize(kTerrain) > 0) {
        // The case's active terrain, or terrain 0 when there is no case or its active index is
        // negative. The visibility flags are not asked here; they govern only the line pass below.
        const int t = c && c->GetActive(kTerrain) >= 0 ? c->GetActive(kTerrain) : 0;
        const auto* terrain = static_cast<const CSpTopograph*>(GetShape(kTerrain, t));
        if (terrain && terrain->GetPolyArray()) {
            // With a null pen the fills get no outline; the visible boundaries come from the line
            // pass.
            CPen none(PS_NULL, 1, 0);
            dc->SelectObject(&none);
            for (int i = 0; i < terrain->GetPolyArray()->GetSize(); ++i) {
                const CSpStratum& poly = *terrain->GetPolyArray()->GetAt(i);
                const CStratumProp* prop = GetStratumProp(poly.GetPropIndex());
                // A polygon without a property is filled white.
                CBrush fill(prop ? prop->m_color : RGB(255, 255, 255));
                CBrush* oldBrush = dc->SelectObject(&fill);
                const std::vector<CPoint> pts = DevicePoints(poly, view);
                if (pts.size() >= 3)
                    dc->Polygon(pts.data(), int(pts.size()));
                // The brush lives for one iteration only, so it is deselected before the next
                // polygon.
                dc->SelectObject(oldBrush);
            }
            dc->SelectObject(oldPen);
            // Names take a second pass over the polygons; drawn in the first, a name could be
            // covered by the fill of a later polygon.
            if (CSpStratum::m_bShowName) {
                // Each name centred on a point inside its polygon, over the fills.
                const int oldMode = dc->SetBkMode(TRANSPARENT);
                const UINT oldAlign = dc->SetTextAlign(TA_CENTER | TA_BASELINE);
                const COLORREF oldColor = dc->SetTextColor(RGB(0, 0, 0));
                for (int i = 0; i < terrain->GetPolyArray()->GetSize(); ++i) {
                    const CSpStratum& poly = *terrain->GetPolyArray()->GetAt(i);
                    const CString name = poly.GetPropString(0, *this);
                    CDPoint in;
                    if (!name.IsEmpty() && poly.CalcInnerPoint(in)) {
                        const CPoint at = view.DPtoLP(in);
                        dc->TextOut(at.x, at.y, name);
                    }
                }
                dc->SetTextColor(oldColor);
                dc->SetTextAlign(oldAlign);
                dc->SetBkMode(oldMode);
            }
        }
    }
    for (int kind = 0; kind < 6; ++kind) {
        for (int i = 0; i < GetShapeSize(kind); ++i) {
            if (!ConditionListShapeShown(c, kind, i))
                continue;
            // Several loads can be active at once, so they are looked up in a list, while the
            // other kinds compare one index. With active loads 0 and 2, those get width 3 and load
            // 1 gets width 1. Without a case every line has width 1.
            const bool active = c
                && (kind == kOverLoad
                        ? std::find(c->GetActiveKaju().begin(), c->GetActiveKaju().end(), i) != c->GetActiveKaju().end()
                        : c->GetActive(kind) == i);
            CPen pen(kStyles[kind].style, active ? 3 : 1, kStyles[kind].color);
            dc->SelectObject(&pen);
            std::vector<CPoint> pts;
            if (const auto* face
                = kind == kSlideFace ? dynamic_cast<const CSpSlideFace*>(GetShape(kind, i)) : nullptr) {
                // A slip face is drawn with its arcs.
                for (const CDPoint& p : face->StretchedLine(nullptr))
                    pts.push_back(view.DPtoLP(p));
            } else {
                pts = DevicePoints(*GetShape(kind, i), view);
            }
            if (pts.size() >= 2)
                dc->Polyline(pts.data(), int(pts.size()));
            dc->SelectObject(oldPen);
        }
    }
    if (m_bHilight)
        DrawEditableMarks(dc, view, c);
    // An empty rectangle stands for no ring. The hollow brush below keeps the section visible
    // inside it.
    if (const CRect ring = SpecialMarkBox(view); !ring.IsRectEmpty()) {
        // A red ring round the special point.
        CPen pen(PS_SOLID, 2, RGB(255, 0, 0));
        dc->SelectObject(&pen);
        CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
        dc->Ellipse(ring.left, ring.top, ring.right, ring.bottom);
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
    }
}

// Uses the same helpers and the same highlight condition as the drawing, so the boxes agree with
// the marks on screen. The squares come first, the ring last.
std::vector<CRect> CConditionList::MarkBoxes(const ViewInf& view, const CCase* c) const
{
    std::vector<CRect> boxes;
    if (m_bHilight)
        for (const auto& [point, box] : EditableMarkBoxes(view, c))
            boxes.push_back(box);
    if (const CRect ring = SpecialMarkBox(view); !ring.IsRectEmpty())
        boxes.push_back(ring);
    return boxes;
}

// Each box carries its vertex index because blank points are skipped: with vertex 1 of three
// blank, the pairs are numbered 0 and 2, and the comparison with the current point still holds.
std::vector<std::pair<int, CRect>> CConditionList::EditableMarkBoxes(const ViewInf& view, const CCase* c) const
{
    std::vector<std::pair<int, CRect>> boxes;
    const int kind = m_editKind;
    const int index = GetEditableIndex(kind);
    const CShape* shape = GetShape(kind, index);
    if (!shape || !ConditionListShapeShown(c, kind, index))
        return boxes;
    // The multiple is held to at least 1 so the squares never vanish. At 1 a square runs from 3
    // units before the point to 4 after; Rectangle leaves out the right and bottom edges, so the
    // extra unit keeps it centred.
    const int half = 3 * std::max(1, view.GetFontMultiple());
    for (int i = 0; i < shape->GetSize(); ++i) {
        const CDPoint& p = *shape->GetAt(i);
        if (!isvalids(p.x) || !isvalids(p.y))
            continue;
        const CPoint at = view.DPtoLP(p);
        boxes.emplace_back(i, CRect(at.x - half, at.y - half, at.x + half + 1, at.y + half + 1));
    }
    return boxes;
}

CRect CConditionList::SpecialMarkBox(const ViewInf& view) const
{
    if (!m_pSpecial || !m_pSpecial->IsValidPoint())
        return CRect();
    // At multiple 1 the ring's box is 11 units wide, at multiple 2 it is 21.
    const int r = 5 * std::max(1, view.GetFontMultiple());
    const CPoint at = view.DPtoLP(*m_pSpecial);
    return CRect(at.x - r, at.y - r, at.x + r + 1, at.y + r + 1);
}

void CConditionList::DrawEditableMarks(CDC* dc, const ViewInf& view, const CCase* c) const
{
    const std::vector<std::pair<int, CRect>> boxes = EditableMarkBoxes(view, c);
    // A non-empty list also proves that the editable kind holds a shape, so it can index the style
    // table below.
    if (boxes.empty())
        return;
    // A small square on every point, the current point filled.
    const int kind = m_editKind;
    CPen pen(PS_SOLID, 1, kStyles[kind].color);
    CBrush fill(kStyles[kind].color);
    CPen* oldPen = dc->SelectObject(&pen);
    CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
    for (const auto& [point, box] : boxes) {
        // The filled brush is selected for the current point only and the hollow one put back
        // straight after. A current point of -1 matches no box.
        if (point == m_editPoint)
            dc->SelectObject(&fill);
        dc->Rectangle(box.left, box.top, box.right, box.bottom);
        if (point == m_editPoint)
            dc->SelectStockObject(HOLLOW_BRUSH);
    }
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

// Searches every kind, hidden shapes included, since no case is passed. The three output arguments
// are written only when a vertex is found.
bool CConditionList::FindNearPoint(
    const ViewInf& view, const CPoint& at, int tolerance, int& kind, int& index, int& vertex) const
{
    // The half unit lets the strict comparison accept a distance equal to the tolerance. With
    // tolerance 5, offsets (5, 0) and (5, 2), about 5.39, are taken, while (4, 4), about 5.66, is
    // not.
    double best = double(tolerance) + 0.5;
    bool found = false;
    for (int k = 0; k < 6; ++k)
        for (int i = 0; i < GetShapeSize(k); ++i) {
            const CShape& s = *GetShape(k, i);
            for (int v = 0; v < s.GetSize(); ++v) {
                const CDPoint& p = *s.GetAt(v);
                if (!isvalids(p.x) || !isvalids(p.y))
                    continue;
                const CPoint d = view.DPtoLP(p);
                const double dist = std::hypot(double(d.x - at.x), double(d.y - at.y));
                // On equal distances the first vertex found stays, so a lower kind wins over a
                // higher one.
                if (dist < best) {
                    best = dist;
                    kind = k;
                    index = i;
                    vertex = v;
                    found = true;
                }
            }
        }
    return found;
}

} // namespace arn

namespace arn {

namespace {

// Every shape of the kinds the case shows (all without a case), with its kind and index.
template <class F> void ForShownShapes(const CConditionList& cl, const CCase* c, F f)
{
    // Visits kinds and indices in ascending order. The searches below replace their best only on a
    // strictly smaller distance, so ties go to the earlier shape.
    for (int kind = 0; kind < kShapeKinds; ++kind)
        for (int i = 0; i < cl.GetShapeSize(kind); ++i)
            if (ConditionListShapeShown(c, kind, i))
                f(*cl.GetShape(kind, i), kind, i);
}

} // namespace

CDPoint CConditionList::FindNearPoint(const CDPoint& p, const CCase* c, double& dist) const
{
    const double limit = dist;
    CDPoint best;
    double bestDist = INFINITY;
    ForShownShapes(*this, c, [&](const CShape& s, int, int) {
        // A fresh copy of the radius for each shape, because the call writes the distance it found
        // into it.
        double d = limit;
        const CDPoint q = s.FindNearPoint(p, d);
        if (q.IsValidPoint() && d < bestDist) {
            bestDist = d;
            best = q;
        }
    });
    // When nothing is found dist keeps the caller's radius, so the blank point is the sign of a
    // miss.
    if (best.IsValidPoint())
        dist = bestDist;
    return best;
}

CDPoint CConditionList::GetOnlineNear(const CDPoint& p, const CCase* c, double& dist) const
{
    // The shape's search takes no radius, so the limit is applied here: 0 or a blank becomes
    // infinity, and with 2.0 a line exactly 2.0 away is still accepted.
    const double limit = isvalids(dist) && dist > 0 ? dist : INFINITY;
    CDPoint best;
    double bestDist = INFINITY;
    ForShownShapes(*this, c, [&](const CShape& s, int, int) {
        double d = 0;
        int seg = -1;
        const CDPoint q = s.GetOnlineNear(p, d, seg);
        // A segment left at -1 means the shape offered no line; without this test its initial
        // distance of 0 would win.
        if (seg >= 0 && d <= limit && d < bestDist) {
            bestDist = d;
            best = q;
        }
    });
    if (best.IsValidPoint())
        dist = bestDist;
    return best;
}

// The radius is taken literally, unlike in the snapping above: 0 accepts only a line passing
// through p, not any distance.
bool CConditionList::Activate(const CDPoint& p, const CCase* c, double radius)
{
    int kind = -1, index = -1;
    double bestDist = INFINITY;
    ForShownShapes(*this, c, [&](const CShape& s, int k, int i) {
        double d = 0;
        int seg = -1;
        s.GetOnlineNear(p, d, seg);
        if (seg >= 0 && d <= radius && d < bestDist) {
            bestDist = d;
            kind = k;
            index = i;
        }
    });
    // A miss leaves the current editable shape as it was.
    if (kind < 0)
        return false;
    SetEditable(kind, index);
    return true;
}

CSpStratum* CConditionList::GetPointedStratum(const CDPoint& p, int terrainIndex) const
{
    // A missing terrain becomes a null polygon array in the call below. The polygons belong to the
    // terrain, so the caller must not delete the result.
    const auto* terrain = dynamic_cast<const CSpTopograph*>(GetShape(kTerrain, terrainIndex));
    return CShapeArray::Activate(terrain ? terrain->GetPolyArray() : nullptr, p);
}

} // namespace arn
