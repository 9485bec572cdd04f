// The unsteady seepage analysis of the slope calculation library: a 10 m
// slope on two strata, meshed at 1 m × 0.6 m (about 2,100 nodes), under a
// rainfall of 100 hourly output times (20 mm/h for the first 48 hours, then
// none), with the designated slip's stability at every output time.
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arnplan/seepage/SauseDriver.h"

#include <benchmark/benchmark.h>

namespace {

using namespace arn;

struct SeepageSite
{
    CConditionList cl;
    CCase c;
    CSauseDriver d;

    SeepageSite()
    {
        auto line = [&](int kind, std::initializer_list<std::pair<double, double>> pts) {
            CShape* s = cl.CreateShape(kind, CString(u"線"));
            for (auto [x, y] : pts)
                s->Add(x, y);
            return s;
        };
        line(kTerrain, {{0, 0}, {20, 0}, {35, 10}, {60, 10}});
        line(kStratumLine, {{0, -4}, {60, -3}});
        line(kWaterLevel, {{0, -1}, {30, 1}, {60, 3}});
        auto* f = static_cast<CSpSlideFace*>(cl.CreateShape(kSlideFace, CString(u"すべり面")));
        f->SetOR(25, 25, 25.5);
        cl.AddNewStratumProp();
        c.SetActive(kTerrain, 0);
        c.SetActive(kWaterLevel, 0);
        c.SetActive(kSlideFace, 0);
        cl.CreateTisoPoly(0);
        const double k[2] = {1e-3, 1e-4};
        for (int i = 0; i < 2; ++i) {
            CSauseProp& s = d.MakeSoil(i);
            s.m_kx = s.m_ky = k[i];
            s.m_ss = 1e-4;
            s.m_meshX = 1.0;
            s.m_meshY = 0.6;
            s.m_sau[0] = {{0.0, 0.40}, {0.1, 0.39}, {0.3, 0.33}, {1.0, 0.20}, {3.0, 0.12}, {10.0, 0.08}};
            s.m_sau[1] = {{0.0, 1.0}, {0.1, 0.9}, {0.3, 0.4}, {1.0, 0.05}, {3.0, 0.005}, {10.0, 0.0005}};
        }
        for (int t = 1; t <= 100; ++t) {
            CSauseRainData* r = d.m_steps.AddNew();
            r->m_time = t;
            r->m_rain = t <= 48 ? 20 : 0;
        }
    }
};

void UnsteadySeepage(benchmark::State& state)
{
    SeepageSite site;
    bool ok = false;
    for (auto _ : state) {
        CString why;
        ok = site.d.Keisan(site.cl, site.c, why);
        benchmark::DoNotOptimize(ok);
    }
    if (!ok)
        state.SkipWithError("the analysis failed");
    state.counters["nodes"] = double(site.d.m_steps.GetAt(0)->m_psi.size());
}

} // namespace

BENCHMARK(UnsteadySeepage)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
