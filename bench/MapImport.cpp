// Import of a large latitude/longitude shapefile into plane polygons of zone
// IX: 2,000 polygons of 100 vertices each (200,000 vertices), every one
// projected, its area sorted and its label point found.
#include "map/GeoMapConv.h"
#include "map/GeoMapXYPolyArray.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <shapefil.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kPolygons = 2000;
constexpr int kVertices = 100;

// A ring of buildings on a grid around Tokyo station, each a clockwise
// 100-gon (an outer ring of a polygon shapefile).
QString WriteShapefile(const QTemporaryDir& dir)
{
    const QString base = dir.filePath("buildings");
    const QByteArray name = QFile::encodeName(base);
    SHPHandle shp = SHPCreate(name.constData(), SHPT_POLYGON);
    DBFHandle dbf = DBFCreate(name.constData());
    DBFAddField(dbf, "ID", FTInteger, 8, 0);
    std::vector<double> x(kVertices + 1), y(kVertices + 1);
    for (int i = 0; i < kPolygons; ++i) {
        const double lon = 139.70 + 0.002 * (i % 50);
        const double lat = 35.65 + 0.002 * (i / 50);
        for (int k = 0; k <= kVertices; ++k) {
            const double a = -2.0 * M_PI * (k % kVertices) / kVertices;
            x[size_t(k)] = lon + 0.0008 * std::cos(a);
            y[size_t(k)] = lat + 0.0006 * std::sin(a);
        }
        SHPObject* o = SHPCreateSimpleObject(SHPT_POLYGON, kVertices + 1, x.data(), y.data(), nullptr);
        SHPWriteObject(shp, -1, o);
        SHPDestroyObject(o);
        DBFWriteIntegerAttribute(dbf, i, 0, i);
    }
    SHPClose(shp);
    DBFClose(dbf);
    return base + ".shp";
}

void BM_LoadShapeZoneIX(benchmark::State& state)
{
    QTemporaryDir dir;
    const CString path(WriteShapefile(dir));
    CGeoMapConv conv;
    conv.PreCalc(8);
    for (auto _ : state) {
        CGeoMapXYPolyArray list;
        CGeoMapXY c1, c2;
        benchmark::DoNotOptimize(list.LoadShape(path, 0, &conv, &c1, &c2, CString()));
        if (list.GetSize() != kPolygons)
            state.SkipWithError("not every polygon was read");
    }
    state.counters["vertices"] = double(kPolygons) * (kVertices + 1);
}

} // namespace

BENCHMARK(BM_LoadShapeZoneIX)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
