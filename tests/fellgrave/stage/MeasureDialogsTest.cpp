// The countermeasure dialogs of the countermeasure entries, depth and
// sand compaction piles opened by the stage controller: what they refuse
// to open on, what their OK sends and what the close recalculates.
#include "../results/ResultFixture.h"
#include "StageFrame.h"
#include "common/WindowDriver.h"
#include "dialogs/countermeasure/CmdMeasureMtdDepthDlg.h"
#include "dialogs/countermeasure/CmdMeasureMtdSetDlg.h"
#include "dialogs/countermeasure/CmdMeasureScpDasetuDlg.h"
#include "dialogs/countermeasure/CmdMeasureScpSpecDlg.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "stage/InputBoxDlg.h"
#include "stage/ManageStage.h"
#include "stage/UiFunc.h"

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

using Slot = CManageStage::Slot;
using testsupport::WindowDriver;

namespace {

// Drives the modeless countermeasure dialogs of CManageStage through their slots and checks the
// refusals, the stored entries and the message each close sends to the frame. A test adds entries
// to the active case, opens a dialog with a stage command, presses its buttons and then reads the
// slot, the recorded boxes and the frame. In the closes tested, wParam 1 reports an edit that
// needs recalculation and wParam 2 a close without one. Modal dialogs raised on the way are
// answered by a runner that the fixture installs for the length of each test.
CString Text(const CDialog& dlg, int id)
{
    CString text;
    dlg.GetDlgItemText(id, text);
    return text;
}

class MeasureDialogsTest : public ::testing::Test
{
protected:
    // The stage needs the core before any command runs, and Case() dereferences the active case,
    // so one is added if the array is empty and made active.
    MeasureDialogsTest()
    {
        stage.SetManageCore(&core);
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        if (cases.GetSize() == 0)
            cases.AddNew();
        cases.SetActiveID(0);
        // The runner takes the place of the modal loop, so nothing waits for a user. It is kept in
        // CDialog, outside this object, and the previous one is saved so that the destructor can
        // put it back.
        m_previous = CDialog::SetRunner([this](CDialog& d) {
            if (dynamic_cast<CInputBoxDlg*>(&d)) {
                // With typed empty the input box keeps the text it opened with, so a test sees the
                // name the dialog proposes.
                if (!typed.isEmpty())
                    d.SetDlgItemText(CInputBoxDlg::IDC_EDIT, CString(typed));
                d.SendMessage(WM_COMMAND, IDOK, 0);
            }
            if (dynamic_cast<CRefCommonDlg*>(&d))
                d.EndDialog(IDOK);
            // A result of -1 means the dialog has not been ended yet. Whatever the branches above
            // left open is cancelled here, including an input box that did not accept its OK.
            if (d.GetModalResult() == -1)
                d.EndDialog(IDCANCEL);
        });
    }
    ~MeasureDialogsTest() override
    {
        // The runner captures this, so it must be gone before the fixture is. The messages still
        // posted are dispatched afterwards, while the core, stage and frame are alive, because
        // members are destroyed after this body.
        CDialog::SetRunner(m_previous);
        DispatchPostedMessages();
    }
    CCase& Case() { return *stage.GetActiveCase(); }
    CPrmMeasureArray& Measures() { return Case().m_measures; }
    // A selected countermeasure of the method whose result holds a mark
    // that a recalculation clears (it has no analysis point).
    CPrmMeasure& AddMeasure(int type, const char16_t* name)
    {
        CPrmMeasure* m = Measures().AddNew();
        m->type = type;
        m->name = CString(name);
        // An arbitrary non-zero value. A test that expects no recalculation reads it back as 5.0.
        m->scpRes.dasetuX1 = 5.0;
        // The commands act on the selection, so the entry added last is the one the next dialog
        // opens on.
        Measures().sel = Measures().GetSize() - 1;
        return *m;
    }
    WindowDriver Driver(Slot slot) { return WindowDriver(*stage.GetSlot(slot)); }
    // Clicks a button in the dialog of a slot and dispatches what the click posted, since a close
    // reaches the stage and the frame through posted messages. After a closing press the slot is
    // empty, so a dialog pointer taken earlier must be fetched again. The ASSERT leaves this
    // helper but not the calling test.
    void Press(Slot slot, int button)
    {
        ASSERT_NE(stage.GetSlot(slot), nullptr);
        Driver(slot).Click(button);
        DispatchPostedMessages();
    }

    // The order of these members matters: the frame is built on the stage and the stage points to
    // the core, and destruction runs in reverse, so the core outlives both.
    CManageCore core;
    CManageStage stage;
    StageFrame frame {stage};
    CMessageBoxRecorder boxes;
    // The text that the runner enters in the next input box. It stays set until a test changes it.
    QString typed;

private:
    CDialog::Runner m_previous;
};

} // namespace

TEST_F(MeasureDialogsTest, CommandsOnTheSelectedCountermeasureOpenNothingWithoutOne)
{
    using S = CManageStage;
    // Each command is paired with the slot its dialog would occupy, so the same loop can run with
    // no entry and again with an entry of another method.
    const struct
    {
        long (S::*open)(CWnd*);
        Slot slot;
    } commands[] = {{&S::CmdMeasureMtdDepth, S::SLOT_MEASURE_MTD_DEPTH},
        {&S::CmdMeasureScpSpec, S::SLOT_MEASURE_SCP_SPEC}, {&S::CmdMeasureScpSpace, S::SLOT_MEASURE_SCP_DASETU},
        {&S::CmdMeasureScpResult, S::SLOT_MEASURE_SCP_RESULT}};
    for (const auto& c : commands) {
        (stage.*c.open)(&frame);
        EXPECT_EQ(stage.GetSlot(c.slot), nullptr);
        EXPECT_EQ(boxes.LastText(), CString(u"改良仕様が選択されていません。"));
    }
    // Type 2 is not the sand piles, so the refusal changes from "nothing selected" to "wrong
    // method".
    AddMeasure(2, u"GD");
    const int shown = boxes.Count();
    for (const auto& c : commands) {
        // The depth command is left out because it accepts this entry; it is checked on its own
        // after the loop.
        if (c.slot == S::SLOT_MEASURE_MTD_DEPTH)
            continue;
        (stage.*c.open)(&frame);
        EXPECT_EQ(stage.GetSlot(c.slot), nullptr);
        EXPECT_EQ(boxes.LastText(), CString(u"選択中の改良仕様はサンドコンパクションパイル工法ではありません。"));
    }
    // Four commands less the depth one leave three, and each must show exactly one box.
    EXPECT_EQ(boxes.Count(), shown + 3);
    stage.CmdMeasureMtdDepth(&frame);
    EXPECT_NE(stage.GetSlot(S::SLOT_MEASURE_MTD_DEPTH), nullptr) << "the depth is any method's";
    Press(S::SLOT_MEASURE_MTD_DEPTH, IDCANCEL);
}

TEST_F(MeasureDialogsTest, AMethodMenuThatSwitchesTheImprovementMarksTheProjectModified)
{
    // AddMeasure selects what it adds, so the drain of type 2 is selected and the sand piles of
    // type 1 are not.
    AddMeasure(1, u"SCP");
    AddMeasure(2, u"GD");
    // Adding the entries may have set the flag. Clearing it here means that a set flag at the end
    // comes from the menu command.
    Case().ResetModify();
    // The sand-pile menu line on the selected drain takes the sand piles.
    stage.CmdMeasureScpSpec(&frame);
    ASSERT_NE(stage.GetSlot(Slot::SLOT_MEASURE_SCP_SPEC), nullptr);
    // The dialog is cancelled on purpose: the switch is made by the command as it opens, so it and
    // the modified flag outlast the cancel.
    Press(Slot::SLOT_MEASURE_SCP_SPEC, IDCANCEL);
    EXPECT_EQ(Measures().GetSelMeasure()->type, 1);
    EXPECT_EQ(Case().m_nMeasureIndex, 1);
    EXPECT_TRUE(Case().IsModify());

    // On the improvement already selected nothing changes.
    Case().ResetModify();
    stage.CmdMeasureScpSpec(&frame);
    Press(Slot::SLOT_MEASURE_SCP_SPEC, IDCANCEL);
    EXPECT_FALSE(Case().IsModify());
}

TEST_F(MeasureDialogsTest, AddingAnEntryAndOkRecalculates)
{
    stage.CmdMeasureMtdSel(&frame);
    auto* dlg = dynamic_cast<CCmdMeasureMtdSetDlg*>(stage.GetSlot(Slot::SLOT_MEASURE_MTD_SET));
    ASSERT_NE(dlg, nullptr);
    // The names of the clipped controls are joined into the failure text, so a label that no
    // longer fits can be found without opening the dialog.
    EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
        << testsupport::ClippedTexts(dlg->Widget()).join(u',').toStdString();
    // With no entries the number shows a dash and the list is disabled.
    EXPECT_EQ(Text(*dlg, CCmdMeasureMtdSetDlg::IDC_NUMBER), CString(u"No.-"));
    EXPECT_FALSE(dlg->GetDlgItem(CCmdMeasureMtdSetDlg::IDC_LIST)->IsWindowEnabled());
    Press(Slot::SLOT_MEASURE_MTD_SET, CCmdMeasureMtdSetDlg::IDC_ADD);
    // The dialog works on the case's own array, so the new entry is visible here before OK.
    ASSERT_EQ(Measures().GetSize(), 1);
    EXPECT_EQ(Measures().GetAt(0)->name, CString(u"改良仕様 1"));
    EXPECT_EQ(Text(*dlg, CCmdMeasureMtdSetDlg::IDC_NUMBER), CString(u"No.1"));
    EXPECT_EQ(dlg->GetCheckedMethod(), 1);
    Press(Slot::SLOT_MEASURE_MTD_SET, IDOK);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_MTD_SET), nullptr);
    // A new entry changes the design, so the close asks for recalculation with 1 and the frame's
    // answer reports a modified document.
    EXPECT_EQ(frame.Last(0x81F6).wParam, 1u);
    EXPECT_EQ(frame.lastAnswer, 1);
    EXPECT_EQ(Case().m_nMeasureIndex, 1);
}

TEST_F(MeasureDialogsTest, ANamesOnlyOkIsKeptWithoutRecalculation)
{
    AddMeasure(1, u"A");
    stage.CmdMeasureMtdSel(&frame);
    typed = QStringLiteral("B");
    Press(Slot::SLOT_MEASURE_MTD_SET, CCmdMeasureMtdSetDlg::IDC_RENAME);
    Press(Slot::SLOT_MEASURE_MTD_SET, IDOK);
    // A name does not enter the calculation, so the message carries 2, as it does for an OK
    // without edits. The frame's answer tells the two apart: 1 here, 0 there.
    EXPECT_EQ(frame.Last(0x81F6).wParam, 2u);
    EXPECT_EQ(frame.lastAnswer, 1) << "the document is modified";
    EXPECT_EQ(Measures().GetAt(0)->name, CString(u"B"));
    EXPECT_DOUBLE_EQ(Measures().GetAt(0)->scpRes.dasetuX1, 5.0) << "nothing was recalculated";

    stage.CmdMeasureMtdSel(&frame);
    typed = QStringLiteral("C");
    Press(Slot::SLOT_MEASURE_MTD_SET, CCmdMeasureMtdSetDlg::IDC_RENAME);
    // The rename to C reached the entry at once or was held by the dialog; either way Cancel must
    // leave B, the name from the last OK.
    Press(Slot::SLOT_MEASURE_MTD_SET, IDCANCEL);
    EXPECT_EQ(frame.lastAnswer, 0);
    EXPECT_EQ(Measures().GetAt(0)->name, CString(u"B"));

    stage.CmdMeasureMtdSel(&frame);
    Press(Slot::SLOT_MEASURE_MTD_SET, IDOK);
    EXPECT_EQ(frame.Last(0x81F6).wParam, 2u);
    EXPECT_EQ(frame.lastAnswer, 0) << "OK without an edit is a cancel";
}

TEST_F(MeasureDialogsTest, AListOperationKeepsTheMethodChosenBeforeIt)
{
    AddMeasure(1, u"A");
    AddMeasure(3, u"Mixed");
    stage.CmdMeasureMtdSel(&frame);
    auto* dlg = dynamic_cast<CCmdMeasureMtdSetDlg*>(stage.GetSlot(Slot::SLOT_MEASURE_MTD_SET));
    // Type 3 has no visible choice in the dialog, yet it must still read back as 3, or an OK would
    // change the entry's method.
    EXPECT_EQ(dlg->GetCheckedMethod(), 3) << "a deep-mixing entry keeps its hidden radio";
    // The radio moves the choice from 3 to 4 without an OK. The copy that follows has to store it
    // first, which is why both the source and the copy are expected to hold 4.
    Press(Slot::SLOT_MEASURE_MTD_SET, CCmdMeasureMtdSetDlg::IDC_SHEET_PILE);
    typed = QStringLiteral("Copy");
    Press(Slot::SLOT_MEASURE_MTD_SET, CCmdMeasureMtdSetDlg::IDC_COPY);
    ASSERT_EQ(Measures().GetSize(), 3);
    EXPECT_EQ(Measures().GetAt(1)->type, 4) << "stored before the copy";
    EXPECT_EQ(Measures().GetAt(2)->type, 4);
    // Three entries fill the list, so adding and copying are both disabled.
    EXPECT_FALSE(dlg->GetDlgItem(CCmdMeasureMtdSetDlg::IDC_ADD)->IsWindowEnabled());
    EXPECT_FALSE(dlg->GetDlgItem(CCmdMeasureMtdSetDlg::IDC_COPY)->IsWindowEnabled());
    // The confirmation opens inside the press, so its answer has to be queued beforehand.
    boxes.QueueAnswer(IDOK);
    Press(Slot::SLOT_MEASURE_MTD_SET, CCmdMeasureMtdSetDlg::IDC_DELETE);
    EXPECT_EQ(boxes.LastText(), CString(u"改良仕様 Copy を削除します。よろしいですか？"));
    // The deleted copy was at index 2, the end of the list, so the selection falls back to index
    // 1.
    EXPECT_EQ(Measures().sel, 1);
    // Cancel undoes the whole session: the copy and its deletion leave two entries, and the method
    // stored before the copy returns from 4 to 3.
    Press(Slot::SLOT_MEASURE_MTD_SET, IDCANCEL);
    EXPECT_EQ(Measures().GetSize(), 2);
    EXPECT_EQ(Measures().GetAt(1)->type, 3);
}

TEST_F(MeasureDialogsTest, TheSandPileDiameterFromItsReferenceAndOkWithoutAnEdit)
{
    AddMeasure(1, u"SCP");
    stage.CmdMeasureScpSpec(&frame);
    CDialog* dlg = stage.GetSlot(Slot::SLOT_MEASURE_SCP_SPEC);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
        << testsupport::ClippedTexts(dlg->Widget()).join(u',').toStdString();
    // The second spacing belongs to the diamond arrangement and stays disabled until that is
    // chosen below.
    EXPECT_FALSE(dlg->GetDlgItem(CCmdMeasureScpSpecDlg::IDC_X2)->IsWindowEnabled());
    EXPECT_EQ(Text(*dlg, CCmdMeasureScpSpecDlg::IDC_CNV), CString(u"98.0"));
    // The button opens the reference dialog, which the runner ends with IDOK, so the row it opened
    // on is taken.
    Press(Slot::SLOT_MEASURE_SCP_SPEC, CCmdMeasureScpSpecDlg::IDC_DS_REFERENCE);
    EXPECT_EQ(Text(*dlg, CCmdMeasureScpSpecDlg::IDC_DS), CString(u"700"));
    // The area follows from the diameter, in m2 from mm: 0.7 x 0.7 x 3.14159 / 4 = 0.38485, shown
    // as 0.3848.
    EXPECT_EQ(Text(*dlg, CCmdMeasureScpSpecDlg::IDC_AS), CString(u"0.3848"));
    Press(Slot::SLOT_MEASURE_SCP_SPEC, CCmdMeasureScpSpecDlg::IDC_DIAMOND);
    EXPECT_TRUE(dlg->GetDlgItem(CCmdMeasureScpSpecDlg::IDC_X2)->IsWindowEnabled());
    Press(Slot::SLOT_MEASURE_SCP_SPEC, IDOK);
    EXPECT_EQ(frame.Last(0x81FA).wParam, 1u);
    EXPECT_DOUBLE_EQ(Measures().GetAt(0)->scp.ds, 700);
    EXPECT_EQ(Measures().GetAt(0)->scp.haichi, 2);

    stage.CmdMeasureScpSpec(&frame);
    Press(Slot::SLOT_MEASURE_SCP_SPEC, IDOK);
    EXPECT_EQ(frame.Last(0x81FA).wParam, 2u);
}

TEST_F(MeasureDialogsTest, AGivenIntervalAsWideAsThePileIsRefused)
{
    CPrmMeasure& m = AddMeasure(1, u"SCP");
    // The diameter is in mm and the interval in m, so 700 here meets the typed 0.700 below
    // exactly. Touching piles count as interfering; 1.500 leaves a gap and is accepted.
    m.scp.ds = 700;
    stage.CmdMeasureScpSpace(&frame);
    CDialog* dlg = stage.GetSlot(Slot::SLOT_MEASURE_SCP_DASETU);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
        << testsupport::ClippedTexts(dlg->Widget()).join(u',').toStdString();
    EXPECT_FALSE(dlg->GetDlgItem(CCmdMeasureScpDasetuDlg::IDC_GIVEN)->IsWindowEnabled());
    // Giving the interval enables its edit and disables the step, which serves the other way of
    // finding the interval.
    Press(Slot::SLOT_MEASURE_SCP_DASETU, CCmdMeasureScpDasetuDlg::IDC_INTERVAL_GIVEN);
    EXPECT_TRUE(dlg->GetDlgItem(CCmdMeasureScpDasetuDlg::IDC_GIVEN)->IsWindowEnabled());
    EXPECT_FALSE(dlg->GetDlgItem(CCmdMeasureScpDasetuDlg::IDC_STEP)->IsWindowEnabled());
    dlg->SetDlgItemText(CCmdMeasureScpDasetuDlg::IDC_GIVEN, CString(u"0.700"));
    Press(Slot::SLOT_MEASURE_SCP_DASETU, IDOK);
    // A refused OK leaves the dialog open, so the same pointer is still good for the second try.
    EXPECT_NE(stage.GetSlot(Slot::SLOT_MEASURE_SCP_DASETU), nullptr);
    EXPECT_EQ(boxes.LastText(), CString(u"隣り合う砂杭が干渉する打設間隔です。打設間隔を見直してください。"))
        << boxes.LastText().ToUtf8();
    dlg->SetDlgItemText(CCmdMeasureScpDasetuDlg::IDC_GIVEN, CString(u"1.500"));
    Press(Slot::SLOT_MEASURE_SCP_DASETU, IDOK);
    EXPECT_EQ(frame.Last(0x81FC).wParam, 1u);
    EXPECT_DOUBLE_EQ(Measures().GetAt(0)->scp.dasetuX1, 1.5);
    EXPECT_EQ(Measures().GetAt(0)->scp.bDasetuByChikan, 0);
}

TEST_F(MeasureDialogsTest, TheDepthDialogRefusesTypedDepthsOutOfOrder)
{
    CPrmMeasure& m = AddMeasure(2, u"GD");
    // No point has this ID, so the dialog must open with a notice in place of the point's name
    // instead of failing.
    m.gd.anaID = 42; // a point that is gone
    stage.CmdMeasureMtdDepth(&frame);
    CDialog* dlg = stage.GetSlot(Slot::SLOT_MEASURE_MTD_DEPTH);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
        << testsupport::ClippedTexts(dlg->Widget()).join(u',').toStdString();
    EXPECT_EQ(Text(*dlg, CCmdMeasureMtdDepthDlg::IDC_POINT), CString(u"解析地点が見つかりません"));
    EXPECT_EQ(Text(*dlg, CCmdMeasureMtdDepthDlg::IDC_LENGTH_LABEL), CString(u"改良高さ"));
    EXPECT_TRUE(dlg->GetDlgItem(CCmdMeasureMtdDepthDlg::IDC_TO_WATER)->IsWindowVisible());
    dlg->SetDlgItemText(CCmdMeasureMtdDepthDlg::IDC_TOP, CString(u"3.000"));
    // Equal depths are the boundary case: the top must be strictly less than the bottom, so 3.000
    // against 3.000 is refused.
    dlg->SetDlgItemText(CCmdMeasureMtdDepthDlg::IDC_BOTTOM, CString(u"3.000"));
    Press(Slot::SLOT_MEASURE_MTD_DEPTH, IDOK);
    EXPECT_EQ(boxes.LastText(),
        CString(u"改良深度の設定に誤りがあります。\n上面深度＜下面深度となるように設定してください。"));
    // The bottom depth typed and left with Tab, as the top depth is.
    dlg->ShowWindow(SW_SHOW);
    testsupport::WindowDriver w(*dlg);
    for (int id : {int(CCmdMeasureMtdDepthDlg::IDC_TOP), int(CCmdMeasureMtdDepthDlg::IDC_BOTTOM)}) {
        // The edit is emptied first so that the typed digit is its whole text and is not added to
        // 3.000.
        dlg->SetDlgItemText(id, CString());
        w.Type(id, id == CCmdMeasureMtdDepthDlg::IDC_TOP ? QStringLiteral("3") : QStringLiteral("8"));
        w.Key(id, Qt::Key_Tab);
        // Focus must have moved on. A check that runs when the edit is left and sends focus back
        // would show up here.
        EXPECT_NE(CWnd::GetFocus(), dlg->GetDlgItem(id)) << id;
    }
    // Leaving the edit formats the typed 8 with three decimals.
    EXPECT_EQ(Text(*dlg, CCmdMeasureMtdDepthDlg::IDC_BOTTOM), CString(u"8.000"));
    Press(Slot::SLOT_MEASURE_MTD_DEPTH, IDOK);
    EXPECT_EQ(frame.Last(0x81F8).wParam, 1u);
    EXPECT_DOUBLE_EQ(Measures().GetAt(0)->gd.depthDw, 8.0);
}

// The boring log beside the depth table draws its boring columns 35 mm wide
// and gives the rest to the N values: the log is wide enough that they keep
// about half of it rather than a sliver.
TEST_F(MeasureDialogsTest, TheDepthDialogsLogLeavesItsNValuesRoom)
{
    AddMeasure(1, u"SCP");
    stage.CmdMeasureMtdDepth(&frame);
    CDialog* dlg = stage.GetSlot(Slot::SLOT_MEASURE_MTD_DEPTH);
    ASSERT_NE(dlg, nullptr);
    const CRect log = GetDlgItemRect(dlg, CCmdMeasureMtdDepthDlg::IDC_LOG);
    // Pixels become hundredths of a millimetre, 2540 to the inch: at 96 dpi a log of 221 px is
    // about 5847.
    const double mm100 = log.Width() * 2540.0 / dlg->Widget()->logicalDpiX();
    // Taking off the 35 mm of boring columns must leave at least 40 percent of the width, so the
    // log has to be about 58.3 mm wide or more, which is 221 px at 96 dpi.
    EXPECT_GE(mm100 - 3500.0, 0.4 * mm100) << log.Width() << " px";
    EXPECT_GT(GetDlgItemRect(dlg, CCmdMeasureMtdDepthDlg::IDC_LOG).left,
        GetDlgItemRect(dlg, CCmdMeasureMtdDepthDlg::IDC_GRID).right);
    Press(Slot::SLOT_MEASURE_MTD_DEPTH, IDCANCEL);
}

// The depth dialog names the motion the design is made against: the
// horizontal coefficient, or under the building standards the design
// acceleration in the unit of their ground dialog (never a bare label).
TEST_F(MeasureDialogsTest, TheDepthDialogNamesTheDesignMotionOfTheStandard)
{
    // Both rows state the same motion, 200 cm/s2 and 2.0 m/s2, so a value shown in the wrong unit
    // differs by a factor of 100.
    const struct
    {
        int type;
        const char16_t* label;
        const char16_t* value;
    } cases[] = {
        {3, u"設計水平加速度：α{_max}(cm/s{^2}) ＝", u"200"},
        {9, u"設計水平加速度：α{_max}(m/s{^2}) ＝", u"2.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Each pass starts from a fresh project, so nothing set for the first type carries over
        // into the second.
        core.m_Data.Default();
        core.m_Core.Init();
        CPrmQuake& q = core.m_Core.m_CoreCommon.m_PrmQuake;
        q.type = c.type;
        // The defaults are applied after the type is set, because they are to be those of the new
        // type.
        q.ChangedDefault();
        for (int& b : q.bQuake)
            b = 0;
        q.bQuake[0] = q.bQuake[1] = 1;
        // This name hides the table of the outer scope for the rest of the body. The loop is not
        // disturbed, since it took its range before the first pass.
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        if (cases.GetSize() == 0)
            cases.AddNew();
        cases.SetActiveID(0);
        CPrmAnapack& point = resultfixture::AddJudgedPoint(core, CString(u"B-1"), 10);
        CPrmMeasure& m = AddMeasure(1, u"SCP");
        // Unlike the other tests, the entry is tied to an existing point, so the dialog has a
        // design motion to show.
        m.scp.anaID = point.AnaID();
        stage.CmdMeasureMtdDepth(&frame);
        CDialog* dlg = stage.GetSlot(Slot::SLOT_MEASURE_MTD_DEPTH);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(Text(*dlg, CCmdMeasureMtdDepthDlg::IDC_KHG_LABEL), CString(c.label));
        EXPECT_EQ(Text(*dlg, CCmdMeasureMtdDepthDlg::IDC_KHG), CString(c.value));
        EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
            << testsupport::ClippedTexts(dlg->Widget()).join(u',').toStdString();
        // The dialog has to be closed before the next pass resets the core it was opened on.
        Press(Slot::SLOT_MEASURE_MTD_DEPTH, IDCANCEL);
    }
}
