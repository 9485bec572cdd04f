#pragma once
// CPrnAutoProjectMorido: the stability check while a slope is filled, step
// by step up to the planned ground.
#include "report/kinds/PrnAutoProjectLine.h"

class CPrnAutoProjectMorido : public CPrnAutoProjectLine
{
public:
    CPrnAutoProjectMorido();
    ~CPrnAutoProjectMorido() override;
};
