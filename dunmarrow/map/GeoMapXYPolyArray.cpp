/*
 * Keeps an owned list of map polygons, carries it through archives, copies and comparisons, and
 * gathers ranges, classes and an output order from it. Load and Copy fill a separate list and move
 * it in at the end, so an exception on the way leaves the old polygons in place. Copy, Append and
 * IsSame look at the polygons only when deep is set. Apart from Init, nothing here changes the
 * selected index, so GetSelXYPoly checks it against the present size.
 */
#include "map/GeoMapXYPolyArray.h"

#include "framework/Archive.h"
#include "map/DataZoning.h"

#include <algorithm>

void CGeoMapXYPolyArray::Init()
{
    m_nSelIndex = -1;
    RemoveAll(true);
}

void CGeoMapXYPolyArray::RemoveAll(bool) { m_list.RemoveAll(); }

void CGeoMapXYPolyArray::Store(CArchive& ar, int version) const
{
    ar << int32_t(GetSize());
    for (const auto& p : m_list)
        p->Store(ar, version);
}

void CGeoMapXYPolyArray::Load(CArchive& ar, int version)
{
    // The shortest polygon record: three ints, an empty label, the area, the
    // label point and two counts.
    constexpr long long kMinPolyBytes = 4 * 3 + 1 + 8 + 16 + 4 + 4;
    int32_t count = 0;
    ar >> count;
    // The smallest record is 45 bytes, so with 90 bytes left a count of 2 passes and 3 is refused
    // before any polygon is allocated. A negative left skips this bound.
    const long long left = ar.BytesLeft();
    if (count < 0 || (left >= 0 && count > left / kMinPolyBytes))
        throw CArchiveException(CArchiveException::badIndex);
    COwnArray<CGeoMapXYPoly> list;
    for (int i = 0; i < count; ++i)
        list.AddNew()->Load(ar, version);
    m_list = std::move(list);
}

void CGeoMapXYPolyArray::Copy(const CGeoMapXYPolyArray* src, bool deep)
{
    if (!deep || src == this)
        return;
    COwnArray<CGeoMapXYPoly> list;
    for (const auto& p : src->m_list)
        list.AddNew()->Copy(p.get(), true);
    m_list = std::move(list);
}

void CGeoMapXYPolyArray::Append(const CGeoMapXYPolyArray* src, bool deep)
{
    if (!deep)
        return;
    // The size is taken once, so a list of 3 appended to itself ends at 6 instead of chasing its
    // own growing end.
    const int n = src->GetSize(); // src may be this list
    for (int i = 0; i < n; ++i) {
        auto copy = std::make_unique<CGeoMapXYPoly>();
        copy->Copy(src->GetAt(i), true);
        m_list.Add(std::move(copy));
    }
}

bool CGeoMapXYPolyArray::IsSame(const CGeoMapXYPolyArray* other, bool deep) const
{
    if (!deep)
        return true;
    if (GetSize() != other->GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!GetAt(i)->IsSame(other->GetAt(i), true))
            return false;
    return true;
}

bool CGeoMapXYPolyArray::IsHeaderProperyExist() const
{
    return std::any_of(m_list.begin(), m_list.end(),
        [](const auto& p) { return p->m_PropNames.GetSize() > 0 || p->m_PropValues.GetSize() > 0; });
}

CGeoMapXYPoly* CGeoMapXYPolyArray::GetSelXYPoly() const
{
    if (m_nSelIndex < 0 || m_nSelIndex >= GetSize())
        return nullptr;
    return GetAt(m_nSelIndex);
}

void CGeoMapXYPolyArray::GetRange(CGeoMapXY& min, CGeoMapXY& max) const
{
    min.Init();
    max.Init();
    for (const auto& p : m_list) {
        CGeoMapXY lo, hi;
        p->GetRange(lo, hi);
        if (!lo.IsValid() || !hi.IsValid())
            continue;
        // The first valid range is taken whole; later ones only widen it. When no polygon has a
        // valid range, min and max stay as Init left them.
        if (!min.IsValid()) {
            min = lo;
            max = hi;
            continue;
        }
        min.SetXY(std::min(min.m_dX, lo.m_dX), std::min(min.m_dY, lo.m_dY));
        max.SetXY(std::max(max.m_dX, hi.m_dX), std::max(max.m_dY, hi.m_dY));
    }
}

void CGeoMapXYPolyArray::GetZoningTopoList(CUIntArray& list, const CDataZoning* legend) const
{
    list.RemoveAll();
    for (const auto& p : m_list) {
        // The list is unsigned, so -1 is held as 4294967295 and cast back to int for sorting and
        // lookup. INT_MIN is filed under class 0.
        const UINT topo = p->m_nTopoIndex == INT_MIN ? 0u : UINT(p->m_nTopoIndex);
        if (std::find(list.begin(), list.end(), topo) == list.end())
            list.Add(topo);
    }
    // The classes compare as the ints they are (-1 sorts first).
    const bool descend = legend->GetZoningInfo(0).nDescend != 0;
    std::stable_sort(
        list.begin(), list.end(), [descend](UINT a, UINT b) { return descend ? int(a) > int(b) : int(a) < int(b); });
    // Runs from the end because RemoveAt shifts the later entries down; a forward loop would skip
    // the entry after each removed one.
    for (int i = list.GetSize() - 1; i >= 0; --i)
        if (legend->GetZoningUse(int(list[i]), 0) == 0)
            list.RemoveAt(i);
}

void CGeoMapXYPolyArray::GetOutputOrder(std::vector<CGeoMapXYPoly*>& list) const
{
    // The pointers are borrowed: they hold only while the polygons stay in this list.
    list.clear();
    for (const auto& p : m_list)
        if (p->GetChildSize() > 0)
            list.push_back(p.get());
    for (const auto& p : m_list)
        if (p->GetChildSize() == 0)
            list.push_back(p.get());
}
