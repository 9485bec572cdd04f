// The soil conditions, the RL values and the distributed loads as the main
// frame opens them: a typed unit weight reaches the block and clears the
// results, the RL step opens the RL mode, the menu's loads open the loads.
#include "../../dunmarrow/model/SmallCase.h"
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/section/CmdGeneralSoilDlg.h"
#include "dialogs/section/CmdLoadDlg.h"
#include "doc/LiquidDoc.h"
#include "framework/ui/dialog/Dialog.h"
#include "model/Case.h"

namespace {

using Slot = CManageStage::Slot;

// Starts the tool on a small case that already has a result, so that a test can see whether an
// edit clears it. Modal dialogs run through a runner that notes their template id and lets m_act
// play the user.
class SoilConditionsTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Set before Start, so that a modal box opened during start-up would be noted too. The
        // first test compares m_modal with a single id and so also expects a start without
        // dialogs.
        m_previousRunner = CDialog::SetRunner([this](CDialog& d) {
            m_modal.push_back(d.GetTemplateId());
            if (m_act)
                m_act(d);
            // A result of -1 means that nothing has closed the dialog yet. It is cancelled here,
            // so that the modal call returns even when m_act is empty or leaves the dialog open.
            if (d.GetModalResult() == -1)
                d.EndDialog(IDCANCEL);
        });
        Start();
        smallcase::Build(*Active());
        Active()->StartCalc(0);
        ASSERT_TRUE(Active()->IsExistResult(0));
    }
    void TearDown() override
    {
        // The runner captures this fixture, so the previous one is put back before the fixture
        // goes.
        CDialog::SetRunner(m_previousRunner);
        ShellTest::TearDown();
    }
    CStratumProp& Prop(int i) { return Active()->m_prmSection.danmenTikei.blocks.GetAt(i)->stratumProp; }

    CDialog::Runner m_previousRunner;
    std::vector<UINT> m_modal;
    std::function<void(CDialog&)> m_act;
};

} // namespace

TEST_F(SoilConditionsTest, ATypedUnitWeightReachesTheBlockAndClearsTheResults)
{
    // The cast is to a reference, so any other dialog type throws instead of being passed over.
    m_act = [](CDialog& d) {
        auto& soil = dynamic_cast<CCmdGeneralSoilDlg&>(d);
        ASSERT_TRUE(soil.Grid().UserEdit(6, 1, CString(u"20.5")));
        testsupport::WindowDriver(d).Click(IDOK);
    };
    Send(0x83F2);
    EXPECT_EQ(m_modal, std::vector<UINT> {CCmdGeneralSoilDlg::IDD});
    EXPECT_DOUBLE_EQ(Prop(0).gammaT2, 20.5);
    EXPECT_FALSE(Active()->IsExistResult(0));
    EXPECT_TRUE(m_app->GetDocument()->IsModified());

    // Unedited, the menu's soil conditions change nothing.
    m_app->GetDocument()->SetModifiedFlag(FALSE);
    // The edit above removed the result. It is calculated again, so that finding it after an
    // unedited OK means something.
    Active()->StartCalc(0);
    m_act = [](CDialog& d) { testsupport::WindowDriver(d).Click(IDOK); };
    Send(0x81B7);
    EXPECT_TRUE(Active()->IsExistResult(0));
    EXPECT_FALSE(m_app->GetDocument()->IsModified());
}

TEST_F(SoilConditionsTest, TheRlStepOpensTheRlModeAndTheMenuTheLoads)
{
    CManageStage& stage = m_app->m_manageStage;
    // This dialog is not modal: Send returns while it is open, and the test finds it in its stage
    // slot and drives it from there instead of through m_act.
    Send(0x845A);
    auto* rl = dynamic_cast<CCmdGeneralSoilDlg*>(stage.GetSlot(Slot::SLOT_GENERAL_SOIL_RL));
    ASSERT_NE(rl, nullptr);
    EXPECT_EQ(rl->GetRlMode(), CCmdGeneralSoilDlg::MODE_RL);
    EXPECT_EQ(rl->GetWindowText(), CString(u"RL値入力"));
    ASSERT_TRUE(rl->Grid().UserEdit(11, 1, CString(u"0.3")));
    rl->SetDlgItemText(CCmdGeneralSoilDlg::IDC_KHG, CString(u"0.2"));
    testsupport::WindowDriver(*rl).Click(IDOK);
    DispatchPostedMessages();
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_GENERAL_SOIL_RL), nullptr);
    EXPECT_DOUBLE_EQ(Prop(0).rl, 0.3);
    EXPECT_FALSE(Active()->IsExistResult(0));
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);

    // Sent as the menu line's command, not as the message itself, so the way from the command to
    // the message is tested as well. MenuCommandOf gives 0 when no line matches.
    Send(WM_COMMAND, MenuCommandOf(0x81B8));
    auto* loads = dynamic_cast<CCmdLoadDlg*>(stage.GetSlot(Slot::SLOT_LOAD));
    ASSERT_NE(loads, nullptr);
    loads->Grid().UserPress(1, 1);
    ASSERT_TRUE(loads->Grid().UserEdit(2, 1, CString(u"16")));
    ASSERT_TRUE(loads->Grid().UserEdit(3, 1, CString(u"24")));
    ASSERT_TRUE(loads->Grid().UserEdit(4, 1, CString(u"10")));
    testsupport::WindowDriver(*loads).Click(IDOK);
    DispatchPostedMessages();
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_LOAD), nullptr);
    EXPECT_TRUE(Active()->m_prmLoad.IsModify());
    EXPECT_GT(Active()->m_prmSection.danmenTikei.fixedLoads[0].GetSize(), 0);
}
