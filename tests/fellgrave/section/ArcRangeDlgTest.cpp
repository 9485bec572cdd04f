// The slip-circle range dialog with its pages, the centre-polygon editor and
// the line editor, opened, fed with clicks and closed through the stage
// controller the way the main frame does it.
#include "../../dunmarrow/map/MainWindowRecorder.h"
#include "../../dunmarrow/model/SmallCase.h"
#include "common/WindowDriver.h"
#include "dialogs/section/CmdArcAreaPolygonDlg.h"
#include "dialogs/section/CmdArcDlg.h"
#include "dialogs/section/CmdArcPasslineDlg.h"
#include "dialogs/section/CmdArcTypeDlg.h"
#include "framework/Clipboard.h"
#include "framework/MessageBox.h"
#include "framework/ui/controls/ColorDialog.h"
#include "framework/ui/controls/TabCtrl.h"
#include "model/AppMessage.h"
#include "model/ManageCore.h"
#include "model/settings/SystemEditConfig.h"
#include "stage/ManageStage.h"
#include "stage/SpreadHelpers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

using Slot = CManageStage::Slot;

namespace {

// A main window that answers the editors' open and close messages as the
// program's frame does, and records every message.
class ArcFrame : public MainWindowRecorder
{
public:
    // Keeps a reference to the stage, so the stage has to outlive the frame.
    explicit ArcFrame(CManageStage& stage)
        : m_stage(stage)
    {
    }
    // Searches from the newest message back. If none has the id, the result is all zeros, so an
    // expected wParam of 1 or 2 also proves that the message was sent.
    Message Last(UINT id) const
    {
        for (auto it = messages.rbegin(); it != messages.rend(); ++it)
            if (it->id == id)
                return *it;
        return {0, 0, 0, QString()};
    }

protected:
    // The base class is called first so that a message is recorded before the stage acts on it and
    // perhaps causes further ones. Its result is dropped; the sender gets the stage's answer, or 0
    // for messages not handled here.
    LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override
    {
        MainWindowRecorder::WindowProc(message, w, l);
        CManageStage& s = m_stage;
        switch (message) {
        // The close messages carry how the dialog ended in wParam (1 for an accepted change, 2 for
        // a cancel) and the number of the range set in lParam. The open messages carry the set
        // number in wParam. The range dialog has just its close here, because the tests open it by
        // calling the stage directly.
        case 0x81C5:
            return s.CmdMeasureArcClose(UINT(w), int(l));
        case 0x81C6:
            return s.CmdMeasureArcPasslineOpen(this, int(w));
        case 0x81C7:
            return s.CmdMeasureArcPasslineClose(UINT(w), int(l));
        case 0x81C8:
            return s.CmdMeasureArcPasslineNotOpen(this, int(w));
        case 0x81C9:
            return s.CmdMeasureArcPasslineNotClose(UINT(w), int(l));
        case 0x81CA:
            return s.CmdMeasureArcAreaPolygonOpen(this, int(w));
        case 0x81CB:
            return s.CmdMeasureArcAreaPolygonClose(UINT(w), int(l));
        default:
            return 0;
        }
    }

private:
    CManageStage& m_stage;
};

// Holds a project with one active case, the stage that owns the dialog slots and the frame that
// routes their messages. A test prepares the case's ranges first and then opens the dialog, which
// reads them at opening and keeps what Cancel needs to restore them.
class ArcRangeDlgTest : public ::testing::Test
{
protected:
    ArcRangeDlgTest()
    {
        // The order matters: Case() dereferences the stage's active case, so a case must exist, be
        // active and be reachable through the stage before smallcase::Build can fill it.
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        if (cases.GetSize() == 0)
            cases.AddNew();
        cases.SetActiveID(0);
        stage.SetManageCore(&core);
        smallcase::Build(Case());
        // The mouse input mode is static and outlives a test, so it is set to a known 0 for the
        // checks that the dialogs raise it to 1 and put it back.
        SystemEditConfig::SetMouseInput(0);
    }
    ~ArcRangeDlgTest() override
    {
        // Runs before the members are destroyed, so messages still waiting are delivered while the
        // frame and the stage exist. The modal runner captures this fixture and must be replaced
        // by then.
        CDialog::SetRunner(m_runner);
        DispatchPostedMessages();
    }
    CCase& Case() { return *stage.GetActiveCase(); }
    // The ranges of one side, 0 for left and 1 for right, in the first set. The second set is
    // reached through m_prmArc[1].
    CArcPack& Pack(int side) { return *Case().m_prmArc[0].GetAreaSet(side); }
    // Opens the dialog on the first set. The check on the result is an EXPECT because a gtest
    // ASSERT cannot be used in a function that returns a value; callers assert on the pointer,
    // which is null if the slot is empty or holds another type.
    CCmdArcDlg* Open()
    {
        EXPECT_EQ(stage.CmdMeasureArcOpen(&frame, 0), 0);
        return dynamic_cast<CCmdArcDlg*>(stage.GetSlot(Slot::SLOT_ARC));
    }
    template <class T> T* Dialog(Slot slot) { return dynamic_cast<T*>(stage.GetSlot(slot)); }
    // Opening and closing of dialogs goes through posted messages, so they are dispatched here and
    // their effect can be checked right after the click. After OK or Cancel the dialog has left
    // its slot, so its pointer should not be used again.
    void Click(CWnd& dlg, int id)
    {
        testsupport::WindowDriver(dlg).Click(id);
        DispatchPostedMessages();
    }
    // A control that does not exist counts as not shown. Qt reports a widget as visible only if
    // its parents are visible too, so true also says that the dialog itself is on screen.
    bool Shown(CWnd& dlg, int id)
    {
        QWidget* w = testsupport::WindowDriver(dlg).Control(id);
        return w && w->isVisible();
    }
    // Has to be called before the click that runs a modal dialog, since the runner answers inside
    // that click. Call it once per test: the runner it replaces is kept in m_runner for the
    // destructor.
    void AnswerModal(int answer)
    {
        m_runner = CDialog::SetRunner([this, answer](CDialog& d) {
            modalIds.push_back(d.GetTemplateId());
            d.EndDialog(answer);
        });
    }

    // The declaration order is needed: the frame takes a reference to the stage and the stage a
    // pointer to the core, and members are destroyed in reverse, so the users go first.
    CManageCore core;
    CManageStage stage;
    ArcFrame frame {stage};
    CMessageBoxRecorder boxes;
    std::vector<UINT> modalIds;

private:
    CDialog::Runner m_runner;
};

} // namespace

TEST_F(ArcRangeDlgTest, ACaseStudiedOnTheRightOnlyOpensThereAndAnUneditedOkCancels)
{
    // With the left side off, the dialog cannot start on side 0 as it otherwise does; it has to
    // pick the right side and that side's own arc kind, 3.
    Pack(0).bUseSide = 0;
    Pack(1).bUseSide = 1;
    Pack(1).nChoiceKind = 3;
    CCmdArcDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // ClippedTexts lists the texts that do not fit their controls, so an empty list means that
    // nothing is cut off.
    EXPECT_EQ(testsupport::ClippedTexts(testsupport::WindowDriver(*dlg).Window()), QStringList());
    EXPECT_EQ(dlg->GetCurrentSide(), 1);
    EXPECT_EQ(dlg->GetCurrentKind(), 3);
    EXPECT_EQ(dlg->IsDlgButtonChecked(CCmdArcDlg::IDC_RIGHT), UINT(BST_CHECKED));
    EXPECT_FALSE(dlg->GetDlgItem(CCmdArcDlg::IDC_LEFT)->IsWindowEnabled()) << "the left side is not studied";
    EXPECT_EQ(static_cast<CTabCtrl*>(dlg->GetDlgItem(CCmdArcDlg::IDC_TAB))->GetCurSel(), 3);
    for (int kind = 0; kind < 5; ++kind)
        EXPECT_EQ(dlg->Page(kind)->IsWindowVisible(), kind == 3) << kind;
    EXPECT_FALSE(Shown(*dlg, CCmdArcDlg::IDC_COPY)) << "nothing was handed over";
    // Both marks last as long as the dialog: bEditing on the set and mouse input 1 are there while
    // it is open and gone after the close below.
    EXPECT_TRUE(Case().m_prmArc[0].bEditing);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 1);

    // Without a change OK closes with 2, the same answer as Cancel, so the frame's close handler
    // does not treat the set as modified.
    Click(*dlg, IDOK);
    EXPECT_EQ(frame.Last(0x81C5).wParam, 2u);
    EXPECT_EQ(frame.Last(0x81C5).lParam, 0);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_ARC), nullptr);
    EXPECT_FALSE(Case().m_prmArc[0].bEditing);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 0);
}

TEST_F(ArcRangeDlgTest, ClicksFillTheCentreRangeAndOkRecalculatesThatSet)
{
    // The results must exist before the dialog opens, or their loss after OK would prove nothing.
    Case().StartCalc(0);
    ASSERT_TRUE(Case().IsExistResult(0));
    CCmdArcDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // A click in the drawing goes to the active cell of the shown page. From the first cell, one
    // click fills X and Y of the first corner, and the next click fills the second corner without
    // the cell being moved by hand.
    dlg->Page(0)->FirstGrid().SetActiveCell(1, 1);
    stage.ReceiveClickPosition(12.64, 30.2, 0);
    stage.ReceiveClickPosition(20.4, 41.5, 0);
    const CArcSet& set = Pack(0).setRadius;
    // The centre range takes whole numbers: 12.64 becomes 13, 30.2 becomes 30, 20.4 becomes 20 and
    // 41.5 becomes 42. The values are in the set before OK, so Cancel has to undo them.
    EXPECT_DOUBLE_EQ(set.dCenterX1, 13);
    EXPECT_DOUBLE_EQ(set.dCenterY1, 30);
    EXPECT_DOUBLE_EQ(set.dCenterX2, 20);
    EXPECT_DOUBLE_EQ(set.dCenterY2, 42);
    EXPECT_GE(frame.Count(WM_APP_REDRAW), 3);

    Click(*dlg, IDOK);
    EXPECT_EQ(frame.Last(0x81C5).wParam, 1u);
    EXPECT_TRUE(Case().m_prmArc[0].IsModify());
    EXPECT_FALSE(Case().IsExistResult(0)) << "the set's results go";
    EXPECT_DOUBLE_EQ(Pack(0).setRadius.dCenterX1, 13);
}

TEST_F(ArcRangeDlgTest, TurningTheShownSideOffMovesToTheOtherOrShowsTheNote)
{
    Pack(1).bUseSide = 1;
    Pack(1).nChoiceKind = 2;
    CCmdArcDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetCurrentSide(), 0);
    // The first column of the sides grid switches the left side and the second the right. Turning
    // off the side on show moves the dialog to the other one, with the arc kind stored there.
    dlg->SidesGrid().UserPress(1, 1);
    EXPECT_EQ(Pack(0).bUseSide, 0);
    EXPECT_EQ(dlg->GetCurrentSide(), 1);
    EXPECT_EQ(dlg->GetCurrentKind(), 2);
    EXPECT_TRUE(dlg->Page(2)->IsWindowVisible());

    // Now no side is left to move to. The current side stays 1, but the note takes the place of
    // the tabs, the strata control and the page.
    dlg->SidesGrid().UserPress(2, 1);
    EXPECT_EQ(dlg->GetCurrentSide(), 1);
    EXPECT_TRUE(Shown(*dlg, CCmdArcDlg::IDC_NOTE));
    EXPECT_FALSE(Shown(*dlg, CCmdArcDlg::IDC_TAB));
    EXPECT_FALSE(Shown(*dlg, CCmdArcDlg::IDC_STRATA));
    EXPECT_FALSE(dlg->Page(2)->IsWindowVisible());
    stage.ReceiveClickPosition(5, 5, 0);
    // BLANK_DOUBLE marks a value never entered, so the field still holding it shows that the click
    // was dropped.
    EXPECT_EQ(Pack(1).setPass1.dCenterX1, BLANK_DOUBLE) << "a side not studied takes no click";

    // Cancel puts everything back.
    Click(*dlg, IDCANCEL);
    EXPECT_EQ(frame.Last(0x81C5).wParam, 2u);
    EXPECT_EQ(Pack(0).bUseSide, 1);
    EXPECT_EQ(Pack(1).bUseSide, 1);
}

TEST_F(ArcRangeDlgTest, CancelAfterAConfirmedPassLineEditRestoresTheRanges)
{
    Case().StartCalc(0);
    CCmdArcDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetDlgItem(CCmdArcDlg::IDC_PASS_COUNT)->GetWindowText(), CString(u" なし"));
    // Opening the range dialog has set the mode to 1. It is put to 0 here so that the two later
    // checks can tell the cases apart: the line editor raises it to 1 and then returns it to what
    // it found, not to a fixed value.
    SystemEditConfig::SetMouseInput(0);
    Click(*dlg, CCmdArcDlg::IDC_PASS);
    EXPECT_EQ(frame.Last(0x81C6).wParam, 0u);
    auto* lines = Dialog<CCmdArcPasslineDlg>(Slot::SLOT_ARC_PASSLINE);
    ASSERT_NE(lines, nullptr);
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 1);
    EXPECT_EQ(lines->GetWindowText(), CString(u"通過線"));
    EXPECT_EQ(testsupport::ClippedTexts(testsupport::WindowDriver(*lines).Window()), QStringList());
    EXPECT_FALSE(lines->GetDlgItem(CCmdArcPasslineDlg::IDC_DELETE)->IsWindowEnabled());

    Click(*lines, CCmdArcPasslineDlg::IDC_ADD);
    stage.ReceiveClickPosition(12.34567, -3.21049, 0);
    stage.ReceiveClickPosition(20, -2, 0);
    CArcNotLine& set = Pack(0).linePass;
    ASSERT_EQ(set.GetLineSize(), 1);
    ASSERT_EQ(set.aryLine.GetAt(0)->GetSize(), 2);
    EXPECT_DOUBLE_EQ(set.aryLine.GetAt(0)->GetPoint(0).x, 12.346);
    EXPECT_EQ(lines->LineList().GetCurSel(), 0);
    CDPointM before, after;
    lines->GetNeighborPoints(before, after);
    EXPECT_DOUBLE_EQ(before.x, 20) << "the band runs from the last vertex";

    // The editor has its own OK: it drops the set's results at once, while the range dialog is
    // still open behind it, and the count there is refreshed to one line.
    Click(*lines, IDOK);
    EXPECT_EQ(frame.Last(0x81C7).wParam, 1u);
    EXPECT_FALSE(Case().IsExistResult(0));
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_ARC_PASSLINE), nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    EXPECT_EQ(dlg->GetDlgItem(CCmdArcDlg::IDC_PASS_COUNT)->GetWindowText(), CString(u" 1本"));
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 0) << "the state from before the editor";
    // The selected line and the marked point belong to the open editor and are reset in the set
    // when it closes.
    EXPECT_EQ(set.nSelectLine, -1);
    EXPECT_EQ(set.pMarkPoint, nullptr);

    // The range dialog restores from the state at its own opening, so its Cancel also takes back
    // the line that the inner editor had already confirmed.
    Click(*dlg, IDCANCEL);
    EXPECT_EQ(frame.Last(0x81C5).wParam, 2u);
    EXPECT_EQ(Pack(0).linePass.GetLineSize(), 0);
}

TEST_F(ArcRangeDlgTest, TheNotPassLineEditorAsksBeforeDeletingAndLetsGoWhenDeleted)
{
    // The lines start at x = 0, 1 and 2, so the remaining ones can be told apart. After the middle
    // one is deleted, index 1 holds the line with x = 2.
    for (int i = 0; i < 3; ++i) {
        CDPolyM* line = Pack(0).lineNotPass.aryLine.AddNew();
        line->AddNew(i, 0, 0);
    }
    Pack(0).lineNotPass.nCondition = 1;
    CCmdArcDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    Click(*dlg, CCmdArcDlg::IDC_NOTPASS);
    auto* lines = Dialog<CCmdArcPasslineDlg>(Slot::SLOT_ARC_PASSLINE_NOT);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->GetWindowText(), CString(u"不通過線"));
    EXPECT_FALSE(Shown(*lines, CCmdArcPasslineDlg::IDC_ALL_PASS));
    EXPECT_TRUE(Shown(*lines, CCmdArcPasslineDlg::IDC_NONE_NOTE));
    EXPECT_EQ(lines->LineList().GetCount(), 3);
    EXPECT_EQ(lines->LineList().GetCurSel(), 2) << "line 3 is shown";

    lines->LineList().SetCurSel(1);
    lines->SendMessage(WM_COMMAND, MAKEWPARAM(CCmdArcPasslineDlg::IDC_LINES, CBN_SELCHANGE), 0);
    // The answer is queued before the click because the question is asked inside it. Cancel keeps
    // all three lines; the OK queued afterwards brings them down to two.
    boxes.QueueAnswer(IDCANCEL);
    Click(*lines, CCmdArcPasslineDlg::IDC_DELETE);
    EXPECT_EQ(boxes.LastText(), CString(u"この不通過線を削除していいですか？"));
    EXPECT_EQ(boxes.Entries().back().caption, CString(u"不通過線の削除"));
    EXPECT_EQ(Pack(0).lineNotPass.GetLineSize(), 3);
    boxes.QueueAnswer(IDOK);
    Click(*lines, CCmdArcPasslineDlg::IDC_DELETE);
    EXPECT_EQ(Pack(0).lineNotPass.GetLineSize(), 2);
    EXPECT_EQ(lines->LineList().GetCurSel(), 1) << "line 2 again";
    EXPECT_DOUBLE_EQ(lines->PointsGrid().DisplayText(1, 1).ToQString().toDouble(), 2);

    // The colour cell opens the colour chooser.
    CColorDialog::Handler previous = CColorDialog::SetHandler([](CColorDialog& d) {
        // Takes the place of the user in the colour chooser: a colour is picked and IDOK returned,
        // as if it had been confirmed.
        d.m_cc.rgbResult = RGB(1, 2, 3);
        return intptr_t(IDOK);
    });
    lines->ColorGrid().UserClick(1, 1);
    // Put back before the checks because the handler is static, and a failing ASSERT further down
    // would leave the test with it still installed.
    CColorDialog::SetHandler(previous);
    EXPECT_EQ(Pack(0).lineNotPass.color, RGB(1, 2, 3));
    EXPECT_EQ(SprGetBackColor(&lines->ColorGrid(), 1, 1), RGB(1, 2, 3));
    EXPECT_NE(Pack(0).lineNotPass.pMarkPoint, nullptr);
    // Column 2 of row 1 is the y of the first vertex, here in the line now at index 1. The edit
    // reaches the set at once.
    ASSERT_TRUE(lines->PointsGrid().UserEdit(2, 1, CString(u"-1")));
    EXPECT_DOUBLE_EQ(Pack(0).lineNotPass.aryLine.GetAt(1)->GetPoint(0).y, -1);
    EXPECT_EQ(Pack(0).lineNotPass.nCondition, 0) << "not-pass lines keep no all-pass rule";

    // Closed without OK or Cancel the editor leaves nothing behind in the set.
    stage.CmdMeasureArcPasslineNotClose(2, 0);
    EXPECT_EQ(Pack(0).lineNotPass.pMarkPoint, nullptr);
    EXPECT_EQ(Pack(0).lineNotPass.nSelectLine, -1);
}

TEST_F(ArcRangeDlgTest, ThePolygonEditorTakesClicksRowByRow)
{
    CCmdArcDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    CCmdArcTypeDlg* page = dlg->Page(0);
    EXPECT_FALSE(page->GetDlgItem(CCmdArcTypeDlg::IDC_POLYGON)->IsWindowEnabled());
    // Ticking the box writes bRestrict into the set and frees the polygon button, which was
    // disabled up to here.
    testsupport::WindowDriver(*page).Tick(CCmdArcTypeDlg::IDC_POLYGON_CHECK);
    EXPECT_EQ(Pack(0).setRadius.bRestrict, 1);
    Click(*page, CCmdArcTypeDlg::IDC_POLYGON);
    auto* polygon = Dialog<CCmdArcAreaPolygonDlg>(Slot::SLOT_ARC_AREA_POLYGON);
    ASSERT_NE(polygon, nullptr);
    EXPECT_FALSE(dlg->IsWindowVisible());
    // The editor works on the set's own polygon and not on a copy, so a click changes the set
    // straight away and Cancel needs a saved state to return to.
    EXPECT_EQ(polygon->Polygon(), &Pack(0).setRadius.polyRestrict);

    stage.ReceiveClickPosition(12.34567, -3.21049, 0);
    CSpread7& grid = polygon->Grid();
    EXPECT_EQ(grid.DisplayText(1, 1), CString(u"12.346"));
    EXPECT_EQ(grid.DisplayText(2, 1), CString(u"-3.210"));
    // After a click the cell moves to the row below, so the next click adds a vertex instead of
    // overwriting the first.
    EXPECT_EQ(grid.GetActiveRow(), 2);
    EXPECT_FALSE(grid.UserMoveTo(1, 4)) << "two rows below the last vertex";
    EXPECT_TRUE(grid.UserMoveTo(1, 2));
    stage.ReceiveClickPosition(20, -3, 0);
    ASSERT_EQ(Pack(0).setRadius.polyRestrict.GetSize(), 2);

    Click(*polygon, IDOK);
    EXPECT_EQ(frame.Last(0x81CB).wParam, 1u);
    EXPECT_TRUE(dlg->IsWindowVisible());
    // The range dialog answers 1 here and not 2 as in the unedited case, since the set has changed
    // since it was opened.
    Click(*dlg, IDOK);
    EXPECT_EQ(frame.Last(0x81C5).wParam, 1u);
    EXPECT_EQ(Pack(0).setRadius.polyRestrict.GetSize(), 2);
}

TEST_F(ArcRangeDlgTest, TheHandedOverRangesAreOfferedAndTheHelpOpensItsPicture)
{
    // Ranges handed over with a side in use are what make the copy button appear; the first test
    // shows it hidden without them.
    CArcPack& handed = Case().m_prmArc[0].packArn;
    handed.bUseSide = 1;
    handed.nChoiceKind = 4;
    handed.setLine.dRangePitch = 0.5;
    CCmdArcDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(Shown(*dlg, CCmdArcDlg::IDC_COPY));
    // The first try is refused, and the kind must still be 0 after it. The second is accepted,
    // takes over kind 4 and turns the dialog to that page, where the pitch of 0.5 is shown with
    // four decimals.
    boxes.QueueAnswer(IDCANCEL);
    Click(*dlg, CCmdArcDlg::IDC_COPY);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Entries()[0].caption, CString(u"条件のコピー"));
    EXPECT_EQ(Pack(0).nChoiceKind, 0u);
    boxes.QueueAnswer(IDOK);
    Click(*dlg, CCmdArcDlg::IDC_COPY);
    EXPECT_EQ(Pack(0).nChoiceKind, 4u);
    EXPECT_EQ(Pack(0).bUseSide, 1);
    EXPECT_EQ(dlg->GetCurrentKind(), 4);
    EXPECT_TRUE(dlg->Page(4)->IsWindowVisible());
    EXPECT_EQ(dlg->Page(4)->SecondGrid().DisplayText(3, 1), CString(u"0.5000"));

    // The help dialog is modal and runs inside the click, so its answer has to be arranged
    // beforehand. The recorded template id tells which picture was opened.
    AnswerModal(IDCANCEL);
    Click(*dlg, CCmdArcDlg::IDC_HELP);
    EXPECT_EQ(modalIds, std::vector<UINT> {5196});
    // Cancel also undoes the copy that was confirmed, and the kind goes from 4 back to 0.
    Click(*dlg, IDCANCEL);
    EXPECT_EQ(Pack(0).nChoiceKind, 0u);
}

TEST_F(ArcRangeDlgTest, TheSecondSetIsEditedAndRecalculatedAlone)
{
    // Both sets need results of their own, so that the end can show one kept and the other
    // dropped.
    Case().StartCalc(0);
    Case().setAnteiSpBlock(nullptr, nullptr, nullptr);
    Case().StartCalc(1);
    ASSERT_TRUE(Case().IsExistResult(0) && Case().IsExistResult(1));
    // Open() is fixed to set 0, so the stage is called directly with set 1.
    EXPECT_EQ(stage.CmdMeasureArcOpen(&frame, 1), 0);
    auto* dlg = Dialog<CCmdArcDlg>(Slot::SLOT_ARC);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(SprIsLocked(&dlg->RangeGrid(), 2, 1));
    // The switch in column 1 unlocks the limits beside it. It has to be pressed first, as the cell
    // is locked until then; the 25 typed in column 3 becomes dEffectX2.
    dlg->RangeGrid().UserPress(1, 1);
    EXPECT_FALSE(SprIsLocked(&dlg->RangeGrid(), 2, 1));
    ASSERT_TRUE(dlg->RangeGrid().UserEdit(3, 1, CString(u"25")));
    EXPECT_EQ(Case().m_prmArc[1].GetAreaSet(0)->bUseEffectX, 1);
    EXPECT_EQ(Case().m_prmArc[0].GetAreaSet(0)->bUseEffectX, 0);

    Click(*dlg, IDOK);
    EXPECT_EQ(frame.Last(0x81C5).wParam, 1u);
    // The set number in lParam limits the effect of OK: set 1 loses its results and set 0 keeps
    // them.
    EXPECT_EQ(frame.Last(0x81C5).lParam, 1);
    EXPECT_TRUE(Case().IsExistResult(0));
    EXPECT_FALSE(Case().IsExistResult(1));
    EXPECT_DOUBLE_EQ(Case().m_prmArc[1].GetAreaSet(0)->dEffectX2, 25);
}

TEST_F(ArcRangeDlgTest, PicturesTabsAndKeysOfTheRangeDialog)
{
    Pack(1).bUseSide = 1;
    Pack(1).nChoiceKind = 1;
    CCmdArcDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver driver(*dlg);

    // A click on the right picture shows the right side.
    QWidget* picture = driver.Control(CCmdArcDlg::IDC_RIGHT_PICTURE);
    // The event goes straight to the picture widget, so the point is in that widget's coordinates
    // and is mapped to the screen for the global position.
    const QPointF inside(5, 5);
    QMouseEvent press(
        QEvent::MouseButtonPress, inside, picture->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &press);
    EXPECT_EQ(dlg->GetCurrentSide(), 1);
    EXPECT_EQ(dlg->GetCurrentKind(), 1);
    EXPECT_EQ(dlg->IsDlgButtonChecked(CCmdArcDlg::IDC_RIGHT), UINT(BST_CHECKED));

    // Another tab is the side's arc type at once.
    driver.Choose(CCmdArcDlg::IDC_TAB, 4);
    // The kind is written to the side on show, the right one, without waiting for OK.
    EXPECT_EQ(Pack(1).nChoiceKind, 4u);
    EXPECT_TRUE(dlg->Page(4)->IsWindowVisible());
    EXPECT_FALSE(dlg->Page(1)->IsWindowVisible());

    // Neither Escape nor Enter closes it; Enter on OK walks on.
    driver.Key(0, Qt::Key_Escape);
    // Enter on the pass line button must not press it, which the zero count of 0x81C6 below
    // confirms.
    driver.Key(CCmdArcDlg::IDC_PASS, Qt::Key_Return);
    driver.Key(IDOK, Qt::Key_Return);
    // A close or open that was posted by mistake would still be waiting here, so the queue is
    // emptied before the counts are read.
    DispatchPostedMessages();
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_ARC), dlg);
    EXPECT_EQ(frame.Count(0x81C5), 0);
    EXPECT_EQ(frame.Count(0x81C6), 0);
    EXPECT_NE(QApplication::focusWidget(), driver.Control(IDOK));
    Click(*dlg, IDCANCEL);
    EXPECT_EQ(Pack(1).nChoiceKind, 1u);
}

TEST_F(ArcRangeDlgTest, CancelRestoresThePolygonAfterMenuCommands)
{
    // The reference is held for the whole test, so the restored vertices have to be found in this
    // same object after Cancel.
    CDPolyM& polygon = Pack(0).setRadius.polyRestrict;
    for (int i = 1; i <= 3; ++i)
        polygon.AddNew(i, -i, 0);
    Pack(0).setRadius.bRestrict = 1;
    CCmdArcDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    Click(*dlg->Page(0), CCmdArcTypeDlg::IDC_POLYGON);
    auto* editor = Dialog<CCmdArcAreaPolygonDlg>(Slot::SLOT_ARC_AREA_POLYGON);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Grid().DisplayText(2, 3), CString(u"-3.000"));

    // A clipboard in memory replaces the current one, so the test neither depends on nor changes
    // what the user has copied. It is put back before the first ASSERT, which could end the test
    // early.
    auto previous = SetClipboard(std::make_unique<CMemoryClipboard>());
    AfxClipboard().SetText(CString(u"7\t7\n8\t8\n9\t9\n"));
    // The copied rows go in front of the active row. From row 2 the three vertices with x = 7, 8
    // and 9 land between 1 and 2, which gives the six values below.
    editor->Grid().SetActiveCell(1, 2);
    editor->RunMenuCommand(CPointGrid::IDM_INSERT_COPIED);
    SetClipboard(std::move(previous));
    ASSERT_EQ(polygon.GetSize(), 6);
    const double xs[] = {1, 7, 8, 9, 2, 3};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(polygon.GetPoint(i).x, xs[i]) << i;
    // The selection covers columns 1 to 2 of row 1, that is one whole vertex, so the delete takes
    // the count from six to five.
    editor->Grid().SetSelection(1, 1, 2, 1);
    editor->RunMenuCommand(CPointGrid::IDM_DELETE);
    EXPECT_EQ(polygon.GetSize(), 5);

    // The editor's Cancel undoes the insert and the delete together. The third vertex having y =
    // -3 again shows that the old points are back, not just their number.
    Click(*editor, IDCANCEL);
    EXPECT_EQ(frame.Last(0x81CB).wParam, 2u);
    ASSERT_EQ(polygon.GetSize(), 3);
    EXPECT_DOUBLE_EQ(polygon.GetPoint(2).y, -3);
    EXPECT_TRUE(dlg->IsWindowVisible());
    Click(*dlg, IDCANCEL);
}

TEST_F(ArcRangeDlgTest, TheLineEditorGrowsOnlyTallerAndCancelRestoresItsColour)
{
    Pack(0).linePass.aryLine.AddNew()->AddNew(1, 1, 0);
    CCmdArcDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    Click(*dlg, CCmdArcDlg::IDC_PASS);
    auto* lines = Dialog<CCmdArcPasslineDlg>(Slot::SLOT_ARC_PASSLINE);
    ASSERT_NE(lines, nullptr);
    testsupport::WindowDriver driver(*lines);
    const QSize opened = driver.Window()->size();
    // Asks for far more than is allowed in both directions. The width must not move, and the
    // height must grow but stop within 1000 of the opening height, although 3000 was asked for.
    driver.Resize(opened.width() + 200, opened.height() + 3000);
    DispatchPostedMessages();
    EXPECT_EQ(driver.Window()->width(), opened.width());
    EXPECT_LE(driver.Window()->height(), opened.height() + 1000);
    EXPECT_GT(driver.Window()->height(), opened.height());

    // Copied before the chooser runs, because the new colour goes into the set at once and the old
    // one could not be read afterwards.
    const COLORREF colour = Pack(0).linePass.color;
    CColorDialog::Handler previous = CColorDialog::SetHandler([](CColorDialog& d) {
        d.m_cc.rgbResult = RGB(9, 9, 9);
        return intptr_t(IDOK);
    });
    lines->ColorGrid().UserClick(1, 1);
    CColorDialog::SetHandler(previous);
    EXPECT_EQ(Pack(0).linePass.color, RGB(9, 9, 9));
    Click(*lines, IDCANCEL);
    EXPECT_EQ(frame.Last(0x81C7).wParam, 2u);
    EXPECT_EQ(Pack(0).linePass.color, colour);
    // Cancel brings back the colour without losing the line that was there before the editor
    // opened.
    ASSERT_EQ(Pack(0).linePass.GetLineSize(), 1);
    Click(*dlg, IDCANCEL);
}
