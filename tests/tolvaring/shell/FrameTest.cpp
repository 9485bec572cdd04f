// The main frame: start-up state, the workflow messages with their locks
// and presets, closing, and the progress window.
#include "ShellFixture.h"
#include "app/AboutDlg.h"
#include "common/WindowDriver.h"
#include "doc/LiquidDoc.h"
#include "frame/DrawPreset.h"
#include "framework/WinUser.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/doc/View.h"
#include "liquefaction/PrmAnapack.h"
#include "model/AppMessage.h"
#include "model/AppTitle.h"
#include "model/Case.h"
#include "panes/FlowArnStageDlg.h"
#include "panes/PaneArnFlow.h"
#include "panes/PaneArnFlowDlg.h"
#include "panes/PaneInfo.h"
#include "panes/PaneInfoDlg.h"
#include "panes/PaneMesListDlg.h"
#include "progress/ProgressDlg2.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <stdexcept>

namespace {

// These numbers index a preset row and also go through ControlOf, so an item listed here needs
// both a row entry and a control on the page; items left out are not checked at all.
constexpr int kItemsWithBox[] = {2, 3, 4, 5, 6, 7, 8, 9, 14};

using Row = drawpreset::Row;

// The boxes of the draw-item page: enabled and ticked per item.
void ExpectBoxes(CMainFrame& frame, int preset)
{
    CPaneMesListDlg& page = frame.GetListPane().GetDrawItemPage();
    const Row& row = drawpreset::GetRow(preset);
    for (int item : kItemsWithBox) {
        SCOPED_TRACE(item);
        const int id = CPaneMesListDlg::ControlOf(item);
        // In this void helper a failed ASSERT returns from ExpectBoxes only: the remaining items
        // go unchecked, while the calling test carries on.
        ASSERT_NE(page.GetDlgItem(id), nullptr);
        // The page is compared with the preset's row, not with fixed values, so a changed table
        // moves the expectation along with it. What the states themselves mean is pinned by the
        // DrawPreset test below.
        EXPECT_EQ(page.GetDlgItem(id)->IsWindowEnabled() != FALSE, drawpreset::IsEnabled(row[size_t(item)]));
        EXPECT_EQ(page.IsDlgButtonChecked(id) == BST_CHECKED, drawpreset::IsTicked(row[size_t(item)]));
    }
}

// Runs the program's message loop with `act` done from inside it: the
// loop's answer, or -1 when it was still running a while later.
int RunLoopDoing(CMainFrame& frame, const std::function<void()>& act)
{
    // A zero timer fires only once exec() below is running. Calling act directly would not do,
    // because an exit requested before the loop starts has no effect on it. The main window is the
    // context object, so the call is dropped if the window goes first.
    QTimer::singleShot(0, frame.MainWindow(), [act] { act(); });
    // This guard lives on the stack: when act ends the loop in time, the timer dies with this
    // function and its exit(-1) cannot reach a later loop.
    QTimer still;
    still.setSingleShot(true);
    QObject::connect(&still, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    still.start(500);
    // The value is whatever was handed to exit(): 0 from an ordinary quit, -1 from the guard after
    // 500 ms. A test expecting -1 therefore takes that half second.
    return QCoreApplication::exec();
}

} // namespace

// The tick is not simply the low bit of the state: 1 and 2 are ticked, 0 and 3 are not, while 2
// and 3 are enabled. The two values that must throw lie just outside the range, 4 above it and -1
// below it.
TEST(DrawPreset, StatesSayEnabledAndTickedAndRejectOthers)
{
    const struct
    {
        int state;
        bool enabled;
        bool ticked;
    } cases[] = {{0, false, false}, {1, false, true}, {2, true, true}, {3, true, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(drawpreset::IsEnabled(c.state), c.enabled) << c.state;
        EXPECT_EQ(drawpreset::IsTicked(c.state), c.ticked) << c.state;
    }
    EXPECT_THROW(drawpreset::IsEnabled(4), std::invalid_argument);
    EXPECT_THROW(drawpreset::IsTicked(-1), std::invalid_argument);
}

// Other tests here build on this starting point, among them the one for the view stage message,
// which needs nMode to be 2 before it sends anything.
TEST_F(ShellTest, StartUpShowsTheDrawItemPageWithPresetZero)
{
    Start();
    EXPECT_TRUE(m_frame->IsWindowVisible());
    EXPECT_EQ(m_frame->GetListPane().GetPage(), CPaneFlList::PAGE_DRAW_ITEMS);
    EXPECT_EQ(m_frame->GetListPane().GetCaption(), CString(u"描画項目"));
    ExpectBoxes(*m_frame, drawpreset::STAGE1);
    // "地層名" ticked and enabled, "非液状化層" enabled but not ticked.
    CPaneMesListDlg& page = m_frame->GetListPane().GetDrawItemPage();
    EXPECT_EQ(page.IsDlgButtonChecked(1178), UINT(BST_CHECKED));
    EXPECT_EQ(page.IsDlgButtonChecked(1179), UINT(BST_UNCHECKED));
    EXPECT_TRUE(page.GetDlgItem(1179)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(1184)->IsWindowEnabled());
    EXPECT_EQ(m_app->m_manageCore.m_Core.m_ShowInfo.nMode, 2);
    EXPECT_FALSE(m_app->IsFromArn());
    EXPECT_TRUE(m_app->GetProjectPath().IsEmpty());
    // The cast makes both sides CWnd pointers, so the comparison is between the same base object
    // whatever the view's own class is.
    EXPECT_EQ(m_app->m_manageCore.GetCurrentView(), static_cast<CWnd*>(m_frame->GetActiveView()));

    // The toolbar: save, a gap, about.
    QList<QAction*> actions = m_frame->GetToolBar().Bar()->actions();
    // This is an ASSERT because the lines below index the list, which must not happen with fewer
    // than three actions.
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("上書き保存"));
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), QStringLiteral("バージョン情報"));
}

// Stages count from 0 but presets are named from 1, so stage 1 goes with STAGE2 and stage 0 with
// STAGE1. Going there and back shows that the boxes are set anew on each switch and not only at
// start-up.
TEST_F(ShellTest, StageButtonsSwitchStageAndPreset)
{
    Start();
    Send(0x844C);
    EXPECT_EQ(m_app->m_manageCore.GetStage(), 1);
    EXPECT_EQ(Active()->m_drawMode, int(drawpreset::STAGE2));
    ExpectBoxes(*m_frame, drawpreset::STAGE2);
    Send(0x83E8);
    EXPECT_EQ(m_app->m_manageCore.GetStage(), 0);
    ExpectBoxes(*m_frame, drawpreset::STAGE1);
}

TEST_F(ShellTest, ValueInputOfAnRlCaseOpensTheRlInputAndCancelUnlocks)
{
    Start();
    // The kind has to be set before the message is sent, since it decides which slot the dialog
    // lands in: with 2 the RL slot is filled and the FL slot stays empty.
    Active()->m_prmSection.flValueKind = 2;
    Send(0x8458);
    EXPECT_NE(m_app->m_manageStage.GetSlot(CManageStage::SLOT_GENERAL_SOIL_RL), nullptr);
    EXPECT_EQ(m_app->m_manageStage.GetSlot(CManageStage::SLOT_FL_VALUE), nullptr);
    EXPECT_EQ(Active()->m_drawMode, int(drawpreset::RL_VALUE));
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
    EXPECT_FALSE(m_frame->GetFlowPane().IsWindowEnabled());

    // The close message carries the button as its first parameter, here 2, the value of IDCANCEL.
    // It drops the lock count from 1 to 0, and only at 0 is the flow pane enabled again.
    Send(0x81D1, 2);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    EXPECT_TRUE(m_frame->GetFlowPane().IsWindowEnabled());
    // Closing leaves the STAGE2 preset, although the program came up with STAGE1.
    EXPECT_EQ(Active()->m_drawMode, int(drawpreset::STAGE2));
    EXPECT_FALSE(m_app->GetDocument()->IsModified());
}

TEST_F(ShellTest, CancelOnTheFlBoundaryUnlocksWithoutModifying)
{
    Start();
    Send(0x8456);
    EXPECT_EQ(Active()->m_drawMode, int(drawpreset::FL_AREA));
    ExpectBoxes(*m_frame, drawpreset::FL_AREA);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
    Send(0x81CD, 2);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    EXPECT_EQ(Active()->m_drawMode, int(drawpreset::STAGE2));
    EXPECT_FALSE(m_app->GetDocument()->IsModified());
}

// Each newly opened dialog adds one to the count and each close takes one away. Here it runs 1, 2,
// 2, 1, 0, and the flow pane stays disabled until the last step.
TEST_F(ShellTest, TheLockCountsDialogsOpenedFromOthers)
{
    Start();
    Send(0x845E); // the crack settings
    Send(0x81D6); // its crack-depth line
    Send(0x81D6); // pressed again: the open one is raised, no new lock
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 2);
    // The inner dialog closes first. The pane must stay locked after it, because the crack
    // settings that opened it are still up.
    Send(0x81D7, 2);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
    EXPECT_FALSE(m_frame->GetFlowPane().IsWindowEnabled());
    Send(0x81D5, 2);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
    EXPECT_TRUE(m_frame->GetFlowPane().IsWindowEnabled());
    // A stray close does not unlock below zero.
    Send(0x81D5, 2);
    // This opening makes the stray close visible: had the count gone to -1, it would now be 0 with
    // a dialog open, and the frame would be left unlocked.
    Send(0x8456);
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 1);
}

TEST_F(ShellTest, ClosingWhileACommandDialogIsOpenDoesNothing)
{
    Start();
    Send(0x83EA); // terrain editing
    EXPECT_EQ(Active()->m_drawMode, int(drawpreset::TERRAIN_EDIT));
    Send(WM_CLOSE);
    // The frame must still be the same object before it is used again; an ASSERT stops the test
    // here instead of going on with a pointer to a destroyed window.
    ASSERT_EQ(m_app->GetMainFrame(), m_frame);
    EXPECT_TRUE(m_frame->IsWindowVisible());
    // The close is refused before any save question, so no box appears.
    EXPECT_EQ(m_boxes.Count(), 0);
    Send(0x81B0, 2);
    EXPECT_EQ(Active()->m_drawMode, int(drawpreset::STAGE1));
    EXPECT_EQ(m_frame->GetCmdDlgOpen(), 0);
}

TEST_F(ShellTest, StratumRecognitionOfAHandedOverCaseOnlyTellsWhereToEdit)
{
    Start();
    // The flag alone selects this behaviour; no hand-over is run, so the project is otherwise an
    // ordinary new one.
    m_app->m_bFromArn = true;
    Send(0x83F1);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(), CString(u"地形の編集はTarvisco本体で行ってください。"));
    EXPECT_FALSE(m_app->GetDocument()->IsModified());
}

TEST_F(ShellTest, DrawItemSwitchSetsTheCaseAndIgnoresItemsBeyond)
{
    Start();
    // The item has to start switched on, or the first message would prove nothing by switching it
    // off.
    ASSERT_TRUE(Active()->m_show[5]);
    Send(0x8019, 5, 0);
    EXPECT_FALSE(Active()->m_show[5]);
    Send(0x8019, 5, 1);
    EXPECT_TRUE(Active()->m_show[5]);
    // The list holds 19 items, numbered 0 to 18, so 19 is the first one beyond. The unchanged size
    // shows that it is ignored and not appended.
    Send(0x8019, 19, 1); // no such item
    EXPECT_EQ(Active()->m_show.size(), size_t(19));
}

TEST_F(ShellTest, ProgressWindowStepsCancelsAndGoes)
{
    Start();
    // A step is answered with 1 to go on and 0 to stop. Without a window the answer is 1, so long
    // operations can report steps whether or not anyone shows them.
    EXPECT_EQ(Send(WM_APP_PROGRESS_STEP, 1), 1); // no window: go on
    const CString text(u"読み込み中");
    Send(WM_APP_PROGRESS_BEGIN, 4000, reinterpret_cast<LPARAM>(&text));
    CProgressDlg2* dlg = m_frame->GetProgressDlg();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetWindowText(), CString(u"進捗状況"));
    EXPECT_EQ(Send(WM_APP_PROGRESS_STEP, 2000), 1);
    // The bar runs to 1000 whatever the total: 2000 of 4000 steps gives 500.
    EXPECT_EQ(dlg->GetBarPos(), 500);
    // A second begin keeps the first scale.
    Send(WM_APP_PROGRESS_BEGIN, 10, 0);
    Send(WM_APP_PROGRESS_STEP, 1000);
    // With the first total of 4000, step 1000 gives 250. Had the second begin's total of 10 been
    // taken, the bar would stand at its limit of 1000.
    EXPECT_EQ(dlg->GetBarPos(), 250);
    // No backup while a long operation changes the project.
    EXPECT_FALSE(m_app->GetDocument()->Backup());

    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    // Cancel does not interrupt the operation; the operation learns of it from the 0 that its next
    // step returns.
    EXPECT_EQ(Send(WM_APP_PROGRESS_STEP, 3000), 0);
    Send(WM_APP_PROGRESS_END);
    EXPECT_EQ(m_frame->GetProgressDlg(), nullptr);
    // The cancel goes away with its window: after the end a step is answered with 1 again.
    EXPECT_EQ(Send(WM_APP_PROGRESS_STEP, 1), 1);
}

TEST(ProgressDlg2, ScaleMapsStepsOntoTheBar)
{
    // With a total of 0 the step is used as the bar position itself, so 7 stays 7 and 5000 is cut
    // to 1000. With a total the step is scaled, and a negative one gives 0.
    const struct
    {
        int total;
        int step;
        int bar;
    } cases[] = {{0, 7, 7}, {0, 5000, 1000}, {4000, 2000, 500}, {100, 100, 1000}, {100, 0, 0}, {100, -3, 0}};
    for (const auto& c : cases) {
        CProgressDlg2 dlg;
        ASSERT_TRUE(dlg.Create(CProgressDlg2::IDD, nullptr));
        dlg.SetScale(c.total);
        dlg.StepTo(c.step);
        EXPECT_EQ(dlg.GetBarPos(), c.bar) << c.total << " " << c.step;
        EXPECT_EQ(dlg.IsContinue(), 1);
        dlg.DestroyWindow();
    }
}

TEST_F(ShellTest, TheFramesBackupTimerFollowsTheSettingAndSkipsUnderAProgressWindow)
{
    // The setting must be in place before Start, which is when the timer is armed or left out.
    // KillTimer serves as the probe: it fails if no such timer exists.
    SystemConfig::SetBackUp(0);
    Start();
    EXPECT_FALSE(m_frame->KillTimer(CMainFrame::ID_BACKUP_TIMER));
    m_app.reset();

    SystemConfig::SetBackUp(1);
    Start();
    const QDir folder(m_dir.filePath(QStringLiteral("program/backup")));
    auto backups = [&] { return folder.entryList({QStringLiteral("*.Tvlqback")}, QDir::Files).size(); };
    Send(WM_APP_PROGRESS_BEGIN, 100);
    // The handler is called directly, so the test need not wait for the interval. The same call is
    // made under the progress window and after it, which leaves the window as the only difference
    // between 0 backups and 1.
    m_frame->OnTimer(CMainFrame::ID_BACKUP_TIMER);
    EXPECT_EQ(backups(), 0);
    Send(WM_APP_PROGRESS_END);
    m_frame->OnTimer(CMainFrame::ID_BACKUP_TIMER);
    EXPECT_EQ(backups(), 1);
    // Armed again after the tick.
    EXPECT_TRUE(m_frame->KillTimer(CMainFrame::ID_BACKUP_TIMER));
}

TEST_F(ShellTest, ClosingAModifiedProjectAsksFirst)
{
    Start();
    m_frame->SetDocModified();
    // The answer is queued before the close is sent, because the question is asked and answered
    // inside Send.
    m_boxes.QueueAnswer(IDCANCEL);
    Send(WM_CLOSE);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(), CString(u"内容が変更されています。保存しますか？"));
    EXPECT_TRUE(m_frame->IsWindowVisible());

    m_boxes.QueueAnswer(IDNO);
    Send(WM_CLOSE);
    EXPECT_EQ(m_boxes.Count(), 2);
    EXPECT_FALSE(m_frame->IsWindowVisible());
}

TEST_F(ShellTest, ALaterNewProjectStartsFromAnInitialisedCore)
{
    Start();
    // The reference is used again after OnFileNew, so this also relies on the core being reset in
    // place and not replaced by a new object.
    CCore& core = m_app->m_manageCore.m_Core;
    // An analysis point and a changed stage leave traces in two different parts of the core, and
    // both must be gone after the new project.
    core.m_CoreLiquid.m_PrmAnalyzeArray.AddNew(core.GetType());
    m_app->m_manageCore.SetStage(1);
    m_app->OnFileNew();
    EXPECT_EQ(core.m_CoreLiquid.m_PrmAnalyzeArray.GetSize(), 0);
    EXPECT_EQ(m_app->m_manageCore.GetStage(), 0);
    EXPECT_FALSE(m_app->GetDocument()->IsModified());
}

TEST_F(ShellTest, TheViewStageMessageTakesTheHazardMapOnlyWhereItIsUsed)
{
    Start();
    tagSHOWINFO& show = m_app->m_manageCore.m_Core.m_ShowInfo;
    CPrmJobsite& site = m_app->m_manageCore.m_Core.m_CoreCommon.m_PrmJobsite;
    ASSERT_EQ(show.nMode, 2);
    // This field decides whether the project has a hazard map: at 0 a request for mode 3 leaves
    // the mode at 2, at 1 it is accepted.
    site.m_nSpare1 = 0;
    m_frame->SendMessage(0x801C, 3);
    EXPECT_EQ(show.nMode, 2) << "no hazard map in this project";
    site.m_nSpare1 = 1;
    m_frame->SendMessage(0x801C, 3);
    EXPECT_EQ(show.nMode, 3);
    EXPECT_EQ(m_frame->GetListPane().GetPage(), CPaneFlList::PAGE_DRAW_ITEMS);
    m_frame->SendMessage(0x801C, 2);
    EXPECT_EQ(show.nMode, 2);
}

TEST_F(ShellTest, TheExitCommandEndsTheProgramsLoopAfterTheSaveQuestion)
{
    Start();
    m_frame->SetDocModified();
    m_boxes.QueueAnswer(IDCANCEL);
    auto exit = [this] { m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(CMainFrame::ID_APP_EXIT, 0), 0); };
    // After Cancel nothing ends the loop, so the answer comes from the helper's guard. The same
    // frame then goes through a second loop, where No ends it with 0.
    EXPECT_EQ(RunLoopDoing(*m_frame, exit), -1) << "cancelled: the program goes on";
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(), CString(u"内容が変更されています。保存しますか？"));
    EXPECT_TRUE(m_frame->IsWindowVisible());

    m_boxes.QueueAnswer(IDNO);
    EXPECT_EQ(RunLoopDoing(*m_frame, exit), 0);
    EXPECT_EQ(m_boxes.Count(), 2);
    EXPECT_FALSE(m_frame->IsWindowVisible());
}

TEST_F(ShellTest, ClosingTheMainWindowEndsTheProgramsLoop)
{
    Start();
    // Here the Qt window itself is closed, without the menu command. The project is unmodified, so
    // no question may come in between.
    EXPECT_EQ(RunLoopDoing(*m_frame, [this] { m_frame->MainWindow()->close(); }), 0);
    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_FALSE(m_frame->IsWindowVisible());
}

TEST_F(ShellTest, TheManualCommandWithoutTheManualSaysSo)
{
    Start();
    Send(WM_COMMAND, MAKEWPARAM(CLiquidApp::ID_HELP_MANUAL, 0));
    ASSERT_EQ(m_boxes.Count(), 1);
    // Only the beginning and end of the text are compared, since the folder between them belongs
    // to the test's temporary directory.
    const QString text = m_boxes.LastText().ToQString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("取り扱い説明書のファイルが見つかりません。\n"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("program/SystemData/manual.pdf"))) << text.toStdString();
    EXPECT_EQ(m_boxes.Entries()[0].caption, CString(u"Tarvisco液状化対策ツール  Version1"));
}

TEST_F(ShellTest, TheAboutBoxShowsItsTitleAndNoticeWhole)
{
    CAboutDlg about;
    ASSERT_TRUE(about.Create(CAboutDlg::IDD, nullptr));
    // The box is shown before its texts are checked for clipping, and the clipped ones are printed
    // when the check fails.
    about.ShowWindow(SW_SHOW);
    QWidget* box = CWidgetPeer::WidgetOf(&about);
    ASSERT_NE(box, nullptr);
    const QStringList clipped = testsupport::ClippedTexts(box);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
    EXPECT_EQ(about.GetDlgItem(CAboutDlg::IDC_TITLE)->GetWindowText(),
        GetAppTitleStr() + CString(u" Version") + GetAppVersionStr(2) + GetAppSubTitleStr());
    about.DestroyWindow();
}

// The pages in the side panes are part of the frame: Return or Escape
// typed while one of them has the focus must not close it and leave the
// pane empty for the rest of the session.
TEST_F(ShellTest, ReturnAndEscapeInAPaneLeaveItsPageInPlace)
{
    Start();
    CPaneArnFlowDlg& flow = m_frame->GetFlowPane().GetDlg();
    // The step page sits inside the flow page, so both an outer and a nested dialog are tried. By
    // default a dialog takes Escape as Cancel and Return as OK, and either would end it.
    CDialog* pages[]
        = {&flow, &flow.GetStepDlg(0), &m_frame->GetListPane().GetDrawItemPage(), &m_frame->GetInfoPane().GetDlg()};
    for (CDialog* page : pages) {
        SCOPED_TRACE(page->GetTemplateId());
        // A page that was hidden from the start would make the checks after the keys meaningless.
        ASSERT_TRUE(page->IsWindowVisible());
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            testsupport::WindowDriver(*page).Key(0, key);
            EXPECT_TRUE(page->IsWindowVisible()) << key;
        }
    }
}
