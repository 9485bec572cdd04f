// The region file (.lxp). A file that is refused leaves the list as it was;
// what was read is written again and must read back to as many regions.
#include "../FuzzSupport.h"

#include "map/GeoMapXYPolyArray.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Setup();
    const CString path(fuzz::WriteInput(data, size, QStringLiteral("region.lxp")));
    CGeoMapXYPolyArray list;
    CGeoMapXYPoly* open = list.AddNew();
    open->m_strLabel = u"open";
    open->AddNew(0, 0);
    open->AddNew(10, 0);
    open->AddNew(10, 10);
    if (!list.LoadXML(path, true)) {
        if (list.GetSize() != 1 || list.GetAt(0)->m_strLabel != CString(u"open") || list.GetAt(0)->GetSize() != 3) {
            std::fprintf(stderr, "a refused region file changed the open list\n");
            std::abort();
        }
        return 0;
    }
    const CString copy(fuzz::WriteInput(nullptr, 0, QStringLiteral("copy.lxp")));
    if (!list.WriteXML(copy))
        return 0;
    CGeoMapXYPolyArray again;
    if (!again.LoadXML(copy, true) || again.GetSize() != list.GetSize()) {
        std::fprintf(stderr, "a written region file did not read back\n");
        std::abort();
    }
    return 0;
}
