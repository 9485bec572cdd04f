/*
 * Assigns analysis points to mesh elements by dragging a rectangle over them. Press fixes one
 * corner and whether the drag assigns or clears, Drag moves the opposite corner, and Release
 * applies the result to every element that Covered finds. Elements change only in Release, and an
 * m_nAnalyzeID of -1 means no point.
 */
#include "dialogs/project/GroundAssignEdit.h"

#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiquid.h"
#include "map/DataZoning.h"
#include "map/PrmElementArray.h"

#include <algorithm>

namespace {

// Whether [lo, hi] reaches into [a, b] (a <= b): over a length when it has
// one, else by lying within, edges included.
bool Reaches(double lo, double hi, double a, double b)
{
    // A plain click gives a rectangle without length, and the strict test below would never accept
    // it (5 < 5 is false). The edges count here, so a click on the border of two elements takes
    // both.
    if (lo == hi)
        return a <= lo && lo <= b;
    // Strict, so that a drag which only touches an element does not take it: [0, 10] against [10,
    // 20] gives 10 < 10.
    return std::max(lo, a) < std::min(hi, b);
}

} // namespace

CGroundAssignEdit::CGroundAssignEdit()
    : m_elements(std::make_unique<CPrmElementArray>())
{
}

CGroundAssignEdit::~CGroundAssignEdit() = default;

void CGroundAssignEdit::Press(CGeoMapXY pt, bool assign)
{
    // A press at an invalid point starts no drag, and the following Release then returns 0.
    m_dragging = pt.IsValid();
    m_assign = assign;
    m_anchor = pt;
    m_current = pt;
}

void CGroundAssignEdit::Drag(CGeoMapXY pt)
{
    if (m_dragging && pt.IsValid())
        m_current = pt;
}

int CGroundAssignEdit::Release(CGeoMapXY pt, int pointIndex)
{
    if (!m_dragging)
        return 0;
    // This must run before m_dragging is cleared, or Drag would ignore the final point. If that
    // point is invalid, the last valid one stands.
    Drag(pt);
    m_dragging = false;
    const int id = m_assign ? pointIndex : -1;
    int changed = 0;
    // Covered returns only slots that hold an element, so the pointer needs no check here.
    for (int slot : Covered(m_anchor, m_current)) {
        CPrmElement* e = m_elements->GetAt(slot);
        // Elements that already have the wanted value are not counted, so 0 means that nothing
        // changed.
        if (e->m_nAnalyzeID == id)
            continue;
        e->m_nAnalyzeID = id;
        ++changed;
    }
    return changed;
}

std::vector<int> CGroundAssignEdit::Covered(CGeoMapXY a, CGeoMapXY b) const
{
    std::vector<int> covered;
    if (!a.IsValid() || !b.IsValid())
        return covered;
    const double x1 = std::min(a.m_dX, b.m_dX), x2 = std::max(a.m_dX, b.m_dX);
    const double y1 = std::min(a.m_dY, b.m_dY), y2 = std::max(a.m_dY, b.m_dY);
    for (int k = 0; k < m_elements->GetSize(); ++k) {
        const CPrmElement* e = m_elements->GetAt(k);
        // Reaches needs the smaller bound first; for X that is m_dX2, for Y it is m_dY1.
        if (e && e->IsValid() && Reaches(x1, x2, e->m_dX2, e->m_dX1) && Reaches(y1, y2, e->m_dY1, e->m_dY2))
            covered.push_back(k);
    }
    return covered;
}

int CGroundAssignEdit::AssignedCount() const
{
    int n = 0;
    for (int k = 0; k < m_elements->GetSize(); ++k)
        if (const CPrmElement* e = m_elements->GetAt(k); e && e->m_nAnalyzeID != -1)
            ++n;
    return n;
}

COLORREF CGroundAssignEdit::PointColor(const CDataZoning& legend, const CPrmAnapack& point, int quake)
{
    // As the map fills the elements: a point without a result counts as PL 0.
    const CPrmLiquid* liquid = point.pLiquid(quake);
    const int cls = legend.ChangePLToInfluence(liquid ? liquid->PL() : 0.0, quake);
    // White stands for no class or for one that is switched off in the legend.
    return cls >= 0 && legend.GetZoningUse(cls, 3) ? legend.GetZoningColor(cls, 3) : RGB(255, 255, 255);
}
