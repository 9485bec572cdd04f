// CAnchor record (layout 1): int32 layout; string name; int32 area, active,
// state, note; doubles x, y, θ, Td, pitch, Lf, La, L, TA normal, TA seismic;
// results: cross x, y, α, tanφ, Ph, Ps, then per state Le, Sv, Tp, Tavail
// and the two restraint parts.
// Layout 2 adds: int32 reference end; hanare, tate, hanryoku; the tendon
// (int32 checked, by, bt; λ, Tus, Tys, U, da, τb, τ); Po, β, φ, second tanφ,
// nα, αH, int32 αH given, c, anchorage end x, y; kTus, kTys, Ta1, Tab, Tag,
// Ta2, Ta.
#include "outside/arncalc/anchor/Anchor.h"

#include "outside/arninput/Angles.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/UnitFilter.h"

#include <cmath>
#include <numbers>

namespace arn {

namespace {
constexpr int kNameLimit = 256;

// Two NaNs count as equal here, so a record holding one still equals its own copy. There is no
// tolerance: values differing in the last bit are different.
bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
} // namespace

// Serves both directions, so the stored and the loaded order must change together.
// CAnchor::Serialize calls it only for layout 2.
void SerializeAnchorTendon(CArchive& ar, CAnchorTendon& t)
{
    if (ar.IsStoring()) {
        ar << int32_t(t.m_bTdCalc) << int32_t(t.m_bBy) << int32_t(t.m_bBt);
        ar << t.m_lambda << t.m_Tus << t.m_Tys << t.m_U << t.m_da << t.m_taub << t.m_tau;
        return;
    }
    int32_t calc = 0, by = 0, bt = 0;
    ar >> calc >> by >> bt;
    // Any nonzero flag is brought to 1, so that a stored 5 compares equal to a 1 in operator==.
    t.m_bTdCalc = calc ? 1 : 0;
    t.m_bBy = by ? 1 : 0;
    t.m_bBt = bt ? 1 : 0;
    ar >> t.m_lambda >> t.m_Tus >> t.m_Tys >> t.m_U >> t.m_da >> t.m_taub >> t.m_tau;
}

// The angles are added in degrees before the cosine: α = 30 and θ = 15 give cos 45° = 0.707. Sums
// beyond 90° turn the factor negative.
double AnchorPullFactor(double alphaDeg, double thetaDeg) { return std::cos((alphaDeg + thetaDeg) * kRad); }

double AnchorTightenFactor(double alphaDeg, double thetaDeg, double tanPhi)
{
    // With α = 30, θ = 15 and tanφ = 0.5 this is 0.707 · 0.5 = 0.354.
    return std::sin((alphaDeg + thetaDeg) * kRad) * tanPhi;
}

// Effect 0 takes the pull alone and 1 the tightening alone; any other value takes both, 0.707 +
// 0.354 = 1.061 for the angles above.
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

// The first part is required, and without it there is no result (-9e32). A missing second part
// merely counts as 0.
double GeotextState::GetTr() const
{
    if (!isvalids(part[0]))
        return -9e32;
    return part[0] + (isvalids(part[1]) ? part[1] : 0.0);
}

double CAnchor::GetHanryoku() const { return isvalids(m_hanryoku) ? m_hanryoku : 0.0; }

// The sign of x in which the layer runs from its head, +1 or -1. A known anchorage end decides
// first, then the higher ground one layer length to either side, and last the caller's rightUpper.
// With x = 10, length 4 and ground at 8 over x = 14 but 5 over x = 6, it is +1. Level ground or a
// height that cannot be read falls through to rightUpper.
double GeotextLayerInto(const CAnchor& layer, const CShape* terrain, bool rightUpper)
{
    if (isvalids(layer.m_anchorEnd.x) && isvalids(layer.m_x) && layer.m_anchorEnd.x != layer.m_x)
        return layer.m_anchorEnd.x > layer.m_x ? 1.0 : -1.0;
    const double len = layer.GetL();
    double right = -9e32, left = -9e32;
    if (terrain && isvalids(layer.m_x) && isvalids(len) && len > 0 && terrain->GetYAt(layer.m_x + len, right)
        && terrain->GetYAt(layer.m_x - len, left) && right != left)
        return right > left ? 1.0 : -1.0;
    return rightUpper ? 1.0 : -1.0;
}

// A length given outright wins over the sum of its parts. Otherwise Lf = 6, La = 3 and a hanryoku
// of 0.5 make 9.5; a missing hanryoku counts as 0, but a missing Lf or La leaves no length.
double CAnchor::GetL() const
{
    if (isvalids(m_L))
        return m_L;
    if (!isvalids(m_Lf) || !isvalids(m_La))
        return -9e32;
    return m_Lf + m_La + GetHanryoku();
}

// Whether the anchorage, the last La of the length, starts at or past the given distance from the
// head. For L = 9.5 and La = 3 it starts at 6.5, so 6 passes and 7 does not. Unknown values pass,
// and 1e-9 absorbs rounding when the two coincide.
bool CAnchor::IsAnchorageBeyond(double along) const
{
    const double l = GetL();
    if (!isvalids(l) || !isvalids(m_La) || !isvalids(along))
        return true;
    return along <= l - m_La + 1e-9;
}

// Measures the straight distance from the head to the crossing point. It reports short only on
// known data: a missing crossing or head returns false here, and missing lengths do so through
// IsAnchorageBeyond.
bool CAnchor::IsAnchorageShort() const
{
    if (!m_cross.IsValidPoint() || !isvalids(m_x) || !isvalids(m_y))
        return false;
    return !IsAnchorageBeyond(std::hypot(m_cross.x - m_x, m_cross.y - m_y));
}

// A missing value must not take part in the minimum, since -9e32 would always win it. When both
// are missing the result is missing too.
double AnchorLesser(double a, double b)
{
    if (!isvalids(a))
        return b;
    if (!isvalids(b))
        return a;
    return std::min(a, b);
}

// Works from the tendon (Ta1) and the bond (Ta2) to the lesser, Ta. A strength lacking its inputs
// stays at -9e32 and drops out of the comparison instead of limiting it.
void CAnchor::CalcAllowable(const CAnchorRates& rates)
{
    // Cleared before the early return, so that a switched-off calculation leaves no earlier
    // results behind.
    m_kTus = m_kTys = m_Ta1 = m_Tab = m_Tag = m_Ta2 = m_Ta = -9e32;
    const CAnchorTendon& t = m_tendon;
    if (!t.m_bTdCalc)
        return;
    if (isvalids(t.m_Tus) && isvalids(rates.kTus))
        m_kTus = rates.kTus * t.m_Tus;
    if (!t.m_bBy && isvalids(t.m_Tys) && isvalids(rates.kTys))
        m_kTys = rates.kTys * t.m_Tys;
    const double tendon = AnchorLesser(m_kTus, m_kTys);
    // For example, kTus·Tus = 0.6 · 500 = 300 and kTys·Tys = 0.8 · 400 = 320 give 300, and λ = 0.9
    // makes Ta1 = 270. A missing λ counts as 1.
    if (isvalids(tendon))
        m_Ta1 = (isvalids(t.m_lambda) ? t.m_lambda : 1.0) * tendon;
    if (isvalids(m_La)) {
        // mm·m·N/mm² is kN: the bond forces are turned into the site's force
        // unit, that Tus and Tys and the design force are given in.
        const double force = CUnitFilter::IsEnableSIUnit() ? 1.0 : 1.0 / CUnitFilter::GetCoefValue();
        if (!t.m_bBt && isvalids(t.m_U) && isvalids(t.m_taub))
            m_Tab = t.m_U * m_La * t.m_taub * force;
        // With da = 100 mm, La = 3 m, τ = 0.8 N/mm² and hiki = 2.5 this gives about 301.6 kN. The
        // test on hiki also keeps the division from zero.
        if (isvalids(t.m_da) && isvalids(t.m_tau) && isvalids(rates.hiki) && rates.hiki > 0)
            m_Tag = std::numbers::pi * t.m_da * m_La * t.m_tau / rates.hiki * force;
    }
    m_Ta2 = AnchorLesser(m_Tab, m_Tag);
    m_Ta = AnchorLesser(m_Ta1, m_Ta2);
}

// Inputs stay as they are, and so do the allowable forces from kTus to Ta, which CalcAllowable
// resets itself.
void CAnchor::ClearResult()
{
    m_cross = CDPoint(-9e32, -9e32);
    m_alpha = m_tanPhi = m_Ph = m_Ps = -9e32;
    m_Po = m_beta = m_phi = m_tanPhi2 = m_nAlpha = m_alphaH = m_c = -9e32;
    m_bAlphaH = 0;
    m_anchorEnd = CDPoint(-9e32, -9e32);
    m_geo = {};
}

void CAnchor::Copy(const CAnchor& o) { *this = o; }

// Results are compared along with the inputs, so a calculated anchor differs from the same anchor
// before its calculation.
bool CAnchor::operator==(const CAnchor& o) const
{
    auto sameGeo = [](const GeotextState& a, const GeotextState& b) {
        return Same(a.Le, b.Le) && Same(a.Sv, b.Sv) && Same(a.Tp, b.Tp) && Same(a.Tavail, b.Tavail)
            && Same(a.part[0], b.part[0]) && Same(a.part[1], b.part[1]);
    };
    // The two arrays are compared by position: a new field has to go into both at the same place.
    const double mine[] = {m_x, m_y, m_theta, m_Td, m_pitch, m_Lf, m_La, m_L, m_TA[0], m_TA[1], m_hanare, m_tate,
        m_hanryoku, m_cross.x, m_cross.y, m_alpha, m_tanPhi, m_Ph, m_Ps, m_Po, m_beta, m_phi, m_tanPhi2, m_nAlpha,
        m_alphaH, m_c, m_anchorEnd.x, m_anchorEnd.y, m_kTus, m_kTys, m_Ta1, m_Tab, m_Tag, m_Ta2, m_Ta};
    const double theirs[] = {o.m_x, o.m_y, o.m_theta, o.m_Td, o.m_pitch, o.m_Lf, o.m_La, o.m_L, o.m_TA[0], o.m_TA[1],
        o.m_hanare, o.m_tate, o.m_hanryoku, o.m_cross.x, o.m_cross.y, o.m_alpha, o.m_tanPhi, o.m_Ph, o.m_Ps, o.m_Po,
        o.m_beta, o.m_phi, o.m_tanPhi2, o.m_nAlpha, o.m_alphaH, o.m_c, o.m_anchorEnd.x, o.m_anchorEnd.y, o.m_kTus,
        o.m_kTys, o.m_Ta1, o.m_Tab, o.m_Tag, o.m_Ta2, o.m_Ta};
    for (size_t i = 0; i < std::size(mine); ++i)
        if (!Same(mine[i], theirs[i]))
            return false;
    const CAnchorTendon &t = m_tendon, &u = o.m_tendon;
    return m_name == o.m_name && m_nArea == o.m_nArea && m_bActive == o.m_bActive && m_nState == o.m_nState
        && m_nNote == o.m_nNote && m_nRefEnd == o.m_nRefEnd && m_bAlphaH == o.m_bAlphaH && t.m_bTdCalc == u.m_bTdCalc
        && t.m_bBy == u.m_bBy && t.m_bBt == u.m_bBt && Same(t.m_lambda, u.m_lambda) && Same(t.m_Tus, u.m_Tus)
        && Same(t.m_Tys, u.m_Tys) && Same(t.m_U, u.m_U) && Same(t.m_da, u.m_da) && Same(t.m_taub, u.m_taub)
        && Same(t.m_tau, u.m_tau) && sameGeo(m_geo[0], o.m_geo[0]) && sameGeo(m_geo[1], o.m_geo[1]);
}

void CAnchor::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // What layout 2 added came with this version.
        const int layout = StoreLayoutFor(ar, {1, kCurrentDocVer});
        ar << m_name << int32_t(m_nArea) << int32_t(m_bActive) << int32_t(m_nState) << int32_t(m_nNote);
        ar << m_x << m_y << m_theta << m_Td << m_pitch << m_Lf << m_La << m_L << m_TA[0] << m_TA[1];
        ar << m_cross.x << m_cross.y << m_alpha << m_tanPhi << m_Ph << m_Ps;
        for (const GeotextState& g : m_geo)
            ar << g.Le << g.Sv << g.Tp << g.Tavail << g.part[0] << g.part[1];
        // A layout 1 record ends here, so anything added later must be written after this point.
        if (layout < 2)
            return;
        ar << int32_t(m_nRefEnd) << m_hanare << m_tate << m_hanryoku;
        SerializeAnchorTendon(ar, m_tendon);
        ar << m_Po << m_beta << m_phi << m_tanPhi2 << m_nAlpha << m_alphaH << int32_t(m_bAlphaH) << m_c;
        ar << m_anchorEnd.x << m_anchorEnd.y << m_kTus << m_kTys << m_Ta1 << m_Tab << m_Tag << m_Ta2 << m_Ta;
        return;
    }
    const int layout = LoadLayout(ar, 2);
    // Reading goes into a temporary that is assigned at the end, so an exception on the way leaves
    // this anchor untouched.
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
    // For a layout 1 record these fields keep the values of a newly constructed CAnchor.
    if (layout >= 2) {
        int32_t ref = 0, alphaH = 0;
        ar >> ref >> t.m_hanare >> t.m_tate >> t.m_hanryoku;
        t.m_nRefEnd = ref == 1 ? 1 : 0;
        SerializeAnchorTendon(ar, t.m_tendon);
        ar >> t.m_Po >> t.m_beta >> t.m_phi >> t.m_tanPhi2 >> t.m_nAlpha >> t.m_alphaH >> alphaH >> t.m_c;
        t.m_bAlphaH = alphaH ? 1 : 0;
        ar >> t.m_anchorEnd.x >> t.m_anchorEnd.y >> t.m_kTus >> t.m_kTys >> t.m_Ta1 >> t.m_Tab >> t.m_Tag >> t.m_Ta2
            >> t.m_Ta;
    }
    *this = t;
}

void CAnchorArray::Copy(const CAnchorArray& o)
{
    // Without this check a self-copy would empty the source before the loop reads it.
    if (this == &o)
        return;
    RemoveAll();
    for (int i = 0; i < o.GetSize(); ++i)
        AddNew()->Copy(*o.GetAt(i));
}

// Order counts: the same anchors in another sequence are not equal.
bool CAnchorArray::operator==(const CAnchorArray& o) const
{
    if (GetSize() != o.GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!(*GetAt(i) == *o.GetAt(i)))
            return false;
    return true;
}

bool CAnchorArray::IsExistTdCalc() const
{
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i)->m_tendon.m_bTdCalc)
            return true;
    return false;
}

// The first match wins when several anchors share a place. Both coordinates must lie within 1e-6
// of the given ones; -1 means none does.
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
        // The count comes first, then the records, each carrying its own layout number.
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
