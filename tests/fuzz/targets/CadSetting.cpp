// The CAD output defaults file (.cdst) of the slope program.
#include "../FuzzSupport.h"

#include "outside/arninput/CadSetting.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    arn::CCadSetting setting;
    setting.m_path = CString(fuzz::WriteInput(data, size, QStringLiteral("setting.cdst")));
    setting.ReadDefCad();
    return 0;
}
