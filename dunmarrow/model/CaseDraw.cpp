// The section figure of a stability case: strata, water, loads,
// countermeasures, FL, ru or RL values, slip circles and contours, each layer
// under its display switch.
#include "model/Case.h"

#include "countermeasure/PrmMes.h"
#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "geometry/DPolyM.h"
#include "geometry/DrawSetM.h"
#include "geometry/PenScope.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "stability/SliceList.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

void CCase::Draw(const CDrawSetM* set, CPrmAnalyzeArray* points)
{
    CViewInfo* view = &m_view;
    CDC* dc = view->_dc;
    if (m_show.size() < size_t(kShowSwitches) || dc == nullptr)
        return;
    if (view->_rectD.Width() == 0 || view->_rectD.Height() == 0)
        return;
    const int oldMap = dc->SetMapMode(MM_HIMETRIC);
    const int oldBk = dc->SetBkMode(TRANSPARENT);
    view->SetRange(m_prmGrid.dRangeX1, m_prmGrid.dRangeY1, m_prmGrid.dRangeX2, m_prmGrid.dRangeY2);
    view->_rectL = view->_rectD;
    dc->DPtoLP(&view->_rectL);
    view->SetStandardRect();
    view->SetGridRect();
    {
        PenScope white(dc, PS_SOLID, 1, RGB(255, 255, 255));
        dc->Rectangle(&view->_rectL);
    }
    PenScope black(dc, PS_SOLID, 1, RGB(0, 0, 0));
    m_prmGrid.Draw(view, 0);

    drawShownLayers(view, set, points, false);

    if (!m_tempList.empty())
        DrawTempEnkoList(view);
    if (IsShow(8))
        drawArc(view, set, 0, 0);
    if (IsShow(9))
        drawArc(view, set, 0, 1);
    if (IsShow(11))
        drawArc(view, set, 1, 0);
    if (IsShow(12))
        drawArc(view, set, 1, 1);
    if (IsShow(7))
        drawArcArea(view, set, 0);
    if (IsShow(10))
        drawArcArea(view, set, 1);

    dc->SetBkMode(oldBk);
    dc->SetMapMode(oldMap);
}

void CCase::drawShownLayers(CViewInfo* view, const CDrawSetM* set, CPrmAnalyzeArray* points, bool noPiles)
{
    CPrmSection& section = m_prmSection;
    if (IsShow(18))
        section.DrawEditLand(view);
    if (IsShow(0))
        section.DrawSoilFill(view);
    if (IsShow(3))
        section.DrawNonLiquidStratum(view);
    if (IsShow(1)) {
        if (section.danmenTikei.blocks.GetSize() > 0)
            section.DrawSoilStroke(view);
        else
            section.DrawInputLand(view);
    }
    if (IsShow(2))
        section.DrawSoilName(view, set);
    if (IsShow(6) && IsCrackLineDrawn())
        section.DrawCrackLine(view, m_drawMode == 7);
    if (IsShow(5))
        section.DrawLoad(view);
    if (IsShow(13) && (section.flValueKind == 0 || section.flValueKind == 1))
        section.DrawFLBorder(view, points);
    if (IsShow(16))
        drawMeasureSoil(view, points);
    if (IsShow(4))
        section.DrawWaterLine(view);
    if (IsShow(15)) {
        if (noPiles)
            drawMeasureFrameNoPiles(view, points);
        else
            drawMeasureFrame(view, points);
    }
    if (IsShow(14))
        drawFLvalue(set, points);
}

void CCase::drawMeasureFrameNoPiles(CViewInfo* view, CPrmAnalyzeArray* points)
{
    std::vector<bool> show = m_show;
    if (show.size() > 17)
        m_show[17] = false;
    drawMeasureFrame(view, points);
    m_show = std::move(show);
}

void CCase::drawFLvalue(const CDrawSetM* set, CPrmAnalyzeArray* points)
{
    switch (m_prmSection.flValueKind) {
    case 0:
    case 1:
        drawFLruVal(&m_view, set, points);
        break;
    case 2:
        drawRLVal(&m_view, set, points);
        break;
    default:
        break;
    }
}

void CCase::drawFLruVal(CViewInfo* view, const CDrawSetM* set, CPrmAnalyzeArray* points)
{
    if (!IsShow(14))
        return;
    if (m_prmSection.nFigureMode != 3) {
        m_prmSection.DrawFLru(view, set);
        return;
    }
    drawBlockValues(view, set, m_prmSection.flValueKind == 1 ? 1 : 0, points);
}

void CCase::drawRLVal(CViewInfo* view, const CDrawSetM* set, CPrmAnalyzeArray* points)
{
    if (!IsShow(14))
        return;
    if (m_prmSection.nFigureMode != 3) {
        m_prmSection.DrawRL(view, set);
        return;
    }
    drawBlockValues(view, set, 2, points);
}

namespace {

// A countermeasure's outline on the device, y upwards.
struct Outline
{
    int left, bottom, right, top;
    bool check; // the dotted check area around the box
};

std::vector<Outline> MeasureOutlines(CViewInfo* view, const CPrmMeasureArray& measures, CPrmAnalyzeArray* points)
{
    std::vector<Outline> outlines;
    if (points == nullptr)
        return outlines;
    for (const auto& m : measures)
        for (bool check : {false, true}) {
            CDPolyM poly;
            m->GetMeasurePoly(poly, points, check);
            if (poly.GetSize() == 0)
                continue;
            Outline o {INT_MAX, INT_MAX, INT_MIN, INT_MIN, check};
            for (int i = 0; i < poly.GetSize(); ++i) {
                const CPoint q = view->RPtoLP(poly.GetPoint(i));
                o = {std::min(o.left, q.x), std::min(o.bottom, q.y), std::max(o.right, q.x), std::max(o.top, q.y),
                    check};
            }
            outlines.push_back(o);
        }
    return outlines;
}

// Whether a side of the outline runs through the box, y upwards.
bool CrossesBox(const Outline& o, int left, int bottom, int right, int top)
{
    const bool rowsMeet = o.bottom < top && o.top > bottom;
    const bool columnsMeet = o.left < right && o.right > left;
    const auto within = [](int v, int low, int high) { return v > low && v < high; };
    return (rowsMeet && (within(o.left, left, right) || within(o.right, left, right)))
        || (columnsMeet && (within(o.bottom, bottom, top) || within(o.top, bottom, top)));
}

// The x where a block's value, hanging below p, crosses no side of the
// countermeasures' outlines.
int ClearOfOutlines(
    CViewInfo* view, CSpBlock* block, const CString& text, CPoint p, const std::vector<Outline>& outlines)
{
    // A block beside a countermeasure has its inner point near the box's
    // side, and its value, centred there, ran over that side: the value
    // moves sideways, as little as it can, to where no side of a box runs
    // through it, beside the box or inside it, its point still in its block.
    // The room is the text's as a drawing program may set it, a full
    // character height per character and a quarter more in height, wider
    // than this device's font makes it.
    const CSize extent = view->_dc->GetTextExtent(text);
    const CSize size(std::max(int(extent.cx), int(text.GetLength()) * int(extent.cy)), int(extent.cy) * 5 / 4);
    const int half = size.cx / 2;
    const int gap = size.cy / 4;
    const auto clear = [&](int x) {
        for (const Outline& o : outlines)
            if (CrossesBox(o, x - half - gap, p.y - size.cy - gap, x + half + gap, p.y + gap))
                return false;
        return true;
    };
    if (clear(p.x))
        return p.x;
    std::vector<int> places;
    for (const Outline& o : outlines)
        for (int x : {o.left - gap - half, o.right + gap + half, o.left + gap + half, o.right - gap - half})
            places.push_back(x);
    std::sort(places.begin(), places.end(), [&](int a, int b) { return std::abs(a - p.x) < std::abs(b - p.x); });
    // A value stays on its side of each box: one of a block beside a box
    // does not move into it, where it would read as the box's. The dotted
    // check area around a box may hold either.
    const auto within = [&](int x) {
        std::vector<bool> in;
        for (const Outline& o : outlines)
            in.push_back(!o.check && x > o.left && x < o.right && p.y > o.bottom && p.y < o.top);
        return in;
    };
    const std::vector<bool> side = within(p.x);
    for (int x : places)
        if (clear(x) && within(x) == side && block->IsInside(view->LPtoRP(CPoint(x, p.y - size.cy / 2))))
            return x;
    return p.x;
}

} // namespace

void CCase::drawBlockValues(CViewInfo* view, const CDrawSetM* set, int kind, CPrmAnalyzeArray* points)
{
    CDC* dc = view->_dc;
    CFont font;
    view->StandardFont(font, set ? view->PTtoMM(set->_fontSize) : 4.0, 0.0, true);
    CFont* oldFont = dc->SelectObject(&font);
    // The values hang below the blocks' inner points, where the stratum
    // names stand on them: centred on the point, a value covered the lower
    // half of its stratum's name.
    const UINT oldAlign = dc->SetTextAlign(TA_TOP | TA_CENTER);
    const COLORREF oldColour = dc->GetTextColor();
    const std::vector<Outline> outlines = MeasureOutlines(view, m_measures, points);
    for (const auto& b : m_spBlock[1]) {
        const bool measured = b->measureKind == 1 || b->measureKind == 2;
        dc->SetTextColor(measured ? RGB(255, 0, 0) : RGB(0, 0, 0));
        const CPoint p = view->RPtoLP(b->GetInnerPoint());
        const CStratumProp& s = b->stratumProp;
        const CString text = valueText(b.get(), kind == 0 ? s.fl : kind == 1 ? s.ru : s.rl);
        if (text.IsEmpty())
            continue;
        dc->TextOut(ClearOfOutlines(view, b.get(), text, p, outlines), p.y, text);
    }
    dc->SetTextColor(oldColour);
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
}

CString CCase::valueText(const CSpBlock* block, double value)
{
    CString prefix;
    if (block->measureKind == 1) {
        prefix = CString(u"FL=");
        value = block->stratumProp.fl;
    } else if (block->measureKind == 2) {
        prefix = CString(u"ru=");
        value = block->stratumProp.ru;
    }
    if (!IsValidValue(value))
        return CString();
    return prefix + FormatDouble(value, 3);
}

void CCase::drawMeasureSoil(CViewInfo* view, CPrmAnalyzeArray* points) const
{
    CDC* dc = view->_dc;
    {
        PenScope none(dc, PS_NULL, 1, RGB(0, 0, 0));
        CBrush white(RGB(255, 255, 255));
        CBrush* old = dc->SelectObject(&white);
        for (const auto& m : m_measures) {
            const CPrmMes* mes = m->GetMes();
            if (mes == nullptr || !mes->haichiEnabled || points == nullptr)
                continue;
            CPrmAnapack* point = points->GetAtAnaID(mes->anaID);
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (point == nullptr || !m->GetMeasureRect(point, x1, y1, x2, y2))
                continue;
            const CPoint a = view->RPtoLP(x1, y1);
            const CPoint b = view->RPtoLP(x2, y2);
            dc->Rectangle(a.x, a.y, b.x, b.y);
        }
        dc->SelectObject(old);
    }
    PenScope grey(dc, PS_SOLID, 1, RGB(150, 150, 150));
    for (const auto& b : m_spBlock[1]) {
        if (b->measureKind != 1 && b->measureKind != 2)
            continue;
        view->PolyLineSimple(b.get());
        if (b->stratumProp.nonLiquid)
            drawHatchingSoil(view, b.get());
    }
}

void CCase::drawHatchingSoil(CViewInfo* view, const CSpBlock* block)
{
    // A fill of very many points is left out: the outline still shows it.
    if (block->GetSize() >= 256 || block->GetSize() == 0)
        return;
    CDC* dc = view->_dc;
    PenScope none(dc, PS_NULL, 1, RGB(0, 0, 0));
    CBrush hatch(HS_BDIAGONAL, RGB(200, 200, 200));
    CBrush* old = dc->SelectObject(&hatch);
    std::vector<CPoint> pts;
    for (int i = 0; i < block->GetSize(); ++i)
        pts.push_back(view->RPtoLP(block->GetPoint(i)));
    dc->Polygon(pts.data(), int(pts.size()));
    dc->SelectObject(old);
}

void CCase::drawMeasureFrame(CViewInfo* view, CPrmAnalyzeArray* points) const
{
    drawMeasureFrame(view, points, IsShow(17));
}

void CCase::drawMeasureFrame(CViewInfo* view, CPrmAnalyzeArray* points, bool piles) const
{
    for (int i = 0; i < m_measures.GetSize(); ++i)
        m_measures.GetAt(i)->Draw(view, points, i == m_measures.sel, piles);
}

void CCase::drawArc(CViewInfo* view, const CDrawSetM* set, int phase, int side) const
{
    int width = 1;
    if (set) {
        const int w = set->_lineWidth;
        if (view->IsWord() || view->IsPreview())
            width = w;
        else if (view->IsPrint())
            width = w > 1 ? w * 20 : 1;
        else
            width = w * 35;
    }
    CDC* dc = view->_dc;
    CPen red(PS_SOLID, width, RGB(255, 0, 0));
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* old = dc->SelectObject(&black);
    const CPrmResult& r = m_prmResult[phase];
    if (r.pSliceInfo)
        r.pSliceInfo->Draw(view, set);
    if (r.pLineSlide) {
        if (r.pSliceInfo == nullptr)
            r.DrawAllEnko(view);
        dc->SelectObject(&red);
        r.pLineSlide->Draw(view, false);
    } else {
        dc->SelectObject(&red);
        // The adopted circle of the side for the drawn calculation case.
        if (m_prmCalc.selIndex[0] == -1 || m_prmCalc.selIndex[0] == 0)
            if (const CRepPoint* p = r.meshResult[side].selectResult.GetSelect(0, r.keyShow.GetDrawMode()))
                p->lineSlide[0].Draw(view, false);
    }
    dc->SelectObject(old);
}

void CCase::drawArcArea(CViewInfo* view, const CDrawSetM* set, int phase) const
{
    const CPrmResult& r = m_prmResult[phase];
    const CPrmArc& arc = m_prmArc[phase];
    r.DrawContour(view, arc.bEditing ? nullptr : set);
    if (arc.bEditing)
        arc.Draw(view, nullptr);
    else
        arc.Draw2(view, set, r.keyShow.nShowSide);
}

void CCase::DrawTempEnkoList(CViewInfo* view) const
{
    PenScope pen(view->_dc, PS_SOLID, 1, RGB(255, 0, 128));
    for (const CRepPoint* p : m_tempList)
        p->lineSlide[0].Draw(view, true);
}

void CCase::drawFlSoil(CViewInfo* view) const
{
    PenScope pen(view->_dc, PS_SOLID, 1, RGB(0, 0, 0));
    for (const auto& b : m_spBlock[1])
        view->PolyLineSimple(b.get());
}
