#include "countermeasure/estimate/EstyGaisan.h"

#include "geometry/CommonFunc.h"

CEstyGaisan::CEstyGaisan() { Init(); }

void CEstyGaisan::Init()
{
    m_strName.Empty();
    m_dValue1 = BLANK_DOUBLE;
    m_dValue2 = BLANK_DOUBLE;
    m_dValue3 = BLANK_DOUBLE;
    m_strText2.Empty();
    m_dTanka = BLANK_DOUBLE;
    m_dQuantity = BLANK_DOUBLE;
    m_dPrice = BLANK_DOUBLE;
    m_strText3.Empty();
}

void CEstyGaisan::Copy(const CEstyGaisan* other) { *this = *other; }

bool CEstyGaisan::IsSame(const CEstyGaisan* other) const
{
    return m_strName == other->m_strName && m_dValue1 == other->m_dValue1 && m_dValue2 == other->m_dValue2
        && m_dValue3 == other->m_dValue3 && m_strText2 == other->m_strText2 && m_dTanka == other->m_dTanka
        && m_dQuantity == other->m_dQuantity && m_dPrice == other->m_dPrice && m_strText3 == other->m_strText3;
}
