/*
 * Includes the string header itself, so it compiles with nothing before it.
 */
#pragma once
#include <string>

struct CStandsAlone
{
    std::string name;
};
