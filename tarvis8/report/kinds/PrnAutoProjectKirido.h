#pragma once
// CPrnAutoProjectKirido: the stability check while a slope is cut, step by
// step down to the planned ground.
#include "report/kinds/PrnAutoProjectLine.h"

class CPrnAutoProjectKirido : public CPrnAutoProjectLine
{
public:
    CPrnAutoProjectKirido();
    ~CPrnAutoProjectKirido() override;
};
