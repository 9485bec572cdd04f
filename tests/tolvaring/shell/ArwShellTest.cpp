// The sheet-pile soil conditions and subgrade-reaction commands as the frame
// answers them: refused without a wall, the frame locked while a dialog is
// open and unlocked at its close, the document modified after an OK with a
// change only.
#include "../../fellgrave/stage/SheetPileCase.h"
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/countermeasure/CmdMeasureArwGroundDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwSoilDlg.h"
#include "doc/LiquidDoc.h"
#include "framework/ui/dialog/Dialog.h"
#include "model/Case.h"

using testsupport::WindowDriver;

TEST_F(ShellTest, SheetPileSoilAndSubgradeDialogsLockTheFrameUntilTheirClose)
{
    Start();
    CManageStage& stage = m_app->m_manageStage;
    // No measure is selected yet, so both commands must show the message and leave the frame
    // unlocked and their slots empty.
    for (UINT open : {0x820Fu, 0x8211u}) {
        Send(open);
        EXPECT_EQ(m_boxes.LastText(), CString(u"改良仕様が選択されていません。")) << open;
        EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0) << open;
    }
    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_MEASURE_ARW_SOIL), nullptr);
    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_MEASURE_ARW_GROUND), nullptr);

    sheetpile::SelectWall(*Active());
    // Each row pairs a command with the slot its dialog takes and one field to type into. The
    // typed values must differ from the wall's initial ones, or the edited run would count as
    // unchanged.
    const struct
    {
        UINT open;
        CManageStage::Slot slot;
        int field;
        const char16_t* typed;
    } commands[] = {
        {0x820F, CManageStage::SLOT_MEASURE_ARW_SOIL, CCmdMeasureArwSoilDlg::IDC_BU, u"12"},
        {0x8211, CManageStage::SLOT_MEASURE_ARW_GROUND, CCmdMeasureArwGroundDlg::IDC_K, u"0.2"},
    };
    for (const auto& c : commands) {
        for (const bool edit : {false, true}) {
            SCOPED_TRACE(c.open);
            // The edited run before this one left the document modified, so the flag is cleared
            // before each opening.
            m_app->GetDocument()->SetModifiedFlag(FALSE);
            Send(c.open);
            CDialog* dlg = stage.GetSlot(c.slot);
            ASSERT_NE(dlg, nullptr);
            EXPECT_TRUE(dlg->IsWindowVisible());
            EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
            if (edit)
                dlg->SetDlgItemText(c.field, CString(c.typed));
            WindowDriver(*dlg).Click(IDOK);
            // The slot and the lock are checked after the posted messages have run, because the
            // close is finished through them.
            DispatchPostedMessages();
            EXPECT_EQ(stage.GetSlot(c.slot), nullptr);
            EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
            EXPECT_EQ(bool(m_app->GetDocument()->IsModified()), edit);
        }
    }
    // Read after both dialogs have closed: the width typed in the first has survived the two runs
    // of the second.
    const CPrmMesArw& wall = Active()->m_measures.GetSelMeasure()->arw;
    EXPECT_DOUBLE_EQ(wall.Bu, 12);
    EXPECT_DOUBLE_EQ(wall.k, 0.2);
}
