// Section data from GIS: a shapefile of polylines in section coordinates
// (x along the section, y the elevation, metres) whose attribute table has
// the fields KIND (0 terrain, 2 water level, 3 slip face) and NAME (code
// page 932). Every part of a polyline becomes one shape. A file of another
// kind, without those fields, or with a record that cannot be read fills
// nothing.
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"

#include <QFile>

#include <memory>
#include <shapefil.h>
#include <vector>

namespace arn {

namespace {

struct ShpCloser
{
    void operator()(SHPInfo* h) const { SHPClose(h); }
};
struct DbfCloser
{
    void operator()(DBFInfo* h) const { DBFClose(h); }
};
struct ObjectDestroyer
{
    void operator()(SHPObject* o) const { SHPDestroyObject(o); }
};

struct GisShape
{
    int kind = 0;
    CString name;
    std::vector<CDPoint> points;
};

constexpr int kMaxShapes = 100000;

} // namespace

int CConditionList::CreateDataFromGIS(const CString& path)
{
    const QByteArray shpPath = QFile::encodeName(path.ToQString());
    if (shpPath.size() < 4)
        return 0;
    std::unique_ptr<SHPInfo, ShpCloser> shp(SHPOpen(shpPath.constData(), "rb"));
    if (!shp)
        return 0;
    const QByteArray dbfPath = shpPath.left(shpPath.size() - 3) + "dbf";
    std::unique_ptr<DBFInfo, DbfCloser> dbf(DBFOpen(dbfPath.constData(), "rb"));
    if (!dbf)
        return 0;
    int count = 0, type = 0;
    double minBound[4] = {}, maxBound[4] = {};
    SHPGetInfo(shp.get(), &count, &type, minBound, maxBound);
    const int kindField = DBFGetFieldIndex(dbf.get(), "KIND");
    const int nameField = DBFGetFieldIndex(dbf.get(), "NAME");
    if ((type != SHPT_ARC && type != SHPT_ARCZ && type != SHPT_ARCM) || kindField < 0 || nameField < 0 || count < 0
        || count > kMaxShapes || DBFGetRecordCount(dbf.get()) < count)
        return 0;

    std::vector<GisShape> shapes;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<SHPObject, ObjectDestroyer> obj(SHPReadObject(shp.get(), i));
        if (!obj)
            return 0;
        if (obj->nSHPType == SHPT_NULL)
            continue;
        const int kind = DBFReadIntegerAttribute(dbf.get(), i, kindField);
        if (kind != kTerrain && kind != kWaterLevel && kind != kSlideFace)
            return 0;
        const char* name = DBFReadStringAttribute(dbf.get(), i, nameField);
        const CString shapeName = CString::FromCP932(QByteArray(name ? name : "")).Trim();
        for (int part = 0; part < std::max(obj->nParts, 1); ++part) {
            const int from = obj->nParts > 0 ? obj->panPartStart[part] : 0;
            const int to = part + 1 < obj->nParts ? obj->panPartStart[part + 1] : obj->nVertices;
            if (from < 0 || to > obj->nVertices || to - from < 2)
                return 0;
            GisShape g;
            g.kind = kind;
            g.name = shapeName;
            for (int k = from; k < to; ++k)
                g.points.emplace_back(obj->padfX[k], obj->padfY[k]);
            shapes.push_back(std::move(g));
        }
    }
    for (const GisShape& g : shapes) {
        CShape* s = CreateShape(g.kind, g.name);
        for (const CDPoint& p : g.points)
            s->Add(p.x, p.y);
    }
    return int(shapes.size());
}

} // namespace arn
