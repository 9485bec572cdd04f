// The judgement run of analysis points: one realistic point (a 30 m boring
// with a row every metre, every earthquake motion chosen) under each design
// standard, and a project of 1,000 such points. Prints the time per point.
#include "liquefaction/PrmAnapack.h"
#include "model/Data.h"
#include "model/CoreCommon.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct Site
{
    CData data;
    CCoreCommon common;
    CPrmQuake& quake = common.m_PrmQuake;

    explicit Site(int type)
    {
        data.Default();
        quake.type = type;
        quake.ChangedDefault();
        for (int& chosen : quake.bQuake)
            chosen = 1;
        quake.M = 7.5;
        quake.bDcyCalc = 1;
    }
};

// Alternating sand and clay layers of 3 m down to 30 m, water at 1.5 m, a
// boring row every metre and a soil test for every metre.
std::unique_ptr<CPrmAnapack> MakePoint(int type, int id)
{
    auto p = std::make_unique<CPrmAnapack>(type);
    p->AnaID() = id;
    p->ID() = id;
    p->hw() = 1.5;
    p->hwReal() = 1.5;
    for (int i = 1; i <= 10; ++i) {
        tagSOIL* l = p->SoilInspect().AddNew();
        l->depth = 3.0 * i;
        l->age = i > 7 ? 1 : 0;
        l->soilType = i % 3 == 0 ? 0 : 1;
        l->gmt = 17.0 + 0.1 * i;
        l->gmsat = 18.5 + 0.1 * i;
    }
    for (int i = 1; i <= 30; ++i) {
        tagBORING* b = p->BoringInspect().AddNew();
        b->depth = i;
        b->NInspect = b->N = 4.0 + (i * 7) % 23;
        tagTEST* t = p->test().AddNew();
        t->depth = i;
        t->FC = 5.0 + (i * 11) % 40;
        t->Ip = i % 4 == 0 ? 18.0 : 6.0;
        t->Cc = 4.0;
        t->D50 = 0.1 + 0.05 * (i % 5);
        t->D10 = 0.01;
    }
    p->SetAmax(0, 200.0);
    p->SetAmax(1, 350.0);
    p->UpdatePlan(true);
    return p;
}

void BM_Point(benchmark::State& state)
{
    const int type = int(state.range(0));
    Site site(type);
    auto p = MakePoint(type, 1);
    for (auto _ : state) {
        p->CalcAll(&site.common, &site.data);
        benchmark::DoNotOptimize(p->GetMaxPL());
    }
    state.counters["s_per_point"]
        = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Point)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

void BM_Project(benchmark::State& state)
{
    const int type = int(state.range(0));
    constexpr int kPoints = 1000;
    Site site(type);
    std::vector<std::unique_ptr<CPrmAnapack>> points;
    for (int i = 0; i < kPoints; ++i)
        points.push_back(MakePoint(type, i));
    for (auto _ : state)
        for (auto& p : points)
            p->CalcAll(&site.common, &site.data);
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.counters["s_per_point"]
        = benchmark::Counter(kPoints, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Project)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
