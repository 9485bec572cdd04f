// CSpBoring own record (layout 1): int32 layout, double water level.
#include "outside/arninput/SpBoring.h"

#include "outside/arninput/Record.h"

namespace arn {

void CSpBoring::Copy(const CShape& other)
{
    CShape::Copy(other);
    if (auto* b = dynamic_cast<const CSpBoring*>(&other))
        m_water = b->m_water;
}

void CSpBoring::SerializeOwn(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << m_water;
    } else {
        LoadLayout(ar, 1);
        ar >> m_water;
    }
}

} // namespace arn
