// Valid cells of a hazard mesh: 400 x 400 cells of 500 m with a wavy valid
// area of 1,000 vertices, so that every node is tested against the polygon
// and every cell near the boundary against its edges.
#include "map/PrmMesh.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

void BM_CalcUseSize400x400(benchmark::State& state)
{
    CPrmMesh mesh;
    mesh.Init();
    mesh.m_dX1 = 0;
    mesh.m_dY1 = 0;
    mesh.m_dX2 = -200000;
    mesh.m_dY2 = 200000;
    const double cx = -100000, cy = 100000;
    for (int k = 0; k < 1000; ++k) {
        const double a = -2.0 * M_PI * k / 1000;
        const double r = 80000 + 12000 * std::sin(7 * a);
        mesh.m_AreaPoly.AddNew(cx + r * std::sin(a), cy + r * std::cos(a));
    }
    std::vector<bool> outside;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.CalcUseSize(&outside));
    }
    state.counters["valid"] = double(mesh.CalcUseSize(nullptr));
}

} // namespace

BENCHMARK(BM_CalcUseSize400x400)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
