// CSpTopograph own record (layout 1):
//   int32 layout, int32 recognised (0/1), when recognised: int32 n and n
//   CSpStratum shape records.
#include "outside/arninput/SpTopograph.h"

#include "outside/arninput/Record.h"

namespace arn {

// Deep copy: the result owns new polygons in the same order. Null stays null, so a terrain not yet
// recognised remains distinct from one recognised with no polygons.
std::unique_ptr<COwnArray<CSpStratum>> ClonePolys(const COwnArray<CSpStratum>* polys)
{
    if (!polys)
        return nullptr;
    auto r = std::make_unique<COwnArray<CSpStratum>>();
    for (int i = 0; i < polys->GetSize(); ++i)
        r->AddNew()->Copy(*polys->GetAt(i));
    return r;
}

CSpStratum* CSpTopograph::AddNewStratum()
{
    if (!m_polys)
        m_polys = std::make_unique<COwnArray<CSpStratum>>();
    return m_polys->AddNew();
}

CSpStratum* CSpTopograph::FindStratumFromProp(int prop) const
{
    // Testing m_polys in the loop condition makes a missing array end as not found.
    for (int i = 0; m_polys && i < m_polys->GetSize(); ++i)
        if (m_polys->GetAt(i)->GetPropIndex() == prop)
            return m_polys->GetAt(i);
    return nullptr;
}

void CSpTopograph::Copy(const CShape& other)
{
    CShape::Copy(other);
    // The clone is complete before the assignment releases the old polygons. With another shape
    // type the present polygons stay.
    if (auto* t = dynamic_cast<const CSpTopograph*>(&other))
        m_polys = ClonePolys(t->m_polys.get());
}

void CSpTopograph::SerializeOwn(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(m_polys ? 1 : 0);
        if (m_polys) {
            ar << int32_t(m_polys->GetSize());
            for (int i = 0; i < m_polys->GetSize(); ++i)
                m_polys->GetAt(i)->Serialize(ar);
        }
        return;
    }
    LoadLayout(ar, 1);
    int32_t has = 0;
    ar >> has;
    // Dropped before the flag is tested, so loading an unrecognised terrain also clears polygons
    // held earlier.
    m_polys.reset();
    if (!has)
        return;
    // Filled locally and handed over last; if a read throws, m_polys stays null instead of half
    // filled.
    auto polys = std::make_unique<COwnArray<CSpStratum>>();
    const int n = LoadCount(ar, 8);
    for (int i = 0; i < n; ++i)
        polys->AddNew()->Serialize(ar);
    m_polys = std::move(polys);
}

} // namespace arn
