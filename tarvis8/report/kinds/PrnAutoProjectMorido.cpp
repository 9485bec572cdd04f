/*
 * Selects the fill variant of the shared construction-stage report by passing true.
 */
#include "report/kinds/PrnAutoProjectMorido.h"

CPrnAutoProjectMorido::CPrnAutoProjectMorido()
    : CPrnAutoProjectLine(true)
{
}

CPrnAutoProjectMorido::~CPrnAutoProjectMorido() = default;
