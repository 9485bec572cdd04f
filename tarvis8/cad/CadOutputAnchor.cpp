// The countermeasure anchors on CCadOutput's section: the anchor lines
// (layer 9), the ones not yet built in the current construction step in
// the anchor work pen, and their horizontal-angle labels (layer 10).
#include "cad/CadOutput.h"

#include "outside/arncalc/anchor/Anchor.h"
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/Taisakukou.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kAnchorWorks = 12; // countermeasure kind: anchor works
constexpr int kGeotextOption = 24; // countermeasure kind: geotextiles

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

} // namespace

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
    if (kind != kAnchorWorks && kind != kGeotextOption)
        return;
    if (!UseLayer(arn::CCadSetting::kLayerAnchor))
        return;
    const arn::CAnchorData& data = kind == kAnchorWorks ? m_pTaisakukou->GetAnchor() : m_pTaisakukou->GetGeotext();
    const bool rightUpper = m_pCase->IsRightUpper(*m_pCl);
    const int step = data.m_nCurrentStep;
    for (int i = 0; i < data.GetSizeAllAnchor(); ++i) {
        const arn::CAnchor& a = *data.GetArrayAnchor().GetAt(i);
        arn::CDPoint end;
        if (!AnchorFarEnd(a, rightUpper, end))
            continue;
        // The geotextiles all lie at once; anchors by construction step.
        if (kind == kAnchorWorks) {
            if (!a.m_bActive)
                continue;
            const bool pending = step >= 0 && CadAnchorPending(i, step, kind);
            SelectPen(pending && m_nPenNotAnchor >= 0 ? m_nPenNotAnchor : -1);
        }
        DrawLine({{a.m_x, a.m_y}, {end.x, end.y}});
    }
    SelectPen(-1);
}

void CCadOutput::DrawAnchorText()
{
    if (!m_pTaisakukou || !m_pCase || !m_pCl)
        return;
    const int kind = m_pTaisakukou->GetMode();
    if (kind != kAnchorWorks && kind != kGeotextOption)
        return;
    if (!UseLayer(arn::CCadSetting::kLayerAnchorText))
        return;
    const arn::CAnchorData& data = kind == kAnchorWorks ? m_pTaisakukou->GetAnchor() : m_pTaisakukou->GetGeotext();
    const double th = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerAnchorText);
    const double f = m_pSetting->GetfontScale() * m_pSetting->GetFontPaper();
    const bool rightUpper = m_pCase->IsRightUpper(*m_pCl);
    for (int i = 0; i < data.GetSizeAllAnchor(); ++i) {
        const arn::CAnchor& a = *data.GetArrayAnchor().GetAt(i);
        arn::CDPoint end;
        if (!a.m_bAlphaH || !arn::isvalids(a.m_alphaH) || !AnchorFarEnd(a, rightUpper, end))
            continue;
        // The anchor model keeps no offset basis of its own: the default.
        const double d = 0.5;
        CString text;
        text.Format(u"水平角αH=%.2f°", a.m_alphaH);
        const bool left = end.x >= a.m_x;
        const double dx = left ? -d : d;
        const double dy = th / 2 / f - d;
        DrawText(text, a.m_x + dx, a.m_y + dy, th, th, 0.0, 0.0, left ? 2 : 0);
    }
}
