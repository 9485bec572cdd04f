// The sand-compaction-pile result as the frame opens and closes it: locked
// while it is open, unlocked after either close, and the document modified
// only by an OK that changed the countermeasure.
#include "../../fellgrave/results/ResultFixture.h"
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/countermeasure/CmdMeasureScpResultDlg.h"
#include "doc/LiquidDoc.h"
#include "framework/ui/dialog/Dialog.h"
#include "model/Case.h"

using testsupport::WindowDriver;
using ScpResultDlg = CCmdMeasureScpResultDlg;

// The first round closes with IDCANCEL and expects an unmodified document. The second ticks the
// target and closes with IDOK, so the modified flag and bUseTargetAs come from that one change.
// Both rounds expect the slot to be empty and the open count to be back at 0.
TEST_F(ShellTest, TheSandPileResultOpensLockedAndItsClosesUnlock)
{
    Start();
    CManageCore& core = m_app->m_manageCore;
    CPrmAnapack& point = resultfixture::AddJudgedPoint(core, CString(u"No.1"), 15);
    CPrmMeasure* m = Active()->m_measures.AddNew();
    m->type = 1;
    m->scp.anaID = point.AnaID();
    m->scp.depthType = 0;
    m->scp.depthUp = 2;
    m->scp.depthDw = 8;
    m->scp.ds = 700;
    m->scp.targetFL = 1.0;
    Active()->m_measures.sel = 0;
    CManageStage& stage = m_app->m_manageStage;
    // Cleared after the set-up, so that the flag read after each close tells only what the dialog
    // did.
    m_app->GetDocument()->SetModifiedFlag(FALSE);

    Send(0x81FD);
    auto* dlg = dynamic_cast<ScpResultDlg*>(stage.GetSlot(CManageStage::SLOT_MEASURE_SCP_RESULT));
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
    EXPECT_EQ(core.m_Core.m_PrintInfo.bSCP, 1);
    WindowDriver(*dlg).Click(IDCANCEL);
    // The slot and the open count are read only after the posted messages have run, as part of the
    // close may still be waiting in the queue.
    DispatchPostedMessages();
    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_MEASURE_SCP_RESULT), nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    EXPECT_FALSE(m_app->GetDocument()->IsModified());
    EXPECT_EQ(core.m_Core.m_PrintInfo.bSCP, 0);

    // Opening again through the same message also shows that the first close left nothing behind
    // that blocks it.
    Send(0x81FD);
    dlg = dynamic_cast<ScpResultDlg*>(stage.GetSlot(CManageStage::SLOT_MEASURE_SCP_RESULT));
    ASSERT_NE(dlg, nullptr);
    WindowDriver(*dlg).Click(ScpResultDlg::IDC_TARGET);
    WindowDriver(*dlg).Click(IDOK);
    DispatchPostedMessages();
    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_MEASURE_SCP_RESULT), nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    EXPECT_TRUE(m_app->GetDocument()->IsModified());
    EXPECT_EQ(Active()->m_measures.GetSelMeasure()->scp.bUseTargetAs, 1);
}
