#pragma once
// A water level of the section, from left to right.
#include "outside/arninput/Shape.h"

namespace arn {

class CSpWaterLevel : public CShape
{
public:
    CSpWaterLevel()
        : CShape(kWaterLevel)
    {
    }
};

} // namespace arn
