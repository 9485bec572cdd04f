// CNewmarkRA_CalcBase record (layout 1): int32 layout, int32 method, int32
// parameters computed; r, J, MDK, MRK, a.
#include "outside/arnplan/newmark/NewmarkRA_CalcBase.h"

#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arnplan/PlanRecord.h"

#include <algorithm>

namespace arn {

double CNewmarkRA_CalcBase::GetMoment(bool perGravity) const
{
    const double g = CCase::GetGalUnit() / 100.0;
    // The -9e32 marker is passed on undivided, so callers can still recognise it.
    return perGravity && g > 0 && isvalids(m_J) ? m_J / g : m_J;
}

double CNewmarkRA_CalcBase::Displacement(double delta) const
{
    if (!IsCalcParamData() || !isvalids(delta))
        return -9e32;
    if (m_nMethod == 2)
        return delta;
    // A δ of 0.2 with r = 20 and a = 16 gives 0.25; a zero arm gives the marker instead of a
    // division.
    return isvalids(m_r) && isvalids(m_a) && m_a != 0 ? delta * m_r / m_a : -9e32;
}

void CNewmarkRA_CalcBase::Serialize(CArchive& ar)
{
    // Loading fills a temporary, so an exception midway leaves this object unchanged.
    CNewmarkRA_CalcBase t;
    CNewmarkRA_CalcBase& d = ar.IsStoring() ? *this : t;
    if (ar.IsStoring())
        StoreLayout(ar, 1);
    else
        LoadLayout(ar, 1);
    SerialInts(ar, {&d.m_nMethod, &d.m_bParam});
    SerialDoubles(ar, {&d.m_r, &d.m_J, &d.m_MDK, &d.m_MRK, &d.m_a});
    if (!ar.IsStoring()) {
        // Keeps a stored method within 1 to 3: 0 becomes 1 and 7 becomes 3.
        t.m_nMethod = std::clamp(t.m_nMethod, 1, 3);
        t.m_bParam = t.m_bParam ? 1 : 0;
        *this = t;
    }
}

} // namespace arn
