// The drawing primitives of the plan map: map polygons and lines with their
// holes and edit marks, rectangles between plane points, the handle frame
// of an image layer and text with a halo.
#include "framework/DC.h"
#include "framework/Font.h"
#include "geometry/CommonFunc.h"
#include "geometry/DrawInfo.h"
#include "geometry/PenScope.h"
#include "map/GeoMapXYPoly.h"
#include "map/PolyRegion.h"
#include "model/Core.h"
#include "model/Data.h"

#include <vector>

namespace {

// Plane X runs north and Y east, so Y feeds the horizontal device coordinate and X the vertical
// one. The drawing methods below all convert through here, which keeps that swap in one place.
CPoint Device(const CDrawInfo* di, const CGeoMapXY& p) { return CPoint(di->ConvX(p.m_dY), di->ConvY(p.m_dX)); }

} // namespace

// Strokes the glyph outlines with a wide pen, then writes the text over them. The stroke is
// centred on the outline and the text covers its inner half, so a halo of 4 shows about 2 units
// around each letter.
void CCore::TextOutBorder(CDC* dc, int x, int y, const CString& text, int halo, COLORREF haloColour)
{
    {
        PenScope pen(dc, PS_SOLID, halo, haloColour);
        dc->BeginPath();
        dc->TextOut(x, y, text);
        dc->EndPath();
        dc->StrokePath();
    }
    // This has to come after the stroke, which would otherwise cover the letters. The pen scope
    // has ended by now, so the caller's pen is back.
    dc->TextOut(x, y, text);
}

void CCore::DrawLine(CDrawInfo* di, const CGeoMapXY& p1, const CGeoMapXY& p2)
{
    CDC* dc = di->_drawDC;
    dc->MoveTo(Device(di, p1));
    dc->LineTo(Device(di, p2));
}

// The corners may be any two opposite ones. The ring repeats its first point to close the outline,
// and a polyline leaves the inside unpainted.
void CCore::DrawRect(CDrawInfo* di, const CGeoMapXY& p1, const CGeoMapXY& p2)
{
    const CPoint a = Device(di, p1);
    const CPoint b = Device(di, p2);
    const CPoint ring[5] = {a, CPoint(b.x, a.y), b, CPoint(a.x, b.y), a};
    di->_drawDC->Polyline(ring, 5);
}

void CCore::DrawRectFill(CDrawInfo* di, const CGeoMapXY& p1, const CGeoMapXY& p2, COLORREF colour)
{
    CRect r(Device(di, p1), Device(di, p2));
    // Two plane corners can arrive in any order, and north points up while device y usually grows
    // down. Corners at (10,80) and (60,20) become left 10, top 20, right 60, bottom 80, the order
    // FillRect expects.
    r.NormalizeRect();
    CBrush brush(colour);
    di->_drawDC->FillRect(&r, &brush);
}

// Only the handles take the pale brush: the frame is a polyline, so the image under it stays
// visible.
void CCore::DrawRectHandle(CDrawInfo* di, const CGeoMapXY& p1, const CGeoMapXY& p2)
{
    CDC* dc = di->_drawDC;
    PenScope pen(dc, PS_SOLID, 1, RGB(0, 0, 255));
    BrushScope brush(dc, RGB(192, 255, 255));
    const CPoint a = Device(di, p1);
    const CPoint b = Device(di, p2);
    const CPoint ring[5] = {a, CPoint(b.x, a.y), b, CPoint(a.x, b.y), a};
    dc->Polyline(ring, 5);
    // The four corners come first, then the middles of the four sides. With a at (0,0) and b at
    // (100,40) the middles are (0,20), (50,40), (100,20) and (50,0).
    const CPoint handles[8] = {a, CPoint(a.x, b.y), b, CPoint(b.x, a.y), CPoint(a.x, (a.y + b.y) / 2),
        CPoint((a.x + b.x) / 2, b.y), CPoint(b.x, (a.y + b.y) / 2), CPoint((a.x + b.x) / 2, a.y)};
    for (const CPoint& h : handles)
        dc->Rectangle(h.x - 3, h.y - 3, h.x + 3, h.y + 3);
}

// With build set, fills region with the outer ring and subtracts the holes one after another;
// without it, empties the three lists again. Each subtraction adds a new region, so the one added
// last is the outer ring less all usable holes. For two holes the list runs outer, hole 1, outer
// less hole 1, hole 2, final result.
void CCore::SetPolyRegion(CDrawInfo* di, const CGeoMapXYPoly* poly, PolyRegion& region, bool build)
{
    if (!build) {
        region.points.clear();
        region.counts.RemoveAll();
        region.regions.RemoveAll(true);
        return;
    }
    auto ring = [&](const CGeoMapXYPoly* p) {
        std::vector<CPoint> pts;
        for (int i = 0; i < p->GetSize(); ++i)
            pts.push_back(Device(di, *p->GetAt(i)));
        region.counts.Add(int(pts.size()));
        region.points.push_back(std::move(pts));
        CRgn* rgn = region.regions.AddNew();
        const auto& last = region.points.back();
        rgn->CreatePolygonRgn(last.data(), int(last.size()), WINDING);
        return rgn;
    };
    CRgn* a = ring(poly);
    for (int c = 0; c < poly->GetChildSize(); ++c) {
        const CGeoMapXYPoly* child = poly->GetChild(c);
        // Two points or fewer enclose no area, so there is nothing to cut.
        if (child->GetSize() <= 2)
            continue;
        CRgn* b = ring(child);
        CRgn* cut = region.regions.AddNew();
        // CombineRgn needs a destination region that already exists; the empty rectangle only
        // provides one and its shape is replaced.
        cut->CreateRectRgn(0, 0, 0, 0);
        cut->CombineRgn(a, b, RGN_DIFF);
        a = cut;
    }
}

void CCore::DrawPoly(CDrawInfo* di, CData* data, CGeoMapXYPoly* poly, bool highlight, const CGeoMapXYPoly* selected,
    int editStart, int editCount)
{
    DrawPolyAny(di, data, poly, highlight, selected, editStart, editCount, true);
}

void CCore::DrawPolyLine(CDrawInfo* di, CData* data, CGeoMapXYPoly* poly, bool highlight, const CGeoMapXYPoly* selected,
    int editStart, int editCount)
{
    DrawPolyAny(di, data, poly, highlight, selected, editStart, editCount, false);
}

// Draws the outer ring, then the edit marks, then the holes by calling itself through
// DrawPolyLine. Pen and brush for the ring are those the caller selected. Invalid vertices are
// skipped, and a null or empty polygon draws nothing.
void CCore::DrawPolyAny(CDrawInfo* di, CData* data, CGeoMapXYPoly* poly, bool highlight, const CGeoMapXYPoly* selected,
    int editStart, int editCount, bool fill)
{
    if (poly == nullptr || poly->GetSize() == 0)
        return;
    CDC* dc = di->_drawDC;
    std::vector<CPoint> pts;
    std::vector<int> index; // the vertex of each device point
    for (int i = 0; i < poly->GetSize(); ++i) {
        const CGeoMapXY* v = poly->GetAt(i);
        if (!v->IsValid())
            continue;
        pts.push_back(Device(di, *v));
        index.push_back(i);
    }
    // The closing point is added to pts but not to index, so the mark loop does not mark the first
    // vertex twice: a triangle has 4 points here and 3 indices.
    if ((fill || poly->m_nClosed) && !pts.empty() && pts.back() != pts.front())
        pts.push_back(pts.front());
    const bool holes = poly->GetChildSize() > 0;
    if (!pts.empty()) {
        if (fill && holes) {
            PolyRegion region;
            SetPolyRegion(di, poly, region, true);
            // PaintRgn fills without an outline, so the outer edge is drawn separately below and
            // the hole edges at the end of the method.
            if (CRgn* whole = region.Whole())
                dc->PaintRgn(whole);
            SetPolyRegion(di, poly, region, false);
            dc->Polyline(pts.data(), int(pts.size()));
        } else if (fill) {
            dc->Polygon(pts.data(), int(pts.size()));
        } else {
            dc->Polyline(pts.data(), int(pts.size()));
        }
    }
    // The selection is compared by address, so in the recursive calls a hole can be the marked
    // ring as well. An editStart of -1 means no marks.
    if (highlight && poly == selected && editStart != -1) {
        CPen* before = dc->GetCurrentPen();
        CPen marks(PS_SOLID, 1, data ? data->GetColor(51) : RGB(255, 0, 255));
        dc->SelectObject(&marks);
        const int cross = di->ConvH(0.7);
        const int radius = di->ConvH(1);
        for (size_t k = 0; k < index.size(); ++k) {
            const CPoint p = pts[k];
            // Compares the original vertex number, not the position in pts, so skipped vertices do
            // not shift the range. With editStart 2 and editCount 3, vertices 2, 3 and 4 get
            // circles in the former pen and the others get crosses.
            if (index[k] >= editStart && index[k] < editStart + editCount) {
                dc->SelectObject(before);
                dc->Ellipse(p.x - radius, p.y - radius, p.x + radius, p.y + radius);
                dc->SelectObject(&marks);
            } else {
                dc->MoveTo(p.x - cross, p.y - cross);
                dc->LineTo(p.x + cross, p.y + cross);
                dc->MoveTo(p.x - cross, p.y + cross);
                dc->LineTo(p.x + cross, p.y - cross);
            }
        }
        // The local pen must be out of the device context before it is destroyed at the end of
        // this block.
        dc->SelectObject(before);
    }
    if (holes) {
        CPen* before = dc->GetCurrentPen();
        CPen child(PS_SOLID, di->ConvH(0.5), data ? data->GetColor(52) : RGB(160, 32, 96));
        if (selected)
            dc->SelectObject(&child);
        for (int c = 0; c < poly->GetChildSize(); ++c) {
            CGeoMapXYPoly* ring = poly->GetChild(c);
            const int closed = ring->m_nClosed;
            // DrawPolyLine reads the closed flag from the ring itself, so it is overridden for the
            // call and put back after it: holes of a filled polygon are closed, others follow
            // their parent.
            ring->m_nClosed = fill ? 1 : poly->m_nClosed;
            DrawPolyLine(di, data, ring, highlight, selected, editStart, editCount);
            ring->m_nClosed = closed;
        }
        dc->SelectObject(before);
    }
}

void CCore::DrawPolyInnerText(CDrawInfo* di, CData*, const CGeoMapXYPoly* poly)
{
    if (poly == nullptr || !poly->m_LabelPoint.IsValid())
        return;
    CDC* dc = di->_drawDC;
    CFont font;
    CreateStdFont(font, di->FontPoint(9), CString(u"MS UI Gothic"));
    CFont* oldFont = dc->SelectObject(&font);
    const UINT oldAlign = dc->SetTextAlign(TA_CENTER | TA_BASELINE);
    const CPoint p = Device(di, poly->m_LabelPoint);
    dc->TextOut(p.x, p.y, poly->m_strLabel);
    dc->SetTextAlign(oldAlign);
    // The old font goes back before the local one is destroyed.
    dc->SelectObject(oldFont);
}
