// The reference-data file of the design standards.
#include "../FuzzSupport.h"

#include "model/Data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const QString path = fuzz::WriteInput(data, size, QStringLiteral("reference.ref"));
    CData refData;
    refData.Default();
    refData.LoadRefFile(CString(path));
    return 0;
}
