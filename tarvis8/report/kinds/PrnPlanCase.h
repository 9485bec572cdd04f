#pragma once
// Whether a countermeasure plan is there to report: a plan keeps the case
// it ran on, so a plan without a case and without results never ran and
// its report prints nothing, as a document without countermeasure data.
namespace arn {
class CCase;
}

namespace prnkinds {
bool HasPlanCase(const arn::CCase& planCase, bool hasResults);
} // namespace prnkinds
