#pragma once
// One priced line of the rough estimate and the list of such lines.
#include "framework/OwnArray.h"
#include "framework/String.h"

class CEstyGaisan
{
public:
    CString m_strName;
    double m_dValue1; // kept, copied and compared; not computed with
    double m_dValue2;
    double m_dValue3;
    CString m_strText2;
    double m_dTanka; // unit price, from the breakdown's total
    double m_dQuantity;
    double m_dPrice; // amount
    CString m_strText3;

    CEstyGaisan();

    void Init();
    void Copy(const CEstyGaisan* other);
    bool IsSame(const CEstyGaisan* other) const;
};

class CEstyGaisanArray : public COwnArray<CEstyGaisan>
{
public:
    void Init() { RemoveAll(); }
};
