#pragma once
// A stratum boundary line of the section, from left to right.
#include "outside/arninput/Shape.h"

namespace arn {

class CSpStratumLine : public CShape
{
public:
    CSpStratumLine()
        : CShape(kStratumLine)
    {
    }
};

} // namespace arn
