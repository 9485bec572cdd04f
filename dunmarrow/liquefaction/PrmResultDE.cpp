#include "liquefaction/PrmResultDE.h"

#include "geometry/Tolerance.h"
#include "framework/Archive.h"
#include "liquefaction/DepthList.h"
#include "liquefaction/PrmLiquid.h"
#include "model/PrmBoring.h"
#include "model/PrmSoil.h"

#include <QString>
#include <utility>

namespace {

// A stored entry: a string (a one-byte prefix at least), an int, five
// doubles, a string and a double.
constexpr long long kMinEntryBytes = 1 + 4 + 5 * 8 + 1 + 8;
// Depth entries are not stored, only counted, so the bytes left cannot bound
// them: they stand for the rows and layers of one boring log plus four
// boundaries, and a count far beyond any log marks a damaged record before
// a placeholder is made for each.
constexpr int kMaxDepthEntries = 5000;

bool Given(double v) { return IsValidValue(v); }

bool HasResult(const tagRESULTDE& e) { return Given(e.R) || Given(e.FL); }

void ClearToZero(tagRESULTDE& e)
{
    e.DE.SetZero();
    e.R = BLANK_DOUBLE;
    e.FL = BLANK_DOUBLE;
}

bool StartsAtFill(int kind) { return kind == tagRESULTDE::kindSoft || kind == tagRESULTDE::kindLayer; }

} // namespace

void tagRESULTDE::Store(CArchive& ar) const
{
    ar << name << int32_t(kind) << depth << interval << thickness << R << FL << DE.strValue << DE.dValue;
}

void tagRESULTDE::Load(CArchive& ar)
{
    int32_t k = 0;
    ar >> name >> k >> depth >> interval >> thickness >> R >> FL >> DE.strValue >> DE.dValue;
    kind = k;
    level = BLANK_DOUBLE;
}

void CPrmResultDE::SetData(CPrmLiquid* liquid, CPrmBoring* boring, CPrmSoil* soil, double water, double soft, int model,
    int inspectSurface, double offset)
{
    m_pLiquid = liquid;
    m_pBoring = boring;
    m_pSoil = soil;
    m_dWater = water;
    m_dSoft = soft;
    m_nModel = model;
    m_bInspectSurface = inspectSurface;
    m_dOffset = offset;
}

void CPrmResultDE::SetSizeAveSoil(int n) { depthlist::Resize(m_aveSoil, n); }

void CPrmResultDE::CalcAllDepthDE(CDataRef* ref, int)
{
    RemoveAllDepth();
    if (m_pLiquid == nullptr || m_pBoring == nullptr || m_pSoil == nullptr || ref == nullptr)
        return;
    double maxDepth = 0.0;
    for (int i = 0; i < m_pBoring->GetSize(); ++i) {
        const double d = m_pBoring->GetAt(i)->depth;
        if (!Given(d))
            continue;
        tagRESULTDE* e = m_all.AddNew();
        e->kind = tagRESULTDE::kindRow;
        e->depth = d;
        e->level = d + m_dOffset;
        e->name = QString::number(i + 1);
        maxDepth = std::max(maxDepth, d);
        if (const CPrmLiqRes* row = m_pLiquid->GetAt(i)) {
            e->R = row->R;
            e->FL = row->FL;
            e->DE = row->DE;
        } else {
            // Below the analysis depth: not reduced.
            e->DE.SetNoReduce();
        }
    }
    for (int i = 0; i < m_pSoil->GetSize(); ++i) {
        const tagSOIL* layer = m_pSoil->GetAt(i);
        if (!Given(layer->depth))
            continue;
        const double d = RoundToPitch(layer->depth - m_dOffset, 0.001);
        if (d <= 0)
            continue;
        tagRESULTDE* e = m_all.AddNew();
        e->kind = tagRESULTDE::kindLayer;
        e->depth = d;
        e->level = layer->depth;
        e->name = layer->number == 0 ? CString(u"地表") : layer->label;
        maxDepth = std::max(maxDepth, d);
    }
    if (Given(m_dWater) && IsLessEqual(m_dWater, maxDepth, kEps)) {
        tagRESULTDE* e = m_all.AddNew();
        e->kind = tagRESULTDE::kindWater;
        e->depth = m_dWater;
        e->level = m_dWater + m_dOffset;
        e->name = u"水位";
    }
    if (Given(m_dSoft)) {
        tagRESULTDE* e = m_all.AddNew();
        e->kind = tagRESULTDE::kindSoft;
        e->depth = m_dSoft;
        e->level = m_dSoft + m_dOffset;
        e->name = u"軟弱";
    }
    for (int k = 0; k < 2; ++k) {
        const double value = ref->GetLimitDepthDE(k);
        if (!Given(value))
            continue;
        const double limit = m_bInspectSurface ? value : value - m_dOffset;
        if (!IsLessEqual(limit, maxDepth, kEps))
            continue;
        tagRESULTDE* e = m_all.AddNew();
        e->kind = tagRESULTDE::kindLimit;
        e->depth = limit;
        e->level = limit + m_dOffset;
        e->name = FormatDouble(value, 0) + u"m";
    }
    depthlist::Sort(m_all);
    if (Given(m_dSoft)) {
        // Rows above a soft layer lose their soil constants entirely.
        for (const auto& e : m_all) {
            if (e->kind == tagRESULTDE::kindSoft)
                break;
            if (e->kind == tagRESULTDE::kindRow)
                ClearToZero(*e);
        }
    }
    depthlist::Intervals(m_all, m_nModel, m_dOffset, true, StartsAtFill);
    depthlist::Thicknesses(
        m_all, [](int kind) { return kind >= tagRESULTDE::kindSoft && kind <= tagRESULTDE::kindLimit; },
        [](const tagRESULTDE& e) { return HasResult(e); });
}

void CPrmResultDE::CalcAveSoilDE(CDataRef* ref, int slot)
{
    CalcAllDepthDE(ref, slot);
    RemoveAveSoil();
    if (m_all.GetSize() == 0)
        return;

    // Rows between two boundaries make one layer; the boundary closing the
    // run carries its thickness-weighted averages.
    int runStart = 0;
    for (int i = 0; i < m_all.GetSize(); ++i) {
        const tagRESULTDE* boundary = m_all.GetAt(i);
        if (boundary->kind == tagRESULTDE::kindRow)
            continue;
        tagRESULTDE* e = m_aveSoil.AddNew(*boundary);
        e->R = BLANK_DOUBLE;
        e->FL = BLANK_DOUBLE;
        // Each average is weighted by the rows that gave that value: a row
        // without R (or without FL) neither adds to its sum nor to its divisor.
        double sumR = 0, sumFL = 0, thickR = 0, thickFL = 0;
        bool anyR = false, anyFL = false;
        for (int j = runStart; j < i; ++j) {
            const tagRESULTDE* row = m_all.GetAt(j);
            const double t = Given(row->thickness) ? row->thickness : 0.0;
            if (Given(row->R)) {
                anyR = true;
                sumR += row->R * t;
                thickR += t;
            }
            if (Given(row->FL)) {
                anyFL = true;
                sumFL += row->FL * t;
                thickFL += t;
            }
        }
        if (anyR)
            e->R = thickR > 0 ? RoundToPitch(sumR / thickR, 0.001) : sumR;
        if (anyFL)
            e->FL = thickFL > 0 ? RoundToPitch(sumFL / thickFL, 0.001) : sumFL;
        // A layer without FL (no seismic load) reduces nothing, whatever its R.
        e->DE = ref->GetDE(slot, Given(e->FL) ? e->R : BLANK_DOUBLE, e->FL, m_bInspectSurface ? e->depth : e->level);
        runStart = i + 1;
    }

    depthlist::Intervals(m_aveSoil, m_nModel, m_dOffset, false, StartsAtFill);

    const int n = m_aveSoil.GetSize();
    if (Given(m_dSoft) && n > 0 && IsLessEqual(m_dSoft, m_aveSoil.GetAt(n - 1)->depth, kEps)) {
        for (const auto& e : m_aveSoil) {
            ClearToZero(*e);
            if (e->kind == tagRESULTDE::kindSoft)
                break;
        }
    }
    for (const auto& e : m_aveSoil)
        if (IsZero(e->interval, kEps))
            e->DE.SetNone();
    if (m_nModel == 2) {
        // Layers in the removed part have no DE.
        for (const auto& e : m_aveSoil)
            if (IsLessEqual(e->level, 0.0, kEps))
                e->DE.SetNone();
        for (const auto& e : m_all)
            if (IsLessEqual(e->level, 0.0, kEps))
                e->DE.SetNone();
    }
}

tagTYPEDE CPrmResultDE::GetDecide(CDataRef* ref, int mode, const tagRESULTDE* e1, const tagRESULTDE* e2) const
{
    tagTYPEDE result;
    result.SetNone();
    if (mode != 0) {
        if (e1 != nullptr && e2 != nullptr)
            return e2->DE.dValue > e1->DE.dValue ? e1->DE : e2->DE;
        if (e1 != nullptr)
            return e1->DE;
        if (e2 != nullptr)
            return e2->DE;
        return result;
    }
    double r = BLANK_DOUBLE, fl = BLANK_DOUBLE, depth = BLANK_DOUBLE;
    bool undefined = false;
    if (e1 != nullptr && e2 != nullptr) {
        r = std::min(e1->R, e2->R);
        fl = std::min(e1->FL, e2->FL);
        depth = std::min(e1->depth, e2->depth);
        undefined = e1->DE.IsNone() && e2->DE.IsNone();
    } else if (const tagRESULTDE* e = e1 != nullptr ? e1 : e2) {
        r = e->R;
        fl = e->FL;
        depth = e->depth;
        undefined = e->DE.IsNone();
    }
    if (undefined || ref == nullptr)
        return result;
    if (Given(m_dSoft) && IsLessEqual(depth, m_dSoft, kEps)) {
        result.SetZero();
        return result;
    }
    return ref->GetDE(0, r, fl, depth);
}

void CPrmResultDE::Store(CArchive& ar, int) const
{
    ar << m_dWater << m_dSoft << int32_t(m_all.GetSize()) << int32_t(m_aveSoil.GetSize());
    for (const auto& e : m_aveSoil)
        e->Store(ar);
}

void CPrmResultDE::Load(CArchive& ar, int)
{
    double water = 0, soft = 0;
    int32_t depthCount = 0, soilCount = 0;
    ar >> water >> soft >> depthCount >> soilCount;
    const long long left = ar.BytesLeft();
    if (depthCount < 0 || depthCount > kMaxDepthEntries || soilCount < 0
        || (left >= 0 && soilCount > left / kMinEntryBytes))
        throw CArchiveException(CArchiveException::badIndex);
    COwnArray<tagRESULTDE> aveSoil;
    for (int i = 0; i < soilCount; ++i)
        aveSoil.AddNew()->Load(ar);
    COwnArray<tagRESULTDE> all;
    for (int i = 0; i < depthCount; ++i)
        all.AddNew();
    m_dWater = water;
    m_dSoft = soft;
    m_all = std::move(all);
    m_aveSoil = std::move(aveSoil);
}

void CPrmResultDE::Copy(const CPrmResultDE* source)
{
    if (source == nullptr || source == this)
        return;
    m_dWater = source->m_dWater;
    m_dSoft = source->m_dSoft;
    m_nModel = source->m_nModel;
    m_bInspectSurface = source->m_bInspectSurface;
    m_dOffset = source->m_dOffset;
    m_all.RemoveAll(true);
    for (const auto& e : source->m_all)
        m_all.AddNew(*e);
    m_aveSoil.RemoveAll(true);
    for (const auto& e : source->m_aveSoil)
        m_aveSoil.AddNew(*e);
}

// Only what the record keeps: the model, the surface rule and the offset
// are a run's inputs from the point's standard, which the point compares
// itself; a copy read back from a file that no run has touched since must
// still be the copy that was saved.
bool CPrmResultDE::IsSame(const CPrmResultDE* other) const
{
    return other != nullptr && m_dWater == other->m_dWater && m_dSoft == other->m_dSoft;
}
