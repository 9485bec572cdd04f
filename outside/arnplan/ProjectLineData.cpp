// CProjectLineData record (layout 1): int32 layout; pFs, y1, y2; int32
// slip source, water source; the working case; a byte (1 present) and the
// case before construction; int32 n and n steps (byte calculated, Fs, Pr,
// cut, fill, check elevation).
// CProjectCutAncData record (layout 1): int32 layout, the cut plan, the
// anchor data.
#include "outside/arnplan/ProjectLineData.h"

#include "outside/arninput/Record.h"
#include "outside/arnplan/PlanRecord.h"

namespace arn {

CProjectLineData::CProjectLineData() = default;
CProjectLineData::~CProjectLineData() = default;

void CProjectLineData::Copy(const CProjectLineData& o)
{
    if (this == &o)
        return;
    m_pFs = o.m_pFs;
    m_y1 = o.m_y1;
    m_y2 = o.m_y2;
    m_nSlipFrom = o.m_nSlipFrom;
    m_nWaterFrom = o.m_nWaterFrom;
    m_base.m_work = o.m_base.m_work;
    m_base.m_before = o.m_base.m_before ? std::make_unique<CCase>(*o.m_base.m_before) : nullptr;
    m_base.m_steps = o.m_base.m_steps;
}

bool CProjectLineData::operator==(const CProjectLineData& o) const
{
    return m_pFs == o.m_pFs && m_y1 == o.m_y1 && m_y2 == o.m_y2 && m_nSlipFrom == o.m_nSlipFrom
        && m_nWaterFrom == o.m_nWaterFrom && (m_base.m_before == nullptr) == (o.m_base.m_before == nullptr)
        && m_base.m_steps == o.m_base.m_steps;
}

void CProjectLineData::Serialize(CArchive& ar)
{
    CProjectLineData t;
    CProjectLineData& d = ar.IsStoring() ? *this : t;
    if (ar.IsStoring())
        StoreLayout(ar, 1);
    else
        LoadLayout(ar, 1);
    SerialDoubles(ar, {&d.m_pFs, &d.m_y1, &d.m_y2});
    SerialInts(ar, {&d.m_nSlipFrom, &d.m_nWaterFrom});
    d.m_base.m_work.Serialize(ar);
    uint8_t before = d.m_base.m_before ? 1 : 0;
    if (ar.IsStoring())
        ar << before;
    else
        ar >> before;
    if (before) {
        if (!ar.IsStoring())
            d.m_base.m_before = std::make_unique<CCase>();
        d.m_base.m_before->Serialize(ar);
    }
    int n = int(d.m_base.m_steps.size());
    if (ar.IsStoring())
        ar << int32_t(n);
    else
        n = LoadCount(ar, 41);
    d.m_base.m_steps.resize(size_t(n));
    for (CProjectStep& s : d.m_base.m_steps) {
        if (ar.IsStoring())
            ar << s.m_bCalc;
        else
            ar >> s.m_bCalc;
        SerialDoubles(ar, {&s.m_Fs, &s.m_Pr, &s.m_cut, &s.m_fill, &s.m_checkY});
    }
    if (!ar.IsStoring())
        Copy(t);
}

void CProjectCutAncData::Copy(const CProjectCutAncData& o)
{
    m_cut.Copy(o.m_cut);
    m_anchor.Copy(o.m_anchor);
}

bool CProjectCutAncData::operator==(const CProjectCutAncData& o) const
{
    return m_cut == o.m_cut && m_anchor == o.m_anchor;
}

void CProjectCutAncData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        m_cut.Serialize(ar);
        m_anchor.Serialize(ar);
        return;
    }
    LoadLayout(ar, 1);
    CProjectCutAncData t;
    t.m_cut.Serialize(ar);
    t.m_anchor.Serialize(ar);
    Copy(t);
}

} // namespace arn
