// CArcSetRadius record (layout 2; layout 1 ends after nr and is kind 0):
//   int32 layout, string name, double x0, double x1, int32 nx, double y0,
//   double y1, int32 ny, double r0, double r1, int32 nr, int32 kind, then
//   the two pass points as double x, double y.
#include "outside/arncalc/ArcSetRadius.h"

#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepeatList.h"

#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/SpTopograph.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <mutex>
#include <thread>

namespace arn {

namespace {

double At(double a, double b, int n, int k) { return n > 1 ? a + (b - a) * k / (n - 1) : a; }

// Shortest distance from a point to the polyline of a profile.
double DistanceTo(const slicekernel::Profile& g, double px, double py)
{
    double best = INFINITY;
    for (size_t i = 0; i + 1 < g.x.size(); ++i) {
        const double ax = g.x[i], ay = g.y[i], dx = g.x[i + 1] - ax, dy = g.y[i + 1] - ay;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(px - (ax + t * dx), py - (ay + t * dy)));
    }
    return best;
}

// The strength the arc case's type gives every stratum (types 2 and 3 keep
// the strata's own); false when the pair it names is not given.
bool ApplyStrength(int type, const CCase& c, const CConditionList& cl, slicekernel::Section& s)
{
    double cc = -9e32, phi = -9e32;
    switch (type) {
    case 3:
        for (slicekernel::Layer& l : s.layers)
            l.c = 0;
        return true;
    case 0:
    case 1:
        cc = type == 1 ? 0.0 : c.m_revC;
        phi = c.m_revPhi;
        break;
    case 4:
    case 5:
        cc = cl.GetDesignatedC(type - 3);
        phi = cl.GetDesignatedPhi(type - 3);
        break;
    default:
        return true;
    }
    if (!isvalids(cc) || !isvalids(phi))
        return false;
    const double tanPhi = std::tan(phi * M_PI / 180.0);
    for (slicekernel::Layer& l : s.layers) {
        l.c = cc;
        l.tanPhi = tanPhi;
    }
    return true;
}

// The key's crack at the head of a circle: the first x, going from the head
// towards the toe, where the circle lies the crack depth below the ground.
// No crack when the circle is nowhere that deep.
void HeadCrack(const CRepStrengthKey& key, const slicekernel::Section& s, const slicekernel::Slip& slip,
    const slicekernel::Workspace& ws, CalcContext& ctx)
{
    for (int i = 0; i < 2; ++i) {
        ctx.crackX[i] = -9e32;
        ctx.crackDepth[i] = 0;
    }
    const slicekernel::Profile& ground = s.bounds.front();
    const double head = ws.direction > 0 ? ws.xExit : ws.xEntry;
    const double toe = ws.direction > 0 ? ws.xEntry : ws.xExit;
    const double x
        = key.HeadCrackX([&ground](double at) { return ground.At(at); }, slip.xc, slip.yc, slip.r, head, toe);
    if (!isvalids(x))
        return;
    ctx.crackX[0] = x;
    ctx.crackDepth[0] = key.DepthAt(x, ground.At(x));
}

// The strata no circle may pass, by layer, when the layers are the
// recognised polygons of the terrain; empty when none is marked.
std::vector<char> NotPassLayers(const CArcCase* arc, const CCase& c, const CConditionList& cl, size_t layers)
{
    std::vector<char> r;
    const auto* terrain = dynamic_cast<const CSpTopograph*>(c.GetActiveShape(kTerrain, cl));
    const auto* polys = terrain ? terrain->GetPolyArray() : nullptr;
    if (!arc || !polys || size_t(polys->GetSize()) != layers)
        return r;
    bool any = false;
    r.assign(layers, 0);
    for (size_t k = 0; k < layers; ++k)
        any |= (r[k] = arc->IsActive(2, int(k)) ? 1 : 0) != 0;
    if (!any)
        r.clear();
    return r;
}

// The greatest depth of the slip below the ground over the slices (and at
// the bottom of the circle when it lies inside the mass).
double MaxDepth(const slicekernel::Slip& slip, const slicekernel::Section& s, const slicekernel::Workspace& ws)
{
    double depth = 0;
    for (const slicekernel::SliceData& d : ws.slices)
        depth = std::max({depth, d.groundL - d.baseL, d.groundR - d.baseR});
    if (slip.circle && slip.xc > ws.xEntry && slip.xc < ws.xExit)
        depth = std::max(depth, s.bounds.front().At(slip.xc) - (slip.yc - slip.r));
    return depth;
}

// C with φ = 0 and tanφ with C = 0 that the marked strata need for the
// assumed Fs, with every other stratum as it is. The forms are linear in
// the strength of the base once the safety factor is fixed, so three sums
// at the assumed Fs give both.
void BackCalculate(const CCalcBase& calc, std::vector<slicekernel::SliceData> d, const std::vector<char>& marked,
    const CalcContext& ctx, double fs0, CRepMeshPoint& p)
{
    bool any = false;
    for (slicekernel::SliceData& x : d)
        if (x.layer >= 0 && size_t(x.layer) < marked.size() && marked[size_t(x.layer)]) {
            x.c = 0;
            x.tanPhi = 0;
            any = true;
        }
    if (!any)
        return;
    const Sums base = calc.Evaluate(d.data(), d.size(), ctx, fs0, nullptr);
    const auto slope = [&](bool cohesion) {
        std::vector<slicekernel::SliceData> e = d;
        for (slicekernel::SliceData& x : e)
            if (x.layer >= 0 && size_t(x.layer) < marked.size() && marked[size_t(x.layer)])
                (cohesion ? x.c : x.tanPhi) = 1;
        const Sums s = calc.Evaluate(e.data(), e.size(), ctx, fs0, nullptr);
        return s.ok ? s.S - base.S : 0.0;
    };
    if (!base.ok || !(base.T > 0))
        return;
    const double need = fs0 * base.T - base.S;
    const double kc = slope(true), kp = slope(false);
    p.reqS = need;
    // Negative: the circle stands at the assumed Fs without the marked strata.
    if (kc > 0)
        p.c0 = need / kc;
    if (kp > 0) {
        p.tanPhi0 = need / kp;
        p.phi0 = std::atan(p.tanPhi0) * 180.0 / M_PI;
    }
}

CArcSetRadius::NotpassChooser& Chooser()
{
    static CArcSetRadius::NotpassChooser chooser;
    return chooser;
}

} // namespace

CArcSetRadius::NotpassChooser CArcSetRadius::SetNotpassChooser(NotpassChooser chooser)
{
    NotpassChooser previous = std::move(Chooser());
    Chooser() = std::move(chooser);
    return previous;
}

int CArcSetRadius::SetNotpassStratum(CArcCase* arcCase, const COwnArray<CSpStratum>* polys, const CConditionList* cl)
{
    if (!arcCase || !polys || polys->GetSize() == 0 || !Chooser())
        return 0;
    std::vector<CString> names;
    std::vector<int> marks;
    for (int j = 0; j < polys->GetSize(); ++j) {
        const int prop = polys->GetAt(j)->GetPropIndex();
        const CStratumProp* sp
            = cl && prop >= 0 && prop < cl->GetStratumPropSize() ? cl->GetStratumProp(prop) : nullptr;
        CString name = sp ? sp->m_name : CString();
        if (name.IsEmpty())
            name.Format(CString(u"地層 %d"), j + 1);
        names.push_back(name);
        marks.push_back(arcCase->IsActive(2, j) ? 1 : 0);
    }
    if (!Chooser()(names, marks) || marks.size() != names.size())
        return 0;
    for (int j = 0; j < int(marks.size()); ++j)
        arcCase->SetActive(2, j, marks[size_t(j)] != 0);
    return 1;
}

CCase CArcSetRadius::WorkCase() const
{
    CCase work(*m_case);
    if (!m_arcCase)
        return work;
    const CRepeateKey& key = m_arcCase->GetKey();
    if (key.m_nCalcType >= 0)
        work.m_nCalcType = key.m_nCalcType;
    work.SetEnableU(key.m_bPorePressure != 0);
    // The key says which states the circles are computed in.
    work.SetQuake(key.GetQuake());
    if (work.m_nCalcType == CCase::kTschebotarioff && key.m_bTschebo && isvalids(key.m_tscheboLevel))
        work.m_tansuiLevels = {key.m_tscheboLevel};
    return work;
}

int CArcSetRadius::GetCircleCount() const
{
    switch (m_nKind) {
    case kPass1:
        return m_nx * m_ny;
    case kPass2:
        return m_nr;
    default:
        return m_nx * m_ny * m_nr;
    }
}

void CArcSetRadius::SetDataPtr(const CCase* c, const CConditionList* cl, CArcCase* arcCase, CRepeatList* list)
{
    m_case = c;
    m_cl = cl;
    m_arcCase = arcCase;
    m_list = list;
}

int CArcSetRadius::CheckSet() const
{
    const bool grid = m_nKind != kPass2;
    const bool radii = m_nKind == kRadius || m_nKind == kDepth || m_nKind == kPass2;
    const bool passes = m_nKind == kPass1 || m_nKind == kPass2 || m_nKind == kLine;
    if (m_nKind < kRadius || m_nKind > kLine || m_nx < 1 || m_ny < 1 || m_nr < 1)
        return kRangeInsufficient;
    // A range without width that asks for more than one value would repeat
    // one circle.
    if (grid && (m_x1 < m_x0 || m_y1 < m_y0 || (m_x1 == m_x0 && m_nx > 1) || (m_y1 == m_y0 && m_ny > 1)))
        return kRangeInsufficient;
    if (radii && (m_r1 < m_r0 || (m_r1 == m_r0 && m_nr > 1) || !(m_nKind == kDepth ? m_r0 >= 0 : m_r0 > 0)))
        return kRangeInsufficient;
    if (passes && (!isvalids(m_pass[0].x) || !isvalids(m_pass[0].y)))
        return kRangeInsufficient;
    if ((m_nKind == kPass2 || m_nKind == kLine)
        && (!isvalids(m_pass[1].x) || !isvalids(m_pass[1].y)
            || std::hypot(m_pass[1].x - m_pass[0].x, m_pass[1].y - m_pass[0].y) < 1e-9))
        return kRangeInsufficient;
    if (!m_case || !m_cl)
        return kNoSection;
    if (passes && m_arcCase) {
        const auto* terrain = dynamic_cast<const CSpTopograph*>(m_case->GetActiveShape(kTerrain, *m_cl));
        const auto* polys = terrain ? terrain->GetPolyArray() : nullptr;
        const int used = m_nKind == kPass1 ? 1 : 2;
        for (int j = 0; polys && j < polys->GetSize(); ++j)
            for (int k = 0; k < used; ++k)
                if (m_arcCase->IsActive(2, j) && polys->GetAt(j)->ContainsPoint(m_pass[size_t(k)]))
                    return kPassInNotPass;
    }
    slicekernel::Section s;
    return BuildSection(*m_cl, WorkCase(), s) == kCalcOk ? kCheckOk : kNoSection;
}

bool CArcSetRadius::Circle(int i, double& xc, double& yc, double& r, const slicekernel::Profile* ground) const
{
    if (m_nKind == kPass2) {
        // Centre on the bisector of the chord, on its upper side.
        r = At(m_r0, m_r1, m_nr, i);
        const double dx = m_pass[1].x - m_pass[0].x, dy = m_pass[1].y - m_pass[0].y;
        const double len = std::hypot(dx, dy);
        double nx = -dy / len, ny = dx / len;
        if (ny < 0 || (ny == 0 && nx > 0)) {
            nx = -nx;
            ny = -ny;
        }
        const double h2 = r * r - len * len / 4;
        const double h = h2 > 0 ? std::sqrt(h2) : 0.0;
        xc = (m_pass[0].x + m_pass[1].x) / 2 + nx * h;
        yc = (m_pass[0].y + m_pass[1].y) / 2 + ny * h;
        return h2 >= 0;
    }
    const int nr = m_nKind == kPass1 ? 1 : m_nr;
    const int ir = i % nr;
    const int ix = (i / nr) % m_nx;
    const int iy = i / (nr * m_nx);
    xc = At(m_x0, m_x1, m_nx, ix);
    yc = At(m_y0, m_y1, m_ny, iy);
    switch (m_nKind) {
    case kDepth:
        if (!ground || ground->x.size() < 2)
            return false;
        r = At(m_r0, m_r1, m_nr, ir) + DistanceTo(*ground, xc, yc);
        return true;
    case kPass1:
        r = std::hypot(m_pass[0].x - xc, m_pass[0].y - yc);
        return r > 0;
    case kLine: {
        const double d0 = std::hypot(m_pass[0].x - xc, m_pass[0].y - yc);
        const double d1 = std::hypot(m_pass[1].x - xc, m_pass[1].y - yc);
        r = At(std::min(d0, d1), std::max(d0, d1), m_nr, ir);
        return r > 0;
    }
    default:
        r = At(m_r0, m_r1, m_nr, ir);
        return true;
    }
}

std::unique_ptr<CRepMesh> CArcSetRadius::Calculate(
    int threads, const CircleWorks& works, const Progress& progress) const
{
    if (CheckSet() != kCheckOk)
        return nullptr;
    // The arc case's key may choose another formula for the circles, its
    // pore-pressure treatment and ponding, and limit where they meet the
    // ground; its strength key may put a crack at the head of every circle.
    const CCase c = WorkCase();
    slicekernel::Section section;
    BuildSection(*m_cl, c, section);
    if (m_arcCase && !ApplyStrength(m_arcCase->GetStrengthType(), c, *m_cl, section))
        return nullptr;
    const CRepeateKey* key = m_arcCase ? &m_arcCase->GetKey() : nullptr;
    const CRepStrengthKey* crack
        = m_arcCase && m_arcCase->GetStrengthKey().GetCrack() ? &m_arcCase->GetStrengthKey() : nullptr;
    const int formula = c.m_nCalcType;
    const auto calc = CCalcBase::Create(formula, c.m_nTansuiMethod, c.m_nJanbuType);
    if (!calc)
        return nullptr;
    // Formulas 3 and 6 take a crack into their own terms; for the others the
    // crack bounds the sliding mass: nothing behind it slides.
    const bool crackTerm = formula == CCase::kFelleniusRa || formula == CCase::kShinJanbu;
    const std::vector<char> notPass = NotPassLayers(m_arcCase, c, *m_cl, section.layers.size());
    // The lines of the repeat list the arc case uses: a circle must pass
    // every pass line (or one, by the list's condition) and no no-pass line.
    std::vector<const CArcNotLine*> passLines, notLines;
    bool passAll = true;
    if (m_list && m_arcCase) {
        for (int i = 0; i < m_list->GetActivePassLineSize(m_arcCase); ++i)
            passLines.push_back(m_list->GetActivePassLine(i, m_arcCase));
        for (int i = 0; i < m_list->GetActiveNotLineSize(m_arcCase); ++i)
            notLines.push_back(m_list->GetActiveNotLine(i, m_arcCase));
        passAll = m_list->GetPassCondition() == 1;
    }
    const auto lineRule = [&](const slicekernel::Slip& s, double xFrom, double xTo) {
        const auto crossed = [&](const CArcNotLine* l) { return l->IsCrossed(s.xc, s.yc, s.r, xFrom, xTo); };
        if (std::any_of(notLines.begin(), notLines.end(), crossed))
            return false;
        if (passLines.empty())
            return true;
        return passAll ? std::all_of(passLines.begin(), passLines.end(), crossed)
                       : std::any_of(passLines.begin(), passLines.end(), crossed);
    };
    // Back-calculation over the marked strata at the key's assumed Fs.
    std::vector<char> marked;
    if (m_arcCase && key->m_bGyaku && isvalids(key->m_assumedFs) && key->m_assumedFs > 0) {
        marked.assign(section.layers.size(), 0);
        for (size_t k = 0; k < marked.size(); ++k)
            marked[k] = m_arcCase->GetGyaku(int(k)) ? 1 : 0;
    }
    auto mesh = std::make_unique<CRepMesh>();
    mesh->m_nx = m_nKind == kPass2 ? 1 : m_nx;
    mesh->m_ny = m_nKind == kPass2 ? 1 : m_ny;
    mesh->m_nr = m_nKind == kPass1 ? 1 : m_nr;
    const int count = GetCircleCount();
    mesh->m_points.resize(size_t(count));
    const double maxWidth = MaxSliceWidth();
    const double minWidth = CSliceList::m_regMinimumDist;

    std::atomic<int> next {0};
    std::atomic<int> done {0};
    auto work = [&]() {
        slicekernel::Workspace ws;
        slicekernel::Slip slip;
        slip.circle = true;
        // Circles go out in runs, so that neighbouring slots are written by
        // one worker (no shared cache lines) and the counter is seldom touched.
        constexpr int kRun = 16;
        for (int run = next.fetch_add(kRun); run < count;
             done.fetch_add(std::min(kRun, count - run)), run = next.fetch_add(kRun))
            for (int i = run, end = std::min(run + kRun, count); i < end; ++i) {
                CRepMeshPoint& p = mesh->m_points[size_t(i)];
                const bool exists = Circle(i, slip.xc, slip.yc, slip.r, &section.bounds.front());
                p.xc = slip.xc;
                p.yc = slip.yc;
                p.r = slip.r;
                if (!exists) {
                    p.status = kCalcNoCrossing;
                    continue;
                }
                const int st = slicekernel::MakeSlices(section, slip, maxWidth, minWidth, ws);
                if (st != slicekernel::kSlicesOk) {
                    p.status = st == slicekernel::kNoCrossing ? kCalcNoCrossing
                        : st == slicekernel::kBelowBottom     ? kCalcBelowBottom
                                                              : kCalcTooNarrow;
                    continue;
                }
                p.xEntry = ws.xEntry;
                p.xExit = ws.xExit;
                // Both ends lie on the ground: their elevations are the
                // ground's there.
                const slicekernel::Profile& ground = section.bounds.front();
                if (key && !key->InRange(ws.xEntry, ws.xExit, ground.At(ws.xEntry), ground.At(ws.xExit))) {
                    p.status = kCalcOutOfRange;
                    continue;
                }
                if (!lineRule(slip, ws.xEntry, ws.xExit)) {
                    p.status = kCalcLineRule;
                    continue;
                }
                // The circle leaves the ground where its arc stands upright
                // or hangs over.
                p.overhang = ground.At(ws.xEntry) >= slip.yc || ground.At(ws.xExit) >= slip.yc ? 1 : 0;
                CalcContext ctx = MakeContext(c, section, slip, ws);
                if (crack) {
                    HeadCrack(*crack, section, slip, ws, ctx);
                    if (!crackTerm && ctx.crackDepth[0] > 0) {
                        slicekernel::Slip cut = slip;
                        (ws.direction > 0 ? cut.xTo : cut.xFrom) = ctx.crackX[0];
                        if (slicekernel::MakeSlices(section, cut, maxWidth, minWidth, ws) != slicekernel::kSlicesOk) {
                            p.status = kCalcTooNarrow;
                            continue;
                        }
                        const double cx = ctx.crackX[0], cd = ctx.crackDepth[0];
                        ctx = MakeContext(c, section, cut, ws);
                        ctx.crackX[0] = cx;
                        ctx.crackDepth[0] = cd;
                    }
                }
                if (!notPass.empty()) {
                    bool through = false;
                    for (const slicekernel::SliceData& d : ws.slices)
                        through |= d.layer >= 0 && size_t(d.layer) < notPass.size() && notPass[size_t(d.layer)];
                    if (through) {
                        p.status = kCalcNotPass;
                        continue;
                    }
                }
                p.depth = MaxDepth(slip, section, ws);
                for (int state = 0; state < 2; ++state) {
                    if ((state == 0 && !c.HasNormal()) || (state == 1 && !c.HasSeismic()))
                        continue;
                    ctx.seismic = state == 1;
                    Sums sums;
                    const double f = calc->Fs(ws.slices.data(), ws.slices.size(), ctx, &sums);
                    p.fs[state] = f;
                    if (f > -1e32) {
                        p.S[state] = sums.S;
                        p.T[state] = sums.T;
                    }
                    const double pfs = c.m_PFs[size_t(state)];
                    if (f > -1e32 && pfs > 0 && pfs < 1e30)
                        p.pr[state] = calc->Pr(ws.slices.data(), ws.slices.size(), ctx, pfs);
                }
                if (!marked.empty()) {
                    ctx.seismic = key->State() == 1;
                    BackCalculate(*calc, ws.slices, marked, ctx, key->m_assumedFs, p);
                }
                if (works) {
                    ctx.seismic = false;
                    works(CArcCircleCalc {c, section, slip, ws, ctx, *calc}, p);
                }
            }
    };
    threads = std::clamp(threads, 1, 64);
    bool stopped = false;
    if (threads == 1 && !progress) {
        work();
    } else {
        // A failure in a circle (out of memory, say) must not end the program
        // from a worker: the first one stops the hand-out and is raised again
        // here once all have left, as the single-threaded run raises it.
        std::mutex failed;
        std::exception_ptr failure;
        std::vector<std::thread> pool;
        std::atomic<int> running {threads};
        for (int t = 0; t < threads; ++t)
            pool.emplace_back([&] {
                try {
                    work();
                } catch (...) {
                    std::lock_guard<std::mutex> lock(failed);
                    if (!failure)
                        failure = std::current_exception();
                    next.store(count);
                }
                running.fetch_sub(1);
            });
        if (progress) {
            // The caller hears how far the workers are until they are
            // through, or stops them: no circle is handed out any more.
            auto told = std::chrono::steady_clock::now();
            while (running.load() > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                const auto now = std::chrono::steady_clock::now();
                if (now - told < std::chrono::milliseconds(100))
                    continue;
                told = now;
                if (!progress(std::min(done.load(), count), count)) {
                    stopped = true;
                    next.store(count);
                    break;
                }
            }
        }
        for (auto& t : pool)
            t.join();
        if (failure)
            std::rethrow_exception(failure);
    }
    if (stopped)
        return nullptr;
    return mesh;
}

void CArcSetRadius::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 2);
        ar << m_name << m_x0 << m_x1 << int32_t(m_nx) << m_y0 << m_y1 << int32_t(m_ny) << m_r0 << m_r1 << int32_t(m_nr);
        ar << int32_t(m_nKind);
        for (const CDPoint& p : m_pass)
            ar << p.x << p.y;
        return;
    }
    const int layout = LoadLayout(ar, 2);
    CArcSetRadius t;
    int32_t nx = 1, ny = 1, nr = 1, kind = kRadius;
    ar >> t.m_name >> t.m_x0 >> t.m_x1 >> nx >> t.m_y0 >> t.m_y1 >> ny >> t.m_r0 >> t.m_r1 >> nr;
    if (layout >= 2) {
        ar >> kind;
        for (CDPoint& p : t.m_pass)
            ar >> p.x >> p.y;
    }
    // A grid of more than a million circles is not a setting anyone made.
    // Counts from the file may be anything: the product is checked for overflow.
    long long circles = 0;
    if (nx < 1 || ny < 1 || nr < 1 || __builtin_mul_overflow((long long)nx * ny, (long long)nr, &circles)
        || circles > kMaxCircles || kind < kRadius || kind > kLine)
        throw CArchiveException(CArchiveException::badIndex);
    m_name = t.m_name;
    m_x0 = t.m_x0;
    m_x1 = t.m_x1;
    m_y0 = t.m_y0;
    m_y1 = t.m_y1;
    m_r0 = t.m_r0;
    m_r1 = t.m_r1;
    m_nx = nx;
    m_ny = ny;
    m_nr = nr;
    m_nKind = kind;
    m_pass = t.m_pass;
}

} // namespace arn
