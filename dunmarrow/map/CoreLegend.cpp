// The map furniture of the plan map: scale bar, north arrow, the PL legend
// and the legends of the four zoning maps, each a box placed along a side
// of the view and laid out in millimetres of paper.
#include "framework/DC.h"
#include "framework/Font.h"
#include "geometry/CommonFunc.h"
#include "geometry/DrawInfo.h"
#include "geometry/PenScope.h"
#include "map/GeoMapXYPolyArray.h"
#include "model/Core.h"
#include "model/Data.h"

#include <algorithm>
#include <vector>

namespace {

// A placement outside the four sides is the item's reset value.
int Side(int position, int reset) { return position >= 0 && position <= 3 ? position : reset; }

// Sets a font and black text on a DC for as long as the object lives, so keep it as a named local
// or a member and write the text before it goes. The alignment is saved but not set: the user may
// change it freely and the old one comes back at the end.
struct Fonted
{
    CDC* dc;
    CFont font;
    CFont* oldFont;
    UINT oldAlign;
    COLORREF oldText;

    Fonted(CDC* d, int height)
        : dc(d)
    {
        CreateStdFont(font, height, CString(u"MS UI Gothic"));
        oldFont = dc->SelectObject(&font);
        oldAlign = dc->GetTextAlign();
        oldText = dc->SetTextColor(RGB(0, 0, 0));
    }
    ~Fonted()
    {
        dc->SetTextColor(oldText);
        dc->SetTextAlign(oldAlign);
        // This runs before the member font is destroyed, so the DC has its old font back by then;
        // a GDI font must not be deleted while it is selected.
        dc->SelectObject(oldFont);
    }
};

// The legend boxes have heights signed like the vertical unit, so top can be the larger number.
// FillRect needs an ordered rectangle, hence the normalised copy.
void FillWhite(CDC* dc, const CRect& box)
{
    CRect r = box;
    r.NormalizeRect();
    CBrush white(RGB(255, 255, 255));
    dc->FillRect(&r, &white);
}

// (x, y) is the top-left corner and h is signed like the vertical unit, so y - h lies further down
// the page. The scale bar passes a negated h to make the fill grow upward from y.
void Swatch(CDC* dc, int x, int y, int w, int h, COLORREF colour)
{
    CRect r(x, y, x + w, y - h);
    r.NormalizeRect();
    CBrush brush(colour);
    dc->FillRect(&r, &brush);
}

// Units of the list legends.
struct ListUnits
{
    int u; // swatch width and character unit
    int tx; // text offset from the swatch
    int ls; // line step (signed like the vertical unit)

    // With the millimetres used here the text starts 3 + 2 * 0.5 = 4 mm from the swatch's left
    // edge and the rows step by 3.5 mm, leaving 0.5 mm between swatches 3 mm high. Box sizes and
    // row positions share these units and must go on doing so.
    explicit ListUnits(const CDrawInfo* di)
        : u(di->ConvH(3))
        , tx(di->ConvH(3) + 2 * di->ConvH(0.5))
        , ls(di->ConvV(3) + di->ConvV(0.5))
    {
    }
};

// A zoning list legend: the white box with its title; rows of a colour
// swatch and text follow below it, one line step each.
struct ZoningListFrame
{
    // Members are initialised in the order they are declared: text takes its font height from k,
    // so k has to stay above it.
    const ListUnits k;
    CDC* dc;
    Fonted text;
    int x0;
    int y;

    ZoningListFrame(CDrawInfo* di, const CRect& box, const CString& title)
        : k(di)
        , dc(di->_drawDC)
        , text(di->_drawDC, k.u)
        , x0(box.left + di->ConvH(2))
        , y(box.top - di->ConvV(2))
    {
        FillWhite(dc, box);
        dc->SetTextAlign(TA_TOP | TA_LEFT);
        dc->TextOut(x0, y, title);
        // This gap is part of the box height (n + 1) * 3.5 + 4 mm. With two rows the title is 2 mm
        // from the top, the rows at 6 and 9.5 mm, and the last swatch ends at 12.5 mm of 14.5,
        // which leaves the 2 mm margin.
        y -= di->ConvV(0.5);
    }
    // The next row's swatch; the row's text starts at TextX().
    void Row(CDrawInfo* di, COLORREF colour)
    {
        // y moves before the swatch is drawn, so call Row() first and write the row's text at the
        // new y.
        y -= k.ls;
        Swatch(dc, x0, y, k.u, di->ConvV(3), colour);
    }
    int TextX() const { return x0 + k.tx; }
};

} // namespace

// Places a w by h box 2 mm inside the view: position 0 is the left side, 1 the right, 2 the top
// and 3 or another value the bottom. adjust is a percentage along that side, from the top down or
// from left to right. h must be signed like ConvV(), whose sign makes subtraction go down the
// page.
CRect CCore::GetLegendRect(CDrawInfo* di, int w, int h, int position, int adjust) const
{
    const CRect view = di->GetRect();
    const int W = view.right - view.left;
    const int H = view.bottom - view.top;
    const int m2 = di->ConvH(2);
    const int v2 = di->ConvV(2);
    int left = 0, top = 0, right = 0, bottom = 0;
    if (position == 0 || position == 1) {
        if (position == 0) {
            left = view.left + m2;
            right = left + w;
        } else {
            right = view.right - m2;
            left = right - w;
        }
        // The bracket is the free travel along the side, signed like H because h and v2 run
        // against it. With y running down, a view from 0 to 1000, v2 = -20 and h = -200 it is 760,
        // so adjust 50 gives top 20 + 380 = 400 and bottom 600, the middle of the view.
        top = view.top - v2 + (H + h + 2 * v2) * adjust / 100;
        bottom = top - h;
    } else {
        if (position == 2) {
            top = view.top - v2;
            bottom = top - h;
        } else {
            bottom = view.bottom + v2;
            top = bottom + h;
        }
        left = view.left + m2 + (W - 2 * m2 - w) * adjust / 100;
        right = left + w;
    }
    return CRect(left, top, right, bottom);
}

// L is the ground length s in device units, so the bar follows the map scale while margins and
// ticks stay fixed on paper. The extra 6 mm of width make room for the unit after the end label,
// and the height holds two text lines.
void CCore::DrawLegendScale(CDrawInfo* di, CData*)
{
    const CDataLegend* legend = m_CoreLiquid.m_pDataLegend;
    if (!m_ShowInfo.bScaleBar || legend == nullptr)
        return;
    CDC* dc = di->_drawDC;
    const int s = m_GeoMap.GetScaleNum();
    const int L = di->ConvDX(s);
    const int D = m_GeoMap.GetScaleRaito();
    const int F = di->FontPoint(9);
    const int Fs = di->SignY(F);
    const int w = L + 2 * di->ConvH(2) + di->ConvH(6);
    const int h = di->ConvV(4) + 2 * Fs + 2 * di->ConvV(2);
    const CRect box = GetLegendRect(di, w, h, Side(legend->m_nScalePosition, 3), legend->m_nScaleAdjust);
    FillWhite(dc, box);
    const int x0 = box.left + di->ConvH(2);
    const int y1 = box.bottom + di->ConvV(2);
    const int y2 = y1 + di->ConvV(4);
    Fonted text(dc, F);
    {
        PenScope pen(dc, PS_SOLID, 1, RGB(0, 0, 0));
        for (int x : {x0, x0 + L / 2, x0 + L}) {
            dc->MoveTo(x, y1);
            dc->LineTo(x, y2);
        }
        dc->MoveTo(x0, y1);
        dc->LineTo(x0 + L, y1);
        // The negated height makes the black bar rise from the base line to a fifth of the tick
        // height, 0.8 mm of 4.
        Swatch(dc, x0, y1, L, -(di->ConvV(4) / 5), RGB(0, 0, 0));
    }
    CString middle, end, unit;
    // From 1000 m up the labels change to kilometres. For s = 5000, k is 5 and odd, so the middle
    // label needs a decimal: 2.5 and 5 km. For s = 2000 the labels are 1 and 2 km, and for s = 500
    // they are 250 and 500 m.
    if (s > 999) {
        const int k = s / 1000;
        if (k % 2)
            middle.Format(CString(u"%.1lf"), k / 2.0);
        else
            middle.Format(CString(u"%d"), k / 2);
        end.Format(CString(u"%d"), k);
        unit = CString(u" km");
    } else {
        middle.Format(CString(u"%d"), s / 2);
        end.Format(CString(u"%d"), s);
        unit = CString(u" m");
    }
    dc->SetTextAlign(TA_BOTTOM | TA_CENTER);
    dc->TextOut(x0, y2, CString(u"0"));
    dc->TextOut(x0 + L / 2, y2, middle);
    dc->TextOut(x0 + L, y2, end);
    // The ratio stands a quarter line above the labels. Its line is counted in the box height even
    // when it is switched off, so the box keeps its size.
    if (legend->m_nScaleShow)
        dc->TextOut(x0 + L / 2, y2 + 5 * Fs / 4, CString(u"縮尺  1 : ") + FormatIntComma(D));
    dc->SetTextAlign(TA_BOTTOM | TA_LEFT);
    // The end label is centred on the end of the bar, so half its width is skipped to let the unit
    // follow it directly.
    dc->TextOut(x0 + L + dc->GetTextExtent(end).cx / 2, y2, unit);
}

// This box is not filled white: it serves for the placement, and the map stays visible around the
// arrow. The height is an 18 mm shaft, one text line for the letter and two margins of 2 mm.
void CCore::DrawLegendNorth(CDrawInfo* di, CData*)
{
    const CDataLegend* legend = m_CoreLiquid.m_pDataLegend;
    if (!m_ShowInfo.bNorth || legend == nullptr)
        return;
    CDC* dc = di->_drawDC;
    const int m1 = di->ConvH(1);
    const int v6 = di->ConvV(6);
    const int F = di->FontPoint(9);
    const int w = 12 * m1;
    const int h = 3 * v6 + di->SignY(F) + 2 * di->ConvV(2);
    const CRect box = GetLegendRect(di, w, h, Side(legend->m_nNorthPosition, 0), legend->m_nNorthAdjust);
    const int cx = box.left + di->ConvH(12) / 2;
    const int yb = box.bottom + di->ConvV(2);
    const int yt = yb + 3 * v6;
    // The same strokes are drawn twice, first 2 mm wide in white and then thin in black, which
    // gives the arrow a halo. The order matters, since the white pass would cover the black one.
    for (int pass = 0; pass < 2; ++pass) {
        PenScope pen(dc, PS_SOLID, pass == 0 ? di->ConvH(2) : 1, pass == 0 ? RGB(255, 255, 255) : RGB(0, 0, 0));
        dc->MoveTo(cx, yb);
        dc->LineTo(cx, yt);
        dc->LineTo(cx - 3 * m1, yt - v6);
        dc->LineTo(cx + 2 * m1, yt - v6);
        dc->MoveTo(cx - 2 * m1, yb + v6);
        dc->LineTo(cx + 2 * m1, yb + v6);
    }
    Fonted text(dc, F);
    dc->SetTextAlign(TA_BOTTOM | TA_CENTER);
    TextOutBorder(dc, cx, yt + v6 / 6, CString(u"N"), di->ConvH(2), RGB(255, 255, 255));
}

void CCore::DrawLegendPL(CDrawInfo* di, CData* data)
{
    const CDataLegend* legend = m_CoreLiquid.m_pDataLegend;
    if (!m_ShowInfo.bPLLegend || !m_ShowInfo.bPLMap || legend == nullptr)
        return;
    // With three grades DrawPlacePL() colours the points by influence class, so the legend has to
    // list those classes instead. The called method applies its own conditions, bHazardLegend
    // among them.
    if (legend->m_Info.nGrade3) {
        DrawLegendZoningInfluence(di, data);
        return;
    }
    CDC* dc = di->_drawDC;
    const ListUnits k(di);
    CUIntArray list;
    const int n = legend->GetColorListPL(list);
    // Text width is estimated at one unit u per character, with room for at least five. The height
    // counts n rows and the title, so it must use the same n as the loop below.
    const int w = k.tx + 2 * di->ConvH(2) + k.u * std::max(legend->GetMaxLengthPL(false), 5);
    const int h = (n + 1) * k.ls + 2 * di->ConvV(2);
    const CRect box = GetLegendRect(di, w, h, Side(legend->m_Info.nPosition, 1), legend->m_Info.nAdjust);
    FillWhite(dc, box);
    Fonted text(dc, k.u);
    dc->SetTextAlign(TA_TOP | TA_LEFT);
    const int x0 = box.left + di->ConvH(2);
    int y = box.top - di->ConvV(2);
    dc->TextOut(x0, y, legend->m_Info.strTitle);
    for (int i = 0; i < n; ++i) {
        y -= k.ls;
        const tagCOLORPL c = legend->GetPL(int(list.GetAt(i)));
        Swatch(dc, x0, y, k.u, di->ConvV(3), c.crColor);
        dc->TextOut(x0 + k.tx, y, c.strName);
    }
}

// Sizes the box for one zoning legend and places it. The zoning data is used without a test, so
// the caller has to make sure that it is there. Drawing methods pass the list they are about to
// draw; with no list a fixed row count per kind stands in.
CRect CCore::GetLegendZoningRect(CDrawInfo* di, int kind, const CUIntArray* list) const
{
    const CDataZoning* z = m_CoreHazard.m_pDataZoning;
    const ListUnits k(di);
    // For kind 1 without a list the count is 2, so the box is (2 + 1) * 3.5 + 4 = 14.5 mm high.
    static const int kDefaultCount[4] = {100, 2, 5, 10};
    kind = std::clamp(kind, 0, 3);
    const int n = list ? list->GetSize() : kDefaultCount[kind];
    int c = 0;
    switch (kind) {
    case 0:
        c = z->GetMaxLengthTopo(false);
        break;
    case 1:
        c = std::max(z->GetMaxLengthExam(false), 6);
        break;
    case 2:
        c = std::max(z->GetMaxLengthPossible(0, false), 6);
        break;
    default:
        c = std::max(z->GetMaxLengthInfluence(0, false), 8);
        break;
    }
    const int w = k.tx + 2 * di->ConvH(2) + k.u * c;
    const tagZONINGINFO info = z->GetZoningInfo(kind);
    int h = (n + 1) * k.ls + 2 * di->ConvV(2);
    // This kind can have more rows than classes: one for a second name and one for the table's
    // heading. The row step must equal the one in DrawLegendZoningPossible(). As a table with five
    // classes and no second names it is 7 * 4.5 + 4 = 35.5 mm high.
    if (kind == 2) {
        int rows = n + 1;
        int ls = k.ls;
        if (info.nShowName)
            for (int i = 0; i < CDataZoning::POSSIBLE_COUNT; ++i) {
                const tagZONINGPOSSIBLE p = z->GetZoningPossible(i);
                rows += !p.strName1.IsEmpty() && !p.strName2.IsEmpty() ? 1 : 0;
            }
        if (info.nShowLevel && info.nTogether) {
            ++rows;
            ls = di->ConvV(3) + 3 * di->ConvV(0.5);
        }
        h = rows * ls + 2 * di->ConvV(2);
    }
    return GetLegendRect(di, w, h, Side(info.nPosition, 1), info.nAdjust);
}

void CCore::DrawLegendZoningTopo(CDrawInfo* di, CData*)
{
    const CDataZoning* z = m_CoreHazard.m_pDataZoning;
    const CPrmZoning* polys = m_CoreHazard.m_pPrmZoning;
    if (!m_ShowInfo.bHazardLegend || z == nullptr || polys == nullptr)
        return;
    const tagZONINGINFO info = z->GetZoningInfo(0);
    CUIntArray list;
    if (info.nUsedOnly == 1)
        polys->m_Polys.GetZoningTopoList(list, z);
    else
        z->GetZoningListTopo(list);
    // The list holds unsigned values, so "no class" is found by casting back to int and comparing
    // with -1. The filter comes before the box is sized; otherwise the box would have room for
    // rows that are not drawn.
    CUIntArray shown;
    for (int i = 0; i < list.GetSize(); ++i)
        if (int(list.GetAt(i)) != -1)
            shown.Add(list.GetAt(i));
    ZoningListFrame f(di, GetLegendZoningRect(di, 0, &shown), info.strTitle);
    for (int i = 0; i < shown.GetSize(); ++i) {
        const tagZONINGTOPO c = z->GetZoningTopo(int(shown.GetAt(i)));
        f.Row(di, c.crColor);
        f.dc->TextOut(f.TextX(), f.y, c.strName);
    }
}

void CCore::DrawLegendZoningExam(CDrawInfo* di, CData*)
{
    const CDataZoning* z = m_CoreHazard.m_pDataZoning;
    if (!m_ShowInfo.bHazardLegend || z == nullptr || m_CoreHazard.m_pPrmZoning == nullptr)
        return;
    const tagZONINGINFO info = z->GetZoningInfo(1);
    CUIntArray list;
    z->GetZoningListExam(list);
    ZoningListFrame f(di, GetLegendZoningRect(di, 1, &list), info.strTitle);
    for (int i = 0; i < list.GetSize(); ++i) {
        const tagZONINGEXAM c = z->GetZoningExam(int(list.GetAt(i)));
        f.Row(di, c.crColor);
        f.dc->TextOut(f.TextX(), f.y, c.strName);
    }
}

void CCore::DrawLegendZoningInfluence(CDrawInfo* di, CData*)
{
    const CDataZoning* z = m_CoreHazard.m_pDataZoning;
    if (!m_ShowInfo.bHazardLegend || z == nullptr || m_CoreHazard.m_pPrmZoning == nullptr)
        return;
    const tagZONINGINFO info = z->GetZoningInfo(3);
    const int quake = m_ShowInfo.GetQuakeID(GetType());
    CUIntArray list;
    z->GetZoningListInfluence(list);
    ZoningListFrame f(di, GetLegendZoningRect(di, 3, &list), info.strTitle);
    // The names form a column of their own, moved right by the longest level text. With a length
    // of 4 they start 12 mm after the levels.
    const int nameX = f.TextX() + f.k.u * z->GetMaxLengthInfluence(1, false);
    for (int i = 0; i < list.GetSize(); ++i) {
        const tagZONINGINFLUENCE c = z->GetZoningInfluence(int(list.GetAt(i)));
        f.Row(di, c.crColor);
        const CString level = quake != 0 ? c.strLevel2 : c.strLevel1;
        if (info.nShowLevel && info.nShowName) {
            f.dc->TextOut(f.TextX(), f.y, level);
            f.dc->TextOut(nameX, f.y, c.strName1);
        } else if (info.nShowLevel) {
            f.dc->TextOut(f.TextX(), f.y, level);
        } else if (info.nShowName) {
            f.dc->TextOut(f.TextX(), f.y, c.strName1);
        }
    }
}

// The rows are collected first, heading and continuation lines included, and then drawn at even
// steps. The table's rules are drawn last, over the white box.
void CCore::DrawLegendZoningPossible(CDrawInfo* di, CData*)
{
    const CDataZoning* z = m_CoreHazard.m_pDataZoning;
    if (!m_ShowInfo.bHazardLegend || z == nullptr || m_CoreHazard.m_pPrmZoning == nullptr)
        return;
    const tagZONINGINFO info = z->GetZoningInfo(2);
    const int quake = m_ShowInfo.GetQuakeID(GetType());
    struct Row
    {
        CString colour, level1, level2, name;
    };
    std::vector<Row> rows;
    const bool table = info.nShowLevel && info.nTogether;
    if (table)
        rows.push_back({CString(), CString(u"Lv1"), CString(u"Lv2"), CString(u"区分")});
    CUIntArray list;
    z->GetZoningListPossible(list);
    for (int i = 0; i < list.GetSize(); ++i) {
        const tagZONINGPOSSIBLE p = z->GetZoningPossible(int(list.GetAt(i)));
        // The colour travels as decimal text so that an empty string can mean "no swatch": the
        // heading and the continuation rows have none. The rules below use the same test.
        rows.push_back({FormatInt(int(p.crColor), -1), p.strLevel1, p.strLevel2, p.strName1});
        if (info.nShowName && !p.strName2.IsEmpty())
            rows.push_back({CString(), CString(), CString(), p.strName2});
    }
    CDC* dc = di->_drawDC;
    const ListUnits k(di);
    const int ls = table ? di->ConvV(3) + 3 * di->ConvV(0.5) : k.ls;
    const CRect box = GetLegendZoningRect(di, 2, &list);
    FillWhite(dc, box);
    Fonted text(dc, k.u);
    dc->SetTextAlign(TA_TOP | TA_LEFT);
    const int x0 = box.left + di->ConvH(2);
    const int titleY = box.top - di->ConvV(2);
    dc->TextOut(x0, titleY, info.strTitle);
    const bool names = info.nShowName != 0;
    const int levels = !info.nShowLevel ? 0 : (info.nTogether ? 2 : 1);
    const int u = k.u;
    const int firstY = titleY - ls - di->ConvV(0.5);
    for (size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const int y = firstY - ls * int(r);
        dc->SetTextAlign(TA_TOP | TA_CENTER);
        // The columns are counted in units of 3 mm from x0. Names start at 4.5 mm without levels,
        // at 13.5 mm after one level column and at 21 mm after two; the levels are centred in
        // their columns.
        int nameX = x0 + 3 * u / 2;
        if (levels == 2) {
            dc->TextOut(x0 + 3 * u, y, row.level1);
            dc->TextOut(x0 + 11 * u / 2, y, row.level2);
            nameX = x0 + 7 * u;
        } else if (levels == 1) {
            dc->TextOut(x0 + 5 * u / 2, y, quake != 0 ? row.level2 : row.level1);
            nameX = x0 + 9 * u / 2;
        }
        dc->SetTextAlign(TA_TOP | TA_LEFT);
        if (names)
            dc->TextOut(nameX, y, row.name);
        if (!row.colour.IsEmpty())
            Swatch(dc, x0 + u / 4, y, u, di->ConvV(3), COLORREF(row.colour.ToQString().toUInt()));
    }
    if (!table)
        return;
    PenScope pen(dc, PS_SOLID, 1, RGB(0, 0, 0));
    const int v05 = di->ConvV(0.5);
    const int xL = box.left + di->ConvH(2) / 2;
    const int yT = firstY + 2 * v05;
    const int yB = firstY + v05 / 2 - ls * int(rows.size());
    // Without names the table ends at the right edge of the second level column, 7 units from xL,
    // and needs no third column rule.
    const int xR = names ? box.right - 2 * di->ConvH(2) : xL + 7 * u;
    const CPoint outline[5] = {CPoint(xL, yT), CPoint(xR, yT), CPoint(xR, yB), CPoint(xL, yB), CPoint(xL, yT)};
    dc->Polyline(outline, 5);
    std::vector<int> columns = {xL + 2 * u, xL + 9 * u / 2};
    if (names)
        columns.push_back(xL + 7 * u);
    for (int x : columns) {
        dc->MoveTo(x, yT);
        dc->LineTo(x, yB);
    }
    for (size_t r = 1; r < rows.size(); ++r) {
        // This works out as firstY + 1.5 * v05 - ls * r, or 0.75 mm above row r: the middle of the
        // 1.5 mm left between texts 3 mm high at a step of 4.5 mm.
        const int y = box.top + 6 * v05 / 4 - di->ConvV(2) - ls - v05 - ls * int(r);
        // Continuation rows get no separator: the line goes on from the end
        // of the one before.
        if (!rows[r].colour.IsEmpty())
            dc->MoveTo(xL, y);
        // For a continuation row the pen is still at the right end of the last separator, so this
        // stroke runs down the outline's right side and adds nothing new. Row 1 is the first class
        // and has a colour, so a MoveTo() comes before such a row.
        dc->LineTo(xR, y);
    }
}
