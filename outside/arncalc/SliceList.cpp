/*
 * Turns a case into slices with their section, slip and calculation context, then totals the
 * slices and groups them into sections along the slip line. MakeSliceArray runs the chain:
 * BuildSection and BuildSlipOfFace read the shapes, slicekernel::MakeSlices cuts,
 * ApplySegmentStrength replaces strengths, and MakeContext and CalcArbitrary prepare what the
 * formulas take. CalcKaju comes after it, since it fills the surcharge of slices that already
 * exist. The slices, the layers and the context hold pointers into the list itself, so code that
 * copies the list or refills the forces must set them anew.
 */
#include "outside/arncalc/SliceList.h"

#include "outside/arncalc/CalcJanbu.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpBoring.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpTopograph.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace arn {

// These three settings are static, so a change applies to all lists the next time they are sliced.
// SetDefault repeats the initial values and has to stay in step with them.
double CSliceList::m_regDist = 1.0;
int CSliceList::m_bEnRegDist = 0;
double CSliceList::m_regMinimumDist = 0.001;

void CSliceList::SetDefault()
{
    m_regDist = 1.0;
    m_bEnRegDist = 0;
    m_regMinimumDist = 0.001;
}

namespace {

// The sum of the value over the slices, in their order.
template <class Value> double SumOver(const std::vector<CSlice>& slices, Value value)
{
    double t = 0;
    for (const CSlice& s : slices)
        t += value(s);
    return t;
}

slicekernel::Profile ProfileOf(const CShape& s)
{
    std::vector<double> xs, ys;
    xs.reserve(size_t(s.GetSize()));
    ys.reserve(size_t(s.GetSize()));
    for (int i = 0; i < s.GetSize(); ++i) {
        const CDPoint& p = *s.GetAt(i);
        // A point with a blank coordinate is left out whole, which keeps xs and ys the same length
        // and paired by index.
        if (!isvalids(p.x) || !isvalids(p.y))
            continue;
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    return slicekernel::MakeProfile(xs, ys);
}

double TanDeg(double deg) { return std::tan(deg * std::numbers::pi / 180.0); }

} // namespace

// The stratum property of each of the section's layers: layer k takes the
// property of the k-th recognised polygon when the terrain was recognised
// with as many polygons, else the k-th property.
static std::vector<int> SliceListLayerProps(const CConditionList& cl, const CShape& terrain, size_t layers)
{
    // Needs at least one stratum property: with none the limit below would be -1. BuildSection
    // returns kCalcNoStrata before it gets here.
    std::vector<int> props(layers, 0);
    const auto* polys = static_cast<const CSpTopograph&>(terrain).GetPolyArray();
    const bool byPolygon = polys && polys->GetSize() == int(layers);
    for (size_t k = 0; k < layers; ++k) {
        // Layers beyond the last property share it: 4 layers with 2 properties take 0, 1, 1, 1. A
        // polygon with a negative index falls back to this choice too.
        int prop = std::min(int(k), cl.GetStratumPropSize() - 1);
        if (byPolygon && polys->GetAt(int(k))->GetPropIndex() >= 0)
            prop = std::min(polys->GetAt(int(k))->GetPropIndex(), cl.GetStratumPropSize() - 1);
        props[k] = prop;
    }
    return props;
}

// Gives 0 when the switch is off or the distance is not positive, so a stray distance has no
// effect while the switch is off.
double MaxSliceWidth() { return (CSliceList::m_bEnRegDist && CSliceList::m_regDist > 0) ? CSliceList::m_regDist : 0; }

// Fills the section from the case's active shapes and returns the first obstacle met, in the order
// formula, terrain, strata and, at the very end, ponding level. The section is reset on entry and
// filled step by step, so after any status but kCalcOk it can be half built and must not be used.
int BuildSection(const CConditionList& cl, const CCase& c, slicekernel::Section& s)
{
    s = slicekernel::Section();
    if (c.m_nCalcType < 0 || c.m_nCalcType >= CCase::kFormulas)
        return kCalcBadFormula;
    const CShape* terrain = c.GetActiveShape(kTerrain, cl);
    if (!terrain)
        return kCalcNoTerrain;
    slicekernel::Profile top = ProfileOf(*terrain);
    if (top.Empty())
        return kCalcNoTerrain;
    if (cl.GetStratumPropSize() == 0)
        return kCalcNoStrata;
    std::vector<slicekernel::Profile> lines;
    for (int i = 0; i < cl.GetShapeSize(kStratumLine); ++i)
        lines.push_back(ProfileOf(*cl.GetShape(kStratumLine, i)));
    s.bounds = slicekernel::StrataBoundaries(top, std::move(lines));
    // The recognised strata end at the model's bottom: the lowest stratum
    // is drawn down to it and nothing is known below it.
    if (const auto* polys = static_cast<const CSpTopograph&>(*terrain).GetPolyArray()) {
        // The start value doubles as the mark for "nothing found": if it is still there after both
        // loops, the section keeps its default bottom. With polygons ending at -20 and a stratum
        // line moved down to -23, the bottom becomes -23.
        double bottom = 1e300;
        for (int k = 0; k < polys->GetSize(); ++k) {
            const CDPoint low = polys->GetAt(k)->Bottom();
            if (isvalids(low.y))
                bottom = std::min(bottom, low.y);
        }
        // A stratum line moved down since the recognition still holds soil.
        for (const slicekernel::Profile& b : s.bounds)
            for (const double y : b.y)
                bottom = std::min(bottom, y);
        if (bottom < 1e299)
            s.bottom = bottom;
    }

    // The strength of a layer is settled in three steps, each overriding the one before: the
    // stratum's own values, then the case's SCF record for every layer, then the back-calculated
    // values for marked strata. Changing the order changes which strength wins.
    const SCF* cf = cl.GetCF(c.GetCFID());
    const auto* polys = static_cast<const CSpTopograph&>(*terrain).GetPolyArray();
    const std::vector<int> layerProps = SliceListLayerProps(cl, *terrain, s.bounds.size());
    for (size_t k = 0; k < layerProps.size(); ++k) {
        const CStratumProp& p = *cl.GetStratumProp(layerProps[k]);
        slicekernel::Layer layer;
        layer.gammaT = isvalids(p.m_gammaT) ? p.m_gammaT : 0;
        // A blank saturated weight falls back to the one above the water line, so soil under water
        // does not become weightless.
        layer.gammaSat = isvalids(p.m_gammaSat) ? p.m_gammaSat : layer.gammaT;
        layer.c = isvalids(p.m_c) ? p.m_c : 0;
        layer.tanPhi = isvalids(p.m_phi) ? TanDeg(p.m_phi) : 0;
        if (cf) {
            layer.c = cf->m_c;
            layer.tanPhi = TanDeg(cf->m_phi);
        }
        // A stratum marked for a back-calculation takes the case's result.
        const bool marked = polys && polys->GetSize() == int(layerProps.size()) && polys->GetAt(int(k))->m_bGyaku;
        if (marked && isvalids(c.m_revC) && isvalids(c.m_revPhi)) {
            layer.c = c.m_revC;
            layer.tanPhi = TanDeg(c.m_revPhi);
        }
        s.layers.push_back(layer);
    }

    // The water line is optional. Without one s.water keeps its reset state, and GetParts treats
    // the whole slice as above the water.
    if (const CShape* water = c.GetActiveShape(kWaterLevel, cl))
        s.water = ProfileOf(*water);
    s.gammaW = CCase::GetGanmaW();
    s.noUoverGround = CCase::GetNoCalcUoverGeo() != 0;
    s.porePressure = c.IsEnableU();

    for (int i : c.GetActiveKaju()) {
        const auto* load = static_cast<const CSpOverLoad*>(cl.GetShape(kOverLoad, i));
        if (!load)
            continue;
        // A load that acts in neither state is dropped here, so the two flags set below can't both
        // be true. A load acting in both states has both false.
        if (!load->IsValidSettings() || (!load->m_bNormal && !load->m_bSeismic))
            continue;
        slicekernel::Load q;
        q.seismicOnly = !load->m_bNormal;
        q.normalOnly = !load->m_bSeismic;
        q.resist = load->m_bAddResist != 0;
        q.slide = load->m_bAddSlide != 0;
        q.x1 = load->m_x1;
        q.q1 = load->m_q1;
        if (load->IsBunpu()) {
            q.x2 = load->m_x2;
            q.q2 = load->m_q2;
        } else if (load->IsSyutyu()) {
            // An angle off the vertical towards +x: the load comes from the
            // right (CSpOverLoad::CalcQ's components).
            const double a = load->GetSyutyuAngle() * std::numbers::pi / 180.0;
            // A concentrated load has a single position, so both ends get the same x and the
            // second intensity is 0. At an angle of 30 degrees the factors are 0.866 vertical and
            // 0.5 horizontal.
            q.x2 = load->m_x1;
            q.q2 = 0;
            q.vertical = std::cos(a);
            q.horizontal = std::sin(a);
        } else {
            // Other kinds of load do not enter the section. CalcArbitrary goes through the same
            // active loads and picks those for which IsArbit holds.
            continue;
        }
        // A load that enters neither side still divides the slices at its ends.
        s.loads.push_back(q);
    }

    // Only these two formulas need a ponding level, and they take the first one in the case. An
    // odd m_nTansuiMethod makes the reservoir a load, for kFelleniusPonding alone.
    if (c.m_nCalcType == CCase::kFelleniusPonding || c.m_nCalcType == CCase::kTschebotarioff) {
        if (c.m_tansuiLevels.empty() || !isvalids(c.m_tansuiLevels.front()))
            return kCalcNoPonding;
        s.reference = c.m_tansuiLevels.front();
        s.reservoirAsLoad = c.m_nCalcType == CCase::kFelleniusPonding && (c.m_nTansuiMethod % 2) == 1;
    }
    return kCalcOk;
}

// The slip of a face over the case's ground.
static bool BuildSlipOfFace(const CConditionList& cl, const CCase& c, const CSpSlideFace* face, slicekernel::Slip& slip)
{
    if (!face)
        return false;
    double ox, oy, r;
    // A face with a centre and radius becomes a circle and returns before slip.line is touched; a
    // polyline in turn leaves xc, yc and r as they were. Since the list reuses its slip, readers
    // must look at slip.circle before using either set.
    if (face->GetOR(ox, oy, r)) {
        slip.circle = true;
        slip.xc = ox;
        slip.yc = oy;
        slip.r = r;
        return true;
    }
    // A line whose end lies below the ground goes on to it as the program
    // extends slip lines.
    slip.circle = false;
    std::vector<double> xs, ys;
    for (const CDPoint& p : face->StretchedLine(c.GetActiveShape(kTerrain, cl))) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    slip.line = slicekernel::MakeProfile(xs, ys);
    return !slip.line.Empty();
}

bool BuildSlip(const CConditionList& cl, const CCase& c, slicekernel::Slip& slip)
{
    return BuildSlipOfFace(cl, c, static_cast<const CSpSlideFace*>(c.GetActiveShape(kSlideFace, cl)), slip);
}

// The strength methods of the face's segments over the strata's strength;
// each slice's method and whether the case's back-calculated values were
// taken go to the list's slices.
static void ApplySegmentStrength(const CConditionList& cl, const CSpSlideFace* face, const CCase& c,
    std::vector<slicekernel::SliceData>& slices, std::vector<CSlice>& out)
{
    if (!face)
        return;
    // The two vectors are paired by index, so out must already have the size of slices. The
    // strength goes into the workspace data, which MakeSliceArray copies into the list's slices
    // only afterwards.
    for (size_t i = 0; i < slices.size(); ++i) {
        slicekernel::SliceData& d = slices[i];
        // The method is taken at the middle of the slice, so a slice that spans two segments gets
        // one method for its whole base.
        const int type = face->StrengthTypeAt((d.xl + d.xr) / 2);
        out[i].m_nStrengthType = type;
        double cc = kBlank, phi = kBlank;
        if (type == 0 || type == 1) {
            cc = c.m_revC;
            phi = c.m_revPhi;
        } else if (type == 4 || type == 5) {
            // Methods 4 and 5 map to the designated sets 1 and 2.
            cc = cl.GetDesignatedC(type - 3);
            phi = cl.GetDesignatedPhi(type - 3);
        } else if (type == 3) {
            // Method 3 keeps the stratum's friction and drops the cohesion only. As cc and phi
            // stay blank, the check below skips the rest and leaves the method at 3.
            d.c = 0;
        }
        // A method whose values are not given leaves the stratum's strength,
        // and the slice says so: the reports name the strength it takes.
        if (!isvalids(cc) || !isvalids(phi)) {
            if (type != 3)
                out[i].m_nStrengthType = 2;
            continue;
        }
        // Method 1 ignores the value of cc but still needs it to be given. With a cohesion of 10
        // and a friction angle of 20 degrees, method 0 sets c = 10 and tanPhi = 0.364, while
        // method 1 sets c = 0 with the same tanPhi.
        d.c = type == 1 ? 0.0 : cc;
        d.tanPhi = TanDeg(phi);
        out[i].m_bGyaku = type == 0 || type == 1 ? 1 : 0;
    }
}

// Copies the values the formulas read from the case, the slip and the workspace. The section is
// held by address, so it must outlive the context. The deterrent forces are not set here;
// MakeArbitForces adds them to the finished context.
CalcContext MakeContext(
    const CCase& c, const slicekernel::Section& s, const slicekernel::Slip& slip, const slicekernel::Workspace& ws)
{
    CalcContext ctx;
    ctx.kh = c.m_Kh;
    ctx.circle = slip.circle;
    ctx.xc = slip.xc;
    ctx.yc = slip.yc;
    ctx.r = slip.r;
    ctx.direction = ws.direction;
    ctx.nu0 = CCase::GetNU0() != 0;
    ctx.prInDenominator = c.GetIsBunbo() != 0;
    ctx.gammaW = s.gammaW;
    for (int i = 0; i < 2; ++i) {
        ctx.crackX[i] = c.m_crackX[size_t(i)];
        // A blank depth becomes 0, which GetCrackCoordinates reads as no crack.
        ctx.crackDepth[i] = isvalids(c.m_crackDepth[size_t(i)]) ? c.m_crackDepth[size_t(i)] : 0.0;
    }
    ctx.crackZw = c.GetCrackZw();
    ctx.crackGammaT = c.m_shinGammaT;
    ctx.crackGammaSat = c.m_shinGammaSat;
    ctx.crackPhi = c.m_shinPhiE;
    ctx.slipType = c.m_nSlipType;
    ctx.crackTheta = c.m_shinTheta[c.m_nSlipType == 0 ? 0 : 1];
    ctx.xo = c.m_xo;
    ctx.yo = c.m_yo;
    ctx.xEntry = ws.xEntry;
    ctx.xExit = ws.xExit;
    ctx.section = &s;
    return ctx;
}

void CSliceList::SetTansui(const std::vector<double>* levels)
{
    // A null pointer returns to the case's own levels, while an empty vector replaces them with
    // none, which makes the ponding formulas end in kCalcNoPonding. The change takes effect at the
    // next slicing.
    m_hasTansui = levels != nullptr;
    m_tansui = levels ? *levels : std::vector<double>();
}

int CSliceList::SetSliceArray(const CConditionList& cl, const CCase& c, const void*, const void*, const void*)
{
    // Slicing the case's own face passes the minimum distance on for merging; SetSliceArrayFace
    // passes 0 instead, so the same face can be divided differently by the two.
    return MakeSliceArray(cl, c, static_cast<const CSpSlideFace*>(c.GetActiveShape(kSlideFace, cl)), m_regMinimumDist);
}

int CSliceList::SetSliceArrayFace(const CConditionList& cl, const CCase& c, const CSpSlideFace& face)
{
    return MakeSliceArray(cl, c, &face, 0.0);
}

int CSliceList::MakeSliceArray(const CConditionList& cl, const CCase& c, const CSpSlideFace* face, double mergeDistance)
{
    // Results of the previous run are cleared before the first return, so a failed or skipped run
    // leaves an empty list and not old slices with a new status.
    m_slices.clear();
    m_layers = SliceLayers();
    m_arbitST.Init();
    m_arbit.clear();
    m_ctx.arbit = nullptr;
    m_ctx.arbitCount = 0;
    m_crack = CrackTerms();
    m_SN = m_SQ = kNoFs;
    m_ra[0] = m_ra[1] = RaCrack();
    m_raZone[0] = m_raZone[1] = m_raZone[2] = RaZone();
    m_da = m_La = 0;
    if (c.m_bInputScreen)
        return kCalcSkip;
    // The ponding levels are replaced in a copy, because the case is shared with the caller and
    // must not change.
    CCase work = c;
    if (m_hasTansui)
        work.m_tansuiLevels = m_tansui;
    int status = BuildSection(cl, work, m_section);
    if (status != kCalcOk)
        return status;
    if (!BuildSlipOfFace(cl, work, face, m_slip))
        return kCalcNoSlip;
    // These two formulas work on a circle only, so a polyline slip is turned away before any
    // slices are cut.
    if ((c.m_nCalcType == CCase::kFelleniusRa || c.m_nCalcType == CCase::kBishop) && !m_slip.circle)
        return kCalcNeedsArc;
    status = slicekernel::MakeSlices(m_section, m_slip, MaxSliceWidth(), mergeDistance, m_ws);
    if (status == slicekernel::kNoGround)
        return kCalcNoTerrain;
    if (status == slicekernel::kNoCrossing)
        return kCalcNoCrossing;
    if (status == slicekernel::kBelowBottom)
        return kCalcBelowBottom;
    if (status != slicekernel::kSlicesOk)
        return kCalcTooNarrow;
    // The list gets its size first, because ApplySegmentStrength writes the method of each slice
    // into the element of the same index.
    m_slices.resize(m_ws.slices.size());
    ApplySegmentStrength(cl, face, work, m_ws.slices, m_slices);
    m_ctx = MakeContext(work, m_section, m_slip, m_ws);
    m_layers.section = &m_section;
    // The same layer-to-property choice as in BuildSection, so the names belong to the soils whose
    // weights the section holds. The terrain can't be null here: BuildSection has already found it
    // for the same case.
    for (const int prop : SliceListLayerProps(cl, *work.GetActiveShape(kTerrain, cl), m_section.bounds.size())) {
        m_layers.tisoName.push_back(cl.GetStratumProp(prop)->m_name);
        m_layers.tishituName.push_back(cl.GetStratumProp(prop)->m_geology);
    }
    std::vector<CShape*> borings;
    c.GetShapeActiveList(kBoring, cl, borings);
    for (size_t i = 0; i < m_slices.size(); ++i) {
        CSlice& s = m_slices[i];
        // Copied after the segment strengths were applied, so the slice carries the cohesion and
        // friction the calculation takes.
        s.m_d = m_ws.slices[i];
        s.m_layers = &m_layers;
        s.m_nArc = m_slip.circle ? 1 : 0;
        s.m_arcR = m_slip.circle ? m_slip.r : 0;
        // The first boring standing in the slice; the last slice holds its
        // right edge too.
        const bool last = i + 1 == m_slices.size();
        for (const CShape* b : borings) {
            const auto* boring = dynamic_cast<const CSpBoring*>(b);
            // The left edge belongs to the slice and the right one to its neighbour: with slices 0
            // to 5 and 5 to 10, a boring at 5 stands in the second, and one at 10 is held by the
            // last.
            if (boring && boring->m_x >= s.GetLeftX()
                && (boring->m_x < s.GetRightX() || (last && boring->m_x == s.GetRightX()))) {
                s.m_boringName = boring->GetName();
                break;
            }
        }
    }
    // Has to follow MakeContext: the forces are hung into m_ctx, and assigning a new context
    // afterwards would lose them. It also looks up positions in m_slices, which need their extents
    // by now.
    CalcArbitrary(cl, c);
    // The crack block decides the sections before any calculation.
    if (c.m_nCalcType == CCase::kJanbu || c.m_nCalcType == CCase::kShinJanbu)
        m_crack = CCalcJanbu::Terms(c.m_nCalcType == CCase::kShinJanbu, m_ws.slices.data(), m_ws.slices.size(), m_ctx);
    return kCalcOk;
}

bool CSliceList::GetCF(int i, double* c, double* phi) const
{
    // When there is no such slice the outputs stay untouched. Either pointer may be null if only
    // one value is wanted.
    const CSlice* s = GetSlicePtr(i);
    if (!s)
        return false;
    if (c)
        *c = s->GetC();
    // φ comes back from its tangent: rounded to 1e-9° it is the angle as
    // entered, so equal strengths compare equal.
    if (phi)
        *phi = std::round(s->GetPhi() * 1e9) / 1e9;
    return true;
}

// Copies member by member and then redirects the inner pointers. A new member must be added here
// too, and one that points into the list must also be redirected below, or the copy would read the
// other list and dangle once that is gone.
void CSliceList::CopyFrom(const CSliceList& o)
{
    if (this == &o)
        return;
    m_section = o.m_section;
    m_slip = o.m_slip;
    m_ws = o.m_ws;
    m_ctx = o.m_ctx;
    m_f0 = o.m_f0;
    m_da = o.m_da;
    m_La = o.m_La;
    m_crack = o.m_crack;
    m_SN = o.m_SN;
    m_SQ = o.m_SQ;
    for (size_t i = 0; i < 2; ++i)
        m_ra[i] = o.m_ra[i];
    for (size_t i = 0; i < 3; ++i)
        m_raZone[i] = o.m_raZone[i];
    m_arbitST = o.m_arbitST;
    m_arbit = o.m_arbit;
    m_slices = o.m_slices;
    m_layers = o.m_layers;
    m_tansui = o.m_tansui;
    m_hasTansui = o.m_hasTansui;
    // Everything that pointed into the other list points into this one.
    m_layers.section = &m_section;
    for (CSlice& s : m_slices)
        s.m_layers = &m_layers;
    m_ctx.section = &m_section;
    // The forces were copied into storage of this list's own, so the address is taken again from
    // there.
    m_ctx.arbit = m_arbit.empty() ? nullptr : m_arbit.data();
    m_ctx.arbitCount = m_arbit.size();
}

void CSliceList::CalcArbitrary(const CConditionList& cl, const CCase& c)
{
    m_arbitST.Init();
    if (!m_slices.empty())
        for (int i : c.GetActiveKaju()) {
            // The records are made from the active loads anew. With no slices there is nothing to
            // place a force on, and both the records and the forces end up empty.
            const auto* load = static_cast<const CSpOverLoad*>(cl.GetShape(kOverLoad, i));
            if (!load || !load->IsArbit() || !load->IsValidSettings())
                continue;
            m_arbitST.Add(ArbitRecord(*load));
        }
    MakeArbitForces();
}

void CSliceList::MakeArbitForces()
{
    // Forces outside the slip are left out, so m_arbit can be shorter than m_arbitST and the two
    // must not be matched by index. The link to a slice is the slice number.
    m_arbit.clear();
    for (int i = 0; i < m_arbitST.GetSize(); ++i) {
        const CArbitST& f = m_arbitST.GetAt(i);
        if (f.IsOutOfRange())
            continue; // outside the slip it holds nothing
        ArbitForce a;
        a.slice = f.m_nSlice;
        for (size_t state = 0; state < 2; ++state) {
            a.addS[state] = f.m_addS[state];
            a.decT[state] = f.m_decT[state];
        }
        m_arbit.push_back(a);
    }
    // The context points into the vector's storage, so each change to m_arbit has to end with
    // these two lines. For an empty vector the count of 0 is what tells readers to stop.
    m_ctx.arbit = m_arbit.data();
    m_ctx.arbitCount = m_arbit.size();
}

// Drops the slices whose flag is false and renumbers the deterrent forces to match. A vector of
// the wrong length changes nothing. The entry and exit of the slip stay as they were, so a section
// can be left without slices.
void CSliceList::KeepSlices(const std::vector<bool>& keep)
{
    if (keep.size() != m_slices.size())
        return;
    // Maps old slice numbers to new ones, -1 for a dropped slice: keeping the first and third of
    // three gives 0, -1, 1.
    std::vector<int> moved(keep.size(), -1);
    size_t kept = 0;
    for (size_t i = 0; i < m_slices.size(); ++i) {
        if (!keep[i])
            continue;
        moved[i] = int(kept);
        // Moving in place works because kept never runs ahead of i, so no slice is overwritten
        // before it has been read.
        m_slices[kept] = m_slices[i];
        if (m_ws.slices.size() == m_slices.size())
            m_ws.slices[kept] = m_ws.slices[i];
        ++kept;
    }
    // The workspace is cut first, since the test compares it with the list's length before the
    // list shrinks.
    if (m_ws.slices.size() == m_slices.size())
        m_ws.slices.resize(kept);
    m_slices.resize(kept);
    CArbitSTArray forces;
    for (int i = 0; i < m_arbitST.GetSize(); ++i) {
        CArbitST f = m_arbitST.GetAt(i);
        if (!f.IsOutOfRange()) {
            f.m_nSlice = f.m_nSlice >= 0 && size_t(f.m_nSlice) < moved.size() ? moved[size_t(f.m_nSlice)] : -1;
            // KukanOfSlice reads the shortened list, so it takes the new number and must run after
            // the resize. For -1 it returns -1, and the force is then marked as out of range.
            f.m_nKukan = KukanOfSlice(f.m_nSlice);
            if (f.m_nSlice < 0)
                f.m_nStatus = CArbitST::kOutOfRange;
        }
        forces.Add(f);
    }
    m_arbitST = forces;
    MakeArbitForces();
}

int CSliceList::KukanOfSlice(int slice) const
{
    if (slice < 0)
        return -1;
    int first, last;
    CDPoint a, b;
    bool isArc;
    CArc arc;
    // A section without slices makes GetKukanInfo return false and is passed over. If no section
    // holds the slice the result is -1.
    for (int k = 0; k < GetKukanSize(); ++k)
        if (GetKukanInfo(k, first, last, a, b, isArc, arc) && slice >= first && slice <= last)
            return k;
    return -1;
}

CArbitST CSliceList::ArbitRecord(const CSpOverLoad& load) const
{
    CArbitST f;
    f.m_name = load.GetName();
    f.m_bHead = load.m_bArbitHead;
    // A force given at the head has no position of its own, so its x is blank; ArbitSlice finds
    // the slice from the flag.
    f.m_x = load.m_bArbitHead ? kBlank : load.m_x1;
    f.m_bNormal = load.m_bNormal;
    f.m_bSeismic = load.m_bSeismic;
    f.m_bResist = load.m_bAddResist;
    f.m_bSlide = load.m_bAddSlide;
    for (size_t state = 0; state < 2; ++state) {
        // State 0 is the normal and 1 the seismic one. Values entered for a state in which the
        // load does not act are not taken over.
        if (!(state ? load.m_bSeismic : load.m_bNormal))
            continue;
        if (load.m_bAddResist)
            f.m_addS[state] = load.m_arbitS[state];
        if (load.m_bAddSlide)
            f.m_decT[state] = load.m_arbitT[state];
    }
    f.m_nSlice = ArbitSlice(load);
    if (f.m_nSlice < 0)
        f.m_nStatus = CArbitST::kOutOfRange;
    else
        f.m_nKukan = KukanOfSlice(f.m_nSlice);
    return f;
}

void CSliceList::CalcKaju(const CConditionList& cl, const CCase& c)
{
    PutKaju(cl, c.GetActiveKajuExclusionArbit(cl), c.m_Kh);
}

void CSliceList::CalcKaju2(const CConditionList& cl, const CCase& c, int, const std::vector<int>* selection)
{
    std::vector<CShape*> shapes;
    c.GetCustomActiveLoadList(cl, shapes, 0, selection);
    std::vector<int> loads;
    // The chosen shapes are turned back into indices by walking the full load list, so the loads
    // are summed in that list's order, whatever the order of the selection.
    for (int i = 0; i < cl.GetShapeSize(kOverLoad); ++i)
        if (std::find(shapes.begin(), shapes.end(), cl.GetShape(kOverLoad, i)) != shapes.end())
            loads.push_back(i);
    PutKaju(cl, loads, c.m_Kh);
}

double CSliceList::GetTotalKajuQ(bool seismic) const
{
    // Reads what CalcKaju or CalcKaju2 stored last; on freshly cut slices the sum is 0.
    return SumOver(m_slices, [&](const CSlice& s) { return s.m_kaju[seismic ? 1 : 0].QvN; });
}

void CSliceList::PutKaju(const CConditionList& cl, const std::vector<int>& loads, double seismicKh)
{
    for (CSlice& s : m_slices) {
        const bool last = &s == &m_slices.back();
        for (int state = 0; state < 2; ++state) {
            RESULTKAJU& sum = s.m_kaju[state];
            // Each run starts from zero, so repeated calls replace the surcharge and do not pile
            // it up.
            sum.Init();
            for (int k : loads) {
                const auto* load = static_cast<const CSpOverLoad*>(cl.GetShape(kOverLoad, k));
                if (!load || !(state == 1 ? load->m_bSeismic : load->m_bNormal))
                    continue;
                // A fresh record for each load keeps components of the previous load from leaking
                // into this one.
                sKaju rec;
                // The seismic coefficient counts in the seismic state only, and a blank one counts
                // as 0.
                const double kh = state == 1 && isvalids(seismicKh) ? seismicKh : 0.0;
                bool on = load->CalcQ(IsRightUpper(), s.GetLeftX(), s.GetRightX(), s.GetWidth(), s.m_d.alpha, rec, kh);
                // A concentrated load at the far end of the mass bears on
                // the last slice, as the calculation takes it.
                if (!on && last && load->IsSyutyu())
                    on = load->CalcQ(IsRightUpper(), s.GetRightX() - kEndLoadReach, s.GetRightX() + kEndLoadReach,
                        s.GetWidth(), s.m_d.alpha, rec, kh);
                if (on)
                    sum.Plus(rec);
            }
        }
    }
}

bool CSliceList::IsKajuExist(int kind) const
{
    // Any kind other than 0 means the seismic state. The count is tested and not the sums, so
    // loads that cancel out still exist.
    const size_t state = kind == 0 ? 0 : 1;
    return std::any_of(
        m_slices.begin(), m_slices.end(), [state](const CSlice& s) { return s.m_kaju[state].count > 0; });
}

int CSliceList::ArbitSlice(const CSpOverLoad& load) const
{
    if (m_slices.empty())
        return -1;
    if (load.m_bArbitHead)
        return IsRightUpper() ? GetSize() - 1 : 0; // the head is the upper end of the mass
    const double x = load.m_x1;
    // Written as a negated range test so that NaN is turned away together with positions outside
    // the mass.
    if (!(x >= m_slices.front().m_d.xl && x <= m_slices.back().m_d.xr))
        return -1;
    // Assumes slices running from left to right. With slices 0 to 5 and 5 to 10, x = 5 gives index
    // 1; x = 10 passes through the loop and gets the last slice below.
    for (int i = 0; i < GetSize(); ++i)
        if (x < m_slices[size_t(i)].m_d.xr)
            return i;
    return GetSize() - 1;
}

// This is no mere query: it slices the list anew, so earlier slices and results are gone
// afterwards.
int CSliceList::CheckFsCalculatable(const CConditionList& cl, const CCase& c) { return SetSliceArray(cl, c); }

bool CSliceList::GetInfoSameSlideStrength(SCF& out, int& kind) const
{
    if (m_slices.empty())
        return false;
    const CSlice& first = m_slices.front();
    // The tolerance is relative for large values and 1e-9 for values up to 1: a cohesion of 50 may
    // differ by 5e-8. Every slice is compared with the first, so small differences can't add up
    // along the list.
    auto same = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a)); };
    for (const CSlice& s : m_slices)
        if (s.m_nStrengthType != first.m_nStrengthType || !same(s.m_d.c, first.m_d.c)
            || !same(s.m_d.tanPhi, first.m_d.tanPhi))
            return false;
    out.m_c = first.m_d.c;
    out.m_phi = std::atan(first.m_d.tanPhi) * 180.0 / std::numbers::pi;
    kind = first.m_nStrengthType;
    return true;
}

double CSliceList::Sum(double SliceForce::*field, bool seismic) const
{
    return SumOver(m_slices, [&](const CSlice& s) { return s.Force(seismic).*field; });
}

double CSliceList::GetTotalL() const
{
    return SumOver(m_slices, [](const CSlice& s) { return s.m_d.l; });
}

double CSliceList::GetTotalA() const
{
    // Areas reach down to the chord of each base; the segment between chord and arc is not
    // included.
    return SumOver(m_slices, [](const CSlice& s) { return s.GetArea(); });
}

double CSliceList::GetTotalW() const
{
    return SumOver(m_slices, [](const CSlice& s) { return s.m_d.W + s.m_d.Q; });
}

double CSliceList::GetTotalWidth() const
{
    return SumOver(m_slices, [](const CSlice& s) { return s.m_d.b; });
}

double CSliceList::GetTotalWwater() const
{
    double t = 0;
    // Adds up the parts under the water line, so a section without water gives 0. GetParts leaves
    // the arc segment out, and so does this sum.
    for (const CSlice& s : m_slices)
        for (const SlicePart& p : s.GetParts())
            if (!p.moist)
                t += m_section.gammaW * p.area;
    return t;
}

int CSliceList::GetSliceDetailCount() const
{
    int n = 0;
    for (const CSlice& s : m_slices)
        n += s.GetTisoCount();
    return n;
}

double CSliceList::GetTotalHight() const
{
    double l, t, r, b;
    GetRect(l, t, r, b);
    // The highest ground less the lowest base of the whole mass, which need not lie in the same
    // slice. With one slice from 20 down to 15 and another from 10 down to 4 this is 16, while
    // GetH(1) gives 6.
    return m_slices.empty() ? 0.0 : t - b;
}

double CSliceList::GetH(int hmax) const
{
    if (m_slices.empty())
        return kNoFs;
    double mx = 0, area = 0, width = 0;
    for (const CSlice& s : m_slices) {
        mx = std::max({mx, s.GetDepthLeft(), s.GetDepthRight()});
        area += s.GetArea();
        width += s.m_d.b;
    }
    // The mean is weighted by width: areas 20 and 10 on widths of 5 each give 30 / 10 = 3.
    return hmax ? mx : (width > 0 ? area / width : 0.0);
}

void CSliceList::GetRect(double& l, double& t, double& r, double& b) const
{
    l = t = r = b = kNoFs;
    if (m_slices.empty())
        return;
    // The left and right limits come from the end slices alone, which relies on the slices being
    // in ascending x.
    l = m_slices.front().m_d.xl;
    r = m_slices.back().m_d.xr;
    t = -1e300;
    b = 1e300;
    for (const CSlice& s : m_slices) {
        t = std::max({t, s.m_d.groundL, s.m_d.groundR});
        b = std::min({b, s.m_d.baseL, s.m_d.baseR});
    }
}

void CSliceList::GetCrackCoordinates(double x[2], double y[2]) const
{
    for (int i = 0; i < 2; ++i) {
        x[i] = y[i] = kNoFs;
        if (m_ctx.crackDepth[i] > 0 && !m_section.bounds.empty()) {
            x[i] = m_ctx.crackX[i];
            // The crack is placed on the section's first boundary at its x. Without a depth both
            // coordinates keep kNoFs.
            y[i] = m_section.bounds[0].At(x[i]);
        }
    }
}

namespace {

double SlipY(const slicekernel::Slip& slip, double x)
{
    if (!slip.circle)
        return slip.line.At(x);
    const double dx = x - slip.xc;
    // The lower half of the circle. With the centre at (0, 10) and r = 5, x = 3 gives 10 - 4 = 6.
    // The max with 0 catches an x that rounding puts just outside the circle, where the root would
    // be NaN.
    return slip.yc - std::sqrt(std::max(0.0, slip.r * slip.r - dx * dx));
}

} // namespace

// Returns the x of the section limits in ascending order: entry, inner vertices of a polyline
// slip, exit. A circle has no inner ones. For vertices at 10, 20 and 30 between 0 and 40 and a
// crack at 25, a positive direction gives 0, 10, 20, 25, 40 and a negative one 0, 25, 30, 40.
std::vector<double> CSliceList::SectionBreaks() const
{
    const slicekernel::Slip& slip = m_slip;
    const slicekernel::Workspace& ws = m_ws;
    std::vector<double> b {ws.xEntry};
    if (!slip.circle)
        for (double x : slip.line.x)
            if (x > ws.xEntry && x < ws.xExit)
                b.push_back(x);
    b.push_back(ws.xExit);
    if (m_crack.exists) {
        // The block from the crack to the head is one section.
        const double xc = m_ctx.crackX[0];
        const double lo = ws.direction > 0 ? xc : ws.xEntry;
        const double hi = ws.direction > 0 ? ws.xExit : xc;
        std::erase_if(b, [&](double x) { return x > lo && x < hi; });
        // Inserted at its sorted place, because GetKukanInfo takes neighbouring entries as the
        // left and right end of a section.
        b.insert(std::upper_bound(b.begin(), b.end(), xc), xc);
    }
    return b;
}

double CSliceList::GetKukanRa(int i) const
{
    int first, last;
    CDPoint a, b;
    bool isArc;
    CArc arc;
    if (!GetKukanInfo(i, first, last, a, b, isArc, arc) || !isArc)
        return kNoFs;
    const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    // The first record lying between the section's ends decides. Testing a against 0 guards the
    // division, and a section without a match gives kNoFs.
    for (const RaCrack& k : m_ra)
        if (k.r > 0 && k.a != 0 && k.x >= x0 && k.x <= x1)
            return k.r / k.a;
    return kNoFs;
}

// One less than the number of limits. Sections without slices are counted as well, so callers have
// to check what GetKukanInfo returns for each index.
int CSliceList::GetKukanSize() const { return m_slices.empty() ? 0 : int(SectionBreaks().size()) - 1; }

bool CSliceList::IsGroupHead(int i) const
{
    int first, last;
    CDPoint a, b;
    bool isArc;
    CArc arc;
    for (int k = 0; k < GetKukanSize(); ++k)
        if (GetKukanInfo(k, first, last, a, b, isArc, arc) && first == i)
            return true;
    return false;
}

// Finds the slices whose middle lies in section i and the ends of the section on the slip. For an
// index out of range nothing is written; for a section without slices first and last are -1 and
// the other outputs stay as they were.
bool CSliceList::GetKukanInfo(int i, int& first, int& last, CDPoint& start, CDPoint& end, bool& isArc, CArc& arc) const
{
    if (i < 0 || i >= GetKukanSize())
        return false;
    const std::vector<double> b = SectionBreaks();
    const double x0 = b[size_t(i)], x1 = b[size_t(i) + 1];
    first = -1;
    last = -1;
    // A slice whose middle lies on a break belongs to one section only: to
    // the one away from the head, as the crack block leaves it out.
    const bool lowerHolds = m_ws.direction > 0;
    const bool firstSection = i == 0, lastSection = i + 2 == int(b.size());
    for (int j = 0; j < GetSize(); ++j) {
        const double mid = (m_slices[size_t(j)].GetLeftX() + m_slices[size_t(j)].GetRightX()) / 2;
        // With a break at 25, a slice from 24 to 26 goes to the section on the left for a positive
        // direction and to the one on the right otherwise. The outermost limits are closed on both
        // sides, so a middle exactly at the entry or exit is not lost.
        const bool in = lowerHolds ? (mid > x0 || (firstSection && mid >= x0)) && mid <= x1
                                   : mid >= x0 && (mid < x1 || (lastSection && mid <= x1));
        if (in) {
            if (first < 0)
                first = j;
            last = j;
        }
    }
    if (first < 0)
        return false;
    start = CDPoint(x0, SlipY(m_slip, x0));
    end = CDPoint(x1, SlipY(m_slip, x1));
    isArc = m_slip.circle;
    // Reset first, so that a polyline section does not hand back the arc of an earlier call.
    arc = CArc();
    if (isArc) {
        arc.center = CDPoint(m_slip.xc, m_slip.yc);
        arc.r = m_slip.r;
        arc.start = start;
        arc.end = end;
    }
    return true;
}

} // namespace arn
