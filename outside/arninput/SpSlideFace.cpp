// CSpSlideFace own record (layout 1):
//   int32 layout, arc styles (int32 n, n x int32), strength types (int32 n,
//   n x int32), segment C (int32 n, n x double), segment φ (int32 n,
//   n x double), double ox, double oy, double r.
// Extension settings record (layout 1): int32 layout, int32 left, int32 right.
#include "outside/arninput/SpSlideFace.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"

namespace arn {

bool CSpSlideFace::m_bDrawCorrect = true;
int CSpSlideFace::m_nStretchLeft = 1;
int CSpSlideFace::m_nStretchRight = 1;

namespace {
template <class T> void Put(std::vector<T>& v, int i, T value, T fill)
{
    if (i < 0)
        return;
    if (int(v.size()) <= i)
        v.resize(size_t(i) + 1, fill);
    v[size_t(i)] = value;
}
template <class T> void Erase(std::vector<T>& v, int i)
{
    if (i >= 0 && i < int(v.size()))
        v.erase(v.begin() + i);
}
} // namespace

void CSpSlideFace::SetArcStyle(int i, int style) { Put(m_arcStyle, i, std::clamp(style, 0, kArcStyles - 1), 0); }
void CSpSlideFace::SetStrengthType(int i, int type) { Put(m_strength, i, std::clamp(type, 0, kStrengthTypes - 1), 0); }

double CSpSlideFace::GetSegmentC(int i) const
{
    return (i >= 0 && i < int(m_segC.size())) ? m_segC[size_t(i)] : kBlank;
}
double CSpSlideFace::GetSegmentPhi(int i) const
{
    return (i >= 0 && i < int(m_segPhi.size())) ? m_segPhi[size_t(i)] : kBlank;
}
void CSpSlideFace::SetSegmentCF(int i, double c, double phi)
{
    Put(m_segC, i, c, kBlank);
    Put(m_segPhi, i, phi, kBlank);
}

bool CSpSlideFace::GetOR(double& ox, double& oy, double& r) const
{
    ox = m_ox;
    oy = m_oy;
    r = m_r;
    return isvalids(m_ox) && isvalids(m_oy) && isvalids(m_r) && m_r > 0;
}

void CSpSlideFace::SetOR(double ox, double oy, double r)
{
    m_ox = ox;
    m_oy = oy;
    m_r = r;
}

void CSpSlideFace::RemoveAt(int i)
{
    CShape::RemoveAt(i);
    Erase(m_arcStyle, i);
    Erase(m_strength, i);
    Erase(m_segC, i);
    Erase(m_segPhi, i);
}

void CSpSlideFace::Copy(const CShape& other)
{
    CShape::Copy(other);
    if (auto* s = dynamic_cast<const CSpSlideFace*>(&other)) {
        m_arcStyle = s->m_arcStyle;
        m_strength = s->m_strength;
        m_segC = s->m_segC;
        m_segPhi = s->m_segPhi;
        m_ox = s->m_ox;
        m_oy = s->m_oy;
        m_r = s->m_r;
    }
}

void CSpSlideFace::ConvertSiUnit(double factor)
{
    for (double& c : m_segC)
        if (isvalids(c))
            c *= factor;
}

void CSpSlideFace::SerializeOwn(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
    } else {
        LoadLayout(ar, 1);
    }
    SerializeInts(ar, m_arcStyle);
    SerializeInts(ar, m_strength);
    SerializeDoubles(ar, m_segC);
    SerializeDoubles(ar, m_segPhi);
    if (ar.IsStoring())
        ar << m_ox << m_oy << m_r;
    else
        ar >> m_ox >> m_oy >> m_r;
}

void CSpSlideFace::SerializeStrechStatus(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(m_nStretchLeft) << int32_t(m_nStretchRight);
        return;
    }
    LoadLayout(ar, 1);
    int32_t l = 0, r = 0;
    ar >> l >> r;
    m_nStretchLeft = l;
    m_nStretchRight = r;
}

} // namespace arn
