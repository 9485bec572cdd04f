// The terrain editor as the user reaches it: from the flow pane's step,
// with clicks on the section passed on by the command controller.
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/section/CmdEditChildDlg.h"
#include "dialogs/section/CmdEditShapeDlg.h"
#include "doc/LiquidDoc.h"
#include "framework/ui/dialog/Dialog.h"
#include "model/Case.h"
#include "model/settings/SystemEditConfig.h"
#include "stage/InputBoxDlg.h"

using testsupport::WindowDriver;

TEST_F(ShellTest, TheFlowStepOpensTheTerrainEditorWhoseClicksMakeANewBoundary)
{
    Start();
    // The name box takes its proposal.
    const CDialog::Runner previous = CDialog::SetRunner([](CDialog& d) {
        if (dynamic_cast<CInputBoxDlg*>(&d))
            d.SendMessage(WM_COMMAND, IDOK, 0);
        if (d.GetModalResult() == -1)
            d.EndDialog(IDCANCEL);
    });
    CFlowArnStageDlg& steps = m_frame->GetFlowPane().GetDlg().GetStepDlg(0);
    WindowDriver(steps).Click(1140); // "地形編集"
    CManageStage& stage = m_app->m_manageStage;
    auto* shape = dynamic_cast<CCmdEditShapeDlg*>(stage.GetSlot(CManageStage::SLOT_EDIT_SHAPE));
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->IsWindowVisible());
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);

    WindowDriver(*shape).Choose(CCmdEditShapeDlg::IDC_TAB, 1);
    ASSERT_EQ(shape->GetCurrentTab(), 1);
    WindowDriver(*shape->LinePage(1)).Click(CCmdEditChildDlg::IDC_ADD);
    const CSpStratumArray& strata = Active()->m_prmSection.danmenTikei.strata;
    ASSERT_EQ(strata.GetSize(), 1);
    EXPECT_EQ(strata.GetAt(0)->name, CString(u"境界線 1"));

    WindowDriver(*shape).Tick(CCmdEditShapeDlg::IDC_MOUSE);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 1);
    stage.ReceiveClickPosition(0.12345, -2.00049, 0);
    stage.ReceiveClickPosition(10.5, -3.25, 0);
    stage.ReceiveClickPosition(20.9996, -2.5, 0);
    m_boxes.Clear();
    WindowDriver(*shape).Click(IDOK);
    DispatchPostedMessages();
    CDialog::SetRunner(previous);

    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_EDIT_SHAPE), nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    EXPECT_EQ(m_boxes.Count(), 1);
    EXPECT_TRUE(m_app->GetDocument()->IsModified()) << "the editor closed with 1";
    EXPECT_TRUE(Active()->m_prmSection.IsModify());
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 0);
    ASSERT_EQ(strata.GetSize(), 1);
    const CSpStratum& line = *strata.GetAt(0);
    ASSERT_EQ(line.GetSize(), 3);
    const double expected[3][2] = {{0.123, -2.0}, {10.5, -3.25}, {21.0, -2.5}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(line.GetPoint(i).x, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(line.GetPoint(i).y, expected[i][1]) << i;
    }
}
