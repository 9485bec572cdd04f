#pragma once
// A circular arc of a slip line: centre, radius and its end points.
#include "outside/arninput/DPoint.h"

namespace arn {

struct CArc
{
    CDPoint center;
    double r = 0;
    CDPoint start, end;
};

} // namespace arn
