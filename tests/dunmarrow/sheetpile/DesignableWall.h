#pragma once
// A wall on an embankment that the design takes through to the beam
// program: water at 1 m, a liquefied layer to 4 m, the bearing layer to 6 m
// and a reaction layer to 12 m, the head 1 m above the passive ground, no
// corrosion allowance. The section is the caller's.
#include "countermeasure/sheetpile/PrmMesArw.h"
#include "geometry/CommonFunc.h"

inline void FillDesignableWall(CPrmMesArw& prm)
{
    prm.laMode = 2;
    prm.laValue = 1.0;
    prm.Bu = 8;
    prm.Bb = 12;
    prm.h = 4;
    prm.gt = 19;
    prm.k = 0.2;
    prm.E = 200;
    prm.t1 = prm.t2 = 0;
    prm.g1IFactor = prm.g2IFactor = prm.g2ZFactor = 1;
    prm.sgmA = 180;
    prm.deltaFlag = 1;
    prm.deltaA = 50;
    prm.pitchArwFlag = 1;
    prm.pitchArw = 0.5;
    const double z[] = {1, 4, 6, 12}, gt2[] = {18, 18, 19, 20}, kh[] = {BLANK_DOUBLE, BLANK_DOUBLE, 20000, 30000};
    const int cls[] = {2, 0, 2, 2};
    for (int i = 0; i < 4; ++i) {
        tagMARW_SOIL* r = prm.soil.AddNew();
        r->z = z[i];
        r->Hi = i == 0 ? z[0] : z[i] - z[i - 1];
        r->gt2 = gt2[i];
        r->liqClass = cls[i];
        r->reaction = i >= 2;
        r->khGiven = i >= 2;
        r->khValue = kh[i];
    }
    prm.soil.GetAt(0)->water = 1;
    prm.soil.GetAt(1)->FL = 0.8;
    prm.soil.GetAt(1)->FLB = 0.9;
    prm.soil.GetAt(2)->support = 1;
}
