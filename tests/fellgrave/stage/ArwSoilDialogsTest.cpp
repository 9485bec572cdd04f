// The sheet-pile soil conditions and subgrade-reaction dialogs opened by the
// stage controller: what they refuse to open on, what the user's edits show,
// what the boring picker brings in, and what OK and Cancel send and leave.
// With VELKO_GRAB_DIR set the dialogs are saved as pictures.
#include "../../dunmarrow/model/SmallCase.h"
#include "../results/ResultFixture.h"
#include "SheetPileCase.h"
#include "StageFrame.h"
#include "common/WindowDriver.h"
#include "dialogs/countermeasure/ArwGroundTable.h"
#include "dialogs/countermeasure/ArwSoilTable.h"
#include "dialogs/countermeasure/CmdMeasureArwGroundDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwSoilDlg.h"
#include "dialogs/countermeasure/MeasurePicture.h"
#include "dialogs/reference/RefMeasureArwSoilBoringDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/Dialog.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "stage/ErrorListDlg.h"
#include "stage/ManageStage.h"
#include "stage/SpreadHelpers.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QWidget>

using Slot = CManageStage::Slot;
using testsupport::WindowDriver;

namespace {

// Marks a number the user has not given. The checks compare it by exact equality, because it is a
// stored marker and not a computed result.
constexpr double kArwSoilBlank = BLANK_DOUBLE;

CString ArwSoilText(const CDialog& dlg, int id)
{
    CString text;
    dlg.GetDlgItemText(id, text);
    return text;
}

// Does nothing unless the variable names a directory, so an ordinary run writes no pictures. The
// result of save is not looked at and save creates no directory, so a wrong path loses the picture
// without failing the test.
void ArwSoilGrab(CDialog& dlg, const char* name)
{
    if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
        dlg.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + QStringLiteral("/") + QLatin1String(name));
}

// What the boring picker hands back when the user takes a row.
struct ArwSoilPickerAnswer
{
    // The defaults stand for a picker closed with OK while no point is chosen: id -1 and both
    // averages blank. A test that never touches pick therefore gets the case that must change
    // nothing.
    int id = -1;
    double N = kArwSoilBlank;
    double FL = kArwSoilBlank;
    int answer = IDOK;
};

// Runs the dialogs without a user. The soil and subgrade windows stay open in a slot of the stage
// and are driven by messages, while the dialogs they open modally are answered by the runner
// installed in the constructor, and message boxes by the recorder. A test sets pick, onPick or a
// queued box answer before it sends the command that opens the modal dialog.
class ArwSoilDialogsTest : public ::testing::Test
{
protected:
    ArwSoilDialogsTest()
    {
        stage.SetManageCore(&core);
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        // A measure hangs on a case, so there must be an active one before any test calls Case().
        if (cases.GetSize() == 0)
            cases.AddNew();
        cases.SetActiveID(0);
        // Stands in for the modal loop: it is called with each dialog that would wait for the
        // user, and has to end it before returning. The picker is recognised by its type; its
        // shown id is noted first, then the prepared answer is copied into its result members.
        m_previous = CDialog::SetRunner([this](CDialog& d) {
            if (auto* picker = dynamic_cast<CRefMeasureArwSoilBoringDlg*>(&d)) {
                pickerShown = picker->GetShownID();
                // An empty std::function throws when called, so the hook is tested first. It runs
                // while the picker is still open, before the results are written, which is when a
                // user's selection in it would take effect.
                if (onPick)
                    onPick();
                picker->m_nChosenID = pick.id;
                picker->m_dAverageN = pick.N;
                picker->m_dAverageFL = pick.FL;
                d.EndDialog(pick.answer);
            }
            // The list is copied because the test reads it after the dialog has ended. The copy
            // stays until the next error list, so a test that expects a second one clears it in
            // between.
            if (auto* list = dynamic_cast<CErrorListDlg*>(&d))
                errors = list->m_errors;
            // A result of -1 means that nothing has ended the dialog yet. The picker already has
            // its answer here; the error list does not and is closed with Cancel.
            if (d.GetModalResult() == -1)
                d.EndDialog(IDCANCEL);
        });
    }
    ~ArwSoilDialogsTest() override
    {
        // The installed runner captures this fixture, so it must be taken out before the fixture
        // is gone. Messages still posted are then delivered while the stage and the frame exist,
        // since members are destroyed only after this body.
        CDialog::SetRunner(m_previous);
        DispatchPostedMessages();
    }
    CCase& Case() { return *stage.GetActiveCase(); }
    // Looks the selected measure up on every call, so it gives the present wall even after Cancel
    // has put an earlier state back. It needs a selected measure; without one the pointer must not
    // be followed.
    CPrmMesArw& Wall() { return Case().m_measures.GetSelMeasure()->arw; }
    CCmdMeasureArwSoilDlg* OpenSoil()
    {
        // The command leaves the dialog in its slot and the cast picks it up there. A refused
        // command leaves the slot empty and the result null, which is why the tests assert on the
        // pointer before using it.
        stage.CmdMeasureArwSoil(&frame);
        return dynamic_cast<CCmdMeasureArwSoilDlg*>(stage.GetSlot(Slot::SLOT_MEASURE_ARW_SOIL));
    }
    CCmdMeasureArwGroundDlg* OpenGround()
    {
        stage.CmdMeasureArwWeight(&frame);
        return dynamic_cast<CCmdMeasureArwGroundDlg*>(stage.GetSlot(Slot::SLOT_MEASURE_ARW_GROUND));
    }
    static void Leave(CDialog& dlg, int id, const char16_t* text)
    {
        // Setting the text alone does not count as leaving the field. The focus notification is
        // sent by hand so that the dialog recalculates what depends on the field, such as n from
        // Bb and h.
        dlg.SetDlgItemText(id, CString(text));
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), 0);
    }
    static bool Enabled(CDialog& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowEnabled(); }

    CManageCore core;
    CManageStage stage;
    // Takes the stage by reference and so is declared after it; destruction runs the other way
    // round, frame first and the core last.
    StageFrame frame {stage};
    CMessageBoxRecorder boxes;
    ArwSoilPickerAnswer pick;
    std::function<void()> onPick;
    // Starts at -2, which no test expects, so that a picker never shown differs from one opened
    // without a point, which reports -1.
    int pickerShown = -2;
    std::vector<CString> errors;

private:
    CDialog::Runner m_previous;
};

} // namespace

TEST_F(ArwSoilDialogsTest, CommandsRefuseWithoutASelectedSheetPileWall)
{
    // Both commands have the same signature, so one loop checks through member pointers that they
    // refuse alike. The recorder is cleared each time, otherwise the text of the first command
    // could pass for that of the second.
    for (auto open : {&CManageStage::CmdMeasureArwSoil, &CManageStage::CmdMeasureArwWeight}) {
        boxes.Clear();
        EXPECT_EQ((stage.*open)(&frame), 0);
        EXPECT_EQ(boxes.LastText(), CString(u"改良仕様が選択されていません。"));
    }
    // With a measure present and selected the first refusal no longer applies, and type 2 brings
    // up the second one, about the construction method.
    Case().m_measures.AddNew()->type = 2;
    Case().m_measures.sel = 0;
    for (auto open : {&CManageStage::CmdMeasureArwSoil, &CManageStage::CmdMeasureArwWeight}) {
        boxes.Clear();
        EXPECT_EQ((stage.*open)(&frame), 0);
        EXPECT_EQ(boxes.LastText(), CString(u"選択中の改良仕様は矢板工法ではありません。"));
    }
    // A refusal must not leave a half-opened dialog behind in either slot.
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_ARW_SOIL), nullptr);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_ARW_GROUND), nullptr);
}

TEST_F(ArwSoilDialogsTest, SoilConditionsShowTheWallAndFollowTheEdits)
{
    sheetpile::SelectWall(Case());
    CCmdMeasureArwSoilDlg* dlg = OpenSoil();
    ASSERT_NE(dlg, nullptr);
    ArwSoilGrab(*dlg, "arw-soil.png");
    EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
        << testsupport::ClippedTexts(dlg->Widget()).join(u',').toStdString();
    EXPECT_EQ(ArwSoilText(*dlg, CCmdMeasureArwSoilDlg::IDC_NAME), CString(u"矢板 1"));
    EXPECT_EQ(ArwSoilText(*dlg, CCmdMeasureArwSoilDlg::IDC_N), CString(u"3.00"));
    EXPECT_FALSE(dlg->GetDlgItem(CCmdMeasureArwSoilDlg::IDC_MOUSE)->IsWindowVisible());
    EXPECT_TRUE(Enabled(*dlg, CCmdMeasureArwSoilDlg::IDC_FROM_SECTION));
    CSpread7& grid = dlg->Grid();

    // Depths 2, 5, 9: thicknesses 2, 3, 4; the second depth emptied: 7.
    for (long row = 1; row <= 3; ++row)
        EXPECT_DOUBLE_EQ(SprGetDouble(&grid, CArwSoilTable::COL_HI, row), double(row + 1)) << row;
    ASSERT_TRUE(grid.UserEdit(CArwSoilTable::COL_Z, 2, CString()));
    // A row without a depth has no thickness, and the next row measures from the last depth given
    // above it: 9 - 2 = 7 instead of 9 - 5 = 4.
    EXPECT_EQ(SprGetDouble(&grid, CArwSoilTable::COL_HI, 2), kArwSoilBlank);
    EXPECT_DOUBLE_EQ(SprGetDouble(&grid, CArwSoilTable::COL_HI, 3), 7);
    // Grid rows count from 1 and layers from 0, so row 2 is GetAt(1). The same shift holds
    // throughout these tests.
    EXPECT_EQ(Wall().soil.GetAt(1)->z, kArwSoilBlank) << "the edit is in the wall at once";

    // n = Bb / h when a field is left; h 0 leaves it empty.
    Leave(*dlg, CCmdMeasureArwSoilDlg::IDC_BB, u"16");
    // 16 / 5 = 3.2, shown with two decimals.
    EXPECT_EQ(ArwSoilText(*dlg, CCmdMeasureArwSoilDlg::IDC_N), CString(u"3.20"));
    Leave(*dlg, CCmdMeasureArwSoilDlg::IDC_H, u"0");
    EXPECT_EQ(ArwSoilText(*dlg, CCmdMeasureArwSoilDlg::IDC_N), CString());
    // While h is still 0 no quotient can be formed, so n comes back only once h is left: 15 / 5 =
    // 3.00.
    Leave(*dlg, CCmdMeasureArwSoilDlg::IDC_BB, u"15");
    Leave(*dlg, CCmdMeasureArwSoilDlg::IDC_H, u"5");
    EXPECT_EQ(ArwSoilText(*dlg, CCmdMeasureArwSoilDlg::IDC_N), CString(u"3.00"));

    // The surcharge switches the picture and its value.
    EXPECT_EQ(dlg->GetPicture(), UINT(kPictureArwFill));
    // The value field is usable only while the surcharge box is ticked; the unit label beside it
    // follows the same switch.
    EXPECT_FALSE(Enabled(*dlg, CCmdMeasureArwSoilDlg::IDC_Q));
    WindowDriver(*dlg).Tick(CCmdMeasureArwSoilDlg::IDC_SURCHARGE);
    EXPECT_EQ(dlg->GetPicture(), UINT(kPictureArwFillSurcharge));
    EXPECT_TRUE(Enabled(*dlg, CCmdMeasureArwSoilDlg::IDC_Q));
    ArwSoilGrab(*dlg, "arw-soil-surcharge.png");
    WindowDriver(*dlg).Tick(CCmdMeasureArwSoilDlg::IDC_SURCHARGE, false);
    EXPECT_EQ(dlg->GetPicture(), UINT(kPictureArwFill));
    EXPECT_FALSE(Enabled(*dlg, CCmdMeasureArwSoilDlg::IDC_Q_UNIT));

    // "柱状図" only while an FLB cell is current.
    EXPECT_FALSE(Enabled(*dlg, CCmdMeasureArwSoilDlg::IDC_FLB));
    grid.UserClick(CArwSoilTable::COL_FLB, 1);
    EXPECT_TRUE(Enabled(*dlg, CCmdMeasureArwSoilDlg::IDC_FLB));
    // Moves onto the FLB cell and then to the neighbouring FL cell, so the button is seen to
    // follow the current column when the cell changes without a click.
    grid.UserMoveTo(CArwSoilTable::COL_FLB, 1);
    grid.UserMoveTo(CArwSoilTable::COL_FL, 1);
    EXPECT_FALSE(Enabled(*dlg, CCmdMeasureArwSoilDlg::IDC_FLB));

    // Cancel puts the wall back.
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    // Both Cancel and an OK without a change report 2 to the frame; an OK that took over a change
    // reports 1.
    EXPECT_EQ(frame.Last(0x8210).wParam, 2u);
    EXPECT_DOUBLE_EQ(Wall().soil.GetAt(1)->z, 5);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_ARW_SOIL), nullptr);
}

TEST_F(ArwSoilDialogsTest, SoilRowButtonsFollowTheLayerList)
{
    sheetpile::SelectWall(Case());
    CCmdMeasureArwSoilDlg* dlg = OpenSoil();
    ASSERT_NE(dlg, nullptr);
    CSpread7& grid = dlg->Grid();
    // Two rows inserted before the second keep the edits of the others.
    grid.UserEdit(CArwSoilTable::COL_GT2, 3, CString(u"20"));
    // Two whole rows are selected, 2 and 3, with row 2 as the current one. The number of selected
    // rows is the number inserted, so the three layers become five and the former rows 2 and 3
    // move to 4 and 5.
    grid.UserSelect(1, 2, CArwSoilTable::COL_COUNT, 3, 1, 2);
    dlg->SendMessage(WM_COMMAND, CCmdMeasureArwSoilDlg::IDC_INSERT, 0);
    ASSERT_EQ(Wall().soil.GetSize(), 5);
    ASSERT_EQ(grid.GetMaxRows(), 5);
    EXPECT_EQ(Wall().soil.GetAt(1)->z, kArwSoilBlank);
    EXPECT_DOUBLE_EQ(Wall().soil.GetAt(3)->z, 5);
    EXPECT_EQ(grid.DisplayText(CArwSoilTable::COL_STATE, 2), CString(u"液状化層")) << "a new layer's state";
    // The 20 typed into row 3 has moved with its layer to row 5.
    EXPECT_DOUBLE_EQ(SprGetDouble(&grid, CArwSoilTable::COL_GT2, 5), 20);

    // Deleting every row leaves only "追加".
    grid.UserSelect(1, 1, CArwSoilTable::COL_COUNT, 5, 1, 1);
    // The queued answer serves the next box only. The first delete is therefore called off and all
    // five layers stay, while the second one, with nothing queued, goes through.
    boxes.QueueAnswer(IDCANCEL);
    dlg->SendMessage(WM_COMMAND, CCmdMeasureArwSoilDlg::IDC_DELETE, 0);
    EXPECT_EQ(boxes.LastText(), CString(u"選択した地層を削除しますか？"));
    EXPECT_EQ(Wall().soil.GetSize(), 5);
    dlg->SendMessage(WM_COMMAND, CCmdMeasureArwSoilDlg::IDC_DELETE, 0);
    EXPECT_EQ(Wall().soil.GetSize(), 0);
    EXPECT_EQ(grid.GetMaxRows(), 0);
    // Without a row there is no position to insert at and nothing to delete, so both buttons go
    // grey until a layer is added.
    EXPECT_FALSE(Enabled(*dlg, CCmdMeasureArwSoilDlg::IDC_INSERT));
    EXPECT_FALSE(Enabled(*dlg, CCmdMeasureArwSoilDlg::IDC_DELETE));
    EXPECT_TRUE(Enabled(*dlg, CCmdMeasureArwSoilDlg::IDC_ADD));
    dlg->SendMessage(WM_COMMAND, CCmdMeasureArwSoilDlg::IDC_ADD, 0);
    EXPECT_EQ(Wall().soil.GetSize(), 1);
    EXPECT_EQ(grid.GetActiveRow(), 1);
    EXPECT_TRUE(Enabled(*dlg, CCmdMeasureArwSoilDlg::IDC_DELETE));
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    // Cancel brings back the three layers from before the dialog was opened, although every one of
    // them was deleted meanwhile.
    EXPECT_EQ(Wall().soil.GetSize(), 3);
}

TEST_F(ArwSoilDialogsTest, SoilOkAsksOutOfRangeChecksTheLayersAndClosesAsCancelWithoutAChange)
{
    sheetpile::SelectWall(Case());
    CCmdMeasureArwSoilDlg* dlg = OpenSoil();
    ASSERT_NE(dlg, nullptr);
    // Nothing was edited, so OK neither asks nor checks the layers and ends like Cancel.
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(frame.Last(0x8210).wParam, 2u);
    EXPECT_EQ(frame.lastAnswer, 0) << "nothing recalculated";
    EXPECT_EQ(boxes.Count(), 0);

    dlg = OpenSoil();
    ASSERT_NE(dlg, nullptr);
    // The field is filled without a focus notification, so the new width reaches the wall only
    // when OK reads the controls.
    dlg->SetDlgItemText(CCmdMeasureArwSoilDlg::IDC_BU, CString(u"5"));
    boxes.QueueAnswer(IDCANCEL);
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(boxes.LastText(),
        CString(u"範囲外の値が入力されています。\n\t・天端幅　 Bu\n\t・水平距離 Bb\n\t・勾配　　 "
                u"n\n\nこのまま計算を実行しますか？"));
    ASSERT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_ARW_SOIL), dlg) << "Cancel keeps the dialog open";
    // The range question comes before the controls are read back: turned down, it leaves the
    // stored 10 although the field shows 5.
    EXPECT_DOUBLE_EQ(Wall().Bu, 10);

    // Going on: the layer check refuses a column without water.
    dlg->Grid().UserPress(CArwSoilTable::COL_WATER, 1);
    // No answer is queued this time, so the range question is accepted and OK gets as far as the
    // layer check. The press before it took the water mark off row 1, the only thing wrong with
    // the column.
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    ASSERT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_ARW_SOIL), dlg);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], CString(u"水位を選択してください。"));
    EXPECT_DOUBLE_EQ(Wall().Bu, 5) << "read back before the check";

    // A new row needs its depth.
    dlg->Grid().UserPress(CArwSoilTable::COL_WATER, 1);
    dlg->SendMessage(WM_COMMAND, CCmdMeasureArwSoilDlg::IDC_ADD, 0);
    // State, unit weight and reaction of the new row are filled in so that the missing depth is
    // the single error left to report.
    dlg->Grid().UserEdit(CArwSoilTable::COL_STATE, 4, CString(u"非液状化層"));
    dlg->Grid().UserEdit(CArwSoilTable::COL_GT2, 4, CString(u"18"));
    dlg->Grid().UserPress(CArwSoilTable::COL_REACTION, 4);
    // The fixture keeps the last list it saw; without clearing it, the water error from before
    // would still count as one entry.
    errors.clear();
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], CString(u"深度zが未入力の地盤があります。深度を入力してください。"));
    dlg->Grid().UserEdit(CArwSoilTable::COL_Z, 4, CString(u"12"));
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_ARW_SOIL), nullptr);
    EXPECT_EQ(frame.Last(0x8210).wParam, 1u);
    EXPECT_EQ(frame.lastAnswer, 1);
    ASSERT_EQ(Wall().soil.GetSize(), 4);
    // The thickness of the new layer follows from its depth: 12 - 9 = 3.
    EXPECT_DOUBLE_EQ(Wall().soil.GetAt(3)->Hi, 3);
    EXPECT_DOUBLE_EQ(Wall().Bu, 5);
}

TEST_F(ArwSoilDialogsTest, TheBoringPickerReplacesTheLayersAndCancelPutsBackLayersAndPoints)
{
    core.m_Data.Default();
    core.m_Core.Init();
    CPrmQuake& q = core.m_Core.m_CoreCommon.m_PrmQuake;
    q.type = 5;
    // Called after the type is set and before the magnitude, the chosen quakes and the ground
    // values are, so that the values given here are the ones that stay.
    q.ChangedDefault();
    q.M = 7.5;
    for (int& chosen : q.bQuake)
        chosen = 0;
    q.bQuake[0] = 1;
    for (tagTYPEGROUND& g : q.typeGround)
        g.dValue[0] = g.dValue[1] = 1.0;
    CPrmAnapack& first = resultfixture::AddJudgedPoint(core, CString(u"No.1"), 12);
    resultfixture::AddJudgedPoint(core, CString(u"No.2"), 8);
    // The boring can only be taken over with its layers if the point has been judged, so the
    // results are made sure of first.
    ASSERT_NE(first.pLiquid(0), nullptr);
    CPrmAnalyzeArray& points = core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray;
    // Makes the first point current before the dialog opens. This is the state that Cancel has to
    // bring back at the end.
    points.SetSelAnalyze(0);
    if (core.m_Core.m_CoreMeasure.m_CaseArray.GetSize() == 0)
        core.m_Core.m_CoreMeasure.m_CaseArray.AddNew();
    core.m_Core.m_CoreMeasure.m_CaseArray.SetActiveID(0);
    CPrmMeasure& wall = sheetpile::SelectWall(Case());
    CCmdMeasureArwSoilDlg* dlg = OpenSoil();
    ASSERT_NE(dlg, nullptr);

    // A picker closed without a point changes nothing.
    dlg->SendMessage(WM_COMMAND, CCmdMeasureArwSoilDlg::IDC_FROM_BORING, 0);
    EXPECT_EQ(pickerShown, -1);
    EXPECT_EQ(wall.arw.soilAnaID, -1);
    EXPECT_EQ(wall.arw.soil.GetSize(), 3);

    // The user picks the first point (the picker makes it current).
    pick.id = first.AnaID();
    // Index 1 differs from the selection made before opening. Only so can the last checks tell
    // that Cancel restored the current point rather than found it unchanged.
    onPick = [&points] { points.SetSelAnalyze(1); };
    dlg->SendMessage(WM_COMMAND, CCmdMeasureArwSoilDlg::IDC_FROM_BORING, 0);
    EXPECT_EQ(wall.arw.soilAnaID, first.AnaID());
    // The boring's water at 1 m and its two soil layers down to 20 m.
    ASSERT_EQ(wall.arw.soil.GetSize(), 3);
    EXPECT_DOUBLE_EQ(wall.arw.soil.GetAt(0)->z, 1);
    EXPECT_EQ(wall.arw.soil.GetAt(0)->water, 1);
    EXPECT_DOUBLE_EQ(wall.arw.soil.GetAt(2)->z, 20);
    // The layer above ends at 5 m, so the last one is 20 - 5 = 15 thick.
    EXPECT_DOUBLE_EQ(wall.arw.soil.GetAt(2)->Hi, 15);
    EXPECT_EQ(dlg->Grid().GetMaxRows(), wall.arw.soil.GetSize());
    // Works the thicknesses out again on a copy. If the copy still equals the wall, the stored
    // values already fit the depths.
    CPrmMesArwSoil taken = wall.arw.soil;
    CArwSoilTable::CalcLayerThickness(taken);
    EXPECT_TRUE(taken == wall.arw.soil) << "the thicknesses follow the depths taken";
    dlg->SendMessage(WM_COMMAND, CCmdMeasureArwSoilDlg::IDC_FROM_BORING, 0);
    EXPECT_EQ(pickerShown, first.AnaID()) << "the picker opens on the point used last";

    // The fill-side FL goes into the current row only when one is given.
    onPick = nullptr;
    // The click tells the dialog that an FLB cell is in use and enables its button; the active
    // cell then fixes row 2 as the place for the picked value.
    dlg->Grid().UserClick(CArwSoilTable::COL_FLB, 2);
    dlg->Grid().SetActiveCell(CArwSoilTable::COL_FLB, 2);
    pick.FL = 0.85;
    dlg->SendMessage(WM_COMMAND, CCmdMeasureArwSoilDlg::IDC_FLB, 0);
    EXPECT_DOUBLE_EQ(SprGetDouble(&dlg->Grid(), CArwSoilTable::COL_FLB, 2), 0.85);
    EXPECT_EQ(wall.arw.flbAnaID, first.AnaID());
    // Fields in order: id, N, FL and the closing answer. The OK carries neither a point nor a
    // value.
    pick = {-1, kArwSoilBlank, kArwSoilBlank, IDOK};
    dlg->SendMessage(WM_COMMAND, CCmdMeasureArwSoilDlg::IDC_FLB, 0);
    EXPECT_DOUBLE_EQ(SprGetDouble(&dlg->Grid(), CArwSoilTable::COL_FLB, 2), 0.85) << "a blank FL writes nothing";
    EXPECT_EQ(Case().m_measures.GetSelMeasure()->arw.flbAnaID, first.AnaID()) << "no point keeps the last one";

    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    // Read through the selection again and not through the earlier reference, so the check does
    // not depend on how Cancel puts the old state back.
    const CPrmMesArw& back = Case().m_measures.GetSelMeasure()->arw;
    ASSERT_EQ(back.soil.GetSize(), 3);
    EXPECT_DOUBLE_EQ(back.soil.GetAt(2)->z, 9);
    EXPECT_EQ(back.soilAnaID, -1);
    EXPECT_EQ(points.GetSelAnalyze(), points.GetAt(0));
    EXPECT_EQ(points.GetSize(), 2);
}

TEST_F(ArwSoilDialogsTest, TheSectionGivesTheLayersUnderThePassiveSideSurface)
{
    smallcase::Build(Case());
    CPrmMeasure& wall = sheetpile::SelectWall(Case());
    // The x at which the section is cut: the depths are measured down from the ground surface
    // there.
    wall.arw.passiveX = 5;
    CCmdMeasureArwSoilDlg* dlg = OpenSoil();
    ASSERT_NE(dlg, nullptr);
    // Only the first question is turned down. The same command is sent again below with nothing
    // queued and then takes the layers.
    boxes.QueueAnswer(IDCANCEL);
    dlg->SendMessage(WM_COMMAND, CCmdMeasureArwSoilDlg::IDC_FROM_SECTION, 0);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Entries()[0].text, CString(u"地形モデルから、受働側地表面の情報を入力しますか？"));
    EXPECT_EQ(boxes.Entries()[0].caption, CString(u"地形モデルから入力"));
    EXPECT_DOUBLE_EQ(wall.arw.soil.GetAt(2)->z, 9) << "Cancel takes nothing";

    // At x 5 the ground is at 0, the boundary at -3, the bottom at -8 and
    // the water at -1: the water row first, then the liquefiable layer with
    // its FL and the layer below.
    dlg->SendMessage(WM_COMMAND, CCmdMeasureArwSoilDlg::IDC_FROM_SECTION, 0);
    ASSERT_EQ(wall.arw.soil.GetSize(), 3);
    // Depths count down from the surface at 0, so the levels -1, -3 and -8 become 1, 3 and 8, and
    // the thicknesses 1, 3 - 1 = 2 and 8 - 3 = 5.
    const double z[] = {1, 3, 8}, hi[] = {1, 2, 5};
    // Combo index 0 is the liquefiable state, which only the middle row gets; the row above the
    // water and the bottom layer have index 2.
    const int state[] = {2, 0, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(SprGetDouble(&dlg->Grid(), CArwSoilTable::COL_Z, i + 1), z[i]) << i;
        EXPECT_DOUBLE_EQ(SprGetDouble(&dlg->Grid(), CArwSoilTable::COL_HI, i + 1), hi[i]) << i;
        EXPECT_EQ(SprGetComboIndex(&dlg->Grid(), CArwSoilTable::COL_STATE, i + 1), state[i]) << i;
    }
    EXPECT_EQ(SprGetInt(&dlg->Grid(), CArwSoilTable::COL_WATER, 1), 1);
    EXPECT_DOUBLE_EQ(SprGetDouble(&dlg->Grid(), CArwSoilTable::COL_FL, 2), 0.8);

    // The Delete key clears the selected value cells, not the choices.
    dlg->Grid().UserSelect(CArwSoilTable::COL_GT2, 1, CArwSoilTable::COL_GT2, 2, CArwSoilTable::COL_GT2, 1);
    // A return of 0 means the grid used up the key, here by clearing rows 1 and 2; row 3 lies
    // outside the selection and keeps its 19. Further down, 46 comes back unchanged because the
    // key was not used.
    EXPECT_EQ(dlg->Grid().UserKeyDown(46, 0), 0);
    EXPECT_EQ(SprGetDouble(&dlg->Grid(), CArwSoilTable::COL_GT2, 2), kArwSoilBlank);
    EXPECT_DOUBLE_EQ(SprGetDouble(&dlg->Grid(), CArwSoilTable::COL_GT2, 3), 19);
    dlg->Grid().UserSelect(1, 3, CArwSoilTable::COL_STATE, 3, CArwSoilTable::COL_STATE, 3);
    EXPECT_EQ(dlg->Grid().UserKeyDown(46, 0), 46);
    EXPECT_EQ(SprGetComboIndex(&dlg->Grid(), CArwSoilTable::COL_STATE, 3), 2);
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);

    // A case worked without its section offers no section input.
    Case().m_prmCase.number = 1;
    dlg = OpenSoil();
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(Enabled(*dlg, CCmdMeasureArwSoilDlg::IDC_FROM_SECTION));
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
}

namespace {

// The wall with two layers above the support depth (layer 3, no reaction)
// and two with reaction below it.
CPrmMeasure& ArwSoilGroundWall(CCase& c)
{
    CPrmMeasure& m = sheetpile::SelectWall(c);
    // The wall comes with layers of its own, which would shift the rows counted below.
    m.arw.soil.RemoveAll();
    // The numbers after the depth are the support flag, the reaction flag and the water mark.
    sheetpile::Layer(m.arw.soil, 2, 0, 0, 1);
    sheetpile::Layer(m.arw.soil, 4, 0, 0, 0);
    sheetpile::Layer(m.arw.soil, 6, 1, 0, 0);
    sheetpile::Layer(m.arw.soil, 8, 0, 1, 0);
    // The last layer is also classed as semi-liquefiable, which the test of the kH' column relies
    // on.
    sheetpile::Layer(m.arw.soil, 10, 0, 1, 0)->liqClass = 1;
    return m;
}

} // namespace

TEST_F(ArwSoilDialogsTest, SubgradeReactionShowsTheLayersFromTheFirstFlaggedOne)
{
    CPrmMeasure& wall = ArwSoilGroundWall(Case());
    CCmdMeasureArwGroundDlg* dlg = OpenGround();
    ASSERT_NE(dlg, nullptr);
    ArwSoilGrab(*dlg, "arw-ground.png");
    EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
        << testsupport::ClippedTexts(dlg->Widget()).join(u',').toStdString();
    CSpread7& grid = dlg->Grid();
    // The first flagged layer is the third, so three of the five are shown. Grid row r is layer r
    // + 2, or soil.GetAt(r + 1); the headers keep the layer numbers 3 to 5.
    ASSERT_EQ(grid.GetMaxRows(), 3);
    EXPECT_EQ(grid.DisplayText(SS_HEADER, 1), CString(u"3"));
    EXPECT_EQ(grid.DisplayText(SS_HEADER, 3), CString(u"5"));
    EXPECT_FALSE(dlg->GetDlgItem(CCmdMeasureArwGroundDlg::IDC_NO_LAYERS)->IsWindowVisible());
    EXPECT_EQ(ArwSoilText(*dlg, CCmdMeasureArwGroundDlg::IDC_CONSTANT), CString(u"2.0"));
    EXPECT_FALSE(Enabled(*dlg, CCmdMeasureArwGroundDlg::IDC_BORING));

    // "N値(2,800N)", N 10: E0 28000.00 and α 2; the semi-liquefiable layer's
    // kH' is worked out from its FL (none: "－").
    grid.UserEdit(CArwGroundTable::COL_N, 2, CString(u"10"));
    // 2800 x 10 = 28000; the factor is the one named in the choice for E0.
    EXPECT_EQ(grid.DisplayText(CArwGroundTable::COL_E0, 2), CString(u"28000.00"));
    EXPECT_EQ(grid.DisplayText(CArwGroundTable::COL_ALPHA, 2), CString(u"2"));
    EXPECT_DOUBLE_EQ(wall.arw.soil.GetAt(3)->N, 10);
    EXPECT_EQ(grid.DisplayText(CArwGroundTable::COL_KHL, 3), CString(u"－      "));

    // "柱状図" on the N cell of a row that takes E0 from N; the picker's N
    // goes there, a blank one writes nothing.
    grid.UserClick(CArwGroundTable::COL_E0, 2);
    EXPECT_FALSE(Enabled(*dlg, CCmdMeasureArwGroundDlg::IDC_BORING));
    grid.UserClick(CArwGroundTable::COL_N, 1);
    // Row 1 is the support layer. It has no reaction and takes no E0 from N, so even its N cell
    // does not enable the button.
    EXPECT_FALSE(Enabled(*dlg, CCmdMeasureArwGroundDlg::IDC_BORING));
    grid.UserClick(CArwGroundTable::COL_N, 3);
    grid.SetActiveCell(CArwGroundTable::COL_N, 3);
    EXPECT_TRUE(Enabled(*dlg, CCmdMeasureArwGroundDlg::IDC_BORING));
    pick = {7, 12.5, kArwSoilBlank, IDOK};
    dlg->SendMessage(WM_COMMAND, CCmdMeasureArwGroundDlg::IDC_BORING, 0);
    EXPECT_EQ(pickerShown, -1);
    EXPECT_EQ(wall.arw.reactionAnaID, 7);
    // The picked N of 12.5 gives 2800 x 12.5 = 35000, so the calculated column is refreshed after
    // the picker as it is after typing.
    EXPECT_EQ(grid.DisplayText(CArwGroundTable::COL_E0, 3), CString(u"35000.00"));
    pick = {-1, kArwSoilBlank, kArwSoilBlank, IDOK};
    dlg->SendMessage(WM_COMMAND, CCmdMeasureArwGroundDlg::IDC_BORING, 0);
    EXPECT_DOUBLE_EQ(wall.arw.soil.GetAt(4)->N, 12.5);
    EXPECT_EQ(wall.arw.reactionAnaID, 7);

    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(frame.Last(0x8212).wParam, 2u);
    // The N typed in row 2 went straight into the wall, so Cancel has to take it out again,
    // together with the remembered point.
    EXPECT_EQ(Case().m_measures.GetSelMeasure()->arw.soil.GetAt(3)->N, kArwSoilBlank);
    EXPECT_EQ(Case().m_measures.GetSelMeasure()->arw.reactionAnaID, -1);
}

TEST_F(ArwSoilDialogsTest, SubgradeReactionOkAsksBeforeAShortSemiInfiniteEmbedment)
{
    ArwSoilGroundWall(Case());
    CCmdMeasureArwGroundDlg* dlg = OpenGround();
    ASSERT_NE(dlg, nullptr);
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(frame.Last(0x8212).wParam, 2u) << "no change";
    EXPECT_EQ(frame.lastAnswer, 0);

    dlg = OpenGround();
    ASSERT_NE(dlg, nullptr);
    // Switches the radio buttons without a click; OK reads the chosen one from the controls.
    dlg->CheckRadioButton(CCmdMeasureArwGroundDlg::IDC_FINITE, CCmdMeasureArwGroundDlg::IDC_SEMI_INFINITE,
        CCmdMeasureArwGroundDlg::IDC_SEMI_INFINITE);
    boxes.QueueAnswer(IDCANCEL);
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(boxes.LastText().Find(CString(u"l = 2.0 / β")) >= 0) << boxes.LastText().ToQString().toStdString();
    ASSERT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_ARW_GROUND), dlg);

    // A given constant of 3.0 asks nothing; clearing the box shows 2 and
    // keeps what was stored.
    const int asked = boxes.Count();
    WindowDriver(*dlg).Tick(CCmdMeasureArwGroundDlg::IDC_CONSTANT_GIVEN);
    dlg->SetDlgItemText(CCmdMeasureArwGroundDlg::IDC_CONSTANT, CString(u"3.0"));
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(boxes.Count(), asked);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_ARW_GROUND), nullptr);
    EXPECT_EQ(frame.Last(0x8212).wParam, 1u);
    EXPECT_EQ(frame.lastAnswer, 1);
    const CPrmMesArw& kept = Case().m_measures.GetSelMeasure()->arw;
    // Model 1 is what the semi-infinite button stores.
    EXPECT_EQ(kept.neiModel, 1);
    EXPECT_DOUBLE_EQ(kept.GetNeiConst(), 3);

    dlg = OpenGround();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(ArwSoilText(*dlg, CCmdMeasureArwGroundDlg::IDC_CONSTANT), CString(u"3.0"));
    // The box came up ticked because a given constant was stored. Without the tick the field falls
    // back to the default of 2.0.
    WindowDriver(*dlg).Tick(CCmdMeasureArwGroundDlg::IDC_CONSTANT_GIVEN, false);
    EXPECT_EQ(ArwSoilText(*dlg, CCmdMeasureArwGroundDlg::IDC_CONSTANT), CString(u"2.0"));
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
}

TEST_F(ArwSoilDialogsTest, SubgradeReactionWithoutFlaggedLayersShowsTheNote)
{
    CPrmMeasure& wall = sheetpile::SelectWall(Case());
    // Either flag alone would be enough to start the list at that layer, so both are cleared in
    // every one.
    for (int i = 0; i < wall.arw.soil.GetSize(); ++i)
        wall.arw.soil.GetAt(i)->support = wall.arw.soil.GetAt(i)->reaction = 0;
    CCmdMeasureArwGroundDlg* dlg = OpenGround();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Grid().GetMaxRows(), 0);
    EXPECT_TRUE(dlg->GetDlgItem(CCmdMeasureArwGroundDlg::IDC_NO_LAYERS)->IsWindowVisible());
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
}

TEST_F(ArwSoilDialogsTest, EscapeKeepsBothDialogsOpenAndEnterMovesOnUntilOk)
{
    sheetpile::SelectWall(Case());
    // One row per dialog: its slot, the command that opens it, a field to press keys in and the
    // message it sends the frame on closing.
    const struct
    {
        Slot slot;
        long (CManageStage::*open)(CWnd*);
        int field;
        UINT close;
    } dialogs[] = {
        {Slot::SLOT_MEASURE_ARW_SOIL, &CManageStage::CmdMeasureArwSoil, CCmdMeasureArwSoilDlg::IDC_BB, 0x8210},
        {Slot::SLOT_MEASURE_ARW_GROUND, &CManageStage::CmdMeasureArwWeight, CCmdMeasureArwGroundDlg::IDC_K, 0x8212},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.close);
        (stage.*d.open)(&frame);
        CDialog* dlg = stage.GetSlot(d.slot);
        ASSERT_NE(dlg, nullptr);
        WindowDriver w(*dlg);
        // Neither key may close the dialog from inside a field: the slot stays filled and no
        // closing message has been sent. Return closes it only when pressed on the OK button.
        w.Key(d.field, Qt::Key_Escape);
        w.Key(d.field, Qt::Key_Return);
        EXPECT_EQ(stage.GetSlot(d.slot), dlg);
        EXPECT_EQ(frame.Count(d.close), 0);
        w.Key(IDOK, Qt::Key_Return);
        // Closing by the key goes through posted messages, so they are delivered before the slot
        // is looked at.
        DispatchPostedMessages();
        EXPECT_EQ(stage.GetSlot(d.slot), nullptr);
        EXPECT_EQ(frame.Last(d.close).wParam, 2u) << "an unchanged OK";
    }
}
