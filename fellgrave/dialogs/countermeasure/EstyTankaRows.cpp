/*
 * Applies the ordering and filtering rules when rows enter the price and wage tables.
 */
#include "dialogs/countermeasure/EstyTankaRows.h"

#include "countermeasure/estimate/EstyArwWages.h"
#include "countermeasure/estimate/EstyTanka.h"
#include "geometry/CommonFunc.h"

int CEstyTankaRows::InsertByLength(CEstyTankaArray& rows, const CEstyTanka& row)
{
    const int n = rows.GetSize();
    for (int i = 0; i < n; ++i) {
        // With lengths 10, 20, 20, 30, a new 20 passes both equal rows and takes index 3; a new 40
        // is appended at 4.
        if (rows.GetAt(i)->m_dLength - row.m_dLength > 1e-13) {
            rows.InsertTanka(i, &row);
            return i;
        }
    }
    rows.AddTanka(&row);
    return n;
}

void CEstyTankaRows::TakeWageRows(CEstyArwWages& wages, const std::vector<WageRow>& rows)
{
    wages.RemoveAll();
    for (const WageRow& values : rows) {
        // A skipped row leaves no gap, since rows are added only when kept.
        if (values[0] == BLANK_DOUBLE)
            continue;
        tagMARW_WAGES* added = wages.AddNew();
        for (int i = 0; i < tagMARW_WAGES::COUNT; ++i)
            added->dData[i] = values[size_t(i)];
    }
}
