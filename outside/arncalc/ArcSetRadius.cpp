// CArcSetRadius record (layout 1):
//   int32 layout, string name, double x0, double x1, int32 nx, double y0,
//   double y1, int32 ny, double r0, double r1, int32 nr.
#include "outside/arncalc/ArcSetRadius.h"

#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Record.h"

#include <atomic>
#include <thread>

namespace arn {

void CArcSetRadius::SetDataPtr(const CCase* c, const CConditionList* cl, CArcCase* arcCase, CRepeatList* list)
{
    m_case = c;
    m_cl = cl;
    m_arcCase = arcCase;
    m_list = list;
}

int CArcSetRadius::CheckSet() const
{
    if (m_nx < 1 || m_ny < 1 || m_nr < 1 || m_x1 < m_x0 || m_y1 < m_y0 || m_r1 < m_r0 || !(m_r0 > 0))
        return kRangeInsufficient;
    if (!m_case || !m_cl)
        return kNoSection;
    slicekernel::Section s;
    return BuildSection(*m_cl, *m_case, s) == kCalcOk ? kCheckOk : kNoSection;
}

void CArcSetRadius::Circle(int i, double& xc, double& yc, double& r) const
{
    const int ir = i % m_nr;
    const int ix = (i / m_nr) % m_nx;
    const int iy = i / (m_nr * m_nx);
    auto at = [](double a, double b, int n, int k) { return n > 1 ? a + (b - a) * k / (n - 1) : a; };
    xc = at(m_x0, m_x1, m_nx, ix);
    yc = at(m_y0, m_y1, m_ny, iy);
    r = at(m_r0, m_r1, m_nr, ir);
}

std::unique_ptr<CRepMesh> CArcSetRadius::Calculate(int threads) const
{
    if (CheckSet() != kCheckOk)
        return nullptr;
    slicekernel::Section section;
    BuildSection(*m_cl, *m_case, section);
    const auto calc = CCalcBase::Create(m_case->m_nCalcType, m_case->m_nTansuiMethod, m_case->m_nJanbuType);
    if (!calc)
        return nullptr;
    auto mesh = std::make_unique<CRepMesh>();
    mesh->m_nx = m_nx;
    mesh->m_ny = m_ny;
    mesh->m_nr = m_nr;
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
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
            CRepMeshPoint& p = mesh->m_points[size_t(i)];
            Circle(i, slip.xc, slip.yc, slip.r);
            p.xc = slip.xc;
            p.yc = slip.yc;
            p.r = slip.r;
            const int st = slicekernel::MakeSlices(section, slip, maxWidth, minWidth, ws);
            if (st != slicekernel::kSlicesOk) {
                p.status = st == slicekernel::kNoCrossing ? kCalcNoCrossing : kCalcTooNarrow;
                continue;
            }
            p.xEntry = ws.xEntry;
            p.xExit = ws.xExit;
            CalcContext ctx = MakeContext(c, section, slip, ws);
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
        StoreLayout(ar, 1);
        ar << m_name << m_x0 << m_x1 << int32_t(m_nx) << m_y0 << m_y1 << int32_t(m_ny) << m_r0 << m_r1 << int32_t(m_nr);
        return;
    }
    LoadLayout(ar, 1);
    int32_t nx = 1, ny = 1, nr = 1;
    ar >> m_name >> m_x0 >> m_x1 >> nx >> m_y0 >> m_y1 >> ny >> m_r0 >> m_r1 >> nr;
    // A grid of more than a million circles is not a setting anyone made.
    if (nx < 1 || ny < 1 || nr < 1 || (long long)nx * ny * nr > 1000000)
        throw CArchiveException(CArchiveException::badIndex);
    m_nx = nx;
    m_ny = ny;
    m_nr = nr;
}

} // namespace arn
