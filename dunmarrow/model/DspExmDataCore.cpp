/*
 * Places the top and bottom of an improvement in a list of judgement rows, marks the rows between
 * them and computes N1. AddMeasureDepth runs addDepth for each boundary, then updateSoilIdx, then
 * sets the range flags. The search relies on rows sorted by rising level, and addDepth inserts so
 * that this order holds. GetMeasureRange later picks the range by bMeasure alone.
 */
#include "model/DspExmDataCore.h"

#include "geometry/Tolerance.h"
#include "model/PrmSoil.h"

namespace {

// The planned layer that a row index names, or none.
const tagSOIL* PlannedLayer(const CPrmSoil& soilPlan, int index)
{
    return (index >= 0 && index < soilPlan.GetSize()) ? soilPlan.GetAt(index) : nullptr;
}

} // namespace

// With found set, the result is the row to reuse; otherwise it is the insertion place, or -1 for
// the end. For levels 1, 2 and 3, a depth of 2.5 gives 2. A boring row at the same depth is passed
// over, so the boundary gets its own row behind it.
int CDspExmDataCore::findDepth(const CPrmJudge2Ary& rows, double x, bool& found)
{
    found = false;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const CPrmJudge2& row = rows[i];
        if (IsGreater(row.level, x, kEps))
            return i;
        if (IsNearlyEqual(row.level, x, kEps) && row.kind != CPrmJudge2::KindBoring) {
            found = true;
            return i;
        }
    }
    return -1;
}

void CDspExmDataCore::addDepth(
    CPrmJudge2Ary& rows, double depth, const CString& name, const CPrmSoil& soilPlan, bool isTop)
{
    bool found = false;
    const int i = findDepth(rows, depth, found);
    if (found) {
        CPrmJudge2& row = rows[i];
        row.name = name;
        row.bMeasure = true;
        row.bWater = false;
        if (isTop && row.soilIndex != -1) {
            const tagSOIL* layer = PlannedLayer(soilPlan, row.soilIndex);
            if (layer && layer->label.IsEmpty())
                row.soilIndex = -1;
        }
        return;
    }
    CPrmJudge2 row;
    row.name = name;
    row.bMeasure = true;
    // The level keeps the given depth and the depth is taken relative to the plan's offset: 5.0
    // with an offset of 0.5 gives level 5.0 and depth 4.5.
    row.depth = RoundToPitch(depth - soilPlan.Offset(), 0.001);
    row.level = RoundToPitch(depth, 0.001);
    if (i < 0)
        rows.Add(row);
    else
        rows.InsertAt(i, row);
}

void CDspExmDataCore::updateSoilIdx(CPrmJudge2Ary& rows, const CPrmSoil& soilPlan)
{
    for (CPrmJudge2& row : rows) {
        if (row.kind != CPrmJudge2::KindBoring || row.soilIndex == -1)
            continue;
        const tagSOIL* layer = PlannedLayer(soilPlan, row.soilIndex);
        // Moves a boring row off an unlabelled layer by one layer at most; in the last layer it
        // stays.
        if (layer && layer->label.IsEmpty() && row.soilIndex + 1 < soilPlan.GetSize())
            ++row.soilIndex;
    }
}

void CDspExmDataCore::AddMeasureDepth(CPrmJudge2Ary& rows, double top, double bottom, const CPrmSoil& soilPlan)
{
    if (!IsValidValue(top) || !IsValidValue(bottom))
        return;
    addDepth(rows, top, CString(u"上面"), soilPlan, true);
    addDepth(rows, bottom, CString(u"下面"), soilPlan, false);
    updateSoilIdx(rows, soilPlan);

    bool inRange = false;
    for (CPrmJudge2& row : rows) {
        if (!inRange) {
            if (row.bMeasure) {
                row.bRangeStart = true;
                row.bInRange = true;
                inRange = true;
            }
            continue;
        }
        row.bInRange = true;
        if (row.bMeasure) {
            row.bRangeEnd = true;
            break;
        }
    }
}

// Without a boundary row the range is empty; with a single one it runs to the end of the list.
void CDspExmDataCore::GetMeasureRange(const CPrmJudge2Ary& rows, CPrmJudge2Ary& range)
{
    range.RemoveAll();
    bool inRange = false;
    for (const CPrmJudge2& row : rows) {
        if (!inRange && !row.bMeasure)
            continue;
        range.Add(row);
        if (inRange && row.bMeasure)
            return;
        inRange = true;
    }
}

double CDspExmDataCore::CalcN1(double N, double sigmaVe, bool limit)
{
    if (!IsValidValue(N) || !IsValidValue(sigmaVe))
        return BLANK_DOUBLE;
    // For N = 10 and a stress of 20, the limit gives 1700 / 120 = 14.167, against 1700 / 90 =
    // 18.889 without it.
    if (limit && IsLess(sigmaVe, 50.0, kEps))
        sigmaVe = 50.0;
    return RoundToPitch(170.0 * N / (sigmaVe + 70.0), 0.001);
}
