// CSpBoring own record (layout 2): int32 layout, double water level; from
// layout 2 doubles drilling depth, X, collar elevation, water-level depth,
// slip-face depth and the ten stratum depths.
#include "outside/arninput/SpBoring.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"

namespace arn {

// Another kind of shape hands over only its CShape part; the log here then stays as it was.
void CSpBoring::Copy(const CShape& other)
{
    CShape::Copy(other);
    if (auto* b = dynamic_cast<const CSpBoring*>(&other)) {
        m_water = b->m_water;
        m_depth = b->m_depth;
        m_x = b->m_x;
        m_collar = b->m_collar;
        m_waterDepth = b->m_waterDepth;
        m_slipDepth = b->m_slipDepth;
        m_strata = b->m_strata;
    }
}

void CSpBoring::BuildPoints()
{
    RemoveAll();
    // A level put in by SetWaterLevel is dropped here; only m_waterDepth brings one back.
    m_water = kBlank;
    if (!isvalids(m_x) || !isvalids(m_collar))
        return;
    Add(m_x, m_collar);
    // Depths count downwards from the collar: collar 50 and depth 3.5 give a point at 46.5.
    // Nothing is sorted, so the points follow the order of entry.
    for (double d : m_strata)
        if (isvalids(d))
            Add(m_x, m_collar - d);
    // Added last, because LogFromPoints takes the last point for the drilling depth.
    if (isvalids(m_depth))
        Add(m_x, m_collar - m_depth);
    if (isvalids(m_waterDepth))
        m_water = m_collar - m_waterDepth;
}

void CSpBoring::LogFromPoints()
{
    m_strata.fill(kBlank);
    if (GetSize() == 0 || !GetAt(0)->IsValidPoint())
        return;
    m_x = GetAt(0)->x;
    m_collar = GetAt(0)->y;
    const int n = GetSize();
    if (n >= 2 && GetAt(n - 1)->IsValidPoint())
        m_depth = m_collar - GetAt(n - 1)->y;
    // The collar and the last point are left out: with 4 points, points 1 and 2 fill strata 0 and
    // 1. An invalid point leaves its slot blank, and boundaries past kStrata are dropped.
    for (int i = 1; i + 1 < n && i - 1 < kStrata; ++i)
        if (GetAt(i)->IsValidPoint())
            m_strata[size_t(i - 1)] = m_collar - GetAt(i)->y;
    if (isvalids(m_water))
        m_waterDepth = m_collar - m_water;
}

void CSpBoring::SerializeOwn(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 2);
        ar << m_water << m_depth << m_x << m_collar << m_waterDepth << m_slipDepth;
        for (double d : m_strata)
            ar << d;
        return;
    }
    const int layout = LoadLayout(ar, 2);
    ar >> m_water;
    // The points must already be loaded, and m_water read, before the log can be derived.
    if (layout < 2) {
        LogFromPoints();
        return;
    }
    // Same order as when storing.
    ar >> m_depth >> m_x >> m_collar >> m_waterDepth >> m_slipDepth;
    for (double& d : m_strata)
        ar >> d;
}

} // namespace arn
