#pragma once
// Whether a countermeasure plan is there to report: a plan keeps the case
// it ran on, so a plan without a case and without results never ran and
// its report prints nothing, as a document without countermeasure data.
class CPrnARN;
class CString;

namespace arn {
class CCase;
class CPlanStep;
} // namespace arn

namespace prnkinds {
bool HasPlanCase(const arn::CCase& planCase, bool hasResults);
// What the steps of a works plan improve on: the case before the works, in
// the states the steps are computed in, on the band of the results heading
// laid next (it takes no line of the steps' pages).
void PrintBeforeWorks(CPrnARN& report, const arn::CPlanStep& before, bool quake, const CString& unit);
} // namespace prnkinds
