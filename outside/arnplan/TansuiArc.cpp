// CTansuiArc record (layout 2): int32 layout, int32 state (0 normal, 1
// seismic), the ponding data. Layout 1 held the state alone.
#include "outside/arnplan/TansuiArc.h"

#include "outside/arncalc/ArcCase.h"
#include "outside/arninput/Record.h"

namespace arn {

void CTansuiArc::TakeOverArcCase(const CArcCase& arcCase) { SetQuake(arcCase.GetKey().GetQuake()); }

void CTansuiArc::Keisan(const CConditionList& cl, const CCase& c, CArcSetRadius& arcSet, CArcCase* arcCase)
{
    m_data.KeisanArc(cl, c, arcSet, arcCase);
}

void CTansuiArc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 2);
        ar << int32_t(m_nQuake);
        m_data.Serialize(ar);
        return;
    }
    const int layout = LoadLayout(ar, 2);
    int32_t q = 0;
    ar >> q;
    CTansuiData data;
    if (layout >= 2)
        data.Serialize(ar);
    SetQuake(q);
    m_data.Copy(data);
}

} // namespace arn
