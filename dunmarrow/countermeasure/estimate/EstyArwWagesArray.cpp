#include "countermeasure/estimate/EstyArwWagesArray.h"

#include "framework/Archive.h"

namespace {

const CEstyArwWages& SetOrNew(const CEstyArwWages* set)
{
    static const CEstyArwWages blank;
    return set ? *set : blank;
}

} // namespace

CEstyArwWagesArray& CEstyArwWagesArray::operator=(const CEstyArwWagesArray& other)
{
    if (&other == this)
        return *this;
    m_aSet.RemoveAll();
    for (const auto& set : other.m_aSet)
        m_aSet.AddNew(SetOrNew(set.get()));
    return *this;
}

bool CEstyArwWagesArray::operator==(const CEstyArwWagesArray& other) const
{
    if (GetSize() != other.GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (SetOrNew(GetAt(i)) != SetOrNew(other.GetAt(i)))
            return false;
    return true;
}

void CEstyArwWagesArray::GetWagesArray(double length, CEstyArwWages& out) const
{
    out.RemoveAll();
    for (const auto& set : m_aSet) {
        if (!set)
            continue;
        if (const tagMARW_WAGES* row = set->GetWages(length))
            *out.AddNew() = *row;
    }
}

void CEstyArwWagesArray::Store(CArchive& ar, int version) const
{
    ar << int32_t(GetSize());
    for (const auto& set : m_aSet)
        SetOrNew(set.get()).Store(ar, version);
}

void CEstyArwWagesArray::Load(CArchive& ar, int version)
{
    CEstyArwWagesArray read;
    int32_t count = 0;
    ar >> count;
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex);
    for (int32_t n = 0; n < count; ++n)
        read.m_aSet.AddNew()->Load(ar, version);
    *this = read;
}
