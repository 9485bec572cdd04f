// CTaisakukou record (layout 1): int32 layout, int32 countermeasure mode.
#include "outside/arnplan/Taisakukou.h"

#include "outside/arninput/Record.h"

namespace arn {

void CTaisakukou::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(m_nMode);
        return;
    }
    LoadLayout(ar, 1);
    int32_t mode = -1;
    ar >> mode;
    SetMode(mode);
}

} // namespace arn
