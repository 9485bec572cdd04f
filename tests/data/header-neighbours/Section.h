/*
 * Holds both parts by value, so their full definitions must come first.
 */
#pragma once
#include "Strata.h"
#include "Water.h"

struct CSection
{
    CStrata strata;
    CWater water;
};
