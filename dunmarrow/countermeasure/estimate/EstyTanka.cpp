/*
 * Holds unit-price rows and the list that owns them, and defines the record of both. A list record
 * is a 32-bit row count followed by that many rows. Adding, inserting and copying make new rows
 * from the given ones, so two lists do not share a row.
 */
#include "countermeasure/estimate/EstyTanka.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"

CEstyTanka::CEstyTanka() { Init(); }

void CEstyTanka::Init()
{
    m_strName.Empty();
    m_strSpec.Empty();
    m_strUnit.Empty();
    m_dPrice = BLANK_DOUBLE;
    m_dLength = BLANK_DOUBLE;
}

void CEstyTanka::SetData(const CString& name, const CString& spec, const CString& unit, double price, double length)
{
    m_strName = name;
    m_strSpec = spec;
    m_strUnit = unit;
    m_dPrice = price;
    m_dLength = length;
}

void CEstyTanka::Copy(const CEstyTanka* other) { *this = *other; }

bool CEstyTanka::IsSame(const CEstyTanka* other) const
{
    // Two unset values count as equal here, because BLANK_DOUBLE is an ordinary number.
    return m_strName == other->m_strName && m_strSpec == other->m_strSpec && m_strUnit == other->m_strUnit
        && m_dPrice == other->m_dPrice && m_dLength == other->m_dLength;
}

void CEstyTanka::Store(CArchive& ar, int /*version*/) const
{
    ar << m_strName << m_strSpec << m_strUnit << m_dPrice << m_dLength;
}

void CEstyTanka::Load(CArchive& ar, int /*version*/)
{
    // The row is read whole before it replaces this one, so a failed read changes nothing. The
    // fields must come in the order Store writes them.
    CEstyTanka read;
    ar >> read.m_strName >> read.m_strSpec >> read.m_strUnit >> read.m_dPrice >> read.m_dLength;
    *this = read;
}

CEstyTanka* CEstyTankaArray::AddTanka(
    const CString& name, const CString& spec, const CString& unit, double price, double length)
{
    CEstyTanka* row = AddNew();
    row->SetData(name, spec, unit, price, length);
    return row;
}

CEstyTanka* CEstyTankaArray::AddTanka(const CEstyTanka* row) { return AddNew(*row); }

CEstyTanka* CEstyTankaArray::InsertTanka(int index, const CEstyTanka* row) { return InsertAtNew(index, *row); }

void CEstyTankaArray::DeleteTanka(int index)
{
    if (index < 0 || index >= GetSize())
        return;
    RemoveAt(index);
}

void CEstyTankaArray::Copy(const CEstyTankaArray* other)
{
    // Init empties this list, so copying a list onto itself would lose its rows without this
    // check.
    if (other == this)
        return;
    Init();
    for (const auto& row : *other)
        AddNew(*row);
}

bool CEstyTankaArray::IsSame(const CEstyTankaArray* other) const
{
    // Equal sizes keep GetAt in range for both lists below. Rows are compared by position, so the
    // same rows in another order count as different.
    if (GetSize() != other->GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!GetAt(i)->IsSame(other->GetAt(i)))
            return false;
    return true;
}

void CEstyTankaArray::Store(CArchive& ar, int version) const
{
    ar << int32_t(GetSize());
    for (const auto& row : *this)
        row->Store(ar, version);
}

void CEstyTankaArray::Load(CArchive& ar, int version)
{
    CEstyTankaArray read;
    int32_t count = 0;
    ar >> count;
    // A negative count would skip the loop and pass a damaged record off as an empty list.
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex);
    // Each row is filled in place in the local list; if one throws, only that list is lost and
    // this one keeps its rows.
    for (int32_t n = 0; n < count; ++n)
        read.AddNew()->Load(ar, version);
    *this = std::move(read);
}
