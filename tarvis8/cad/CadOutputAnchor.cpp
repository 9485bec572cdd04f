// The countermeasure anchors on CCadOutput's section: the anchor lines
// (layer 9), the ones not yet built in the current construction step in
// the anchor work pen, each with its body, and their labels (layer 10).
#include "cad/CadOutput.h"

#include "outside/arncalc/anchor/Anchor.h"
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arncalc/anchor/ConstructionHeight.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/ProjectLineData.h"
#include "outside/arnplan/Taisakukou.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int kAnchorWorks = 12; // countermeasure kind: anchor works
constexpr int kAnchorCut = 13; // the cut dug in stages with anchors
constexpr int kAnchorCutStages = 21; // the same by its anchor driver
constexpr int kAnchorOption = 22; // the anchor check with its driver's option
constexpr int kGeotextOption = 24; // countermeasure kind: geotextiles
constexpr int kNoFlow = -1; // no countermeasure flow open

// The anchor data a countermeasure kind draws; null for the kinds without.
const arn::CAnchorData* AnchorDataOfKind(arn::CTaisakukou& works, int kind)
{
    switch (kind) {
    case kGeotextOption:
        // The geotextile layers have a layer of their own (DrawGeotext).
        return nullptr;
    case kAnchorWorks:
    case kAnchorOption:
        return &works.GetAnchor();
    case kAnchorCut:
    case kAnchorCutStages:
        return &works.GetProjectCutAnc().m_anchor;
    case kNoFlow:
        // No flow open: the anchors the case's anchor check placed, as the
        // case keeps them.
        return works.GetAnchor().GetSizeAllAnchor() > 0 ? &works.GetAnchor() : nullptr;
    default:
        return nullptr;
    }
}

// The anchors lie all at once: the anchor check by itself and the check's
// anchors kept by the case.
bool AnchorsAllAtOnce(int kind)
{
    return kind == kNoFlow
        || (kind == kAnchorOption && arn::CAnchorDriver::Get().m_nKind == arn::CAnchorDriver::kCheck);
}

// The elevation of the construction height the section shows; blank when
// no stage is chosen or the stage has no height.
double AnchorStageElevation(arn::CTaisakukou& works, int kind)
{
    const arn::CConstructionHeight* height = nullptr;
    if (kind == kAnchorCut || kind == kAnchorCutStages) {
        const arn::CProjectCutAncData& cut = works.GetProjectCutAnc();
        if (cut.m_anchor.m_nCurrentStep >= 0)
            height = cut.GetCurrentHeight();
    } else if (kind == kAnchorOption) {
        const arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
        if (driver.m_nKind == arn::CAnchorDriver::kCutStages && driver.GetData()
            && driver.GetData()->m_nCurrentStep >= 0)
            height = driver.GetCurrentHeightLine();
    }
    return height ? height->m_height : arn::kBlank;
}

// The far end of an anchor: where the calculation put it, else its total
// length from the head at its inclination into the slope.
bool AnchorFarEnd(const arn::CAnchor& a, bool rightUpper, arn::CDPoint& end)
{
    if (arn::isvalids(a.m_anchorEnd.x) && arn::isvalids(a.m_anchorEnd.y)) {
        end = a.m_anchorEnd;
        return true;
    }
    const double l = a.GetL();
    if (!arn::isvalids(a.m_x) || !arn::isvalids(a.m_y) || !arn::isvalids(l) || !arn::isvalids(a.m_theta))
        return false;
    const double t = a.m_theta * std::numbers::pi / 180;
    end = arn::CDPoint(a.m_x + (rightUpper ? 1 : -1) * l * std::cos(t), a.m_y - l * std::sin(t));
    return true;
}

// The body width of an anchor (m): the diameter of its body, of the
// anchor's own tendon or else of the plan's design tendon (mm); an anchor
// without either is drawn 0.1 m wide, the common body diameter.
double AnchorBodyWidth(const arn::CAnchor& a, const arn::CAnchorData& data)
{
    for (double da : {a.m_tendon.m_da, data.m_design.m_da})
        if (arn::isvalids(da) && da > 0)
            return da / 1000;
    return 0.1;
}

} // namespace

bool CadAnchorBody(const arn::CDPoint& head, const arn::CDPoint& end, double length, double width,
    std::array<arn::CDPoint, 4>& corners)
{
    const double dx = end.x - head.x, dy = end.y - head.y;
    const double l = std::hypot(dx, dy);
    if (!(l > 0) || !arn::isvalids(length) || !(length > 0) || !(width > 0))
        return false;
    // The body lies along the line from its far end back its anchorage
    // length (the whole line at most), half its width either side.
    const double ux = dx / l, uy = dy / l;
    const double nx = -uy * width / 2, ny = ux * width / 2;
    const double bx = end.x - ux * std::min(length, l), by = end.y - uy * std::min(length, l);
    corners = {arn::CDPoint(end.x + nx, end.y + ny), arn::CDPoint(bx + nx, by + ny), arn::CDPoint(bx - nx, by - ny),
        arn::CDPoint(end.x - nx, end.y - ny)};
    return true;
}

CString CadAnchorLabel(const arn::CAnchor& a, double length)
{
    CString text;
    if (a.m_bAlphaH && arn::isvalids(a.m_alphaH)) {
        text.Format(u"水平角αH=%.2f°", a.m_alphaH);
        return text;
    }
    // Without a horizontal angle the label tells the anchor: its name, its
    // length, its inclination and its design force, as far as it has them.
    text = a.m_name;
    CString part;
    if (arn::isvalids(length)) {
        part.Format(u"L=%.2fm", length);
        text += (text.IsEmpty() ? CString() : CString(u" ")) + part;
    }
    if (arn::isvalids(a.m_theta)) {
        part.Format(u"θ=%.1f°", a.m_theta);
        text += (text.IsEmpty() ? CString() : CString(u" ")) + part;
    }
    if (arn::isvalids(a.m_Td)) {
        // A force per anchor, in the unit the reports give it.
        part.Format(u"Td=%.1f", a.m_Td);
        part += CString(arn::CUnitFilter::IsEnableSIUnit() ? u"kN" : u"tf");
        text += (text.IsEmpty() ? CString() : CString(u" ")) + part;
    }
    return text;
}

bool CadAnchorPending(int index, int currentStep, int kind)
{
    // The driver kinds count their steps from the first anchor, the works
    // from none built.
    const bool driver = kind == 19 || kind == 20 || kind == 21 || kind == 22;
    return driver ? index >= currentStep : index > currentStep;
}

void CCadOutput::DrawAnchor()
{
    if (!m_pTaisakukou || !m_pCase || !m_pCl)
        return;
    const int kind = m_pTaisakukou->GetMode();
    const arn::CAnchorData* data = AnchorDataOfKind(*m_pTaisakukou, kind);
    if (!data || !UseLayer(arn::CCadSetting::kLayerAnchor))
        return;
    const bool rightUpper = m_pCase->IsRightUpper(*m_pCl);
    const bool allAtOnce = AnchorsAllAtOnce(kind);
    const int step = data->m_nCurrentStep;
    for (int i = 0; i < data->GetSizeAllAnchor(); ++i) {
        const arn::CAnchor& a = *data->GetArrayAnchor().GetAt(i);
        arn::CDPoint end;
        if (!AnchorFarEnd(a, rightUpper, end))
            continue;
        // All at once every anchor lies; by step only the ones in use, the
        // ones not built yet in the current step in the work pen.
        if (!allAtOnce) {
            if (!a.m_bActive)
                continue;
            const bool pending = step >= 0 && CadAnchorPending(i, step, kind);
            SelectPen(pending && m_nPenNotAnchor >= 0 ? m_nPenNotAnchor : -1);
        }
        const arn::CDPoint head(a.m_x, a.m_y);
        DrawLine({{head.x, head.y}, {end.x, end.y}});
        std::array<arn::CDPoint, 4> c;
        if (CadAnchorBody(head, end, a.m_La, AnchorBodyWidth(a, *data), c))
            DrawLine({{end.x, end.y}, {c[0].x, c[0].y}, {c[1].x, c[1].y}, {c[2].x, c[2].y}, {c[3].x, c[3].y},
                {end.x, end.y}});
    }
    SelectPen(-1);
}

void CCadOutput::DrawAnchorText()
{
    if (!m_pTaisakukou || !m_pCase || !m_pCl)
        return;
    const int kind = m_pTaisakukou->GetMode();
    const arn::CAnchorData* found = AnchorDataOfKind(*m_pTaisakukou, kind);
    if (!found || !UseLayer(arn::CCadSetting::kLayerAnchorText))
        return;
    const arn::CAnchorData& data = *found;
    const bool allAtOnce = AnchorsAllAtOnce(kind);
    const double th = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerAnchorText);
    const double f = m_pSetting->GetfontScale() * m_pSetting->GetFontPaper();
    const bool rightUpper = m_pCase->IsRightUpper(*m_pCl);
    for (int i = 0; i < data.GetSizeAllAnchor(); ++i) {
        const arn::CAnchor& a = *data.GetArrayAnchor().GetAt(i);
        arn::CDPoint end;
        if ((!allAtOnce && !a.m_bActive) || !AnchorFarEnd(a, rightUpper, end))
            continue;
        const CString text = CadAnchorLabel(a, std::hypot(end.x - a.m_x, end.y - a.m_y));
        if (text.IsEmpty())
            continue;
        // The anchor model keeps no offset basis of its own: the default.
        const double d = 0.5;
        const bool left = end.x >= a.m_x;
        const double dx = left ? -d : d;
        const double dy = th / 2 / f - d;
        DrawText(text, a.m_x + dx, a.m_y + dy, th, th, 0.0, 0.0, left ? 2 : 0);
    }
    // The construction-height mark of the stage the section shows.
    DrawAnchorEL(AnchorStageElevation(*m_pTaisakukou, kind));
}

void CCadOutput::DrawGeotext()
{
    if (!m_pTaisakukou || !m_pCase || !m_pCl)
        return;
    const arn::CAnchorData& data = m_pTaisakukou->GetGeotext();
    // The layers as the last calculation placed them, else as the
    // arrangement areas place them.
    arn::CAnchorArray placed;
    if (data.GetSizeAllAnchor() == 0)
        data.GetAreas().GetFullAreaAnchor(placed);
    const arn::CAnchorArray& layers = data.GetSizeAllAnchor() > 0 ? data.GetArrayAnchor() : placed;
    if (layers.GetSize() == 0 || !UseLayer(arn::CCadSetting::kLayerGeotext))
        return;
    // Into the slope, the way the calculation laid each layer.
    const bool rightUpper = m_pCase->IsRightUpper(*m_pCl);
    const arn::CShape* terrain = m_pCase->GetActiveShape(arn::kTerrain, *m_pCl);
    for (int i = 0; i < layers.GetSize(); ++i) {
        const arn::CAnchor& g = *layers.GetAt(i);
        if (!g.m_bActive || !arn::isvalids(g.m_x) || !arn::isvalids(g.m_y) || !arn::isvalids(g.m_L) || !(g.m_L > 0))
            continue;
        DrawLine({{g.m_x, g.m_y}, {g.m_x + arn::GeotextLayerInto(g, terrain, rightUpper) * g.m_L, g.m_y}});
    }
}
