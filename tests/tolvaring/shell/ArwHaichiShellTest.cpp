// The sheet-pile layout as the frame answers its open and close: refused
// on another method, the frame locked while it is open, the section shown,
// and the view stage, lock and document state after OK and Cancel.
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/countermeasure/CmdMeasureArwHaichiDlg.h"
#include "doc/LiquidDoc.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"

using testsupport::WindowDriver;

TEST_F(ShellTest, TheSheetPileLayoutLocksTheFrameAndItsOkModifiesTheDocument)
{
    Start();
    CManageStage& stage = m_app->m_manageStage;
    CPrmMeasure* wall = Active()->m_measures.AddNew();
    wall->type = 2;
    Active()->m_measures.sel = 0;
    Send(0x820D);
    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_MEASURE_ARW_HAICHI), nullptr);
    EXPECT_EQ(m_boxes.LastText(), CString(u"選択中の改良仕様は矢板工法ではありません。"));
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    wall->type = 4;
    Active()->m_measures.sel = 0;
    tagSHOWINFO& show = m_app->m_manageCore.m_Core.m_ShowInfo;
    show.nMode = 1;
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        m_app->GetDocument()->SetModifiedFlag(FALSE);
        Send(0x820D);
        auto* dlg = dynamic_cast<CCmdMeasureArwHaichiDlg*>(stage.GetSlot(CManageStage::SLOT_MEASURE_ARW_HAICHI));
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
        EXPECT_EQ(show.nMode, 2) << "the section is shown";
        dlg->SetCmdPos(5, 2, 0, 0);
        WindowDriver(*dlg).Click(ok ? IDOK : IDCANCEL);
        DispatchPostedMessages();
        EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_MEASURE_ARW_HAICHI), nullptr);
        EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
        // After an edit the frame refreshes its panes, which choose the
        // view for the case themselves.
        if (!ok) {
            EXPECT_EQ(show.nMode, 1) << "the view stage comes back";
        }
        EXPECT_EQ(bool(m_app->GetDocument()->IsModified()), ok);
        EXPECT_EQ(Active()->m_measures.GetSelMeasure()->arw.passiveX, ok ? 5.0 : BLANK_DOUBLE);
    }
}
