// CSpOverLoad own record (layout 1):
//   int32 layout, int32 n, n x (int32 kind, double x1, double y1, double x2,
//   double q1, double q2, double angle, int32 seismic only).
#include "outside/arninput/SpOverLoad.h"

#include "outside/arninput/Record.h"

namespace arn {

bool CSpOverLoad::IsArbit() const
{
    for (const sKaju& k : m_kaju)
        if (k.kind == 2)
            return true;
    return false;
}

void CSpOverLoad::Copy(const CShape& other)
{
    CShape::Copy(other);
    if (auto* s = dynamic_cast<const CSpOverLoad*>(&other))
        m_kaju = s->m_kaju;
}

void CSpOverLoad::ConvertSiUnit(double factor)
{
    for (sKaju& k : m_kaju) {
        k.q1 *= factor;
        k.q2 *= factor;
    }
}

void CSpOverLoad::SerializeOwn(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(m_kaju.size());
        for (const sKaju& k : m_kaju)
            ar << int32_t(k.kind) << k.x1 << k.y1 << k.x2 << k.q1 << k.q2 << k.angle << int32_t(k.seismicOnly);
        return;
    }
    LoadLayout(ar, 1);
    const int n = LoadCount(ar, 56);
    std::vector<sKaju> v(static_cast<size_t>(n));
    for (sKaju& k : v) {
        int32_t kind = 0, seismic = 0;
        ar >> kind >> k.x1 >> k.y1 >> k.x2 >> k.q1 >> k.q2 >> k.angle >> seismic;
        k.kind = kind;
        k.seismicOnly = seismic;
    }
    m_kaju = std::move(v);
}

} // namespace arn
