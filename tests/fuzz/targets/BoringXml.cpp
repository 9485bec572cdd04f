// The boring-log XML import into an analysis point, under both depth and
// both groundwater rules.
#include "../FuzzSupport.h"

#include "liquefaction/PrmAnapack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const CString path(fuzz::WriteInput(data, size, QStringLiteral("boring.xml")));
    for (int mode : {0, 1}) {
        CPrmAnapack point(0);
        point.OpenXML(path, mode, mode);
    }
    return 0;
}
