// The three plan-map views of the document core (the map of the common
// conditions, the boring view of the selected point and the hazard map) and
// the layers they are made of.
#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "framework/Font.h"
#include "geometry/CommonFunc.h"
#include "geometry/DrawInfo.h"
#include "geometry/PenScope.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiquid.h"
#include "map/PrmElement.h"
#include "model/Core.h"
#include "model/Data.h"

#include <cmath>
#include <vector>

namespace {

// Takes map coordinates, x to the north and y to the east, and swaps them for the device: y
// becomes horizontal and x vertical.
CPoint Device(const CDrawInfo* di, double x, double y) { return CPoint(di->ConvX(y), di->ConvY(x)); }

// Draws into an off-screen copy of the view and blends the copy back with a
// constant alpha, so that filled areas become translucent.
class Overlay
{
public:
    // From here until Blend() di points at the copy, so drawing methods that take di need no
    // change. A DC pointer read from di earlier still means the target. Call Blend() once before
    // the object goes out of scope, because that is what puts di back.
    Overlay(CDrawInfo* di)
        : m_di(di)
        , m_target(di->_drawDC)
        , m_view(di->GetRect())
        , m_origin(di->_originD)
    {
        m_mem.CreateCompatibleDC(m_target);
        m_bitmap.CreateCompatibleBitmap(m_target, m_view.Width(), m_view.Height());
        m_old = m_mem.SelectObject(&m_bitmap);
        // The copy starts as the picture already on the target. Pixels that are not painted are
        // therefore blended with themselves and stay as they were.
        m_mem.BitBlt(0, 0, m_view.Width(), m_view.Height(), m_target, m_view.left, m_view.top, SRCCOPY);
        // The bitmap's corner stands for the view's corner, so the origin moves by the same
        // amount. An origin at (500, 400) in a view starting at (100, 50) becomes (400, 350).
        di->_originD = CPoint(m_origin.x - m_view.left, m_origin.y - m_view.top);
        di->_drawDC = &m_mem;
    }
    // Back to the target; the copy blended with alpha 0 to 255.
    void Blend(int alpha)
    {
        m_di->_originD = m_origin;
        m_di->_drawDC = m_target;
        BLENDFUNCTION bf;
        // 0 leaves the target as it was and 255 takes the copy as it is. At 128 a black area over
        // white comes out as a middle grey, about 127.
        bf.SourceConstantAlpha = BYTE(std::clamp(alpha, 0, 255));
        m_target->AlphaBlend(m_view.left, m_view.top, m_view.Width(), m_view.Height(), &m_mem, 0, 0, m_view.Width(),
            m_view.Height(), bf);
        // Members are destroyed in reverse order, the bitmap before its DC, so the bitmap has to
        // be taken out of the DC here. Pens and brushes selected for the drawing should be gone by
        // now as well.
        m_mem.SelectObject(m_old);
    }

private:
    CDrawInfo* m_di;
    CDC* m_target;
    CRect m_view;
    CPoint m_origin;
    CDC m_mem;
    CBitmap m_bitmap;
    CBitmap* m_old = nullptr;
};

// Each longest run [from, to) of edges that are set along a line of n edges,
// so that a straight stretch of outline is one line.
template <class IsSet, class Draw> void ForEachRun(int n, IsSet isSet, Draw draw)
{
    // With five edges set as 1, 1, 0, 1, 0 this draws [0, 2) and [3, 4). isSet is not asked about
    // n itself, and n = 0 draws nothing.
    for (int from = 0; from < n;) {
        if (!isSet(from)) {
            ++from;
            continue;
        }
        int to = from;
        while (to < n && isSet(to))
            ++to;
        draw(from, to);
        from = to;
    }
}

} // namespace

// The order is from back to front: what is drawn later covers what came before. The map furniture
// comes last so that no layer runs over it.
void CCore::DrawCommon(CDrawInfo* di, CData* data)
{
    DrawErase(di, data);
    DrawBackground(di, data, 0);
    DrawBackground(di, data, 1);
    DrawCenter(di, data);
    DrawBL0(di, data);
    DrawPrintSize(di, data);
    DrawPlace(di, data);
    DrawPlacePL(di, data);
    DrawLegendScale(di, data);
    DrawLegendNorth(di, data);
    DrawLegendPL(di, data);
}

void CCore::DrawLiquid(CDrawInfo* di, CData* data)
{
    CPrmAnapack* point = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    DrawBoring(point, di, data, nullptr);
    DrawModel(di, data, point);
}

void CCore::DrawModel(CDrawInfo* di, CData* data, CPrmAnapack* point)
{
    if (point == nullptr || data == nullptr || di->_drawDC == nullptr)
        return;
    const BoringLayout l = GetBoringLayout(di->GetRect().Height(), 180);
    const CRect a(16, 16, 248, l.b);
    const CRect b(247, 16, 359, l.b);
    const int type = GetType();
    const CPrmLiquid* liquid = point->pLiquid(m_ShowInfo.GetQuakeID(type));
    // The model stands to the right of the last column in use: b when the point has a result with
    // entries, otherwise a. It spans 375 to 663 in the first case and 264 to 552 in the second,
    // 288 units wide in both.
    const CRect& from = liquid && liquid->GetSize() > 0 ? b : a;
    const CRect model(from.right + 16, from.top + 16, from.right + 304, l.b);
    point->DrawModel(di->_drawDC, model, type, data->GetDataRef(type), 0, 0);
}

// The hazard layers lie between the two background levels, so level 1 backgrounds stay readable
// over the filled areas. The first switch picks the layers and the second the matching legend; a
// new kind needs a case in both.
void CCore::DrawHazard(CDrawInfo* di, CData* data)
{
    DrawErase(di, data);
    DrawBackground(di, data, 0);
    const CPrmElementArray* elements = m_CoreHazard.m_pPrmElementArray;
    const CDataZoning* zoning = m_CoreHazard.m_pDataZoning;
    const int kind = m_ShowInfo.nHazardMap;
    switch (kind) {
    case 0:
    case 1:
    case 2:
        DrawZoningLayer(di, data, kind);
        if (elements)
            DrawMeshUse(di, data);
        break;
    case 3: {
        // The setting counts from 1, with other values meaning no layer behind, while zoning kinds
        // count from 0. A setting of 3 therefore draws kind 2 under the elements.
        const int back = zoning ? zoning->GetZoningInfo(3).nBackMesh : 0;
        if (back >= 1 && back <= 3)
            DrawZoningLayer(di, data, back - 1);
        if (elements) {
            DrawTerritory(di, data);
            DrawElement(di, data);
            DrawMeshUse(di, data);
        } else {
            // Before there are elements the view shows the mesh definition itself: its area, its
            // frame and its pitch lines.
            DrawMesh(di, data);
        }
        break;
    }
    case 4:
        DrawZoningLayer(di, data, 2);
        if (elements) {
            DrawTerritory(di, data);
            DrawElement(di, data);
            DrawMeshUse(di, data);
        }
        break;
    default:
        break;
    }
    DrawBackground(di, data, 1);
    DrawCenter(di, data);
    DrawBL0(di, data);
    DrawPrintSize(di, data);
    DrawPlace(di, data);
    DrawPlacePL(di, data);
    DrawLegendScale(di, data);
    DrawLegendNorth(di, data);
    switch (kind) {
    case 0:
        DrawLegendZoningTopo(di, data);
        break;
    case 1:
        DrawLegendZoningExam(di, data);
        break;
    case 2:
    case 4:
        DrawLegendZoningPossible(di, data);
        break;
    case 3:
        DrawLegendZoningInfluence(di, data);
        break;
    default:
        break;
    }
}

// Fills the polygons of one zoning kind translucently, then outlines the selected one on the
// target. The kind decides which class a polygon has: its topo index for 0, an exam class derived
// from its rank for 1 and the rank itself otherwise. Polygons with class -1 are left out.
void CCore::DrawZoningLayer(CDrawInfo* di, CData* data, int kind)
{
    CPrmZoning* zoning = m_CoreHazard.m_pPrmZoning;
    const CDataZoning* legend = m_CoreHazard.m_pDataZoning;
    if (zoning == nullptr || legend == nullptr || di->_drawDC == nullptr)
        return;
    CGeoMapXYPolyArray& polys = zoning->m_Polys;
    {
        Overlay overlay(di);
        {
            // The pen is made after the overlay so that it goes into the off-screen DC. The inner
            // braces end its life before Blend() takes that DC out of use.
            PenScope pen(di->_drawDC, PS_SOLID, 1, RGB(0, 0, 0));
            for (int i = 0; i < polys.GetSize(); ++i) {
                CGeoMapXYPoly* poly = polys.GetAt(i);
                int cls = -1;
                if (kind == 0)
                    cls = poly->m_nTopoIndex;
                else if (kind == 1)
                    cls = CDataZoning::ChangePossibleToExam(poly->m_nRank);
                else
                    cls = poly->m_nRank;
                if (cls == -1)
                    continue;
                // A class that is switched off loses its fill but keeps its outline, so the
                // polygon can still be seen.
                if (legend->GetZoningUse(cls, kind)) {
                    BrushScope brush(di->_drawDC, legend->GetZoningColor(cls, kind));
                    DrawPoly(di, data, poly, false, nullptr, -1, 0);
                } else {
                    DrawPolyLine(di, data, poly, false, nullptr, -1, 0);
                }
            }
        }
        overlay.Blend(legend->GetZoningInfo(kind).nAlpha);
    }
    // Drawn after the blend and straight on the target, so the selection is not made translucent
    // and no neighbour covers it.
    CGeoMapXYPoly* sel = polys.GetSelXYPoly();
    if (sel == nullptr)
        return;
    PenScope pen(di->_drawDC, PS_SOLID, di->ConvH(0.5), RGB(0, 0, 255));
    if (kind == 0) {
        // The marks show the editor's insertion pair.
        const int from = sel->m_nInsertFrom;
        // Both ends count, so a pair from 3 to 4 gives two marks. A start of -1 means there is no
        // pair and gives none.
        const int count = from == -1 ? 0 : sel->m_nInsertTo - from + 1;
        DrawPolyLine(di, data, sel, true, sel, from, count);
    } else {
        DrawPolyLine(di, data, sel, false, nullptr, -1, 0);
    }
}

// Draws in two steps: a mesh valid without its pitches shows just the frame, and one that passes
// the stricter test also shows its polygon and the pitch lines.
void CCore::DrawMesh(CDrawInfo* di, CData* data)
{
    CPrmMesh* mesh = m_CoreHazard.m_pPrmMesh;
    CDC* dc = di->_drawDC;
    if (mesh == nullptr || dc == nullptr || !mesh->IsValid(false))
        return;
    PenScope pen(dc, PS_SOLID, di->ConvH(0.5), data->GetColor(201));
    double north = 0, south = 0, west = 0, east = 0;
    mesh->GetArea(north, south, west, east);
    double rNorth = 0, rSouth = 0, rWest = 0, rEast = 0;
    mesh->GetRoundArea(rNorth, rSouth, rWest, rEast);
    const bool pitches = mesh->IsValid(true);
    if (pitches) {
        CGeoMapXYPoly* use = mesh->m_pUsePoly;
        // While a polygon other than the area itself is being edited, that one is shown in blue
        // with its insertion marks. Otherwise the area polygon is filled.
        if (use && use != &mesh->m_AreaPoly) {
            PenScope edit(dc, PS_SOLID, di->ConvH(0.5), RGB(0, 0, 255));
            const int from = use->m_nInsertFrom;
            DrawPolyLine(di, data, use, true, use, from, from == -1 ? 0 : use->m_nInsertTo - from + 1);
        } else {
            PenScope black(dc, PS_SOLID, 1, RGB(0, 0, 0));
            BrushScope fill(dc, data->GetColor(203));
            DrawPoly(di, data, &mesh->m_AreaPoly, false, nullptr, -1, 0);
        }
    }
    // The frame comes after the fill, which would otherwise cover the inner half of its 0.5 mm
    // line.
    DrawRect(di, CGeoMapXY(north, west), CGeoMapXY(south, east));
    if (!pitches)
        return;
    PenScope thin(dc, PS_SOLID, 1, data->GetColor(201));
    // With north 100, south 0 and a pitch of 30 this draws lines at 70, 40 and 10 and stops at
    // -20. Multiplying by k avoids adding up rounding errors. The loops end only for positive
    // pitches, so they stay behind the IsValid(true) test.
    for (int k = 1;; ++k) {
        const double x = north - k * mesh->m_dPitchX;
        if (x <= south)
            break;
        // The lines run to the rounded area's edge, not the frame's, so the last column shows its
        // rounded width; the lines of the other direction do the same to the south.
        DrawLine(di, CGeoMapXY(x, west), CGeoMapXY(x, rEast));
    }
    for (int k = 1;; ++k) {
        const double y = west + k * mesh->m_dPitchY;
        if (y >= east)
            break;
        DrawLine(di, CGeoMapXY(north, y), CGeoMapXY(rSouth, y));
    }
}

// Marks the edges of the existing elements on a grid and then draws them in runs. An edge shared
// by two neighbours is marked once and drawn once, and places without an element stay free of
// lines.
void CCore::DrawMeshUse(CDrawInfo* di, CData* data)
{
    const CPrmElementArray* elements = m_CoreHazard.m_pPrmElementArray;
    CDC* dc = di->_drawDC;
    if (!m_ShowInfo.bMesh || elements == nullptr || elements->GetSize() == 0 || dc == nullptr)
        return;
    const CPrmMesh* mesh = m_CoreHazard.m_pPrmMesh ? m_CoreHazard.m_pPrmMesh : &m_CoreHazard.m_PrmMesh;
    const int rows = elements->m_nRowCount;
    const int cols = elements->m_nColCount;
    if (rows <= 0 || cols <= 0)
        return;
    // Edges on the node grid: across[i][j] runs from node (i, j) east,
    // down[i][j] from node (i, j) south.
    std::vector<std::vector<char>> across(size_t(rows + 1), std::vector<char>(size_t(cols), 0));
    std::vector<std::vector<char>> down(size_t(rows), std::vector<char>(size_t(cols + 1), 0));
    // Elements are stored row by row from the north-west: with 5 columns, k = 7 is row 1, column
    // 2. The second limit keeps the indices inside the grid if the array is longer than rows *
    // cols.
    for (int k = 0; k < elements->GetSize() && k < rows * cols; ++k) {
        if (elements->GetAt(k) == nullptr)
            continue;
        const size_t i = size_t(k / cols);
        const size_t j = size_t(k % cols);
        across[i][j] = across[i + 1][j] = 1;
        down[i][j] = down[i][j + 1] = 1;
    }
    PenScope pen(dc, PS_SOLID, 1, data->GetColor(202));
    const double north = mesh->m_dX1;
    const double west = mesh->m_dY1;
    const double px = mesh->m_dPitchX;
    const double py = mesh->m_dPitchY;
    // The loop includes rows because that many rows have one more line than rows; across has rows
    // + 1 entries to match. The columns below work the same way.
    for (int i = 0; i <= rows; ++i) {
        const double x = north - i * px;
        ForEachRun(
            cols, [&](int j) { return across[size_t(i)][size_t(j)] != 0; },
            [&](int from, int to) { DrawLine(di, CGeoMapXY(x, west + from * py), CGeoMapXY(x, west + to * py)); });
    }
    for (int j = 0; j <= cols; ++j) {
        const double y = west + j * py;
        ForEachRun(
            rows, [&](int i) { return down[size_t(i)][size_t(j)] != 0; },
            [&](int from, int to) { DrawLine(di, CGeoMapXY(north - from * px, y), CGeoMapXY(north - to * px, y)); });
    }
}

// Shown when the element array asks for it or when the user's switch is on. The areas are filled
// by the influence class of their points, the selected area last so that its blue outline is not
// covered.
void CCore::DrawTerritory(CDrawInfo* di, CData* data)
{
    CPrmElementArray* elements = m_CoreHazard.m_pPrmElementArray;
    const CDataZoning* legend = m_CoreHazard.m_pDataZoning;
    if (elements == nullptr || elements->m_pUseTerritory == nullptr || legend == nullptr || di->_drawDC == nullptr)
        return;
    if (!elements->m_bShowTerritory && !m_ShowInfo.bTerritory)
        return;
    CDC* dc = di->_drawDC;
    CGeoMapXYPolyArray& areas = *elements->m_pUseTerritory;
    const CPrmAnalyzeArray& points = m_CoreLiquid.m_PrmAnalyzeArray;
    const int quake = m_ShowInfo.GetQuakeID(GetType());
    // The class code of an area is its point's place plus 1; a code that
    // names no point of the list keeps the default fill.
    auto fill = [&](const CGeoMapXYPoly* area) {
        // Code 3 means the point at index 2. A point that exists but has no result for this
        // earthquake counts as PL 0 and is coloured by that class, not with the default fill.
        const int code = area->m_nTopoIndex;
        if (code < 1 || code > points.GetSize() || points.GetAt(code - 1) == nullptr)
            return data->GetColor(204);
        const CPrmLiquid* liquid = points.GetAt(code - 1)->pLiquid(quake);
        const double pl = liquid ? liquid->PL() : 0.0;
        return legend->GetZoningColor(legend->ChangePLToInfluence(pl, quake), 3);
    };
    CGeoMapXYPoly* sel = areas.GetSelXYPoly();
    for (int i = 0; i < areas.GetSize(); ++i) {
        CGeoMapXYPoly* area = areas.GetAt(i);
        if (area == sel)
            continue;
        BrushScope brush(dc, fill(area));
        DrawPoly(di, data, area, false, nullptr, -1, 0);
        DrawPolyInnerText(di, data, area);
    }
    if (sel) {
        PenScope pen(dc, PS_SOLID, di->ConvH(0.5), RGB(0, 0, 255));
        BrushScope brush(dc, fill(sel));
        const int from = sel->m_nInsertFrom;
        DrawPoly(di, data, sel, true, sel, from, from == -1 ? 0 : sel->m_nInsertTo - from + 1);
        DrawPolyInnerText(di, data, sel);
    }
}

// Works in two passes over the same elements: the fills go into an overlay and are blended, then
// outlines and numbers are drawn on the target in full strength.
void CCore::DrawElement(CDrawInfo* di, CData* data)
{
    CPrmElementArray* elements = m_CoreHazard.m_pPrmElementArray;
    const CDataZoning* legend = m_CoreHazard.m_pDataZoning;
    if (elements == nullptr || elements->GetSize() == 0 || legend == nullptr || di->_drawDC == nullptr)
        return;
    CPrmAnalyzeArray* points = m_CoreLiquid.m_pPrmAnalyzeArray;
    const tagZONINGINFO info = legend->GetZoningInfo(3);
    const int quake = m_ShowInfo.GetQuakeID(GetType());
    // An element's point is the one at its ID's place in the list in use;
    // an ID outside the list names no point.
    auto classOf = [&](const CPrmElement* e) {
        const int id = e->m_nAnalyzeID;
        if (points == nullptr || id < 0 || id >= points->GetSize() || points->GetAt(id) == nullptr)
            return -1;
        const CPrmLiquid* liquid = points->GetAt(id)->pLiquid(quake);
        return legend->ChangePLToInfluence(liquid ? liquid->PL() : 0.0, quake);
    };
    // Elements without a point, ID -1, take part only when the legend asks for them to be filled.
    // Both passes use this test, so fills and outlines agree.
    auto shown = [&](const CPrmElement* e) { return e && (info.nFillNo || e->m_nAnalyzeID != -1); };
    {
        Overlay overlay(di);
        CDC* mem = di->_drawDC;
        for (int k = 0; k < elements->GetSize(); ++k) {
            const CPrmElement* e = elements->GetAt(k);
            if (!shown(e))
                continue;
            // The two corners are converted one by one, and which is the smaller depends on the
            // device's direction, hence the normalising before the fill.
            CRect r(Device(di, e->m_dX1, e->m_dY1), Device(di, e->m_dX2, e->m_dY2));
            r.NormalizeRect();
            const int cls = classOf(e);
            // There are three cases: no point takes the legend's own fill, a class in use takes
            // its colour, and an ID that names no point or a class switched off is left unfilled.
            if (e->m_nAnalyzeID == -1) {
                CBrush brush(info.crFillNo);
                mem->FillRect(&r, &brush);
            } else if (cls != -1 && legend->GetZoningUse(cls, 3)) {
                CBrush brush(legend->GetZoningColor(cls, 3));
                mem->FillRect(&r, &brush);
            }
        }
        overlay.Blend(info.nAlpha);
    }
    // The DC is read from di again here, because inside the block above it was the overlay's.
    CDC* dc = di->_drawDC;
    CFont font;
    const int fontHeight = di->FontPoint(9);
    CreateStdFont(font, fontHeight, CString(u"MS UI Gothic"));
    CFont* oldFont = dc->SelectObject(&font);
    const UINT oldAlign = dc->SetTextAlign(TA_CENTER | TA_BASELINE);
    PenScope pen(dc, PS_SOLID, 1, data->GetColor(202));
    // The pitch in X is the north-south side of an element, so this is its height on the device.
    // ConvDY() can be negative, hence the abs(). Numbers are left out when a line of text would
    // not fit in this height.
    const int cell = std::abs(di->ConvDY(m_CoreHazard.m_PrmMesh.m_dPitchX));
    for (int k = 0; k < elements->GetSize(); ++k) {
        const CPrmElement* e = elements->GetAt(k);
        if (!shown(e))
            continue;
        const int cls = classOf(e);
        const bool unused = cls != -1 && !legend->GetZoningUse(cls, 3);
        if (unused || !m_ShowInfo.bGroundModel)
            continue;
        const CPoint nw = Device(di, e->m_dX1, e->m_dY1);
        const CPoint se = Device(di, e->m_dX2, e->m_dY2);
        // A side is left out where its IsSame test holds, so the elements which that test joins
        // appear as one block with a single outline.
        if (!elements->IsSameLeft(k)) {
            dc->MoveTo(nw.x, nw.y);
            dc->LineTo(nw.x, se.y);
        }
        if (!elements->IsSameBottom(k)) {
            dc->MoveTo(nw.x, se.y);
            dc->LineTo(se.x, se.y);
        }
        if (!elements->IsSameRight(k)) {
            dc->MoveTo(se.x, se.y);
            dc->LineTo(se.x, nw.y);
        }
        if (!elements->IsSameTop(k)) {
            dc->MoveTo(se.x, nw.y);
            dc->LineTo(nw.x, nw.y);
        }
        if (cell > fontHeight && e->m_nAnalyzeID != -1 && cls != -1) {
            CString text;
            // The ID counts from 0 and the number shown from 1, the same number DrawPlace() writes
            // for the point when its labels show list numbers.
            text.Format(CString(u"%d"), e->m_nAnalyzeID + 1);
            const CSize size = dc->GetTextExtent(text);
            dc->TextOut((nw.x + se.x) / 2, (nw.y + se.y) / 2 + size.cy / 2, text);
        }
    }
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
}

// Draws the layers of one level. The views call it for level 0 below their own layers and again
// for level 1, so a layer's level decides what it covers.
void CCore::DrawBackground(CDrawInfo* di, CData* data, int level)
{
    CPrmMap* layers = m_CoreCommon.m_pPrmMap;
    CDC* dc = di->_drawDC;
    if (!m_ShowInfo.bBackGround || layers == nullptr || dc == nullptr)
        return;
    const int oldMode = dc->SetStretchBltMode(COLORONCOLOR);
    // Running from the last index to the first puts layer 0 on top of the others of its level.
    for (int i = layers->GetSize() - 1; i >= 0; --i) {
        CGeoMapImage* layer = layers->GetAt(i);
        if (!layer->m_nShow || layer->m_nLevel != level)
            continue;
        // ImageSet() gets the current map conversion before IsImage() is asked, so the test sees
        // the layer as set for this map.
        layer->ImageSet(&m_GeoMap.m_Conv);
        if (!layer->IsImage())
            continue;
        PenScope pen(dc, layer->m_nPenStyle, di->ConvH(layer->m_dLineWidth), layer->m_crColor);
        switch (layer->m_nType) {
        case CGeoMapImage::typeGrid:
            DrawGrid(di);
            break;
        case CGeoMapImage::typeImage: {
            const CPoint a = Device(di, layer->m_Corner1.m_dX, layer->m_Corner1.m_dY);
            const CPoint b = Device(di, layer->m_Corner2.m_dX, layer->m_Corner2.m_dY);
            // The size is the difference of the two corners and keeps its sign, which depends on
            // how the corners lie on the device.
            layer->StretchBlt(dc, di->GetRect(), a.x, a.y, b.x - a.x, b.y - a.y);
            break;
        }
        default:
            for (int p = 0; p < layer->m_Polys.GetSize(); ++p)
                DrawPolyLine(di, data, layer->m_Polys.GetAt(p), false, nullptr, -1, 0);
            break;
        }
    }
    dc->SetStretchBltMode(oldMode);
    // The handles come after the loop so that no layer of this level covers them. They are for
    // picture layers; grids and line layers get none.
    if (layers->IsMouseMode()) {
        CGeoMapImage* sel = layers->GetSelImage();
        if (sel && sel->IsImage() && sel->m_nType == CGeoMapImage::typeImage)
            DrawRectHandle(di, sel->m_Corner1, sel->m_Corner2);
    }
}

// Draws with the pen already in the DC, which DrawBackground() has set from the layer's style,
// width and colour.
void CCore::DrawGrid(CDrawInfo* di)
{
    const CPrmMap* layers = m_CoreCommon.m_pPrmMap;
    CDC* dc = di->_drawDC;
    if (layers == nullptr || dc == nullptr || layers->m_nGridInterval == BLANK_INT)
        return;
    long long g = layers->m_nGridInterval;
    const int denominator = m_GeoMap.GetScaleRaito();
    // Lines closer than one millimetre on paper would fill the view.
    if (g * 1000 < denominator)
        g = denominator / 1000;
    // At scales below 1:1000 the division above can give 0. Leaving here avoids dividing by zero
    // in the index range.
    if (g <= 0)
        return;
    const CRect view = di->GetRect();
    // The casts cut toward zero, so a range may start or end one line outside the view but does
    // not miss a line inside it: from 3.7 it starts at 3, from -3.7 at -3.
    const long long i0 = (long long)(di->ReconvX(view.left) / double(g));
    const long long i1 = (long long)(di->ReconvX(view.right) / double(g));
    const long long j0 = (long long)(di->ReconvY(view.bottom) / double(g));
    const long long j1 = (long long)(di->ReconvY(view.top) / double(g));
    for (long long i = i0; i <= i1; ++i) {
        const int x = di->ConvX(double(i * g));
        dc->MoveTo(x, view.top);
        dc->LineTo(x, view.bottom);
    }
    for (long long j = j0; j <= j1; ++j) {
        const int y = di->ConvY(double(j * g));
        dc->MoveTo(view.left, y);
        dc->LineTo(view.right, y);
    }
}

void CCore::DrawCenter(CDrawInfo* di, CData* data)
{
    CDC* dc = di->_drawDC;
    if (!m_ShowInfo.bCenter || dc == nullptr)
        return;
    PenScope pen(dc, PS_SOLID, 1, data->GetColor(2));
    const CRect view = di->GetRect();
    dc->MoveTo(view.left, di->_originD.y);
    dc->LineTo(view.right, di->_originD.y);
    dc->MoveTo(di->_originD.x, view.top);
    dc->LineTo(di->_originD.x, view.bottom);
}

// Marks the base point of the map's zone with a cross of 3 mm arms and its sign below it. A base
// point that cannot be turned into valid map coordinates is not drawn.
void CCore::DrawBL0(CDrawInfo* di, CData*)
{
    CDC* dc = di->_drawDC;
    const CPrmMap* layers = m_CoreCommon.m_pPrmMap;
    if (!m_ShowInfo.bOrigin || dc == nullptr || layers == nullptr)
        return;
    CGeoMapXY xy;
    m_GeoMap.BLtoXY(m_GeoMap.GetBaseBL(layers->m_nZone), xy);
    if (!xy.IsValid())
        return;
    const CPoint p = Device(di, xy.m_dX, xy.m_dY);
    // The horizontal unit serves for both arms: the cross is symmetric, so the sign of the
    // vertical unit does not matter.
    const int m3 = di->ConvH(3);
    {
        PenScope pen(dc, PS_SOLID, 1, RGB(0, 0, 0));
        dc->MoveTo(p.x - m3, p.y);
        dc->LineTo(p.x + m3, p.y);
        dc->MoveTo(p.x, p.y - m3);
        dc->LineTo(p.x, p.y + m3);
    }
    CFont font;
    CreateStdFont(font, di->FontPoint(9), CString(u"MS UI Gothic"));
    CFont* oldFont = dc->SelectObject(&font);
    const UINT oldAlign = dc->SetTextAlign(TA_CENTER | TA_BASELINE);
    TextOutBorder(
        dc, p.x, p.y - di->ConvV(4), m_GeoMap.GetBaseBLSign(layers->m_nZone), di->ConvH(2), RGB(255, 255, 255));
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
}

// Shows on the map what a print would cover: the drawing area with its centre lines, a small box
// below it and the edge of the sheet. Paper sizes in millimetres are turned into ground distances
// at the print scale, which need not be the scale of the view.
void CCore::DrawPrintSize(CDrawInfo* di, CData* data)
{
    CDC* dc = di->_drawDC;
    if (!m_ShowInfo.bPaper || dc == nullptr)
        return;
    const CGeoMapXY centre = GetPrintCenter();
    const double X = centre.m_dX;
    const double Y = centre.m_dY;
    const double mm = CGeoMap::GetScaleRaito(m_PrintInfo.nScale) / 1000.0; // metres per paper millimetre
    const CDPoint area = m_PrintInfo.GetDrawPaperSize();
    // The paper's width goes with the map's Y and its height with X. At 1:2500 one millimetre is
    // 2.5 m, so an area 180 mm wide reaches 225 m to each side of the centre.
    const double hx = area.x / 2 * mm;
    const double hy = area.y / 2 * mm;
    const CPoint p1 = Device(di, X - hy, Y - hx);
    const CPoint p2 = Device(di, X + hy, Y + hx);
    const CPoint c = Device(di, X, Y);
    {
        // GDI draws dotted pens only at a width of 1, so this width must not grow with the scale.
        PenScope dotted(dc, PS_DOT, 1, data->GetColor(4));
        dc->MoveTo(c.x, p1.y);
        dc->LineTo(c.x, p2.y);
        dc->MoveTo(p1.x, c.y);
        dc->LineTo(p2.x, c.y);
    }
    PenScope pen(dc, PS_SOLID, 1, data->GetColor(4));
    DrawRect(di, CGeoMapXY(X - hy, Y - hx), CGeoMapXY(X + hy, Y + hx));
    // A sixth of the width to each side makes the box a third as wide as the drawing area,
    // centred, between 5 and 10 mm below its lower edge.
    const double w6 = area.x / 6 * mm;
    DrawRect(di, CGeoMapXY(X - hy - 5 * mm, Y - w6), CGeoMapXY(X - hy - 10 * mm, Y + w6));
    const CDPoint paper = m_PrintInfo.GetPaperSize();
    DrawRect(di, CGeoMapXY(X - paper.y / 2 * mm, Y - paper.x / 2 * mm),
        CGeoMapXY(X + paper.y / 2 * mm, Y + paper.x / 2 * mm));
}
