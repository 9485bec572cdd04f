// The program-wide settings file (SystemData.pxm) of the slope program.
#include "../FuzzSupport.h"

#include "app/AppSystemData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    CAppSystemData settings;
    settings.ReadFile(CString(fuzz::WriteInput(data, size, QStringLiteral("SystemData.pxm"))));
    settings.ApplyToLibraries();
    return 0;
}
