// A site file read by the hand-over reader of the other programs, which
// takes one ordinary case of it.
#include "../FuzzSupport.h"

#include "vtarvin/VTarvInSite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const CString path(fuzz::WriteInput(data, size, QStringLiteral("site.tv8")));
    for (int position : {-1, 1})
        V_TarvIn_ReadSite(path, position);
    return 0;
}
