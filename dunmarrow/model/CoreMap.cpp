/*
 * Moves and scales the map view, clips the shape layers to the mesh, and links mesh elements to
 * analysis points. The view methods work on the centre and scale index in m_GeoMap, and both
 * fitting methods go through FitScale. A pan needs MButtonDown before MouseMove, because the move
 * is computed from the drag point and pan centre recorded there. Throughout, map X is the vertical
 * axis and map Y the horizontal one, so screen and map coordinates cross over. CalcHazard expects
 * elements that have already been built and changes nothing but their analysis IDs.
 */
#include "model/Core.h"

#include "framework/MessageBox.h"
#include "framework/Wnd.h"
#include "framework/WinUser.h"
#include "geometry/DrawInfo.h"
#include "model/AppMessage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Without a main window the answer is 1, which lets a loop that stops on 0 run to its end.
// SendMessage returns only after the message is handled, so a local string may be passed as text.
LRESULT Progress(UINT message, WPARAM wParam, const CString* text = nullptr)
{
    CWnd* main = AfxGetMainWnd();
    if (!main)
        return 1;
    return main->SendMessage(message, wParam, text ? reinterpret_cast<LPARAM>(text) : 0);
}

// The scale index that shows a world extent (horizontal, vertical, metres)
// within the client area; false for a client area too small to fit into.
bool FitScale(const CDrawInfo* di, const CGeoMap& map, double width, double height, int& scaleID)
{
    const CRect rect = di->GetRect();
    if (rect.Width() < 2 || rect.Height() < 2)
        return false;
    // Subtracting the converted zero removes the view's offset and leaves the pure length in
    // device units.
    const double devW = std::abs(di->ConvX(width) - di->ConvX(0.0));
    const double devH = std::abs(di->ConvY(height) - di->ConvY(0.0));
    // The tighter direction decides. In an 801 by 601 client area, an extent of 1600 by 600 device
    // units gives max(1600 / 800, 600 / 600) = 2, so the scale denominator must double. The size
    // check above keeps both divisors positive.
    const double ratio = std::max(devW / (rect.Width() - 1), devH / (rect.Height() - 1));
    scaleID = CGeoMap::GetFitScaleID(map.GetScaleRaito() * ratio);
    return true;
}

} // namespace

void CCore::SetDIScale(CDrawInfo* di) { di->_scale = m_GeoMap.GetScaleRaito() / 1000.0; }

void CCore::MButtonDown(CDrawInfo* di, UINT /*flags*/, CPoint pt)
{
    di->_dragPoint = pt;
    // The drag starts from the place shown.
    m_GeoMap.m_PanCenter = GetViewCenter();
}

void CCore::MouseMove(CDrawInfo* di, UINT flags, CPoint pt)
{
    // Only a drag with the middle button held pans.
    if ((flags & MK_MBUTTON) == 0)
        return;
    // Both distances are counted from the button press and applied to the fixed m_PanCenter, so
    // rounding does not add up over many mouse moves.
    const double dx = di->ReconvDX(pt.x - di->_dragPoint.x);
    const double dy = di->ReconvDY(pt.y - di->_dragPoint.y);
    m_GeoMap.m_Center.SetXY(m_GeoMap.m_PanCenter.m_dX - dy, m_GeoMap.m_PanCenter.m_dY - dx);
    InvalidateView();
}

void CCore::MouseWheel(CDrawInfo* di, UINT /*flags*/, short delta, CPoint /*pt*/)
{
    // Turning the wheel forward lowers the index; at either end of the scale table the clamp holds
    // it.
    const int step = delta > 0 ? -1 : 1;
    m_GeoMap.m_nScaleID = std::clamp(m_GeoMap.m_nScaleID + step, 0, CGeoMap::SCALE_COUNT - 1);
    SetDIScale(di);
}

void CCore::SetShowAllSize(CDrawInfo* di)
{
    const CDPoint paper = m_PrintInfo.GetPaperSize();
    // Paper size in millimetres times the print scale, divided by 1000, gives metres: 420 mm at
    // 1:10000 covers 4200 m.
    const double r = CGeoMap::GetScaleRaito(m_PrintInfo.nScale);
    int scaleID = 0;
    if (!FitScale(di, m_GeoMap, r * paper.x / 1000.0, r * paper.y / 1000.0, scaleID))
        return;
    m_GeoMap.m_nScaleID = scaleID;
    m_GeoMap.m_Center = GetPrintCenter();
}

void CCore::SetShowAllShapes(CDrawInfo* di)
{
    // The range starts inside out, so the first valid point sets both corners, and a range still
    // inverted at the end shows that no point was found.
    CGeoMapXY lo(9e32, 9e32);
    CGeoMapXY hi(-9e32, -9e32);
    auto widen = [&](const CGeoMapXY& p) {
        if (!p.IsValid())
            return;
        lo.SetXY(std::min(lo.m_dX, p.m_dX), std::min(lo.m_dY, p.m_dY));
        hi.SetXY(std::max(hi.m_dX, p.m_dX), std::max(hi.m_dY, p.m_dY));
    };
    const CPrmMap& layers = m_CoreCommon.m_PrmMap;
    for (int i = layers.GetSize() - 1; i >= 0; --i) {
        CGeoMapImage* layer = layers.GetAt(i);
        if (layer->m_nType == CGeoMapImage::typeImage || layer->m_nType == CGeoMapImage::typeCoord) {
            widen(layer->m_Corner1);
            widen(layer->m_Corner2);
        } else if (layer->m_nType == CGeoMapImage::typeShape) {
            for (int k = 0; k < layer->m_Polys.GetSize(); ++k) {
                CGeoMapXY pmin, pmax;
                layer->m_Polys.GetAt(k)->GetRange(pmin, pmax);
                widen(pmin);
                widen(pmax);
            }
        }
    }
    // Nothing widened the range: scale and centre stay.
    if (lo.m_dX > hi.m_dX || lo.m_dY > hi.m_dY)
        return;
    int scaleID = 0;
    // The Y range goes in as the width and the X range as the height.
    if (!FitScale(di, m_GeoMap, hi.m_dY - lo.m_dY, hi.m_dX - lo.m_dX, scaleID))
        return;
    m_GeoMap.m_nScaleID = scaleID;
    m_GeoMap.m_Center.SetXY((lo.m_dX + hi.m_dX) / 2, (lo.m_dY + hi.m_dY) / 2);
}

void CCore::ShapeClipping()
{
    // Clipping to a mesh that has no extent would remove every shape.
    if (!m_CoreHazard.m_PrmMesh.IsValid(false))
        return;
    if (AfxMessageBox(u"この処理を実行前の状態に戻すことはできません\n実行しますか？", MB_OKCANCEL) != IDOK)
        return;
    CPrmMap& layers = m_CoreCommon.m_PrmMap;
    const CString text(u"処理中です...");
    Progress(WM_APP_PROGRESS_BEGIN, WPARAM(layers.GetSize()), &text);
    double top = 0, bottom = 0, left = 0, right = 0;
    m_CoreHazard.m_PrmMesh.GetArea(top, bottom, left, right);
    for (int i = 0; i < layers.GetSize(); ++i) {
        // An answer of 0 ends the loop early; layers already clipped stay clipped, and the end
        // message is still sent.
        if (Progress(WM_APP_PROGRESS_STEP, WPARAM(i)) == 0)
            break;
        layers.GetAt(i)->ShapeClipping(left, top, right, bottom);
    }
    Progress(WM_APP_PROGRESS_END, 0);
}

void CCore::CalcHazard(CData* /*data*/) { CalcHazard(&m_CoreHazard.m_PrmElementArray); }

void CCore::CalcHazard(CPrmElementArray* elements)
{
    if (elements == nullptr || elements->GetSize() == 0)
        return;
    CPrmAnalyzeArray& points = m_CoreLiquid.m_PrmAnalyzeArray;
    // Each point is converted once, ahead of the element loop; xy[j] belongs to point j, so both
    // lists must keep the same order.
    std::vector<CGeoMapXY> xy(size_t(points.GetSize()));
    for (int j = 0; j < points.GetSize(); ++j)
        m_GeoMap.BLtoXY(points.GetAt(j)->BL(), xy[size_t(j)]);

    for (int i = 0; i < elements->GetSize(); ++i) {
        // Cells outside the valid area are null slots in this list.
        CPrmElement* e = elements->GetAt(i);
        if (e == nullptr)
            continue;
        const CGeoMapXY centre = e->GetCenterXY();
        CPrmAnapack* best = nullptr;
        double bestDist = BLANK_DOUBLE;
        for (int j = 0; j < points.GetSize(); ++j) {
            CPrmAnapack* p = points.GetAt(j);
            if (!e->InRectXY(xy[size_t(j)]) || p->bInvalid() != 0)
                continue;
            const double d = xy[size_t(j)].Dist(centre);
            // Among the valid points inside the cell, the one nearest its centre wins. Distances
            // 40, 25 and 25 pick the second point, since a tie does not replace the earlier one.
            if (best == nullptr || bestDist == BLANK_DOUBLE || d < bestDist) {
                best = p;
                bestDist = d;
            }
        }
        if (best != nullptr)
            e->m_nAnalyzeID = best->ID();
    }
}
