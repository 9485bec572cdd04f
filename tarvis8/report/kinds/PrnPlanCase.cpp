#include "report/kinds/PrnPlanCase.h"

#include "outside/arninput/Case.h"

namespace prnkinds {

bool HasPlanCase(const arn::CCase& planCase, bool hasResults)
{
    return hasResults || !planCase.GetCaseName().IsEmpty();
}

} // namespace prnkinds
