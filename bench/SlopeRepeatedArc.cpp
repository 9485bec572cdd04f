// The repeated-arc search of the slope calculation library: a 10 m
// embankment (1:1.5) on three strata with a water line and a crest load,
// 50 x 50 centres x 1 radius = 2,500 circles of about 50 slices each, with
// the modified Fellenius formula (normal and seismic) and simplified Bishop.
// The argument is the number of threads.
#include "SlopeEmbankment.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpOverLoad.h"

#include <benchmark/benchmark.h>

namespace {

using namespace arn;

struct Site
{
    CConditionList cl;
    CCase c;
    CArcSetRadius set;

    explicit Site(int formula)
    {
        benchsite::Shapes(cl);
        auto* load = static_cast<CSpOverLoad*>(benchsite::Line(cl, kOverLoad, {{40, 10}, {55, 10}}));
        load->m_x1 = 40;
        load->m_x2 = 55;
        load->m_q1 = load->m_q2 = 10;
        benchsite::Props(cl);
        c.SetActive(kTerrain, 0);
        c.SetActive(kWaterLevel, 0);
        c.SetActiveKaju({0});
        c.SetQuake(1);
        c.m_Kh = 0.15;
        c.m_nCalcType = formula;
        set.m_x0 = 15;
        set.m_x1 = 40;
        set.m_nx = 50;
        set.m_y0 = 15;
        set.m_y1 = 40;
        set.m_ny = 50;
        set.m_r0 = set.m_r1 = 25;
        set.m_nr = 1;
        set.SetDataPtr(&c, &cl);
    }
};

void Search(benchmark::State& state, int formula)
{
    Site site(formula);
    for (auto _ : state) {
        auto mesh = site.set.Calculate(int(state.range(0)));
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["circles"] = site.set.GetCircleCount();
}

void ModifiedFellenius(benchmark::State& s) { Search(s, CCase::kModifiedFellenius); }
void Bishop(benchmark::State& s) { Search(s, CCase::kBishop); }

} // namespace

BENCHMARK(ModifiedFellenius)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Bishop)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
