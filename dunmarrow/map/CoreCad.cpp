// The plan map as an SXF drawing on the printed sheet: background, hazard
// maps, mesh, analysis points, legends, north arrow, scale bar, origin mark
// and paper frames, each block on its own layer and behind its switch.
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"
#include "geometry/CommonFunc.h"
#include "geometry/DLine.h"
#include "geometry/DrawInfo.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiquid.h"
#include "map/LabelPlacer.h"
#include "map/PrmElement.h"
#include "map/cad/CADDataMain.h"
#include "map/cad/ObjCircle.h"
#include "map/cad/ObjPolyLine.h"
#include "map/cad/ObjText.h"
#include "model/Core.h"
#include "model/Data.h"
#include "model/settings/SystemConfig.h"

#include <algorithm>
#include <vector>

namespace {

// These numbers count from 1 in the order of kLayerNames, which BuildCAD adds one after another. A
// new layer has to go into both lists at the same place, or shapes land on a layer with another
// name.
enum : int {
    kLayerBackground = 1,
    kLayerZoning,
    kLayerGrade1,
    kLayerGrade2,
    kLayerGrade3,
    kLayerMesh,
    kLayerPlace,
    kLayerPlaceText,
    kLayerLegend,
    kLayerPaper,
};

const char16_t* const kLayerNames[] = {u"BACKGROUND", u"ZONING_MAP", u"GRADE1_MAP", u"GRADE2_MAP", u"GRADE3_MAP",
    u"MESH", u"PLACE", u"PLACE_TEXT", u"LEGEND", u"PAPER"};

// Switches of the blocks (places in the core's record of output switches).
enum : int {
    // Used as indexes into m_PrintItem.bItem, so the values are fixed by that record and must not
    // be renumbered. Place 8 is not read here.
    kSwBackground = 0,
    kSwPaper = 1,
    kSwPlace = 2,
    kSwPlaceText = 3,
    kSwTopo = 4,
    kSwGrade1 = 5,
    kSwGrade2 = 6,
    kSwGrade3 = 7,
    kSwMesh = 9,
    kSwFurniture = 10,
};

// Legend boxes and the texts in them are both measured in this unit, so changing it moves and
// resizes them together. A text of width w, as GetStrWidth counts it, takes w * O / 2 millimetres.
constexpr double O = 3.0; // character unit of the legends
constexpr double kPitch = 3.5; // row pitch of the legends

// The printed sheet: paper, draw area and the transform of plane points.
struct Sheet
{
    CDPoint paper;
    CDPoint area;
    double xc = 0;
    double yc = 0;
    double mm = 1; // sheet millimetres per ground metre

    // Reads the print settings once, so the sheet does not follow later changes to the core. At
    // 1:2500 mm becomes 1000 / 2500 = 0.4, and 100 m of ground takes 40 mm of paper.
    explicit Sheet(const CCore& core)
        : paper(core.m_PrintInfo.GetPaperSize())
        , area(core.m_PrintInfo.GetDrawPaperSize())
        , xc(core.GetPrintCenter().m_dX)
        , yc(core.GetPrintCenter().m_dY)
        , mm(1000.0 / CGeoMap::GetScaleRaito(core.m_PrintInfo.nScale))
    {
    }
    // A plane point (X north, Y east) on the sheet, the print centre in the
    // middle of the paper.
    CDPoint T(double x, double y) const { return CDPoint(paper.x / 2 + (y - yc) * mm, paper.y / 2 + (x - xc) * mm); }
    CDPoint T(const CGeoMapXY& p) const { return T(p.m_dX, p.m_dY); }
    // An item of width w and height h placed along a side of the draw area,
    // 2 mm from its edges: (left, top) to (right, bottom), y upwards.
    CDLine Place(double w, double h, int position, int adjust) const
    {
        // Positions 0 and 1 are the left and right sides, where adjust runs from 0 at the top to
        // 100 at the bottom. Position 2 is the top and any other value the bottom, with adjust
        // running left to right. With Ah = 200, h = 30 and adjust = 50, top is 198 - 166 * 0.5 =
        // 115 and the bottom edge 85, so the item sits in the middle.
        const double Aw = area.x;
        const double Ah = area.y;
        double left = 0;
        double top = 0;
        if (position == 0 || position == 1) {
            left = position == 0 ? 2 : Aw - 2 - w;
            top = (Ah - 2) - (Ah - 4 - h) * adjust / 100;
        } else {
            top = position == 2 ? Ah - 2 : 2 + h;
            left = 2 + (Aw - 4 - w) * adjust / 100;
        }
        // Up to here the corner is measured from the draw area's own lower left; the draw area is
        // centred on the paper, so half the difference in size moves it to paper coordinates.
        const double dx = (paper.x - Aw) / 2;
        const double dy = (paper.y - Ah) / 2;
        return CDLine(CDPoint(left + dx, top + dy), CDPoint(left + w + dx, top - h + dy));
    }
    CDPoint MapTitle() const { return CDPoint(paper.x / 2, paper.y / 2 - area.y / 2 - 9); }
};

// The legends and map titles of one drawing. The screen shows one map at a
// time; the drawing may hold every map on its own layer, so each legend
// that would cover one placed before moves on along its side, and the
// titles share the band under the draw area side by side.
class SheetFurniture
{
public:
    explicit SheetFurniture(const Sheet& sheet)
        : m_sheet(sheet)
    {
    }
    // A box kept where it is (the north arrow, the scale bar).
    void Keep(const CDLine& box) { m_boxes.push_back(box); }
    // The legend box moved along its side (down the left and right sides,
    // rightwards along the top and bottom) until it covers no box placed
    // before; a side that is full goes on one column or row further in.
    CDLine Legend(const CDLine& box, int side)
    {
        // The start point is the upper left corner and y runs upwards, so the height is start
        // minus end; the other way round it would be negative and the limits below would fail.
        const double w = box.GetEndPoint().x - box.GetStartPoint().x;
        const double h = box.GetStartPoint().y - box.GetEndPoint().y;
        const double dx = (m_sheet.paper.x - m_sheet.area.x) / 2;
        const double dy = (m_sheet.paper.y - m_sheet.area.y) / 2;
        const bool vertical = side == 0 || side == 1;
        CDLine at = box;
        // Every move can run into another box, so the search repeats. The bound makes it end on a
        // crowded sheet; the box then stays at the last place tried, even if that still covers
        // something.
        for (size_t tries = 0; tries <= m_boxes.size() * 4 + 4; ++tries) {
            const CDLine* hit = Covered(at);
            if (hit == nullptr)
                break;
            double left = at.GetStartPoint().x;
            double top = at.GetStartPoint().y;
            if (vertical) {
                // Go 2 mm below the box that was hit. If the legend would then come closer than 2
                // mm to the lower edge, it starts again at its original top, one legend width and
                // 2 mm further in: a 40 mm wide legend on the right side moves 42 mm to the left.
                top = hit->GetEndPoint().y - 2;
                if (top - h < dy + 2) {
                    top = box.GetStartPoint().y;
                    left += side == 0 ? w + 2 : -(w + 2);
                }
            } else {
                // The same along the top or bottom: go right of the box that was hit, and when the
                // row is full return to the original left, one legend height and 2 mm further in.
                left = hit->GetEndPoint().x + 2;
                if (left + w > dx + m_sheet.area.x - 2) {
                    left = box.GetStartPoint().x;
                    top += side == 2 ? -(h + 2) : h + 2;
                }
            }
            at = CDLine(CDPoint(left, top), CDPoint(left + w, top - h));
        }
        // Remembered at its final place, so that later legends avoid it. The order of calls
        // therefore decides which legend keeps its preferred place.
        m_boxes.push_back(at);
        return at;
    }
    // Only collected here, because the common text size depends on the width of all titles
    // together.
    void Title(const CString& text, int layer) { m_titles.push_back({text, layer}); }
    // The titles in one row centred under the draw area, 6 mm high, or
    // smaller where the row would be wider than the paper.
    void WriteTitles(CCADFigure* fig) const
    {
        // This return also protects the count below: size() - 1 is unsigned and would wrap around
        // for an empty list.
        if (m_titles.empty())
            return;
        constexpr double kGap = 2; // character heights between two titles
        double units = kGap * double(m_titles.size() - 1);
        for (const auto& t : m_titles)
            units += GetStrWidth(t.first) / 2.0;
        // The row may use the paper width less 20 mm. On 420 mm paper, 80 units give 400 / 80 = 5
        // mm, while 40 units would allow 10 and are held at 6. The lower limit of 1 avoids a
        // division by zero when the texts are empty.
        const double size = std::min(6.0, (m_sheet.paper.x - 20) / std::max(units, 1.0));
        const CDPoint c = m_sheet.MapTitle();
        double x = c.x - units * size / 2;
        for (const auto& [text, layer] : m_titles) {
            // AddText takes the middle of the text, so x holds the left end and half the width is
            // added for the call.
            const double width = GetStrWidth(text) / 2.0 * size;
            fig->AddText(x + width / 2, c.y, text, layer)->SetSize(size);
            x += width + kGap * size;
        }
    }

private:
    const CDLine* Covered(const CDLine& box) const
    {
        // Two boxes overlap only if they do so in both directions. The comparisons are strict, so
        // boxes that merely share an edge do not count as covering each other.
        for (const CDLine& b : m_boxes)
            if (box.GetStartPoint().x < b.GetEndPoint().x && b.GetStartPoint().x < box.GetEndPoint().x
                && box.GetEndPoint().y < b.GetStartPoint().y && b.GetEndPoint().y < box.GetStartPoint().y)
                return &b;
        return nullptr;
    }

    // Held by reference: the sheet has to outlive this object, so BuildCAD declares it first.
    const Sheet& m_sheet;
    std::vector<CDLine> m_boxes;
    std::vector<std::pair<CString, int>> m_titles;
};

// A stored position outside 0 to 3 falls back to the caller's default; Place would otherwise treat
// it as the bottom side.
int Side(int position, int reset) { return position >= 0 && position <= 3 ? position : reset; }

// The polygon is returned without paint or line width, so the same helper serves colour squares
// and frames; the caller sets what it needs.
CObjPolygon* AddRect(CCADFigure* fig, double x1, double y1, double x2, double y2, int layer)
{
    CObjPolygon* p = fig->AddPolygon(layer);
    p->AddPoint(x1, y1);
    p->AddPoint(x2, y1);
    p->AddPoint(x2, y2);
    p->AddPoint(x1, y2);
    return p;
}

void AddSegment(CCADFigure* fig, double x1, double y1, double x2, double y2, int layer)
{
    CObjPolyLine* p = fig->AddPolyLine(layer);
    p->AddPoint(x1, y1);
    p->AddPoint(x2, y2);
}

// A text whose left end is at x (the text is placed by its middle).
CObjText* AddTextFrom(CCADFigure* fig, double x, double y, const CString& text, int layer)
{
    // A width of 8 makes a text 12 mm long, so its middle lies 8 * 3 / 4 = 6 mm right of x.
    return fig->AddText(x + GetStrWidth(text) * O / 4, y, text, layer);
}

struct LegendRow
{
    CString text;
    COLORREF colour;
};

// The list legends: frame, title, a colour square and a text per row, and
// the map title under the draw area.
void AddListLegend(CCADFigure* fig, SheetFurniture& furniture, const CDLine& rect, const CString& title,
    const CString& mapTitle, const std::vector<LegendRow>& rows, int layer)
{
    const CDPoint tl = rect.GetStartPoint();
    const CDPoint br = rect.GetEndPoint();
    // With the top of the frame at 100, the title stands at 95.5, the first row at 91 and the next
    // at 87.5. GetLegendZoningRectCAD and the PL legend in BuildCAD size their boxes for this
    // spacing, so a change here has to be made there too.
    const double x0 = tl.x + O / 2;
    const double yT = tl.y - 1.5 * O;
    AddTextFrom(fig, x0, yT, title, layer);
    const double xn = x0 + 1.5 * O;
    for (size_t i = 0; i < rows.size(); ++i) {
        const double y = yT - 1.5 * O - double(i) * kPitch;
        // A row without text still gets its colour square, so the rows below keep their places.
        if (!rows[i].text.IsEmpty())
            AddTextFrom(fig, xn, y, rows[i].text, layer);
        CObjPolygon* square = AddRect(fig, x0, y, x0 + O, y + O, layer);
        square->SetPaint(true);
        square->SetPaintColor(rows[i].colour);
    }
    AddRect(fig, tl.x, tl.y, br.x, br.y, layer);
    // The title goes on the same layer as its legend, so both are shown or hidden together in the
    // drawing.
    furniture.Title(mapTitle, layer);
}

double PointPL(const CPrmAnapack* p, int quake)
{
    // A point without a result for this quake counts as PL 0, so it is coloured as the lowest
    // value and not left out.
    const CPrmLiquid* liquid = p->pLiquid(quake);
    return liquid ? liquid->PL() : 0.0;
}

// Restores the map's scale after the export used the print scale.
struct ScaleSwap
{
    CGeoMap& map;
    int saved;
    // The old scale is saved in the initialiser list, before the body overwrites it. The
    // destructor puts it back on every way out of the scope, exceptions included.
    ScaleSwap(CGeoMap& m, int scale)
        : map(m)
        , saved(m.m_nScaleID)
    {
        map.m_nScaleID = scale;
    }
    ~ScaleSwap() { map.m_nScaleID = saved; }
};

} // namespace

// Asks for a file name, has SaveCADTo write the drawing and reports a failure to the user. False
// means cancelled or failed, and the caller cannot tell which; the message has already been shown
// in the second case.
bool CCore::SaveCAD(CDrawInfo* di, CData* data)
{
    CFileDialog dlg(FALSE, CString(u"sfc"), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        CString(u"SXF CADデータ交換用形式 (*.sfc)|*.sfc|SXF STEP/AP202 準拠形式 (*.p21)|*.p21||"));
    const CString last = SystemConfig::GetLastCAD();
    if (!last.IsEmpty())
        dlg.m_ofn.lpstrInitialDir = last.Left(259);
    if (dlg.DoModal() != IDOK)
        return false;
    const CString path = dlg.GetPathName();
    CString error;
    if (!SaveCADTo(path, di, data, &error)) {
        AfxMessageBox(CString(u"CADデータを保存できませんでした。\n") + error, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // The folder is remembered only after a successful save, so a path that could not be written
    // does not become the next starting folder.
    SystemConfig::SetLastCAD(GetDirFromPath(path));
    SystemConfig::UpdateConfig(1);
    return true;
}

// Builds the drawing afresh for each call and writes it without asking anything, so it can run
// without the dialog. The error text is set only on failure, and error may be null.
bool CCore::SaveCADTo(const CString& path, CDrawInfo* di, CData* data, CString* error)
{
    CWaitCursor wait;
    CCADDataMain cad;
    BuildCAD(&cad, di, data);
    const bool ok = cad.Save(path);
    if (!ok && error)
        *error = cad.GetError();
    return ok;
}

// Adds the blocks from the background up to the frames. The order matters for the furniture: the
// north arrow and scale bar claim their boxes first, the legends then move around them and around
// each other, and the titles are written once the last legend has handed in its own.
void CCore::BuildCAD(CCADDataMain* cad, CDrawInfo* di, CData* data)
{
    // Must come before the scale bar asks m_GeoMap for its length and ratio, which have to be
    // those of the print and not of the screen.
    ScaleSwap scale(m_GeoMap, m_PrintInfo.nScale);
    for (const char16_t* name : kLayerNames)
        cad->m_Sheet.AddLayer(CString(name));
    const double fs = di->CadFontSize(9);
    CCADFigure* fig = cad->GetFigure();
    fig->SetTextSize(fs);
    cad->m_Sheet.m_nSizeIndex = m_PrintInfo.nSheetSize == 1 ? 4 : 3;
    cad->m_Sheet.m_nLandscape = m_PrintInfo.nHoukou;

    const Sheet sheet(*this);
    SheetFurniture furniture(sheet);
    // A project without a hazard map has no zoning maps to write, nor their
    // legends and titles.
    std::vector<int> on(std::begin(m_PrintItem.bItem), std::end(m_PrintItem.bItem));
    // The switches are cleared in the local copy, so the user's own choice in m_PrintItem is kept.
    if (!m_CoreCommon.m_PrmJobsite.UsesHazardMap())
        for (int k : {kSwTopo, kSwGrade1, kSwGrade2, kSwGrade3})
            on[size_t(k)] = 0;
    const int* sw = on.data();
    const int type = GetType();
    const int quake = m_ShowInfo.GetQuakeID(type);
    // A data set given by pointer goes before the core's own. CadHazardPolyArray and
    // GetLegendZoningRectCAD choose the same way, which keeps map colours, legend rows and box
    // sizes on one set of data.
    const CDataZoning* zoning = m_CoreHazard.m_pDataZoning ? m_CoreHazard.m_pDataZoning : &m_CoreHazard.m_DataZoning;
    const CDataLegend* legend = m_CoreLiquid.m_pDataLegend ? m_CoreLiquid.m_pDataLegend : &m_CoreLiquid.m_DataLegend;
    const CPrmAnalyzeArray* points = m_CoreLiquid.m_pPrmAnalyzeArray;
    const CPrmElementArray* elements = m_CoreHazard.m_pPrmElementArray;

    // 1. Background shapes and coordinate lines.
    if (sw[kSwBackground] && m_CoreCommon.m_pPrmMap) {
        CPrmMap* layers = m_CoreCommon.m_pPrmMap;
        // Walked from the last to the first, so the first map layer is added to the drawing last.
        for (int i = layers->GetSize() - 1; i >= 0; --i) {
            CGeoMapImage* layer = layers->GetAt(i);
            if (!layer->m_nShow)
                continue;
            layer->ImageSet(&m_GeoMap.m_Conv);
            if (!layer->IsImage()
                || (layer->m_nType != CGeoMapImage::typeShape && layer->m_nType != CGeoMapImage::typeCoord))
                continue;
            // Serves outer rings and their children alike. A closed ring becomes a polygon, an
            // open one a polyline; invalid vertices are skipped, which joins their neighbours
            // directly.
            auto add = [&](const CGeoMapXYPoly* poly) {
                CObjPolyLine* obj
                    = poly->m_nClosed ? fig->AddPolygon(kLayerBackground) : fig->AddPolyLine(kLayerBackground);
                obj->SetColor(layer->m_crColor);
                for (int v = 0; v < poly->GetSize(); ++v)
                    if (poly->GetAt(v)->IsValid())
                        obj->AddPoint(sheet.T(*poly->GetAt(v)));
            };
            for (int p = 0; p < layer->m_Polys.GetSize(); ++p) {
                const CGeoMapXYPoly* poly = layer->m_Polys.GetAt(p);
                add(poly);
                for (int c = 0; c < poly->GetChildSize(); ++c)
                    add(poly->GetChild(c));
            }
        }
    }
    // 2. The micro-landform and grade maps.
    if (sw[kSwTopo])
        CadHazardPolyArray(cad, di, 0);
    if (sw[kSwGrade1])
        CadHazardPolyArray(cad, di, 1);
    if (sw[kSwGrade2])
        CadHazardPolyArray(cad, di, 2);
    // An element's point is the one at its ID's place; an ID outside the
    // list names no point.
    auto pointOf = [&](const CPrmElement* e) -> const CPrmAnapack* {
        const int id = e->m_nAnalyzeID;
        if (points == nullptr || id < 0 || id >= points->GetSize())
            return nullptr;
        return points->GetAt(id);
    };
    // The corners follow the outline round; in another order the sides would cross. The grade-3
    // fill and the mesh outline both use this, so they coincide exactly.
    auto cell = [&](const CPrmElement* e, int layer) {
        CObjPolygon* p = fig->AddPolygon(layer);
        for (const CDPoint& v : {sheet.T(e->m_dX1, e->m_dY1), sheet.T(e->m_dX2, e->m_dY1), sheet.T(e->m_dX2, e->m_dY2),
                 sheet.T(e->m_dX1, e->m_dY2)})
            p->AddPoint(v);
        return p;
    };
    // 3. The grade-3 mesh.
    if (sw[kSwGrade3] && elements) {
        const tagZONINGINFO info = zoning->GetZoningInfo(3);
        for (int k = 0; k < elements->GetSize(); ++k) {
            const CPrmElement* e = elements->GetAt(k);
            if (e == nullptr)
                continue;
            const CPrmAnapack* p = pointOf(e);
            // An element without a point takes the fill colour for missing data if that is
            // switched on and is left out otherwise. An element with a point is left out when its
            // class is switched off.
            COLORREF colour = info.crFillNo;
            if (p) {
                const int cls = zoning->ChangePLToInfluence(PointPL(p, quake), quake);
                if (!zoning->GetZoningUse(cls, 3))
                    continue;
                colour = zoning->GetZoningColor(cls, 3);
            } else if (!info.nFillNo) {
                continue;
            }
            CObjPolygon* poly = cell(e, kLayerGrade3);
            // The outline takes the fill colour, so neighbouring cells of one class join without
            // visible lines; the mesh block below draws the grid when it is wanted.
            poly->SetColor(colour);
            poly->SetPaint(true);
            poly->SetPaintColor(colour);
        }
    }
    // 4. The mesh outlines.
    if (sw[kSwMesh] && elements)
        for (int k = 0; k < elements->GetSize(); ++k)
            if (const CPrmElement* e = elements->GetAt(k))
                cell(e, kLayerMesh)->SetColor(data->GetColor(202));
    // 5. The analysis points and their labels, each label clear of every
    // mark and of the labels before it (the placer's y runs down).
    if ((sw[kSwPlace] || sw[kSwPlaceText]) && points) {
        const double r = m_ShowInfo.bPLMap ? 1.5 : 1.0;
        CLabelPlacer labels;
        struct Placed
        {
            CPrmAnapack* p;
            int number;
            CDPoint at;
        };
        std::vector<Placed> placed;
        // A first pass gathers all points and registers their marks before any label is placed. In
        // a single pass, a label could end up on the mark of a point that comes later.
        for (int i = 0; i < points->GetSize(); ++i) {
            CPrmAnapack* p = points->GetAt(i);
            if (p == nullptr || p->bInvalid() || !p->BL().IsValid())
                continue;
            CGeoMapXY xy;
            m_GeoMap.BLtoXY(p->BL(), xy);
            // The number is the place in the full list, not among the points drawn: if the second
            // of three points is invalid, the labels read 1 and 3.
            placed.push_back({p, i + 1, sheet.T(xy)});
            if (sw[kSwPlace])
                labels.AddMark(placed.back().at.x, -placed.back().at.y, r);
        }
        for (const auto& [p, number, at] : placed) {
            const COLORREF u = data->GetColor(p->bConfirm() && m_ShowInfo.bCheck ? 102 : 101);
            if (sw[kSwPlace]) {
                CObjCircle* c = fig->AddCircle(at.x, at.y, r, kLayerPlace);
                COLORREF colour = u;
                if (m_ShowInfo.bPLMap) {
                    const double pl = PointPL(p, quake);
                    // The points take either the grade-3 class colours or the PL colour steps. The
                    // legend blocks below test the same setting, so that the legend written
                    // explains the colours used here.
                    colour = legend->m_Info.nGrade3 ? m_CoreHazard.m_DataZoning.GetZoningColor(
                                 m_CoreHazard.m_DataZoning.ChangePLToInfluence(pl, quake), 3)
                                                    : legend->GetColorPL(pl);
                }
                c->SetColor(colour);
                c->SetPaint(true);
                c->SetPaintColor(colour);
            }
            if (sw[kSwPlaceText]) {
                CString text;
                // The label is the number in the list, the boring's ID or the point's name, as the
                // legend settings choose.
                if (legend->m_Info.nText == 0)
                    text = FormatInt(number, -1);
                else if (legend->m_Info.nText == 1)
                    text = FormatInt(p->boringID(), -1);
                else
                    text = p->Name();
                // The placer gets y negated and returns its box the same way, so the sign is
                // turned back for the sheet: a box bottom of -80 is a height of 80 on the paper.
                // The text's x is the middle of the box.
                const CLabelPlacer::Box box = labels.Place(at.x, -at.y, r, 0.5, GetStrWidth(text) * fs / 2, fs);
                CObjText* t = fig->AddText((box.left + box.right) / 2, -box.bottom, text, kLayerPlaceText);
                t->SetSize(fs);
                t->SetColor(u);
            }
        }
    }
    if (sw[kSwFurniture]) {
        // 6. North arrow.
        const double a = 6;
        const CDLine nr = sheet.Place(12, 3 * a + fs + 4, Side(legend->m_nNorthPosition, 0), legend->m_nNorthAdjust);
        // Registered before the first legend asks for a place; a box kept later would not be
        // avoided by legends already set.
        furniture.Keep(nr);
        const double cx = nr.GetStartPoint().x + 9;
        const double yb = nr.GetEndPoint().y + 2;
        const double yt = yb + 3 * a;
        CObjPolyLine* arrow = fig->AddPolyLine(kLayerLegend);
        // One stroke draws the whole arrow: up the shaft, down to the left barb and back across
        // the shaft to the right.
        for (const CDPoint& v : {CDPoint(cx, yb), CDPoint(cx, yt), CDPoint(cx - 3, yt - a), CDPoint(cx + 2, yt - a)})
            arrow->AddPoint(v);
        AddSegment(fig, cx - 2, yb + a, cx + 2, yb + a, kLayerLegend);
        fig->AddText(cx, yt + a / 6, CString(u"N"), kLayerLegend);
        // 7. Scale bar.
        const int N = m_GeoMap.GetScaleNum();
        const int R = m_GeoMap.GetScaleRaito();
        // N is the ground length of the bar in metres: 100 m at 0.4 mm per metre makes a bar of 40
        // mm.
        const double L = N * sheet.mm;
        const CDLine sr
            = sheet.Place(4 + L + 1.5 * fs, 2 * fs + 8, Side(legend->m_nScalePosition, 3), legend->m_nScaleAdjust);
        furniture.Keep(sr);
        const double bx = sr.GetStartPoint().x + 2;
        const double y0 = sr.GetEndPoint().y + 2;
        const double y1 = y0 + 4;
        for (double x : {bx, bx + L / 2, bx + L})
            AddSegment(fig, x, y0, x, y1, kLayerLegend);
        CObjPolygon* band = fig->AddPolygon(kLayerLegend);
        for (const CDPoint& v :
            {CDPoint(bx, y0 + 0.8), CDPoint(bx, y0), CDPoint(bx + L, y0), CDPoint(bx + L, y0 + 0.8)})
            band->AddPoint(v);
        band->SetPaint(true);
        band->SetPaintColorNo(8); // white inside the black outline
        CString half, full, unit;
        // Below 1000 m the labels are in metres: 500 gives 250 and 500 m. From there on they are
        // in kilometres, with a decimal only where the half needs one: 5000 gives 2.5 and 5 km,
        // 2000 gives 1 and 2 km.
        if (N < 1000) {
            half.Format(CString(u"%d"), N / 2);
            full.Format(CString(u"%d"), N);
            unit = CString(u" m");
        } else {
            const int k = N / 1000;
            if (k % 2)
                half.Format(CString(u"%.1lf"), k / 2.0);
            else
                half.Format(CString(u"%d"), k / 2);
            full.Format(CString(u"%d"), k);
            unit = CString(u" km");
        }
        fig->AddText(bx, y1, CString(u"0"), kLayerLegend);
        fig->AddText(bx + L / 2, y1, half, kLayerLegend);
        fig->AddText(bx + L, y1, full, kLayerLegend);
        // Both texts are placed by their middle, so the unit moves right by the full width of the
        // number to stand clear of its digits.
        fig->AddText(bx + L + full.GetLength() * fs / 2, y1, unit, kLayerLegend);
        if (legend->m_nScaleShow)
            fig->AddText(bx + L / 2, y1 + 1.25 * fs, CString(u"縮尺  1 : ") + FormatIntComma(R), kLayerLegend);
    }
    // Added to the titles of the maps whose classes depend on the quake, the grade-3 and PL maps.
    const CString levelText = m_ShowInfo.GetQuakeLevelStr(type, true);
    // 8. Micro-landform legend.
    if (sw[kSwTopo]) {
        const tagZONINGINFO info = zoning->GetZoningInfo(0);
        CUIntArray list;
        // With nUsedOnly set to 1, only the landforms found in the map's polygons are listed. That
        // needs the polygons, so without them the full list is taken.
        if (info.nUsedOnly == 1 && m_CoreHazard.m_pPrmZoning)
            m_CoreHazard.m_pPrmZoning->m_Polys.GetZoningTopoList(list, zoning);
        else
            zoning->GetZoningListTopo(list);
        std::vector<LegendRow> rows;
        for (int i = 0; i < list.GetSize(); ++i) {
            const tagZONINGTOPO t = zoning->GetZoningTopo(int(list.GetAt(i)));
            rows.push_back({t.strName, t.crColor});
        }
        // The box is sized from the same list that made the rows; another list would leave the
        // frame too short or too tall.
        AddListLegend(fig, furniture, furniture.Legend(GetLegendZoningRectCAD(cad, 0, &list), Side(info.nPosition, 1)),
            info.strTitle, info.strMapTitle, rows, kLayerZoning);
    }
    // 9. Grade-1 legend.
    if (sw[kSwGrade1]) {
        const tagZONINGINFO info = zoning->GetZoningInfo(1);
        CUIntArray list;
        zoning->GetZoningListExam(list);
        std::vector<LegendRow> rows;
        for (int i = 0; i < list.GetSize(); ++i) {
            const tagZONINGEXAM t = zoning->GetZoningExam(int(list.GetAt(i)));
            rows.push_back({t.strName, t.crColor});
        }
        AddListLegend(fig, furniture, furniture.Legend(GetLegendZoningRectCAD(cad, 1, &list), Side(info.nPosition, 1)),
            info.strTitle, info.strMapTitle, rows, kLayerGrade1);
    }
    // 10. Grade-3 legend.
    if (sw[kSwGrade3] || (m_ShowInfo.bPLMap && legend->m_Info.nGrade3 == 1)) {
        const tagZONINGINFO info = zoning->GetZoningInfo(3);
        CUIntArray list;
        zoning->GetZoningListInfluence(list);
        const CDLine rect = furniture.Legend(GetLegendZoningRectCAD(cad, 3, &list), Side(info.nPosition, 1));
        std::vector<LegendRow> rows;
        for (int i = 0; i < list.GetSize(); ++i) {
            const tagZONINGINFLUENCE t = zoning->GetZoningInfluence(int(list.GetAt(i)));
            const CString level = quake != 0 ? t.strLevel2 : t.strLevel1;
            // The first column shows the level for the current quake, or the name when levels are
            // off. With both switched on, the names follow in a second column below.
            rows.push_back({info.nShowLevel ? level : (info.nShowName ? t.strName2 : CString()), t.crColor});
        }
        AddListLegend(fig, furniture, rect, info.strTitle, info.strMapTitle + levelText, rows, kLayerGrade3);
        if (info.nShowLevel && info.nShowName) {
            // The names stand one column right of the levels.
            const double M = zoning->GetMaxLengthInfluence(1, true);
            // With the longest level 7 wide, the names start (7 + 1) * 1.5 = 12 mm right of the
            // levels; the extra 1 is the gap between the columns.
            const double xn = rect.GetStartPoint().x + O / 2 + 1.5 * O + (M + 1) * 1.5;
            const double yT = rect.GetStartPoint().y - 1.5 * O;
            for (int i = 0; i < list.GetSize(); ++i) {
                const tagZONINGINFLUENCE t = zoning->GetZoningInfluence(int(list.GetAt(i)));
                if (!t.strName2.IsEmpty())
                    AddTextFrom(fig, xn, yT - 1.5 * O - i * kPitch, t.strName2, kLayerGrade3);
            }
        }
    }
    // 11. Grade-2 legend.
    if (sw[kSwGrade2]) {
        const tagZONINGINFO info = zoning->GetZoningInfo(2);
        // Levels for both quakes together turn the legend into a ruled table with a header row and
        // a wider row pitch. GetLegendZoningRectCAD tests the same pair of settings for the
        // height.
        const bool table = info.nShowLevel && info.nTogether;
        const double d = table ? 4.5 : kPitch;
        CUIntArray list;
        zoning->GetZoningListPossible(list);
        const CDLine rect = furniture.Legend(GetLegendZoningRectCAD(cad, 2, &list), Side(info.nPosition, 1));
        const double left = rect.GetStartPoint().x;
        const double top = rect.GetStartPoint().y;
        const double right = rect.GetEndPoint().x;
        const double x0 = left + O / 2;
        const double yT = top - 1.5 * O;
        AddTextFrom(fig, x0, yT, info.strTitle, kLayerGrade2);
        struct Row
        {
            // The colour is kept as text so that an empty string can mean a row without a square:
            // the header and the lines holding a second name.
            CString colour, level1, level2, name;
        };
        std::vector<Row> rows;
        if (table)
            rows.push_back({CString(), CString(u"Lv1"), CString(u"Lv2"), CString(u"区分")});
        for (int i = 0; i < list.GetSize(); ++i) {
            const tagZONINGPOSSIBLE p = zoning->GetZoningPossible(int(list.GetAt(i)));
            rows.push_back({FormatInt(int(p.crColor), -1), p.strLevel1, p.strLevel2, p.strName1});
            if (info.nShowName && !p.strName2.IsEmpty())
                rows.push_back({CString(), CString(), CString(), p.strName2});
        }
        // Two level columns when both quakes are shown together, one for the current quake
        // otherwise, none when levels are off. The name column moves right to make room: it starts
        // at 1.25, 4.5 or 6.5 characters.
        const int levels = !info.nShowLevel ? 0 : (info.nTogether ? 2 : 1);
        for (size_t s = 0; s < rows.size(); ++s) {
            const Row& row = rows[s];
            const double y = yT - 1.5 * O - double(s) * d;
            double nameX = x0 + 1.25 * O;
            if (levels == 2) {
                fig->AddText(x0 + 2.5 * O, y, row.level1, kLayerGrade2);
                fig->AddText(x0 + 5 * O, y, row.level2, kLayerGrade2);
                nameX = x0 + 6.5 * O;
            } else if (levels == 1) {
                fig->AddText(x0 + 2.5 * O, y, quake != 0 ? row.level2 : row.level1, kLayerGrade2);
                nameX = x0 + 4.5 * O;
            }
            if (info.nShowName)
                AddTextFrom(fig, nameX, y, row.name, kLayerGrade2);
            if (!row.colour.IsEmpty()) {
                CObjPolygon* square = AddRect(fig, x0, y + O, x0 + O, y, kLayerGrade2);
                square->SetPaint(true);
                square->SetPaintColor(COLORREF(row.colour.ToQString().toUInt()));
            }
        }
        if (table) {
            // The rules are set around the text rows. A row at height y reaches from y + 3.75 down
            // to y - 0.75, which is the 4.5 pitch with 0.75 left free above and below a 3 mm
            // character.
            const double yt = yT - 1.5 * O + (O + d) / 2;
            const double yb = yt - double(rows.size()) * d;
            const double xl = left + O / 4;
            // Without names the table ends after the second level column. With names this becomes
            // a dividing line, and the table runs on to just inside the frame.
            double xr = x0 + 6.25 * O;
            if (info.nShowName) {
                xr = right - O / 4;
                fig->AddLine(x0 + 6.25 * O, yt, x0 + 6.25 * O, yb, kLayerGrade2);
            }
            fig->AddLine(xl, yt, xr, yt, kLayerGrade2);
            fig->AddLine(xr, yt, xr, yb, kLayerGrade2);
            fig->AddLine(xr, yb, xl, yb, kLayerGrade2);
            fig->AddLine(xl, yb, xl, yt, kLayerGrade2);
            fig->AddLine(x0 + 1.25 * O, yt, x0 + 1.25 * O, yb, kLayerGrade2);
            fig->AddLine(x0 + 3.75 * O, yt, x0 + 3.75 * O, yb, kLayerGrade2);
            // A rule is drawn only above rows with a colour, so a second name stays in one cell
            // with the first. The header has its own line at the top, hence the start at 1.
            for (size_t s = 1; s < rows.size(); ++s)
                if (!rows[s].colour.IsEmpty())
                    fig->AddLine(xl, yt - double(s) * d, xr, yt - double(s) * d, kLayerGrade2);
        }
        AddRect(fig, left, top, right, rect.GetEndPoint().y, kLayerGrade2);
        furniture.Title(info.strMapTitle, kLayerGrade2);
    }
    // 12. PL legend.
    if (sw[kSwPlace] && m_ShowInfo.bPLMap && legend->m_Info.nGrade3 == 0) {
        CUIntArray list;
        const int n = legend->GetColorListPL(list);
        const double L = std::max(legend->GetMaxLengthPL(true), 10);
        const int side = Side(legend->m_Info.nPosition, 1);
        // Four steps with texts up to 10 wide need 1.5 * 13 = 19.5 mm by 5 * 3.5 + 3 = 20.5 mm;
        // the extra row is the title. Place and Legend must get the same side, as Legend moves the
        // box along it.
        const CDLine rect
            = furniture.Legend(sheet.Place(O / 2 * (L + 3), (n + 1) * kPitch + O, side, legend->m_Info.nAdjust), side);
        std::vector<LegendRow> rows;
        for (int i = 0; i < n; ++i) {
            const tagCOLORPL c = legend->GetPL(int(list.GetAt(i)));
            rows.push_back({c.strName, c.crColor});
        }
        AddListLegend(
            fig, furniture, rect, legend->m_Info.strTitle, legend->m_Info.strMapTitle + levelText, rows, kLayerPlace);
    }
    // Has to follow the last legend: titles added after this call would not be written, and the
    // size and centring use the whole row.
    furniture.WriteTitles(fig);
    // 13. Origin mark of the zone, where it falls on the paper: a mark
    // kilometres off the sheet would make the drawing's extent a dot.
    const CDPoint c = sheet.T(0.0, 0.0);
    if (sw[kSwFurniture] && c.x >= 0 && c.x <= sheet.paper.x && c.y >= 0 && c.y <= sheet.paper.y) {
        AddSegment(fig, c.x - 3, c.y, c.x + 3, c.y, kLayerLegend);
        AddSegment(fig, c.x, c.y - 3, c.x, c.y + 3, kLayerLegend);
        const int zone = m_CoreCommon.m_pPrmMap ? m_CoreCommon.m_pPrmMap->m_nZone : 0;
        fig->AddText(c.x, c.y - 6.75, m_GeoMap.GetBaseBLSign(zone), kLayerLegend);
    }
    // 14. Paper and draw-area frames.
    if (sw[kSwPaper]) {
        const double Pw = sheet.paper.x;
        const double Ph = sheet.paper.y;
        const double Aw = sheet.area.x;
        const double Ah = sheet.area.y;
        CObjPolygon* paper = fig->AddPolygon(kLayerPaper);
        for (const CDPoint& v : {CDPoint(0, 0), CDPoint(0, Ph), CDPoint(Pw, Ph), CDPoint(Pw, 0)})
            paper->AddPoint(v);
        paper->SetLineWidth(4);
        CObjPolygon* drawArea
            = AddRect(fig, Pw / 2 - Aw / 2, Ph / 2 - Ah / 2, Pw / 2 + Aw / 2, Ph / 2 + Ah / 2, kLayerPaper);
        drawArea->SetLineWidth(4);
    }
}

// Draws the zoning polygons for kind 0, the micro-landform, or for grade 1 or 2, each on its own
// layer. Kind 3 returns at once because BuildCAD draws that map from the mesh elements.
void CCore::CadHazardPolyArray(CCADDataMain* cad, CDrawInfo*, int kind)
{
    if (kind == 3 || m_CoreHazard.m_pPrmZoning == nullptr)
        return;
    const CDataZoning* zoning = m_CoreHazard.m_pDataZoning ? m_CoreHazard.m_pDataZoning : &m_CoreHazard.m_DataZoning;
    const Sheet sheet(*this);
    CCADFigure* fig = cad->GetFigure();
    const int legendKind = std::min(kind, 2);
    const int layer = kind == 0 ? kLayerZoning : (kind == 1 ? kLayerGrade1 : kLayerGrade2);
    std::vector<CGeoMapXYPoly*> order;
    m_CoreHazard.m_pPrmZoning->m_Polys.GetOutputOrder(order);
    for (const CGeoMapXYPoly* poly : order) {
        // The rank stored in a polygon is its grade-2 class. Grade 1 is derived from that rank,
        // while the landform has an index of its own.
        int cls = poly->m_nRank;
        if (kind == 0)
            cls = poly->m_nTopoIndex;
        else if (kind == 1)
            cls = CDataZoning::ChangePossibleToExam(poly->m_nRank);
        // The label does not depend on the class being in use. With several maps switched on it is
        // written once for each, on that map's layer.
        if (m_ShowInfo.bTopoName && poly->m_LabelPoint.IsValid()) {
            const CDPoint at = sheet.T(poly->m_LabelPoint);
            fig->AddText(at.x, at.y, poly->m_strLabel, layer);
        }
        CObjPolygon* obj = fig->AddPolygon(layer);
        // A polygon without a class, or with a class switched off, keeps its outline but gets no
        // fill. The test for -1 comes first, so no class is looked up for it.
        if (cls != -1 && zoning->GetZoningUse(cls, legendKind)) {
            obj->SetPaint(true);
            obj->SetPaintColor(zoning->GetZoningColor(cls, legendKind));
        }
        for (int v = 0; v < poly->GetSize(); ++v)
            if (poly->GetAt(v)->IsValid())
                obj->AddPoint(sheet.T(*poly->GetAt(v)));
        // Inner rings are added right after their parent as outlines of their own, with no paint
        // set.
        for (int c = 0; c < poly->GetChildSize(); ++c) {
            const CGeoMapXYPoly* child = poly->GetChild(c);
            CObjPolygon* hole = fig->AddPolygon(layer);
            for (int v = 0; v < child->GetSize(); ++v)
                if (child->GetAt(v)->IsValid())
                    hole->AddPoint(sheet.T(*child->GetAt(v)));
        }
    }
}

// Works out how large a zoning legend must be and gives its preferred place on the sheet, before
// SheetFurniture moves it clear of others. The sizes repeat the layout used in BuildCAD and
// AddListLegend, so the two sides have to be changed together.
CDLine CCore::GetLegendZoningRectCAD(CCADDataMain*, int kind, const CUIntArray* list) const
{
    const CDataZoning* zoning = m_CoreHazard.m_pDataZoning ? m_CoreHazard.m_pDataZoning : &m_CoreHazard.m_DataZoning;
    static const int kDefaultCount[4] = {100, 2, 5, 10};
    // Clamped before it is used as an index into the four default counts, which stand in when no
    // list is passed.
    kind = std::clamp(kind, 0, 3);
    const int n = list ? list->GetSize() : kDefaultCount[kind];
    const tagZONINGINFO info = zoning->GetZoningInfo(kind);
    double w = 0;
    double h = 0;
    if (kind == 2) {
        double R = kPitch;
        // One row more than the classes for the title, and another for the header of the table.
        // Without second names, five classes take 6 * 3.5 + 3 = 24 mm as a plain list and 7 * 4.5
        // + 3 = 34.5 mm as a table.
        int rows = n + 1;
        if (info.nShowLevel && info.nTogether) {
            R = 4.5;
            rows = n + 2;
        }
        if (info.nShowName)
            for (int i = 0; i < CDataZoning::POSSIBLE_COUNT; ++i) {
                const tagZONINGPOSSIBLE p = zoning->GetZoningPossible(i);
                rows += !p.strName1.IsEmpty() && !p.strName2.IsEmpty() ? 1 : 0;
            }
        const int c = info.nShowName == 1 ? 5 : 4;
        const int L = std::max(zoning->GetMaxLengthPossible(0, true), 10);
        w = O / 2 * (c + L);
        h = rows * R + O;
    } else {
        int L = 0;
        if (kind == 0)
            L = std::max(zoning->GetMaxLengthTopo(true), 12);
        else if (kind == 1)
            L = std::max(zoning->GetMaxLengthExam(true), 12);
        else
            L = std::max(zoning->GetMaxLengthInfluence(0, true), 16);
        // The 5 is four half characters up to the start of the text, past the margin and the
        // colour square, and one after it. Texts 12 wide make a box of 1.5 * 17 = 25.5 mm.
        w = O / 2 * (L + 5);
        h = (n + 1) * kPitch + O;
    }
    return Sheet(*this).Place(w, h, Side(info.nPosition, 1), info.nAdjust);
}
