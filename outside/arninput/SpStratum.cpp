// CSpStratum own record (layout 1): int32 layout, int32 property index.
#include "outside/arninput/SpStratum.h"

#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/StratumProp.h"

#include <cmath>

namespace arn {

bool CSpStratum::m_bShowName = false;

// Shoelace sum over successive vertices, the modulo joining the last back to the first. Its sign
// follows the winding, so fabs makes either direction do. A square (0,0), (2,0), (2,2), (0,2) sums
// to 8 and gives 4; fewer than three points give 0.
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

CString CSpStratum::GetPropString(int n, const CConditionList& cl) const
{
    const CStratumProp* p = cl.GetStratumProp(m_prop);
    if (!p)
        return CString();
    return n == 0 ? p->m_name : n == 1 ? p->m_geology : CString();
}

double CSpStratum::GetPropValue(int n, const CConditionList& cl) const
{
    const CStratumProp* p = cl.GetStratumProp(m_prop);
    if (!p)
        return kBlank;
    // Codes 0 and 1 are texts, answered by GetPropString, so here they fall to the blank default.
    switch (n) {
    case 2:
        return p->m_gammaSat;
    case 3:
        return p->m_gammaT;
    case 4:
        return p->m_phi;
    case 5:
        return p->m_c;
    case 6:
        return p->m_coef;
    case 7:
        return p->m_coefBaseY;
    default:
        return kBlank;
    }
}

int CSpStratum::UseCoef(const CConditionList& cl) const
{
    const CStratumProp* p = cl.GetStratumProp(m_prop);
    return p ? p->m_bUseCoef : 0;
}

COLORREF CSpStratum::GetPropColor(const CConditionList& cl) const
{
    const CStratumProp* p = cl.GetStratumProp(m_prop);
    return p ? p->m_color : COLORREF(0xFFFFFF);
}

void CSpStratum::Copy(const CShape& other)
{
    CShape::Copy(other);
    // A shape of another type hands over only what CShape::Copy takes, and m_prop keeps its value.
    // m_bGyaku is not carried over in either case.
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
        // Read through a 32-bit local to match the stored width. The index is not checked here
        // against the condition list.
        int32_t p = -1;
        ar >> p;
        m_prop = p;
    }
}

} // namespace arn
