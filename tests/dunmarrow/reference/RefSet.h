/*
 * Gives the tests one object of each design standard and a lookup from type number to object. The
 * constructor fills the objects through that same lookup, and RefFixture builds a new set for each
 * test, so changes made in one test do not reach another.
 */
#pragma once
// The ten standards side by side, each filled by its Default, as the
// document holds them; looked up by design-standard type.
#include "model/reference/DataRefArch.h"
#include "model/reference/DataRefHarbor.h"
#include "model/reference/DataRefRiver.h"
#include "model/reference/DataRefRoad.h"
#include "model/reference/DataRefRoadH24.h"
#include "model/reference/DataRefRoadH29.h"
#include "model/reference/DataRefSewer.h"
#include "model/reference/DataRefSewerH26.h"
#include "model/reference/DataRefWater.h"

#include <gtest/gtest.h>

struct RefSet
{
    CDataRefRoad road;
    CDataRefSewer sewer;
    CDataRefWater water;
    CDataRefArch arch;
    CDataRefHarbor harbor;
    CDataRefRoadH24 roadH24;
    CDataRefRiver river;
    CDataRefSewerH26 sewerH26;
    CDataRefRoadH29 roadH29;
    CDataRefArch2019 arch2019;

    explicit RefSet(bool fill = true)
    {
        if (fill)
            for (int t = 0; t < 10; ++t)
                Get(t).Default();
    }
    CDataRef& Get(int type)
    {
        // The position in this array is the type number, so a new standard must go in at its own
        // type; type must lie in 0 to 9.
        CDataRef* all[10] = {&road, &sewer, &water, &arch, &harbor, &roadH24, &river, &sewerH26, &roadH29, &arch2019};
        return *all[type];
    }
};

struct RefFixture : ::testing::Test
{
    RefSet refs;
};
