// CRepeatList record (layout 1):
//   int32 layout, int32 n, n x CArcSetRadius record, int32 active index.
#include "outside/arncalc/RepeatList.h"

#include "outside/arncalc/ArcCase.h"
#include "outside/arninput/Record.h"

namespace arn {

CArcSetRadius* CRepeatList::GetActiveArcset() const
{
    return (m_active >= 0 && m_active < m_sets.GetSize()) ? m_sets.GetAt(m_active) : nullptr;
}

bool CRepeatList::IsShowResult() const { return m_bShowResult || (m_arcCase && m_arcCase->IsArcCalcExist()); }

CArcSetRadius* CRepeatList::GetActiveArcset(const CArcCase* arcCase) const
{
    for (int j = 0; arcCase && j < m_sets.GetSize(); ++j)
        if (arcCase->IsActive(0, j))
            return m_sets.GetAt(j);
    return GetActiveArcset();
}

void CRepeatList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(m_sets.GetSize());
        for (int i = 0; i < m_sets.GetSize(); ++i)
            m_sets.GetAt(i)->Serialize(ar);
        ar << int32_t(m_active);
        return;
    }
    LoadLayout(ar, 1);
    const int n = LoadCount(ar, 8);
    COwnArray<CArcSetRadius> sets;
    for (int i = 0; i < n; ++i)
        sets.AddNew()->Serialize(ar);
    int32_t active = -1;
    ar >> active;
    m_sets = std::move(sets);
    m_active = (active >= 0 && active < m_sets.GetSize()) ? active : -1;
    m_arcCase = nullptr;
    m_case = nullptr;
}

} // namespace arn
