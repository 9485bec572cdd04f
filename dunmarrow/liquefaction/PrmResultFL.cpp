/*
 * Lists the boring rows, layer boundaries, water level and, for model 2, the planned surface by
 * depth, then measures the gaps and sublayer thicknesses between them. SetData has to come before
 * CalcAllDepth, which returns with an empty list if the boring or the soil is null.
 */
#include "liquefaction/PrmResultFL.h"

#include "liquefaction/DepthList.h"
#include "model/PrmBoring.h"
#include "model/PrmSoil.h"

#include <QString>

void CPrmResultFL::SetData(
    CPrmBoring* boring, CPrmSoil* soil, double water, double soft, int model, int inspectSurface, double offset)
{
    m_pBoring = boring;
    m_pSoil = soil;
    m_dWater = water;
    m_dSoft = soft;
    m_nModel = model;
    m_bInspectSurface = inspectSurface;
    m_dOffset = offset;
}

void CPrmResultFL::SetSizeAllDepth(int n) { depthlist::Resize(m_all, n); }

void CPrmResultFL::SetSizeAveSoil(int n) { depthlist::Resize(m_aveSoil, n); }

void CPrmResultFL::SortAllDepth() { depthlist::Sort(m_all); }

void CPrmResultFL::CalcAllDepth()
{
    RemoveAllDepth();
    if (m_pBoring == nullptr || m_pSoil == nullptr)
        return;
    double maxDepth = 0.0;
    for (int i = 0; i < m_pBoring->GetSize(); ++i) {
        tagRESFL* e = m_all.AddNew();
        e->kind = tagRESFL::kindBoring;
        e->depth = m_pBoring->GetAt(i)->depth;
        e->level = e->depth + m_dOffset;
        maxDepth = std::max(maxDepth, e->depth);
    }
    for (int i = 0; i < m_pSoil->GetSize(); ++i) {
        tagRESFL* e = m_all.AddNew();
        e->kind = tagRESFL::kindLayer;
        e->level = m_pSoil->GetAt(i)->depth;
        // Rounded to 1 mm, so that a level of 3.5 with an offset of 1.2 gives 2.3 without
        // floating-point residue.
        e->depth = RoundToPitch(e->level - m_dOffset, 0.001);
        e->name = CString(QString::number(i + 1)) + u"層";
        maxDepth = std::max(maxDepth, e->depth);
    }
    // The validity test is needed: a blank depth is hugely negative and would pass the comparison.
    if (IsValidValue(m_dWater) && IsLessEqual(m_dWater, maxDepth, 1e-13)) {
        tagRESFL* e = m_all.AddNew();
        e->kind = tagRESFL::kindWater;
        e->depth = m_dWater;
        e->level = m_dWater + m_dOffset;
        e->name = u"水位";
    }
    if (m_nModel == 2) {
        tagRESFL* e = m_all.AddNew();
        e->kind = tagRESFL::kindSurface;
        e->depth = -m_dOffset;
        e->level = 0.0;
        e->name = u"地表";
    }
    SortAllDepth();
    depthlist::Intervals(m_all, m_nModel, m_dOffset, true, [](int kind) { return kind == tagRESFL::kindLayer; });
    // Intervals fills the whole list, so the water entry's interval can only be blanked
    // afterwards.
    for (const auto& e : m_all)
        if (e->kind == tagRESFL::kindWater)
            e->interval = BLANK_DOUBLE;
    depthlist::Thicknesses(
        m_all, [](int kind) { return kind == tagRESFL::kindLayer || kind == tagRESFL::kindWater; },
        [](const tagRESFL&) { return true; });
}
