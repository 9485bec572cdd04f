/*
 * Selects the cut variant of CPrnAutoProjectLine by passing false for fill.
 */
#include "report/kinds/PrnAutoProjectKirido.h"

CPrnAutoProjectKirido::CPrnAutoProjectKirido()
    : CPrnAutoProjectLine(false)
{
}

CPrnAutoProjectKirido::~CPrnAutoProjectKirido() = default;
