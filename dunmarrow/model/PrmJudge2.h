#pragma once
// CPrmJudge2: one row of the judgement-depth list of an analysis point, a
// depth at which something happens in the soil column (layer boundary, test
// point, soil-test depth, water level, ground surface, top or bottom of a
// ground improvement). `level` is the depth in the planned-ground frame,
// `depth` the same depth in the surveyed-ground (boring) frame.
// CPrmJudge2Ary is the list, top down, held by value.
#include "framework/Array.h"
#include "geometry/CommonFunc.h"

class CPrmJudge2
{
public:
    enum Kind { KindSoil = 0, KindBoring = 1, KindTest = 2, KindWater = 3, KindSurface = 4, KindNone = 5 };

    CString name;
    int soilIndex = -1; // row of the planned layer table
    int boringIndex = -1; // row of the boring log
    int testIndex = -1; // row of the soil-test table
    double level = BLANK_DOUBLE; // planned frame
    double depth = BLANK_DOUBLE; // surveyed frame
    double height = BLANK_DOUBLE; // carried and compared only
    double layerHeight = BLANK_DOUBLE; // carried and compared only
    int kind = KindNone;
    bool bWater = false; // the water level lies here
    bool bSurface = false; // the ground surface lies here
    bool bData = false; // a boring point, layer boundary or test depth lies here
    bool bTest = false; // a soil-test depth lies here
    bool bSoil = false; // a layer boundary shown in the tables lies here
    bool bMeasure = false; // top or bottom of a ground improvement
    bool bRangeStart = false; // first row of the improvement range
    bool bRangeEnd = false; // last row of the improvement range
    bool bInRange = false; // within the improvement range, ends included
    double interval = BLANK_DOUBLE; // surveyed depth minus the previous row's, rounded to 0.001 m

    CPrmJudge2() = default;
    CPrmJudge2(const CPrmJudge2&) = default;
    CPrmJudge2& operator=(const CPrmJudge2&) = default;
    bool operator==(const CPrmJudge2& o) const;
    bool operator!=(const CPrmJudge2& o) const { return !(*this == o); }

    void Clear() { *this = CPrmJudge2(); }
    // The text shown at the row's edge: the surface, the water level or the name.
    CString GetNameEdge() const;
    void Print() const { }
};

class CPrmJudge2Ary : public CArray<CPrmJudge2>
{
public:
    bool operator==(const CPrmJudge2Ary& o) const;
    bool operator!=(const CPrmJudge2Ary& o) const { return !(*this == o); }
    void Print() const;
    // First row whose planned depth lies within 0.001 m of x; -1 when none.
    int GetDepth(double x) const;
};
