// Map polygons imported from a shapefile, read in geographic and in plane
// coordinates: the input is split into the three files of a shapefile (see
// fuzz::WriteShapefile).
#include "../FuzzSupport.h"

#include "map/GeoMapConv.h"
#include "map/GeoMapXYPolyArray.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const QString shp = fuzz::WriteShapefile(data, size, QStringLiteral("map"));
    if (shp.isEmpty())
        return 0;
    static const CGeoMapConv conv = [] {
        CGeoMapConv c;
        c.PreCalc(8);
        return c;
    }();
    for (int kind : {0, 1}) {
        CGeoMapXYPolyArray list;
        CGeoMapXY c1, c2;
        list.LoadShape(CString(shp), kind, &conv, &c1, &c2, CString(u"取込"));
    }
    return 0;
}
