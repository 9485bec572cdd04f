// CKuihaniData record (layout 2): int32 layout, int32 mode, int32 layout
// switch; per range start, end, pitch, int32 diameter flag, diameter, steps;
// kick-up and downward slip (pFs normal, seismic, int32 angle setting,
// angle, int32 strength setting, c, φ); third pFs pair; the case; the
// effective-resistance record. Layout 1 held the effective range's pFs, Fs,
// Pr, x1, x2, 0.7 x1, x2 after the third pFs pair, and no curve.
#include "outside/arnplan/KuihaniData.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/Record.h"
#include "outside/arnplan/HaneageData.h"
#include "outside/arnplan/PlanRecord.h"
#include "outside/arnplan/PlanWork.h"

namespace arn {

namespace {

// The kick-up plan of one pile position.
void PileSlip(
    const CConditionList& cl, const CCase& c, const CKuiSlip& slip, int mode, double v, bool downward, CPlanStep& out)
{
    CHaneageData h;
    h.m_nMode = mode == 1 ? 0 : 1; // elevation, or horizontal position
    h.m_pFs = slip.m_pFs;
    h.m_bDownward = downward;
    CHaneageData::Set& s = h.GetSet();
    s.m_min = s.m_max = v;
    s.m_nPosition = slip.m_nAngle ? 1 : 0;
    s.m_angle = slip.m_angle;
    s.m_nStrength = slip.m_nStrength;
    s.m_c = slip.m_c;
    s.m_phi = slip.m_phi;
    h.Keisan(cl, c);
    if (const CPlanStep* r = s.m_results.GetSize() ? s.m_results.GetAt(0) : nullptr)
        out = *r;
}

} // namespace

void CKuihaniData::Keisan(const CConditionList& cl, const CCase& c)
{
    m_case = c;
    CKuiRange& range = GetRange();
    range.m_results.RemoveAll();
    CPlanStep whole;
    {
        CPlanWork work(cl, c);
        work.Compute(whole, m_pFs3);
    }
    for (double v : PlanSteps(range.m_start, range.m_end, range.m_pitch)) {
        CPlanStep* step = range.m_results.AddNew();
        step->m_h = v;
        CPlanStep up, down;
        PileSlip(cl, c, m_haneage, m_nMode, v, false, up);
        PileSlip(cl, c, m_kahou, m_nMode, v, true, down);
        step->m_x = up.m_x;
        step->m_y = up.m_y;
        step->m_angle = up.m_angle;
        step->m_Fs = up.m_Fs;
        step->m_Fs2 = down.m_Fs;
        step->m_Pr = whole.m_Pr;
        step->m_nStatus = up.m_nStatus;
    }
}

void CKuihaniData::KeisanEffective(const CConditionList& cl, const CCase& c)
{
    m_case = c;
    m_teikou.Keisan(cl, c);
}

namespace {

// The strength a slip is computed with: its own only when its setting says
// so, blank for the stratum's (older files may keep values there).
bool KuihaniKyoudo(const CKuiSlip& s, double& c, double& phi)
{
    const bool own = s.m_nStrength != 0;
    c = own ? s.m_c : -9e32;
    phi = own ? s.m_phi : -9e32;
    return isvalids(c) || isvalids(phi);
}

} // namespace

bool CKuihaniData::GetHaneageKyoudo(double& c, double& phi) const { return KuihaniKyoudo(m_haneage, c, phi); }

bool CKuihaniData::GetKahouKyoudo(double& c, double& phi) const { return KuihaniKyoudo(m_kahou, c, phi); }

bool CKuihaniData::PrintsPr() const
{
    if (m_nLayout == 1)
        return true;
    const CPlanStepArray& steps = GetRange().m_results;
    for (int i = 0; i < steps.GetSize(); ++i)
        if (const CPlanStep* s = steps.GetAt(i); s && (isvalids(s->m_Pr[0]) || isvalids(s->m_Pr[1])))
            return true;
    return false;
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
    m_teikou.Copy(o.m_teikou);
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
        && m_pFs3 == o.m_pFs3 && m_teikou == o.m_teikou;
}

void CKuihaniData::Serialize(CArchive& ar)
{
    CKuihaniData t;
    CKuihaniData& d = ar.IsStoring() ? *this : t;
    // The resistance data's record of its own came with this version.
    const int layout = ar.IsStoring() ? StoreLayoutFor(ar, {1, kCurrentDocVer}) : LoadLayout(ar, 2);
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
    SerialDoubles(ar, {&d.m_pFs3[0], &d.m_pFs3[1]});
    CTeikouData& e = d.m_teikou;
    if (layout == 1)
        SerialDoubles(ar, {&e.m_pFs, &e.m_Fs, &e.m_Pr, &e.m_x1, &e.m_x2, &e.m_x1r, &e.m_x2r});
    d.m_case.Serialize(ar);
    if (layout >= 2)
        e.Serialize(ar);
    if (!ar.IsStoring()) {
        t.m_nMode = t.m_nMode == 1 ? 1 : 0;
        t.m_nLayout = t.m_nLayout ? 1 : 0;
        Copy(t);
    }
}

} // namespace arn
