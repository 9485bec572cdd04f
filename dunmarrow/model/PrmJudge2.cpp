/*
 * Compares judgement rows and lists member by member, and names or finds single rows. Equality is
 * exact on the depths, while the search by planned depth allows a tolerance.
 */
#include "model/PrmJudge2.h"

bool CPrmJudge2::operator==(const CPrmJudge2& o) const
{
    return name == o.name && soilIndex == o.soilIndex && boringIndex == o.boringIndex && testIndex == o.testIndex
        && level == o.level && depth == o.depth && height == o.height && layerHeight == o.layerHeight && kind == o.kind
        && bWater == o.bWater && bSurface == o.bSurface && bData == o.bData && bTest == o.bTest && bSoil == o.bSoil
        && bMeasure == o.bMeasure && bRangeStart == o.bRangeStart && bRangeEnd == o.bRangeEnd && bInRange == o.bInRange
        && interval == o.interval;
}

CString CPrmJudge2::GetNameEdge() const
{
    // The surface wins when the water level lies at the same depth; an improvement top or bottom
    // on the surface shows its own name instead.
    if (bSurface)
        return bMeasure ? name : CString(u"地表");
    if (bWater)
        return CString(u"水位");
    return name;
}

bool CPrmJudge2Ary::operator==(const CPrmJudge2Ary& o) const
{
    if (GetSize() != o.GetSize())
        return false;
    // Order matters: the same rows in another order make the lists differ.
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i) != o.GetAt(i))
            return false;
    return true;
}

void CPrmJudge2Ary::Print() const
{
    for (const CPrmJudge2& row : *this)
        row.Print();
}

int CPrmJudge2Ary::GetDepth(double x) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (IsNearlyEqual(GetAt(i).level, x, 0.001))
            return i;
    return -1;
}
