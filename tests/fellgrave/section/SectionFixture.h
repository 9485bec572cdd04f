#pragma once
// A project whose active case is the small stability case, with the stage
// controller bound to it, for the tests of the section dialogs.
#include "../../dunmarrow/model/SmallCase.h"
#include "../results/ResultFixture.h"
#include "model/Case.h"
#include "stage/ManageStage.h"

namespace sectionfixture {

class SectionProject : public resultfixture::ResultProject
{
protected:
    SectionProject()
    {
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        if (cases.GetSize() == 0)
            cases.AddNew();
        cases.SetActiveID(0);
        smallcase::Build(Case());
        stage.SetManageCore(&core);
    }
    CCase& Case() { return *core.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase(); }
    // The wParam of the last such message to the main window (0xFFFF for a
    // message with 0), 0 when there is none.
    WPARAM Sent(UINT id) const
    {
        WPARAM w = 0;
        for (const auto& m : frame.messages)
            if (m.id == id)
                w = m.wParam ? m.wParam : 0xFFFF;
        return w;
    }
    static bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

    CManageStage stage;
};

} // namespace sectionfixture
