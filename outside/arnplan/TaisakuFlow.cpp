// The works' side of the dialog flows and of the case view: the requests
// of the view handed to the installed flows, the view's replies that end a
// flow, and the section the view shows while a calculation runs.
#include "outside/arnplan/TaisakuFlow.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "framework/MessageBox.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/ViewInf.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace arn {

namespace {

// One pointer shared by all works in the process. Replacing it while a flow is open sends the
// later destroy call to the new object.
ITaisakuFlows* g_flows = nullptr;

// For requests the user has just made: a null return means the user has already been told, so
// callers only return their own failure value. The destroy methods test g_flows directly and stay
// silent.
ITaisakuFlows* FlowsOrMessage()
{
    if (!g_flows)
        AfxMessageBox(CString(u"この対策工計算の画面を開けません。"), MB_OK | MB_ICONEXCLAMATION);
    return g_flows;
}

} // namespace

void SetTaisakuFlows(ITaisakuFlows* flows) { g_flows = flows; }

ITaisakuFlows* GetTaisakuFlows() { return g_flows; }

// Runs the dialog for the current mode and returns its result. Every refusal shows a message and
// gives IDCANCEL, so the caller can't tell a refusal from a cancelled dialog. The list of open
// cases is passed empty, as only the anchor and geotextile flows use it.
int CTaisakukou::ShowDlg(CWnd* view, CConditionList* cl, CCalcResArray* results, CGeologyArray* geology,
    CArcCase* arcCase, CRepeatList* repeat, ViewInf* viewInf)
{
    if (!m_pTarget || !cl || !IsUseTaisaku()) {
        AfxMessageBox(CString(u"対策工計算の対象ケースがありません。"), MB_OK | MB_ICONEXCLAMATION);
        return IDCANCEL;
    }
    // Set before the flow starts, because Draw needs the condition list while the flow is open; it
    // stays set when no flow is installed.
    m_pCl = cl;
    ITaisakuFlows* flows = FlowsOrMessage();
    if (!flows)
        return IDCANCEL;
    return flows->ShowDlg(*this, {view, cl, results, geology, arcCase, repeat, viewInf, {}});
}

namespace {

// Common start of the anchor and geotextile flows, told apart by geotext. A missing target case or
// condition list gives false without a message; missing flows give false after one. These flows
// get no geology.
bool StartAnchorFlow(CTaisakukou& works, bool geotext, CWnd* view, CConditionList* cl, const std::vector<CCase*>& cases,
    CCalcResArray* results, CArcCase* arcCase, CRepeatList* repeat, ViewInf* viewInf)
{
    if (!works.GetTargetCase() || !cl)
        return false;
    ITaisakuFlows* flows = FlowsOrMessage();
    if (!flows)
        return false;
    return flows->CreateAnchorFlow(works, {view, cl, results, nullptr, arcCase, repeat, viewInf, cases}, geotext);
}

} // namespace

bool CTaisakukou::CreateAncOptionDialogFlow(CWnd* view, CConditionList* cl, const std::vector<CCase*>& cases,
    CCalcResArray* results, CArcCase* arcCase, CRepeatList* repeat, ViewInf* viewInf)
{
    // Stored before StartAnchorFlow checks it, unlike in ShowDlg: a null list is refused there but
    // has already replaced the old one, and Draw then returns early unless Newmark data supplies a
    // list.
    m_pCl = cl;
    return StartAnchorFlow(*this, false, view, cl, cases, results, arcCase, repeat, viewInf);
}

bool CTaisakukou::CreateGeotextDialogFlow(CWnd* view, CConditionList* cl, const std::vector<CCase*>& cases,
    CCalcResArray* results, CArcCase* arcCase, CRepeatList* repeat, ViewInf* viewInf)
{
    m_pCl = cl;
    return StartAnchorFlow(*this, true, view, cl, cases, results, arcCase, repeat, viewInf);
}

// Works with no flows installed too. The flow is closed first, while the works still have their
// mode; mode -1 then matches no case in Draw, so the anchors are no longer drawn.
void CTaisakukou::DestroyAncOptionDialog()
{
    if (g_flows)
        g_flows->DestroyAnchorFlow(*this, false);
    SetMode(-1);
}

void CTaisakukou::DestroyGeotextDialog()
{
    if (g_flows)
        g_flows->DestroyAnchorFlow(*this, true);
    SetMode(-1);
}

namespace {

// The geotextile layers no slip has crossed, as they are laid: from the head
// on the face, level into the slope (GeotextLayerInto), as long as they are.
// A layer the slip crossed is drawn with its crossing.
void DrawLayersAsLaid(CDC* dc, const ViewInf& view, const CAnchorData& data, const CShape* terrain, bool rightUpper)
{
    // The matching RestoreDC deselects the pen before its destructor runs, and gives the caller
    // its own pen back.
    const int saved = dc->SaveDC();
    CPen body(PS_SOLID, 2, RGB(0, 128, 0));
    dc->SelectObject(&body);
    const CAnchorArray& layers = data.GetArrayAnchor();
    for (int i = 0; i < layers.GetSize(); ++i) {
        const CAnchor& a = *layers.GetAt(i);
        const double len = a.GetL();
        // A valid crossing means DrawAnchors has drawn this layer already. Without a head or a
        // positive length there is nothing to lay.
        if (isvalids(a.m_cross.x) || !isvalids(a.m_x) || !isvalids(a.m_y) || !isvalids(len) || len <= 0)
            continue;
        dc->MoveTo(view.DPtoLP(a.m_x, a.m_y));
        // The factor gives the direction and y stays the same, so the layer is level: head (10,
        // 5), factor -1 and length 4 end at (6, 5).
        dc->LineTo(view.DPtoLP(a.m_x + GeotextLayerInto(a, terrain, rightUpper) * len, a.m_y));
    }
    dc->RestoreDC(saved);
}

} // namespace

void CTaisakukou::Draw(CDC* dc, const ViewInf& view) const
{
    // The Newmark run over repeated arcs starts no flow: its data holds the
    // site it computes on.
    const CNewmarkCommon* newmark = m_nMode == 15 ? m_newmark[0].get() : nullptr;
    const CConditionList* cl = newmark && newmark->GetConditionList() ? newmark->GetConditionList() : m_pCl;
    if (!dc || !cl || !m_pTarget)
        return;
    // The section goes first so that the works are drawn over it.
    cl->Draw(dc, view, m_pTarget);
    // Filled by modes 3, 10 and 11 and stroked after the switch. The other modes draw at once and
    // leave it empty, so a pen that was never created is never selected.
    std::vector<CPoint> pts;
    CPen pen;
    switch (m_nMode) {
    case 3: {
        const CPlanStepArray& r = m_tika.GetResults();
        // A step index outside the results gives null, and then no water line is drawn.
        const CPlanStep* step = (m_nShowStep >= 0 && m_nShowStep < r.GetSize()) ? r.GetAt(m_nShowStep) : nullptr;
        const CShape* water = m_pTarget->GetActiveShape(kWaterLevel, *cl);
        std::vector<std::pair<double, double>> line;
        // The target's active water level, changed by the shown step's m_h. If the line can't be
        // made, pts stays empty.
        if (step && water && m_tika.MakeWaterLevel(*water, step->m_h, line))
            for (auto [x, y] : line)
                pts.push_back(view.DPtoLP(x, y));
        pen.CreatePen(PS_SOLID, 2, RGB(0, 0, 255));
        break;
    }
    case 10:
    case 11: {
        const CProjectLineData& plan = m_nMode == 10 ? m_projectCut : m_projectFill;
        // The planned ground comes from the plan's own working case, not from m_pTarget, so it
        // shows as a dashed line over the target's section.
        if (const CShape* ground = plan.GetCase().GetActiveShape(kTerrain, *cl))
            for (int i = 0; i < ground->GetSize(); ++i)
                pts.push_back(view.DPtoLP(*ground->GetAt(i)));
        pen.CreatePen(PS_DASH, 1, RGB(255, 0, 0));
        break;
    }
    case 12:
    case 22:
        DrawAnchors(dc, view, m_anchor);
        break;
    case 13:
        DrawAnchors(dc, view, m_projectCutAnc.m_anchor);
        // The height may be null before any stage exists; DrawConstructionHeight then draws
        // nothing.
        DrawConstructionHeight(dc, view, m_projectCutAnc.GetCurrentHeight());
        break;
    case CAnchorDriver::kGeotext:
        DrawAnchors(dc, view, m_geotext);
        // The two calls share the layers between them: DrawAnchors draws the crossed ones in full
        // and only a head mark for the rest, whose bodies are added here.
        DrawLayersAsLaid(dc, view, m_geotext, m_pTarget->GetActiveShape(kTerrain, *cl), m_pTarget->IsRightUpper(*cl));
        break;
    case 23:
        if (m_bTakuchiDraw)
            DrawTakuchiCentre(dc, view);
        break;
    default:
        break;
    }
    const int saved = dc->SaveDC();
    if (pts.size() > 1) {
        dc->SelectObject(&pen);
        dc->Polyline(pts.data(), int(pts.size()));
    }
    if (IsMouseEnable() && isvalids(m_mouse.x)) {
        CPen cross(PS_SOLID, 1, RGB(255, 0, 255));
        dc->SelectObject(&cross);
        const CPoint p = view.DPtoLP(m_mouse);
        dc->MoveTo(p.x - 6, p.y);
        // LineTo leaves out its end point, so +7 against -6 makes the two arms equal.
        dc->LineTo(p.x + 7, p.y);
        dc->MoveTo(p.x, p.y - 6);
        dc->LineTo(p.x, p.y + 7);
    }
    dc->RestoreDC(saved);
}

void CTaisakukou::DrawTakuchiCentre(CDC* dc, const ViewInf& view) const
{
    const CTakuchiResult* res = m_takuchi.GetActiveRes(-1);
    // The centre of the active result, or the entered centre while there is no result. If either
    // coordinate is unset, nothing is drawn.
    const double x = res ? res->XO : m_takuchi.m_XO, y = res ? res->YO : m_takuchi.m_YO;
    if (!isvalids(x) || !isvalids(y))
        return;
    const int saved = dc->SaveDC();
    CPen pen(PS_SOLID, 2, RGB(255, 0, 0));
    CFont font;
    font.CreateFont(12 * view.GetFontMultiple(), 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, CString(u"MS Gothic"));
    dc->SelectObject(&pen);
    const CPoint p = view.DPtoLP(x, y);
    // Scaled like the font, so cross and letter keep their proportions: a multiple of 2 gives arms
    // of 12.
    const int arm = 6 * view.GetFontMultiple();
    dc->MoveTo(p.x - arm, p.y);
    dc->LineTo(p.x + arm + 1, p.y);
    dc->MoveTo(p.x, p.y - arm);
    dc->LineTo(p.x, p.y + arm + 1);
    dc->SelectObject(&font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(255, 0, 0));
    dc->SetTextAlign(TA_LEFT | TA_BOTTOM);
    dc->TextOut(p.x + arm, p.y - arm, CString(u"O"));
    dc->RestoreDC(saved);
}

void CTaisakukou::DrawConstructionHeight(CDC* dc, const ViewInf& view, const CConstructionHeight* height)
{
    const CShape* ground = height ? height->GetTerrain() : nullptr;
    // The order matters: ground is non-null only when height is, so height can be read in the
    // second test.
    if (!ground || !isvalids(height->m_height))
        return;
    std::vector<CPoint> pts;
    double xl = 0, xr = 0;
    for (int i = 0; i < ground->GetSize(); ++i) {
        const CDPoint& p = *ground->GetAt(i);
        if (!p.IsValidPoint())
            continue;
        // The first valid point sets both limits. This has to come before push_back, while pts is
        // still empty.
        xl = pts.empty() ? p.x : std::min(xl, p.x);
        xr = pts.empty() ? p.x : std::max(xr, p.x);
        pts.push_back(view.DPtoLP(p));
    }
    if (pts.size() < 2)
        return;
    const double el = height->m_height;
    const int saved = dc->SaveDC();
    CPen stage(PS_DASH, 1, RGB(160, 82, 45));
    CPen tick(PS_SOLID, 1, RGB(0, 0, 0));
    CFont font;
    font.CreateFont(12 * view.GetFontMultiple(), 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, CString(u"MS Gothic"));
    dc->SelectObject(&stage);
    dc->Polyline(pts.data(), int(pts.size()));
    dc->SelectObject(&tick);
    // Marks of 4 ground units run inward from both ends of the ground at the stage's elevation,
    // with the labels centred on them. For ground from 0 to 50 the marks cover 0 to 4 and 46 to
    // 50, and the labels stand at 2 and 48.
    dc->MoveTo(view.DPtoLP(xl, el));
    dc->LineTo(view.DPtoLP(xl + 4.0, el));
    dc->MoveTo(view.DPtoLP(xr, el));
    dc->LineTo(view.DPtoLP(xr - 4.0, el));
    dc->SelectObject(&font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetTextAlign(TA_CENTER | TA_BOTTOM);
    CString text;
    text.Format(u"EL＝%.3f", el);
    for (double x : {xl + 2.0, xr - 2.0}) {
        const CPoint p = view.DPtoLP(x, el);
        dc->TextOut(p.x, p.y, text);
    }
    dc->RestoreDC(saved);
}

// Draws placement areas, contours and critical circle, then the anchors, so that the anchors lie
// on top. It reads only the data passed in, which lets the anchor, cut and geotextile modes share
// it.
void CTaisakukou::DrawAnchors(CDC* dc, const ViewInf& view, const CAnchorData& data)
{
    const int saved = dc->SaveDC();
    CPen area(PS_DOT, 1, RGB(0, 128, 0));
    // Pens live until the DC is restored: a selected pen must not go first.
    CPen circle(PS_SOLID, 2, RGB(255, 0, 0));
    dc->SelectObject(&area);
    const CAnchorHaitiAreaArray& areas = data.GetAreas();
    for (int i = 0; i < areas.GetSize(); ++i) {
        const CAnchorHaitiArea& a = *areas.GetAt(i);
        if (!a.IsValid())
            continue;
        dc->MoveTo(view.DPtoLP(a.m_x1, a.m_y1));
        dc->LineTo(view.DPtoLP(a.m_x2, a.m_y2));
    }
    // Over repeated arcs the contours of the Fs with the works over the
    // centres, and the circle the anchors were checked on (the least Fs
    // with them) between where it meets the ground.
    if (const CRepMesh* mesh = data.GetMesh())
        mesh->DrawContour(dc, view);
    const CRepMeshPoint* critical = data.GetMesh() ? data.GetMesh()->GetSelected() : nullptr;
    // The circle needs a computed point with both ends known; otherwise only the contours show.
    if (critical && critical->IsComputed() && isvalids(critical->xEntry) && isvalids(critical->xExit)) {
        dc->SelectObject(&circle);
        constexpr int kPieces = 64;
        std::vector<CPoint> arc;
        for (int i = 0; i <= kPieces; ++i) {
            const double x = critical->xEntry + (critical->xExit - critical->xEntry) * i / kPieces;
            // Rounding, or an end slightly outside the circle, could make dx exceed r and the
            // root's argument negative; the clamp prevents that. The minus before the root picks
            // the lower half: r = 10 and dx = 6 give yc - 8.
            const double dx = std::clamp(x - critical->xc, -critical->r, critical->r);
            arc.push_back(view.DPtoLP(x, critical->yc - std::sqrt(critical->r * critical->r - dx * dx)));
        }
        dc->Polyline(arc.data(), int(arc.size()));
    }
    // Each anchor (layer) from its head through where the last calculation
    // found it crossing the slip, as long as it is.
    CPen body(PS_SOLID, 2, RGB(0, 128, 0));
    CPen cross(PS_SOLID, 1, RGB(255, 0, 0));
    const CAnchorArray& anchors = data.GetArrayAnchor();
    for (int i = 0; i < anchors.GetSize(); ++i) {
        const CAnchor& a = *anchors.GetAt(i);
        if (!isvalids(a.m_x) || !isvalids(a.m_y))
            continue;
        const CPoint head = view.DPtoLP(a.m_x, a.m_y);
        dc->SelectObject(&body);
        const double len = a.GetL();
        if (isvalids(a.m_cross.x)) {
            // Without a length, up to the crossing.
            const double dx = a.m_cross.x - a.m_x, dy = a.m_cross.y - a.m_y;
            const double d = std::hypot(dx, dy);
            // The crossing gives only the direction; k stretches the line to the full length. Head
            // (0, 0), crossing (3, -4) and length 10 give d = 5, k = 2 and the end (6, -8). The d
            // > 0 test avoids dividing by zero when the crossing is at the head.
            const double k = isvalids(len) && len > 0 && d > 0 ? len / d : 1.0;
            dc->MoveTo(head);
            dc->LineTo(view.DPtoLP(a.m_x + dx * k, a.m_y + dy * k));
            dc->SelectObject(&cross);
            const CPoint p = view.DPtoLP(a.m_cross);
            dc->Ellipse(p.x - 3, p.y - 3, p.x + 4, p.y + 4);
        } else {
            // Without a crossing no direction is known here, so only the head is marked.
            dc->Ellipse(head.x - 2, head.y - 2, head.x + 3, head.y + 3);
        }
    }
    dc->RestoreDC(saved);
}

// The handler also acts as the switch for mouse tracking: an empty function turns it off.
// Resetting m_mouse keeps the cross of an earlier handler from being drawn at its old place.
void CTaisakukou::SetMouseHandler(std::function<void(const CDPoint&)> onPoint)
{
    m_onPoint = std::move(onPoint);
    m_mouse = CDPoint(-9e32, -9e32);
}

// Passes the point on at once and leaves m_mouse as it is; without a handler the point is dropped.
void CTaisakukou::SetShapeMousePoint(const CDPoint& p)
{
    if (m_onPoint)
        m_onPoint(p);
}

// Only stores the position; the cross appears when Draw next runs. The device context and view are
// not used.
void CTaisakukou::SetMouseMove(CDC*, ViewInf*, const CDPoint& p)
{
    if (m_onPoint)
        m_mouse = p;
}

// Empties m_projectCut only: the cut held in m_projectCutAnc and the works' mode stay as they are.
void CTaisakukou::DeleteProjectKirido(CWnd*, CConditionList*, CCalcResArray*)
{
    m_projectCut.ClearPlan();
    m_bModified = true;
}

void CTaisakukou::DeleteProjectMorido(CWnd*, CConditionList*, CCalcResArray*)
{
    m_projectFill.ClearPlan();
    // Set even when there was no planned fill to remove.
    m_bModified = true;
}

} // namespace arn
