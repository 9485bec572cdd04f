// The stability cross-section of CCadOutput: the driver that draws a case
// element by element and then the sheet furniture, and the elements of
// layers 0 to 8 (terrain, strata, stratum polygons, slip faces, water
// levels, loads, crack, borings and their names).
#include "cad/CadOutput.h"

#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Arc.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpBoring.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/arnplan/TansuiStepWater.h"
#include "outside/cadwriter/CadWriter.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr int kSectionPonded = 5; // countermeasure kind: ponded slope
constexpr int kSectionCutAnchor = 13; // the cut dug in stages with anchors
constexpr int kSectionCutStages = 21; // the same by its anchor driver
constexpr int kSectionAnchorOption = 22; // the anchor check with its driver's option

// Gives null for a null pointer as well as for a shape of another kind, so callers need only the
// one test before using the polygons.
const arn::CSpTopograph* SectionTopo(const arn::CShape* terrain)
{
    return dynamic_cast<const arn::CSpTopograph*>(terrain);
}

} // namespace

// Elements go out in a fixed order, since later ones are drawn over earlier ones: ground, slip
// faces, water, loads, crack and borings, then works, mesh, texts and slices, and last the sheet
// furniture. The two stage modes hand over to their own drawing and return before any of this.
// Without a case only the furniture is drawn.
void CCadOutput::DrawSection()
{
    // This test also serves the element methods called below: several of them use m_pSetting or
    // m_pCad without testing it again.
    if (!m_pCl || !m_pSetting || !m_pCad)
        return;
    // Without a countermeasure the mode is -1, which none of the section constants match, so the
    // plain section is drawn.
    const int mode = m_pTaisakukou ? m_pTaisakukou->GetMode() : -1;
    if (mode == kSectionCutAnchor || mode == kSectionCutStages) {
        DrawCutAnchorStage();
        return;
    }
    // The option mode alone does not decide: only a driver set to cut stages takes this way out.
    // With any other driver kind the mode goes on to the ordinary section, where the check and
    // order kinds are picked up again for the slip faces.
    if (mode == kSectionAnchorOption && arn::CAnchorDriver::Get().m_nKind == arn::CAnchorDriver::kCutStages) {
        DrawAnchorStage();
        return;
    }
    if (m_pCase) {
        const bool repeated = m_pCase->IsRepeatCaseSetting();
        const int kind = m_pTaisakukou ? m_pTaisakukou->GetMode() : -1;
        // The stratum polygons first: their outlines run along the
        // stratum lines and the terrain, which would vanish under them.
        DrawTikeiPolyOfCase();
        DrawTisoOfCase();
        // The terrain follows the stratum lines, so it stays on top wherever the two run together.
        DrawTikei();
        // A repeated-arc case has no designated slip face of its own; the
        // anchor and geotextile checks over repeated arcs show their driver's.
        const int driverKind = arn::CAnchorDriver::Get().m_nKind;
        // True only for repeated arcs, and for two groups of modes: the option mode with a driver
        // set to check or order, and the geotextile mode, for which the driver's own kind is not
        // consulted. It selects the driver's slip faces here and also switches off the ponded arcs
        // further down.
        const bool anchorMesh = repeated
            && ((kind == kSectionAnchorOption
                    && (driverKind == arn::CAnchorDriver::kCheck || driverKind == arn::CAnchorDriver::kOrder))
                || kind == arn::CAnchorDriver::kGeotext);
        if (anchorMesh)
            DrawSuberimenAnchor();
        else if (repeated)
            DrawSuberimenRepeat();
        else
            DrawSuberimenOfCase();
        // A ponded slope: the works' single arc, or the ponded-arc data's
        // repeated arcs once they have a result; the step of these shows
        // the water in the slope it was computed with.
        const bool pondedArcs
            = repeated && !anchorMesh && (kind == kSectionPonded || (m_pTansuiArc && m_pTansuiArc->IsResult() > 0));
        // The step stays null unless ponded arcs are shown. A step that is not null must come with
        // m_pTansuiArc set, because its data is read below without another test.
        const arn::CTansui* step = pondedArcs ? ShownTansuiStep() : nullptr;
        {
            // This object must exist before DrawSuii reads the case's water level, and the block
            // ends its life before the loads are drawn. Keep the water drawing inside the block.
            // It is built with a null line when there is no step.
            const arn::CTansuiStepWater stepWater(
                step ? m_pTansuiArc->GetTansuiData().MakeStepWaterLine(*step, *m_pCl, *m_pCase) : nullptr, *m_pCase,
                *m_pCl);
            DrawSuii();
            if (stepWater.GetExtra())
                DrawSuiiShape(stepWater.GetExtra(), arn::kBlank);
        }
        // A single arc takes its levels from the countermeasure's active state, repeated arcs from
        // the ponded-arc step. Repeated arcs that show the anchor driver's faces get neither.
        if (kind == kSectionPonded && !repeated)
            DrawTansuiSuii();
        else if (pondedArcs)
            DrawTansuiSuiiRepeat();
        DrawKaju();
        DrawKiretu();
        DrawBoring();
        DrawBoringName();
        DrawAnchor();
        DrawAnchorText();
        DrawGeotext();
        if (repeated)
            DrawRepMesh();
        DrawLeastCircleText();
        DrawSlice();
        DrawSliceInfo();
    }
    DrawSectionFurniture(true);
}

// The flag is only handed on to DrawDositu; the rest of the furniture does not depend on it.
void CCadOutput::DrawSectionFurniture(bool names)
{
    DrawTitle();
    DrawDositu(names);
    DrawDLLine();
    DrawDL();
    DrawMemori();
    DrawMemoriText();
    DrawWaku();
    DrawTitleFrame();
}

// Draws only the part of a shape between m_xMin and m_xMax. When either end is blank, or the range
// has no width, there is nothing to cut at and the shape goes out whole.
void CCadOutput::DrawShapeInSection(const arn::CShape& shape, bool closed) const
{
    if (!m_pCl || !arn::isvalids(m_pCl->m_xMin) || !arn::isvalids(m_pCl->m_xMax) || !(m_pCl->m_xMax > m_pCl->m_xMin)) {
        DrawShape(shape);
        return;
    }
    arn::CShape outline(shape.WhatKind());
    for (int i = 0; i < shape.GetSize(); ++i)
        outline.Add(shape.GetAt(i)->x, shape.GetAt(i)->y);
    // The first point is repeated so that the closing edge is cut like the others: a triangle A,
    // B, C becomes A, B, C, A. With two points or fewer the closing edge would only retrace the
    // line.
    if (closed && shape.GetSize() > 2)
        outline.Add(shape.GetAt(0)->x, shape.GetAt(0)->y);
    // A polygon cut at the range's ends runs along the cut between the
    // parts on either side of it.
    arn::CShape inside(shape.WhatKind());
    outline.GetShapePointRange(inside, m_pCl->m_xMin, m_pCl->m_xMax);
    // Fewer than two points make no line, as when the shape lies wholly outside the range.
    if (inside.GetSize() >= 2)
        DrawShape(inside);
}

void CCadOutput::DrawTikei()
{
    if (m_pCase && m_pCl)
        DrawTikeiShape(m_pCase->GetActiveShape(arn::kTerrain, *m_pCl));
}

void CCadOutput::DrawTikeiShape(const arn::CShape* shape)
{
    if (shape && shape->GetSize() > 0 && UseLayer(arn::CCadSetting::kLayerTerrain))
        DrawShapeInSection(*shape, false);
}

void CCadOutput::DrawTisoOfCase()
{
    if (m_pCase && m_pCl)
        DrawTiso(m_pCase->GetActiveShape(arn::kTerrain, *m_pCl));
}

void CCadOutput::DrawTiso(const arn::CShape* terrain)
{
    const arn::CSpTopograph* topo = SectionTopo(terrain);
    if (!topo || !UseLayer(arn::CCadSetting::kLayerStratum))
        return;
    // The lines are derived from the polygons on each call and belong to this method; they are
    // released once drawn.
    const std::unique_ptr<arn::CShapeArray> lines
        = arn::CShapeArray::CreateStratumlinesFromStratumpoly(topo->GetPolyArray(), 1);
    if (!lines)
        return;
    for (int i = 0; i < lines->GetSize(); ++i)
        DrawShapeInSection(*lines->GetAt(i), false);
}

// Unlike DrawTiso, this draws the given shape as it is, without cutting it at the drawing range.
void CCadOutput::DrawTisoShape(const arn::CShape* shape)
{
    if (shape && UseLayer(arn::CCadSetting::kLayerStratum))
        DrawShape(*shape);
}

void CCadOutput::DrawTikeiPolyOfCase()
{
    if (m_pCase && m_pCl)
        DrawTikeiPoly(m_pCase->GetActiveShape(arn::kTerrain, *m_pCl));
}

void CCadOutput::DrawTikeiPoly(const arn::CShape* terrain)
{
    const arn::CSpTopograph* topo = SectionTopo(terrain);
    if (!topo || !topo->GetPolyArray() || !UseLayer(arn::CCadSetting::kLayerStratumPoly))
        return;
    // Outlines only: a fill would hide the lines under it on the sheet.
    for (int i = 0; i < topo->GetPolyArray()->GetSize(); ++i)
        DrawShapeInSection(*topo->GetPolyArray()->GetAt(i), true);
}

void CCadOutput::DrawSuberimenOfCase()
{
    if (!m_pCase || !m_pCl)
        return;
    DrawSuberimen(m_pCase->GetActiveShape(arn::kTerrain, *m_pCl),
        dynamic_cast<const arn::CSpSlideFace*>(m_pCase->GetActiveShape(arn::kSlideFace, *m_pCl)), true);
}

void CCadOutput::DrawSuberimen(const arn::CShape* terrain, const arn::CSpSlideFace* face, bool radii)
{
    DrawSlipOnTerrain(terrain, face, radii, false);
}

// The face is first turned into drawable objects with the help of the terrain, so both are needed
// and a null one draws nothing. The objects are owned by the local vector and last only for this
// call.
void CCadOutput::DrawSlipOnTerrain(const arn::CShape* terrain, const arn::CSpSlideFace* face, bool radii, bool repeated)
{
    if (!terrain || !face || !UseLayer(arn::CCadSetting::kLayerSlip))
        return;
    std::vector<std::unique_ptr<arn::CSlideDrawObj>> objects;
    face->CorrectSlideObj(terrain, objects, false);
    for (const auto& obj : objects)
        DrawSlideShape(*obj, radii, repeated);
}

// Walks the points in order, gathering straight ones in a pending polyline and drawing it whenever
// an arc begins. For points P0 and P1 straight and P2 starting an arc, the polyline P0, P1, P2
// goes out first and then the arc.
void CCadOutput::DrawSlideShape(const arn::CSlideDrawObj& obj, bool radii, bool repeated)
{
    arn::CShape pending(arn::kSlideFace);
    bool lastStraight = false;
    auto radius = [&](const arn::CDPoint& a, const arn::CDPoint& b) {
        if (repeated && m_nPenSlide >= 0)
            SelectPen(m_nPenSlide);
        DrawLine({{a.x, a.y}, {b.x, b.y}});
    };
    for (int i = 0; i < obj.GetSize(); ++i) {
        // For repeated faces the pen is set back at every point, so the pen chosen for the radii
        // of one arc does not carry over to the next line or arc.
        if (repeated)
            SelectPen(-1);
        const arn::CDPoint& p = *obj.GetAt(i);
        const arn::CArc* arc = obj.GetArcFromPointIndex(i);
        if (!arc) {
            pending.Add(p.x, p.y);
            lastStraight = true;
            continue;
        }
        // The arc's own point ends the polyline, which joins the two without a gap. When one arc
        // directly follows another nothing is pending, and this is skipped.
        if (lastStraight) {
            pending.Add(p.x, p.y);
            DrawShape(pending);
            pending.RemoveAll();
        }
        lastStraight = false;
        DrawArc(*arc);
        if (radii) {
            radius(arc->center, arc->GetStart());
            radius(arc->center, arc->GetEnd());
        }
    }
    // Straight points after the last arc, or a face without arcs, have no arc to trigger their
    // drawing, so they go out here.
    if (lastStraight)
        DrawShape(pending);
}

void CCadOutput::DrawSuii()
{
    if (!m_pCase || !m_pCl)
        return;
    // The case model keeps its water as a line; a level of its own is not
    // part of it, so only the line goes out.
    DrawSuiiShape(m_pCase->GetActiveShape(arn::kWaterLevel, *m_pCl), arn::kBlank);
}

// Either part may be absent: a null shape leaves the level alone, a blank level leaves the line
// alone, and with neither nothing is drawn. The site range gives the level its two ends, but
// without a range the line is dropped too.
void CCadOutput::DrawSuiiShape(const arn::CShape* shape, double level)
{
    if (!m_pCl || (!shape && !arn::isvalids(level)) || !UseLayer(arn::CCadSetting::kLayerWater))
        return;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (!m_pCl->GetSiteRange(xmin, ymin, xmax, ymax))
        return;
    DrawSuiiLine(shape, level, xmin, xmax);
}

void CCadOutput::DrawPondedLevel(double level)
{
    if (!m_pCl || !arn::isvalids(level) || !UseLayer(arn::CCadSetting::kLayerWater))
        return;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (!m_pCl->GetSiteRange(xmin, ymin, xmax, ymax))
        return;
    // The reservoir stands on its own side of the slope, not through its
    // body nor in a hollow beyond its crest.
    const arn::CShape* ground = m_pCase ? m_pCase->GetActiveShape(arn::kTerrain, *m_pCl) : nullptr;
    // Each span gets its own line, so one level can appear as several separate pieces.
    for (const auto& [a, b] : arn::TansuiSurfaceSpans(ground, level, xmin, xmax))
        DrawLine({{a, level}, {b, level}});
}

void CCadOutput::DrawSuiiLine(const arn::CShape* shape, double level, double left, double right)
{
    if (arn::isvalids(level))
        DrawLine({{left, level}, {right, level}});
    if (shape && shape->GetSize() > 0)
        DrawShape(*shape);
}

void CCadOutput::DrawTansuiSuii()
{
    if (!m_pTaisakukou)
        return;
    const arn::CTansui* state = m_pTaisakukou->GetTansui().GetActiveTansui();
    if (!state)
        return;
    // The ponding level and, on the way down, the water left in the slope.
    DrawPondedLevel(state->m_WL);
    // With a ponding level of 120 and 115 left in the slope, two lines appear; when both are equal
    // the second would only repeat the first. This one runs across the whole site range, while the
    // ponding level is limited to its surface spans.
    if (arn::isvalids(state->m_zanWL) && state->m_zanWL != state->m_WL)
        DrawSuiiShape(nullptr, state->m_zanWL);
}

void CCadOutput::DrawKaju()
{
    if (!m_pCase || !m_pCl)
        return;
    std::vector<arn::CShape*> loads;
    if (m_pCase->GetShapeActiveList(arn::kOverLoad, *m_pCl, loads) > 0)
        DrawKajuShape(loads, m_pCase->GetActiveShape(arn::kTerrain, *m_pCl));
}

void CCadOutput::DrawKajuShape(const std::vector<arn::CShape*>& loads, const arn::CShape* terrain)
{
    if (!UseLayer(arn::CCadSetting::kLayerLoad))
        return;
    // The kinds are tested in turn and the first match decides. Shapes that are not loads, and
    // loads of no known kind, are passed over.
    for (const arn::CShape* shape : loads) {
        const auto* load = dynamic_cast<const arn::CSpOverLoad*>(shape);
        if (!load)
            continue;
        if (load->IsBunpu())
            DrawBunpuKaju(*load, terrain);
        else if (load->IsSyutyu())
            DrawSyutyuArrow(*load, terrain);
        else if (load->IsArbit())
            DrawArbitKaju(*load, terrain);
    }
}

void CCadOutput::DrawBunpuKaju(const arn::CSpOverLoad& load, const arn::CShape* terrain)
{
    if (!terrain || !load.IsValidSettings())
        return;
    // The drawing data is set on a copy, so the case's own load stays as it was entered.
    const std::unique_ptr<arn::CSpOverLoad> copy = load.CopyKaju();
    copy->SetDrawingData(terrain, 0.0);
    if (copy->GetSize() > 0) {
        // A band 1 m above the ground over the loaded stretch.
        arn::CShape band(arn::kOverLoad);
        const int n = copy->GetSize();
        // The band goes up from the first ground point, along all points raised by 1, and down to
        // the last. Ground points (0, 10) and (4, 12) give (0, 10), (0, 11), (4, 13), (4, 12); the
        // ground side stays open.
        band.Add(copy->GetAt(0)->x, copy->GetAt(0)->y);
        for (int i = 0; i < n; ++i)
            band.Add(copy->GetAt(i)->x, copy->GetAt(i)->y + 1.0);
        band.Add(copy->GetAt(n - 1)->x, copy->GetAt(n - 1)->y);
        DrawShape(band);
    }
    double x1 = load.m_x1, x2 = load.m_x2;
    if (!arn::isvalids(x1) || !arn::isvalids(x2))
        return;
    // The ends may be entered in either order; only the local values are swapped.
    if (x1 > x2)
        std::swap(x1, x2);
    // Verticals stand at steps of 1 strictly between the ends, whose own verticals belong to the
    // band. From 2 to 5 they stand at 3 and 4; a stretch of 1 or less gets none.
    for (double x = x1 + 1.0; x < x2; x += 1.0) {
        const double y = terrain->GetY(x);
        if (arn::isvalids(y))
            DrawLine({{x, y}, {x, y + 1.0}});
    }
}

void CCadOutput::DrawSyutyuArrow(const arn::CSpOverLoad& load, const arn::CShape* terrain)
{
    if (!terrain || !load.IsValidSettings())
        return;
    // The load's angle is measured from the vertical, while cosine and sine need it from the
    // horizontal. An angle of 0 puts the second point straight above the ground point; 30 puts it
    // 0.5 to the right and 0.87 up.
    const double d = (90.0 - load.GetSyutyuAngle()) * std::numbers::pi / 180;
    // Either end may hold the position: m_x1 is preferred, and m_x2 stands in when it is blank.
    const double x = arn::isvalids(load.m_x1) ? load.m_x1 : load.m_x2;
    const double y = arn::isvalids(x) ? terrain->GetY(x) : arn::kBlank;
    if (!arn::isvalids(x) || !arn::isvalids(y))
        return;
    const double k = ModelFactor();
    m_pCad->BeginArrow(CString(), 15.0, 15.0, 0.0);
    // The vertices go straight to the writer here, so they are multiplied by the model factor
    // first.
    m_pCad->AddVertex(x * k, y * k);
    m_pCad->AddVertex((x + std::cos(d) * 1.0) * k, (y + std::sin(d) * 1.0) * k);
    m_pCad->EndFigure();
}

void CCadOutput::DrawArbitKaju(const arn::CSpOverLoad& load, const arn::CShape* terrain)
{
    if (!terrain || load.m_bArbitHead == 1 || !arn::isvalids(load.m_x1))
        return;
    const double x = load.m_x1;
    const double y = terrain->GetMaxY(x);
    if (!arn::isvalids(y))
        return;
    // An equilateral triangle standing on its tip, with side 2/3 and height about 0.58. At x 10
    // and ground 5 its upper corners lie at about 10.33 and 9.67, both at 5.58; the first point is
    // repeated to close it.
    const double s = 2.0 / 3.0;
    const double h = s * std::sqrt(3.0) / 2;
    DrawLine({{x, y}, {x + s / 2, y + h}, {x - s / 2, y + h}, {x, y}});
}

void CCadOutput::DrawKiretu()
{
    if (!m_pCase || !m_pCl)
        return;
    arn::CDPoint a, b;
    m_pCase->GetCrackCoordinates(*m_pCl, a, b, -1);
    DrawKiretuShape(a, b);
}

void CCadOutput::DrawKiretuShape(const arn::CDPoint& a, const arn::CDPoint& b)
{
    // A single blank coordinate drops the whole line, so a crack is never drawn with one end
    // missing.
    if (!arn::isvalids(a.x) || !arn::isvalids(a.y) || !arn::isvalids(b.x) || !arn::isvalids(b.y))
        return;
    if (UseLayer(arn::CCadSetting::kLayerCrack))
        DrawLine({{a.x, a.y}, {b.x, b.y}});
}

void CCadOutput::DrawBoring()
{
    if (!m_pCase || !m_pCl || !UseLayer(arn::CCadSetting::kLayerBoring))
        return;
    // The height is that of the name layer, not of this one, because the leader has to match the
    // name written along it.
    const double th8 = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerBoringName);
    const double scale = m_pSetting->GetScale();
    std::vector<arn::CShape*> borings;
    m_pCase->GetShapeActiveList(arn::kBoring, *m_pCl, borings);
    const double c45 = std::cos(std::numbers::pi / 4), s45 = std::sin(std::numbers::pi / 4);
    for (const arn::CShape* shape : borings) {
        const auto* b = dynamic_cast<const arn::CSpBoring*>(shape);
        if (!b || !arn::isvalids(b->m_collar) || !arn::isvalids(b->m_depth))
            continue;
        // The leader is as long as the name is wide.
        const double l = CadByteLength(b->GetName()) * scale / 1000 * th8 / 2;
        const double top = b->m_collar;
        // The depth is a length below the collar, not a level. With the collar at 50 and a depth
        // of 20 the line runs from 30 up to 53, then turns off at 45 degrees. A name of 6 bytes at
        // text height 3 and scale 200 gives a leader of 1.8.
        DrawLine({{b->m_x, top - b->m_depth}, {b->m_x, top + 3.0}, {b->m_x + c45 * l, top + 3.0 + s45 * l}});
    }
}

void CCadOutput::DrawBoringName()
{
    if (!m_pCase || !m_pCl || !UseLayer(arn::CCadSetting::kLayerBoringName))
        return;
    const double th8 = m_pSetting->GetTextHeight(arn::CCadSetting::kLayerBoringName);
    std::vector<arn::CShape*> borings;
    m_pCase->GetShapeActiveList(arn::kBoring, *m_pCl, borings);
    for (const arn::CShape* shape : borings) {
        const auto* b = dynamic_cast<const arn::CSpBoring*>(shape);
        // The tests, the 3.0 above the collar and the 45 degree slope repeat those of DrawBoring,
        // so that each name starts where its leader does. Change them together.
        if (b && arn::isvalids(b->m_collar) && arn::isvalids(b->m_depth))
            DrawText(b->GetName(), b->m_x, b->m_collar + 3.0, th8, th8, 0.0, std::numbers::pi / 4, 8);
    }
}
