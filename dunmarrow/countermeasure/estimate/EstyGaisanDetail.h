#pragma once
// One line of a price breakdown of the rough estimate and the breakdown with
// its total.
#include "framework/OwnArray.h"
#include "framework/String.h"

class CEstyGaisanDetail
{
public:
    CString m_strName;
    CString m_strSpec;
    CString m_strUnit;
    double m_dQuantity;
    double m_dTanka; // unit price
    double m_dPrice; // amount, from CalcPrice
    CString m_strRemark;

    CEstyGaisanDetail();

    void Init();
    void Copy(const CEstyGaisanDetail* other);
    bool IsSame(const CEstyGaisanDetail* other) const;
    // Amount = quantity x unit price in whole yen, rounded down; unset when
    // either is unset.
    void CalcPrice();
};

class CEstyGaisanDetailArray : public COwnArray<CEstyGaisanDetail>
{
public:
    double m_dTotal;
    CString m_strText;

    CEstyGaisanDetailArray();

    void Init();
    CEstyGaisanDetail* AddDetail(const CEstyGaisanDetail* line);
    void Copy(const CEstyGaisanDetailArray* other);
    bool IsSame(const CEstyGaisanDetailArray* other) const;
    // The lines' amounts summed in order; the first unset amount makes the
    // total unset. An empty breakdown totals 0.
    void CalcTotalPrice();
};
