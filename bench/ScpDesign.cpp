// The sand-compaction-pile design of one countermeasure: a 30 m point with a
// row every metre under the road standard, an improvement from 4 to 14 m
// whose target FL needs N raised by about 10, the pitch from the target and
// the improved ground re-judged. Reports the largest N raise of the search.
#include "countermeasure/scp/PrmMesScpRes.h"
#include "liquefaction/PrmAnapack.h"
#include "model/CoreCommon.h"
#include "model/Data.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kRoad = 5;

std::unique_ptr<CPrmAnapack> MakePoint()
{
    auto p = std::make_unique<CPrmAnapack>(kRoad);
    p->AnaID() = 1;
    p->hw() = 1.5;
    p->hwReal() = 1.5;
    for (int i = 1; i <= 10; ++i) {
        tagSOIL* l = p->SoilInspect().AddNew();
        l->depth = 3.0 * i;
        l->age = 0;
        l->soilType = 1;
        l->gmt = 17.0 + 0.1 * i;
        l->gmsat = 18.5 + 0.1 * i;
    }
    for (int i = 1; i <= 30; ++i) {
        tagBORING* b = p->BoringInspect().AddNew();
        b->depth = i;
        b->NInspect = b->N = 4.0 + (i * 7) % 13;
        tagTEST* t = p->test().AddNew();
        t->depth = i;
        t->FC = 8.0 + (i * 11) % 25;
        t->Ip = 6.0;
        t->D50 = 0.2;
        t->D10 = 0.01;
    }
    p->UpdatePlan(true);
    return p;
}

void BM_ScpDesign(benchmark::State& state)
{
    CData data;
    data.Default();
    CCoreCommon common;
    common.m_PrmQuake.type = kRoad;
    common.m_PrmQuake.ChangedDefault();
    common.m_PrmQuake.M = 7.5;
    auto point = MakePoint();
    point->CalcAll(&common, &data);

    CPrmMesScp prm;
    prm.anaID = 1;
    prm.depthUp = 4.0;
    prm.depthDw = 14.0;
    prm.ds = 700.0;
    prm.targetFL = double(state.range(0)) / 100.0;
    double raise = 0.0;
    for (auto _ : state) {
        CPrmMesScpRes result;
        benchmark::DoNotOptimize(result.CalcScp(prm, point.get(), kRoad, &common, &data, nullptr));
        raise = 0.0;
        if (CPrmAnapack* byFl = result.GetAnalyzeNByFL())
            for (int i = 0; i < byFl->BoringPlan().GetSize(); ++i)
                raise = std::max(raise, byFl->BoringPlan().GetAt(i)->N - point->BoringPlan().GetAt(i)->N);
    }
    state.counters["N_raised"] = raise;
}
BENCHMARK(BM_ScpDesign)->Arg(100)->Arg(120)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
