// A section read from a GIS shapefile into a new site: the input is split
// into the three files of a shapefile (see fuzz::WriteShapefile).
#include "../FuzzSupport.h"

#include "arninput/ConditionList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const QString shp = fuzz::WriteShapefile(data, size, QStringLiteral("section"));
    if (shp.isEmpty())
        return 0;
    arn::CConditionList site;
    site.CreateDataFromGIS(CString(shp));
    return 0;
}
