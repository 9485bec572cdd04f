// The document core's drawing of the view: a plan map or the boring view of
// the selected point when the display mode asks for one; otherwise the
// active case: its section, or the figure of the selected countermeasure
// (the boring log and FL of its analysis point, or the sheet-pile wall),
// laid out in device pixels.
#include "countermeasure/PrmMes.h"
#include "framework/DC.h"
#include "geometry/CommonFunc.h"
#include "geometry/DrawInfo.h"
#include "geometry/PenScope.h"
#include "liquefaction/BoringDrawInfo.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiquid.h"
#include "model/Core.h"
#include "model/Data.h"

#include <algorithm>

namespace {

// The view stage of the cross-section: the display mode that the frame sets
// for a case drawn as a section (the flow pane's workflow stage, 0 or 1, is
// another value and never reaches it).
constexpr int kSectionStage = 2;

// Metres that 700 pixels show when the stored scale cannot be used.
constexpr int kDefaultBoringScale = 25;

} // namespace

void CCore::Draw(CDrawInfo* di, CData* data)
{
    const CGeoMapXY centre = GetViewCenter();
    di->_originLX = centre.m_dY;
    di->_originLY = centre.m_dX;
    SetDIScale(di);
    CDC* dc = di->_drawDC;
    if (dc == nullptr)
        return;
    const int oldBk = dc->SetBkMode(TRANSPARENT);
    switch (m_ShowInfo.nMode) {
    case tagSHOWINFO::MODE_MAP:
        if (m_ShowInfo.nPlanMap == tagSHOWINFO::PLAN_MAP_HAZARD)
            DrawHazard(di, data);
        else
            DrawCommon(di, data);
        break;
    case tagSHOWINFO::MODE_BORING:
        DrawLiquid(di, data);
        break;
    default:
        DrawMeasure(di, data);
        break;
    }
    dc->SetBkMode(oldBk);
}

CCore::BoringLayout CCore::GetBoringLayout(int height, int minBottom) const
{
    // A scale that gives no whole pixel per metre would divide by zero.
    int scale = m_ShowInfo.nBoringScale;
    if (scale <= 0 || 700 / scale <= 0)
        scale = kDefaultBoringScale;
    BoringLayout l;
    l.p = double(700 / scale);
    l.v = int(RoundDownToPitch(double(height), l.p));
    l.b = std::max(l.v - 16, minBottom);
    l.depth = std::clamp(int(height / l.p), 5, 100);
    return l;
}

void CCore::DrawMeasure(CDrawInfo* di, CData* data)
{
    CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    // The case kind is the number stored after the case's two notes.
    if (active && active->m_prmCase.number == 0 && m_ShowInfo.nMode == kSectionStage) {
        m_CoreMeasure.Draw(m_CoreLiquid.m_pPrmAnalyzeArray);
        return;
    }
    drawMeasureOne(di, data);
}

void CCore::drawMeasureOne(CDrawInfo* di, CData* data)
{
    CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    CPrmMeasure* measure = active ? active->m_measures.GetSelMeasure() : nullptr;
    if (measure == nullptr) {
        DrawErase(di, data);
        return;
    }
    switch (measure->type) {
    case 1:
    case 2: {
        const CPrmMes* mes = measure->GetMes();
        const int id = mes ? mes->anaID : -1;
        if (id == -1) {
            DrawErase(di, data);
            return;
        }
        CPrmAnalyzeArray* points = m_CoreLiquid.m_pPrmAnalyzeArray;
        DrawBoring(points ? points->GetAtAnaID(id) : nullptr, di, data, measure);
        return;
    }
    case 4:
        DrawArw(measure, di, data);
        return;
    default:
        DrawErase(di, data);
        return;
    }
}

void CCore::DrawErase(CDrawInfo* di, CData* data)
{
    CDC* dc = di->_drawDC;
    if (dc == nullptr)
        return;
    const COLORREF white = data ? data->GetColor(0) : RGB(255, 255, 255);
    PenScope pen(dc, PS_SOLID, 1, white);
    BrushScope brush(dc, white);
    dc->Rectangle(&di->_rect);
}

void CCore::DrawBoring(CPrmAnapack* point, CDrawInfo* di, CData* data, CPrmMeasure* measure)
{
    DrawErase(di, data);
    if (point == nullptr || data == nullptr)
        return;
    const BoringLayout l = GetBoringLayout(di->_rect.Height(), 80);
    const CRect log(16, 32, 248, l.b);
    const CRect result(247, 32, 359, l.b);
    const int type = GetType();
    CDataRef* ref = data->GetDataRef(type);
    tagBORINGDRAWINFO info;
    info.maxN = ref ? double(ref->GetMaxN()) : 0.0;
    info.depthTop = 0;
    info.depthBottom = l.depth;
    const int quake = m_ShowInfo.GetQuakeID(type);
    const CPrmLiquid* liquid = point->pLiquid(quake);
    const int hasResult = liquid && liquid->GetSize() > 0 ? 1 : 0;
    point->DrawLiquidBoring(di->_drawDC, log, result, info, type, quake, hasResult, 0, 0);
    // The countermeasure's depth range across both rectangles.
    if (measure != nullptr)
        measure->DrawMeasureDepthLine(di->_drawDC, CRect(16, 32, 359, l.b), info, point, 0, 0);
}

void CCore::DrawArw(CPrmMeasure* measure, CDrawInfo* di, CData* data)
{
    DrawErase(di, data);
    if (measure == nullptr || di->_drawDC == nullptr)
        return;
    const BoringLayout l = GetBoringLayout(di->_rect.Height(), 80);
    CDataRef* ref = data ? data->GetDataRef(GetType()) : nullptr;
    // The load figure on the left, the wall figure to its right.
    measure->DrawArwLoad(di->_drawDC, CRect(16, 32, 548, l.b), ref, 0, 0);
    measure->DrawArwMeasure(di->_drawDC, CRect(564, 32, 896, l.b), ref, 0, 0);
}
