// The countermeasure commands as the frame answers them: the improvement
// specifications opened and confirmed, and a command that needs a selected
// countermeasure refused with the frame unlocked.
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/countermeasure/CmdMeasureMtdSetDlg.h"
#include "doc/LiquidDoc.h"
#include "framework/ui/dialog/Dialog.h"
#include "model/Case.h"
#include "stage/InputBoxDlg.h"

using testsupport::WindowDriver;

TEST_F(ShellTest, TheImprovementSpecificationsTakeANewEntryAndModifyTheDocument)
{
    Start();
    const CDialog::Runner previous = CDialog::SetRunner([](CDialog& d) {
        if (dynamic_cast<CInputBoxDlg*>(&d))
            d.SendMessage(WM_COMMAND, IDOK, 0);
        if (d.GetModalResult() == -1)
            d.EndDialog(IDCANCEL);
    });
    CManageStage& stage = m_app->m_manageStage;
    m_app->GetDocument()->SetModifiedFlag(FALSE);
    Send(0x81F5);
    auto* dlg = dynamic_cast<CCmdMeasureMtdSetDlg*>(stage.GetSlot(CManageStage::SLOT_MEASURE_MTD_SET));
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
    WindowDriver(*dlg).Click(CCmdMeasureMtdSetDlg::IDC_ADD);
    ASSERT_EQ(Active()->m_measures.GetSize(), 1);
    EXPECT_EQ(Active()->m_measures.GetAt(0)->name, CString(u"改良仕様 1"));
    WindowDriver(*dlg).Click(IDOK);
    DispatchPostedMessages();
    CDialog::SetRunner(previous);

    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_MEASURE_MTD_SET), nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    EXPECT_TRUE(m_app->GetDocument()->IsModified());
    EXPECT_EQ(Active()->m_nMeasureIndex, 1);
    EXPECT_EQ(Active()->m_measures.sel, 0);
}

TEST_F(ShellTest, ASandPileCommandOnAGravelDrainOpensNothingAndUnlocks)
{
    Start();
    CManageStage& stage = m_app->m_manageStage;
    Send(0x81F7);
    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_MEASURE_MTD_DEPTH), nullptr);
    EXPECT_EQ(m_boxes.LastText(), CString(u"改良仕様が選択されていません。"));
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);

    CPrmMeasure* drain = Active()->m_measures.AddNew();
    drain->type = 2;
    Active()->m_measures.sel = 0;
    for (UINT open : {0x81F9u, 0x81FBu, 0x81FDu}) {
        Send(open);
        EXPECT_EQ(m_boxes.LastText(), CString(u"選択中の改良仕様はサンドコンパクションパイル工法ではありません。"));
        EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0) << open;
    }
    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_MEASURE_SCP_SPEC), nullptr);
    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_MEASURE_SCP_DASETU), nullptr);
}
