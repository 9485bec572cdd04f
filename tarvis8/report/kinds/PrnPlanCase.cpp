/*
 * Tells whether a works plan has anything to report and lays the Fs and Pr from before the works,
 * two states each, on one block of the results form.
 */
#include "report/kinds/PrnPlanCase.h"

#include "outside/arninput/Case.h"
#include "outside/arnplan/PlanStep.h"
#include "outside/printlayout/InsAll3.h"
#include "report/PrnARN.h"
#include "report/kinds/PrnRowPager.h"

namespace prnkinds {

bool HasPlanCase(const arn::CCase& planCase, bool hasResults)
{
    return hasResults || !planCase.GetCaseName().IsEmpty();
}

void PrintBeforeWorks(CPrnARN& report, const arn::CPlanStep& before, bool quake, const CString& unit)
{
    CInsAll3* layout = report.Layout();
    if (!layout)
        return;
    report.SetValue(22, PlainBlank(before.m_Fs[0], 8, 13));
    report.SetValue(23, PlainBlank(before.m_Pr[0], 8, 25));
    report.SetValue(24, PlainBlank(before.m_Fs[1], 8, 13));
    report.SetValue(25, PlainBlank(before.m_Pr[1], 8, 25));
    report.SetValue(8, unit);
    // SetPage comes last because the block shows the values put in the slots above it.
    layout->SetPage(CString(u"HaidoKekka.gfm"), 0, CString(quake ? u"13" : u"12"));
}

} // namespace prnkinds
