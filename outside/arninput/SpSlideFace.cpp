// CSpSlideFace own record (layout 2):
//   int32 layout, arc styles (int32 n, n x int32), strength types (int32 n,
//   n x int32), segment C (int32 n, n x double), segment φ (int32 n,
//   n x double), double ox, double oy, double r.
//   Layout 1 numbered the strength types 0 stratum, 1 and 2 designated sets,
//   3 C only, 4 C = 0, 5 the segment's own values; they are read as the
//   methods 2, 4, 5, 2, 3 and 2 (there is no method of C only or of own
//   values: those segments take the stratum's strength).
// Extension settings record (layout 2): int32 layout, int32 left, int32
//   right; from layout 2 int32 tail type, int32 head type, double tail
//   angle, double head angle, int32 tail strength, int32 head strength.
#include "outside/arninput/SpSlideFace.h"

#include <algorithm>
#include <cmath>

#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"

namespace arn {

bool CSpSlideFace::m_bDrawCorrect = true;
int CSpSlideFace::m_nStretchLeft = 1;
int CSpSlideFace::m_nStretchRight = 1;
int CSpSlideFace::stretchTypeTail = 1;
int CSpSlideFace::stretchTypeHead = 1;
double CSpSlideFace::stretchAngleTail = 0.0;
double CSpSlideFace::stretchAngleHead = 0.0;
int CSpSlideFace::stretchStrengthTail = -1;
int CSpSlideFace::stretchStrengthHead = -1;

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

void CSpSlideFace::SetStyle(int i, int style) { Put(m_arcStyle, i, std::clamp(style, 0, kArcStyles - 1), 0); }

CString CSpSlideFace::GetStyleString(int i) const { return CString(GetStyle(i) == 0 ? u"直線" : u"円弧"); }

void CSpSlideFace::SetStrengthSize(int n)
{
    const size_t size = size_t(std::max(n, 0));
    m_arcStyle.resize(size, 0);
    m_strength.resize(size, int(kStrengthStratum));
    m_segC.resize(size, kBlank);
    m_segPhi.resize(size, kBlank);
}
void CSpSlideFace::SetStrengthType(int i, int type)
{
    Put(m_strength, i, std::clamp(type, 0, kStrengthTypes - 1), int(kStrengthStratum));
}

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

void CSpSlideFace::InsertPoint(int i, const CDPoint& p, int style, int strengthType, int)
{
    i = std::clamp(i, 0, GetSize());
    // The lists reach every point before one is put in among them.
    SetStrengthSize(std::max(GetSize(), int(m_arcStyle.size())));
    InsertAt(i, std::make_unique<CDPoint>(p.x, p.y));
    m_arcStyle.insert(m_arcStyle.begin() + i, std::clamp(style, 0, kArcStyles - 1));
    m_strength.insert(m_strength.begin() + i, std::clamp(strengthType, 0, kStrengthTypes - 1));
    m_segC.insert(m_segC.begin() + i, kBlank);
    m_segPhi.insert(m_segPhi.begin() + i, kBlank);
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
    int layout = 2;
    if (ar.IsStoring())
        StoreLayout(ar, layout);
    else
        layout = LoadLayout(ar, 2);
    SerializeInts(ar, m_arcStyle);
    SerializeInts(ar, m_strength);
    if (!ar.IsStoring()) {
        static constexpr int kFromLayout1[kStrengthTypes] = {2, 4, 5, 2, 3, 2};
        for (int& t : m_strength) {
            if (t < 0 || t >= kStrengthTypes)
                t = kStrengthStratum;
            else if (layout < 2)
                t = kFromLayout1[t];
        }
    }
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
        StoreLayout(ar, 2);
        ar << int32_t(m_nStretchLeft) << int32_t(m_nStretchRight);
        ar << int32_t(stretchTypeTail) << int32_t(stretchTypeHead) << stretchAngleTail << stretchAngleHead
           << int32_t(stretchStrengthTail) << int32_t(stretchStrengthHead);
        return;
    }
    const int layout = LoadLayout(ar, 2);
    int32_t l = 0, r = 0, tail = 1, head = 1, sTail = -1, sHead = -1;
    double aTail = 0.0, aHead = 0.0;
    ar >> l >> r;
    if (layout >= 2)
        ar >> tail >> head >> aTail >> aHead >> sTail >> sHead;
    const auto method = [](int32_t m) { return m >= 0 && m < kStrengthTypes ? m : -1; };
    m_nStretchLeft = l;
    m_nStretchRight = r;
    stretchTypeTail = tail >= 0 && tail <= 3 ? tail : 1;
    stretchTypeHead = head >= 0 && head <= 2 ? head : 1;
    stretchAngleTail = std::isfinite(aTail) ? aTail : 0.0;
    stretchAngleHead = std::isfinite(aHead) ? aHead : 0.0;
    stretchStrengthTail = method(sTail);
    stretchStrengthHead = method(sHead);
}

} // namespace arn
