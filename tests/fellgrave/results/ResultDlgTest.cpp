// The result dialogs as the user drives them offscreen: paging, motion
// buttons, the FL figure, printing with and without missing conditions,
// closing.
#include "ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/liquefaction/CmdLiquidResultDlg.h"
#include "dialogs/reference/RefLiquidResultFigureDlg.h"
#include "liquefaction/PrmLiquid.h"
#include "stage/SpreadHelpers.h"

#include <QWidget>

#include <functional>
#include <memory>

using resultfixture::ResultProject;
using Dlg = CCmdLiquidResultBaseDlg;

namespace {

// The dialogs work on their own copy of the points, page through it and tell the frame by
// messages, while the print switches are written straight to the core. Each test therefore builds
// the project first, creates the dialog on it, drives the buttons and compares grids, messages and
// switches. Modal dialogs are answered by the fixture, which records their ids in modalIds, and
// closing is finished only once the posted messages have been dispatched.
class ResultDlgTest : public ResultProject
{
protected:
    bool Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }
};

} // namespace

TEST_F(ResultDlgTest, RoadDialogPagesAndClosesWithoutChangingTheProject)
{
    Start(0, {2, 3});
    // The two points differ in length on purpose: after paging from six rows to four, leftover
    // rows would be visible.
    AddPoint(CString(u"B-1"), 6);
    AddPoint(CString(u"B-2"), 4);
    Points().SetSelAnalyze(0);
    CPrmAnalyzeArray before;
    // Taken before the dialog exists, as the reference for the comparison after closing.
    before.Copy(Points(), 0, true);

    CCmdLiquidResultRoadDlg dlg;
    dlg.SetManageCore(&core);
    // The judgement report is switched on by SetManageCore, before any window exists, and is off
    // again once the dialog has closed.
    EXPECT_EQ(core.m_Core.m_PrintInfo.bJudge, 1);
    ASSERT_TRUE(dlg.Create(CCmdLiquidResultRoadDlg::IDD, &frame));
    dlg.ShowWindow(SW_SHOW);
    EXPECT_EQ(frame.Count(0x800E), 1);
    // 0 and 1 stand for the single motions and 2 for both together. A single motion is shown in
    // OneGrid, both in AllGrid.
    EXPECT_EQ(dlg.GetQuakeCheck(), 2) << "both motions chosen: both shown";
    EXPECT_TRUE(dlg.AllGrid().IsWindowVisible());
    EXPECT_FALSE(dlg.OneGrid().IsWindowVisible());
    // SprGetText takes the column before the row; the first column reads 1.300 in row 1, 4.300 in
    // row 4 and so on.
    EXPECT_EQ(SprGetText(&dlg.AllGrid(), 1, 1), CString(u"1.300"));
    EXPECT_FALSE(Enabled(dlg, Dlg::IDC_PREV));
    EXPECT_TRUE(Enabled(dlg, Dlg::IDC_NEXT));

    testsupport::WindowDriver driver(dlg);
    // The button's offset from IDC_QUAKE1 is the value GetQuakeCheck gives afterwards, here 1.
    driver.Click(Dlg::IDC_QUAKE1 + 1);
    EXPECT_TRUE(dlg.OneGrid().IsWindowVisible());
    EXPECT_NE(SprGetText(&dlg.OneGrid(), 20, 1), CString());

    driver.Click(Dlg::IDC_NEXT);
    ASSERT_EQ(frame.Count(0x8007), 1);
    // The frame is sent the index of the point now shown, and the project's selection has moved
    // along with it.
    EXPECT_EQ(frame.messages.back().wParam, 1u);
    EXPECT_EQ(Points().GetSelIndex(), 1);
    EXPECT_TRUE(Enabled(dlg, Dlg::IDC_PREV));
    EXPECT_FALSE(Enabled(dlg, Dlg::IDC_NEXT));
    EXPECT_EQ(dlg.GetQuakeCheck(), 1) << "the motion survives the page change";
    EXPECT_EQ(SprGetText(&dlg.OneGrid(), 1, 4), CString(u"4.300"));
    EXPECT_EQ(SprGetText(&dlg.OneGrid(), 1, 5), CString()) << "rows of the longer point are cleared";

    // A pick on the map reaches the dialog through RefreshResult.
    Points().SetSelAnalyze(0);
    // Moving the project's selection alone does not reach the dialog's working copy; RefreshResult
    // carries it over, and row 5 of the longer point is filled again.
    dlg.RefreshResult();
    EXPECT_EQ(dlg.WorkingCopy().GetSelIndex(), 0);
    EXPECT_EQ(SprGetText(&dlg.OneGrid(), 1, 5), CString(u"5.300"));

    driver.Click(IDOK);
    // The close message is posted, not sent, so it reaches the frame only when the queue is run.
    DispatchPostedMessages();
    ASSERT_EQ(frame.Count(Dlg::WM_CLOSE_DLG), 1);
    for (const auto& m : frame.messages)
        if (m.id == Dlg::WM_CLOSE_DLG) {
            EXPECT_EQ(m.wParam, 2u);
        }
    EXPECT_EQ(core.m_Core.m_PrintInfo.bJudge, 0);
    EXPECT_TRUE(Points().IsSame(before, true)) << "closing leaves the project as it was";
}

TEST_F(ResultDlgTest, PrintStopsOnMissingConditionsUnlessAllBoringsAreTicked)
{
    // Only kind 0 is chosen, so the fourth motion button is disabled and the second row of the PL
    // grid hidden.
    Start(5, {0});
    AddPoint(CString(u"B-1"), 3);
    // The preview composes the report from the shipped forms.
    core.m_Core.m_strPrnFolder = CString(VELKO_TEST_DATA_DIR "/../../resources/PrnFiles");
    // Has to be in place before the first print click, so that the modal preview is answered at
    // once and does not wait for a user.
    AnswerModal(IDOK);
    CCmdLiquidResultRoadH24Dlg dlg;
    dlg.SetManageCore(&core);
    ASSERT_TRUE(dlg.Create(CCmdLiquidResultRoadH24Dlg::IDD, &frame));
    EXPECT_EQ(dlg.GetQuakeCheck(), 0);
    EXPECT_FALSE(Enabled(dlg, Dlg::IDC_QUAKE1 + 3));
    EXPECT_TRUE(dlg.PLGrid().IsRowHidden(2));

    testsupport::WindowDriver driver(dlg);
    driver.Click(Dlg::IDC_PRINT);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(modalIds, std::vector<UINT> {5038}) << "the preview runs";
    DispatchPostedMessages();

    modalIds.clear();
    // The error is put into the working copy, not the project, because that is what the check
    // before printing looks at.
    CPrmLiquid* level1 = dlg.WorkingCopy().GetSelAnalyze()->pLiquid(0);
    ASSERT_GT(level1->GetSize(), 0);
    level1->GetAt(0)->state = LIQ_STATE_INPUT_ERROR;
    driver.Click(Dlg::IDC_LIST_PRINT);
    EXPECT_EQ(
        boxes.LastText(), CString(u"条件不足の箇所があります。\n[土質条件]や[地盤種別]に戻って値を設定してください。"));
    EXPECT_TRUE(modalIds.empty()) << "no preview after the message";
    // A refused list print must not leave its switch on, or a later print would include the list.
    EXPECT_EQ(core.m_Core.m_PrintInfo.bJudgeList, 0);

    boxes.Clear();
    // The error state set above is still there. With all borings ticked the dialog skips its own
    // check and opens the batch print, 8083, in place of the preview.
    driver.Tick(Dlg::IDC_ALL_BORINGS);
    driver.Click(Dlg::IDC_PRINT);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(modalIds, std::vector<UINT> {8083}) << "the batch print without a check";
    // Closing and dispatching happen while the dialog object still exists, so no posted message is
    // left for the next test.
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    DispatchPostedMessages();
}

TEST_F(ResultDlgTest, WaterClearsTheListPrintSwitchOnlyAfterTheCheck)
{
    // The switch starts at 1 and the check fails for both. Type 0 has cleared it before checking
    // and ends at 0; type 2 would clear it only after a check that passes, so it keeps 1.
    for (int type : {0, 2}) {
        SCOPED_TRACE(type);
        Start(type, type == 0 ? std::initializer_list<int> {2} : std::initializer_list<int> {0});
        // The loop reuses one fixture, so points of the round before are removed and B-1 is the
        // selected one.
        Points().RemoveAll();
        AddPoint(CString(u"B-1"), 3);
        AnswerModal(IDOK);
        auto dlg = type == 0 ? std::unique_ptr<Dlg>(std::make_unique<CCmdLiquidResultRoadDlg>())
                             : std::unique_ptr<Dlg>(std::make_unique<CCmdLiquidResultWaterDlg>());
        dlg->SetManageCore(&core);
        ASSERT_TRUE(dlg->Create(dlg->Variant().idd, &frame));
        // The slot is taken from the dialog's variant because the first motion is not the same
        // slot for every standard; a fixed index could mark a result the dialog does not check.
        dlg->WorkingCopy().GetSelAnalyze()->pLiquid(dlg->Variant().quakeSlots[0])->GetAt(0)->state
            = LIQ_STATE_INPUT_ERROR;
        core.m_Core.m_PrintInfo.bJudgeList = 1;
        boxes.Clear();
        testsupport::WindowDriver(*dlg).Click(Dlg::IDC_PRINT);
        EXPECT_EQ(boxes.Count(), 1);
        EXPECT_EQ(core.m_Core.m_PrintInfo.bJudgeList, type == 2 ? 1 : 0);
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        DispatchPostedMessages();
    }
}

TEST_F(ResultDlgTest, MissingConditionsHelpNamesWhatThePointLacks)
{
    // Water supply: a point whose soil tests give FC but no D50.
    Start(2, {0});
    CPrmAnapack& p = AddPoint(CString(u"B-1"), 3);
    for (int i = 0; i < p.test().GetSize(); ++i)
        p.test().GetAt(i)->D50 = BLANK_DOUBLE;
    // The results have to be recomputed after the D50 values are blanked and before the dialog is
    // created, as its help describes the judgement of the point as it now stands.
    p.UpdatePlan(true);
    core.CalcLiquidAll(true, false);
    CCmdLiquidResultWaterDlg dlg;
    dlg.SetManageCore(&core);
    ASSERT_TRUE(dlg.Create(CCmdLiquidResultWaterDlg::IDD, &frame));
    AnswerModal(IDOK);
    modalIds.clear();
    boxes.Clear();
    testsupport::WindowDriver(dlg).Click(Dlg::IDC_HELP);
    // The text names the selected point and only D50, since FC is present.
    EXPECT_EQ(boxes.LastText(),
        CString(u"地点「B-1」の液状化の判定に必要な値が入力されていません。\n不足している入力: 平均粒径 D50\n"
                u"[試験データ]で入力してください。"));
    EXPECT_TRUE(modalIds.empty()) << "not the list of every input the judgement may need";
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    DispatchPostedMessages();
}

TEST_F(ResultDlgTest, BuildingDialogReadsTheCsbSwitchOfEachPoint)
{
    Start(3, {0, 1});
    // bUseCsb() returns a reference, so this sets the switch on B-1 alone and B-2 keeps its
    // default.
    AddPoint(CString(u"B-1"), 4).SoilInspect().bUseCsb() = 1;
    AddPoint(CString(u"B-2"), 4);
    Points().SetSelAnalyze(0);
    CCmdLiquidResultArchDlg dlg;
    dlg.SetManageCore(&core);
    ASSERT_TRUE(dlg.Create(CCmdLiquidResultArchDlg::IDD, &frame));
    EXPECT_TRUE(dlg.GetCsb());
    EXPECT_EQ(dlg.GetQuakeCheck(), 2);
    testsupport::WindowDriver driver(dlg);
    driver.Click(Dlg::IDC_QUAKE1);
    // Column 14 is shown only for a point with the switch on, and the heading of column 13 changes
    // with it. Both have to be redone on every page change, as the step to B-2 shows.
    EXPECT_FALSE(dlg.OneGrid().IsColHidden(14));
    EXPECT_EQ(SprGetText(&dlg.OneGrid(), 13, SS_HEADER), CString(u"換算\nN値\nN1"));
    driver.Click(Dlg::IDC_NEXT);
    EXPECT_FALSE(dlg.GetCsb());
    EXPECT_TRUE(dlg.OneGrid().IsColHidden(14));
    EXPECT_EQ(SprGetText(&dlg.OneGrid(), 13, SS_HEADER), CString(u"換算N値\nN1"));
    EXPECT_EQ(dlg.AllGrid().GetMaxCols(), 17);
    driver.Click(IDOK);
}

TEST_F(ResultDlgTest, EveryStandardsFLButtonOpensTheFigureOfThePointShown)
{
    // Factories rather than finished dialogs, so that each one is created, used and destroyed
    // within its own round.
    const std::function<std::unique_ptr<Dlg>()> dialogs[] = {
        [] { return std::make_unique<CCmdLiquidResultRoadDlg>(); },
        [] { return std::make_unique<CCmdLiquidResultSewerDlg>(); },
        [] { return std::make_unique<CCmdLiquidResultWaterDlg>(); },
        [] { return std::make_unique<CCmdLiquidResultArchDlg>(); },
        [] { return std::make_unique<CCmdLiquidResultRoadH24Dlg>(); },
        [] { return std::make_unique<CCmdLiquidResultRiverDlg>(); },
        [] { return std::make_unique<CCmdLiquidResultSewerH26Dlg>(); },
        [] { return std::make_unique<CCmdLiquidResultRoadH29Dlg>(); },
        [] { return std::make_unique<CCmdLiquidResultArch2019Dlg>(); },
    };
    CString shown;
    // Runs inside the modal figure: it reads the point's name while the window exists, then closes
    // it. The name is captured by reference and so must be declared outside the loop.
    AnswerModal(IDCANCEL, [&shown](CDialog& d) {
        d.GetDlgItemText(CRefLiquidResultFigureDlg::IDC_NAME, shown);
        testsupport::WindowDriver(d).Click(IDCANCEL);
    });
    for (const auto& make : dialogs) {
        // The dialog is made before the project because its variant tells which standard to start.
        std::unique_ptr<Dlg> dlg = make();
        const int type = dlg->Variant().type;
        SCOPED_TRACE(type);
        Start(type, {0});
        AddPoint(CString(u"B-1"), 3);
        AddPoint(CString(u"B-2"), 3);
        Points().SetSelAnalyze(0);
        dlg->SetManageCore(&core);
        ASSERT_TRUE(dlg->Create(dlg->Variant().idd, &frame));
        // A Qt widget counts as visible only when its parents are shown, so the visibility check
        // below needs this call.
        dlg->ShowWindow(SW_SHOW);
        testsupport::WindowDriver w(*dlg);
        QWidget* button = w.Control(Dlg::IDC_FL_FIGURE);
        EXPECT_TRUE(button->isVisible());
        // No other visible button covers it.
        for (int other : {Dlg::IDC_PL_TABLE, Dlg::IDC_AVE_FL, Dlg::IDC_HELP})
            EXPECT_FALSE(button->geometry().intersects(w.Control(other)->geometry())) << other;
        // Paging first makes the figure's name meaningful: B-1 would mean that it ignored the
        // point on display.
        w.Click(Dlg::IDC_NEXT);
        // Emptied so that the name left from the previous standard cannot satisfy the check.
        shown.Empty();
        w.Click(Dlg::IDC_FL_FIGURE);
        EXPECT_EQ(modalIds, std::vector<UINT> {CRefLiquidResultFigureDlg::IDD});
        EXPECT_EQ(shown, CString(u"B-2"));
        modalIds.clear();
        w.Click(IDOK);
        DispatchPostedMessages();
        // The project is reset only after the close has been dispatched, ready for the next
        // standard's Start.
        core.m_Core.Init();
    }
}
