// The settings files of the SystemData folder: the paths file and the
// definition file, both read from the input.
#include "../FuzzSupport.h"

#include "model/settings/SystemConfig.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    fuzz::WriteInput(data, size, QStringLiteral("DataPath.lxf"));
    fuzz::WriteInput(data, size, QStringLiteral("DefFile.lxf"));
    SystemConfig::Read_Path();
    SystemConfig::Read_DefFile();
    SystemConfig::ResetToDefaults();
    return 0;
}
