// The analysis points on the plan map: symbols coloured by state or PL,
// their texts with a halo, and the selected point drawn last and larger.
#include "framework/DC.h"
#include "framework/Font.h"
#include "geometry/CommonFunc.h"
#include "geometry/DrawInfo.h"
#include "geometry/PenScope.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiquid.h"
#include "map/LabelPlacer.h"
#include "model/Core.h"
#include "model/Data.h"

#include <cstdlib>
#include <vector>

namespace {

// The number is kept with the point because the list leaves some points out. With three valid
// points and the second selected, the list holds the numbers 1 and 3.
struct Place
{
    CPrmAnapack* point;
    int number; // place in the list plus 1
    CPoint at;
};

// Kind 0 gives the list number, 1 the boring ID and other values the name. A point without a
// boring ID, marked by -1, gives an empty text, which gets no label and takes no room.
CString PlaceText(CPrmAnapack* point, int number, int kind)
{
    switch (kind) {
    case 0:
        return FormatInt(number, -1);
    case 1:
        return point->boringID() == -1 ? CString() : FormatInt(point->boringID(), -1);
    default:
        return point->Name();
    }
}

} // namespace

// The radius is in device units and the outline is centred on the circle's edge, so the 0.5 mm red
// pen of a selected point reaches a little beyond the radius.
void CCore::DrawAnalyzePoint(CDrawInfo* di, CDC* dc, int x, int y, int radius, COLORREF colour, bool selected)
{
    PenScope pen(dc, PS_SOLID, selected ? di->ConvH(0.5) : 1, selected ? RGB(255, 0, 0) : RGB(0, 0, 0));
    BrushScope brush(dc, colour);
    dc->Ellipse(x - radius, y - radius, x + radius, y + radius);
}

void CCore::DrawAnalyzePointInvalid(CDrawInfo* di, CDC* dc, int x, int y, int radius, COLORREF colour, bool selected)
{
    PenScope pen(dc, PS_SOLID, selected ? di->ConvH(0.5) : 1, selected ? RGB(255, 0, 0) : RGB(128, 128, 128));
    BrushScope brush(dc, colour);
    dc->Ellipse(x - radius, y - radius, x + radius, y + radius);
}

void CCore::DrawAnalyzeText(CDC* dc, int x, int y, int offset, int halo, COLORREF colour, const CString& text)
{
    if (!m_ShowInfo.bPointName || text.IsEmpty())
        return;
    const COLORREF old = dc->SetTextColor(colour);
    TextOutBorder(dc, x, y - offset, text, halo, RGB(255, 255, 255));
    dc->SetTextColor(old);
}

namespace {

// Where each label goes: clear of every mark drawn and of the labels
// before it, so that close points do not hide each other's names. The
// device's y runs down.
class PlaceLabels
{
public:
    PlaceLabels(CDC* dc, int gap)
        : m_dc(dc)
        , m_gap(gap)
    {
    }
    void Mark(const CPoint& at, int radius) { m_placer.AddMark(at.x, at.y, radius); }
    // The top-left corner of the text's box.
    CPoint Label(const CPoint& at, int radius, const CString& text)
    {
        // The extent depends on the font in the DC at this moment, so the font the labels are
        // drawn with must be selected before the first call.
        const CSize size = m_dc->GetTextExtent(text);
        const CLabelPlacer::Box box = m_placer.Place(at.x, at.y, radius, m_gap, size.cx, size.cy);
        // Adding 0.5 before the cast rounds instead of cutting off: 12.6 becomes 13, not 12.
        return CPoint(int(box.left + 0.5), int(box.top + 0.5));
    }

private:
    CDC* m_dc;
    int m_gap;
    CLabelPlacer m_placer;
};

} // namespace

// Works in two stages: marks and labels are first given their places, then things are drawn from
// back to front. List labels come first, then the list's symbols, then the selected point's label
// and symbol, so a symbol is not hidden by a neighbour's text.
void CCore::DrawPlace(CDrawInfo* di, CData* data)
{
    const tagSHOWINFO& show = m_ShowInfo;
    CPrmAnalyzeArray* points = m_CoreLiquid.m_pPrmAnalyzeArray;
    if ((!show.bPoint && !show.bPointName) || points == nullptr || points->GetSize() == 0)
        return;
    CDC* dc = di->_drawDC;
    const int r1 = di->ConvH(1);
    const int r15 = di->ConvH(1.5);
    const int offset = di->ConvV(2);
    const int halo = di->ConvH(2);
    CFont font;
    CreateStdFont(font, di->FontPoint(9), CString(u"MS UI Gothic"));
    CFont* oldFont = dc->SelectObject(&font);
    // The labels are placed by their boxes' top-left corners.
    const UINT oldAlign = dc->SetTextAlign(TA_LEFT | TA_TOP);
    const int kind = m_CoreLiquid.m_pDataLegend ? m_CoreLiquid.m_pDataLegend->m_Info.nText : 2;

    // The map's X runs north and its Y east, so m_dY gives the horizontal device coordinate and
    // m_dX the vertical one.
    auto at = [&](CPrmAnapack* p) {
        CGeoMapXY xy;
        m_GeoMap.BLtoXY(p->BL(), xy);
        return CPoint(di->ConvX(xy.m_dY), di->ConvY(xy.m_dX));
    };
    auto colourOf = [&](CPrmAnapack* p) {
        if (p->bInvalid())
            return data->GetColor(103);
        return data->GetColor(p->bConfirm() && show.bCheck ? 102 : 101);
    };
    // The selected point is taken out of the list, as it is drawn apart. An index outside the
    // array or a point without a valid position leaves nothing selected, and the rest is drawn as
    // usual.
    const int sel = points->GetSelIndex();
    std::vector<Place> list;
    for (int i = 0; i < points->GetSize(); ++i) {
        CPrmAnapack* p = points->GetAt(i);
        if (p == nullptr || i == sel || !p->BL().IsValid())
            continue;
        list.push_back(Place {p, i + 1, at(p)});
    }
    CPrmAnapack* selected = sel >= 0 && sel < points->GetSize() ? points->GetAt(sel) : nullptr;
    if (selected && !selected->BL().IsValid())
        selected = nullptr;
    // Labels 2 mm from their points, where the texts below stood before.
    PlaceLabels labels(dc, std::abs(offset) - r1);
    auto shown = [&](const Place& pl) { return !pl.point->bInvalid() || show.bInvalid; };
    // All marks must be known before the first label is placed, or an early label could land on a
    // later symbol. With the symbols switched off there is nothing to keep clear of but other
    // labels.
    if (show.bPoint) {
        for (const Place& pl : list)
            if (shown(pl))
                labels.Mark(pl.at, r1);
        if (selected)
            labels.Mark(at(selected), r15);
    }
    // Where each label goes, the selected point's first so that it keeps
    // its place below the point; drawn afterwards in the list's order.
    struct Label
    {
        CPoint corner;
        COLORREF colour;
        CString text;
    };
    // An empty text in the result means "do not draw". The placer is not asked in that case, so a
    // hidden label does not push others away.
    auto place = [&](const CPoint& p, int radius, COLORREF colour, const CString& text) {
        if (!show.bPointName || text.IsEmpty())
            return Label {CPoint(), colour, CString()};
        return Label {labels.Label(p, radius, text), colour, text};
    };
    Label selectedLabel;
    if (selected) {
        const CString text = PlaceText(selected, sel + 1, kind);
        selectedLabel = place(at(selected), r15, selected->bInvalid() ? RGB(128, 128, 128) : colourOf(selected), text);
    }
    std::vector<Label> listLabels;
    for (const Place& pl : list)
        if (shown(pl))
            listLabels.push_back(place(pl.at, r1, colourOf(pl.point), PlaceText(pl.point, pl.number, kind)));
    auto draw = [&](const Label& l) {
        if (l.text.IsEmpty())
            return;
        const COLORREF old = dc->SetTextColor(l.colour);
        TextOutBorder(dc, l.corner.x, l.corner.y, l.text, halo, RGB(255, 255, 255));
        dc->SetTextColor(old);
    };
    for (const Label& l : listLabels)
        draw(l);
    if (show.bPoint)
        for (const Place& pl : list) {
            if (!pl.point->bInvalid())
                DrawAnalyzePoint(di, dc, pl.at.x, pl.at.y, r1, colourOf(pl.point), false);
            else if (show.bInvalid)
                DrawAnalyzePointInvalid(di, dc, pl.at.x, pl.at.y, r1, data->GetColor(103), false);
        }
    draw(selectedLabel);
    if (selected) {
        const CPoint p = at(selected);
        // An excluded point that is selected is shown whatever the switch.
        if (selected->bInvalid()) {
            if (show.bPoint)
                DrawAnalyzePointInvalid(di, dc, p.x, p.y, r15, data->GetColor(103), true);
        } else if (show.bPoint) {
            DrawAnalyzePoint(di, dc, p.x, p.y, r15, colourOf(selected), true);
        }
    }
    dc->SetTextAlign(oldAlign);
    // The local font is destroyed when the method returns, so it has to leave the DC first.
    dc->SelectObject(oldFont);
}

// Both map views call this after DrawPlace(), so these circles of 1.5 mm radius cover the 1 mm
// symbols of the same points.
void CCore::DrawPlacePL(CDrawInfo* di, CData* data)
{
    const tagSHOWINFO& show = m_ShowInfo;
    CPrmAnalyzeArray* points = m_CoreLiquid.m_pPrmAnalyzeArray;
    const CDataLegend* legend = m_CoreLiquid.m_pDataLegend;
    if (!show.bPLMap || points == nullptr || points->GetSize() == 0 || legend == nullptr)
        return;
    CDC* dc = di->_drawDC;
    const int r = di->ConvH(1.5);
    const int quake = show.GetQuakeID(GetType());
    for (int i = 0; i < points->GetSize(); ++i) {
        CPrmAnapack* p = points->GetAt(i);
        if (p == nullptr || (p->bInvalid() && !show.bInvalid) || !p->BL().IsValid())
            continue;
        const CPrmLiquid* liquid = p->pLiquid(quake);
        // A point without a result for this earthquake counts as PL 0 and still gets a circle, in
        // the colour of that value.
        const double pl = liquid ? liquid->PL() : 0.0;
        COLORREF colour = legend->GetColorPL(pl);
        // With three grades the value is turned into an influence class for this earthquake, and
        // the colour comes from zoning kind 3, as in the legend DrawLegendPL() then chooses.
        if (legend->m_Info.nGrade3)
            colour
                = m_CoreHazard.m_DataZoning.GetZoningColor(m_CoreHazard.m_DataZoning.ChangePLToInfluence(pl, quake), 3);
        CGeoMapXY xy;
        m_GeoMap.BLtoXY(p->BL(), xy);
        DrawAnalyzePoint(di, dc, di->ConvX(xy.m_dY), di->ConvY(xy.m_dX), r, colour, false);
    }
    (void)data;
}
