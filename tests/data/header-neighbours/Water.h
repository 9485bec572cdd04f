/*
 * Holds a single level that starts at zero.
 */
#pragma once

struct CWater
{
    double level = 0.0;
};
