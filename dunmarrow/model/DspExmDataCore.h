#pragma once
// CDspExmDataCore: helpers of the sand-compaction-pile design that put the top
// and bottom of an improvement into a judgement-depth list, pick the rows of
// the improvement range and compute the corrected N value N1.
#include "model/DspSource.h"
#include "model/PrmJudge2.h"

class CDspExmDataCore
{
public:
    // Inserts the top as "上面" and the bottom as "下面" (planned depths) and
    // marks the rows of the range; nothing when either depth is blank.
    static void AddMeasureDepth(CPrmJudge2Ary& rows, double top, double bottom, const CPrmSoil& soilPlan);
    template <class Point> static void AddMeasureDepth(CPrmJudge2Ary& rows, double top, double bottom, Point* point)
    {
        if (point)
            AddMeasureDepth(rows, top, bottom, point->SoilPlan());
    }
    // The rows from the first improvement boundary to the next one, both included.
    static void GetMeasureRange(const CPrmJudge2Ary& rows, CPrmJudge2Ary& range);
    // N1 = 170 N / (σ'v + 70), rounded to 0.001; with limit, σ'v is at least 50.
    static double CalcN1(double N, double sigmaVe, bool limit);

private:
    static int findDepth(const CPrmJudge2Ary& rows, double x, bool& found);
    static void addDepth(CPrmJudge2Ary& rows, double depth, const CString& name, const CPrmSoil& soilPlan, bool isTop);
    static void updateSoilIdx(CPrmJudge2Ary& rows, const CPrmSoil& soilPlan);
};
