#pragma once
// A small wall for the frame-analysis tests: head 1.5 m above the passive
// ground, tip at 7 m below it, liquefied layer from 1 to 3 m, reaction
// layers below 3 m with typed kH.
#include "countermeasure/sheetpile/ArwLoad.h"
#include "countermeasure/sheetpile/ArwResValue.h"
#include "countermeasure/sheetpile/ArwSoil.h"

namespace beamfixture {

inline CPrmMesArwResValue Values()
{
    CPrmMesArwResValue v;
    v.la = 1;
    v.lb = 0.5;
    v.L = 8.5;
    v.zLiqBottom = 3;
    v.D = 1;
    v.E = 200;
    v.I2 = 20000;
    return v;
}

inline CPrmMesArwSoil Soil()
{
    CPrmMesArwSoil soil;
    const double z[] = {1, 3, 5, 9}, kh[] = {0, 0, 5000, 8000};
    const int cls[] = {2, 0, 2, 2};
    for (int i = 0; i < 4; ++i) {
        tagMARW_SOIL* r = soil.AddNew();
        r->z = z[i];
        r->Hi = i == 0 ? z[0] : z[i] - z[i - 1];
        r->liqClass = cls[i];
        r->reaction = i >= 2;
        r->khGiven = i >= 2;
        r->khValue = kh[i];
        r->beta2 = i >= 2 ? 0.25 : BLANK_DOUBLE;
    }
    soil.GetAt(0)->water = 1;
    soil.GetAt(2)->support = 1;
    return soil;
}

// Rows at 0, 1, 1, 2 and 3 m.
inline CPrmMesArwLoad Load()
{
    CPrmMesArwLoad load;
    const double z[] = {0, 1, 1, 2, 3}, P[] = {0, 0, 5, 6, 7.5};
    for (int i = 0; i < 5; ++i) {
        tagMARW_LOAD* r = load.AddNew();
        r->z = z[i];
        r->P = P[i];
    }
    return load;
}

} // namespace beamfixture
