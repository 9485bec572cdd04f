// CEarthworkCondition: int32 reference kind; berm width, berm gradient,
// gradient n, slope height, level, width, x, y, min, max, pitch; the steps.
// CFillMaterial: name, kind; γt, γsat, φ, c; int32 toe and head treatment;
// toe c, φ, head c, φ.
// CHaidoData record (layout 1): int32 layout, int32 mode, pFs normal and
// seismic, four conditions, the case. CMoridoData (layout 1): int32 layout,
// the CHaidoData record, the material.
#include "outside/arnplan/EarthworkData.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arnplan/PlanRecord.h"

#include <algorithm>

namespace arn {

void CEarthworkCondition::Copy(const CEarthworkCondition& o)
{
    if (this == &o)
        return;
    m_nRef = o.m_nRef;
    m_bermW = o.m_bermW;
    m_bermGrad = o.m_bermGrad;
    m_gradN = o.m_gradN;
    m_height = o.m_height;
    m_level = o.m_level;
    m_width = o.m_width;
    m_x = o.m_x;
    m_y = o.m_y;
    m_min = o.m_min;
    m_max = o.m_max;
    m_pitch = o.m_pitch;
    m_results.Copy(o.m_results);
}

bool CEarthworkCondition::operator==(const CEarthworkCondition& o) const
{
    return m_nRef == o.m_nRef && m_bermW == o.m_bermW && m_bermGrad == o.m_bermGrad && m_gradN == o.m_gradN
        && m_height == o.m_height && m_level == o.m_level && m_width == o.m_width && m_x == o.m_x && m_y == o.m_y
        && m_min == o.m_min && m_max == o.m_max && m_pitch == o.m_pitch && m_results == o.m_results;
}

void CEarthworkCondition::Serialize(CArchive& ar)
{
    SerialInts(ar, {&m_nRef});
    SerialDoubles(
        ar, {&m_bermW, &m_bermGrad, &m_gradN, &m_height, &m_level, &m_width, &m_x, &m_y, &m_min, &m_max, &m_pitch});
    m_results.Serialize(ar);
    if (!ar.IsStoring())
        m_nRef = m_nRef ? 1 : 0;
}

void CFillMaterial::Serialize(CArchive& ar)
{
    SerialText(ar, m_name);
    SerialText(ar, m_kind);
    SerialDoubles(ar, {&m_gammaT, &m_gammaSat, &m_phi, &m_c});
    SerialInts(ar, {&m_nToe, &m_nHead});
    SerialDoubles(ar, {&m_toeC, &m_toePhi, &m_headC, &m_headPhi});
    if (!ar.IsStoring()) {
        m_nToe = std::clamp(m_nToe, 0, 3);
        m_nHead = std::clamp(m_nHead, 0, 1);
    }
}

void CHaidoData::ClearResult()
{
    for (CEarthworkCondition& c : m_cond)
        c.m_results.RemoveAll();
}

void CHaidoData::Copy(const CHaidoData& o)
{
    if (this == &o)
        return;
    m_nMode = o.m_nMode;
    m_pFs = o.m_pFs;
    for (size_t i = 0; i < m_cond.size(); ++i)
        m_cond[i].Copy(o.m_cond[i]);
    m_case = o.m_case;
}

bool CHaidoData::operator==(const CHaidoData& o) const
{
    return m_nMode == o.m_nMode && m_pFs == o.m_pFs && m_cond == o.m_cond;
}

void CHaidoData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        SerialInts(ar, {&m_nMode});
        SerialDoubles(ar, {&m_pFs[0], &m_pFs[1]});
        for (CEarthworkCondition& c : m_cond)
            c.Serialize(ar);
        m_case.Serialize(ar);
        return;
    }
    LoadLayout(ar, 1);
    CHaidoData t;
    SerialInts(ar, {&t.m_nMode});
    SerialDoubles(ar, {&t.m_pFs[0], &t.m_pFs[1]});
    for (CEarthworkCondition& c : t.m_cond)
        c.Serialize(ar);
    t.m_case.Serialize(ar);
    t.m_nMode = std::clamp(t.m_nMode, 0, 3);
    Copy(t);
}

bool CMoridoData::GetMattanKyoudo(double& c, double& phi) const
{
    c = m_material.m_toeC;
    phi = m_material.m_toePhi;
    return isvalids(c) || isvalids(phi);
}

bool CMoridoData::GetToubuKyoudo(double& c, double& phi) const
{
    c = m_material.m_headC;
    phi = m_material.m_headPhi;
    return isvalids(c) || isvalids(phi);
}

void CMoridoData::Copy(const CMoridoData& o)
{
    CHaidoData::Copy(o);
    m_material = o.m_material;
}

bool CMoridoData::operator==(const CMoridoData& o) const
{
    return CHaidoData::operator==(o) && m_material == o.m_material;
}

void CMoridoData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        CHaidoData::Serialize(ar);
        m_material.Serialize(ar);
        return;
    }
    LoadLayout(ar, 1);
    CMoridoData t;
    t.CHaidoData::Serialize(ar);
    t.m_material.Serialize(ar);
    Copy(t);
}

} // namespace arn
