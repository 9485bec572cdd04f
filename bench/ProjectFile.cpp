// Saving and opening a project file: 1,000 analysis points of 30 boring
// rows and one case, the header and body written to a file and read back
// with the recalculation that opening runs.
#include "framework/Archive.h"
#include "framework/File.h"
#include "liquefaction/PrmAnapack.h"
#include "model/ManageCore.h"
#include "model/ProjectFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times a full round trip of a project through a file. FillPoint gives every point the same soil,
// boring and test data under its own ID, and the source project is built once before timing. Each
// pass then stores it with Save, loads it with Open into a new CManageCore and discards that copy.
void FillPoint(CPrmAnapack& p, int id)
{
    p.AnaID() = id;
    p.ID() = id;
    p.hw() = 1.5;
    p.hwReal() = 1.5;
    for (int i = 1; i <= 10; ++i) {
        tagSOIL* l = p.SoilInspect().AddNew();
        l->depth = 3.0 * i;
        l->age = i > 7 ? 1 : 0;
        l->soilType = i % 3 == 0 ? 0 : 1;
        l->gmt = 17.0 + 0.1 * i;
        l->gmsat = 18.5 + 0.1 * i;
    }
    for (int i = 1; i <= 30; ++i) {
        tagBORING* b = p.BoringInspect().AddNew();
        b->depth = i;
        // N runs between 4 and 26 without a steady trend: row 1 gives 4 + 7 = 11, row 4 gives 4 +
        // 28 % 23 = 9.
        b->NInspect = b->N = 4.0 + (i * 7) % 23;
        tagTEST* t = p.test().AddNew();
        t->depth = i;
        t->FC = 5.0 + (i * 11) % 40;
        t->Ip = i % 4 == 0 ? 18.0 : 6.0;
    }
    // Needs the layer depths, so it follows the loop that sets them.
    p.SoilInspect().CalcH();
    p.UpdatePlan(true);
}

void Save(CManageCore& manage, const CString& path)
{
    CFile file;
    file.Open(path, CFile::modeCreate | CFile::modeWrite);
    // The archive works on file, which is declared first and therefore destroyed last.
    CArchive ar(&file, CArchive::store);
    CProjectFile::Store(ar, manage);
    file.Close();
}

void Open(CManageCore& manage, const CString& path)
{
    CFile file;
    file.Open(path, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CProjectFile::Load(ar, manage, true);
}

void BM_SaveAndOpen(benchmark::State& state)
{
    QTemporaryDir dir;
    const CString path(QDir(dir.path()).filePath("project.tvlq1"));
    auto source = std::make_unique<CManageCore>();
    source->DefaultData();
    source->m_Core.Init();
    CPrmAnalyzeArray& points = source->m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    for (int i = 0; i < 1000; ++i)
        FillPoint(*points.AddNew(source->m_Core.GetType()), i + 1);
    for (auto _ : state) {
        Save(*source, path);
        // A new project per pass, prepared like the source, keeps loaded points from adding up.
        // Its setup and destruction are part of the measured time.
        auto opened = std::make_unique<CManageCore>();
        opened->DefaultData();
        opened->m_Core.Init();
        Open(*opened, path);
        benchmark::DoNotOptimize(opened->m_Core.m_CoreLiquid.m_PrmAnalyzeArray.GetSize());
    }
}
BENCHMARK(BM_SaveAndOpen)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
