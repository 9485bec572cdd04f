// CKuihaniData record (layout 1): int32 layout, int32 mode, int32 layout
// switch; per range start, end, pitch, int32 diameter flag, diameter, steps;
// kick-up and downward slip (pFs normal, seismic, int32 angle setting,
// angle, int32 strength setting, c, φ); third pFs pair; effective range
// (pFs, Fs, Pr, x1, x2, 0.7 x1, x2); the case.
#include "outside/arnplan/KuihaniData.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arnplan/PlanRecord.h"

namespace arn {

bool CKuihaniData::GetHaneageKyoudo(double& c, double& phi) const
{
    c = m_haneage.m_c;
    phi = m_haneage.m_phi;
    return isvalids(c) || isvalids(phi);
}

bool CKuihaniData::GetKahouKyoudo(double& c, double& phi) const
{
    c = m_kahou.m_c;
    phi = m_kahou.m_phi;
    return isvalids(c) || isvalids(phi);
}

void CKuihaniData::ClearResult()
{
    for (CKuiRange& r : m_range)
        r.m_results.RemoveAll();
}

void CKuihaniData::Copy(const CKuihaniData& o)
{
    if (this == &o)
        return;
    m_nMode = o.m_nMode;
    m_nLayout = o.m_nLayout;
    for (size_t i = 0; i < 2; ++i) {
        CKuiRange& r = m_range[i];
        const CKuiRange& s = o.m_range[i];
        r.m_start = s.m_start;
        r.m_end = s.m_end;
        r.m_pitch = s.m_pitch;
        r.m_bDia = s.m_bDia;
        r.m_dia = s.m_dia;
        r.m_results.Copy(s.m_results);
    }
    m_haneage = o.m_haneage;
    m_kahou = o.m_kahou;
    m_pFs3 = o.m_pFs3;
    m_effective = o.m_effective;
    m_case = o.m_case;
}

bool CKuihaniData::operator==(const CKuihaniData& o) const
{
    for (size_t i = 0; i < 2; ++i) {
        const CKuiRange &r = m_range[i], &s = o.m_range[i];
        if (r.m_start != s.m_start || r.m_end != s.m_end || r.m_pitch != s.m_pitch || r.m_bDia != s.m_bDia
            || r.m_dia != s.m_dia || !(r.m_results == s.m_results))
            return false;
    }
    return m_nMode == o.m_nMode && m_nLayout == o.m_nLayout && m_haneage == o.m_haneage && m_kahou == o.m_kahou
        && m_pFs3 == o.m_pFs3 && m_effective == o.m_effective;
}

void CKuihaniData::Serialize(CArchive& ar)
{
    CKuihaniData t;
    CKuihaniData& d = ar.IsStoring() ? *this : t;
    if (ar.IsStoring())
        StoreLayout(ar, 1);
    else
        LoadLayout(ar, 1);
    SerialInts(ar, {&d.m_nMode, &d.m_nLayout});
    for (CKuiRange& r : d.m_range) {
        SerialDoubles(ar, {&r.m_start, &r.m_end, &r.m_pitch});
        SerialInts(ar, {&r.m_bDia});
        SerialDoubles(ar, {&r.m_dia});
        r.m_results.Serialize(ar);
    }
    for (CKuiSlip* s : {&d.m_haneage, &d.m_kahou}) {
        SerialDoubles(ar, {&s->m_pFs[0], &s->m_pFs[1]});
        SerialInts(ar, {&s->m_nAngle});
        SerialDoubles(ar, {&s->m_angle});
        SerialInts(ar, {&s->m_nStrength});
        SerialDoubles(ar, {&s->m_c, &s->m_phi});
    }
    CKuiEffective& e = d.m_effective;
    SerialDoubles(ar, {&d.m_pFs3[0], &d.m_pFs3[1], &e.m_pFs, &e.m_Fs, &e.m_Pr, &e.m_x1, &e.m_x2, &e.m_x1r, &e.m_x2r});
    d.m_case.Serialize(ar);
    if (!ar.IsStoring()) {
        t.m_nMode = t.m_nMode == 1 ? 1 : 0;
        t.m_nLayout = t.m_nLayout ? 1 : 0;
        Copy(t);
    }
}

} // namespace arn
