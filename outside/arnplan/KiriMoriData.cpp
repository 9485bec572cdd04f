// CKiriMoriData record (layout 1): int32 layout, int32 mode, pFs normal,
// seismic; 12 slope steps (gradient n, height, berm width, berm gradient,
// int32 repeat, int32 direction); 2 road sections (left width, left slope,
// right width, right slope, fixed centre, min, max, pitch); 2 step lists;
// the fill material; the case.
#include "outside/arnplan/KiriMoriData.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arnplan/PlanRecord.h"

namespace arn {

bool CKiriMoriData::GetMattanKyoudo(double& c, double& phi) const
{
    c = m_material.m_toeC;
    phi = m_material.m_toePhi;
    return isvalids(c) || isvalids(phi);
}

bool CKiriMoriData::GetToubuKyoudo(double& c, double& phi) const
{
    c = m_material.m_headC;
    phi = m_material.m_headPhi;
    return isvalids(c) || isvalids(phi);
}

void CKiriMoriData::ClearResult()
{
    for (CPlanStepArray& r : m_results)
        r.RemoveAll();
}

void CKiriMoriData::Copy(const CKiriMoriData& o)
{
    if (this == &o)
        return;
    m_nMode = o.m_nMode;
    m_pFs = o.m_pFs;
    m_steps = o.m_steps;
    m_road = o.m_road;
    for (size_t i = 0; i < 2; ++i)
        m_results[i].Copy(o.m_results[i]);
    m_material = o.m_material;
    m_case = o.m_case;
}

bool CKiriMoriData::operator==(const CKiriMoriData& o) const
{
    return m_nMode == o.m_nMode && m_pFs == o.m_pFs && m_steps == o.m_steps && m_road == o.m_road
        && m_results == o.m_results && m_material == o.m_material;
}

void CKiriMoriData::Serialize(CArchive& ar)
{
    CKiriMoriData t;
    CKiriMoriData& d = ar.IsStoring() ? *this : t;
    if (ar.IsStoring())
        StoreLayout(ar, 1);
    else
        LoadLayout(ar, 1);
    SerialInts(ar, {&d.m_nMode});
    SerialDoubles(ar, {&d.m_pFs[0], &d.m_pFs[1]});
    for (CRoadSlopeStep& s : d.m_steps) {
        SerialDoubles(ar, {&s.m_gradN, &s.m_height, &s.m_bermW, &s.m_bermGrad});
        SerialInts(ar, {&s.m_nRepeat, &s.m_nDir});
    }
    for (CRoadSection& r : d.m_road)
        SerialDoubles(
            ar, {&r.m_leftW, &r.m_leftSlope, &r.m_rightW, &r.m_rightSlope, &r.m_fixed, &r.m_min, &r.m_max, &r.m_pitch});
    for (CPlanStepArray& r : d.m_results)
        r.Serialize(ar);
    d.m_material.Serialize(ar);
    d.m_case.Serialize(ar);
    if (!ar.IsStoring()) {
        t.m_nMode = t.m_nMode == 1 ? 1 : 0;
        Copy(t);
    }
}

} // namespace arn
