// The predecessor's MS-DOS data file: header, settings, case blocks and the
// column records of each used case.
#include "../FuzzSupport.h"

#include "arninput/ConditionList.h"
#include "doc/ArnDosFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const CString path(fuzz::WriteInput(data, size, QStringLiteral("site.dat")));
    ArnDosFile dos;
    if (dos.Read(path))
        (void)dos.TakeSection();
    return 0;
}
