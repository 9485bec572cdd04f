// The flow, list and information panes and the view: what each sends to
// the main window and what it shows.
#include "ShellFixture.h"
#include "common/WindowDriver.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/WinUser.h"
#include "model/AppMessage.h"
#include "model/Case.h"
#include "model/settings/SystemEditConfig.h"
#include "view/LiquidView.h"

// Drives the shell's panes and view directly and checks two results: the messages that reach the
// main window and the state the controls then show. Each test calls Start first, because the
// frame, the active case and the view are reached through it. Tests that check messages name the
// ones to watch with Spy, act through a command or a handler call, then read m_sent, which keeps
// them in order. The others change the active case or the view and read back labels, enabled
// states, scroll positions or zoom.
TEST_F(ShellTest, FlowPaneStagesSendOnlyOnAChange)
{
    Start();
    CPaneArnFlowDlg& flow = m_frame->GetFlowPane().GetDlg();
    // Both messages are watched, so the later size of one also shows that the click on the current
    // stage sent nothing.
    Spy({0x83E8, 0x844C});
    flow.SendMessage(WM_COMMAND, MAKEWPARAM(CPaneArnFlowDlg::IDC_STAGE1, BN_CLICKED), 0);
    EXPECT_TRUE(m_sent.empty()); // stage 1 is current
    flow.SendMessage(WM_COMMAND, MAKEWPARAM(CPaneArnFlowDlg::IDC_STAGE2, BN_CLICKED), 0);
    ASSERT_EQ(m_sent.size(), size_t(1));
    EXPECT_EQ(m_sent[0].message, 0x844Cu);
    // Stages count from zero: the button IDC_STAGE2 gives stage 1, with button 1 checked and step
    // dialog 1 the visible one.
    EXPECT_EQ(flow.GetStage(), 1);
    EXPECT_TRUE(flow.GetStageButton(1).IsChecked());
    EXPECT_FALSE(flow.GetStageButton(0).IsChecked());
    EXPECT_TRUE(flow.GetStepDlg(1).IsWindowVisible());
    EXPECT_FALSE(flow.GetStepDlg(0).IsWindowVisible());
}

TEST_F(ShellTest, FlowPaneStepsMarkAndSendTheirMessage)
{
    Start();
    CFlowArnStageDlg& steps = m_frame->GetFlowPane().GetDlg().GetStepDlg(1);
    Spy({0x844E, 0x845C});
    steps.SendMessage(WM_COMMAND, MAKEWPARAM(1143, BN_CLICKED), 0);
    steps.SendMessage(WM_COMMAND, MAKEWPARAM(1145, BN_CLICKED), 0);
    // The vector compares in order and in full, so an extra, missing or swapped message fails too.
    // Both steps send zero parameters.
    const std::vector<Sent> expected = {{0x844E, 0, 0}, {0x845C, 0, 0}};
    EXPECT_EQ(m_sent, expected);
    // The mark moves with the last click instead of adding up: both steps were clicked, but only
    // the later one stays checked.
    EXPECT_TRUE(steps.GetStepButton(6).IsChecked());
    EXPECT_FALSE(steps.GetStepButton(4).IsChecked());
}

TEST_F(ShellTest, FlowPaneStepsFollowTheActiveCase)
{
    Start();
    CPaneArnFlowDlg& flow = m_frame->GetFlowPane().GetDlg();
    Active()->m_prmSection.flValueKind = 2;
    // Changing the case alone does not reach the buttons; the refresh makes the panes read
    // flValueKind again.
    m_frame->RefreshPaneList();
    CFlowArnStageDlg& stage2 = flow.GetStepDlg(1);
    EXPECT_EQ(stage2.GetStepButton(2).GetWindowText(), CString(u"RL値入力"));
    EXPECT_FALSE(stage2.GetStepButton(1).IsWindowEnabled());
    EXPECT_TRUE(stage2.GetStepButton(3).IsWindowEnabled());
    CFlowArnStageDlg& stage1 = flow.GetStepDlg(0);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(stage1.GetStepButton(i).IsWindowEnabled()) << i;

    Active()->m_prmSection.flValueKind = 1;
    m_frame->RefreshPaneList();
    EXPECT_EQ(stage2.GetStepButton(2).GetWindowText(), CString(u"FL値入力"));
    EXPECT_TRUE(stage2.GetStepButton(1).IsWindowEnabled());
    EXPECT_EQ(m_frame->GetListPane().GetDrawItemPage().GetDlgItem(1180)->GetWindowText(), CString(u"ru値"));
}

TEST_F(ShellTest, FlowPaneScrollStopsAtTheEndAndIsKeptPerStage)
{
    Start();
    CPaneArnFlowDlg& flow = m_frame->GetFlowPane().GetDlg();
    flow.MoveWindow(0, 0, 200, 120); // shorter than the step dialogs
    CRect steps;
    flow.GetStepDlg(0).GetWindowRect(&steps);
    flow.OnVScroll(SB_LINEDOWN, 0, &flow.GetScrollBar());
    EXPECT_EQ(flow.GetSavedPos(0), CPaneArnFlowDlg::kLineStep);
    // Twenty pages are far more than the dialog's height, so the position must stop at the last
    // pixel row, Height() - 1, and not run on.
    for (int i = 0; i < 20; ++i)
        flow.OnVScroll(SB_PAGEDOWN, 0, &flow.GetScrollBar());
    EXPECT_EQ(flow.GetSavedPos(0), steps.Height() - 1);
    flow.SetStage(1);
    // Stage 0 stands at its end here, yet stage 1 still starts at 0, since each stage has its own
    // saved position.
    EXPECT_EQ(flow.GetSavedPos(1), 0);
    flow.OnVScroll(SB_THUMBTRACK, 30, &flow.GetScrollBar());
    flow.PressStage(0);
    flow.PressStage(1);
    EXPECT_EQ(flow.GetSavedPos(1), 30);
}

TEST_F(ShellTest, ListPaneValueBoxSendsBothValueItems)
{
    Start();
    CPaneMesListDlg& page = m_frame->GetListPane().GetDrawItemPage();
    Spy({0x8019});
    // CheckDlgButton only sets the tick; the handler is called by hand afterwards and sends the
    // state it finds.
    page.CheckDlgButton(CPaneMesListDlg::IDC_VALUE, BST_CHECKED);
    page.OnItemClicked(CPaneMesListDlg::IDC_VALUE);
    page.CheckDlgButton(1181, BST_UNCHECKED);
    page.OnItemClicked(1181);
    // The one value box stands for items 14 and 13, sent in that order with state 1. Clearing 1181
    // sends item 4 with state 0.
    const std::vector<Sent> expected = {{0x8019, 14, 1}, {0x8019, 13, 1}, {0x8019, 4, 0}};
    EXPECT_EQ(m_sent, expected);
}

TEST_F(ShellTest, InfoPaneStaffChoiceAndViewModeButton)
{
    Start();
    CPaneInfoDlg& info = m_frame->GetInfoPane().GetDlg();
    info.Configure(4, 1, false, 0, 1);
    ASSERT_EQ(info.GetSelector().GetCount(), 5);
    EXPECT_EQ(info.GetSelector().GetCurSel(), 1);
    EXPECT_FALSE(info.GetViewModeButton().IsWindowEnabled());
    EXPECT_FALSE(info.GetDlgItem(CPaneInfoDlg::IDC_X)->IsWindowVisible());
    info.SetCursorCoord(1.0, 2.0); // not shown in mode 4
    EXPECT_EQ(info.GetDlgItem(CPaneInfoDlg::IDC_X)->GetWindowText(), CString(u"X: "));

    Spy({0x8003, 0x801B, 0x801D, WM_APP_REDRAW});
    // SetCurSel raises no change notice, so the handler has to be called next.
    info.GetSelector().SetCurSel(4);
    info.OnSelectorChanged();
    // The direct call reaches the handler although the button was disabled in mode 4. Afterwards
    // the coordinates are taken again, which the texts below show.
    info.OnViewModeButton();
    const std::vector<Sent> expected = {{0x8003, 4, 100}, {0x801B, 2, 0}, {0x801D, 2, 0}, {WM_APP_REDRAW, 0, 0}};
    EXPECT_EQ(m_sent, expected);
    EXPECT_TRUE(info.GetViewModeButton().IsChecked());
    info.SetCursorCoord(12.345, -6.7);
    EXPECT_EQ(info.GetDlgItem(CPaneInfoDlg::IDC_X)->GetWindowText(), CString(u"X: 12.35"));
    EXPECT_EQ(info.GetDlgItem(CPaneInfoDlg::IDC_Y)->GetWindowText(), CString(u"Y: -6.70"));
}

TEST_F(ShellTest, InfoPaneMapModeListsTheScalesAndTheFrameKeepsTheChoice)
{
    Start();
    CPaneInfoDlg& info = m_frame->GetInfoPane().GetDlg();
    info.SwitchMode(3);
    EXPECT_EQ(m_app->m_manageCore.m_Core.m_ShowInfo.nMode, 3);
    ASSERT_EQ(info.GetSelector().GetCount(), 36);
    CString last;
    info.GetSelector().GetLBText(35, last);
    EXPECT_EQ(last, CString(u"1/500万"));
    EXPECT_TRUE(info.GetDlgItem(CPaneInfoDlg::IDC_ZONE)->IsWindowVisible());
    info.GetSelector().SetCurSel(11);
    info.OnSelectorChanged();
    // In map mode the list index itself is kept as the scale, so entry 11 gives 11.
    EXPECT_EQ(m_app->m_manageCore.GetMapScale(), 11);

    // A staff length in mode 1 is kept by the core.
    info.SwitchMode(1);
    info.GetSelector().SetCurSel(3);
    info.OnSelectorChanged();
    // Here the length is kept, not the index: entry 3 becomes 75.
    EXPECT_EQ(m_app->m_manageCore.m_Core.m_ShowInfo.nBoringScale, 75);
}

TEST_F(ShellTest, ViewZoomsResetsAndOpensSoilConditionsOnlyWhenUnlocked)
{
    Start();
    auto* view = m_app->GetView();
    ASSERT_NE(view, nullptr);
    CViewInfo& section = Active()->m_view;
    // One notch up takes 2 to 2.5 and one down takes 10 to 8. The same ratios would take 90 to
    // 112.5 and 1.1 to 0.88, so those rows show the limits 100 and 1. A delta of 0 leaves the zoom
    // as it is.
    const struct
    {
        double from;
        short delta;
        double to;
    } wheels[] = {{90, 120, 100}, {2, 120, 2.5}, {1.1, -120, 1}, {10, -120, 8}, {5, 0, 5}};
    for (const auto& w : wheels) {
        section._zoom = w.from;
        view->OnMouseWheel(0, w.delta, CPoint(10, 10));
        EXPECT_DOUBLE_EQ(section._zoom, w.to) << w.from << " " << w.delta;
    }

    Spy({WM_APP_REDRAW, 0x81B7});
    section._zoom = 3;
    section._position = CDPointM(5, 5);
    view->OnRButtonUp(0, CPoint(10, 10));
    EXPECT_DOUBLE_EQ(section._zoom, 1.0);
    // The reset leaves the position invalid rather than at the origin, so code that reads it has
    // to test IsValid first.
    EXPECT_FALSE(section._position.IsValid());
    ASSERT_EQ(m_sent.size(), size_t(1));
    EXPECT_EQ(m_sent[0].message, UINT(WM_APP_REDRAW));

    // The redraw from the right button is still in the list and would fail the emptiness check
    // below.
    m_sent.clear();
    m_frame->SetCmdDlgOpen(1);
    view->OnLButtonDblClk(0, CPoint(10, 10));
    EXPECT_TRUE(m_sent.empty());
    m_frame->SetCmdDlgOpen(0);
    view->OnLButtonDblClk(0, CPoint(10, 10));
    ASSERT_EQ(m_sent.size(), size_t(1));
    EXPECT_EQ(m_sent[0].message, 0x81B7u);
}

TEST_F(ShellTest, ViewPansOnlyWithAGrabPoint)
{
    Start();
    auto* view = m_app->GetView();
    view->UpdateWindow();
    CViewInfo& section = Active()->m_view;
    // The grab point is kept statically, outside the view, so one left by an earlier drag could
    // make this move pan. A default point stands for none.
    SystemEditConfig::SetMousePos(CDPointM());
    view->OnMouseMove(MK_LBUTTON, CPoint(40, 40));
    EXPECT_FALSE(section._position.IsValid());
}

TEST_F(ShellTest, TheDrawItemPageShowsItsTextsWhole)
{
    Start();
    // The clipping check works on the Qt widget behind the page, not on the dialog class.
    QWidget* page = CWidgetPeer::WidgetOf(&m_frame->GetListPane().GetDrawItemPage());
    ASSERT_NE(page, nullptr);
    QStringList clipped = testsupport::ClippedTexts(page);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u' ').toStdString();
    // The value box takes the longest of its labels.
    Active()->m_prmSection.flValueKind = 1;
    // The refresh changes labels with the value kind, so the fit is measured a second time with
    // the new texts.
    m_frame->RefreshPaneList();
    clipped = testsupport::ClippedTexts(page);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u' ').toStdString();
}
