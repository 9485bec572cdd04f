// Map polygons imported from GeoXML: the position lists of a base-map file
// and the land-use mesh, each kept within corners around the seeds' area.
#include "../FuzzSupport.h"

#include "map/GeoMapConv.h"
#include "map/GeoMapXYPolyArray.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const CString path(fuzz::WriteInput(data, size, QStringLiteral("map.xml")));
    static const CGeoMapConv conv = [] {
        CGeoMapConv c;
        c.PreCalc(8);
        return c;
    }();
    auto plane = [](double lat, double lon) {
        CGeoMapBL bl;
        bl.SetBreitDD(lat);
        bl.SetLangeDD(lon);
        CGeoMapXY xy;
        conv.BLtoXY(&bl, &xy, nullptr, nullptr);
        return xy;
    };
    CGeoMapXY c1 = plane(36.02, 139.79);
    CGeoMapXY c2 = plane(35.99, 139.82);
    {
        CGeoMapXYPolyArray list;
        list.LoadGeoXml(path, 0, &conv, &c1, &c2, CString(u"取込"), false);
    }
    {
        CGeoMapXYPolyArray list;
        list.LoadGeoXml_L03b09(path, 0, &conv, &c1, &c2, CString(u"取込"));
    }
    return 0;
}
