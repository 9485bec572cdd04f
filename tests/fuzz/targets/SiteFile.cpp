// The slope program's site file, read whole into a new site.
#include "../FuzzSupport.h"

#include "doc/SiteFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const CString path(fuzz::WriteInput(data, size, QStringLiteral("site.tv8")));
    CSite current;
    CSiteFile::OpenSiteFile(path, current);
    return 0;
}
