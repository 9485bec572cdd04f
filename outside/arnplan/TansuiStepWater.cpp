/*
 * Swaps a computed step's water line into the case's active water level while the object lives,
 * and puts the old points back on destruction. A case with no such level gets the line held apart
 * instead, for DrawExtra to paint.
 */
#include "outside/arnplan/TansuiStepWater.h"

#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/ViewInf.h"

#include <vector>

namespace arn {

namespace {

// Only the points change and the shape object stays, so the pointer kept in m_shape remains the
// case's own level.
void CopyPoints(const CShape& from, CShape& to)
{
    to.RemoveAll();
    for (int i = 0; i < from.GetSize(); ++i)
        to.Add(from.GetAt(i)->x, from.GetAt(i)->y);
}

} // namespace

CTansuiStepWater::CTansuiStepWater(std::unique_ptr<CShape> step, const CCase& c, const CConditionList& cl)
{
    // With no step both pointers stay null, so the destructor and DrawExtra do nothing.
    if (!step)
        return;
    m_shape = c.GetActiveShape(kWaterLevel, cl);
    if (!m_shape) {
        m_extra = std::move(step);
        return;
    }
    m_kept = m_shape->Clone();
    CopyPoints(*step, *m_shape);
}

CTansuiStepWater::~CTansuiStepWater()
{
    if (m_shape && m_kept)
        CopyPoints(*m_kept, *m_shape);
}

void CTansuiStepWater::DrawExtra(CDC& dc, const ViewInf& view) const
{
    if (!m_extra || m_extra->GetSize() < 2)
        return;
    std::vector<CPoint> points;
    for (int i = 0; i < m_extra->GetSize(); ++i)
        points.push_back(view.DPtoLP(*m_extra->GetAt(i)));
    CPen pen(PS_DASH, 3, RGB(0, 0, 255));
    CPen* old = dc.SelectObject(&pen);
    dc.Polyline(points.data(), int(points.size()));
    dc.SelectObject(old);
}

} // namespace arn
