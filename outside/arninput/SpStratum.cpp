// CSpStratum own record (layout 1): int32 layout, int32 property index.
#include "outside/arninput/SpStratum.h"

#include "outside/arninput/Record.h"

#include <cmath>

namespace arn {

double CSpStratum::GetArea() const
{
    double a = 0;
    const int n = GetSize();
    for (int i = 0; i < n; ++i) {
        const CDPoint& p = *GetAt(i);
        const CDPoint& q = *GetAt((i + 1) % n);
        a += p.x * q.y - q.x * p.y;
    }
    return std::fabs(a) / 2;
}

void CSpStratum::Copy(const CShape& other)
{
    CShape::Copy(other);
    if (auto* s = dynamic_cast<const CSpStratum*>(&other))
        m_prop = s->m_prop;
}

void CSpStratum::SerializeOwn(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(m_prop);
    } else {
        LoadLayout(ar, 1);
        int32_t p = -1;
        ar >> p;
        m_prop = p;
    }
}

} // namespace arn
