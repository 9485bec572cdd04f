/*
 * Finds the selected countermeasure through the active case, and recalculates a given
 * countermeasure with inputs taken from one core.
 */
#include "dialogs/reference/RefMeasure.h"

#include "countermeasure/PrmMeasure.h"
#include "model/ManageCore.h"

CPrmMeasure* RefSelectedMeasure(CManageCore* core)
{
    CCase* active = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    return active ? active->m_measures.GetSelMeasure() : nullptr;
}

bool RefRecalcMeasure(CManageCore* core, CPrmMeasure* measure)
{
    if (!core || !measure)
        return false;
    CCase* active = core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase();
    CCore& c = core->m_Core;
    // A missing active case does not stop the calculation; it then runs with case number 0.
    return measure->CalcMeasure(active ? active->m_prmCase.number : 0, &c.m_CoreLiquid.m_PrmAnalyzeArray,
        &c.m_CoreCommon, &core->m_Data, &c.m_EstyManager);
}
