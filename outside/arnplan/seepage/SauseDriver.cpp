// CSauseDriver record (layout 1): int32 type, flow unit, set selector,
// face setting, fix left, fix right, seismic switch, selected step; four
// int32 print flags; double longest step; rain name; int32 n and n partial
// meshes; int32 n and n × (x, y) added points; int32 n and n impermeable
// faces; int32 n and n non-outflow faces; the strata's and the drainage
// layers' seepage values (record arrays); the output times and their
// results (record arrays); the steady state and its stability; the case.
#include "outside/arnplan/seepage/SauseDriver.h"

#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arnplan/PlanRecord.h"
#include "outside/arnplan/PlanWork.h"
#include "outside/arnplan/seepage/SauseMesh.h"
#include "outside/arnplan/seepage/SauseSolver.h"

#include <algorithm>
#include <cmath>

namespace arn {

namespace {

// cm/s to m/h, mm/h to m/h.
constexpr double kPermeability = 36.0;
// Rain of 20 mm/h enters the solver as 0.02 m/h.
constexpr double kRain = 1e-3;

// A flow volume of an interval in the flow unit: a mean rate per minute,
// hour or day, or (another unit) the volume since the start.
double InUnit(int unit, double volume, double hours, double total)
{
    // A volume of 3 over 2 hours gives 0.025 per minute, 1.5 per hour or 36 per day. An interval
    // of no length gives 0 for a rate, while the running total doesn't depend on it.
    switch (unit) {
    case 1:
        return hours > 0 ? volume / hours / 60 : 0;
    case 2:
        return hours > 0 ? volume / hours : 0;
    case 3:
        return hours > 0 ? volume / hours * 24 : 0;
    default:
        return total;
    }
}

// The phreatic line: in every column the height where the pressure head
// rising from the bottom first turns negative.
std::vector<CDPoint> PhreaticLine(const CSauseMesh& mesh, const std::vector<double>& psi)
{
    std::vector<CDPoint> line;
    for (int i = 0; i < mesh.Columns(); ++i) {
        int j = 0;
        const double x = mesh.ColumnX(i);
        // A column dry at its lowest node puts the line on the bottom, so every column adds
        // exactly one point.
        if (psi[size_t(mesh.NodeAt(i, 0))] < 0) {
            line.emplace_back(x, mesh.Node(mesh.NodeAt(i, 0)).y);
            continue;
        }
        // Stops below the first negative node; a wet zone higher up, cut off by a dry one, doesn't
        // raise the line.
        while (j + 1 < mesh.Rows() && psi[size_t(mesh.NodeAt(i, j + 1))] >= 0)
            ++j;
        const CDPoint& a = mesh.Node(mesh.NodeAt(i, j));
        // The whole column is wet, so the line runs along its top.
        if (j + 1 == mesh.Rows()) {
            line.emplace_back(x, a.y);
            continue;
        }
        const CDPoint& b = mesh.Node(mesh.NodeAt(i, j + 1));
        const double pa = psi[size_t(mesh.NodeAt(i, j))], pb = psi[size_t(mesh.NodeAt(i, j + 1))];
        // Here pa ≥ 0 and pb < 0, so the divisor is positive. Heads 0.3 and −0.2 at heights 4 and
        // 4.5 give 4 + 0.5 · 0.3 / 0.5 = 4.3.
        line.emplace_back(x, a.y + (b.y - a.y) * pa / (pa - pb));
    }
    return line;
}

double LevelAt(const CShape& water, double x)
{
    double y = 0;
    if (water.GetYAt(x, y))
        return y;
    // Beyond its ends the level goes on flat at the nearer end's height. The line may be drawn in
    // either direction, hence the swap. It must have at least one point, which Keisan checks
    // before calling.
    const CDPoint* first = water.GetAt(0);
    const CDPoint* last = water.GetAt(water.GetSize() - 1);
    if (first->x > last->x)
        std::swap(first, last);
    return x <= first->x ? first->y : last->y;
}

} // namespace

CSauseProp& CSauseDriver::MakeSoil(int i)
{
    // Grows the array to reach i, then gives slot i an object if it has none. An existing soil is
    // returned with its values kept.
    if (i >= m_soils.GetSize())
        m_soils.SetSize(i + 1);
    if (!m_soils.GetAt(i))
        m_soils.SetAtNew(i);
    return *m_soils.GetAt(i);
}

// The type decides which result counts, so switching m_nType can change the answer without
// anything being cleared.
bool CSauseDriver::IsResult() const { return m_nType == 1 ? m_steady.IsResult() : m_results.GetSize() > 0; }

void CSauseDriver::ClearResult()
{
    // The rows themselves stay, because Keisan reads their times and rain straight after this
    // call.
    for (int i = 0; i < m_steps.GetSize(); ++i)
        if (CSauseRainData* s = m_steps.GetAt(i))
            s->ClearResult();
    m_results.RemoveAll();
    m_steady = CSauseRainData();
    m_steadyResult = CSauseResultSuii();
}

// Checks the input, builds mesh and solver from a working copy of the case, then solves either the
// steady state or each output time in turn. Every solved pressure field gives a phreatic line, and
// that line gives a safety factor. Results reach the members only after the last step has
// succeeded.
bool CSauseDriver::Keisan(const CConditionList& cl, const CCase& c, CString& message, CArcSetRadius* arcSet)
{
    ClearResult();
    const bool steady = m_nType == 1;
    // The one way out on errors: no results stay behind, the reason is in message, and the
    // returned false can be passed straight on.
    auto fail = [&](const CString& why) {
        ClearResult();
        message = why;
        return false;
    };

    // The rainfall: times from 0 upwards, intensities not negative.
    if (!steady && m_steps.GetSize() == 0)
        return fail(CString(u"降雨データがありません。"));
    double before = 0;
    for (int k = 0; k < m_steps.GetSize(); ++k) {
        const CSauseRainData* s = m_steps.GetAt(k);
        if (!s)
            return fail(CString(u"降雨データに空の行があります。"));
        // The negated comparisons here and below also reject NaN.
        if (!(s->m_time >= 0))
            return fail(CString(u"降雨データの時刻に負の値があります。"));
        // Times must rise strictly, because each row's rain lasts from the previous time to its
        // own. The first row may stand at 0.
        if (k > 0 && !(s->m_time > before))
            return fail(CString(u"降雨データの時刻は増加する順にしてください。"));
        if (!(s->m_rain >= 0))
            return fail(CString(u"降雨データの降雨強度に負の値があります。"));
        before = s->m_time;
    }
    if (!(m_dtMax > 0))
        return fail(CString(u"時間刻みは正の値にしてください。"));

    // The stability step rewrites the water level, so it works on this copy and leaves the
    // caller's case alone.
    CPlanWork work(cl, c);
    const auto* terrain = static_cast<const CSpTopograph*>(work.Active(kTerrain));
    const COwnArray<CSpStratum>* polys = terrain ? terrain->GetPolyArray() : nullptr;
    if (!polys || polys->GetSize() == 0)
        return fail(CString(u"地層が認識されていません。地層を認識してから計算してください。"));
    CShape* water = work.Active(kWaterLevel);
    if (!water || water->GetSize() == 0)
        return fail(CString(u"初期水位がありません。"));
    if (steady && !m_bFixLeft && !m_bFixRight)
        return fail(CString(u"定常流解析には左端か右端の水位固定が必要です。"));

    // Materials: the strata's by stratum index, then the drainage layers.
    const int nProps = std::max(cl.GetStratumPropSize(), 1);
    // Strata take the first nProps slots and drainage layer j takes nProps + j: with 3 strata and
    // 2 layers the second layer is slot 4. The material function of the mesh returns these same
    // indices.
    std::vector<CSauseSolver::Material> mats(size_t(nProps + m_drains.GetSize()));
    std::vector<int> polyProp(size_t(polys->GetSize()));
    // Start values far above a real pitch; one still there after the loop means no stratum set it,
    // and 1 is used.
    double pitchX = 1e9, pitchY = 1e9;
    for (int k = 0; k < polys->GetSize(); ++k) {
        const CSpStratum* poly = polys->GetAt(k);
        // A polygon without a property index uses its own position, capped at the last property.
        // Polygons with the same index share one material.
        int p = poly->GetPropIndex() >= 0 ? poly->GetPropIndex() : k;
        p = std::min(p, nProps - 1);
        polyProp[size_t(k)] = p;
        const CStratumProp* sp = cl.GetStratumProp(p);
        const CString name = sp ? sp->m_name : poly->GetName();
        const CSauseProp* soil = GetSoil(p);
        const CString why = soil ? soil->Check() : CString(u"透水係数 kx がありません。");
        if (!why.IsEmpty())
            return fail(CString(u"地層「") + name + CString(u"」: ") + why);
        mats[size_t(p)] = {soil, soil->m_kx * kPermeability, soil->m_ky * kPermeability, soil->m_ss};
        // The finest pitch set by a stratum rules the whole mesh; zero or less means not set.
        if (soil->m_meshX > 0)
            pitchX = std::min(pitchX, soil->m_meshX);
        if (soil->m_meshY > 0)
            pitchY = std::min(pitchY, soil->m_meshY);
    }
    CSauseMesh::Input in;
    for (int j = 0; j < m_drains.GetSize(); ++j) {
        const CSauseProp* d = m_drains.GetAt(j);
        // The slot of an unused layer stays without a prop, and the material function skips it by
        // that sign.
        if (!d || !d->m_bUse)
            continue;
        const CString why = d->Check();
        if (!why.IsEmpty())
            return fail(CString(u"排水層「") + d->m_name + CString(u"」: ") + why);
        mats[size_t(nProps + j)] = {d, d->m_kx * kPermeability, d->m_ky * kPermeability, d->m_ss};
        in.refine.push_back({d->m_xs, d->m_xe, d->m_meshX, d->m_meshY});
    }
    if (pitchX > 1e8)
        pitchX = 1;
    if (pitchY > 1e8)
        pitchY = 1;

    // The mesh between the ground surface and the bottom of the strata.
    for (int i = 0; i < terrain->GetSize(); ++i)
        in.surface.push_back(*terrain->GetAt(i));
    // Puts the surface in order from left to right, whichever way the terrain was drawn.
    std::sort(in.surface.begin(), in.surface.end(), [](const CDPoint& a, const CDPoint& b) { return a.x < b.x; });
    in.bottom = 1e300;
    for (int k = 0; k < polys->GetSize(); ++k)
        for (int i = 0; i < polys->GetAt(k)->GetSize(); ++i)
            in.bottom = std::min(in.bottom, polys->GetAt(k)->GetAt(i)->y);
    in.pitchX = pitchX;
    in.pitchY = pitchY;
    for (const CSausePartMesh& m : m_partMesh)
        in.refine.push_back({m.m_xs, m.m_xe, m.m_pitchX, m.m_pitchY});
    // An added point only contributes its x, as a mesh column; its height isn't used.
    for (const CDPoint& p : m_addPoints)
        in.columns.push_back(p.x);
    // Drainage layers are tried before the strata, so a layer in use replaces the soil it crosses.
    // A point in neither gives −1.
    in.material = [&](const CDPoint& p) {
        for (int j = 0; j < m_drains.GetSize(); ++j)
            if (m_drains.GetAt(j) && m_drains.GetAt(j)->InBand(p) && mats[size_t(nProps + j)].prop)
                return nProps + j;
        for (int k = 0; k < polys->GetSize(); ++k)
            if (polys->GetAt(k)->ContainsPoint(p))
                return polyProp[size_t(k)];
        return -1;
    };
    CSauseMesh mesh;
    if (!mesh.Build(in, message))
        return fail(message);

    // Boundaries and the hydrostatic start under the initial water level.
    CSauseSolver solver(mesh, mats);
    // The second limit is a hundred-thousandth of the longest step: 0.5 gives 0.000005.
    solver.SetStepLimits(m_dtMax, m_dtMax * 1e-5);
    const int top = mesh.Rows() - 1;
    for (int i = 0; i < mesh.Columns(); ++i) {
        // Each surface node stands for half the gap on both sides, and an end node for half its
        // single gap. Columns at 0, 1 and 3 get 0.5, 1.5 and 1, which add up to the full width of
        // 3.
        const double xl = mesh.ColumnX(std::max(i - 1, 0)), xr = mesh.ColumnX(std::min(i + 1, mesh.Columns() - 1));
        const int node = mesh.NodeAt(i, top);
        CSauseSolver::Surface kind = CSauseSolver::kSeepage;
        // The face lists count only with this setting; otherwise the whole surface is a seepage
        // face. A node on both lists is impermeable.
        if (m_nFaceSetting == 1) {
            // At x = 500 the tolerance is 0.001 + 0.0005 = 0.0015.
            const double tol = 1e-3 + 1e-6 * std::abs(mesh.ColumnX(i));
            auto on = [&](const std::vector<CSauseBoundItem>& faces) {
                return std::any_of(
                    faces.begin(), faces.end(), [&](const auto& f) { return f.IsOn(mesh.Node(node), tol); });
            };
            if (on(m_impermeable))
                kind = CSauseSolver::kImpermeable;
            else if (on(m_noOutflow))
                kind = CSauseSolver::kNoOutflow;
        }
        solver.SetSurface(node, kind, (xr - xl) / 2);
    }
    const CDPoint* wl = water->GetAt(0);
    const CDPoint* wr = water->GetAt(water->GetSize() - 1);
    // After this wl is the left end, so that the left and right switches act on the right sides.
    if (wl->x > wr->x)
        std::swap(wl, wr);
    auto fixColumn = [&](const CDPoint& end) {
        // Takes the column nearest the end of the water level; on a tie the left one stays.
        int best = 0;
        for (int i = 1; i < mesh.Columns(); ++i)
            if (std::abs(mesh.ColumnX(i) - end.x) < std::abs(mesh.ColumnX(best) - end.x))
                best = i;
        // Only nodes at or below the level get the fixed head; those above it in the same column
        // stay free. The small margin keeps a node exactly on the level despite rounding.
        for (int j = 0; j < mesh.Rows(); ++j)
            if (mesh.Node(mesh.NodeAt(best, j)).y <= end.y + 1e-9)
                solver.SetFixedHead(mesh.NodeAt(best, j), end.y);
    };
    if (m_bFixLeft)
        fixColumn(*wl);
    if (m_bFixRight)
        fixColumn(*wr);
    std::vector<double> psi(size_t(mesh.GetNodeCount()));
    // Under a level of 8 a node at 5 starts with a head of 3 and one at 10 with −2, so the soil
    // above the water starts in suction.
    for (int n = 0; n < mesh.GetNodeCount(); ++n)
        psi[size_t(n)] = LevelAt(*water, mesh.Node(n).x) - mesh.Node(n).y;
    solver.SetPressure(std::move(psi));

    // The stability under a phreatic line.
    const int state = m_bQuake ? 1 : 0;
    // Replaces the water level of the working copy by the line. The fixed heads and the start
    // pressures must have been taken from it before the first call, since RemoveAll discards the
    // initial level wl and wr point into.
    auto stability = [&](const std::vector<CDPoint>& line, CSauseResultSuii& r) {
        water->RemoveAll();
        for (const CDPoint& p : line)
            water->Add(p.x, p.y);
        if (work.Case().IsRepeatCaseSetting() && arcSet) {
            arcSet->SetDataPtr(&work.Case(), &work.List());
            const std::unique_ptr<CRepMesh> result = arcSet->Calculate();
            // The working copy ends with this calculation while arcSet belongs to the caller, so
            // its pointers are cleared at once.
            arcSet->SetDataPtr(nullptr, nullptr);
            const CRepMeshPoint* best = nullptr;
            for (int i = 0; result && i < result->GetSize(); ++i) {
                const CRepMeshPoint* p = result->GetAt(i);
                // Only circles with status 0 and a valid factor in the checked state compete, and
                // the least one is kept. If none qualifies, m_nStatus becomes 1.
                if (p->status == 0 && isvalids(p->fs[state]) && (!best || p->fs[state] < best->fs[state]))
                    best = p;
            }
            r.m_nStatus = best ? 0 : 1;
            if (best) {
                r.m_accept = *best;
                r.m_fs = {best->fs[0], best->fs[1]};
            }
            return;
        }
        // Without a repeat setting, or without an arcSet to search with, the case is computed once
        // as it stands.
        CPlanStep step;
        r.m_nStatus = work.Compute(step, work.Case().m_PFs);
        r.m_fs = step.m_Fs;
    };

    if (steady) {
        // The steady state takes the first row's rain alone and may have no rows at all, which
        // means no rain.
        const double rain = m_steps.GetSize() ? m_steps.GetAt(0)->m_rain * kRain : 0.0;
        CSauseSolver::Flow flow;
        if (!solver.Steady(rain, flow, message))
            return fail(message);
        CSauseRainData s;
        s.m_rain = rain / kRain;
        s.m_psi = solver.GetPressure();
        s.m_level = PhreaticLine(mesh, s.m_psi);
        // An interval of 1 makes the flow an hourly rate, so the unit only scales it by 1/60, 1 or
        // 24.
        s.m_inflow = InUnit(m_nFlowUnit, flow.inflow, 1, flow.inflow);
        s.m_outflow = InUnit(m_nFlowUnit, flow.outflow, 1, flow.outflow);
        CSauseResultSuii r;
        stability(s.m_level, r);
        m_steady = std::move(s);
        m_steadyResult = std::move(r);
        m_case = c;
        return true;
    }

    // The new states are gathered apart and written back to the rows only once all times are
    // solved.
    std::vector<CSauseRainData> states;
    CSauseResultArray results;
    double t = 0, totalIn = 0, totalOut = 0;
    for (int k = 0; k < m_steps.GetSize(); ++k) {
        CSauseRainData s = *m_steps.GetAt(k);
        // Times 0, 2 and 5 give intervals of 0, 2 and 3 hours. At 0 the solver isn't advanced, so
        // that row records the initial state.
        const double hours = s.m_time - t;
        CSauseSolver::Flow flow;
        if (hours > 0 && !solver.Advance(hours, s.m_rain * kRain, flow, message))
            return fail(message);
        totalIn += flow.inflow;
        totalOut += flow.outflow;
        s.m_inflow = InUnit(m_nFlowUnit, flow.inflow, hours, totalIn);
        s.m_outflow = InUnit(m_nFlowUnit, flow.outflow, hours, totalOut);
        s.m_psi = solver.GetPressure();
        s.m_level = PhreaticLine(mesh, s.m_psi);
        stability(s.m_level, *results.AddNew());
        states.push_back(std::move(s));
        // s has been moved from, so its time is read from the stored element.
        t = states.back().m_time;
    }
    for (int k = 0; k < m_steps.GetSize(); ++k)
        *m_steps.GetAt(k) = std::move(states[size_t(k)]);
    m_results = std::move(results);
    // Nothing else chooses the output time the summary shows: the governing
    // one, of the least safety factor in the state checked.
    m_nSelect = 0;
    for (int k = 1; k < m_results.GetSize(); ++k) {
        const double f = m_results.GetAt(k)->GetFs(state), least = m_results.GetAt(m_nSelect)->GetFs(state);
        // A valid factor replaces an invalid one, and an equal one doesn't replace: 1.3, 1.1, 1.1
        // selects index 1.
        if (isvalids(f) && (!isvalids(least) || f < least))
            m_nSelect = k;
    }
    // Keeps the case these results were computed for.
    m_case = c;
    return true;
}

void CSauseDriver::Copy(const CSauseDriver& o)
{
    if (this == &o)
        return;
    m_nType = o.m_nType;
    m_nFlowUnit = o.m_nFlowUnit;
    m_nSauSet = o.m_nSauSet;
    m_partMesh = o.m_partMesh;
    m_addPoints = o.m_addPoints;
    m_nFaceSetting = o.m_nFaceSetting;
    m_noOutflow = o.m_noOutflow;
    m_impermeable = o.m_impermeable;
    m_rainName = o.m_rainName;
    m_drains.Copy(o.m_drains);
    m_soils.Copy(o.m_soils);
    m_bFixLeft = o.m_bFixLeft;
    m_bFixRight = o.m_bFixRight;
    m_steps.Copy(o.m_steps);
    m_bQuake = o.m_bQuake;
    m_results.Copy(o.m_results);
    m_nSelect = o.m_nSelect;
    m_print = o.m_print;
    m_dtMax = o.m_dtMax;
    m_steady = o.m_steady;
    m_steadyResult = o.m_steadyResult;
    m_case = o.m_case;
    m_pCl = o.m_pCl;
    m_pArcCase = o.m_pArcCase;
}

bool CSauseDriver::operator==(const CSauseDriver& o) const
{
    // Leaves out m_case, m_pCl and m_pArcCase, so drivers that differ only in these compare equal.
    // A new setting belongs here, in Copy and in Serialize.
    return m_nType == o.m_nType && m_nFlowUnit == o.m_nFlowUnit && m_nSauSet == o.m_nSauSet
        && m_partMesh == o.m_partMesh && m_addPoints == o.m_addPoints && m_nFaceSetting == o.m_nFaceSetting
        && m_noOutflow == o.m_noOutflow && m_impermeable == o.m_impermeable && m_rainName == o.m_rainName
        && m_drains == o.m_drains && m_soils == o.m_soils && m_bFixLeft == o.m_bFixLeft && m_bFixRight == o.m_bFixRight
        && m_steps == o.m_steps && m_bQuake == o.m_bQuake && m_results == o.m_results && m_nSelect == o.m_nSelect
        && m_print == o.m_print && m_dtMax == o.m_dtMax && m_steady == o.m_steady && m_steadyResult == o.m_steadyResult;
}

namespace {

template <class T> void SerialItems(CArchive& ar, std::vector<T>& items)
{
    if (ar.IsStoring()) {
        ar << int32_t(items.size());
        for (T& i : items)
            i.Serialize(ar);
        return;
    }
    // Reads into a new vector, so items keeps its old content if the archive throws.
    std::vector<T> r(size_t(LoadCount(ar, 8)));
    for (T& i : r)
        i.Serialize(ar);
    items = std::move(r);
}

} // namespace

void CSauseDriver::Serialize(CArchive& ar)
{
    CSauseDriver t;
    CSauseDriver& d = ar.IsStoring() ? *this : t;
    if (ar.IsStoring())
        StoreLayout(ar, 1);
    else
        LoadLayout(ar, 1);
    // One sequence of calls both writes and reads, so its order is the record's format and can't
    // change under the same layout number.
    SerialInts(ar,
        {&d.m_nType, &d.m_nFlowUnit, &d.m_nSauSet, &d.m_nFaceSetting, &d.m_bFixLeft, &d.m_bFixRight, &d.m_bQuake,
            &d.m_nSelect, &d.m_print[0], &d.m_print[1], &d.m_print[2], &d.m_print[3]});
    SerialDoubles(ar, {&d.m_dtMax});
    SerialText(ar, d.m_rainName);
    SerialItems(ar, d.m_partMesh);
    if (ar.IsStoring()) {
        ar << int32_t(d.m_addPoints.size());
        for (const CDPoint& p : d.m_addPoints)
            ar << p.x << p.y;
    } else {
        // 16 bytes is what one point takes: two doubles.
        d.m_addPoints.resize(size_t(LoadCount(ar, 16)));
        for (CDPoint& p : d.m_addPoints)
            ar >> p.x >> p.y;
    }
    SerialItems(ar, d.m_impermeable);
    SerialItems(ar, d.m_noOutflow);
    d.m_soils.Serialize(ar);
    d.m_drains.Serialize(ar);
    d.m_steps.Serialize(ar);
    d.m_results.Serialize(ar);
    d.m_steady.Serialize(ar);
    d.m_steadyResult.Serialize(ar);
    d.m_case.Serialize(ar);
    if (!ar.IsStoring()) {
        // The two pointers aren't in the record. They are handed to the temporary first, because
        // Copy would otherwise overwrite this driver's own.
        t.m_pCl = m_pCl;
        t.m_pArcCase = m_pArcCase;
        Copy(t);
    }
}

CString CSauseDriver::RainPatternText() const
{
    // A given name wins; without a name and without rows the text is empty.
    if (!m_rainName.IsEmpty() || m_steps.GetSize() == 0)
        return m_rainName;
    double peak = 0, total = 0;
    for (int i = 0; i < m_steps.GetSize(); ++i) {
        const double rain = m_steps.GetAt(i)->m_rain;
        if (!(rain > 0))
            continue;
        // Each row's rain fills the interval ending at its time: 5, 10 and 20 mm/h at 0, 1 and 3
        // hours give a peak of 20 and a total of 10 · 1 + 20 · 2 = 50 mm.
        peak = std::max(peak, rain);
        if (i > 0)
            total += rain * std::max(0.0, m_steps.GetAt(i)->m_time - m_steps.GetAt(i - 1)->m_time);
    }
    CString text;
    text.Format(CString(u"最大 %.1f mm/h、総雨量 %.1f mm"), peak, total);
    return text;
}

} // namespace arn
