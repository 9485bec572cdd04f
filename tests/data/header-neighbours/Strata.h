/*
 * Holds a bare count that starts at zero.
 */
#pragma once

struct CStrata
{
    int count = 0;
};
