// The sheet-pile layout dialogs opened by the stage controller: the two
// points typed or clicked on the section, la and Lmin from them, the view
// stage, mouse input and listed circles undone at either close, and the
// layout of a case without a section.
#include "StageFrame.h"
#include "common/WindowDriver.h"
#include "dialogs/countermeasure/CmdMeasureArwHaichi2Dlg.h"
#include "dialogs/countermeasure/CmdMeasureArwHaichiDlg.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "model/settings/SystemEditConfig.h"
#include "stage/ManageStage.h"

#include <gtest/gtest.h>

#include <QWidget>

using Slot = CManageStage::Slot;
using testsupport::WindowDriver;

namespace {

using ArwHost = CCmdMeasureArwHaichiDlg;
using ArwPos = CCmdMeasureArwHaichiPosDlg;
using ArwGround = CCmdMeasureArwHaichiGroundDlg;
using ArwLength = CCmdMeasureArwHaichiArwDlg;
using ArwNoSection = CCmdMeasureArwHaichi2Dlg;

CString HaichiText(const CDialog& dlg, int id)
{
    CString text;
    dlg.GetDlgItemText(id, text);
    return text;
}

// The id must belong to the dialog passed in, because the pointer from GetDlgItem is dereferenced
// unchecked. Controls on a page are therefore asked of that page, not of the host.
bool ArwEnabled(const CDialog& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowEnabled(); }

// Gives each test one active case with a sloping ground line, mouse input off and a runner that
// answers modal dialogs. Tests add a wall with AddWall, open the layout through the stage with
// Open, and close it with Press.
class ArwHaichiTest : public ::testing::Test
{
protected:
    ArwHaichiTest()
    {
        // The stage needs the core first, since Case() below reaches the case through
        // stage.GetActiveCase().
        stage.SetManageCore(&core);
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        if (cases.GetSize() == 0)
            cases.AddNew();
        cases.SetActiveID(0);
        // ArwGround at 12 up to x 10, falling to 10 at x 20 and level beyond.
        CDPolyM& ground = Case().m_prmSection.danmenTikei.ground;
        // The slope drops 2 over a run of 10. The points typed and clicked in the tests lie on the
        // level parts: x 5 gives 12, x 20 and x 30 give 10. The last vertex is at x 40, so x 80 is
        // off the section.
        ground.AddNew(0, 12, 0);
        ground.AddNew(10, 12, 0);
        ground.AddNew(20, 10, 0);
        ground.AddNew(40, 10, 0);
        // This setting is static and outlives the fixture, so it is reset here and again in the
        // destructor.
        SystemEditConfig::SetMouseInput(0);
        // Stands in for the user in modal dialogs: the reference dialog is answered as
        // takeReference says, and a dialog that still has no result is cancelled, so a test does
        // not hang waiting for input.
        m_previous = CDialog::SetRunner([this](CDialog& d) {
            if (dynamic_cast<CRefCommonDlg*>(&d))
                d.EndDialog(takeReference ? IDOK : IDCANCEL);
            // -1 marks a dialog not yet answered. Without this check the IDOK given to the
            // reference dialog just above would be overwritten by IDCANCEL.
            if (d.GetModalResult() == -1)
                d.EndDialog(IDCANCEL);
        });
    }
    ~ArwHaichiTest() override
    {
        // The runner holds a pointer to this fixture, so the earlier one must be back before the
        // fixture is gone.
        CDialog::SetRunner(m_previous);
        // Messages still queued are delivered while the stage, frame and core exist; the members
        // are destroyed after this body ends.
        DispatchPostedMessages();
        SystemEditConfig::SetMouseInput(0);
    }
    CCase& Case() { return *stage.GetActiveCase(); }
    // Type 4 is the sheet-pile type the layout accepts; another type, such as 2, is refused. The
    // new measure is also selected, which both the layout command and Wall() depend on.
    CPrmMeasure& AddWall(int type = 4)
    {
        CPrmMeasure* m = Case().m_measures.AddNew();
        m->type = type;
        m->name = CString(u"矢板 1");
        m->remark = CString(u"備考の文");
        // The selection is a zero-based index, so the first wall gives size 1 and selection 0.
        Case().m_measures.sel = Case().m_measures.GetSize() - 1;
        return *m;
    }
    // Looks the wall up afresh on each call, so checks see what the dialog wrote or restored. A
    // measure must be selected first.
    CPrmMesArw& Wall() { return Case().m_measures.GetSelMeasure()->arw; }
    // Returns null when the stage refuses to open the layout, and also when the slot holds the
    // dialog for a case without a section, because the cast fails.
    ArwHost* Open()
    {
        stage.CmdMeasureArwHaichi(&frame);
        return dynamic_cast<ArwHost*>(stage.GetSlot(Slot::SLOT_MEASURE_ARW_HAICHI));
    }
    // Clicks a button of the open layout and then delivers the messages this posted, so the checks
    // that follow see the finished close. The assertion leaves just this helper, not the calling
    // test.
    void Press(int button)
    {
        ASSERT_NE(stage.GetSlot(Slot::SLOT_MEASURE_ARW_HAICHI), nullptr);
        WindowDriver(*stage.GetSlot(Slot::SLOT_MEASURE_ARW_HAICHI)).Click(button);
        DispatchPostedMessages();
    }

    // Declaration order matters: members are destroyed in reverse, so the frame goes before the
    // stage it refers to, and the stage before the core it was given.
    CManageCore core;
    CManageStage stage;
    StageFrame frame {stage};
    CMessageBoxRecorder boxes;
    bool takeReference = true;

private:
    CDialog::Runner m_previous;
};

} // namespace

TEST_F(ArwHaichiTest, TheLayoutNeedsASelectedSheetPileWall)
{
    // With no measure selected the command returns 0, leaves the slot empty and explains itself in
    // a message box.
    EXPECT_EQ(stage.CmdMeasureArwHaichi(&frame), 0);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_ARW_HAICHI), nullptr);
    EXPECT_EQ(boxes.LastText(), CString(u"改良仕様が選択されていません。"));
    AddWall(2);
    stage.CmdMeasureArwHaichi(&frame);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_ARW_HAICHI), nullptr);
    EXPECT_EQ(boxes.LastText(), CString(u"選択中の改良仕様は矢板工法ではありません。"));
}

TEST_F(ArwHaichiTest, OkWithoutAnEditClosesAsCancelAndUndoesStageMouseAndCircles)
{
    AddWall();
    // Starting from a mode other than 2 makes both changes visible: 2 while the dialog is open,
    // and 4 again after it closes.
    core.m_Core.m_ShowInfo.nMode = 4;
    ArwHost* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
        << testsupport::ClippedTexts(dlg->Widget()).join(u',').toStdString();
    for (int page = 0; page < 3; ++page)
        EXPECT_TRUE(testsupport::ClippedTexts(dlg->GetPage(page)->Widget()).isEmpty())
            << page << ": " << testsupport::ClippedTexts(dlg->GetPage(page)->Widget()).join(u',').toStdString();
    EXPECT_EQ(HaichiText(*dlg, ArwHost::IDC_NAME), CString(u"矢板 1"));
    EXPECT_EQ(HaichiText(*dlg, ArwHost::IDC_REMARK), CString(u"備考の文"));
    EXPECT_EQ(dlg->GetCurrentPage(), 0);
    EXPECT_TRUE(dlg->GetPage(0)->IsWindowVisible());
    EXPECT_FALSE(dlg->GetPage(1)->IsWindowVisible());
    EXPECT_EQ(frame.Last(0x801C).wParam, 2u) << "the section is shown while the wall is placed";

    // This and the list entry below set up state that the close must undo. Neither counts as an
    // edit of the wall, so OK still ends as a cancel.
    WindowDriver(*dlg->GetPage(0)).Tick(ArwPos::IDC_MOUSE);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 1);
    // A null entry is enough, since the test looks just at the size of the list.
    Case().m_tempList.Add(nullptr);
    Press(IDOK);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_ARW_HAICHI), nullptr);
    // The close message carries 1 for OK and 2 for cancel, the values of IDOK and IDCANCEL. Here
    // OK was pressed and 2 arrives.
    EXPECT_EQ(frame.Last(0x820E).wParam, 2u);
    EXPECT_EQ(frame.lastAnswer, 0) << "nothing recalculated";
    EXPECT_EQ(frame.Last(0x801C).wParam, 4u);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 0);
    EXPECT_EQ(Case().m_tempList.GetSize(), 0);
}

TEST_F(ArwHaichiTest, TypedPointsTakeTheirElevationsAndGiveLa)
{
    AddWall();
    core.m_Core.m_ShowInfo.nMode = 2;
    ArwHost* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(frame.Count(0x801C), 0) << "the section is shown already";
    CDialog& pos = *dlg->GetPage(0);
    WindowDriver drive(pos);
    // Counted after opening, so that the check below measures the redraws caused by the two
    // points, at least one for each.
    const int redraws = frame.Count(0x800E);
    drive.Type(ArwPos::IDC_PASSIVE_X, QStringLiteral("30"));
    drive.Type(ArwPos::IDC_DRIVE_X, QStringLiteral("5"));
    // Moves the focus out of the driving field so that its entry is taken over before the checks.
    drive.Focus(ArwPos::IDC_MOUSE);
    EXPECT_EQ(HaichiText(pos, ArwPos::IDC_PASSIVE_Y), CString(u"10.000"));
    EXPECT_EQ(HaichiText(pos, ArwPos::IDC_DRIVE_Y), CString(u"12.000"));
    EXPECT_DOUBLE_EQ(Wall().driveY, 12.0);
    // The x of the slip surface follows the driving position.
    EXPECT_DOUBLE_EQ(Wall().slipX, 5.0);
    EXPECT_GE(frame.Count(0x800E), redraws + 2);

    // Off the section the passive side keeps its elevation.
    pos.SetDlgItemText(ArwPos::IDC_PASSIVE_X, CString());
    // The ground ends at x 40, so x 80 has no elevation to look up, and the 10.000 found for x 30
    // stays.
    drive.Type(ArwPos::IDC_PASSIVE_X, QStringLiteral("80"));
    drive.Focus(ArwPos::IDC_MOUSE);
    EXPECT_EQ(HaichiText(pos, ArwPos::IDC_PASSIVE_Y), CString(u"10.000"));
    EXPECT_DOUBLE_EQ(Wall().passiveX, 80.0);

    dlg->SelectPage(1);
    CDialog& ground = *dlg->GetPage(1);
    EXPECT_TRUE(ground.IsWindowVisible());
    // la is the elevation at the driving position less that on the passive side: 12 - 10 = 2.
    EXPECT_EQ(HaichiText(ground, ArwGround::IDC_LA_BY_POS), CString(u"2.000"));
    EXPECT_EQ(ground.IsDlgButtonChecked(ArwGround::IDC_LA_POS), UINT(BST_CHECKED));
    EXPECT_TRUE(ArwEnabled(ground, ArwGround::IDC_LA_BY_POS));
    EXPECT_FALSE(ArwEnabled(ground, ArwGround::IDC_LA_VALUE));
    EXPECT_FALSE(ArwEnabled(ground, ArwGround::IDC_LB));
    // On this page the choice reaches the wall at once. The dialog without a section reads its
    // radio buttons at OK instead.
    WindowDriver(ground).Click(ArwGround::IDC_LA_GIVEN);
    EXPECT_EQ(Wall().laMode, 2);
    EXPECT_FALSE(ArwEnabled(ground, ArwGround::IDC_LA_BY_POS));
    EXPECT_TRUE(ArwEnabled(ground, ArwGround::IDC_LA_VALUE));
    WindowDriver(ground).Tick(ArwGround::IDC_LB_FLAG);
    EXPECT_EQ(Wall().lbFlag, 1);
    EXPECT_TRUE(ArwEnabled(ground, ArwGround::IDC_LB));

    Press(IDOK);
    EXPECT_EQ(frame.Last(0x820E).wParam, 1u);
    EXPECT_EQ(frame.lastAnswer, 1);
    EXPECT_EQ(Wall().laMode, 2);
    EXPECT_DOUBLE_EQ(Wall().passiveX, 80.0);
}

TEST_F(ArwHaichiTest, ClicksPlaceTheActivePointOnlyWhileMouseInputIsOnAndThePositionPageShows)
{
    AddWall();
    ArwHost* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    CDialog& pos = *dlg->GetPage(0);
    stage.ReceiveClickPosition(19.7, 3.0, 1);
    EXPECT_EQ(Wall().passiveX, BLANK_DOUBLE) << "mouse input is off";

    WindowDriver driver(pos);
    driver.Tick(ArwPos::IDC_MOUSE);
    // A freshly opened dialog has the passive side as its active point, so the first click goes
    // there.
    EXPECT_EQ(HaichiText(pos, ArwPos::IDC_POINT_LABEL), CString(u"（受働側地表面座標）"));
    ASSERT_TRUE(stage.IsArwHaichiDlg());
    // Shift snaps to the vertex at x 20; the elevation is the ground's.
    stage.ReceiveClickPosition(19.7, 3.0, 1);
    // The clicked height of 3.0 is dropped; x 19.7 becomes 20 and the elevation is looked up at
    // that x.
    EXPECT_EQ(HaichiText(pos, ArwPos::IDC_PASSIVE_X), CString(u"20.000"));
    EXPECT_EQ(HaichiText(pos, ArwPos::IDC_PASSIVE_Y), CString(u"10.000"));
    EXPECT_DOUBLE_EQ(Wall().passiveY, 10.0);

    // After the driving position's field had the focus, clicks place it.
    driver.Focus(ArwPos::IDC_DRIVE_X);
    EXPECT_EQ(HaichiText(pos, ArwPos::IDC_POINT_LABEL), CString(u"（矢板打ち込み位置）"));
    // Focus on the mouse box does not change the active point, which stays with the point field
    // that last had the focus.
    driver.Focus(ArwPos::IDC_MOUSE);
    // Without Shift there is no snapping, but x is rounded to three decimals, so 5.0004 is stored
    // as 5.0. The clicked height of 30 is again replaced by the ground's 12.
    stage.ReceiveClickPosition(5.0004, 30.0, 0);
    EXPECT_EQ(HaichiText(pos, ArwPos::IDC_DRIVE_X), CString(u"5.000"));
    EXPECT_EQ(HaichiText(pos, ArwPos::IDC_DRIVE_Y), CString(u"12.000"));
    EXPECT_DOUBLE_EQ(Wall().passiveX, 20.0);
    EXPECT_DOUBLE_EQ(Wall().driveX, 5.0);
    stage.SetCmdArwHaichiDlg(BLANK_DOUBLE, 3.0, 0);
    EXPECT_DOUBLE_EQ(Wall().driveX, 5.0) << "a blank click is not passed on";

    // Another page switches mouse input off and takes no clicks.
    dlg->SelectPage(2);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 0);
    // Calls the dialog directly, bypassing the stage, to show that the dialog itself ignores a
    // position while another page is showing.
    dlg->SetCmdPos(8.0, 0.0, 0, 0);
    EXPECT_DOUBLE_EQ(Wall().driveX, 5.0);
    // Back on the position page mouse input follows its box again.
    dlg->SelectPage(0);
    // The box stayed ticked while the page was hidden, so showing the page switches the setting on
    // again.
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 1);
    Press(IDCANCEL);
    EXPECT_EQ(frame.Last(0x820E).wParam, 2u);
    EXPECT_EQ(Wall().driveX, BLANK_DOUBLE) << "Cancel restores the wall";
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 0);
}

TEST_F(ArwHaichiTest, TheMinimumLengthRunsFromTheHeadToTheDeepestFailingSlipSurface)
{
    CPrmMesArw& wall = AddWall().arw;
    wall.driveY = 12.0;
    wall.slipY = -3.0;
    wall.lbFlag = 1;
    wall.lbValue = 0.5;
    wall.lminFlag = 1;
    wall.lminMode = 0;
    ArwHost* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    dlg->SelectPage(2);
    CDialog& length = *dlg->GetPage(2);
    // Lmin is the drop from the head at 12 to the slip surface at -3, plus the protrusion: 12 -
    // (-3) + 0.5 = 15.5.
    EXPECT_EQ(HaichiText(length, ArwLength::IDC_LMIN_BY_FS), CString(u"15.500"));
    EXPECT_EQ(HaichiText(length, ArwLength::IDC_SLIP_Y), CString(u"-3.000"));
    EXPECT_TRUE(ArwEnabled(length, ArwLength::IDC_LMIN_BY_FS));
    EXPECT_FALSE(ArwEnabled(length, ArwLength::IDC_LMIN_VALUE));

    // Without the protrusion lb is not counted.
    dlg->SelectPage(1);
    WindowDriver(*dlg->GetPage(1)).Tick(ArwGround::IDC_LB_FLAG, false);
    dlg->SelectPage(2);
    // Lmin is worked out again when the page is shown, now without lb: 12 - (-3) = 15, although
    // lbValue still holds 0.5.
    EXPECT_EQ(HaichiText(length, ArwLength::IDC_LMIN_BY_FS), CString(u"15.000"));

    WindowDriver driver(length);
    driver.Click(ArwLength::IDC_GIVEN);
    EXPECT_EQ(Wall().lminMode, 1);
    EXPECT_FALSE(ArwEnabled(length, ArwLength::IDC_SLIP_Y));
    EXPECT_TRUE(ArwEnabled(length, ArwLength::IDC_LMIN_VALUE));
    // With the flag off, both choices and their value fields are disabled, whichever mode is
    // selected.
    driver.Tick(ArwLength::IDC_LMIN_FLAG, false);
    for (int id : {ArwLength::IDC_TO_SLIP, ArwLength::IDC_GIVEN, ArwLength::IDC_LMIN_VALUE, ArwLength::IDC_LMIN_BY_FS})
        EXPECT_FALSE(ArwEnabled(length, id)) << id;

    // "参考値" with "代入" puts 0.5 into the rounding; closed, it leaves it.
    takeReference = false;
    driver.Click(ArwLength::IDC_PITCH_REF);
    EXPECT_EQ(HaichiText(length, ArwLength::IDC_PITCH), CString());
    takeReference = true;
    driver.Click(ArwLength::IDC_PITCH_REF);
    EXPECT_EQ(HaichiText(length, ArwLength::IDC_PITCH), CString(u"0.500"));
    Press(IDOK);
    EXPECT_EQ(frame.Last(0x820E).wParam, 1u);
    EXPECT_DOUBLE_EQ(Wall().lengthPitch, 0.5);
    EXPECT_EQ(Wall().lminFlag, 0);
}

TEST_F(ArwHaichiTest, ACaseWithoutASectionRefusesThePositionPage)
{
    AddWall();
    Case().m_prmCase.number = 1;
    // Built directly rather than through the stage, which opens the other dialog class for such a
    // case. The dialog is a local object, so its window is destroyed before the test ends.
    ArwHost dlg(&frame);
    dlg.SetManageCore(&core);
    dlg.Create(ArwHost::IDD, &frame);
    dlg.ShowWindow(SW_SHOW);
    // Page 0 is not available, so the dialog starts on page 1. A later attempt to select page 0
    // leaves the current page as it was.
    EXPECT_EQ(dlg.GetCurrentPage(), 1);
    dlg.SelectPage(2);
    dlg.SelectPage(0);
    EXPECT_EQ(dlg.GetCurrentPage(), 2);
    EXPECT_TRUE(dlg.GetPage(2)->IsWindowVisible());
    EXPECT_FALSE(dlg.GetPage(0)->IsWindowVisible());
    dlg.DestroyWindow();
}

TEST_F(ArwHaichiTest, WithoutASectionTheLayoutSetsOnlyTheLengths)
{
    CPrmMesArw& wall = AddWall().arw;
    // Mode 1 has no button of its own in this dialog and shows as la zero, which is what makes the
    // first OK below count as a change.
    wall.laMode = 1;
    Case().m_prmCase.number = 1;
    stage.CmdMeasureArwHaichi(&frame);
    auto* dlg = dynamic_cast<ArwNoSection*>(stage.GetSlot(Slot::SLOT_MEASURE_ARW_HAICHI));
    ASSERT_NE(dlg, nullptr);
    // The slot is shared by both layouts, so this query tells them apart.
    EXPECT_FALSE(stage.IsArwHaichiDlg());
    EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
        << testsupport::ClippedTexts(dlg->Widget()).join(u',').toStdString();
    EXPECT_EQ(frame.Count(0x801C), 0);
    EXPECT_EQ(dlg->IsDlgButtonChecked(ArwNoSection::IDC_LA_ZERO), UINT(BST_CHECKED));
    EXPECT_FALSE(ArwEnabled(*dlg, ArwNoSection::IDC_LA_VALUE));
    EXPECT_FALSE(ArwEnabled(*dlg, ArwNoSection::IDC_LB));
    EXPECT_FALSE(ArwEnabled(*dlg, ArwNoSection::IDC_LMIN));

    WindowDriver driver(*dlg);
    driver.Key(ArwNoSection::IDC_PITCH, Qt::Key_Escape);
    EXPECT_NE(stage.GetSlot(Slot::SLOT_MEASURE_ARW_HAICHI), nullptr) << "Escape does not close";
    driver.Click(ArwNoSection::IDC_LA_GIVEN);
    EXPECT_TRUE(ArwEnabled(*dlg, ArwNoSection::IDC_LA_VALUE));
    EXPECT_EQ(Wall().laMode, 1) << "a radio alone is read at OK";
    driver.Tick(ArwNoSection::IDC_LMIN_FLAG);
    EXPECT_TRUE(ArwEnabled(*dlg, ArwNoSection::IDC_LMIN));
    // Unlike the radio button, the tick box writes to the wall immediately.
    EXPECT_EQ(Wall().lminFlag, 1);
    driver.Click(ArwNoSection::IDC_LA_ZERO);
    driver.Tick(ArwNoSection::IDC_LMIN_FLAG, false);

    driver.Click(ArwNoSection::IDC_PITCH_REF);
    EXPECT_EQ(HaichiText(*dlg, ArwNoSection::IDC_PITCH), CString(u"0.500"));
    dlg->SetDlgItemText(ArwNoSection::IDC_PITCH, CString());
    // The rounding takes up to 99.999 here.
    driver.Type(ArwNoSection::IDC_PITCH, QStringLiteral("50"));
    // Leaving the field triggers the range check; the absence of a message box shows that 50 was
    // accepted.
    driver.Focus(ArwNoSection::IDC_LB_FLAG);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(HaichiText(*dlg, ArwNoSection::IDC_PITCH), CString(u"50.000"));

    // Mode 1 is written back as 0: OK closes as OK without another edit.
    Press(IDOK);
    EXPECT_EQ(frame.Last(0x820E).wParam, 1u);
    EXPECT_EQ(frame.lastAnswer, 1);
    EXPECT_EQ(Wall().laMode, 0);
    EXPECT_DOUBLE_EQ(Wall().lengthPitch, 50.0);
    EXPECT_EQ(Wall().lminFlag, 0);

    // With mode 0 now, OK without an edit is a cancel.
    stage.CmdMeasureArwHaichi(&frame);
    Press(IDOK);
    // The first OK stored mode 0, so reopening finds nothing to convert, and OK without an edit
    // reports 2 with answer 0.
    EXPECT_EQ(frame.Last(0x820E).wParam, 2u);
    EXPECT_EQ(frame.lastAnswer, 0);
}

TEST_F(ArwHaichiTest, TheRoundingOfThePageWithASectionStopsAt9999)
{
    AddWall();
    ArwHost* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    dlg->SelectPage(2);
    WindowDriver driver(*dlg->GetPage(2));
    // The same 50 that the dialog without a section accepts is beyond the 9.999 allowed here, and
    // the message appears once the focus leaves the field.
    driver.Type(ArwLength::IDC_PITCH, QStringLiteral("50"));
    driver.Focus(ArwLength::IDC_LMIN_FLAG);
    EXPECT_EQ(boxes.LastText(), CString(u"数値が範囲外です。\n\n（0.001 ～ 9.999 までの範囲で入力してください。）"));
    Press(IDCANCEL);
}
