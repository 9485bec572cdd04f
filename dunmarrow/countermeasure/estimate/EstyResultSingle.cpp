/*
 * Prices one countermeasure from its breakdown, whose total must be up to date before CalcPrice
 * takes it as the unit price.
 */
#include "countermeasure/estimate/EstyResultSingle.h"

#include "geometry/CommonFunc.h"
#include "model/Rounding.h"

void CEstyResultSingle::Init()
{
    m_gaisan.Init();
    m_detail.Init();
}

void CEstyResultSingle::Copy(const CEstyResultSingle* other)
{
    m_gaisan.Copy(&other->m_gaisan);
    m_detail.Copy(&other->m_detail);
}

bool CEstyResultSingle::IsSame(const CEstyResultSingle* other) const
{
    return m_gaisan.IsSame(&other->m_gaisan) && m_detail.IsSame(&other->m_detail);
}

void CEstyResultSingle::CalcPrice()
{
    m_gaisan.m_dTanka = m_detail.m_dTotal;
    // Unset is an ordinary number, -9e32, and must be caught before the product. With both set,
    // 2.5 x 1001 = 2502.5 gives 2502.
    if (!IsValidValue(m_gaisan.m_dTanka) || !IsValidValue(m_gaisan.m_dQuantity))
        m_gaisan.m_dPrice = BLANK_DOUBLE;
    else
        m_gaisan.m_dPrice = RoundDown(m_gaisan.m_dQuantity * m_gaisan.m_dTanka, 1.0);
}
