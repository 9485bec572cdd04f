// CAnchor record (layout 1): int32 layout; string name; int32 area, active,
// state, note; doubles x, y, θ, Td, pitch, Lf, La, L, TA normal, TA seismic;
// results: cross x, y, α, tanφ, Ph, Ps, then per state Le, Sv, Tp, Tavail
// and the two restraint parts.
#include "outside/arncalc/anchor/Anchor.h"

#include "outside/arninput/Angles.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"

#include <cmath>
#include <numbers>

namespace arn {

namespace {
constexpr int kNameLimit = 256;

bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
} // namespace

double AnchorPullFactor(double alphaDeg, double thetaDeg) { return std::cos((alphaDeg + thetaDeg) * kRad); }

double AnchorTightenFactor(double alphaDeg, double thetaDeg, double tanPhi)
{
    return std::sin((alphaDeg + thetaDeg) * kRad) * tanPhi;
}

double AnchorFactor(int effect, double alphaDeg, double thetaDeg, double tanPhi)
{
    const double pull = AnchorPullFactor(alphaDeg, thetaDeg);
    const double tighten = AnchorTightenFactor(alphaDeg, thetaDeg, tanPhi);
    if (effect == 0)
        return pull;
    if (effect == 1)
        return tighten;
    return pull + tighten;
}

double GeotextState::GetTr() const
{
    if (!isvalids(part[0]))
        return -9e32;
    return part[0] + (isvalids(part[1]) ? part[1] : 0.0);
}

double CAnchor::GetL() const
{
    if (isvalids(m_L))
        return m_L;
    if (!isvalids(m_Lf) || !isvalids(m_La))
        return -9e32;
    return m_Lf + m_La;
}

void CAnchor::ClearResult()
{
    m_cross = CDPoint(-9e32, -9e32);
    m_alpha = m_tanPhi = m_Ph = m_Ps = -9e32;
    m_geo = {};
}

void CAnchor::Copy(const CAnchor& o) { *this = o; }

bool CAnchor::operator==(const CAnchor& o) const
{
    auto sameGeo = [](const GeotextState& a, const GeotextState& b) {
        return Same(a.Le, b.Le) && Same(a.Sv, b.Sv) && Same(a.Tp, b.Tp) && Same(a.Tavail, b.Tavail)
            && Same(a.part[0], b.part[0]) && Same(a.part[1], b.part[1]);
    };
    return m_name == o.m_name && m_nArea == o.m_nArea && m_bActive == o.m_bActive && m_nState == o.m_nState
        && m_nNote == o.m_nNote && Same(m_x, o.m_x) && Same(m_y, o.m_y) && Same(m_theta, o.m_theta)
        && Same(m_Td, o.m_Td) && Same(m_pitch, o.m_pitch) && Same(m_Lf, o.m_Lf) && Same(m_La, o.m_La)
        && Same(m_L, o.m_L) && Same(m_TA[0], o.m_TA[0]) && Same(m_TA[1], o.m_TA[1]) && Same(m_cross.x, o.m_cross.x)
        && Same(m_cross.y, o.m_cross.y) && Same(m_alpha, o.m_alpha) && Same(m_tanPhi, o.m_tanPhi) && Same(m_Ph, o.m_Ph)
        && Same(m_Ps, o.m_Ps) && sameGeo(m_geo[0], o.m_geo[0]) && sameGeo(m_geo[1], o.m_geo[1]);
}

void CAnchor::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << m_name << int32_t(m_nArea) << int32_t(m_bActive) << int32_t(m_nState) << int32_t(m_nNote);
        ar << m_x << m_y << m_theta << m_Td << m_pitch << m_Lf << m_La << m_L << m_TA[0] << m_TA[1];
        ar << m_cross.x << m_cross.y << m_alpha << m_tanPhi << m_Ph << m_Ps;
        for (const GeotextState& g : m_geo)
            ar << g.Le << g.Sv << g.Tp << g.Tavail << g.part[0] << g.part[1];
        return;
    }
    LoadLayout(ar, 1);
    CAnchor t;
    LoadBoundedString(ar, t.m_name, kNameLimit);
    int32_t area = 0, active = 0, state = 0, note = 0;
    ar >> area >> active >> state >> note;
    t.m_nArea = area;
    t.m_bActive = active ? 1 : 0;
    t.m_nState = state;
    t.m_nNote = note;
    ar >> t.m_x >> t.m_y >> t.m_theta >> t.m_Td >> t.m_pitch >> t.m_Lf >> t.m_La >> t.m_L >> t.m_TA[0] >> t.m_TA[1];
    ar >> t.m_cross.x >> t.m_cross.y >> t.m_alpha >> t.m_tanPhi >> t.m_Ph >> t.m_Ps;
    for (GeotextState& g : t.m_geo)
        ar >> g.Le >> g.Sv >> g.Tp >> g.Tavail >> g.part[0] >> g.part[1];
    *this = t;
}

void CAnchorArray::Copy(const CAnchorArray& o)
{
    if (this == &o)
        return;
    RemoveAll();
    for (int i = 0; i < o.GetSize(); ++i)
        AddNew()->Copy(*o.GetAt(i));
}

bool CAnchorArray::operator==(const CAnchorArray& o) const
{
    if (GetSize() != o.GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!(*GetAt(i) == *o.GetAt(i)))
            return false;
    return true;
}

int CAnchorArray::SearchAnchorIndexID(int area, double x, double y) const
{
    for (int i = 0; i < GetSize(); ++i) {
        const CAnchor* a = GetAt(i);
        if (a->m_nArea == area && std::abs(a->m_x - x) < 1e-6 && std::abs(a->m_y - y) < 1e-6)
            return i;
    }
    return -1;
}

void CAnchorArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << int32_t(GetSize());
        for (int i = 0; i < GetSize(); ++i)
            GetAt(i)->Serialize(ar);
        return;
    }
    const int n = LoadCount(ar, 64);
    CAnchorArray t;
    for (int i = 0; i < n; ++i)
        t.AddNew()->Serialize(ar);
    *this = std::move(t);
}

} // namespace arn
