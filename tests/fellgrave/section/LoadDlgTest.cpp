// The distributed loads: rows typed or clicked become section loads at once,
// OK reports only a change, Cancel leaves the section as it was.
#include "../../dunmarrow/model/SmallCase.h"
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/section/CmdLoadDlg.h"
#include "model/Case.h"
#include "model/settings/SystemEditConfig.h"
#include "stage/ManageStage.h"
#include "stage/SpreadHelpers.h"

using resultfixture::ResultProject;

namespace {

// The same load exists in three places: a grid row, a row of m_prmLoad and a fixed load of the
// section. An edit in the grid has to reach the other two at once, and the tests read all three.
class LoadDlgTest : public ResultProject
{
protected:
    LoadDlgTest()
    {
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        if (cases.GetSize() == 0)
            cases.AddNew();
        cases.SetActiveID(0);
        smallcase::Build(Case());
        // Opening the dialog turns mouse input on and closing it through the controller turns it
        // off. The setting outlives a single test, so it starts from 0 here to make both changes
        // visible.
        SystemEditConfig::SetMouseInput(0);
    }
    CCase& Case() { return *core.m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase(); }
    // Slot i is the section load made from m_prmLoad.rows[i], which is grid row i + 1. Without a
    // load it has no points.
    CSpLoad& Slot(int i) { return Case().m_prmSection.danmenTikei.fixedLoads[i]; }
    void Open(CCmdLoadDlg& dlg)
    {
        dlg.SetManageCore(&core);
        ASSERT_TRUE(dlg.Create(CCmdLoadDlg::IDD, &frame));
        dlg.ShowWindow(SW_SHOW);
    }
    // The wParam of the last close message; -1 when none came.
    long Closed() const
    {
        long w = -1;
        // The messages of all dialogs opened in one test pile up in the frame, so the search runs
        // to the end and the latest one wins.
        for (const auto& m : frame.messages)
            if (m.id == CCmdLoadDlg::WM_CLOSE_DLG)
                w = long(m.wParam);
        return w;
    }
};

} // namespace

TEST_F(LoadDlgTest, TypedRowsAreOrderedAndBecomeLoadsOnlyWhileInUse)
{
    CCmdLoadDlg dlg;
    Open(dlg);
    CSpread7& g = dlg.Grid();
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 1);
    EXPECT_EQ(dlg.IsDlgButtonChecked(CCmdLoadDlg::IDC_MOUSE_INPUT), UINT(BST_CHECKED));
    EXPECT_FALSE(g.UserEdit(2, 1, CString(u"20"))) << "an unused row is locked";

    // A press in column 1 switches the row's use flag, and that unlocks the cells refused just
    // above.
    g.UserPress(1, 1);
    ASSERT_TRUE(g.UserEdit(2, 1, CString(u"20")));
    ASSERT_TRUE(g.UserEdit(3, 1, CString(u"10")));
    ASSERT_TRUE(g.UserEdit(4, 1, CString(u"15")));
    // The start was typed as 20 and the end as 10. The stored row has them in order, 10 to 20,
    // while the grid goes on showing them as typed.
    const tagPRMLOAD& row = Case().m_prmLoad.rows[0];
    EXPECT_EQ(row.bUse, 1);
    EXPECT_DOUBLE_EQ(row.dXFrom, 10.0);
    EXPECT_DOUBLE_EQ(row.dXTo, 20.0);
    EXPECT_DOUBLE_EQ(row.dQ, 15.0);
    // The load lies on the ground from x 10 to 20 (the slope and the crest).
    ASSERT_GT(Slot(0).GetSize(), 0);
    EXPECT_DOUBLE_EQ(Slot(0).GetPoint(0).x, 10.0);
    EXPECT_GT(frame.Count(0x800E), 1);

    // Unused: the cells lock, the values stay, no load.
    g.UserPress(1, 1);
    EXPECT_TRUE(SprIsLocked(&g, 3, 1));
    EXPECT_EQ(g.DisplayText(2, 1), CString(u"20.000")) << "the grid keeps what was typed";
    EXPECT_EQ(Case().m_prmLoad.rows[0].bUse, 0);
    EXPECT_DOUBLE_EQ(Case().m_prmLoad.rows[0].dXTo, 20.0);
    EXPECT_EQ(Slot(0).GetSize(), 0);
}

TEST_F(LoadDlgTest, ClicksEnterStartEndAndTheNextStartOfRowsInUse)
{
    // The dialog is opened by the controller here, since the controller is what passes clicks in
    // the view on to it.
    CManageStage stage;
    stage.SetManageCore(&core);
    EXPECT_EQ(stage.CmdMeasureGeoLoadOpen(&frame), 0);
    auto* dlg = dynamic_cast<CCmdLoadDlg*>(stage.GetSlot(CManageStage::SLOT_LOAD));
    ASSERT_NE(dlg, nullptr);
    CSpread7& g = dlg->Grid();
    // Rows 1 and 2 are put in use and row 3 is not, which gives the clicks below a next row to go
    // to and a row that refuses them.
    g.UserPress(1, 1);
    g.UserPress(1, 2);
    g.SetActiveCell(2, 1);
    // Only the x of a click is entered, with three decimals: 12.34567 becomes 12.346. The active
    // cell then goes on from the start to the end of the same row.
    stage.ReceiveClickPosition(12.34567, 1.0, 0);
    EXPECT_EQ(g.DisplayText(2, 1), CString(u"12.346"));
    EXPECT_EQ(g.GetActiveCol(), 3);
    stage.ReceiveClickPosition(21.2, 3.0, 1); // Shift: the ground point (24, 4)
    EXPECT_EQ(g.DisplayText(3, 1), CString(u"24.000"));
    EXPECT_EQ(std::pair(g.GetActiveCol(), g.GetActiveRow()), std::pair(2L, 2L));
    stage.ReceiveClickPosition(30, 0, 0);
    EXPECT_EQ(g.DisplayText(2, 2), CString(u"30.000"));
    EXPECT_DOUBLE_EQ(Case().m_prmLoad.rows[1].dXFrom, 30.0);

    // A row not in use takes nothing.
    g.SetActiveCell(2, 3);
    stage.ReceiveClickPosition(5, 0, 0);
    EXPECT_EQ(g.DisplayText(2, 3), CString());

    // The last row's end leaves the active cell on that row's start.
    g.UserPress(1, 10);
    g.SetActiveCell(3, 10);
    stage.ReceiveClickPosition(7, 0, 0);
    EXPECT_EQ(g.DisplayText(3, 10), CString(u"7.000"));
    EXPECT_EQ(std::pair(g.GetActiveCol(), g.GetActiveRow()), std::pair(2L, 10L));
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    // The test hands the wParam of the close message to the controller itself, which finishes the
    // closing and turns mouse input off.
    EXPECT_EQ(stage.CmdMeasureGeoLoadClose(UINT(Closed())), 0);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 0);
}

TEST_F(LoadDlgTest, OkReportsOnlyAChangeAndCancelPutsTheLoadsBack)
{
    // Index 2 is grid row 3: in use, from x 0 to 10, with a load of 5.
    Case().m_prmLoad.rows[2] = tagPRMLOAD {1, 0.0, 10.0, 5.0, {1, 1}};
    // The section load has to be made from the row before the snapshot is taken, otherwise the
    // snapshot would lack it and the comparison after Cancel would fail.
    Case().m_prmLoad.CreateLoad(&Case().m_prmSection.danmenTikei);
    const CDanmenTikei before(&Case().m_prmSection.danmenTikei);
    {
        CCmdLoadDlg dlg;
        Open(dlg);
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_EQ(Closed(), 0) << "OK without a change";
    }
    {
        CCmdLoadDlg dlg;
        Open(dlg);
        CSpread7& g = dlg.Grid();
        // Row 1 gets a new load and row 3 loses its own, so Cancel has to remove one and bring
        // back the other.
        g.UserPress(1, 1);
        ASSERT_TRUE(g.UserEdit(2, 1, CString(u"30")));
        ASSERT_TRUE(g.UserEdit(3, 1, CString(u"40")));
        ASSERT_TRUE(g.UserEdit(4, 1, CString(u"10")));
        // Delete leaves the use flags alone.
        g.UserSelect(1, 3, 4, 3, 1, 3);
        g.UserKeyDown(46, 0);
        EXPECT_EQ(SprGetInt(&g, 1, 3), 1);
        // With its value blank the row makes no load, even though its use flag is still 1.
        EXPECT_EQ(Case().m_prmLoad.rows[2].dQ, BLANK_DOUBLE);
        EXPECT_EQ(Slot(2).GetSize(), 0);
        dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
        EXPECT_EQ(Closed(), 0);
    }
    EXPECT_TRUE(Case().m_prmSection.danmenTikei.IsSame(&before));
    // The loads are also compared one by one, so a failure names the slot that differs.
    for (int i = 0; i < CDanmenTikei::kFixedLoads; ++i)
        EXPECT_TRUE(Slot(i).IsSame(&before.fixedLoads[i])) << i;
    EXPECT_DOUBLE_EQ(Case().m_prmLoad.rows[2].dQ, 5.0);
    EXPECT_EQ(Case().m_prmLoad.rows[0].bUse, 0);

    // A change: 1, and the controller clears the results.
    Case().StartCalc(0);
    ASSERT_TRUE(Case().IsExistResult(0));
    CManageStage stage;
    stage.SetManageCore(&core);
    stage.CmdMeasureGeoLoadOpen(&frame);
    auto* dlg = dynamic_cast<CCmdLoadDlg*>(stage.GetSlot(CManageStage::SLOT_LOAD));
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->Grid().UserEdit(4, 3, CString(u"8")));
    testsupport::WindowDriver(*dlg).Click(IDOK);
    EXPECT_EQ(Closed(), 1);
    EXPECT_EQ(stage.CmdMeasureGeoLoadClose(1), 1);
    EXPECT_TRUE(Case().m_prmLoad.IsModify());
    EXPECT_FALSE(Case().IsExistResult(0));
    EXPECT_DOUBLE_EQ(Case().m_prmLoad.rows[2].dQ, 8.0);
    EXPECT_GT(Slot(2).GetSize(), 0);
}
