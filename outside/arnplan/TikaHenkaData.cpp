// CTikaHenkaData record (layout 1): int32 layout, int32 mode; pFs normal,
// seismic; parallel min, max, pitch, results; wedge min, max, pitch, x1,
// y1, x2, y2, int32 continuation, results; the case.
#include "outside/arnplan/TikaHenkaData.h"

#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/Shape.h"
#include "outside/arnplan/PlanWork.h"

#include <algorithm>
#include <cmath>

namespace arn {

namespace {

// The elevations the section is drawn between: up to its highest ground
// point and, when it has stratum lines, down to their lowest point (a
// section of one stratum has no bottom).
void SectionRange(CPlanWork& w, double& low, double& high)
{
    // Without terrain or stratum lines the limit on that side stays at 1e300 in size, so it
    // rejects no real level.
    low = -1e300;
    high = 1e300;
    if (const CShape* t = w.Active(kTerrain)) {
        high = -1e300;
        for (int i = 0; i < t->GetSize(); ++i)
            if (isvalids(t->GetAt(i)->y))
                high = std::max(high, t->GetAt(i)->y);
    }
    for (int k = 0; k < w.List().GetShapeSize(kStratumLine); ++k) {
        const CShape* s = w.List().GetShape(kStratumLine, k);
        for (int i = 0; i < s->GetSize(); ++i)
            if (isvalids(s->GetAt(i)->y))
                low = low == -1e300 ? s->GetAt(i)->y : std::min(low, s->GetAt(i)->y);
    }
}

} // namespace

// Empties the results of both modes; the settings and the stored case stay.
void CTikaHenkaData::ClearResult()
{
    m_parallel.m_results.RemoveAll();
    m_wedge.m_results.RemoveAll();
}

// Builds the water level for offset h into out. Mode 0 lifts each point by h and keeps the order;
// otherwise the points are rebuilt around the wedge line, sorted by x. False means the wedge
// cannot be placed, and out is then empty.
bool CTikaHenkaData::MakeWaterLevel(const CShape& water, double h, std::vector<std::pair<double, double>>& out) const
{
    out.clear();
    if (m_nMode == 0) {
        for (int i = 0; i < water.GetSize(); ++i)
            out.emplace_back(water.GetAt(i)->x, water.GetAt(i)->y + h);
        return true;
    }
    const Wedge& w = m_wedge;
    double at1 = 0, at2 = 0;
    // Equal x1 and x2 would divide by zero in the slope, and the water must have a height at both
    // points to be shifted to meet the line.
    if (!isvalids(w.m_x1) || !isvalids(w.m_y1) || !isvalids(w.m_x2) || !isvalids(w.m_y2) || w.m_x1 == w.m_x2
        || !water.GetYAt(w.m_x1, at1) || !water.GetYAt(w.m_x2, at2))
        return false;
    // The wedge line runs from (x1, y1 + h) to the fixed (x2, y2); beyond
    // each point the level follows its own shape, moved to meet the line.
    const double top = w.m_y1 + h;
    const double slope = (w.m_y2 - top) / (w.m_x2 - w.m_x1);
    // The sign makes t grow from point 1 towards point 2 whichever lies left: with x1 = 10 and x2
    // = 0, x = 4 gives t = 6, inside the span of 10.
    const double side = w.m_x2 > w.m_x1 ? 1.0 : -1.0;
    auto level = [&](double x, double own) {
        const double t = (x - w.m_x1) * side;
        // With (0, 10), (20, 6) and h = 2, top is 12 and the slope -0.3, so x = 10 gets 9.
        if (t >= 0 && t <= std::abs(w.m_x2 - w.m_x1))
            return top + slope * (x - w.m_x1);
        if (t > 0)
            return own + (w.m_y2 - at2);
        // Before point 1, continuation 1 prolongs the straight line; otherwise the water's own
        // shape is shifted by top - at1.
        return w.m_nCont == 1 ? top + slope * (x - w.m_x1) : own + (top - at1);
    };
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < water.GetSize(); ++i)
        pts.emplace_back(water.GetAt(i)->x, water.GetAt(i)->y);
    // The wedge ends become points themselves, since the level bends there even where the water
    // has no point.
    pts.emplace_back(w.m_x1, at1);
    pts.emplace_back(w.m_x2, at2);
    std::stable_sort(pts.begin(), pts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Of points with the same x only the first is kept, so a wedge end falling on a water point is
    // not doubled.
    for (const auto& [x, y] : pts)
        if (out.empty() || std::abs(out.back().first - x) > 1e-9)
            out.emplace_back(x, level(x, y));
    return true;
}

void CTikaHenkaData::Keisan(const CConditionList& cl, const CCase& c)
{
    m_case = c;
    CPlanStepArray& results = GetResults();
    results.RemoveAll();
    CPlanWork work(cl, c);
    CShape* water = work.Active(kWaterLevel);
    // Each step starts from this untouched copy, as water is overwritten below; otherwise offsets
    // 1 and 2 would add up to 3.
    std::unique_ptr<CShape> original = water ? water->Clone() : nullptr;
    double low = 0, high = 0;
    SectionRange(work, low, high);
    const double min = m_nMode == 1 ? m_wedge.m_min : m_parallel.m_min;
    const double max = m_nMode == 1 ? m_wedge.m_max : m_parallel.m_max;
    const double pitch = m_nMode == 1 ? m_wedge.m_pitch : m_parallel.m_pitch;
    for (double h : PlanSteps(min, max, pitch)) {
        // The step is added before the checks, so a level that cannot be computed still keeps its
        // row with its h.
        CPlanStep* step = results.AddNew();
        step->m_h = h;
        std::vector<std::pair<double, double>> pts;
        if (!original || !MakeWaterLevel(*original, h, pts))
            continue;
        // One point outside the section drops the whole step; the 1e-9 lets a level lying exactly
        // on a limit pass despite rounding.
        const bool inside = std::all_of(
            pts.begin(), pts.end(), [&](const auto& p) { return p.second >= low - 1e-9 && p.second <= high + 1e-9; });
        if (!inside)
            continue;
        water->RemoveAll();
        for (const auto& [x, y] : pts)
            water->Add(x, y);
        work.Compute(*step, m_pFs);
    }
}

// Loading also ends here, so a new field left out of this list would be lost on reading as well.
void CTikaHenkaData::Copy(const CTikaHenkaData& o)
{
    if (this == &o)
        return;
    m_nMode = o.m_nMode;
    m_pFs = o.m_pFs;
    m_parallel.m_min = o.m_parallel.m_min;
    m_parallel.m_max = o.m_parallel.m_max;
    m_parallel.m_pitch = o.m_parallel.m_pitch;
    m_parallel.m_results.Copy(o.m_parallel.m_results);
    m_wedge.m_min = o.m_wedge.m_min;
    m_wedge.m_max = o.m_wedge.m_max;
    m_wedge.m_pitch = o.m_wedge.m_pitch;
    m_wedge.m_x1 = o.m_wedge.m_x1;
    m_wedge.m_y1 = o.m_wedge.m_y1;
    m_wedge.m_x2 = o.m_wedge.m_x2;
    m_wedge.m_y2 = o.m_wedge.m_y2;
    m_wedge.m_nCont = o.m_wedge.m_nCont;
    m_wedge.m_results.Copy(o.m_wedge.m_results);
    m_case = o.m_case;
}

// The stored case is not compared: equal settings and results are enough.
bool CTikaHenkaData::operator==(const CTikaHenkaData& o) const
{
    const Parallel &p = m_parallel, &q = o.m_parallel;
    const Wedge &w = m_wedge, &v = o.m_wedge;
    return m_nMode == o.m_nMode && m_pFs == o.m_pFs && p.m_min == q.m_min && p.m_max == q.m_max
        && p.m_pitch == q.m_pitch && p.m_results == q.m_results && w.m_min == v.m_min && w.m_max == v.m_max
        && w.m_pitch == v.m_pitch && w.m_x1 == v.m_x1 && w.m_y1 == v.m_y1 && w.m_x2 == v.m_x2 && w.m_y2 == v.m_y2
        && w.m_nCont == v.m_nCont && w.m_results == v.m_results;
}

void CTikaHenkaData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(m_nMode) << m_pFs[0] << m_pFs[1];
        ar << m_parallel.m_min << m_parallel.m_max << m_parallel.m_pitch;
        m_parallel.m_results.Serialize(ar);
        ar << m_wedge.m_min << m_wedge.m_max << m_wedge.m_pitch << m_wedge.m_x1 << m_wedge.m_y1 << m_wedge.m_x2
           << m_wedge.m_y2 << int32_t(m_wedge.m_nCont);
        m_wedge.m_results.Serialize(ar);
        m_case.Serialize(ar);
        return;
    }
    LoadLayout(ar, 1);
    // Reading goes into a temporary, so an exception on a broken record leaves this object as it
    // was.
    CTikaHenkaData t;
    int32_t mode = 0, cont = 0;
    ar >> mode >> t.m_pFs[0] >> t.m_pFs[1];
    ar >> t.m_parallel.m_min >> t.m_parallel.m_max >> t.m_parallel.m_pitch;
    t.m_parallel.m_results.Serialize(ar);
    ar >> t.m_wedge.m_min >> t.m_wedge.m_max >> t.m_wedge.m_pitch >> t.m_wedge.m_x1 >> t.m_wedge.m_y1 >> t.m_wedge.m_x2
        >> t.m_wedge.m_y2 >> cont;
    t.m_wedge.m_results.Serialize(ar);
    t.m_case.Serialize(ar);
    // Any stored value but 1 becomes 0, so a mode of 5 reads as the parallel one.
    t.m_nMode = mode == 1 ? 1 : 0;
    t.m_wedge.m_nCont = cont == 1 ? 1 : 0;
    Copy(t);
}

} // namespace arn
