// The slip-circle range command of the started tool: the flow pane's
// "円弧範囲" opens the dialog, clicks on the section fill the centre range
// and OK takes it into the project.
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/section/CmdArcDlg.h"
#include "dialogs/section/CmdArcTypeDlg.h"
#include "doc/LiquidDoc.h"
#include "frame/DrawPreset.h"
#include "model/Case.h"

TEST_F(ShellTest, TheArcRangeStepTakesTheCentreRangeFromClicks)
{
    Start();
    ASSERT_NE(Active(), nullptr);
    Send(0x844E, 0);
    auto* dlg = dynamic_cast<CCmdArcDlg*>(m_app->m_manageStage.GetSlot(CManageStage::SLOT_ARC));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetWindowText(), CString(u"円弧範囲"));
    EXPECT_EQ(Active()->m_drawMode, int(drawpreset::ARC_RANGE));
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);

    // The left side is studied from its check; its first page takes the
    // clicks, start then end.
    dlg->SidesGrid().UserPress(1, 1);
    dlg->Page(0)->FirstGrid().SetActiveCell(1, 1);
    m_app->m_manageStage.ReceiveClickPosition(12.64, 30.2, 0);
    m_app->m_manageStage.ReceiveClickPosition(20.4, 41.5, 0);
    const CArcSetRadius& set = Active()->m_prmArc[0].packArea[0].setRadius;
    EXPECT_DOUBLE_EQ(set.dCenterX1, 13);
    EXPECT_DOUBLE_EQ(set.dCenterX2, 20);

    testsupport::WindowDriver(*dlg).Click(IDOK);
    DispatchPostedMessages();
    EXPECT_EQ(m_app->m_manageStage.GetSlot(CManageStage::SLOT_ARC), nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    EXPECT_TRUE(m_app->GetDocument()->IsModified());
    EXPECT_EQ(Active()->m_prmArc[0].packArea[0].bUseSide, 1);
    EXPECT_DOUBLE_EQ(Active()->m_prmArc[0].packArea[0].setRadius.dCenterY2, 42);
}
