// The countermeasure commands as the frame answers them: the list of
// countermeasure entries opened and confirmed, the steel selection of a sheet-pile
// wall confirmed and designed, and a command that needs a selected
// countermeasure of its method refused with the frame unlocked.
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/countermeasure/CmdMeasureArwSelectDlg.h"
#include "dialogs/countermeasure/CmdMeasureMtdSetDlg.h"
#include "doc/LiquidDoc.h"
#include "framework/ui/dialog/Dialog.h"
#include "model/Case.h"
#include "stage/InputBoxDlg.h"

using testsupport::WindowDriver;

// Takes one new entry from the list dialog into the active case, once as added and once switched
// to a sheet-pile wall, and checks that the entry's type, the case's method and the selection
// agree after OK.
TEST_F(ShellTest, TheImprovementSpecificationsTakeANewEntryAndModifyTheDocument)
{
    // A new entry as it comes, and one turned into a sheet-pile wall.
    const struct
    {
        // Control clicked to change the entry's method before OK; 0 stands for no click, so the
        // entry keeps the type it was added with.
        int radio;
        // Expected both as the entry's type and as the case's m_nMeasureIndex after OK.
        int method;
    } cases[] = {{0, 1}, {CCmdMeasureMtdSetDlg::IDC_SHEET_PILE, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // The first pass's application goes before the next starts, so its entry cannot count in
        // the second pass, which again expects a single entry numbered 1.
        m_app.reset();
        Start();
        const TakeProposedNames names;
        CManageStage& stage = m_app->m_manageStage;
        // Cleared before the command, so the flag found set after OK comes from this dialog's run.
        m_app->GetDocument()->SetModifiedFlag(FALSE);
        Send(0x81F5);
        auto* dlg = dynamic_cast<CCmdMeasureMtdSetDlg*>(stage.GetSlot(CManageStage::SLOT_MEASURE_MTD_SET));
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(dlg->IsWindowVisible());
        EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
        WindowDriver(*dlg).Click(CCmdMeasureMtdSetDlg::IDC_ADD);
        ASSERT_EQ(Active()->m_measures.GetSize(), 1);
        EXPECT_EQ(Active()->m_measures.GetAt(0)->name, CString(u"改良仕様 1"));
        if (c.radio)
            WindowDriver(*dlg).Click(c.radio);
        WindowDriver(*dlg).Click(IDOK);
        // The close is completed by posted messages, so the slot, the lock and the design result
        // are read after their delivery.
        DispatchPostedMessages();

        EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_MEASURE_MTD_SET), nullptr);
        EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
        EXPECT_TRUE(m_app->GetDocument()->IsModified());
        EXPECT_EQ(Active()->m_nMeasureIndex, c.method);
        EXPECT_EQ(Active()->m_measures.sel, 0);
        const CPrmMeasure& entry = *Active()->m_measures.GetAt(0);
        EXPECT_EQ(entry.type, c.method);
        if (c.method == 4) {
            // Closed with 1: the new wall was designed, and misses its section.
            ASSERT_GT(entry.arwRes.messages.GetSize(), 0);
            EXPECT_EQ(
                entry.arwRes.messages[0], CString(u"鋼矢板が選択されていません。[鋼矢板の選択]を確認してください。"));
        }
    }
}

// Two refusals in turn: with an empty list the command reports that nothing is selected, and with
// a drain selected it reports the wrong method. The lock must be back at 0 after both, or the
// frame would stay locked with no dialog to release it.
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

// Follows one pressed row through OK into two places: the wall's input (arw.steelID) and the
// design result (arwRes.steel). The second shows that OK also ran the calculation.
TEST_F(ShellTest, TheSteelSelectionStoresTheTickedSectionAndRecalculatesTheWall)
{
    Start();
    CManageStage& stage = m_app->m_manageStage;
    CPrmMeasure* wall = Active()->m_measures.AddNew();
    wall->type = 4;
    wall->arw.t1 = wall->arw.t2 = 0;
    Active()->m_measures.sel = 0;
    m_app->GetDocument()->SetModifiedFlag(FALSE);
    Send(0x8213);
    auto* dlg = dynamic_cast<CCmdMeasureArwSelectDlg*>(stage.GetSlot(CManageStage::SLOT_MEASURE_ARW_SELECT));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
    static_cast<CCmdMeasureArwSelectSelDlg*>(dlg->GetPage(0))->Grid().UserPress(1, 2);
    WindowDriver(*dlg).Click(IDOK);
    DispatchPostedMessages();

    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_MEASURE_ARW_SELECT), nullptr);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    EXPECT_TRUE(m_app->GetDocument()->IsModified());
    // The selected entry is fetched again instead of using the pointer from AddNew, so the checks
    // do not depend on the dialog having kept the same object in the list.
    wall = Active()->m_measures.GetSelMeasure();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->arw.steelID, 2);
    EXPECT_EQ(wall->arwRes.steel.nID, 2) << "the design took the chosen section";
    EXPECT_EQ(wall->arwRes.steel.strName, CString(u"U形鋼矢板 SP-Ⅲ"));
}

TEST_F(ShellTest, TheSheetPileCommandsOnAnotherMethodOpenNothingAndUnlock)
{
    Start();
    CManageStage& stage = m_app->m_manageStage;
    Active()->m_measures.AddNew()->type = 1;
    Active()->m_measures.sel = 0;
    for (UINT open : {0x8213u, 0x8215u}) {
        // Emptied in each pass, so the text read below belongs to this command and not to the one
        // before.
        m_boxes.Clear();
        Send(open);
        EXPECT_EQ(m_boxes.LastText(), CString(u"選択中の改良仕様は矢板工法ではありません。"));
        EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0) << open;
    }
    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_MEASURE_ARW_SELECT), nullptr);
    EXPECT_EQ(stage.GetSlot(CManageStage::SLOT_MEASURE_ARW_RESULT), nullptr);
}

// A command may move the selection to an entry of its own method. With types 1 and 4 at indexes 0
// and 1 and index 1 selected, 0x81F9 selects 0 and sets method 1, then 0x820F goes back to 1 and
// method 4.
TEST_F(ShellTest, AMethodsCommandOpensForTheCasesSpecificationOfThatMethod)
{
    // Sand piles first, then a wall, the wall selected: as a job leaves it.
    Start();
    CManageStage& stage = m_app->m_manageStage;
    CPrmMeasureArray& list = Active()->m_measures;
    list.AddNew()->type = 1;
    list.AddNew()->type = 4;
    list.sel = 1;
    Active()->m_nMeasureIndex = 4;
    const struct
    {
        UINT open;
        CManageStage::Slot slot;
        // State expected once the dialog is open: the list index selected and the case's method.
        int selected, method;
    } steps[]
        = {{0x81F9u, CManageStage::SLOT_MEASURE_SCP_SPEC, 0, 1}, {0x820Fu, CManageStage::SLOT_MEASURE_ARW_SOIL, 1, 4}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.open);
        m_boxes.Clear();
        Send(step.open);
        CDialog* dlg = stage.GetSlot(step.slot);
        ASSERT_NE(dlg, nullptr) << m_boxes.LastText().ToUtf8();
        EXPECT_EQ(list.sel, step.selected);
        EXPECT_EQ(Active()->m_nMeasureIndex, step.method);
        WindowDriver(*dlg).Click(IDCANCEL);
        DispatchPostedMessages();
        EXPECT_EQ(stage.GetSlot(step.slot), nullptr);
    }
    // A method the case has no improvement spec of is still refused.
    Send(0x81FF);
    EXPECT_EQ(m_boxes.LastText(), CString(u"選択中の改良仕様はグラベルドレーン工法ではありません。"));
    // The refused command leaves the selection where the last step put it.
    EXPECT_EQ(list.sel, 1);
}
