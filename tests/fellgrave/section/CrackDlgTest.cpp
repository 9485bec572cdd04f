// The tension-crack settings and the crack-depth line input through the
// stage controller: what applies with which choice, the settings written
// into the case at once, the hand-over to the line input and back, Cancel
// putting back a line drawn meanwhile, the slope program's settings copied
// in, the help pictures, and the line input's rows, clipboard and menu.
#include "SectionFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/reference/RefAntei0CrackDlg.h"
#include "dialogs/reference/RefCommon2Dlg.h"
#include "dialogs/reference/RefStabilityPicture.h"
#include "dialogs/section/CmdAntei0CrackDlg.h"
#include "dialogs/section/CmdInputCrackLineDlg.h"
#include "dialogs/section/CrackSettings.h"
#include "dialogs/section/PointGrid.h"
#include "framework/Clipboard.h"
#include "framework/ui/controls/ComboBox.h"
#include "model/Case.h"
#include "model/settings/SystemEditConfig.h"
#include "stage/ManageStage.h"
#include "stage/SpreadHelpers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

using sectionfixture::SectionProject;
using Crack = CCmdAntei0CrackDlg;
using Line = CCmdInputCrackLineDlg;
using Slot = CManageStage::Slot;

namespace {

class CrackDlgTest : public SectionProject
{
protected:
    // Puts back the clipboard that SetClipboard returned when the memory clipboard went in, so
    // text copied by one test does not reach the next.
    ~CrackDlgTest() override { SetClipboard(std::move(m_clipboard)); }
    Crack* OpenCrack()
    {
        // The command must return 0 before the slot is read. The cast gives null for an empty slot
        // or another dialog type, which is why callers assert on the pointer first.
        EXPECT_EQ(stage.CmdMeasureCrackOpen(&frame), 0);
        return dynamic_cast<Crack*>(stage.GetSlot(Slot::SLOT_ANTEI0_CRACK));
    }
    Line* OpenLine()
    {
        EXPECT_EQ(stage.CmdMeasureCrackLineOpen(&frame), 0);
        return dynamic_cast<Line*>(stage.GetSlot(Slot::SLOT_INPUT_CRACK_LINE));
    }
    static bool Shown(CDialog& d, int id) { return testsupport::WindowDriver(d).Control(id)->isVisible(); }

private:
    // The initializer runs while the fixture is constructed, so the memory clipboard is in place
    // before any test body starts.
    std::unique_ptr<CClipboard> m_clipboard = SetClipboard(std::make_unique<CMemoryClipboard>());
};

} // namespace

TEST(CrackSettingsTest, WhatAppliesFollowsTheCrackTheMethodAndTheLine)
{
    // The first three columns are the inputs, the last three the expected answers. The sources
    // apply only with method 0, the line input needs source 1 on top of that, and Zt applies with
    // a crack and any listed method other than 0.
    const struct
    {
        bool crack;
        int method;
        int source;
        bool sources;
        bool lineInput;
        bool zt;
    } cases[] = {
        {false, 0, 1, false, false, false},
        {true, 0, 1, true, true, false},
        {true, 0, 0, true, false, false},
        {true, 1, 1, false, false, true},
        {true, -1, 1, false, false, true},
    };
    for (const auto& c : cases) {
        CCrackSettings s;
        s.crack = c.crack;
        s.method = c.method;
        s.source = c.source;
        // Names the row in a failure message, since every row runs through the same expectations.
        SCOPED_TRACE(testing::Message() << c.crack << " " << c.method << " " << c.source);
        EXPECT_EQ(s.HeadOnlyEnabled(), c.crack);
        EXPECT_EQ(s.MethodEnabled(), c.crack);
        EXPECT_EQ(s.SourceEnabled(), c.sources);
        EXPECT_EQ(s.LineInputEnabled(), c.lineInput);
        EXPECT_EQ(s.ZtEnabled(), c.zt);
        // The pictures test for the exact method while Zt does not: with method -1 the last row
        // has Zt enabled but neither picture active.
        EXPECT_EQ(s.LinePictureActive(), c.crack && c.method == 0);
        EXPECT_EQ(s.ConstantPictureActive(), c.crack && c.method == 1);
    }
    CCrackSettings head;
    head.headOnly = true;
    // headOnly is already set here, so this shows that the flag alone does not change the picture;
    // the crack has to be on as well.
    EXPECT_EQ(head.LinePicture(), UINT(kPictureCrackLine)) << "no crack: the plain pictures";
    head.crack = true;
    EXPECT_EQ(head.LinePicture(), UINT(kPictureCrackLineHead));
    EXPECT_EQ(head.ConstantPicture(), UINT(kPictureCrackConstantHead));
}

TEST_F(CrackDlgTest, WithTheCrackOffOnlyTheHelpOkAndCancelApply)
{
    Case().m_prmCalc.bCrack = 0;
    Crack* dlg = OpenCrack();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(testsupport::ClippedTexts(testsupport::WindowDriver(*dlg).Window()), QStringList());
    for (int id : {Crack::IDC_HEAD_ONLY, Crack::IDC_LINE, Crack::IDC_CONSTANT, Crack::IDC_WATER, Crack::IDC_ENTERED,
             Crack::IDC_ZT_LABEL, Crack::IDC_ZT, Crack::IDC_ZT_UNIT, Crack::IDC_LINE_INPUT})
        EXPECT_FALSE(Enabled(*dlg, id)) << id;
    // A braced list in a range-based for needs a single element type, so the dialog's own ids and
    // the standard button ids are all cast to int.
    for (int id :
        {int(Crack::IDC_CRACK), int(Crack::IDC_HELP_CRACK), int(Crack::IDC_HELP_HEAD), int(IDOK), int(IDCANCEL)})
        EXPECT_TRUE(Enabled(*dlg, id)) << id;
    EXPECT_FALSE(Shown(*dlg, Crack::IDC_COPY_ARN)) << "nothing taken over from the slope program";
    // The dim state is derived from the settings read back from the controls, not from the drawn
    // pixels.
    const CCrackSettings shown = dlg->ReadControls();
    EXPECT_FALSE(shown.LinePictureActive() || shown.ConstantPictureActive()) << "both pictures dim";

    // The crack on with an entered line: the line input applies, Zt not;
    // each setting is in the case at once.
    testsupport::WindowDriver w(*dlg);
    w.Click(Crack::IDC_CRACK);
    EXPECT_EQ(Case().m_prmCalc.bCrack, 1);
    // Only a lower bound is checked: a setting has to trigger a redraw, but the number of redraws
    // is left open.
    EXPECT_GE(frame.Count(WM_APP_REDRAW), 1);
    // After these two clicks the state matches the table row {true, 0, 1}: method 0 with source 1,
    // so the line input is enabled and Zt is not.
    w.Click(Crack::IDC_ENTERED);
    w.Click(Crack::IDC_PICTURE_LINE);
    EXPECT_EQ(Case().m_prmCalc.nCrackMethod, 0);
    EXPECT_EQ(Case().m_prmCalc.nCrackLine, 1);
    EXPECT_TRUE(Enabled(*dlg, Crack::IDC_LINE_INPUT));
    EXPECT_FALSE(Enabled(*dlg, Crack::IDC_ZT));
    // Switching to method 1 keeps source 1 but takes the sources and the line input away, as in
    // the table row {true, 1, 1}.
    w.Click(Crack::IDC_CONSTANT);
    EXPECT_TRUE(Enabled(*dlg, Crack::IDC_ZT));
    EXPECT_FALSE(Enabled(*dlg, Crack::IDC_WATER));
    EXPECT_FALSE(Enabled(*dlg, Crack::IDC_LINE_INPUT));

    // The button only sends its result, 1 for OK with changes. The test then acts for the receiver
    // and passes the same value to the close command.
    w.Click(IDOK);
    EXPECT_EQ(Sent(Crack::WM_CLOSE_DLG), 1u);
    EXPECT_EQ(stage.CmdMeasureCrackClose(1), 1);
}

TEST_F(CrackDlgTest, OkAsAtOpeningClosesAsCancel)
{
    Case().m_prmCalc.bCrack = 1;
    Case().m_prmCalc.nCrackMethod = 1;
    Case().m_prmCalc.dZt = 2.5;
    Crack* dlg = OpenCrack();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(testsupport::WindowDriver(*dlg).Control(Crack::IDC_ZT))->text(), "2.500");
    // Two clicks switch the crack off and on again, so the settings end where they started. OK
    // compares with the state at opening and therefore sends 2, the value Cancel sends, instead of
    // 1.
    testsupport::WindowDriver(*dlg).Click(Crack::IDC_CRACK);
    testsupport::WindowDriver(*dlg).Click(Crack::IDC_CRACK);
    testsupport::WindowDriver(*dlg).Click(IDOK);
    EXPECT_EQ(Sent(Crack::WM_CLOSE_DLG), 2u);
    stage.CmdMeasureCrackClose(2);
    // Switching the crack off in between must not clear the Zt entered earlier.
    EXPECT_EQ(Case().m_prmCalc.dZt, 2.5);
}

TEST_F(CrackDlgTest, CancelPutsBackALineDrawnInTheLineInput)
{
    Case().m_prmCalc.bCrack = 1;
    Case().m_prmCalc.nCrackMethod = 0;
    Case().m_prmCalc.nCrackLine = 1;
    Crack* crack = OpenCrack();
    ASSERT_NE(crack, nullptr);
    // The line input button is enabled only because the case was set to crack on, method 0 and
    // source 1 before the dialog opened.
    testsupport::WindowDriver(*crack).Click(Crack::IDC_LINE_INPUT);
    EXPECT_EQ(Sent(Crack::WM_OPEN_CRACK_LINE), 0xFFFFu);
    EXPECT_FALSE(crack->IsWindowVisible()) << "hidden while the line is entered";

    // The crack dialog stays in its own slot, merely hidden, while the line dialog occupies
    // another. That keeps the crack pointer valid for the checks further down.
    Line* line = OpenLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 1);
    // Clicks go to whatever line editTarget points at, so opening the line input has to aim it at
    // the case's own crack line, not at a copy.
    EXPECT_EQ(Case().m_prmSection.editTarget, &Case().m_prmSection.danmenTikei.crack);
    // The x of 2.0004 is stored as exactly 2.0, so a plain click is rounded before it becomes a
    // point. The Shift click at (15.8, 3.7) takes the y of the ground vertex, 4.0, instead.
    stage.ReceiveClickPosition(2.0004, -0.5, 0);
    stage.ReceiveClickPosition(15.8, 3.7, 1); // Shift: the ground vertex (16, 4)
    stage.ReceiveClickPosition(30, -1.5, 0);
    const CDPolyM& drawn = Case().m_prmSection.danmenTikei.crack;
    ASSERT_EQ(drawn.GetSize(), 3);
    EXPECT_EQ(drawn.GetPoint(0).x, 2.0);
    EXPECT_EQ(drawn.GetPoint(1).y, 4.0);
    EXPECT_EQ(Sent(0x81B5), 0xFFFFu) << "the base position follows";
    testsupport::WindowDriver(*line).Click(IDOK);
    EXPECT_EQ(Sent(Line::WM_CLOSE_DLG), 1u);
    EXPECT_EQ(stage.CmdMeasureCrackLineClose(1), 1);
    EXPECT_TRUE(crack->IsWindowVisible());
    // Closing has to release the target, otherwise later clicks would go on adding points to the
    // crack line.
    EXPECT_EQ(Case().m_prmSection.editTarget, nullptr);

    // The line was accepted with OK in its own dialog, yet Cancel here still removes it: the state
    // put back is the one from the opening of the crack dialog, when the line was empty. Source 1
    // was already set then and stays.
    testsupport::WindowDriver(*crack).Click(IDCANCEL);
    EXPECT_EQ(Sent(Crack::WM_CLOSE_DLG), 2u);
    stage.CmdMeasureCrackClose(2);
    EXPECT_EQ(Case().m_prmSection.danmenTikei.crack.GetSize(), 0) << "the line drawn meanwhile is gone";
    EXPECT_EQ(Case().m_prmCalc.nCrackLine, 1);
}

TEST_F(CrackDlgTest, TheSlopeProgramsSettingsAreCopiedAfterAskingFirst)
{
    CPrmCalc& calc = Case().m_prmCalc;
    calc.bCrack = 1;
    calc.bArnCrack = 1;
    calc.arnCrackHeadOnly = 1;
    calc.arnCrackMethod = 1;
    calc.arnCrackLine = 0;
    calc.arnZt = 1.75;
    Crack* dlg = OpenCrack();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Shown(*dlg, Crack::IDC_COPY_ARN));
    // Only one answer is queued, for the first click, which must leave dZt blank. The second click
    // gets the default answer, which accepts, so the copy runs then.
    boxes.QueueAnswer(IDCANCEL);
    testsupport::WindowDriver(*dlg).Click(Crack::IDC_COPY_ARN);
    EXPECT_EQ(calc.dZt, BLANK_DOUBLE);
    testsupport::WindowDriver(*dlg).Click(Crack::IDC_COPY_ARN);
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Entries()[0].text,
        CString(u"Tarvisco本体から以下の設定をコピーします。\n------------------------"
                u"\n・亀裂の設定\n------------------------\n\nよろしいですか？"));
    EXPECT_EQ(boxes.Entries()[0].caption, CString(u"条件のコピー"));
    // The copy has to reach both the case and the open controls: 1.75 in dZt appears as "1.750" in
    // the edit field.
    EXPECT_EQ(calc.dZt, 1.75);
    EXPECT_EQ(calc.nCrackMethod, 1);
    EXPECT_EQ(dlg->IsDlgButtonChecked(Crack::IDC_HEAD_ONLY), UINT(BST_CHECKED));
    EXPECT_EQ(qobject_cast<QLineEdit*>(testsupport::WindowDriver(*dlg).Control(Crack::IDC_ZT))->text(), "1.750");
    testsupport::WindowDriver(*dlg).Click(IDCANCEL);
}

TEST_F(CrackDlgTest, TheHelpButtonsShowTheSourcesAndTheCrackAtTheHead)
{
    Case().m_prmCalc.bCrack = 1;
    Case().m_prmCalc.bCrackHeadOnly = 1;
    Case().m_prmCalc.nRuMethod = 1;
    std::vector<UINT> pictures;
    // One handler serves both help dialogs and tells them apart by type. The sources dialog is not
    // closed in its branch, so IDABORT ends it; the other one is closed by its OK click.
    AnswerModal(IDABORT, [&pictures](CDialog& d) {
        if (auto* sources = dynamic_cast<CRefCommon2Dlg*>(&d)) {
            EXPECT_EQ(d.GetWindowText(), CString(u"亀裂の設定について"));
            // nRuMethod was set to 1 above, and the dialog opens with that source selected.
            EXPECT_EQ(sources->GetSelected(), 1);
            EXPECT_FALSE(testsupport::WindowDriver(d).Control(IDOK)->isVisible());
            pictures.push_back(UINT(sources->GetPictureBitmap().Width()));
        } else if (auto* head = dynamic_cast<CRefAntei0CrackDlg*>(&d)) {
            pictures.push_back(head->GetPicture());
            // A modal result of -1 means the dialog is still open. It has to be checked before the
            // OK click, which sets the result to IDOK.
            testsupport::WindowDriver(d).Key(0, Qt::Key_Escape);
            EXPECT_EQ(d.GetModalResult(), -1) << "Escape does not close it";
            testsupport::WindowDriver(d).Click(IDOK);
            EXPECT_EQ(d.GetModalResult(), IDOK);
        }
    });
    Crack* dlg = OpenCrack();
    ASSERT_NE(dlg, nullptr);
    testsupport::WindowDriver(*dlg).Click(Crack::IDC_HELP_CRACK);
    testsupport::WindowDriver(*dlg).Click(Crack::IDC_HELP_HEAD);
    EXPECT_EQ(modalIds, (std::vector<UINT> {8088, 171}));
    // The two entries differ in kind: 550 is the width of the source bitmap, the second is a
    // picture id.
    EXPECT_EQ(pictures, (std::vector<UINT> {550, UINT(kPictureCrackHead)}));
    testsupport::WindowDriver(*dlg).Click(IDCANCEL);
}

TEST(CrackLineRulesTest, ReversedRowsKeepTheirGapsAndTheTextListsThePoints)
{
    CSpread7 grid;
    CDPolyM line;
    CPointGrid points(grid);
    points.SetupGrid();
    points.SetLine(&line);
    // The arguments are column, then row: column 1 holds X and column 2 holds Y. Row 2 gets an X
    // but no Y, which makes it the half-filled row.
    SprSetText(&grid, 1, 1, CString(u"1"));
    SprSetText(&grid, 2, 1, CString(u"-1"));
    SprSetText(&grid, 1, 2, CString(u"2"));
    SprSetText(&grid, 1, 3, CString(u"3"));
    SprSetText(&grid, 2, 3, CString(u"-3"));
    SprSetText(&grid, 1, 4, CString(u"4"));
    SprSetText(&grid, 2, 4, CString(u"-4"));
    ASSERT_TRUE(points.ReverseRows());
    EXPECT_EQ(grid.DisplayText(1, 1), CString(u"4.000"));
    EXPECT_EQ(grid.DisplayText(1, 3), CString(u"2.000"));
    EXPECT_EQ(grid.DisplayText(2, 3), CString()) << "the half-filled row is third";
    EXPECT_EQ(grid.DisplayText(2, 4), CString(u"-1.000"));
    // The grid keeps four rows, but only complete ones become points. Reversed, X reads 4, 3, 2, 1
    // and the row with 2 is left out, so the line holds 4, 3, 1.
    ASSERT_EQ(line.GetSize(), 3);
    EXPECT_EQ(line.GetPoint(0).x, 4.0);
    EXPECT_EQ(line.GetPoint(2).x, 1.0);

    // An empty line still gives the title and the column headings, with no rows after them.
    EXPECT_EQ(Line::CrackLineText(CDPolyM()), CString(u"亀裂ライン\nX座標(m)\tY座標(m)\n"));
    EXPECT_EQ(Line::CrackLineText(line),
        CString(u"亀裂ライン\nX座標(m)\tY座標(m)\n4.000\t-4.000\n3.000\t-3.000\n1.000\t-1.000\n"));
}

TEST_F(CrackDlgTest, TheLineInputInsertsExactlyTheCopiedRowsAndCancelRestoresTheSection)
{
    CDPolyM& crack = Case().m_prmSection.danmenTikei.crack;
    smallcase::Line(crack, {{0, -1}, {20, -2}});
    Line* dlg = OpenLine();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(testsupport::ClippedTexts(testsupport::WindowDriver(*dlg).Window()), QStringList());
    EXPECT_EQ(dlg->Grid().DisplayText(1, 2), CString(u"20.000"));
    // The text has three rows, the middle one blank. Inserted at row 2 they fill rows 2 to 4, and
    // the old row 2 with X 20 moves to row 5.
    AfxClipboard().SetText(CString(u"5\t-1.5\n\n10\t-1.8\n"));
    dlg->Grid().SetActiveCell(1, 2);
    dlg->Grid().SetSelection(1, 2, 2, 2);
    dlg->RunMenuCommand(CPointGrid::IDM_INSERT_COPIED);
    EXPECT_EQ(dlg->Grid().DisplayText(1, 2), CString(u"5.000"));
    EXPECT_EQ(dlg->Grid().DisplayText(1, 3), CString()) << "the blank row goes in too";
    EXPECT_EQ(dlg->Grid().DisplayText(1, 5), CString(u"20.000")) << "moved down by the three rows";
    // The blank row adds no point: the line becomes X 0, 5, 10, 20, already in the case before OK.
    ASSERT_EQ(crack.GetSize(), 4);

    testsupport::WindowDriver(*dlg).Click(Line::IDC_COPY);
    EXPECT_EQ(AfxClipboard().GetText(), Line::CrackLineText(crack));
    // The tick box writes the shared mouse setting at once, without waiting for OK.
    testsupport::WindowDriver(*dlg).Tick(Line::IDC_MOUSE, false);
    EXPECT_EQ(SystemEditConfig::GetMouseInput(), 0);

    // Cancel puts back the whole section, the ground edited meanwhile too.
    Case().m_prmSection.danmenTikei.ground.RemoveAll(true);
    testsupport::WindowDriver(*dlg).Click(IDCANCEL);
    EXPECT_EQ(Sent(Line::WM_CLOSE_DLG), 2u);
    stage.CmdMeasureCrackLineClose(2);
    // The reference taken at the start still sees the result, because the old points are put back
    // into the same line object. The ground removed above has its 6 points again.
    EXPECT_EQ(crack.GetSize(), 2);
    EXPECT_EQ(Case().m_prmSection.danmenTikei.ground.GetSize(), 6);
}

TEST_F(CrackDlgTest, TheSourcePictureDialogTakesThePicturesSize)
{
    // Nothing chosen: the one-pixel picture plus the bands; another source
    // takes the new picture's size.
    const std::vector<CRefCommon2Dlg::Picture> pictures {
        {int(kPicturePlanFsRoad), CString(u"A")}, {int(kPictureDuManual), CString(u"B")}};
    AnswerModal(IDABORT, [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), CString(u"境界について")) << "no title: the template's caption";
        CRect client;
        d.GetClientRect(&client);
        // The bands add 21 to the width and 80 to the height, so a one-pixel picture gives 22 by
        // 81. The start index 5 lies outside the two pictures, which leaves the combo box at -1.
        EXPECT_EQ(client.Width(), 22);
        EXPECT_EQ(client.Height(), 81);
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(CRefCommon2Dlg::IDC_SOURCE))->GetCurSel(), -1);
        EXPECT_EQ(qobject_cast<QAbstractButton*>(testsupport::WindowDriver(d).Control(IDCANCEL))->text(),
            QStringLiteral("閉じる"));
        // Index 1 is the 450 by 320 picture, giving a client area of 471 by 400. Going back to
        // index 0 gives 571 by 300, so the dialog grows and shrinks in either direction.
        testsupport::WindowDriver(d).Choose(CRefCommon2Dlg::IDC_SOURCE, 1);
        d.GetClientRect(&client);
        EXPECT_EQ(client.Width(), 450 + 21);
        EXPECT_EQ(client.Height(), 320 + 80);
        testsupport::WindowDriver(d).Choose(CRefCommon2Dlg::IDC_SOURCE, 0);
        d.GetClientRect(&client);
        EXPECT_EQ(client.Width(), 550 + 21);
        EXPECT_EQ(client.Height(), 220 + 80);
        auto* label = qobject_cast<QLabel*>(testsupport::WindowDriver(d).Control(CRefCommon2Dlg::IDC_PICTURE));
        EXPECT_EQ(label->pixmap().width(), 550);
        testsupport::WindowDriver(d).Click(IDCANCEL);
    });
    CRefCommon2Dlg dlg;
    dlg.SetBitmaps(pictures, 5, false);
    // IDCANCEL rather than the handler's IDABORT shows that the click on the close button ended
    // the dialog.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}
