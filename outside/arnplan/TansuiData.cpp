// CTansui record (layout 2): int32 layout, int32 status; WL, residual WL,
// residual ratio, Fs normal, seismic, Pr normal, seismic, R, D; a byte (1
// present) and the arcs; int32 least-Fs and greatest-Pr positions, normal
// and seismic. Layout 1 ended after D.
// CTansuiData record (layout 1, layout 2 adds the int32 print items at the
// end): int32 layout; int32 mode, quake, residual
// line setting; the two residual-line rates; five table rows (WL, int32 up
// selection, up pitch, int32 down selection, down pitch, residual ratio,
// int32 residual clearing); the base (pFsN, pFsQ, KhU, KhD, back-calculation
// Fs, correction, int32 strata, rising and falling steps); per residual line
// a byte (1 present) and the shape; the case.
#include "outside/arnplan/TansuiData.h"

#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpWaterLevel.h"
#include "outside/arninput/ViewInf.h"
#include "outside/arnplan/PlanStep.h"
#include "outside/arnplan/PlanWork.h"

#include <algorithm>
#include <cmath>

namespace arn {

namespace {

// Bounds the list LevelsBetween fills, counting what the caller already put there, so a tiny pitch
// over a tall range cannot grow the number of computed steps without end.
constexpr int kMaxSteps = 1000;

// The water in the slope at a step: the case's own level, raised to h
// wherever it lies lower, over the terrain's range.
void WaterAt(const CShape* own, const CShape& terrain, double h, CShape& out)
{
    // The new line gets a point at every x where its slope can change: the terrain's points, the
    // own level's points, and the places where the own level passes through h. Between two such
    // points it is straight.
    std::vector<double> xs;
    for (int i = 0; i < terrain.GetSize(); ++i)
        xs.push_back(terrain.GetAt(i)->x);
    for (int i = 0; own && i < own->GetSize(); ++i) {
        xs.push_back(own->GetAt(i)->x);
        if (i > 0) {
            const CDPoint &a = *own->GetAt(i - 1), &b = *own->GetAt(i);
            // A negative product means the two ends lie on opposite sides of h, which also rules
            // out a division by zero below. From (0, 8) to (10, 12) with h = 10 the product is -4
            // and the crossing falls at x = 0 + 2 * 10 / 4 = 5.
            if ((a.y - h) * (b.y - h) < 0)
                xs.push_back(a.x + (h - a.y) * (b.x - a.x) / (b.y - a.y));
        }
    }
    std::sort(xs.begin(), xs.end());
    // The own level is still read after this, through GetYAt, so own and out must be different
    // shapes. Callers that rewrite the active water level pass a clone of it as own.
    out.RemoveAll();
    for (double x : xs) {
        // Terrain and water level often share an x; after the sort such points are neighbours and
        // one of them is enough.
        if (out.GetSize() > 0 && std::abs(out.GetAt(out.GetSize() - 1)->x - x) < 1e-9)
            continue;
        // Where the own level is absent or does not reach this x, the water simply stands at h.
        double y = h;
        double at = 0;
        if (own && own->GetYAt(x, at))
            y = std::max(at, h);
        out.Add(x, y);
    }
}

void LevelsBetween(double from, double to, double pitch, std::vector<double>& out)
{
    // Steps from `from` towards `to` (excluded) at the pitch; none without one.
    if (!isvalids(pitch) || pitch <= 0)
        return;
    const double dir = to > from ? 1.0 : -1.0;
    // The height is taken as a multiple of the pitch from the start, so rounding does not build up
    // over many steps. From 5 to 10 at pitch 2 this gives 7 and 9; from 10 to 5 it gives 8 and 6.
    for (int k = 1; int(out.size()) < kMaxSteps; ++k) {
        const double h = from + dir * k * pitch;
        // The small tolerance keeps a step that lands on the end level, give or take rounding, out
        // of the list, since the callers add that level themselves. From 5 to 10 at pitch 2.5 only
        // 7.5 is added. Equal ends stop here at once.
        if ((to - h) * dir <= pitch * 1e-6)
            break;
        out.push_back(h);
    }
}

} // namespace

CTansui::CTansui(const CTansui& o) { *this = o; }

CTansui& CTansui::operator=(const CTansui& o)
{
    if (this == &o)
        return *this;
    m_WL = o.m_WL;
    m_zanWL = o.m_zanWL;
    m_zanRate = o.m_zanRate;
    m_RD = o.m_RD;
    m_Pr = o.m_Pr;
    m_R = o.m_R;
    m_D = o.m_D;
    m_nStatus = o.m_nStatus;
    // The arcs are held by a shared pointer, so copying the pointer would let both steps share one
    // selection. A new mesh gives the copy arcs of its own.
    m_mesh = o.m_mesh ? std::make_shared<CRepMesh>(*o.m_mesh) : nullptr;
    m_minFs = o.m_minFs;
    m_maxPr = o.m_maxPr;
    return *this;
}

bool CTansui::operator==(const CTansui& o) const
{
    // The meshes are compared by their points and not by pointer, because copies have meshes of
    // their own. Two steps without arcs match; one with and one without do not.
    const bool sameMesh
        = (m_mesh == nullptr) == (o.m_mesh == nullptr) && (!m_mesh || (m_mesh->m_points == o.m_mesh->m_points));
    return m_WL == o.m_WL && m_zanWL == o.m_zanWL && m_zanRate == o.m_zanRate && m_RD == o.m_RD && m_Pr == o.m_Pr
        && m_R == o.m_R && m_D == o.m_D && m_nStatus == o.m_nStatus && sameMesh && m_minFs == o.m_minFs
        && m_maxPr == o.m_maxPr;
}

void CTansui::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The arcs of a search over repeated arcs came with this version.
        const int layout = StoreLayoutFor(ar, {1, kCurrentDocVer});
        ar << int32_t(m_nStatus) << m_WL << m_zanWL << m_zanRate << m_RD[0] << m_RD[1] << m_Pr[0] << m_Pr[1] << m_R
           << m_D;
        // A file written for an older version ends here, so the arcs and their extreme positions
        // are left out of it.
        if (layout < 2)
            return;
        ar << uint8_t(m_mesh ? 1 : 0);
        if (m_mesh)
            m_mesh->Serialize(ar);
        ar << int32_t(m_minFs[0]) << int32_t(m_minFs[1]) << int32_t(m_maxPr[0]) << int32_t(m_maxPr[1]);
        return;
    }
    const int layout = LoadLayout(ar, 2);
    // Reading goes into a temporary, so an exception part way through leaves this step as it was.
    CTansui t;
    int32_t status = 0;
    ar >> status >> t.m_WL >> t.m_zanWL >> t.m_zanRate >> t.m_RD[0] >> t.m_RD[1] >> t.m_Pr[0] >> t.m_Pr[1] >> t.m_R
        >> t.m_D;
    t.m_nStatus = status;
    if (layout >= 2) {
        uint8_t present = 0;
        ar >> present;
        if (present) {
            auto mesh = std::make_shared<CRepMesh>();
            mesh->Serialize(ar);
            t.m_mesh = std::move(mesh);
        }
        // Positions into the mesh's arcs, where a negative value means no arc was found for that
        // figure. A layout 1 record skips this block and keeps what a new step starts with.
        int32_t v[4] = {-1, -1, -1, -1};
        ar >> v[0] >> v[1] >> v[2] >> v[3];
        t.m_minFs = {v[0], v[1]};
        t.m_maxPr = {v[2], v[3]};
    }
    *this = std::move(t);
}

const CRepMeshPoint* CTansui::GetCurrentArc(int state) const
{
    if (!m_mesh)
        return nullptr;
    // An arc picked by the user goes before the computed one, whichever state is asked for.
    // Without a pick the least-Fs arc of the state is returned, so normal and seismic can give
    // different arcs.
    if (const CRepMeshPoint* selected = m_mesh->GetSelected())
        return selected;
    return m_mesh->GetAt(m_minFs[state ? 1 : 0]);
}

CTansuiData::CTansuiData() = default;
CTansuiData::~CTansuiData() = default;

// Makes the line on first use and hands out the same one afterwards; the name is applied only when
// the line is made. This object keeps ownership, and an index other than 0 or 1 gives null.
CShape* CTansuiData::CreateZanLine(int i, const CString& name)
{
    if (i != 0 && i != 1)
        return nullptr;
    auto& line = m_zan[size_t(i)];
    if (!line) {
        line = CShape::Create(kWaterLevel);
        line->SetName(name);
    }
    return line.get();
}

// Drops the steps of both phases but keeps the settings, the table and m_case.
void CTansuiData::ClearResult()
{
    m_base.m_up.RemoveAll();
    m_base.m_down.RemoveAll();
}

void CTansuiData::GetLevels(std::vector<Level>& up, std::vector<Level>& down) const
{
    up.clear();
    down.clear();
    // The table runs downwards: row 0 holds the highest level and the last row the lowest. Without
    // both of them, or with them reversed, both lists stay empty.
    const Row& low = m_rows[kRows - 1];
    const Row& high = m_rows[0];
    if (!isvalids(low.WL) || !isvalids(high.WL) || high.WL < low.WL)
        return;
    auto between = [&](const Row& r) { return isvalids(r.WL) && r.WL > low.WL && r.WL < high.WL; };
    std::vector<double> levels;
    // The stops of the rising phase as row numbers, from the bottom row up. A middle row counts
    // when it is ticked for rising and lies strictly between the two end levels, so it cannot
    // double an end.
    std::vector<int> rising {kRows - 1};
    for (int r = kRows - 2; r >= 1; --r)
        if (m_rows[size_t(r)].upSel && between(m_rows[size_t(r)]))
            rising.push_back(r);
    rising.push_back(0);
    for (size_t k = 0; k + 1 < rising.size(); ++k) {
        const Row& from = m_rows[size_t(rising[k])];
        // A stop is a step itself, and the pitch of its row governs the stretch up to the next
        // stop. The highest level closes the list after the loop.
        levels.push_back(from.WL);
        LevelsBetween(from.WL, m_rows[size_t(rising[k + 1])].WL, from.upP, levels);
    }
    levels.push_back(high.WL);
    // While rising, the water in the slope stands at the ponding level, so there is no residual
    // rate and the top is the level itself.
    for (double h : levels)
        up.push_back({h, 0, h});

    std::vector<int> falling {0};
    for (int r = 1; r <= kRows - 2; ++r)
        if (m_rows[size_t(r)].downSel && between(m_rows[size_t(r)]))
            falling.push_back(r);
    falling.push_back(kRows - 1);
    // The top is the level the drawdown is measured from, and the rate is the percentage of that
    // drop still held in the slope. Both carry over from one stop to the next.
    double top = high.WL, rate = 0;
    for (size_t k = 0; k + 1 < falling.size(); ++k) {
        const Row& from = m_rows[size_t(falling[k])];
        // Clearing the residual restarts the drawdown at this stop: it is computed as fully
        // drained, and later levels measure their drop from here and not from the highest level.
        if (from.restClear) {
            top = from.WL;
            rate = 0;
        }
        // A stop is computed with the rate of the stretch that leads to it, so it must be added
        // before the rate changes to its own row's. With levels 10 to 4, pitch 2 and 50 % on the
        // top row, 10 gets rate 0 and 8, 6 and 4 get 50.
        down.push_back({from.WL, rate, top, k ? falling[k - 1] : -1, k ? falling[k] : -1});
        rate = isvalids(from.downRest) ? std::clamp(from.downRest, 0.0, 100.0) : 0.0;
        levels.clear();
        LevelsBetween(from.WL, m_rows[size_t(falling[k + 1])].WL, from.downP, levels);
        for (double h : levels)
            down.push_back({h, rate, top, falling[k], falling[k + 1]});
    }
    down.push_back({low.WL, rate, top, falling[falling.size() - 2], kRows - 1});
}

// Shared loop of the calculations: it sets up the working case for each level and leaves the
// actual computing to calc. Earlier results are discarded even when both level lists are empty.
void CTansuiData::Run(const CConditionList& cl, const CCase& c, const std::vector<Level>& up,
    const std::vector<Level>& down, const StepCalc& calc)
{
    // The case is kept because GetResultCase later builds the case of a single step from it.
    m_case = c;
    ClearResult();
    CPlanWork work(cl, c);
    CCase& wc = work.Case();
    wc.m_nCalcType = CCase::kFelleniusPonding;
    wc.m_nTansuiMethod = std::clamp(m_nMode, 0, 5);
    wc.m_bTansuiMode = 1;
    // The water level is overwritten at every step, so the case's own one is cloned first. Without
    // the clone, a high step would leave its water behind in the lower steps after it.
    const std::unique_ptr<CShape> own = work.Active(kWaterLevel) ? work.Active(kWaterLevel)->Clone() : nullptr;
    CShape* water = work.Active(kWaterLevel);
    // A case without a water level gets one in the working list and has it made active, so that
    // the step water written below is the one the calculation uses.
    if (!water) {
        water = work.List().CreateShape(kWaterLevel, CString(u"湛水時水位"));
        wc.SetActive(kWaterLevel, work.List().GetShapeSize(kWaterLevel) - 1);
    }
    const CShape* terrain = work.Active(kTerrain);
    // Appends one step and computes it. The ponding level outside and the water level in the slope
    // are separate values, because they differ while the pond falls.
    auto step = [&](CTansuiArray& into, double wl, double inSlope, double rate, double kh) {
        CTansui* t = into.AddNew();
        t->m_WL = wl;
        // A negative rate marks a rising step, whose residual level and rate stay unset.
        // MakeStepWaterLine relies on this to fall back to the ponding level.
        if (rate >= 0) {
            t->m_zanWL = inSlope;
            t->m_zanRate = rate;
        }
        // Without a terrain the step is still recorded with its levels, but nothing is computed
        // for it.
        if (!terrain)
            return;
        WaterAt(own.get(), *terrain, inSlope, *water);
        wc.m_tansuiLevels = {wl};
        wc.m_Kh = kh;
        calc(*t, work);
    };
    wc.SetQuake(m_nQuake ? 1 : 0);
    for (const Level& l : up)
        step(m_base.m_up, l.wl, l.wl, -1, m_base.m_KhU);
    // The level in the slope is the ponding level plus the undrained part of the drop. With top
    // 10, level 6 and rate 50 it is 6 + 4 * 50 / 100 = 8; at rate 0 it equals the ponding level.
    // Falling steps use their own Kh.
    for (const Level& l : down)
        step(m_base.m_down, l.wl, l.wl + (l.top - l.wl) * l.rate / 100.0, l.rate, m_base.m_KhD);
}

CTansuiData::StepCalc CTansuiData::DesignatedStep() const
{
    // The planned Fs values are captured by value when the function is made, so they must be set
    // in m_base before this is called.
    return [pFs = std::array<double, 2> {m_base.m_pFsN, m_base.m_pFsQ}](CTansui& t, CPlanWork& work) {
        CCase& wc = work.Case();
        CCalcDriver d;
        if (!d.CreateCalc(wc))
            return;
        d.SetDataPtr(&wc, &work.List());
        CSliceList list;
        double fs, fsq, pr, prq;
        t.m_nStatus = d.KeisanFsPr(fs, fsq, pr, prq, pFs[0], pFs[1], &list);
        t.m_RD = {fs, fsq};
        t.m_Pr = {pr, prq};
        // The resisting and driving totals are taken from the slices only after a successful
        // calculation; otherwise the step keeps its initial R and D beside the failed status.
        if (t.m_nStatus == kCalcOk) {
            t.m_R = list.GetTotalS();
            t.m_D = list.GetTotalT();
        }
    };
}

void CTansuiData::Keisan(const CConditionList& cl, const CCase& c)
{
    std::vector<Level> up, down;
    GetLevels(up, down);
    Run(cl, c, up, down, DesignatedStep());
}

void CTansuiData::TryalUpDown(
    const CConditionList& cl, const CCase& c, double upper, double lower, double pitch, double zanryuritu, double pfs)
{
    std::vector<Level> up, down;
    if (isvalids(upper) && isvalids(lower) && upper >= lower) {
        // With lower 5, upper 10 and pitch 2 the levels are 5, 7, 9 and 10. When both bounds are
        // equal a single level remains, computed once in each phase.
        std::vector<double> levels {lower};
        LevelsBetween(lower, upper, pitch, levels);
        if (upper > lower)
            levels.push_back(upper);
        const double rate = isvalids(zanryuritu) ? std::clamp(zanryuritu, 0.0, 100.0) : 0.0;
        for (double h : levels)
            up.push_back({h, 0, h});
        // The falling phase walks the same levels backwards. Its first step is the full pond,
        // where nothing has drained yet, so it takes rate 0; the others measure their drop from
        // the upper level.
        for (auto it = levels.rbegin(); it != levels.rend(); ++it)
            down.push_back({*it, it == levels.rbegin() ? 0.0 : rate, upper});
    }
    // A given planned Fs replaces the stored normal one for good, and this has to happen before
    // DesignatedStep reads it.
    if (isvalids(pfs))
        m_base.m_pFsN = pfs;
    Run(cl, c, up, down, DesignatedStep());
}

void CTansuiData::KeisanArc(const CConditionList& cl, const CCase& c, CArcSetRadius& arcSet, CArcCase* arcCase)
{
    std::vector<Level> up, down;
    GetLevels(up, down);
    // The circles take their states from the arc case's key; the ponding
    // conditions decide them here (the seismic state with the phase's Kh),
    // and the key keeps its own setting for the case's other searches.
    struct KeyQuake
    {
        CArcCase* arcCase;
        int kept;
        // Restoring in a destructor puts the key's setting back also when the calculation leaves
        // by an exception.
        ~KeyQuake()
        {
            if (arcCase)
                arcCase->GetKey().m_nQuake = kept;
        }
    } keyQuake {arcCase, arcCase ? arcCase->GetKey().m_nQuake : 0};
    if (arcCase)
        arcCase->GetKey().m_nQuake = m_nQuake ? 1 : 0;
    // Pr is the force to the planned Fs the ponding conditions give (and
    // their report prints), not the case's own.
    const std::array<double, 2> pFs {m_base.m_pFsN, m_base.m_pFsQ};
    Run(cl, c, up, down, [&arcSet, arcCase, pFs](CTansui& t, CPlanWork& work) {
        work.Case().m_PFs = pFs;
        arcSet.SetDataPtr(&work.Case(), &work.List(), arcCase);
        std::shared_ptr<CRepMesh> mesh = arcSet.Calculate();
        // The working case and list belong to Run and end with it, so the arc set must not keep
        // pointing at them.
        arcSet.SetDataPtr(nullptr, nullptr);
        if (!mesh)
            return;
        // For each state the arc of least Fs and the arc of greatest Pr are found separately and
        // may be different arcs. The step's Fs and Pr are therefore not always from the same
        // circle.
        for (int q = 0; q < 2; ++q) {
            for (int i = 0; i < mesh->GetSize(); ++i) {
                const CRepMeshPoint& p = *mesh->GetAt(i);
                if (p.status != kCalcOk)
                    continue;
                // The negative position lets the first usable arc in whatever value the step
                // started with. The strict comparison keeps the earlier arc when two are equal.
                if (isvalids(p.fs[q]) && (t.m_minFs[size_t(q)] < 0 || p.fs[q] < t.m_RD[size_t(q)])) {
                    t.m_minFs[size_t(q)] = i;
                    t.m_RD[size_t(q)] = p.fs[q];
                }
                if (isvalids(p.pr[q]) && (t.m_maxPr[size_t(q)] < 0 || p.pr[q] > t.m_Pr[size_t(q)])) {
                    t.m_maxPr[size_t(q)] = i;
                    t.m_Pr[size_t(q)] = p.pr[q];
                }
            }
        }
        // One state with a valid Fs is enough for the step to count as computed, so readers must
        // still test the Fs of the state they want.
        t.m_nStatus = t.m_minFs[0] >= 0 || t.m_minFs[1] >= 0 ? kCalcOk : kCalcNoCrossing;
        t.m_mesh = std::move(mesh);
    });
}

namespace {

// Every stretch of the terrain's own width where the level stands above it.
std::vector<std::pair<double, double>> SpansAboveGround(const CShape& ground, double level)
{
    std::vector<std::pair<double, double>> spans;
    // Joins a stretch to the previous one when they touch, so water over several terrain segments
    // comes out as one span. Empty stretches are dropped.
    const auto add = [&spans](double a, double b) {
        if (!(b > a))
            return;
        if (!spans.empty() && std::abs(spans.back().second - a) <= 1e-9)
            spans.back().second = b;
        else
            spans.emplace_back(a, b);
    };
    for (int i = 1; i < ground.GetSize(); ++i) {
        CDPoint p = *ground.GetAt(i - 1), q = *ground.GetAt(i);
        if (q.x < p.x)
            std::swap(p, q);
        // A vertical segment has no width to cover and would add nothing.
        if (!(q.x > p.x))
            continue;
        const bool overA = level > p.y + 1e-9, overB = level > q.y + 1e-9;
        if (overA && overB) {
            add(p.x, q.x);
        } else if (overA != overB) {
            // One end is under water and the other is not, so the level cuts the segment. From (0,
            // 0) to (10, 10) with level 4 the cut is at x = 4 and the span is 0 to 4.
            const double x = p.x + (level - p.y) * (q.x - p.x) / (q.y - p.y);
            if (overA)
                add(p.x, x);
            else
                add(x, q.x);
        }
    }
    return spans;
}

} // namespace

std::vector<std::pair<double, double>> TansuiSurfaceSpans(const CShape* ground, double level, double xl, double xr)
{
    std::vector<std::pair<double, double>> spans;
    if (!(xl < xr))
        return spans;
    // Without a usable terrain there is nothing to cut the surface, so it runs across the full
    // width.
    if (!ground || ground->GetSize() < 2) {
        spans.emplace_back(xl, xr);
        return spans;
    }
    // The reservoir lies on the side of the terrain's lower end (the left on
    // a tie); a hollow beyond a crest that rises above the level holds no
    // reservoir water, so only the stretch reaching that end is water.
    CDPoint left = *ground->GetAt(0), right = *ground->GetAt(ground->GetSize() - 1);
    if (right.x < left.x)
        std::swap(left, right);
    const bool waterLeft = !(right.y < left.y);
    const auto above = SpansAboveGround(*ground, level);
    if (above.empty())
        return spans;
    // The candidate is the outermost span on the reservoir side. For terrain (0, 0), (10, 10),
    // (20, 5) and level 7 the spans are 0 to 7 and 16 to 20; the left end is lower, so 0 to 7 is
    // taken.
    const auto& [a, b] = waterLeft ? above.front() : above.back();
    // The span must start at the terrain's end itself. If it does not, the ground there stands
    // above the level and no surface is returned.
    if (std::abs((waterLeft ? a : b) - (waterLeft ? left.x : right.x)) > 1e-9)
        return spans;
    if (std::min(b, xr) > std::max(a, xl))
        spans.emplace_back(std::max(a, xl), std::min(b, xr));
    return spans;
}

void CTansuiData::DrawSurface(
    CDC* dc, const ViewInf& view, bool rightUpper, const CShape* ground, double level, double xl, double xr)
{
    for (const auto& [a, b] : TansuiSurfaceSpans(ground, level, xl, xr))
        CSpWaterLevel::LineWaterLev(dc, view, rightUpper, a, level, b, level);
}

void CTansuiData::Draw(CDC* dc, const ViewInf& view, bool rightUpper, double xl, double xr, int phase, int step,
    const CShape* ground) const
{
    const CTansuiArray& a = phase ? m_base.m_down : m_base.m_up;
    // A step number outside the phase, or a step without a level, draws nothing, so callers may
    // pass a number kept from earlier results.
    if (step < 0 || step >= a.GetSize() || !a.GetAt(step) || !isvalids(a.GetAt(step)->m_WL))
        return;
    DrawSurface(dc, view, rightUpper, ground, a.GetAt(step)->m_WL, xl, xr);
}

const CTansui* CTansuiData::GetActiveTansui() const
{
    // m_nState picks the phase here (nonzero for falling); the normal or seismic state is
    // m_nQuake. The range check matters because the chosen step can outlive the results it was
    // chosen from.
    const CTansuiArray& a = m_nState ? m_base.m_down : m_base.m_up;
    return m_nActiveStep >= 0 && m_nActiveStep < a.GetSize() ? a.GetAt(m_nActiveStep) : nullptr;
}

bool CTansuiData::GetLeastStep(int& phase, int& step) const
{
    // Both outputs are reset first, so they are overwritten even when the answer is false.
    phase = 0;
    step = -1;
    double least = 0;
    for (int p = 0; p < 2; ++p) {
        const CTansuiArray& a = p ? m_base.m_down : m_base.m_up;
        for (int i = 0; i < a.GetSize(); ++i) {
            const CTansui* t = a.GetAt(i);
            const size_t q = m_nQuake ? 1 : 0;
            // Failed steps and steps without an Fs in the chosen state are passed over. Rising
            // steps are looked at first, so on equal Fs the earlier rising step wins.
            if (t && t->m_nStatus == kCalcOk && isvalids(t->m_RD[q]) && (step < 0 || t->m_RD[q] < least)) {
                least = t->m_RD[q];
                phase = p;
                step = i;
            }
        }
    }
    return step >= 0;
}

void CTansuiData::Draw(
    CDC* dc, const ViewInf& view, bool rightUpper, double xl, double xr, bool peculiar, const CShape* ground) const
{
    const CTansui* t = GetActiveTansui();
    if (!dc || !m_bShowWater || !t)
        return;
    if (isvalids(t->m_WL))
        DrawSurface(dc, view, rightUpper, ground, t->m_WL, xl, xr);
    // The level left in the slope gets a line of its own only where it differs from the pond. The
    // first falling step, with rate 0, would otherwise be drawn twice.
    if (isvalids(t->m_zanWL) && std::abs(t->m_zanWL - t->m_WL) > 1e-9)
        CSpWaterLevel::LineWaterLev(dc, view, rightUpper, xl, t->m_zanWL, xr, t->m_zanWL);
    if (peculiar && IsPeculiar())
        DrawZanLines(dc, view);
}

void CTansuiData::DrawZanLines(CDC* dc, const ViewInf& view) const
{
    if (!dc || !m_nZanLine)
        return;
    CPen pen(PS_DASH, 1, RGB(0, 0, 255));
    CGdiObject* old = dc->SelectObject(&pen);
    for (const auto& z : m_zan) {
        if (!z || z->GetSize() < 2)
            continue;
        std::vector<CPoint> pts;
        for (int i = 0; i < z->GetSize(); ++i)
            pts.push_back(view.DPtoLP(*z->GetAt(i)));
        dc->Polyline(pts.data(), int(pts.size()));
    }
    // The pen is local and is destroyed on return, so it has to be taken out of the context before
    // that.
    dc->SelectObject(old);
}

// Makes the critical step the shown one when no valid step is chosen, and returns the previous
// choice. The caller hands that to RestoreShown afterwards to undo the change.
CTansuiData::Shown CTansuiData::PrepareShown()
{
    const Shown before {m_nState, m_nActiveStep, m_bShowWater};
    int phase = 0, step = -1;
    if (!GetActiveTansui() && GetLeastStep(phase, step)) {
        m_nState = phase;
        m_nActiveStep = step;
    }
    return before;
}

int CTansuiData::GetWLTansuiIndex(bool down, double wl, double zan) const
{
    const CTansuiArray& phase = down ? m_base.m_down : m_base.m_up;
    // The tolerance grows with the value, to about 1e-7 at level 100, so a level that went through
    // a calculation or a text still matches. The residual level is compared only for falling steps
    // and only when one is given.
    const auto same = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); };
    for (int i = 0; i < phase.GetSize(); ++i) {
        const CTansui* t = phase.GetAt(i);
        if (t && isvalids(wl) && same(t->m_WL, wl) && (!down || !isvalids(zan) || same(t->m_zanWL, zan)))
            return i;
    }
    return -1;
}

void CTansuiData::RestoreShown(const Shown& s)
{
    m_nState = s.state;
    m_nActiveStep = s.step;
    m_bShowWater = s.water;
}

int CTansuiData::CreatePeculiarData(
    bool down, CSliceList& list, const std::vector<double>* levels, const CCase& c, const CConditionList& cl) const
{
    return StepSlices(GetActiveTansui(), m_nState != 0, down, list, levels, c, cl);
}

// Builds the slices with the water that belongs to the step, on a working copy. The flag falling
// tells which phase the step comes from, while down asks for the residual line to be used. Without
// a step, the given levels or else the case's own are taken and the water is left alone.
int CTansuiData::StepSlices(const CTansui* t, bool falling, bool down, CSliceList& list,
    const std::vector<double>* levels, const CCase& c, const CConditionList& cl) const
{
    CPlanWork work(cl, c);
    CCase& wc = work.Case();
    std::vector<double> ponding = levels ? *levels : c.m_tansuiLevels;
    if (t && isvalids(t->m_WL)) {
        ponding = {t->m_WL};
        const CShape* zan = GetZanLine(0);
        const bool residual = down && IsPeculiar() && m_nZanLine && zan && zan->GetSize() >= 2;
        const double inSlope = falling && isvalids(t->m_zanWL) ? t->m_zanWL : t->m_WL;
        const std::unique_ptr<CShape> own = work.Active(kWaterLevel) ? work.Active(kWaterLevel)->Clone() : nullptr;
        CShape* water = work.Active(kWaterLevel);
        if (!water) {
            water = work.List().CreateShape(kWaterLevel, CString(u"湛水時水位"));
            wc.SetActive(kWaterLevel, work.List().GetShapeSize(kWaterLevel) - 1);
        }
        // A drawn residual line replaces the water level completely. Otherwise the water is made
        // as in Run, from the residual level of a falling step or the ponding level of a rising
        // one.
        if (residual) {
            water->RemoveAll();
            for (int i = 0; i < zan->GetSize(); ++i)
                water->Add(zan->GetAt(i)->x, zan->GetAt(i)->y);
        } else if (const CShape* terrain = work.Active(kTerrain)) {
            WaterAt(own.get(), *terrain, inSlope, *water);
        }
    }
    list.SetTansui(&ponding);
    return list.SetSliceArray(work.List(), wc);
}

// Rebuilds the case of one step from m_case with the settings Run applies, plus the planned Fs
// values. It does not change the water level shape; StepSlices does that. On failure out is not
// touched.
bool CTansuiData::GetResultCase(int index, CCase& out, bool down) const
{
    const CTansuiArray& phase = down ? m_base.m_down : m_base.m_up;
    const CTansui* t = index >= 0 && index < phase.GetSize() ? phase.GetAt(index) : nullptr;
    if (!t || !isvalids(t->m_WL))
        return false;
    out = m_case;
    out.m_nCalcType = CCase::kFelleniusPonding;
    out.m_nTansuiMethod = std::clamp(m_nMode, 0, 5);
    out.m_bTansuiMode = 1;
    out.m_tansuiLevels = {t->m_WL};
    out.m_Kh = down ? m_base.m_KhD : m_base.m_KhU;
    out.SetQuake(m_nQuake ? 1 : 0);
    out.m_PFs = {m_base.m_pFsN, m_base.m_pFsQ};
    return true;
}

int CTansuiData::GetPrintCase(int index, bool down, CCase& out, double& value1, double& value2, double& value3,
    CSliceList& slices, const CConditionList& cl) const
{
    const CTansuiArray& phase = down ? m_base.m_down : m_base.m_up;
    const CTansui* t = index >= 0 && index < phase.GetSize() ? phase.GetAt(index) : nullptr;
    // The case is built in a local and moved out at the end, so a step that cannot be printed
    // leaves the caller's case and values unchanged.
    CCase c;
    if (!t || t->m_nStatus != kCalcOk || !GetResultCase(index, c, down))
        return 0;
    StepSlices(t, down, down, slices, nullptr, c, cl);
    out = std::move(c);
    value1 = t->m_WL;
    // A rising step has no residual level or rate, so both values come back as -9e32.
    value2 = down ? t->m_zanWL : -9e32;
    value3 = down ? t->m_zanRate : -9e32;
    return 1;
}

int CTansuiData::GetPrintCaseUp(int index, CCase& out, double& value1, bool& down, double& value2, double& value3,
    CSliceList& slices, const CConditionList& cl) const
{
    const int printed = GetPrintCase(index, false, out, value1, value2, value3, slices, cl);
    // The phase mark is written only on success, so a caller trying one phase after the other
    // keeps its last valid mark.
    if (printed)
        down = false;
    return printed;
}

int CTansuiData::GetPrintCaseDown(int index, CCase& out, double& value1, bool& down, double& value2, double& value3,
    CSliceList& slices, const CConditionList& cl) const
{
    const int printed = GetPrintCase(index, true, out, value1, value2, value3, slices, cl);
    if (printed)
        down = true;
    return printed;
}

std::unique_ptr<CShape> CTansuiData::MakeStepWaterLine(const CTansui& t, const CConditionList& cl, const CCase& c) const
{
    const CShape* terrain = c.GetActiveShape(kTerrain, cl);
    // The residual level serves falling steps and the ponding level rising ones. The result is a
    // new shape owned by the caller, so the case's own water level can be read directly without a
    // clone.
    const double inSlope = isvalids(t.m_zanWL) ? t.m_zanWL : t.m_WL;
    if (!terrain || terrain->GetSize() < 2 || !isvalids(inSlope))
        return nullptr;
    auto water = std::make_unique<CSpWaterLevel>();
    WaterAt(c.GetActiveShape(kWaterLevel, cl), *terrain, inSlope, *water);
    return water;
}

// Copies settings, table, case, results and residual lines, but not the shown step, phase and
// water switch, which stay this object's own. Loading ends here too, so a stored field that is
// missing from this list would be lost on reading.
void CTansuiData::Copy(const CTansuiData& o)
{
    if (this == &o)
        return;
    m_nMode = o.m_nMode;
    m_nQuake = o.m_nQuake;
    m_nZanLine = o.m_nZanLine;
    m_rateByZanline_MaxB = o.m_rateByZanline_MaxB;
    m_rateByZanline_MaxMin = o.m_rateByZanline_MaxMin;
    m_rows = o.m_rows;
    m_print = o.m_print;
    m_case = o.m_case;
    const CTansuiBase& b = o.m_base;
    m_base.m_pFsN = b.m_pFsN;
    m_base.m_pFsQ = b.m_pFsQ;
    m_base.m_KhU = b.m_KhU;
    m_base.m_KhD = b.m_KhD;
    m_base.m_Gyakusan = b.m_Gyakusan;
    m_base.m_Hosei = b.m_Hosei;
    m_base.m_nStrata = b.m_nStrata;
    m_base.m_up.Copy(b.m_up);
    m_base.m_down.Copy(b.m_down);
    // The lines are owned one by one, so they are cloned; a line the source lacks is removed here
    // as well.
    for (size_t i = 0; i < 2; ++i)
        m_zan[i] = o.m_zan[i] ? o.m_zan[i]->Clone() : nullptr;
}

namespace {

// The table as the levels take it: the highest and the lowest level are
// stops of both phases whatever their ticks say, and at the highest level
// nothing is left in the slope to drain. Older sites kept those ticks off.
std::array<CTansuiData::Row, CTansuiData::kRows> TansuiRowsTaken(std::array<CTansuiData::Row, CTansuiData::kRows> rows)
{
    for (CTansuiData::Row* end : {&rows.front(), &rows.back()})
        end->upSel = end->downSel = 1;
    rows.front().restClear = 0;
    return rows;
}

} // namespace

bool CTansuiData::operator==(const CTansuiData& o) const
{
    const CTansuiBase &a = m_base, &b = o.m_base;
    // The rows are compared in the form the levels use, so tables differing only in ticks that
    // have no effect count as equal. The kept case, the residual line shapes and the shown step
    // take no part.
    return m_nMode == o.m_nMode && m_nQuake == o.m_nQuake && m_nZanLine == o.m_nZanLine
        && m_rateByZanline_MaxB == o.m_rateByZanline_MaxB && m_rateByZanline_MaxMin == o.m_rateByZanline_MaxMin
        && TansuiRowsTaken(m_rows) == TansuiRowsTaken(o.m_rows) && m_print == o.m_print && a.m_pFsN == b.m_pFsN
        && a.m_pFsQ == b.m_pFsQ && a.m_KhU == b.m_KhU && a.m_KhD == b.m_KhD && a.m_Gyakusan == b.m_Gyakusan
        && a.m_Hosei == b.m_Hosei && a.m_nStrata == b.m_nStrata && a.m_up == b.m_up && a.m_down == b.m_down;
}

// True while nothing differs from a newly made object and no step has been computed. Print items
// and the residual line settings are not looked at, so changing those alone still counts as new.
bool CTansuiData::IsNewConditions() const
{
    const CTansuiData fresh;
    const CTansuiBase &a = m_base, &b = fresh.m_base;
    return !IsResult() && m_nMode == fresh.m_nMode && m_nQuake == fresh.m_nQuake
        && TansuiRowsTaken(m_rows) == TansuiRowsTaken(fresh.m_rows) && a.m_pFsN == b.m_pFsN && a.m_pFsQ == b.m_pFsQ
        && a.m_KhU == b.m_KhU && a.m_KhD == b.m_KhD && a.m_Gyakusan == b.m_Gyakusan && a.m_Hosei == b.m_Hosei
        && a.m_nStrata == b.m_nStrata;
}

void CTansuiData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The print items came with this version.
        const int layout = StoreLayoutFor(ar, {1, kCurrentDocVer});
        ar << int32_t(m_nMode) << int32_t(m_nQuake) << int32_t(m_nZanLine) << m_rateByZanline_MaxB
           << m_rateByZanline_MaxMin;
        for (const Row& r : m_rows)
            ar << r.WL << int32_t(r.upSel) << r.upP << int32_t(r.downSel) << r.downP << r.downRest
               << int32_t(r.restClear);
        ar << m_base.m_pFsN << m_base.m_pFsQ << m_base.m_KhU << m_base.m_KhD << m_base.m_Gyakusan << m_base.m_Hosei
           << int32_t(m_base.m_nStrata);
        m_base.m_up.Serialize(ar);
        m_base.m_down.Serialize(ar);
        for (const auto& z : m_zan) {
            ar << uint8_t(z ? 1 : 0);
            if (z)
                z->Serialize(ar);
        }
        m_case.Serialize(ar);
        // The print items stand last, so a layout 1 record is the same record cut short and both
        // layouts read alike up to this point.
        if (layout >= 2)
            for (int p : m_print)
                ar << int32_t(p);
        return;
    }
    const int layout = LoadLayout(ar, 2);
    // Everything is read into a temporary and taken over by Copy at the end, so a read that throws
    // leaves the present data whole.
    CTansuiData t;
    int32_t mode = 0, quake = 0, zan = 0;
    ar >> mode >> quake >> zan >> t.m_rateByZanline_MaxB >> t.m_rateByZanline_MaxMin;
    // The mode is kept as read and is limited to 0 to 5 where a case is built from it. The flags
    // are brought to 0 or 1 here, because the comparisons test them for equality.
    t.m_nMode = mode;
    t.m_nQuake = quake ? 1 : 0;
    t.m_nZanLine = zan ? 1 : 0;
    for (Row& r : t.m_rows) {
        int32_t upSel = 0, downSel = 0, clear = 0;
        ar >> r.WL >> upSel >> r.upP >> downSel >> r.downP >> r.downRest >> clear;
        r.upSel = upSel ? 1 : 0;
        r.downSel = downSel ? 1 : 0;
        r.restClear = clear ? 1 : 0;
    }
    int32_t strata = 0;
    ar >> t.m_base.m_pFsN >> t.m_base.m_pFsQ >> t.m_base.m_KhU >> t.m_base.m_KhD >> t.m_base.m_Gyakusan
        >> t.m_base.m_Hosei >> strata;
    t.m_base.m_nStrata = strata;
    t.m_base.m_up.Serialize(ar);
    t.m_base.m_down.Serialize(ar);
    for (auto& z : t.m_zan) {
        uint8_t present = 0;
        ar >> present;
        if (present) {
            z = CShape::Create(kWaterLevel);
            z->Serialize(ar);
        }
    }
    t.m_case.Serialize(ar);
    if (layout >= 2)
        for (int& p : t.m_print) {
            int32_t v = 0;
            ar >> v;
            // A print item outside 0 to 2 is pulled to the nearer end; a stored 7 becomes 2.
            p = std::clamp<int>(v, 0, 2);
        }
    Copy(t);
}

} // namespace arn
