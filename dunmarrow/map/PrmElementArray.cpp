#include "map/PrmElementArray.h"

#include "framework/Archive.h"

void CPrmElementArray::Init()
{
    InitElement();
    InitTerritory();
}

void CPrmElementArray::InitElement()
{
    RemoveAll();
    m_nRowCount = 0;
    m_nColCount = 0;
}

void CPrmElementArray::InitTerritory()
{
    m_Territory.Init();
    m_pUseTerritory = &m_Territory;
    m_bShowTerritory = false;
}

CPrmElement* CPrmElementArray::AddNew()
{
    CPrmElement* e = m_list.AddNew();
    e->Init();
    return e;
}

CPrmElement* CPrmElementArray::InsertAtNew(int i)
{
    CPrmElement* e = m_list.InsertAtNew(i);
    e->Init();
    return e;
}

int CPrmElementArray::GetValidSize() const
{
    int n = 0;
    for (const auto& e : m_list)
        n += e ? 1 : 0;
    return n;
}

void CPrmElementArray::ClearAnalyzeID()
{
    for (const auto& e : m_list)
        if (e)
            e->m_nAnalyzeID = -1;
}

CPrmElement* CPrmElementArray::InElement(CGeoMapXY pt) const
{
    for (const auto& e : m_list)
        if (e && e->InRectXY(pt))
            return e.get();
    return nullptr;
}

int CPrmElementArray::Neighbour(int k, int side) const
{
    const int c = m_nColCount;
    const int r = m_nRowCount;
    if (c <= 0 || k < 0)
        return -1;
    switch (side) {
    case 0:
        return k % c == 0 ? -1 : k - 1;
    case 1:
        return k % c == c - 1 ? -1 : k + 1;
    case 2:
        return k / c == 0 ? -1 : k - c;
    default:
        return k / c == r - 1 ? -1 : k + c;
    }
}

bool CPrmElementArray::SameAs(int k, int slot) const
{
    return Has(k) && Has(slot) && GetAt(k)->m_nAnalyzeID == GetAt(slot)->m_nAnalyzeID;
}

void CPrmElementArray::Store(CArchive& ar, int version) const
{
    ar << int32_t(m_nRowCount) << int32_t(m_nColCount) << int32_t(GetSize());
    for (const auto& e : m_list) {
        ar << int32_t(e ? 1 : 0);
        if (e)
            e->Store(ar, version);
    }
    m_Territory.Store(ar, version);
}

void CPrmElementArray::Load(CArchive& ar, int version)
{
    int32_t rows = 0, cols = 0, count = 0;
    ar >> rows >> cols >> count;
    // Every slot takes at least its presence flag.
    const long long left = ar.BytesLeft();
    if (count < 0 || (left >= 0 && count > left / 4))
        throw CArchiveException(CArchiveException::badIndex);
    COwnArray<CPrmElement> list;
    for (int i = 0; i < count; ++i) {
        int32_t present = 0;
        ar >> present;
        if (present) {
            CPrmElement* e = list.AddNew();
            e->Load(ar, version);
        } else {
            list.Add(nullptr);
        }
    }
    CGeoMapXYPolyArray territory;
    const bool withTerritory = version >= 38;
    if (withTerritory)
        territory.Load(ar, version);
    m_nRowCount = rows;
    m_nColCount = cols;
    m_list = std::move(list);
    if (withTerritory)
        m_Territory.Copy(&territory, true);
}

void CPrmElementArray::Copy(const CPrmElementArray* other, bool whole)
{
    if (!whole || other == this)
        return;
    COwnArray<CPrmElement> list;
    for (const auto& e : other->m_list) {
        if (e)
            list.AddNew()->Copy(e.get());
        else
            list.Add(nullptr);
    }
    m_nRowCount = other->m_nRowCount;
    m_nColCount = other->m_nColCount;
    m_list = std::move(list);
    m_Territory.Copy(&other->m_Territory, true);
}

bool CPrmElementArray::IsSame(const CPrmElementArray* other, bool whole) const
{
    if (!whole)
        return true;
    if (m_nRowCount != other->m_nRowCount || m_nColCount != other->m_nColCount || GetSize() != other->GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i) {
        const CPrmElement* a = GetAt(i);
        const CPrmElement* b = other->GetAt(i);
        if ((a == nullptr) != (b == nullptr) || (a && !a->IsSame(b)))
            return false;
    }
    return m_Territory.IsSame(&other->m_Territory, true);
}

bool CPrmElementArray::IsValid(bool whole) const
{
    if (m_nRowCount == 0 || m_nColCount == 0)
        return false;
    if (whole)
        for (const auto& e : m_list)
            if (e && !e->IsValid())
                return false;
    return true;
}

bool CPrmElementArray::IsModify(bool whole) const
{
    if (m_bModify)
        return true;
    if (whole)
        for (const auto& e : m_list)
            if (e && e->IsModify())
                return true;
    return false;
}
