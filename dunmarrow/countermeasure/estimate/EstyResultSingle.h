#pragma once
// The estimate result of one countermeasure: a priced line and its breakdown.
#include "countermeasure/estimate/EstyGaisan.h"
#include "countermeasure/estimate/EstyGaisanDetail.h"

class CEstyResultSingle
{
public:
    CEstyGaisan m_gaisan;
    CEstyGaisanDetailArray m_detail;

    void Init();
    void Copy(const CEstyResultSingle* other);
    bool IsSame(const CEstyResultSingle* other) const;
    // The line's unit price becomes the breakdown's total and its amount
    // quantity x unit price in whole yen, rounded down (unset when either is
    // unset). The breakdown is not recalculated here.
    void CalcPrice();
};
