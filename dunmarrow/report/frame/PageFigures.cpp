// The figures that a laid page asks for by the names of its frames: the
// selected point's boring log with its FL graph and its soil model, the
// selected countermeasure's gravel-drain charts, and the active case's
// figures. Preview and paper draw through here, so both show the same.
#include "countermeasure/PrmMeasure.h"
#include "countermeasure/gd/GdDesignChart.h"
#include "framework/DC.h"
#include "geometry/DrawInfo.h"
#include "geometry/ViewInfo.h"
#include "liquefaction/BoringDrawInfo.h"
#include "liquefaction/PrmAnapack.h"
#include "model/Case.h"
#include "model/CaseFigure.h"
#include "model/ManageCore.h"
#include "model/reference/DataRef.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace {

// The part of the boring log (0 to 100) a boring figure shows; -1 for other
// names. The third window overlaps the second so that it ends at 100. A
// summary's continuation page names the top of the window its rows lie in
// after the figure's name ("FL図2_0").
int PageBoringWindowStart(const CString& name)
{
    const QString text = name.ToQString();
    static const QString continued = QStringLiteral(u"FL図2_");
    if (text.startsWith(continued)) {
        bool ok = false;
        const int top = text.mid(continued.size()).toInt(&ok);
        return ok && top >= 0 && top <= 55 ? top : -1;
    }
    if (name == CString(u"FL図"))
        return 0;
    if (name == CString(u"FL図2"))
        return 45;
    if (name == CString(u"FL図3"))
        return 100 - 45;
    return -1;
}

// 0 or 1 for the first or second gravel-drain chart; -1 for other names.
int PageGdChart(const CString& name)
{
    if (name == CString(u"GDグラフ1"))
        return 0;
    if (name == CString(u"GDグラフ2"))
        return 1;
    return -1;
}

// 0 the screen, 1 the PL map, 2 to 5 the zoning maps of kinds 0 to 3; -1
// for other names.
int PageScreenMap(const CString& name)
{
    static const char16_t* const names[]
        = {u"画面", u"PL値マップ", u"微地形分類図", u"グレード1", u"グレード2", u"グレード3"};
    for (int i = 0; i < 6; ++i)
        if (name == CString(names[i]))
            return i;
    return -1;
}

CRect PagePixels(CDC& dc, const CRect& frame)
{
    CRect r = frame;
    dc.LPtoDP(&r);
    r.NormalizeRect();
    return r;
}

} // namespace

bool CManageCore::DrawPointFigure(const CString& name, CDC& dc, const CRect& frame)
{
    const int start = PageBoringWindowStart(name);
    const bool model = name == CString(u"地形モデル");
    if (start < 0 && !model)
        return false;
    CPrmAnapack* point = m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = GetDataRef();
    if (point == nullptr || ref == nullptr)
        return true;
    const CRect r = PagePixels(dc, frame);
    const int type = m_Core.GetType();
    if (model) {
        point->DrawModel(&dc, r, type, ref, 0, 0);
        return true;
    }
    // The log takes two thirds of the width, the FL graph the rest, on one
    // depth layout so that their depths line up.
    tagBORINGDRAWINFO info;
    info.maxN = double(ref->GetMaxN());
    // No text of a printed figure smaller than the reports' smallest, 4.5
    // points (0.01 mm).
    info.minText = 159;
    info.depthTop = start;
    info.depthBottom = BoringWindowBottom(start, 45, BoringLogDeepest(point->BoringPlan(), point->SoilPlan()));
    const int split = r.left + (2 * r.Width()) / 3;
    point->DrawBoring(&dc, CRect(r.left, r.top, split, r.bottom), info, 1, 0, 0);
    point->DrawFL(&dc, CRect(split, r.top, r.right, r.bottom), info, type, 1, 0);
    return true;
}

bool CManageCore::DrawGdChartFigure(const CString& name, CDC& dc, const CRect& frame)
{
    const int chart = PageGdChart(name);
    if (chart < 0)
        return false;
    CCase* active = m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase();
    const CPrmMeasure* measure = active ? active->m_measures.GetSelMeasure() : nullptr;
    if (measure == nullptr)
        return true;
    // The chart lays itself out in the frame as the page gives it; only the
    // clipping needs the frame on the device.
    CViewInfo view;
    view.Init();
    view.ModePrint();
    view._preview = true;
    view._dc = &dc;
    view._rectD = frame;
    view._rectL = frame;
    const int oldBk = dc.SetBkMode(TRANSPARENT);
    dc.IntersectClipRect(&frame);
    CGdDesignChart design;
    design.Draw(&view, chart == 0 ? measure->gd.figure1 : measure->gd.figure2);
    dc.SelectClipRgn(nullptr);
    dc.SetBkMode(oldBk);
    return true;
}

bool CManageCore::DrawScreenFigure(const CString& name, CDC& dc, const CRect& frame)
{
    const int map = PageScreenMap(name);
    if (map < 0)
        return false;
    tagSHOWINFO& show = m_Core.m_ShowInfo;
    // The screen's page of a case view shows the case's section, as the
    // view does.
    CCase* active = m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase();
    if (map == 0 && show.nMode == tagSHOWINFO::MODE_SECTION && active && active->m_prmCase.number == 0) {
        active->DrawFigure(CCaseFigure {CCaseFigure::Section}, &dc, frame, m_Core.m_CoreMeasure.GetDrawSetMeasure(),
            &m_Core.m_CoreLiquid.m_PrmAnalyzeArray, GetDataRef());
        return true;
    }
    // The map is drawn at the print centre and scale; the view the user
    // works in keeps its own.
    CGeoMap& geo = m_Core.m_GeoMap;
    const int oldScale = geo.m_nScaleID;
    const CGeoMapXY oldCenter = geo.m_Center;
    const int oldPL = show.bPLMap;
    const int oldHazard = show.nHazardMap;
    CDrawInfo di;
    di.ModePrint();
    di._targetDC = &dc;
    di._logicalRect = frame;
    di.BeginDraw();
    // At the scale chosen in "マップの用紙設定", whatever the view's: every
    // form's frame holds the sheet's draw area at that scale, so nothing is
    // shrunk to fit and the scale bar measures what it says.
    geo.m_nScaleID = m_Core.m_PrintInfo.nScale;
    geo.m_Center = m_Core.GetPrintCenter();
    m_Core.SetDIScale(&di);
    di._originLX = geo.m_Center.m_dY;
    di._originLY = geo.m_Center.m_dX;
    // The screen's page shows the plan map the view shows.
    const bool screenHazard
        = map == 0 && show.nMode == tagSHOWINFO::MODE_MAP && show.nPlanMap == tagSHOWINFO::PLAN_MAP_HAZARD;
    if (screenHazard) {
        m_Core.DrawHazard(&di, &m_Data);
    } else if (map <= 1) {
        if (map == 1)
            show.bPLMap = 1;
        m_Core.DrawCommon(&di, &m_Data);
    } else {
        show.nHazardMap = map - 2;
        m_Core.DrawHazard(&di, &m_Data);
    }
    di.EndDraw();
    geo.m_nScaleID = oldScale;
    geo.m_Center = oldCenter;
    show.bPLMap = oldPL;
    show.nHazardMap = oldHazard;
    return true;
}

void CManageCore::DrawPageFigures(CInsAll3& layout, CDC& pageDC)
{
    if (!layout.m_pCurPage)
        return;
    CCase* active = m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase();
    // A copy: the figures never change the page's list under the loop.
    const std::vector<CLayoutItem> items = layout.m_pCurPage->m_items;
    for (const CLayoutItem& item : items) {
        if (item.kind != int(FormItemKind::Frame))
            continue;
        CDC* figureDC = layout.GetGraphDC(&pageDC);
        if (figureDC && !DrawPointFigure(item.name, *figureDC, item.rect)
            && !DrawGdChartFigure(item.name, *figureDC, item.rect) && !DrawScreenFigure(item.name, *figureDC, item.rect)
            && active) {
            active->DrawFigure(CCaseFigure::FromFrameName(item.name), figureDC, item.rect,
                m_Core.m_CoreMeasure.GetDrawSetMeasure(), &m_Core.m_CoreLiquid.m_PrmAnalyzeArray, GetDataRef());
        }
        layout.DeleteGraphDC();
    }
    // Several figures fill their box white or outline it with a hairline
    // over the frame's own line; the frames are drawn again on top.
    layout.DrawFrameLines(&pageDC);
}
