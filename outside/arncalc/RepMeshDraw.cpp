// The contour lines of a repeated-arc result on the case view.
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/ViewInf.h"

#include <vector>

namespace arn {

void CRepMesh::DrawContour(CDC* dc, const ViewInf& view) const { DrawContourLines(dc, view, m_contour); }

void CRepMesh::DrawContourLines(CDC* dc, const ViewInf& view, const std::vector<CContourLine>& lines)
{
    if (!dc || lines.empty())
        return;
    // The colour is fixed, so every level looks the same; CContourLine::level is not read here.
    CPen pen(PS_SOLID, 1, RGB(0, 128, 255));
    CPen* oldPen = dc->SelectObject(&pen);
    for (const CContourLine& l : lines) {
        std::vector<CPoint> pts;
        for (const CDPoint& p : l.points)
            pts.push_back(view.DPtoLP(p));
        // A line with fewer than two points has no segment and is skipped.
        if (pts.size() >= 2)
            dc->Polyline(pts.data(), int(pts.size()));
    }
    // The old pen goes back before the local one is destroyed, because GDI must not delete a pen
    // still selected into a device context.
    dc->SelectObject(oldPen);
}

} // namespace arn
