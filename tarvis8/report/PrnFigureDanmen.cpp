// The section and slice figures of a printed page: the case's section
// fitted into a frame with its axes and grid, and the slice figure fitted
// to the extent of its slices.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "dialogs/print/CalcRepeatPrint.h"
#include "doc/ARNwinDoc.h"
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "framework/ui/print/PrintInfo.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Extent.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpWaterLevel.h"
#include "outside/arnplan/ProjectLineData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/arnplan/TansuiStepWater.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Texts of a printed section are this many 0.1 mm per screen pixel.
constexpr int kPrnFigureFontMultiple = 3;

// The circle a Newmark run over repeated arcs computed on, which the case
// carries as its slip face while its figure draws: the condition list
// draws only the site's own faces.
void PrnFigureRepeatFace(CDC& dc, const arn::ViewInf& view, const arn::CCase& c)
{
    const arn::CSpSlideFace* face = c.GetRepSlideFace();
    if (!face)
        return;
    std::vector<CPoint> pts;
    for (const arn::CDPoint& p : face->StretchedLine(nullptr))
        pts.push_back(view.DPtoLP(p));
    if (pts.size() < 2)
        return;
    CPen pen(PS_SOLID, 3, RGB(255, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    dc.Polyline(pts.data(), int(pts.size()));
    dc.SelectObject(old);
}

// Turns the DC into 0.1 mm units, y down from the frame's top-left corner
// (the section transform counts y downwards), and gives the frame in them.
CRect PrnFigureTenthMillimetres(CDC& dc, const CRect& frame)
{
    CRect device(frame);
    dc.LPtoDP(&device);
    device.NormalizeRect();
    const int dpiX = std::max(1, dc.GetDeviceCaps(LOGPIXELSX));
    const int dpiY = std::max(1, dc.GetDeviceCaps(LOGPIXELSY));
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowOrg(0, 0);
    dc.SetWindowExt(254, 254);
    dc.SetViewportOrg(device.left, device.top);
    dc.SetViewportExt(dpiX, dpiY);
    return CRect(0, 0, device.Width() * 254 / dpiX, device.Height() * 254 / dpiY);
}

// The client of a transform: the frame less a margin on every side.
void PrnFigureFitClient(arn::ViewInf& view, const CRect& page, int margin)
{
    view.m_ptScroll = CPoint(0, 0);
    view.m_bPrintMode = true;
    view.m_fontMultiple = kPrnFigureFontMultiple;
    view.m_marginRate = 0;
    const int mx = std::min(margin, page.Width() / 4), my = std::min(margin, page.Height() / 4);
    view.m_ptLT = CPoint(page.left + mx, page.top + my);
    view.m_ptRB = CPoint(page.right - mx, page.bottom - my);
}

// The extent (l, b, r, t) grown over the centres of an arc set: its centre
// grid, or the pass points whose bisector holds them.
void PrnFigureTakeInCentres(const arn::CArcSetRadius& set, double& l, double& b, double& r, double& t)
{
    arn::CExtent e {l, b, r, t};
    if (set.WhatKind() == arn::CArcSetRadius::kPass2) {
        for (const arn::CDPoint& p : set.m_pass)
            e.Add(p.x, p.y);
    } else {
        e.Add(set.m_x0, set.m_y0);
        e.Add(set.m_x1, set.m_y1);
    }
    e.Get(l, b, r, t);
}

// The extent (l, b, r, t) grown over the circles the ponded step shown on
// the section draws: its critical circle and those marked for display,
// whose tops may stand well above the site.
void PrnFigureTakeInStepCircles(const arn::CTansuiArc& ponded, double& l, double& b, double& r, double& t)
{
    int phase = -1, step = -1;
    if (!ponded.GetDrawStep(phase, step))
        return;
    const arn::CTansuiBase& base = ponded.GetTansuiData().GetTansuiBase();
    const arn::CTansui* shown = (phase ? base.m_down : base.m_up).GetAt(step);
    if (!shown)
        return;
    arn::CExtent e {l, b, r, t};
    const auto take = [&e](const arn::CRepMeshPoint& m) {
        if (!(m.r > 0))
            return;
        e.Add(m.xc - m.r, m.yc - m.r);
        e.Add(m.xc + m.r, m.yc + m.r);
    };
    const arn::CRepMeshPoint* current = shown->GetCurrentArc(ponded.GetQuake());
    if (current)
        take(*current);
    if (shown->m_mesh)
        for (const arn::CRepMeshPoint& m : shown->m_mesh->m_points)
            if (m.disp && m.IsComputed())
                take(m);
    e.Get(l, b, r, t);
}

// The extent (l, t, r, b) of the slices grown by a band of the ground on
// either side of the slip's ends, a sixth of the slices' width each, within
// the site: the slope's toe and the ground the slip leaves at its exit stand
// inside the figure, not on or past its edge.
void PrnFigureTakeInGround(
    const arn::CConditionList& cl, const arn::CCase& c, double& l, double& t, double& r, double& b)
{
    if (!(r > l))
        return;
    const double band = (r - l) / 6;
    double xmin = l - band, xmax = r + band, ymin = 0, ymax = 0;
    if (cl.GetSiteRange(xmin, ymin, xmax, ymax)) {
        xmin = std::max(xmin, l - band);
        xmax = std::min(xmax, r + band);
    }
    const arn::CShape* ground = c.GetActiveShape(arn::kTerrain, cl);
    const auto take = [&](double x) {
        double y = 0;
        if (ground && ground->GetYAt(x, y)) {
            t = std::max(t, y);
            b = std::min(b, y);
        }
    };
    take(xmin);
    take(xmax);
    for (int i = 0; ground && i < ground->GetSize(); ++i)
        if (const arn::CDPoint* p = ground->GetAt(i); p && p->x > xmin && p->x < xmax)
            take(p->x);
    l = std::min(l, xmin);
    r = std::max(r, xmax);
}

// The water of the ponding data is hidden while it shows the state before
// the ponding (state word 0), for the length of one drawing.
class PrnFigureWaterShown
{
public:
    explicit PrnFigureWaterShown(arn::CTansuiData* data)
        : m_data(data)
        , m_kept(data ? data->m_bShowWater : true)
    {
        if (m_data && m_data->m_nState == 0)
            m_data->m_bShowWater = false;
    }
    ~PrnFigureWaterShown()
    {
        if (m_data)
            m_data->m_bShowWater = m_kept;
    }
    PrnFigureWaterShown(const PrnFigureWaterShown&) = delete;
    PrnFigureWaterShown& operator=(const PrnFigureWaterShown&) = delete;

private:
    arn::CTansuiData* m_data;
    bool m_kept;
};

} // namespace

int CPrnManager::FigurePage() const { return m_pPrintInfo ? int(m_pPrintInfo->m_nCurPage) : m_nPicturePage; }

void CPrnManager::DrawScale(CDC* dc)
{
    const arn::CConditionList* cl = ::GetConditionList();
    if (!dc || !cl)
        return;
    m_ViewInf.DispGrid(dc, *cl, m_figureRange[0], m_figureRange[1], m_figureRange[2], m_figureRange[3]);
}

void CPrnManager::DrawDanmen(CDC* dc, const CRect& frame)
{
    arn::CConditionList* cl = ::GetConditionList();
    if (!dc || !cl || !m_pCase || !m_pDoc)
        return;
    const int saved = dc->SaveDC();
    CRect page = PrnFigureTenthMillimetres(*dc, frame);
    page.NormalizeRect();
    const arn::ViewInf kept = m_ViewInf;
    double l = 0, b = 0, r = 100, t = 50;
    if (!cl->GetSiteRange(l, b, r, t)) {
        l = 0;
        b = 0;
        r = 100;
        t = 50;
    }
    m_figureRange[0] = l;
    m_figureRange[1] = b;
    m_figureRange[2] = r;
    m_figureRange[3] = t;
    arn::CTaisakukou* works = m_pDoc->GetTaisakukou();
    const bool worksDraw = works && works->IsUseTaisaku();
    // The centre grid of the repeated arcs drawn over the section may lie
    // above the drawing range: the figure takes it in, so that the grid and
    // the radius lines to its centres stay inside the frame. The ruler keeps
    // to the drawing range.
    if (!worksDraw)
        if (const arn::CRepeatList* repeat = ::GetRepeatList())
            if (const arn::CArcSetRadius* set = repeat->GetActiveArcset(m_pDoc->GetArcCase()))
                PrnFigureTakeInCentres(*set, l, b, r, t);
    if (const arn::CTansuiArc* ponded = m_pDoc->GetTansuiArc(); ponded && !worksDraw && m_pCase->IsRepeatCaseSetting())
        PrnFigureTakeInStepCircles(*ponded, l, b, r, t);
    m_ViewInf.m_bZoomed = false;
    PrnFigureFitClient(m_ViewInf, page, 100);
    m_ViewInf.CalcScale(l, t, r, b);
    dc->IntersectClipRect(&page);

    const int kind = m_nPrintKind;
    const bool worksOnly = worksDraw
        && ((kind >= 12 && kind <= 15) || ((kind == 17 || kind == 18) && m_bViewFlag1) || (kind == 10 && m_bViewFlag2)
            || kind == 19);
    if (worksOnly && !works->GetTargetCase() && (kind == 14 || kind == 15)) {
        // A plan printed before any countermeasure flow ran on it (a
        // reopened site) has no target case: the printed case's section
        // with the plan's anchors.
        cl->Draw(dc, m_ViewInf, m_pCase);
        arn::CTaisakukou::DrawAnchors(
            dc, m_ViewInf, kind == 14 ? works->GetAnchor() : works->GetProjectCutAnc().m_anchor);
        DrawScale(dc);
        m_ViewInf = kept;
        dc->RestoreDC(saved);
        return;
    }
    if (worksOnly) {
        works->Draw(dc, m_ViewInf);
        if (kind == 17)
            PrnFigureRepeatFace(*dc, m_ViewInf, *m_pCase);
        DrawScale(dc);
        m_ViewInf = kept;
        dc->RestoreDC(saved);
        return;
    }
    arn::CTansuiArc* ponded = m_pDoc->GetTansuiArc();
    const bool pondedShown = !worksDraw && ponded && ponded->IsResult() > 0 && m_pCase->IsRepeatCaseSetting();
    // The section shows the water of the ponded step drawn over it.
    const arn::CTansuiStepWater stepWater(
        pondedShown ? ponded->MakeDrawnWaterLine(*cl, *m_pCase) : nullptr, *m_pCase, *cl);
    cl->Draw(dc, m_ViewInf, m_pCase);
    stepWater.DrawExtra(*dc, m_ViewInf);
    if (kind == 17)
        PrnFigureRepeatFace(*dc, m_ViewInf, *m_pCase);
    DrawScale(dc);
    const bool rightUpper = m_pCase->IsRightUpper(*cl);
    if (!worksDraw) {
        if (arn::CRepeatList* repeat = ::GetRepeatList())
            repeat->Draw(dc, m_ViewInf, m_pDoc->GetArcCase(), m_pCase, cl, -1);
        const bool peculiar = kind == 11 && ponded && ponded->GetTansuiData().IsPeculiar();
        if (m_DrawOption.flag[0] == 1) {
            arn::CSliceList list;
            if (kind == 11)
                list.SetTansui(&m_pCase->m_tansuiLevels);
            if (peculiar && m_bViewFlag1)
                ponded->GetTansuiData().CreatePeculiarData(true, list, &m_pCase->m_tansuiLevels, *m_pCase, *cl);
            else
                list.SetSliceArray(*cl, *m_pCase);
            list.Draw(dc, m_ViewInf, m_DrawOption, cl->MarkBoxes(m_ViewInf, m_pCase));
        }
        m_pCase->DrawSpecialSettings(dc, m_ViewInf, *cl);
        if (ponded && m_pCase->IsRepeatCaseSetting()) {
            const PrnFigureWaterShown water(&ponded->GetTansuiData());
            ponded->Draw(dc, m_ViewInf, rightUpper, m_pCase->GetActiveShape(arn::kTerrain, *cl));
        }
        if (peculiar && !m_bViewFlag1)
            ponded->GetTansuiData().DrawZanLines(dc, m_ViewInf);
    } else {
        arn::CTansuiData& ponding = works->GetTansui();
        const arn::CShape* ground = m_pCase->GetActiveShape(arn::kTerrain, *cl);
        if (kind == 7) {
            const CPrnPageInfo* record = m_PageInfo.FindPage(FigurePage());
            if (record) {
                // The page's print case: its two levels as level lines.
                const std::vector<double> keptLevels = m_CaseWork.m_tansuiLevels;
                m_CaseWork.m_tansuiLevels = {record->m_dWaterLevel1, record->m_dWaterLevel2};
                const bool workRightUpper = m_CaseWork.IsRightUpper(*cl);
                // The ponding level as its water surface, the water left in
                // the slope across it.
                if (arn::isvalids(record->m_dWaterLevel1))
                    arn::CTansuiData::DrawSurface(dc, m_ViewInf, workRightUpper, ground, record->m_dWaterLevel1, l, r);
                if (arn::isvalids(record->m_dWaterLevel2) && record->m_dWaterLevel2 != record->m_dWaterLevel1)
                    arn::CSpWaterLevel::LineWaterLev(
                        dc, m_ViewInf, workRightUpper, l, record->m_dWaterLevel2, r, record->m_dWaterLevel2);
                if (ponding.IsPeculiar() && record->m_bDown)
                    ponding.DrawZanLines(dc, m_ViewInf);
                m_CaseWork.m_tansuiLevels = keptLevels;
            } else {
                const arn::CTansuiData::Shown shown = ponding.PrepareShown();
                ponding.Draw(dc, m_ViewInf, rightUpper, l, r, !ponding.IsPeculiar() || m_bViewFlag1, ground);
                ponding.RestoreShown(shown);
            }
        }
        if (m_DrawOption.flag[0] == 1) {
            arn::CSliceList list;
            const std::vector<double>* levels = &m_pCase->m_tansuiLevels;
            if (kind == 7 && ponding.IsPeculiar() && m_bViewFlag1)
                ponding.CreatePeculiarData(true, list, levels, *m_pCase, *cl);
            else {
                list.SetTansui(kind == 7 ? levels : nullptr);
                list.SetSliceArray(*cl, *m_pCase);
            }
            list.Draw(dc, m_ViewInf, m_DrawOption, cl->MarkBoxes(m_ViewInf, m_pCase));
        }
        if (m_PageInfo.GetSize() == 0)
            m_pTansuiSlices = nullptr;
    }
    m_ViewInf = kept;
    dc->RestoreDC(saved);
}

void CPrnManager::DrawSliceFigure(CDC* dc, arn::ViewInf& view, const CString& name, const CRect& frame, int kind)
{
    arn::CConditionList* cl = ::GetConditionList();
    if (!dc || !cl || !m_pCase || !m_pDoc)
        return;
    arn::CTaisakukou* works = m_pDoc->GetTaisakukou();
    arn::CTansuiArc* ponded = m_pDoc->GetTansuiArc();
    arn::CTansuiData* ponding = nullptr;
    if (kind == 7 && works)
        ponding = &works->GetTansui();
    else if (kind == 11 && ponded)
        ponding = &ponded->GetTansuiData();

    arn::CSliceList list;
    if (kind == 7 || kind == 11)
        list.SetTansui(&m_pCase->m_tansuiLevels);
    if (ponding && ponding->IsPeculiar() && m_bViewFlag1)
        ponding->CreatePeculiarData(true, list, &m_pCase->m_tansuiLevels, *m_pCase, *cl);
    else
        list.SetSliceArray(*cl, *m_pCase);
    if (list.GetSize() == 0)
        return;

    const int saved = dc->SaveDC();
    double l = 0, t = 0, r = 0, b = 0;
    list.GetRect(l, t, r, b);
    PrnFigureTakeInGround(*cl, *m_pCase, l, t, r, b);
    CRect page(frame);
    // Printed and picture figures alike keep 50 units clear on every side,
    // so that the slice numbers above the ground stay inside.
    const int margin = 50;
    if (view.m_bPrintMode) {
        view.m_bZoomed = true;
        page = PrnFigureTenthMillimetres(*dc, frame);
    }
    page.NormalizeRect();
    const bool print = view.m_bPrintMode;
    PrnFigureFitClient(view, page, margin);
    view.m_bPrintMode = print;
    if (!print)
        view.m_fontMultiple = 1;
    view.CalcScale(l, t, r, b);
    dc->IntersectClipRect(&page);

    // The section is drawn over the slices' extent only.
    const double range[4] = {cl->m_xMin, cl->m_xMax, cl->m_yMin, cl->m_yMax};
    cl->m_xMin = l;
    cl->m_xMax = r;
    cl->m_yMin = b;
    cl->m_yMax = t;
    const bool worksDraw = works && works->IsUseTaisaku();
    const bool newmark = works && works->IsNewmark();
    if (!worksDraw && !newmark) {
        cl->Draw(dc, view, m_pCase);
        list.Draw(dc, view, m_DrawOption, cl->MarkBoxes(view, m_pCase));
    } else {
        arn::CTansuiData::Shown shown;
        if (kind == 7 && ponding) {
            const int at = name.Find(CString(u"DANMEN_SLICE")) >= 0 ? name.ReverseFind(u'_') : -1;
            const int pageNo = m_pPrintInfo ? int(m_pPrintInfo->m_nCurPage)
                                            : (at >= 0 ? name.Mid(at + 1).ToQString().toInt() + 1 : -1);
            shown = ponding->PrepareShown();
            const CPrnPageInfo* record = m_PageInfo.FindPage(pageNo);
            const int step = record
                ? ponding->GetWLTansuiIndex(record->m_bDown != 0, record->m_dWaterLevel1, record->m_dWaterLevel2)
                : -1;
            if (step >= 0) {
                // The page's own print case: its level is drawn by the
                // ponding data, not by the slices.
                ponding->m_nState = record->m_bDown ? 1 : 0;
                ponding->m_nActiveStep = step;
                list.SetTansui(nullptr);
            }
            // The first rising step is the slope before the water rises.
            if (record ? (step == 0 && !record->m_bDown) : ponding->m_nState == 0)
                ponding->m_bShowWater = false;
        }
        works->Draw(dc, view);
        list.Draw(dc, view, m_DrawOption);
        if (kind == 7 && ponding)
            ponding->RestoreShown(shown);
    }
    if (!worksDraw || newmark) {
        arn::CArcCase* arcCase = m_pDoc->GetArcCase();
        if (CCalcRepeatPrint::GetSet() == 1 && ponded && ponded->GetArcCase())
            arcCase = ponded->GetArcCase();
        if (arn::CRepeatList* repeat = ::GetRepeatList()) {
            // The slices belong to one circle: the figure shows that circle
            // alone, not every centre's circle, contour and value over it.
            arn::CRepeateKey* key = arcCase ? &arcCase->GetKey() : nullptr;
            const arn::CRepeateKey kept = key ? *key : arn::CRepeateKey();
            if (key) {
                key->m_nDrawMode = arn::CRepeateKey::kDrawSelected;
                key->m_bContour = 0;
                key->m_bCentreValue = 0;
            }
            // Its centre lies above the slices' extent: the radii would
            // only rise from the arc's ends to the frame's edge.
            repeat->Draw(dc, view, arcCase, m_pCase, cl, -1, false);
            if (key) {
                key->m_nDrawMode = kept.m_nDrawMode;
                key->m_bContour = kept.m_bContour;
                key->m_bCentreValue = kept.m_bCentreValue;
            }
        }
        m_pCase->DrawSpecialSettings(dc, view, *cl);
        if (ponded && m_pCase->IsRepeatCaseSetting()) {
            const PrnFigureWaterShown water(&ponded->GetTansuiData());
            ponded->Draw(dc, view, m_pCase->IsRightUpper(*cl), m_pCase->GetActiveShape(arn::kTerrain, *cl));
        }
    }
    cl->m_xMin = range[0];
    cl->m_xMax = range[1];
    cl->m_yMin = range[2];
    cl->m_yMax = range[3];
    dc->RestoreDC(saved);
}
