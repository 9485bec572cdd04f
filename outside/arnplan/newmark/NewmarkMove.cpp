/*
 * Turns one slip circle into the yield states of Newmark's sliding calculation, at rest and after
 * movement. Prepare must run first: it copies the case, solves the circle at rest with the peak
 * strength, puts the residual strength into the copy when asked, and saves the rest positions of
 * terrain, strata, water and loads. Yield then picks a rest state or has MovedSlices turn the copy
 * from those saved positions and cut it again, keeping the last cut for nearby movements. Each
 * solved state goes through YieldOf, which sums the mass about the centre Prepare stored.
 */
#include "outside/arnplan/newmark/NewmarkMove.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arnplan/PlanWork.h"

#include <algorithm>
#include <cmath>

namespace arn {

namespace {

// The points of a shape as pairs.
std::vector<std::array<double, 2>> NewmarkMovePoints(const CShape& s)
{
    std::vector<std::array<double, 2>> v;
    for (int i = 0; i < s.GetSize(); ++i)
        v.push_back({s.GetAt(i)->x, s.GetAt(i)->y});
    return v;
}

// y of a polyline at x; the end values beyond its ends.
double NewmarkMoveGroundAt(const std::vector<std::array<double, 2>>& line, double x)
{
    if (line.empty())
        return -9e32;
    if (x <= line.front()[0])
        return line.front()[1];
    // Needs x not to decrease along the line. The first point at or beyond x ends the search, so a
    // vertical step gives the y of its first point. Between (0, 0) and (10, 5), x = 4 gives 0 + 5
    // · 4 / 10 = 2.
    for (size_t i = 1; i < line.size(); ++i)
        if (x <= line[i][0]) {
            const double dx = line[i][0] - line[i - 1][0];
            return dx > 0 ? line[i - 1][1] + (line[i][1] - line[i - 1][1]) * (x - line[i - 1][0]) / dx : line[i][1];
        }
    return line.back()[1];
}

} // namespace

CNewmarkTempData::CNewmarkTempData() = default;
// Defined here, where CNewmarkMove is complete; the header only forward-declares it ahead of the
// unique_ptr member.
CNewmarkTempData::~CNewmarkTempData() = default;

bool CNewmarkTempData::Make(const CSliceList& list, double xc, double yc, double r, double g)
{
    m_W = m_xg = m_yg = m_MDK = m_I1 = m_I3 = m_rg = 0;
    m_R = r;
    double wx = 0, wy = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CSlice& s = *list.GetSlicePtr(i);
        const double w = s.GetWeight();
        const double x = (s.GetLeftX() + s.GetRightX()) / 2;
        const double y = (s.GetLeftBottomY() + s.GetRightBottomY() + s.GetPointLeft(0).y + s.GetPointRight(0).y) / 4;
        m_W += w;
        wx += w * x;
        wy += w * y;
        // A horizontal force on the slice has the arm yc − y about the centre, so a slice below
        // the centre adds a positive moment.
        m_MDK += w * (yc - y);
        // The slice counts as a point mass at its middle; its inertia about its own centre is left
        // out.
        m_I1 += w / g * ((x - xc) * (x - xc) + (y - yc) * (y - yc));
    }
    // Written as negations so that a NaN weight fails too. On false the sums above stay filled,
    // but the mass centre and m_I3 stay 0.
    if (!(m_W > 0) || !(g > 0))
        return false;
    // Weights 100 and 300 at x = 1 and x = 3 give (100 + 900) / 400 = 2.5.
    m_xg = wx / m_W;
    m_yg = wy / m_W;
    m_rg = std::hypot(m_xg - xc, m_yg - yc);
    m_I3 = m_W / g * m_rg * m_rg;
    return true;
}

CNewmarkMove::CNewmarkMove() = default;
// The unique_ptr to CPlanWork needs the complete type here.
CNewmarkMove::~CNewmarkMove() = default;

NewmarkYield CNewmarkMove::YieldOf(const CSliceList& list, double ky) const
{
    CNewmarkTempData mass;
    NewmarkYield y;
    y.ky = ky;
    // Reads m_xc, m_yc, m_r, m_g and m_o, so Prepare sets these before its first call. A mass
    // without weight or inertia becomes a state that holds, not an error.
    if (!mass.Make(list, m_xc, m_yc, m_r, m_g) || !(mass.m_I1 > 0)) {
        y.ky = kNoYield;
        y.gain = m_g;
        return y;
    }
    y.mdk = mass.m_MDK;
    y.mrk = ky * mass.m_MDK;
    // The block keeps its mass; the turning mass its moment of inertia.
    y.j = m_o.rotational ? mass.m_I1 : mass.m_W / m_g;
    // Acceleration per unit of seismic coefficient: angular for the turning mass, plain g for the
    // block. A coefficient 0.1 above yield moves the block at about 0.98 m/s².
    y.gain = m_o.rotational ? mass.m_MDK / mass.m_I1 : m_g;
    return y;
}

bool CNewmarkMove::AtRest(
    CPlanWork& work, CSliceList& list, double& ky, double& fs, double& depth, CNewmarkTempData& mass, CString& message)
{
    CCalcDriver d;
    if (!d.CreateCalc(work.Case())) {
        message = CString(u"計算式が正しくありません。");
        return false;
    }
    d.SetDataPtr(&work.Case(), &work.List());
    if (list.SetSliceArray(work.List(), work.Case()) != kCalcOk || !list.m_slip.circle || list.GetSize() == 0) {
        message = CString(u"円弧すべり面のスライスが作れません。");
        return false;
    }
    ky = d.KeisanKhReverse(list);
    if (!isvalids(ky)) {
        message = CString(u"降伏震度が求められません。");
        return false;
    }
    double fsq = -9e32;
    d.KeisanFs(fs, fsq);
    depth = 0;
    for (int i = 0; i < list.GetSize(); ++i)
        depth = std::max({depth, list.GetSlicePtr(i)->GetDepthLeft(), list.GetSlicePtr(i)->GetDepthRight()});
    // The Gal value is in cm/s²: 980.665 becomes 9.80665 m/s².
    if (!mass.Make(list, list.m_slip.xc, list.m_slip.yc, list.m_slip.r, CCase::GetGalUnit() / 100.0)) {
        message = CString(u"すべり土塊の重量がありません。");
        return false;
    }
    return true;
}

bool CNewmarkMove::CheckResidual(const CConditionList& cl, const Options& o, CString& message)
{
    if (!o.residual)
        return true;
    // The size test comes first and stops the loop, so a short list is never indexed. Entries
    // beyond the strata are ignored.
    bool all = int(o.resStrength.size()) >= cl.GetStratumPropSize();
    for (int i = 0; all && i < cl.GetStratumPropSize(); ++i)
        all = isvalids(o.resStrength[size_t(i)][0]) && isvalids(o.resStrength[size_t(i)][1])
            && o.resStrength[size_t(i)][0] >= 0 && o.resStrength[size_t(i)][1] >= 0 && o.resStrength[size_t(i)][1] < 90;
    if (!all) {
        message = CString(u"地層の残留強度 C、φ をすべて入力してください。");
        return false;
    }
    return true;
}

bool CNewmarkMove::Prepare(const CConditionList& cl, const CCase& c, const Options& o, CString& message)
{
    m_o = o;
    m_g = CCase::GetGalUnit() / 100.0;
    // Forgets the cut of an earlier Prepare, which belongs to another mass.
    m_cutAt = -1;
    if (!CheckResidual(cl, o, message))
        return false;
    m_moved = std::make_unique<CPlanWork>(cl, c);
    CSliceList list;
    double ky = 0;
    // Must run before the residual strength overwrites the copy, since m_fs, m_mass and m_rest[0]
    // describe the peak state.
    if (!AtRest(*m_moved, list, ky, m_fs, m_depth, m_mass, message))
        return false;
    m_xc = list.m_slip.xc;
    m_yc = list.m_slip.yc;
    m_r = list.m_slip.r;
    m_direction = list.m_ws.direction;
    CCalcDriver d;
    d.CreateCalc(m_moved->Case());
    m_rest[0] = YieldOf(list, ky);
    m_rest[1] = m_rest[0];
    if (o.residual) {
        // From here on the copy holds with the residual strength.
        for (int i = 0; i < m_moved->List().GetStratumPropSize(); ++i) {
            CStratumProp* p = m_moved->List().GetStratumProp(i);
            p->m_c = o.resStrength[size_t(i)][0];
            p->m_phi = o.resStrength[size_t(i)][1];
        }
        const double kyRes
            = list.SetSliceArray(m_moved->List(), m_moved->Case()) == kCalcOk ? d.KeisanKhReverse(list) : -9e32;
        // A residual coefficient that can't be found doesn't fail Prepare; the state then holds
        // with kNoYield.
        m_rest[1] = YieldOf(list, isvalids(kyRes) ? kyRes : kNoYield);
    }
    // MovedSlices starts each turn from these rest positions, never from the last turned ones, so
    // rounding doesn't build up and movements may come in any order.
    m_restPoints.clear();
    m_ground.clear();
    m_restWater.clear();
    m_restLoads.clear();
    if (const CShape* w = m_moved->Active(kWaterLevel))
        m_restWater = NewmarkMovePoints(*w);
    // Null loads are left out here; MovedSlices skips them the same way, which keeps its running
    // index on the right entry.
    for (int i : m_moved->Case().GetActiveKaju())
        if (const auto* load = static_cast<const CSpOverLoad*>(m_moved->List().GetShape(kOverLoad, i)))
            m_restLoads.emplace_back(NewmarkMovePoints(*load), std::array<double, 2> {load->m_x1, load->m_x2});
    if (const CShape* t = m_moved->Active(kTerrain)) {
        m_ground = NewmarkMovePoints(*t);
        m_restPoints.push_back(m_ground);
        // Stratum i is stored at index i + 1, after the terrain. A null stratum still takes an
        // empty entry so that the later ones keep their index.
        if (const auto* polys = static_cast<const CSpTopograph*>(t)->GetPolyArray())
            for (int i = 0; i < polys->GetSize(); ++i)
                m_restPoints.push_back(
                    polys->GetAt(i) ? NewmarkMovePoints(*polys->GetAt(i)) : std::vector<std::array<double, 2>>());
    }
    return true;
}

bool CNewmarkMove::MovedSlices(double rot, CSliceList& list)
{
    auto* t = m_moved ? static_cast<CSpTopograph*>(m_moved->Active(kTerrain)) : nullptr;
    if (!t || m_restPoints.empty())
        return false;
    // The mass slides towards -x when the ground rises to the right: a
    // clockwise turn about the centre.
    const double a = -m_direction * rot, ca = std::cos(a), sa = std::sin(a);
    // With direction 1, rot = 0.01 and a radius of 20, the lowest point of the circle moves by 20
    // · sin(−0.01), about 0.2 towards −x.
    auto turnPoint = [&](double x, double y) {
        const double dx = x - m_xc, dy = y - m_yc;
        return std::array<double, 2> {m_xc + ca * dx - sa * dy, m_yc + sa * dx + ca * dy};
    };
    auto turn = [&](CShape& s, const std::vector<std::array<double, 2>>& from) {
        for (int i = 0; i < s.GetSize() && i < int(from.size()); ++i) {
            const auto p = turnPoint(from[size_t(i)][0], from[size_t(i)][1]);
            s.GetAt(i)->x = p[0];
            s.GetAt(i)->y = p[1];
        }
    };
    turn(*t, m_restPoints[0]);
    if (auto* polys = t->GetPolyArray())
        for (int i = 0; i < polys->GetSize() && size_t(i) + 1 < m_restPoints.size(); ++i)
            if (polys->GetAt(i))
                turn(*polys->GetAt(i), m_restPoints[size_t(i) + 1]);
    // The water in the mass and the loads on it move with it. A load (and a
    // deterrent force, which acts on the slice under its x) stands on the
    // ground at its x; its direction stays. Rotation keeps every point's
    // distance from the centre, so nothing outside the circle comes into
    // the mass.
    if (CShape* w = m_moved->Active(kWaterLevel))
        turn(*w, m_restWater);
    size_t n = 0;
    for (int i : m_moved->Case().GetActiveKaju()) {
        auto* load = static_cast<CSpOverLoad*>(m_moved->List().GetShape(kOverLoad, i));
        if (!load || n >= m_restLoads.size())
            continue;
        const auto& [outline, rest] = m_restLoads[n++];
        turn(*load, outline);
        const auto [x1, x2] = rest;
        if (!isvalids(x1))
            continue;
        // Only the turned x is kept. The height comes from the ground at rest, because the terrain
        // in the copy has already been turned.
        load->m_x1 = turnPoint(x1, NewmarkMoveGroundAt(m_ground, x1))[0];
        if (load->IsBunpu() && isvalids(x2))
            load->m_x2 = turnPoint(x2, NewmarkMoveGroundAt(m_ground, x2))[0];
    }
    if (list.SetSliceArray(m_moved->List(), m_moved->Case()) != kCalcOk)
        return false;
    // The flags are indexed by the kernel's slices but applied to the list's, so both must be
    // equal in number.
    if (m_o.removeUplift && list.m_slices.size() == list.m_ws.slices.size()) {
        // A slice whose base lies above the ground it left rests on that
        // ground, not on the circle.
        std::vector<bool> keep(list.m_slices.size());
        for (size_t i = 0; i < keep.size(); ++i) {
            const slicekernel::SliceData& s = list.m_ws.slices[i];
            // Bases at 2.0 and 2.4 have their middle at 2.2; over original ground at 2.0 the slice
            // is dropped.
            keep[i] = (s.baseL + s.baseR) / 2 <= NewmarkMoveGroundAt(m_ground, (s.xl + s.xr) / 2) + 1e-6;
        }
        list.KeepSlices(keep);
    }
    return list.GetSize() > 0;
}

NewmarkYield CNewmarkMove::Yield(double movement, bool moved)
{
    const NewmarkYield& rest = m_rest[moved && m_o.residual ? 1 : 0];
    // The mass is cut again each time it has moved 5 mm more at the circle.
    const double atCircle = m_o.rotational ? movement * m_r : movement;
    // Below 5 mm the mass counts as uncut, though a moved mass already has the residual state when
    // that is asked for.
    if (!moved || !m_o.reCut || atCircle < 0.005)
        return rest;
    // After a cut at 12 mm, 15 mm reuses it and 18 mm cuts again. The difference is absolute, so a
    // smaller movement can also force a new cut.
    if (m_cutAt >= 0 && std::abs(atCircle - m_cutAt) < 0.005)
        return m_cut;
    m_cutAt = atCircle;
    CSliceList list;
    if (!MovedSlices(m_o.rotational ? movement : movement / m_r, list)) {
        // A mass that can't be cut keeps its moments at rest but no longer yields. m_cutAt is
        // already set, so nearby movements get this answer without another try.
        m_cut = rest;
        m_cut.ky = kNoYield;
        return m_cut;
    }
    CCalcDriver d;
    d.CreateCalc(m_moved->Case());
    d.SetDataPtr(&m_moved->Case(), &m_moved->List());
    const double ky = d.KeisanKhReverse(list);
    m_cut = YieldOf(list, isvalids(ky) ? ky : kNoYield);
    return m_cut;
}

} // namespace arn
