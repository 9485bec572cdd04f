// The contour lines of a repeated-arc result on the case view.
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/ViewInf.h"

#include <vector>

namespace arn {

void CRepMesh::DrawContour(CDC* dc, const ViewInf& view) const
{
    if (!dc || m_contour.empty())
        return;
    CPen pen(PS_SOLID, 1, RGB(0, 128, 255));
    CPen* oldPen = dc->SelectObject(&pen);
    for (const CContourLine& l : m_contour) {
        std::vector<CPoint> pts;
        for (const CDPoint& p : l.points)
            pts.push_back(view.DPtoLP(p));
        if (pts.size() >= 2)
            dc->Polyline(pts.data(), int(pts.size()));
    }
    dc->SelectObject(oldPen);
}

} // namespace arn
