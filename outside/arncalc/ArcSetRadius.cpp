// CArcSetRadius record (layout 2; layout 1 ends after nr and is kind 0):
//   int32 layout, string name, double x0, double x1, int32 nx, double y0,
//   double y1, int32 ny, double r0, double r1, int32 nr, int32 kind, then
//   the two pass points as double x, double y.
#include "outside/arncalc/ArcSetRadius.h"

#include "outside/arncalc/ArcCase.h"

#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"

#include <algorithm>
#include <atomic>
#include <cmath>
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
    // Depth of the circle below the ground less the crack depth; >= 0 where
    // the crack reaches the circle.
    auto excess = [&](double x) {
        const double g = ground.At(x);
        const double z = key.DepthAt(x, g);
        const double dx = x - slip.xc;
        const double bottom = slip.yc - std::sqrt(std::max(0.0, slip.r * slip.r - dx * dx));
        return z > 0 ? (g - bottom) - z : -1.0;
    };
    const double head = ws.direction > 0 ? ws.xExit : ws.xEntry;
    const double toe = ws.direction > 0 ? ws.xEntry : ws.xExit;
    constexpr int kSteps = 200;
    double outside = head;
    for (int i = 1; i <= kSteps; ++i) {
        const double x = head + (toe - head) * i / kSteps;
        if (excess(x) < 0) {
            outside = x;
            continue;
        }
        double inside = x;
        for (int k = 0; k < 60; ++k) {
            const double m = 0.5 * (outside + inside);
            (excess(m) >= 0 ? inside : outside) = m;
        }
        ctx.crackX[0] = inside;
        ctx.crackDepth[0] = key.DepthAt(inside, ground.At(inside));
        return;
    }
}

} // namespace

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
    if (grid && (m_x1 < m_x0 || m_y1 < m_y0))
        return kRangeInsufficient;
    if (radii && (m_r1 < m_r0 || !(m_nKind == kDepth ? m_r0 >= 0 : m_r0 > 0)))
        return kRangeInsufficient;
    if (passes && (!isvalids(m_pass[0].x) || !isvalids(m_pass[0].y)))
        return kRangeInsufficient;
    if ((m_nKind == kPass2 || m_nKind == kLine)
        && (!isvalids(m_pass[1].x) || !isvalids(m_pass[1].y)
            || std::hypot(m_pass[1].x - m_pass[0].x, m_pass[1].y - m_pass[0].y) < 1e-9))
        return kRangeInsufficient;
    if (!m_case || !m_cl)
        return kNoSection;
    slicekernel::Section s;
    return BuildSection(*m_cl, *m_case, s) == kCalcOk ? kCheckOk : kNoSection;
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

std::unique_ptr<CRepMesh> CArcSetRadius::Calculate(int threads) const
{
    if (CheckSet() != kCheckOk)
        return nullptr;
    slicekernel::Section section;
    BuildSection(*m_cl, *m_case, section);
    if (m_arcCase && !ApplyStrength(m_arcCase->GetStrengthType(), *m_case, *m_cl, section))
        return nullptr;
    // The arc case's key may choose another formula for the circles and
    // limit where they meet the ground; its strength key may put a crack at
    // the head of every circle.
    const CRepeateKey* key = m_arcCase ? &m_arcCase->GetKey() : nullptr;
    const CRepStrengthKey* crack
        = m_arcCase && m_arcCase->GetStrengthKey().GetCrack() ? &m_arcCase->GetStrengthKey() : nullptr;
    const int formula = key && key->m_nCalcType >= 0 ? key->m_nCalcType : m_case->m_nCalcType;
    const auto calc = CCalcBase::Create(formula, m_case->m_nTansuiMethod, m_case->m_nJanbuType);
    if (!calc)
        return nullptr;
    auto mesh = std::make_unique<CRepMesh>();
    mesh->m_nx = m_nKind == kPass2 ? 1 : m_nx;
    mesh->m_ny = m_nKind == kPass2 ? 1 : m_ny;
    mesh->m_nr = m_nKind == kPass1 ? 1 : m_nr;
    const int count = GetCircleCount();
    mesh->m_points.resize(size_t(count));
    const double maxWidth = MaxSliceWidth();
    const double minWidth = CSliceList::m_regMinimumDist;
    const CCase& c = *m_case;

    std::atomic<int> next {0};
    auto work = [&]() {
        slicekernel::Workspace ws;
        slicekernel::Slip slip;
        slip.circle = true;
        // Circles go out in runs, so that neighbouring slots are written by
        // one worker (no shared cache lines) and the counter is seldom touched.
        constexpr int kRun = 16;
        for (int run = next.fetch_add(kRun); run < count; run = next.fetch_add(kRun))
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
                    p.status = st == slicekernel::kNoCrossing ? kCalcNoCrossing : kCalcTooNarrow;
                    continue;
                }
                p.xEntry = ws.xEntry;
                p.xExit = ws.xExit;
                if (key && !key->InRange(ws.xEntry, ws.xExit)) {
                    p.status = kCalcOutOfRange;
                    continue;
                }
                CalcContext ctx = MakeContext(c, section, slip, ws);
                if (crack)
                    HeadCrack(*crack, section, slip, ws, ctx);
                for (int state = 0; state < 2; ++state) {
                    if ((state == 0 && !c.HasNormal()) || (state == 1 && !c.HasSeismic()))
                        continue;
                    ctx.seismic = state == 1;
                    const double f = calc->Fs(ws.slices.data(), ws.slices.size(), ctx);
                    p.fs[state] = f;
                    const double pfs = c.m_PFs[size_t(state)];
                    if (f > -1e32 && pfs > 0 && pfs < 1e30)
                        p.pr[state] = calc->Pr(ws.slices.data(), ws.slices.size(), ctx, pfs);
                }
            }
    };
    threads = std::clamp(threads, 1, 64);
    if (threads == 1) {
        work();
    } else {
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t)
            pool.emplace_back(work);
        for (auto& t : pool)
            t.join();
    }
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
    if (nx < 1 || ny < 1 || nr < 1 || (long long)nx * ny * nr > 1000000 || kind < kRadius || kind > kLine)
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
