#pragma once
// CEstyTankaRows: the row rules of the unit-price pages: labour rows of sand
// compaction piles stay in ascending order of their length reference, and a
// wage table takes only the rows that name a driving length.
#include <array>
#include <vector>

class CEstyArwWages;
class CEstyTanka;
class CEstyTankaArray;

class CEstyTankaRows
{
public:
    using WageRow = std::array<double, 12>;

    // A copy of row placed before the first row whose length reference is
    // greater by more than 1e-13 (after rows of an equal reference); the
    // index it took.
    static int InsertByLength(CEstyTankaArray& rows, const CEstyTanka& row);
    // The wage table's rows replaced by the given ones, except those whose
    // driving length (the first value) is blank.
    static void TakeWageRows(CEstyArwWages& wages, const std::vector<WageRow>& rows);
};
