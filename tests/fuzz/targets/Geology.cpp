// The geology library file of the slope program.
#include "../FuzzSupport.h"

#include "outside/arninput/GeologyArray.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    arn::CGeologyArray library;
    library.SetPath(CString(fuzz::WriteInput(data, size, QStringLiteral("geology.dat"))));
    library.ReadData();
    return 0;
}
