// The construction-stage sections of CCadOutput: a cut dug in stages with
// anchors shows the ground of the chosen stage (its strata, slip face,
// water level, loads and crack) instead of the case's own, the case's
// terrain where it departs from the stage ground, and the rest of the
// sheet as the ordinary section does.
#include "cad/CadOutput.h"

#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arncalc/anchor/ConstructionHeight.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arnplan/ProjectLineData.h"
#include "outside/arnplan/Taisakukou.h"

#include <numbers>

namespace {

// The on-line tolerance of the departure ends: a millimetre along both axes.
constexpr double kStageOnLineTol = std::numbers::sqrt2 * 0.001;

// The case the stages are computed on, and the case whose loads they show.
const arn::CCase* StageBaseCase(const arn::CAnchorCutSettings& cut) { return cut.before ? cut.before : cut.base; }

const arn::CCase* StageLoadCase(const arn::CAnchorCutSettings& cut)
{
    return cut.loadFromBase == 0 ? StageBaseCase(cut) : cut.base;
}

} // namespace

void CCadOutput::DrawStageDeparture(const arn::CShape* g)
{
    const arn::CShape* terrain = m_pCase && m_pCl ? m_pCase->GetActiveShape(arn::kTerrain, *m_pCl) : nullptr;
    if (!g || !terrain || terrain->GetSize() < 2)
        return;
    arn::CDPoint c, d;
    if (!g->GetShapeNotOverlapRange(*terrain, c, d))
        return;
    if (!c.IsValidPoint() || !terrain->IsPointOnline(c, kStageOnLineTol))
        c = terrain->Left();
    if (!d.IsValidPoint() || !terrain->IsPointOnline(d, kStageOnLineTol))
        d = terrain->Right();
    arn::CShape part(arn::kTerrain);
    terrain->GetShapePointRange(part, c, d);
    DrawTikeiShape(&part);
}

void CCadOutput::DrawStageBaseCase(const arn::CCase* base)
{
    if (!base || !m_pCl)
        return;
    const arn::CCase* bound = m_pCase;
    m_pCase = base;
    DrawTikei();
    DrawTisoOfCase();
    DrawSuii();
    DrawKaju();
    DrawKiretu();
    m_pCase = bound;
    DrawStageDeparture(base->GetActiveShape(arn::kTerrain, *m_pCl));
}

void CCadOutput::DrawStageView(const arn::CShape* g, std::unique_ptr<arn::CSpSlideFace> face, const arn::CShape* water,
    const arn::CCase* loadsOf, const arn::CCase* crackOf)
{
    // The polygons under the lines they run along.
    DrawTikeiPoly(g);
    DrawTiso(g);
    DrawStageDeparture(g);
    DrawTikeiShape(g);
    DrawDosituName(g);
    if (face) {
        DrawSuberimen(g, face.get(), true);
        face.reset();
    }
    DrawSuiiShape(water, arn::kBlank);
    std::vector<arn::CShape*> loads;
    if (loadsOf && loadsOf->GetShapeActiveList(arn::kOverLoad, *m_pCl, loads) > 0)
        DrawKajuShape(loads, g);
    if (crackOf) {
        arn::CDPoint top, bottom;
        crackOf->GetCrackCoordinates(*m_pCl, top, bottom, -1);
        if (top.IsValidPoint() && bottom.IsValidPoint())
            DrawKiretuShape(top, bottom);
    }
}

void CCadOutput::DrawStageRest()
{
    DrawBoring();
    DrawBoringName();
    DrawAnchor();
    DrawAnchorText();
    DrawRepMesh();
    DrawSlice();
    DrawSliceInfo();
    // The stratum names went into the stage ground's polygons.
    DrawSectionFurniture(false);
}

void CCadOutput::DrawAnchorStage()
{
    if (!m_pCl || !m_pSetting || !m_pCad)
        return;
    const arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    const arn::CAnchorData* data = driver.GetData();
    const arn::CAnchorCutSettings& cut = driver.GetCut();
    const arn::CCase* base = StageBaseCase(cut);
    if (data && data->m_nCurrentStep < 0)
        DrawStageBaseCase(base);
    const arn::CConstructionHeight* height = driver.GetCurrentHeightLine();
    if (m_pCase && height && height->GetTerrain()) {
        const arn::CRepMesh* mesh = driver.GetCurrentMesh();
        const bool repeated = m_pCase->IsRepeatCaseSetting();
        std::unique_ptr<arn::CSpSlideFace> face;
        if (!repeated) {
            // A single slip is the stage's own computed slip.
            const arn::CArcAnchorResult* result = driver.GetCurrentResult();
            if (result && dynamic_cast<const arn::CSpSlideFace*>(height->GetSlideFace())) {
                face = std::make_unique<arn::CSpSlideFace>();
                face->Copy(*height->GetSlideFace());
            }
        } else if (mesh && mesh->GetSelected()) {
            if (const std::unique_ptr<arn::CSlideDrawObj> obj = mesh->GetSelected()->GetDrawObj())
                face = obj->TransSpSlide(-1);
        }
        const arn::CCase* crackOf = cut.crackFrom == 1 && !repeated ? m_pCase : base;
        DrawStageView(height->GetTerrain(), std::move(face), height->GetWaterLevel(), StageLoadCase(cut), crackOf);
        if (repeated)
            DrawRepSlideFaces(mesh);
    }
    DrawStageRest();
}

void CCadOutput::DrawCutAnchorStage()
{
    if (!m_pCl || !m_pSetting || !m_pCad || !m_pTaisakukou)
        return;
    const arn::CProjectCutAncData& works = m_pTaisakukou->GetProjectCutAnc();
    const arn::CAnchorCutSettings cut = works.GetCutSettings();
    const arn::CCase* base = StageBaseCase(cut);
    const int step = works.m_anchor.m_nCurrentStep;
    if (step < 0)
        DrawStageBaseCase(base);
    const std::vector<arn::CConstructionHeight>& records = works.m_anchor.m_heights;
    if (m_pCase && step >= 0 && step < int(records.size()) && records[size_t(step)].GetTerrain()) {
        const arn::CConstructionHeight& record = records[size_t(step)];
        const arn::CCase* slipOf = cut.slipFrom == 0 && cut.before ? cut.before : cut.base;
        std::unique_ptr<arn::CSpSlideFace> face
            = slipOf ? works.GetExpandSlideFace(*slipOf, slipOf->GetActiveShape(arn::kSlideFace, *m_pCl)) : nullptr;
        DrawStageView(record.GetTerrain(), std::move(face), record.GetWaterLevel(), StageLoadCase(cut), base);
    }
    DrawStageRest();
}

void CCadOutput::DrawAnchorEL(double elevation)
{
    if (!arn::isvalids(elevation) || !m_pCl || !m_pSetting || !m_pCad)
        return;
    // The caller has checked the layer's use flag; the mark still needs the
    // layer in the drawing.
    if (!UseLayer(arn::CCadSetting::kLayerAnchorText))
        return;
    double xl = 0, yb = 0, xr = 0, yt = 0;
    if (!m_pCl->GetSiteRange(xl, yb, xr, yt))
        return;
    const double th = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerAnchorText);
    CString text;
    text.Format(u"EL＝%.3f", elevation);
    DrawText(text, xl + 2.0, elevation, th, th, 0.0, 0.0, 14);
    DrawText(text, xr - 2.0, elevation, th, th, 0.0, 0.0, 14);
    DrawLine({{xl, elevation}, {xl + 4.0, elevation}});
    DrawLine({{xr, elevation}, {xr - 4.0, elevation}});
}
