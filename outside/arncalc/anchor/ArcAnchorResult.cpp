// CArcAnchorResult record (layout 1): int32 layout, int32 status; per state
// Fs, AFs, S, T, Pcos, Psin, Pr; f0, SA, circle x, y, r.
#include "outside/arncalc/anchor/ArcAnchorResult.h"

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
            || !same(m_Pr[i], o.m_Pr[i]))
            return false;
    return m_nStatus == o.m_nStatus && same(m_f0, o.m_f0) && same(m_SA, o.m_SA) && same(m_xc, o.m_xc)
        && same(m_yc, o.m_yc) && same(m_r, o.m_r);
}

void CArcAnchorResult::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(m_nStatus);
        for (size_t i = 0; i < 2; ++i)
            ar << m_Fs[i] << m_AFs[i] << m_S[i] << m_T[i] << m_Pcos[i] << m_Psin[i] << m_Pr[i];
        ar << m_f0 << m_SA << m_xc << m_yc << m_r;
        return;
    }
    LoadLayout(ar, 1);
    CArcAnchorResult t;
    int32_t status = 0;
    ar >> status;
    t.m_nStatus = status;
    for (size_t i = 0; i < 2; ++i)
        ar >> t.m_Fs[i] >> t.m_AFs[i] >> t.m_S[i] >> t.m_T[i] >> t.m_Pcos[i] >> t.m_Psin[i] >> t.m_Pr[i];
    ar >> t.m_f0 >> t.m_SA >> t.m_xc >> t.m_yc >> t.m_r;
    *this = t;
}

} // namespace arn
