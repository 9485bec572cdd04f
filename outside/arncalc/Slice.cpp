#include "outside/arncalc/Slice.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpOverLoad.h"

#include <cmath>
#include <numbers>

namespace arn {

double CSlice::GetAlpha() const { return m_d.alpha * 180.0 / std::numbers::pi; }
double CSlice::GetPhi() const { return std::atan(m_d.tanPhi) * 180.0 / std::numbers::pi; }
CDPoint CSlice::TotalJuushinBtm(const CCase*, int) const
{
    return CDPoint((m_d.xl + m_d.xr) / 2, (m_d.baseL + m_d.baseR) / 2);
}

void RESULTKAJU::Plus(const sKaju& k)
{
    const double parts[5] = {k.Qh, k.QvN, k.QvT, k.QN, k.QT};
    double* sums[5] = {&Qh, &QvN, &QvT, &QN, &QT};
    for (size_t i = 0; i < 5; ++i)
        if (isvalids(parts[i]))
            *sums[i] += parts[i];
    ++count;
}

void RESULTSLICE::PlusData(const CSlice& s)
{
    l += s.m_d.l;
    W += s.m_d.W + s.m_d.Q;
    U += s.m_normal.U;
    S += s.m_normal.S;
    Se += s.m_seismic.S;
    N += s.m_normal.N;
    NNe += s.m_seismic.N - s.m_seismic.Ne;
    T += s.m_normal.T;
    TTe += s.m_seismic.T + s.m_seismic.Te;
}

} // namespace arn
