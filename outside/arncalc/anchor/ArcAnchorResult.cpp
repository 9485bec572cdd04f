// CArcAnchorResult record: int32 layout, int32 status; per state Fs, AFs, S,
// T, Pcos, Psin, the Pr the works leave missing; f0, SA, circle x, y, r;
// layout 2 then the Pr needed without the works, per state.
#include "outside/arncalc/anchor/ArcAnchorResult.h"

#include "outside/arninput/DocVer.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"

#include <cmath>

namespace arn {

double CArcAnchorResult::GetP(int q) const
{
    const size_t i = q ? 1 : 0;
    if (!isvalids(m_Pcos[i]) && !isvalids(m_Psin[i]))
        return -9e32;
    return (isvalids(m_Pcos[i]) ? m_Pcos[i] : 0.0) + (isvalids(m_Psin[i]) ? m_Psin[i] : 0.0);
}

bool CArcAnchorResult::HasState(int q) const
{
    const size_t i = q ? 1 : 0;
    return m_nStatus != -1 && (isvalids(m_Fs[i]) || std::fabs(m_AFs[i]) < 1e32);
}

int CArcAnchorResult::GetComputedQuake(int fallback) const
{
    const bool normal = HasState(0), seismic = HasState(1);
    if (normal && seismic)
        return 1;
    if (normal)
        return 0;
    return seismic ? 2 : fallback;
}

bool CArcAnchorResult::operator==(const CArcAnchorResult& o) const
{
    auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (size_t i = 0; i < 2; ++i)
        if (!same(m_Fs[i], o.m_Fs[i]) || !same(m_AFs[i], o.m_AFs[i]) || !same(m_S[i], o.m_S[i])
            || !same(m_T[i], o.m_T[i]) || !same(m_Pcos[i], o.m_Pcos[i]) || !same(m_Psin[i], o.m_Psin[i])
            || !same(m_Pr[i], o.m_Pr[i]) || !same(m_PrRest[i], o.m_PrRest[i]))
            return false;
    return m_nStatus == o.m_nStatus && same(m_f0, o.m_f0) && same(m_SA, o.m_SA) && same(m_xc, o.m_xc)
        && same(m_yc, o.m_yc) && same(m_r, o.m_r);
}

void CArcAnchorResult::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // What layout 2 added came with this version.
        const int layout = StoreLayoutFor(ar, {1, kCurrentDocVer});
        ar << int32_t(m_nStatus);
        for (size_t i = 0; i < 2; ++i)
            ar << m_Fs[i] << m_AFs[i] << m_S[i] << m_T[i] << m_Pcos[i] << m_Psin[i] << m_PrRest[i];
        ar << m_f0 << m_SA << m_xc << m_yc << m_r;
        if (layout >= 2)
            ar << m_Pr[0] << m_Pr[1];
        return;
    }
    const int layout = LoadLayout(ar, 2);
    CArcAnchorResult t;
    int32_t status = 0;
    ar >> status;
    t.m_nStatus = status;
    for (size_t i = 0; i < 2; ++i)
        ar >> t.m_Fs[i] >> t.m_AFs[i] >> t.m_S[i] >> t.m_T[i] >> t.m_Pcos[i] >> t.m_Psin[i] >> t.m_PrRest[i];
    ar >> t.m_f0 >> t.m_SA >> t.m_xc >> t.m_yc >> t.m_r;
    // An older file kept only what the works left missing: the force
    // needed without them stays blank until the works are computed again.
    if (layout >= 2)
        ar >> t.m_Pr[0] >> t.m_Pr[1];
    *this = t;
}

} // namespace arn
