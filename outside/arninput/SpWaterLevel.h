#pragma once
// A water level of the section, from left to right.
#include "outside/arninput/Shape.h"

class CDC;

namespace arn {

class ViewInf;

class CSpWaterLevel : public CShape
{
public:
    CSpWaterLevel()
        : CShape(kWaterLevel)
    {
    }

    // A water line from (xl, yl) to (xr, yr) in the water-level pen, with
    // the water mark (an inverted triangle on the line) a quarter of the way
    // in from the upper side of the slope: from the right when the ground
    // rises to the right.
    static void LineWaterLev(CDC* dc, const ViewInf& view, bool rightUpper, double xl, double yl, double xr, double yr);
};

} // namespace arn
