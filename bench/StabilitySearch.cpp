// The circle search of a stability check: a levee 6 m high on three strata
// with a water line, FL areas with FL values and a crest load; kind 0 with
// 10 x 10 centres and 25 radii (2,500 circles), slices of 0.5 m (about 50 per
// slip), run as the case starts it. The argument is the number of workers.
// A second benchmark measures one vertical profile of the section.
#include "tests/common/LeveeSection.h"
#include "geometry/CompoundLine.h"
#include "stability/SliceList.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StabilitySearch(benchmark::State& state)
{
    int circles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto r = std::make_unique<CPrmResult>();
        testsupport::BuildLevee(*r);
        r->nThreads = int(state.range(0));
        state.ResumeTiming();
        r->StartCalc();
        state.PauseTiming();
        circles = 0;
        for (const auto& a : r->meshResult[0].aryCenter)
            circles += a->GetSize();
        r.reset();
        state.ResumeTiming();
    }
    state.counters["circles"] = circles;
}
BENCHMARK(BM_StabilitySearch)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VerticalProfile(benchmark::State& state)
{
    CPrmResult r;
    testsupport::BuildLevee(r);
    CCompoundLine circle;
    CreateSlideArc(CDPointM(33, 14), 18, &circle);
    CSliceList list;
    list.soakLine = &r.prmCalc.soakLine[0];
    for (const auto& block : r.tikei.blocks)
        block->CalcInnerPoint();
    double x = 20;
    for (auto _ : state) {
        CSliceHeight h;
        r.CreateAltitude(x, &list, &circle, &h);
        benchmark::DoNotOptimize(h.GetSize());
        x = x < 45 ? x + 0.37 : 20;
    }
}
BENCHMARK(BM_VerticalProfile);

} // namespace

BENCHMARK_MAIN();
