// CTansuiArc record (layout 1): int32 layout, int32 state (0 normal, 1 seismic).
#include "outside/arnplan/TansuiArc.h"

#include "outside/arncalc/ArcCase.h"
#include "outside/arninput/Record.h"

namespace arn {

void CTansuiArc::TakeOverArcCase(const CArcCase& arcCase) { SetQuake(arcCase.GetKey().GetQuake()); }

void CTansuiArc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(m_nQuake);
        return;
    }
    LoadLayout(ar, 1);
    int32_t q = 0;
    ar >> q;
    SetQuake(q);
}

} // namespace arn
