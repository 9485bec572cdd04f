// The section's CAD export is given the stability set of the display phase.
#include "../results/ResultFixture.h"
#include "dialogs/project/CadExportDlg.h"
#include "model/Case.h"
#include "stage/ManageStage.h"

namespace {

class CadOutTest : public resultfixture::ResultProject
{
protected:
    CadOutTest() { stageForCad.SetManageCore(&core); }
    CManageStage stageForCad;
};

} // namespace

TEST_F(CadOutTest, TheSectionExportFollowsTheDisplayPhaseNotTheDrawPreset)
{
    CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
    if (cases.GetSize() == 0)
        cases.AddNew();
    cases.SetActiveID(0);
    CCase& c = *cases.GetActiveCase();
    const struct
    {
        int figureMode, drawMode, flag;
    } rows[] = {{3, 0, 1}, {0, 3, 0}, {2, 2, 0}};
    for (const auto& r : rows) {
        c.m_prmSection.nFigureMode = r.figureMode;
        c.m_drawMode = r.drawMode;
        int flag = -1;
        AnswerModal(IDOK, [&](CDialog& d) {
            if (auto* e = dynamic_cast<CCadExportDlg*>(&d))
                flag = e->GetFlag();
        });
        stageForCad.CmdMenuCadOutMeasure();
        EXPECT_EQ(flag, r.flag) << r.figureMode << " " << r.drawMode;
    }
}
