// CEarthworkCondition: int32 reference kind; berm width, berm gradient,
// gradient n, slope height, level, width, x, y, min, max, pitch; the steps.
// CFillMaterial: name, kind; γt, γsat, φ, c; int32 toe and head treatment;
// toe angle, head angle (only in the newer owning layouts); toe c, φ, head
// c, φ.
// CHaidoData record (layout 1): int32 layout, int32 mode, pFs normal and
// seismic, four conditions, the case. CMoridoData (layout 2): int32 layout,
// the CHaidoData record, the material. Layout 1 stored no angles.
#include "outside/arnplan/EarthworkData.h"

#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/Record.h"
#include "outside/arnplan/EarthworkShape.h"
#include "outside/arnplan/FillSlip.h"
#include "outside/arnplan/PlanRecord.h"
#include "outside/arnplan/PlanWork.h"

#include <algorithm>
#include <cmath>

namespace arn {

bool CEarthworkCondition::HasBerm(int mode) const
{
    return isvalids(m_bermW) && m_bermW > 0 && (mode == 2 || (isvalids(m_height) && m_height > 0));
}

void CEarthworkCondition::Copy(const CEarthworkCondition& o)
{
    if (this == &o)
        return;
    m_nRef = o.m_nRef;
    m_bermW = o.m_bermW;
    m_bermGrad = o.m_bermGrad;
    m_gradN = o.m_gradN;
    m_height = o.m_height;
    m_level = o.m_level;
    m_width = o.m_width;
    m_x = o.m_x;
    m_y = o.m_y;
    m_min = o.m_min;
    m_max = o.m_max;
    m_pitch = o.m_pitch;
    m_results.Copy(o.m_results);
}

bool CEarthworkCondition::operator==(const CEarthworkCondition& o) const
{
    return m_nRef == o.m_nRef && m_bermW == o.m_bermW && m_bermGrad == o.m_bermGrad && m_gradN == o.m_gradN
        && m_height == o.m_height && m_level == o.m_level && m_width == o.m_width && m_x == o.m_x && m_y == o.m_y
        && m_min == o.m_min && m_max == o.m_max && m_pitch == o.m_pitch && m_results == o.m_results;
}

void CEarthworkCondition::Serialize(CArchive& ar)
{
    SerialInts(ar, {&m_nRef});
    SerialDoubles(
        ar, {&m_bermW, &m_bermGrad, &m_gradN, &m_height, &m_level, &m_width, &m_x, &m_y, &m_min, &m_max, &m_pitch});
    m_results.Serialize(ar);
    if (!ar.IsStoring())
        m_nRef = m_nRef ? 1 : 0;
}

bool CFillMaterial::EndStrength(bool head, double& c, double& phi) const
{
    const double givenC = head ? m_headC : m_toeC, givenPhi = head ? m_headPhi : m_toePhi;
    if (isvalids(givenC))
        c = givenC;
    if (isvalids(givenPhi))
        phi = givenPhi;
    return isvalids(givenC) || isvalids(givenPhi);
}

void CFillMaterial::Serialize(CArchive& ar, bool withAngles)
{
    SerialText(ar, m_name);
    SerialText(ar, m_kind);
    SerialDoubles(ar, {&m_gammaT, &m_gammaSat, &m_phi, &m_c});
    SerialInts(ar, {&m_nToe, &m_nHead});
    if (withAngles)
        SerialDoubles(ar, {&m_toeAngle, &m_headAngle});
    SerialDoubles(ar, {&m_toeC, &m_toePhi, &m_headC, &m_headPhi});
    if (!ar.IsStoring()) {
        m_nToe = std::clamp(m_nToe, 0, 3);
        m_nHead = std::clamp(m_nHead, 0, 1);
    }
}

void CHaidoData::ClearResult()
{
    for (CEarthworkCondition& c : m_cond)
        c.m_results.RemoveAll();
}

void CHaidoData::Copy(const CHaidoData& o)
{
    if (this == &o)
        return;
    m_nMode = o.m_nMode;
    m_pFs = o.m_pFs;
    for (size_t i = 0; i < m_cond.size(); ++i)
        m_cond[i].Copy(o.m_cond[i]);
    m_case = o.m_case;
}

void CHaidoData::Keisan(const CConditionList& cl, const CCase& c) { Run(cl, c, nullptr); }

void CMoridoData::Keisan(const CConditionList& cl, const CCase& c) { Run(cl, c, &m_material); }

namespace {

// Slopes and berms repeat until the ground is met.
constexpr int kEndless = 1000;

} // namespace

void CHaidoData::Run(const CConditionList& cl, const CCase& c, const CFillMaterial* fill)
{
    using slicekernel::Profile;
    m_case = c;
    CEarthworkCondition& cond = GetCondition();
    cond.m_results.RemoveAll();
    // Mode 1 varies the base (crest) width, so the width is always given then.
    const int ref = m_nMode == 1 ? 1 : cond.m_nRef;
    for (double v : PlanSteps(cond.m_min, cond.m_max, cond.m_pitch)) {
        CPlanStep* step = cond.m_results.AddNew();
        double level = cond.m_level, width = cond.m_width, height = cond.m_height, n = cond.m_gradN;
        (m_nMode == 0 ? level : m_nMode == 1 ? width : m_nMode == 2 ? height : n) = v;
        step->m_h = level;
        step->m_width = width;
        step->m_height = height;
        step->m_angle = n;
        CPlanWork work(cl, c);
        const Profile ground = WorkGround(work);
        if (ground.Empty() || !isvalids(level) || !isvalids(n) || n < 0)
            continue;
        const int up = UphillSide(ground);
        const double reach = ground.Right() - ground.Left() + 100;
        const double rise = *std::max_element(ground.y.begin(), ground.y.end())
            - *std::min_element(ground.y.begin(), ground.y.end()) + 100;
        const std::vector<SlopeStep> steps {{n, height, cond.m_bermW, cond.m_bermGrad, kEndless}};
        const std::vector<SlopeStep> plain {{n, -9e32, -9e32, -9e32, 1}};
        // The side the cut runs back into is uphill; the fill's slope faces downhill.
        const int into = fill ? -up : up, sy = fill ? -1 : 1;
        std::vector<std::pair<double, double>> pts;
        double front = -9e32; // where the slope meets the base or the crest
        if (ref == 0) {
            if (!isvalids(cond.m_x) || !isvalids(cond.m_y) || (level - cond.m_y) * sy >= 0)
                continue;
            // From the given shoulder (toe) down (up) to the base (crest),
            // then flat; the other way the slope runs on.
            pts = SteppedSlope(cond.m_x, cond.m_y, -into, -sy, steps, 0, level, reach);
            front = pts[pts.size() - 2].first;
            // Beyond its shoulder a cut slope runs on into the ground; a
            // fill ends at its toe, so its surface begins there and the
            // ground below the toe stays as it is.
            if (!fill) {
                const auto back = SteppedSlope(cond.m_x, cond.m_y, into, sy, plain, rise, -9e32, 0);
                pts.insert(pts.end(), back.begin() + 1, back.end());
            }
        } else {
            double edge = 0;
            // The base begins where the ground, walked from uphill, falls
            // below it; the crest ends where, walked from downhill, the
            // ground rises above it.
            if (!isvalids(width) || width < 0 || !FirstCrossing(ground, fill ? -up : up, fill ? 1 : -1, level, edge))
                continue;
            front = edge + into * width;
            pts = SteppedSlope(front, level, into, sy, steps, rise, -9e32, 0);
            pts.emplace_back(edge - into * reach, level);
        }
        const Profile surface = ProfileFrom(pts);
        double crest = -9e32;
        if (fill && !FillFits(ground, surface, ref == 0 ? cond.m_x : -9e32, up, level, front, crest)) {
            step->m_nStatus = kCalcFillShape;
            continue;
        }
        const Profile after = fill ? FillGround(ground, surface) : CutGround(ground, surface);
        double cut = 0, added = 0;
        EarthVolumes(ground, after, cut, added);
        step->m_cut = fill ? -9e32 : cut;
        step->m_fill = fill ? added : -9e32;
        double left = 0, right = 0;
        const bool changed = ChangedRange(ground, after, left, right);
        // The end of the works the slope runs back to (the shoulder of a
        // cut, the toe of a fill) and the other end.
        const double far = into > 0 ? right : left, near = into > 0 ? left : right;
        if (ref == 0) {
            step->m_x = cond.m_x;
            step->m_y = cond.m_y;
            if (fill)
                step->m_width = crest;
            else if (changed)
                step->m_width = std::abs(front - near);
        } else if (changed) {
            step->m_x = far;
            step->m_y = after.At(far);
        }
        if (fill && added > 0) {
            const CFillSlip through(work);
            SetWorkGround(work, after, fill);
            if (!through.Lead(work, *fill)) {
                step->m_nStatus = kCalcNoCrossing;
                continue;
            }
        } else {
            SetWorkGround(work, after, nullptr);
        }
        work.Compute(*step, m_pFs);
    }
}

int CHaidoData::KeisanBefore(const CConditionList& cl, CPlanStep& before) const
{
    CPlanWork work(cl, m_case);
    return work.Compute(before, m_pFs);
}

bool CHaidoData::operator==(const CHaidoData& o) const
{
    return m_nMode == o.m_nMode && m_pFs == o.m_pFs && m_cond == o.m_cond;
}

void CHaidoData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        SerialInts(ar, {&m_nMode});
        SerialDoubles(ar, {&m_pFs[0], &m_pFs[1]});
        for (CEarthworkCondition& c : m_cond)
            c.Serialize(ar);
        m_case.Serialize(ar);
        return;
    }
    LoadLayout(ar, 1);
    CHaidoData t;
    SerialInts(ar, {&t.m_nMode});
    SerialDoubles(ar, {&t.m_pFs[0], &t.m_pFs[1]});
    for (CEarthworkCondition& c : t.m_cond)
        c.Serialize(ar);
    t.m_case.Serialize(ar);
    t.m_nMode = std::clamp(t.m_nMode, 0, 3);
    Copy(t);
}

bool CMoridoData::GetMattanKyoudo(double& c, double& phi) const { return m_material.EndStrength(false, c, phi); }

bool CMoridoData::GetToubuKyoudo(double& c, double& phi) const { return m_material.EndStrength(true, c, phi); }

void CMoridoData::Copy(const CMoridoData& o)
{
    CHaidoData::Copy(o);
    m_material = o.m_material;
}

bool CMoridoData::operator==(const CMoridoData& o) const
{
    return CHaidoData::operator==(o) && m_material == o.m_material;
}

void CMoridoData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The angles of the fill's toe and head came with this version.
        const int layout = StoreLayoutFor(ar, {1, kCurrentDocVer});
        CHaidoData::Serialize(ar);
        m_material.Serialize(ar, layout >= 2);
        return;
    }
    const int layout = LoadLayout(ar, 2);
    CMoridoData t;
    t.CHaidoData::Serialize(ar);
    t.m_material.Serialize(ar, layout >= 2);
    Copy(t);
}

} // namespace arn
