#pragma once
// Starts with Strata.h as Section.h and Seepage.h do, but uses CWater, which
// only they include: alone it does not compile.
#include "Strata.h"

struct CUsesWaterUnincluded
{
    CStrata strata;
    CWater water;
};
