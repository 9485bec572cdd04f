#include "map/PrmMap.h"

#include "framework/Archive.h"

void CPrmMap::Init()
{
    m_nZone = 0;
    m_nGridInterval = 250;
    m_nSelect = -1;
    m_list.RemoveAll();
}

void CPrmMap::Store(CArchive& ar, int version) const
{
    ar << int32_t(m_nGridInterval) << int32_t(m_nZone) << int32_t(GetSize());
    for (const auto& layer : m_list)
        layer->Store(ar, version);
}

void CPrmMap::Load(CArchive& ar, int version)
{
    // The shortest layer record: an empty path, two corners, four ints, the
    // width and the colour.
    constexpr long long kMinLayerBytes = 1 + 32 + 16 + 8 + 4;
    int32_t grid = 0, zone = 0, count = 0;
    ar >> grid >> zone >> count;
    const long long left = ar.BytesLeft();
    if (count < 0 || (left >= 0 && count > left / kMinLayerBytes))
        throw CArchiveException(CArchiveException::badIndex);
    COwnArray<CGeoMapImage> list;
    for (int i = 0; i < count; ++i)
        list.AddNew()->Load(ar, version);
    m_nGridInterval = grid;
    m_nZone = zone;
    m_list = std::move(list);
}

void CPrmMap::Copy(const CPrmMap* other)
{
    if (other == this)
        return;
    m_nZone = other->m_nZone;
    m_nGridInterval = other->m_nGridInterval;
    m_nSelect = other->m_nSelect;
    COwnArray<CGeoMapImage> list;
    for (const auto& layer : other->m_list)
        list.AddNew()->Copy(layer.get());
    m_list = std::move(list);
}

bool CPrmMap::IsSame(const CPrmMap* other) const
{
    if (m_nZone != other->m_nZone || m_nGridInterval != other->m_nGridInterval || GetSize() != other->GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!GetAt(i)->IsSame(other->GetAt(i)))
            return false;
    return true;
}

bool CPrmMap::IsGrid(int first, int last) const
{
    if (first >= GetSize() || last >= GetSize())
        return false;
    for (int i = std::max(first, 0); i <= last; ++i)
        if (GetAt(i)->m_nType == CGeoMapImage::typeGrid)
            return true;
    return false;
}

CGeoMapImage* CPrmMap::GetSelImage() const
{
    if (m_nSelect < 0 || m_nSelect >= GetSize())
        return nullptr;
    return GetAt(m_nSelect);
}
