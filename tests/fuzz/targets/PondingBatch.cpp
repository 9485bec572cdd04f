// The ponding batch's table of global settings and sections, and the result
// text made from what was read.
#include "../FuzzSupport.h"

#include "doc/TansuiBatch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const CString path(fuzz::WriteInput(data, size, QStringLiteral("table.csv")));
    CTansuiBatch batch;
    if (batch.Load(path) == 1) {
        (void)batch.ResultText();
        (void)batch.WaterLine();
    }
    return 0;
}
