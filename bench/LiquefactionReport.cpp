// The whole Road report of one analysis point with 60 soil layers and 200
// boring rows, laid on paper and filled into the Word template; writing the
// PDF and the .docx is left out.
#include "liquefaction/PrmAnapack.h"
#include "model/Core.h"
#include "model/Data.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/word/WordServer.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// Builds one complete analysis point and measures only how long its report takes to produce. The
// RoadPoint constructor fills the model and runs the judgement, so each benchmark creates its own
// point ahead of its timed loop. Inside the loops the same results are printed on every pass,
// either through a CInsAll3 layout or through a CWordServer held by the core.
struct RoadPoint
{
    CData data;
    CCore core;
    RoadPoint()
    {
        data.Default();
        core.Init();
        CPrmQuake& q = core.m_CoreCommon.m_PrmQuake;
        q.type = 0;
        q.ChangedDefault();
        // Set after ChangedDefault, so that the defaults cannot overwrite the choice.
        q.bQuake[2] = q.bQuake[3] = 1;
        CPrmAnalyzeArray& points = core.m_CoreLiquid.m_PrmAnalyzeArray;
        CPrmAnapack* p = points.AddNew(core.GetType());
        p->SetName(CString(u"No.1"));
        p->hw() = 1.0;
        p->hwReal() = 1.0;
        for (int i = 1; i <= 60; ++i) {
            tagSOIL* s = p->SoilInspect().AddNew();
            // Sixty layers of 0.5 m reach 30 m, the same bottom as the 200 boring rows (0.15 x
            // 200) and the 30 tests.
            s->depth = 0.5 * i;
            s->gmt = 18;
            s->gmsat = 19;
            s->gmt2d = 9;
            s->soilType = i % 5 == 0 ? 0 : 1;
            s->age = 0;
        }
        p->SoilInspect().CalcH();
        for (int i = 0; i < 200; ++i) {
            tagBORING* b = p->BoringInspect().AddNew();
            b->depth = 0.15 * (i + 1);
            b->NInspect = b->N = 5.0 + i % 20;
        }
        for (int i = 1; i <= 30; ++i) {
            tagTEST* t = p->test().AddNew();
            t->depth = i;
            t->FC = 10.0;
            t->D50 = 0.2;
            t->D10 = 0.01;
        }
        p->AnaID() = points.CreateAnaID();
        p->UpdatePlan(true);
        // The new point was appended, so its index is the size less one.
        points.SetSelAnalyze(points.GetSize() - 1);
        core.CalcLiquidAll(&data, true, false);
        p->RemoveCalcFlag(0, 0, 1);
        p->CalcDE(&core.m_CoreCommon, &data);
    }
};

void BM_RoadReportPaged(benchmark::State& state)
{
    RoadPoint point;
    for (auto _ : state) {
        // A new layout per pass keeps pages from piling up; core must be given its address again
        // before anything is printed.
        CInsAll3 layout;
        point.core.SetInsAll(&layout);
        layout.SetStart(&point.core.m_PrintStr, point.core.GetPrnFolder());
        point.core.PrintTitle(&point.data);
        layout.SetReturn();
        point.core.PrintRoad(&point.data);
        layout.SetEnd();
        benchmark::DoNotOptimize(layout.GetPageCount());
    }
}
BENCHMARK(BM_RoadReportPaged)->Unit(benchmark::kMillisecond);

void BM_RoadReportWord(benchmark::State& state)
{
    RoadPoint point;
    for (auto _ : state) {
        // From the second pass on, the assignment also destroys the server of the pass before,
        // inside the timed loop.
        point.core.m_pWord = std::make_unique<CWordServer>();
        point.core.m_pWord->Open(point.core.GetPrnFolder() + CString("LiqRoad.docx"), TRUE);
        point.core.PrintTitleWord(&point.data);
        point.core.PrintRoadWord(&point.data);
        point.core.m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
        benchmark::DoNotOptimize(point.core.m_pWord.get());
    }
}
BENCHMARK(BM_RoadReportWord)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The PDF fonts and images need a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor reads QT_QPA_PLATFORM and takes Qt's own options out of argv, so it stands
    // after qputenv and before benchmark::Initialize.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
