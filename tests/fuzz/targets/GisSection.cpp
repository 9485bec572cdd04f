// Section data from a GIS file: the input is split into the three files of
// a shapefile (see fuzz::WriteShapefile).
#include "../FuzzSupport.h"

#include "outside/arninput/ConditionList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const QString shp = fuzz::WriteShapefile(data, size, QStringLiteral("gis"));
    if (shp.isEmpty())
        return 0;
    arn::CConditionList cl;
    cl.CreateDataFromGIS(CString(shp));
    return 0;
}
