#pragma once
// Estimate conditions of steel sheet-pile walls: the catalogue of sections
// and the wage conditions.
#include "countermeasure/estimate/EstyArwSteel.h"
#include "countermeasure/estimate/EstyArwWagesArray.h"

class CEstyJoukenARW
{
public:
    CEstyArwSteel m_steel;
    CEstyArwWagesArray m_wages;

    CEstyJoukenARW();
    CEstyJoukenARW(const CEstyJoukenARW& other) = default;
    CEstyJoukenARW& operator=(const CEstyJoukenARW& other) = default;

    // The factory catalogue (IDs 1 to 10, next ID 11) and no wage sets, so
    // that a new project never inherits the previous one's wage sets.
    void Init();
    void Store(CArchive& ar, int version) const;
    // Throws CArchiveException on a short or damaged record and then leaves
    // both tables as they were.
    void Load(CArchive& ar, int version);
    void Copy(const CEstyJoukenARW* other);
    bool IsSame(const CEstyJoukenARW* other) const;
};
