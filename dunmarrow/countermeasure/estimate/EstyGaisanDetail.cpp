#include "countermeasure/estimate/EstyGaisanDetail.h"

#include "geometry/CommonFunc.h"
#include "model/Rounding.h"

CEstyGaisanDetail::CEstyGaisanDetail() { Init(); }

void CEstyGaisanDetail::Init()
{
    m_strName.Empty();
    m_strSpec.Empty();
    m_strUnit.Empty();
    m_dQuantity = BLANK_DOUBLE;
    m_dTanka = BLANK_DOUBLE;
    m_dPrice = BLANK_DOUBLE;
    m_strRemark.Empty();
}

void CEstyGaisanDetail::Copy(const CEstyGaisanDetail* other) { *this = *other; }

bool CEstyGaisanDetail::IsSame(const CEstyGaisanDetail* other) const
{
    return m_strName == other->m_strName && m_strSpec == other->m_strSpec && m_strUnit == other->m_strUnit
        && m_dQuantity == other->m_dQuantity && m_dTanka == other->m_dTanka && m_dPrice == other->m_dPrice
        && m_strRemark == other->m_strRemark;
}

void CEstyGaisanDetail::CalcPrice()
{
    if (!IsValidValue(m_dQuantity) || !IsValidValue(m_dTanka))
        m_dPrice = BLANK_DOUBLE;
    else
        m_dPrice = RoundDown(m_dQuantity * m_dTanka, 1.0);
}

CEstyGaisanDetailArray::CEstyGaisanDetailArray() { Init(); }

void CEstyGaisanDetailArray::Init()
{
    RemoveAll();
    m_dTotal = BLANK_DOUBLE;
    m_strText.Empty();
}

CEstyGaisanDetail* CEstyGaisanDetailArray::AddDetail(const CEstyGaisanDetail* line) { return AddNew(*line); }

void CEstyGaisanDetailArray::Copy(const CEstyGaisanDetailArray* other)
{
    if (other == this)
        return;
    Init();
    for (const auto& line : *other)
        AddNew(*line);
    m_dTotal = other->m_dTotal;
    m_strText = other->m_strText;
}

bool CEstyGaisanDetailArray::IsSame(const CEstyGaisanDetailArray* other) const
{
    if (m_dTotal != other->m_dTotal || m_strText != other->m_strText || GetSize() != other->GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!GetAt(i)->IsSame(other->GetAt(i)))
            return false;
    return true;
}

void CEstyGaisanDetailArray::CalcTotalPrice()
{
    double total = 0;
    for (const auto& line : *this) {
        if (!IsValidValue(line->m_dPrice)) {
            total = BLANK_DOUBLE;
            break;
        }
        total += line->m_dPrice;
    }
    m_dTotal = total;
}
