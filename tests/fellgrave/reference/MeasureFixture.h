#pragma once
// A project with one case whose selected countermeasure the countermeasure
// references show, on the result dialogs' project fixture.
#include "../results/ResultFixture.h"
#include "countermeasure/PrmMeasure.h"
#include "model/ManageCore.h"

namespace measurefixture {

class MeasureProject : public resultfixture::ResultProject
{
protected:
    MeasureProject() { Start(0, {0}); }

    // A new countermeasure of the type, selected in the active case.
    CPrmMeasure& AddMeasure(int type)
    {
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        if (!cases.GetActiveCase())
            cases.CreateCase();
        CPrmMeasureArray& measures = cases.GetActiveCase()->m_measures;
        CPrmMeasure* m = measures.AddNew();
        m->type = type;
        measures.sel = measures.GetSize() - 1;
        return *m;
    }
};

} // namespace measurefixture
