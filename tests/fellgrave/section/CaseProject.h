#pragma once
// A project with one active case for the tests of the slip-circle result
// dialogs: the small stability case built into it and computed as
// "計算開始" computes it.
#include "../../dunmarrow/model/SmallCase.h"
#include "../results/ResultFixture.h"
#include "model/Case.h"

namespace casefixture {

class CaseProject : public resultfixture::ResultProject
{
protected:
    CaseProject()
    {
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        if (cases.GetSize() == 0)
            cases.AddNew();
        cases.SetActiveID(0);
    }
    CCase& Case() { return *core.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase(); }
    CPrmResult& Result() { return Case().m_prmResult[0]; }
    void Build() { smallcase::Build(Case()); }
    void Compute()
    {
        Result().SetRounding(core.m_Core.m_CoreMeasure.GetRoundBase());
        ASSERT_TRUE(Case().StartCalc(0));
    }
};

} // namespace casefixture
