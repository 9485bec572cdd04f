// Section data from a GIS file: the input is split into the three files of
// a shapefile (int32 length of the .shp, int32 length of the .shx, then the
// .shp, the .shx and the rest as the .dbf).
#include "../FuzzSupport.h"

#include "outside/arninput/ConditionList.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    if (size < 8)
        return 0;
    uint32_t lengths[2];
    std::memcpy(lengths, data, 8);
    size_t at = 8;
    QString shp;
    const char* exts[3] = {"gis.shp", "gis.shx", "gis.dbf"};
    for (int i = 0; i < 3; ++i) {
        const size_t left = size - at;
        const size_t n = i < 2 ? std::min<size_t>(lengths[i], left) : left;
        const QString path = fuzz::WriteInput(data + at, n, QString::fromLatin1(exts[i]));
        if (i == 0)
            shp = path;
        at += n;
    }
    arn::CConditionList cl;
    cl.CreateDataFromGIS(CString(shp));
    return 0;
}
