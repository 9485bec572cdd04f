#pragma once
// Starts as Section.h does, so both are read after the same precompiled
// includes.
#include "Strata.h"
#include "Water.h"

struct CSeepage
{
    CWater water;
};
