// The version information read from the program file chosen as TENDRA.
#include "../FuzzSupport.h"

#include "outside/arninput/TendraLink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    int major = 0, minor = 0;
    arn::GetVersionInfo(CString(fuzz::WriteInput(data, size, QStringLiteral("TENDRA.exe"))), major, minor);
    return 0;
}
