// The sheet-pile selection and result dialogs opened by the stage
// controller: the catalogue list with its hide box, the corrosion page's
// values and enabling, the OK that refuses allowances giving no η, the
// references behind the buttons, and the result's grids, embedment override
// and print switches.
#include "../../dunmarrow/sheetpile/DesignableWall.h"
#include "StageFrame.h"
#include "common/WindowDriver.h"
#include "countermeasure/sheetpile/TornvikSettings.h"
#include "dialogs/countermeasure/PrintPreviewDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwResultDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwSelectCondDlg.h"
#include "dialogs/countermeasure/CmdMeasureArwSelectDlg.h"
#include "dialogs/countermeasure/PrintEntryArwDlg.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "dialogs/reference/RefMeasureArwResultGraphDlg.h"
#include "dialogs/reference/RefMeasureArwResultListDlg.h"
#include "dialogs/reference/RefMeasureArwSelectDetailDlg.h"
#include "dialogs/reference/RefMeasureArwSelectIzDlg.h"
#include "dialogs/reference/RefMeasureArwSelectSigaDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/Dialog.h"
#include "framework/ui/grid/SpreadView.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "stage/ErrorListDlg.h"
#include "stage/ManageStage.h"
#include "stage/SpreadHelpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <typeinfo>

using Slot = CManageStage::Slot;
using testsupport::WindowDriver;
using Cond = CCmdMeasureArwSelectCondDlg;

namespace {

// Blue marks the chosen section in the lists and a passed check in the result; red marks a failed
// one.
constexpr COLORREF kArwBlue = RGB(0, 0, 255);
constexpr COLORREF kArwRed = RGB(255, 0, 0);

CString ArwText(const CDialog& dlg, int id)
{
    CString text;
    dlg.GetDlgItemText(id, text);
    return text;
}

// Black has two forms in the grid, the colour 0 and the default of a cell without a colour of its
// own. Either one means that the cell is not marked.
bool ArwBlack(COLORREF c) { return c == 0 || c == SS_DEFAULT_COLOR; }
// The cell has to exist, since the pointer from CellAt is used at once.
COLORREF ArwFore(CSpread7& g, long col, long row) { return g.CellAt(col, row)->fore; }

// Saves a picture of the dialog for viewing by eye, and only when the environment names a folder,
// so an ordinary run writes nothing. The folder has to exist already, as saving an image does not
// create it.
void ArwSaveGrab(CDialog& d, const char* name)
{
    if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty())
        d.Widget()->grab().toImage().save(QString::fromLocal8Bit(dir) + QStringLiteral("/") + QLatin1String(name));
}

// Every column and row of the grid stands in its view, with nothing to
// scroll to: a header text spanning columns shows whole.
void ExpectWholeGrid(CSpread7& g, const char* name)
{
    // The assertion leaves this helper and not the test that called it. The length of a header is
    // the sum of its sections, so one that fits in the viewport leaves nothing to scroll.
    auto* view = dynamic_cast<CSpreadView*>(CWidgetPeer::WidgetOf(&g));
    ASSERT_NE(view, nullptr) << name;
    EXPECT_LE(view->horizontalHeader()->length(), view->viewport()->width()) << name;
    EXPECT_LE(view->verticalHeader()->length(), view->viewport()->height()) << name;
}

// The select and result dialogs stay open in a slot of the stage, and the tests drive them by
// messages. Dialogs they open modally go to the runner, which notes the type, lets answer act and
// cancels what is still open.
class ArwDialogsTest : public ::testing::Test
{
protected:
    ArwDialogsTest()
    {
        stage.SetManageCore(&core);
        CCaseArray& cases = core.m_Core.m_CoreMeasure.m_CaseArray;
        if (cases.GetSize() == 0)
            cases.AddNew();
        cases.SetActiveID(0);
        m_previous = CDialog::SetRunner([this](CDialog& d) {
            // For a reference to a polymorphic object typeid gives the class of the dialog itself,
            // not CDialog.
            modals.push_back(typeid(d).name());
            if (answer)
                answer(d);
            // A result of -1 means that the dialog is still running. One already closed by answer
            // keeps its result; any other is cancelled so that the modal call returns.
            if (d.GetModalResult() == -1)
                d.EndDialog(IDCANCEL);
        });
    }
    // The runner is shared by the whole program and captures this fixture, so the one before has
    // to be put back before the fixture is gone.
    ~ArwDialogsTest() override { CDialog::SetRunner(m_previous); }

    CCase& Case() { return *stage.GetActiveCase(); }
    // Adds a measure of type 4, the type the sheet-pile commands accept, and selects it by making
    // the last index the selection. Without the selection the commands would refuse to open.
    CPrmMeasure& AddWall()
    {
        CPrmMeasure* m = Case().m_measures.AddNew();
        m->type = 4;
        m->name = CString(u"改良仕様 1");
        // No corrosion allowances: η is 100.
        m->arw.t1 = m->arw.t2 = 0;
        Case().m_measures.sel = Case().m_measures.GetSize() - 1;
        return *m;
    }
    // Looks the selected measure up at each call, so a test does not depend on a reference taken
    // before a dialog was closed or cancelled.
    CPrmMeasure& Selected() { return *Case().m_measures.GetSelMeasure(); }
    // The command returns at once with the dialog left open in its slot. The result is null when
    // the command refused, so callers check it before use.
    CCmdMeasureArwSelectDlg* OpenSelect()
    {
        EXPECT_EQ(stage.CmdMeasureArwBase(&frame), 0);
        return dynamic_cast<CCmdMeasureArwSelectDlg*>(stage.GetSlot(Slot::SLOT_MEASURE_ARW_SELECT));
    }
    // Types a text as a user would: the field's text is set first, then the notification that the
    // focus has left it is sent, on which the page takes the value over.
    static void Leave(CDialog* page, int id, const char16_t* text)
    {
        page->SetDlgItemText(id, CString(text));
        page->SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), 0);
    }
    // Asks for the exact class; a dialog derived from T does not count.
    template <class T> bool Opened() const
    {
        for (const char* name : modals)
            if (name == typeid(T).name())
                return true;
        return false;
    }

    CManageCore core;
    CManageStage stage;
    // Declared after the stage because it is built from it. Members are destroyed in reverse
    // order, so the stage also outlives the frame.
    StageFrame frame {stage};
    CMessageBoxRecorder boxes;
    // Left empty, it makes the runner cancel each modal dialog.
    std::function<void(CDialog&)> answer;
    std::vector<const char*> modals;

private:
    CDialog::Runner m_previous;
};

} // namespace

// Two refusals are checked for both commands: no measure selected, then one of another type. The
// commands return 0 when they open a dialog as well, so the message and the empty slots are what
// show the refusal.
TEST_F(ArwDialogsTest, CommandsRefuseWithoutASelectedSheetPileWall)
{
    for (auto open : {&CManageStage::CmdMeasureArwBase, &CManageStage::CmdMeasureArwResult}) {
        boxes.Clear();
        EXPECT_EQ((stage.*open)(&frame), 0);
        EXPECT_EQ(boxes.LastText(), CString(u"改良仕様が選択されていません。"));
    }
    // Type 2 is a valid measure that is not a sheet-pile wall, so the command gets past the first
    // check and stops at the second.
    Case().m_measures.AddNew()->type = 2;
    Case().m_measures.sel = 0;
    for (auto open : {&CManageStage::CmdMeasureArwBase, &CManageStage::CmdMeasureArwResult}) {
        boxes.Clear();
        EXPECT_EQ((stage.*open)(&frame), 0);
        EXPECT_EQ(boxes.LastText(), CString(u"選択中の改良仕様は矢板工法ではありません。"));
    }
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_ARW_SELECT), nullptr);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_ARW_RESULT), nullptr);
}

TEST_F(ArwDialogsTest, TheListTicksOneSectionAndHidesTypesTwoToFiveL)
{
    // With no types hidden, the rows used here have the number of their section: ID 2 stands in
    // row 2, 5 in row 5 and 9 in row 9.
    AddWall().arw.steelID = 2; // SP-Ⅲ
    CCmdMeasureArwSelectDlg* dlg = OpenSelect();
    ASSERT_NE(dlg, nullptr);
    ArwSaveGrab(*dlg, "arw-select-list.png");
    EXPECT_EQ(ArwText(*dlg, CCmdMeasureArwSelectDlg::IDC_NAME), CString(u"改良仕様 1"));
    EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
        << testsupport::ClippedTexts(dlg->Widget()).join(u'|').toStdString();
    auto* list = static_cast<CCmdMeasureArwSelectSelDlg*>(dlg->GetPage(0));
    CSpread7& g = list->Grid();
    ASSERT_EQ(g.GetMaxRows(), 10);
    EXPECT_EQ(SprGetText(&g, 2, 2), CString(u"U形鋼矢板 SP-Ⅲ"));
    EXPECT_EQ(SprGetText(&g, 3, 2), CString(u"Ⅲ"));
    EXPECT_EQ(SprGetText(&g, 9, 2), CString(u"16800.0000"));
    EXPECT_EQ(SprGetInt(&g, 1, 2), 1);
    // The choice shows twice, as the tick in column 1 and as blue text along the row, and the two
    // have to move together.
    EXPECT_EQ(ArwFore(g, 2, 2), kArwBlue);
    EXPECT_TRUE(ArwBlack(ArwFore(g, 2, 1)));

    // Ticking another row moves the choice; clicking it again clears it.
    g.UserPress(1, 9); // SP-10H
    EXPECT_EQ(Selected().arw.steelID, 9);
    EXPECT_EQ(SprGetInt(&g, 1, 2), 0);
    EXPECT_TRUE(ArwBlack(ArwFore(g, 2, 2)));
    // The colour is checked in the last column used here as well as in the name, so that marking
    // just one cell would not pass.
    EXPECT_EQ(ArwFore(g, 10, 9), kArwBlue);
    g.UserPress(1, 9);
    // Clearing the choice stores the blank value and not 0, and the loop makes sure that none of
    // the ten rows stays marked.
    EXPECT_EQ(Selected().arw.steelID, BLANK_INT);
    for (long r = 1; r <= 10; ++r)
        EXPECT_TRUE(ArwBlack(ArwFore(g, 2, r))) << r;

    // Hiding drops a chosen type-Ⅲ section; showing again leaves it unchosen.
    g.UserPress(1, 2);
    EXPECT_EQ(Selected().arw.steelID, 2);
    WindowDriver(*list).Click(CCmdMeasureArwSelectSelDlg::IDC_HIDE);
    // Four of the ten rows go, so the first one left is SP-ⅥL. While types are hidden, a row
    // number is no longer the section's ID.
    EXPECT_EQ(g.GetMaxRows(), 6);
    EXPECT_EQ(SprGetText(&g, 2, 1), CString(u"U形鋼矢板 SP-ⅥL"));
    // The chosen section is among the hidden ones, so its ID is cleared too; otherwise a section
    // no longer in the list would stay chosen.
    EXPECT_EQ(Selected().arw.steelID, BLANK_INT);
    WindowDriver(*list).Click(CCmdMeasureArwSelectSelDlg::IDC_HIDE);
    EXPECT_EQ(g.GetMaxRows(), 10);
    EXPECT_EQ(SprGetInt(&g, 1, 2), 0);

    g.UserPress(1, 5);
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_ARW_SELECT), nullptr);
    // The frame is told of the close by message 0x8214: wParam 1 after an OK that changed
    // something, 2 after a cancel or an OK without a change. The frame's answer is then 1 or 0.
    EXPECT_EQ(frame.Last(0x8214).wParam, 1u);
    EXPECT_EQ(frame.lastAnswer, 1);
    EXPECT_EQ(Selected().arw.steelID, 5);
    // The box was clicked twice and is clear again, so the stored flag is 0.
    EXPECT_EQ(Selected().arw.hideTypes, 0);
}

// The first part compares OK with the state at opening. The second changes two pages and cancels,
// which has to undo both.
TEST_F(ArwDialogsTest, OkWithoutAChangeClosesAsCancelAndCancelRestores)
{
    AddWall().arw.steelID = 2;
    CCmdMeasureArwSelectDlg* dlg = OpenSelect();
    ASSERT_NE(dlg, nullptr);
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(frame.Last(0x8214).wParam, 2u);
    EXPECT_EQ(frame.lastAnswer, 0);

    // The first dialog left its slot when it closed, so it is opened anew and the old pointer is
    // not used again.
    dlg = OpenSelect();
    ASSERT_NE(dlg, nullptr);
    Leave(dlg->GetPage(2), CCmdMeasureArwSelectSetDlg::IDC_SIGMA, u"180.0");
    static_cast<CCmdMeasureArwSelectSelDlg*>(dlg->GetPage(0))->Grid().UserPress(1, 1);
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(frame.Last(0x8214).wParam, 2u);
    EXPECT_EQ(Selected().arw.steelID, 2);
    // The field was empty at the start, so restoring means the blank value and not 0.
    EXPECT_EQ(Selected().arw.sgmA, BLANK_DOUBLE);
}

// t1 0.5 is less than t2 1.0, so no η can be found and OK has to refuse. Each refusal moves to the
// field concerned and leaves the dialog open.
TEST_F(ArwDialogsTest, OkRefusesAllowancesWhoseT1IsBelowT2OnTheCorrosionPage)
{
    AddWall().arw.steelID = 2;
    CCmdMeasureArwSelectDlg* dlg = OpenSelect();
    ASSERT_NE(dlg, nullptr);
    CDialog* page = dlg->GetPage(1);
    Leave(page, Cond::IDC_T1, u"0.5");
    Leave(page, Cond::IDC_T2, u"1.0");
    // Confirms that another page is in front, so that the change to the corrosion page below can
    // only come from OK.
    EXPECT_EQ(dlg->GetCurrentPage(), 0);
    // The focus is put on OK first, so finding it on t1 afterwards shows that the refusal moved
    // it.
    WindowDriver(*dlg).Focus(IDOK);
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(boxes.LastText(), CString(u"t1≧t2となるように腐食代を入力してください。"));
    ASSERT_EQ(stage.GetSlot(Slot::SLOT_MEASURE_ARW_SELECT), dlg) << "the dialog stays open";
    EXPECT_EQ(dlg->GetCurrentPage(), CCmdMeasureArwSelectDlg::PAGE_CORROSION);
    EXPECT_TRUE(page->IsWindowVisible());
    EXPECT_EQ(CWnd::GetFocus(), page->GetDlgItem(Cond::IDC_T1));
    // The frame has not heard of a close, since refusing must not start what follows an accepted
    // dialog.
    EXPECT_EQ(frame.Count(0x8214), 0);
    EXPECT_DOUBLE_EQ(Selected().arw.t1, 0.5) << "what was read stays until Cancel";

    // A given η that is empty focuses its own field.
    page->CheckRadioButton(Cond::IDC_FROM_CHART, Cond::IDC_GIVEN, Cond::IDC_GIVEN);
    // CheckRadioButton sets the marks without telling the page, so the click is sent as well to
    // make it take the choice over.
    page->SendMessage(WM_COMMAND, Cond::IDC_GIVEN, 0);
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    // t1 is still below t2, yet the message is about η: once η is given, the allowances no longer
    // stop OK.
    EXPECT_EQ(boxes.LastText(), CString(u"「腐食時の鋼矢板断面性能低減率（η）」が未入力です。"));
    EXPECT_EQ(CWnd::GetFocus(), page->GetDlgItem(Cond::IDC_ETA_GIVEN));
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(Selected().arw.t1, 0);
}

// One dialog is taken through its states in turn: given η, edited values, corrosion ignored, η
// from the chart. Each step starts from what the one before has left, so the order cannot be
// changed freely.
TEST_F(ArwDialogsTest, TheCorrosionPageShowsTheReducedValuesAndFollowsItsChoices)
{
    // The page reads whole where the dialog face is the Japanese UI font.
    testsupport::JapaneseDialogFace face;
    // The reference reaches the measure the open dialog writes to, so edits on the page can be
    // read from it before OK.
    CPrmMesArw& wall = AddWall().arw;
    wall.steelID = 2; // SP-Ⅲ: I 16800, Z 1340
    wall.etaMode = 1;
    wall.etaValue = 80;
    // The factors of the two uses differ, so a cell filled with the other group's factor would
    // show a wrong number.
    wall.g1IFactor = 1.0;
    wall.g2IFactor = 0.6;
    wall.g2ZFactor = 0.6;
    CCmdMeasureArwSelectDlg* dlg = OpenSelect();
    ASSERT_NE(dlg, nullptr);
    dlg->SelectPage(CCmdMeasureArwSelectDlg::PAGE_CORROSION);
    auto* page = static_cast<Cond*>(dlg->GetPage(1));
    ArwSaveGrab(*dlg, "arw-select-corrosion.png");
    EXPECT_TRUE(testsupport::ClippedTexts(page->Widget()).isEmpty())
        << testsupport::ClippedTexts(page->Widget()).join(u'|').toStdString();
    CSpread7& s = page->SectionGrid();
    CSpread7& u = page->UseGrid();
    ExpectWholeGrid(s, "I/Z before and after corrosion");
    ExpectWholeGrid(u, "I/Z of the uses");
    EXPECT_EQ(SprGetText(&s, SS_HEADER, 1), CString(u"選択"));
    EXPECT_EQ(SprGetText(&s, 1, 1), CString(u"U形鋼矢板 SP-Ⅲ"));
    EXPECT_EQ(ArwFore(s, 1, 1), kArwBlue);
    // 80 %, three significant digits: 13440 -> 13400, 1072 -> 1070.
    EXPECT_EQ(SprGetText(&s, 4, 1), CString(u"13400.0000"));
    EXPECT_EQ(SprGetText(&s, 5, 1), CString(u"1070.0000"));
    EXPECT_TRUE(SprIsLocked(&s, 4, 1));
    // Group 1 ignores corrosion: 16800 × 1.0; group 2 considers it:
    // 13400 × 0.6 and 1070 × 0.6.
    EXPECT_EQ(SprGetText(&u, 5, 1), CString(u"16800.0000"));
    EXPECT_EQ(SprGetText(&u, 5, 2), CString(u"8040.0000"));
    EXPECT_EQ(SprGetText(&u, 6, 2), CString(u"642.0000"));
    // With η given, its own field is open and the allowances are closed. The rounding digits stay
    // open because the reduced values are still rounded.
    EXPECT_TRUE(page->GetDlgItem(Cond::IDC_ETA_GIVEN)->IsWindowEnabled());
    EXPECT_FALSE(page->GetDlgItem(Cond::IDC_T1)->IsWindowEnabled());
    EXPECT_TRUE(page->GetDlgItem(Cond::IDC_DIGITS)->IsWindowEnabled());

    // Editing shows the stored edited values (none yet) in open cells;
    // clearing it shows the computed ones again.
    page->CheckDlgButton(Cond::IDC_EDIT, BST_CHECKED);
    page->SendMessage(WM_COMMAND, Cond::IDC_EDIT, 0);
    // Editing starts from the stored edited value and not from the computed one, so the cell is
    // empty until something is entered.
    EXPECT_EQ(SprGetText(&s, 4, 1), CString());
    EXPECT_FALSE(SprIsLocked(&s, 4, 1));
    EXPECT_FALSE(page->GetDlgItem(Cond::IDC_ROUND)->IsWindowEnabled());
    s.UserEdit(4, 1, CString(u"12000"));
    EXPECT_DOUBLE_EQ(wall.editI, 12000);
    // The edited value takes the place of the reduced one in the uses: 12000 × 0.6 = 7200.
    EXPECT_EQ(SprGetText(&u, 5, 2), CString(u"7200.0000"));
    page->CheckDlgButton(Cond::IDC_EDIT, BST_UNCHECKED);
    page->SendMessage(WM_COMMAND, Cond::IDC_EDIT, 0);
    // With editing off the computed value counts again, although 12000 was stored.
    EXPECT_EQ(SprGetText(&s, 4, 1), CString(u"13400.0000"));
    EXPECT_TRUE(SprIsLocked(&s, 4, 1));

    // Both uses ignoring corrosion: every corrosion control off, the
    // corroded cells grey, the catalogue values times the efficiencies.
    u.UserEdit(2, 2, CString(u"無視"));
    EXPECT_EQ(wall.g2Corroded, 0);
    // The cast gives the control IDs one plain type for the list, for GetDlgItem and for the
    // message that names the failing one.
    for (int id : {int(Cond::IDC_FROM_CHART), int(Cond::IDC_GIVEN), int(Cond::IDC_EDIT), int(Cond::IDC_ETA_GIVEN),
             int(Cond::IDC_T1), int(Cond::IDC_ROUND), int(Cond::IDC_GROUP_ETA)})
        EXPECT_FALSE(page->GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_EQ(SprGetBackColor(&s, 4, 1), RGB(207, 207, 207));
    // With corrosion ignored, the second use starts from the catalogue values: 16800 × 0.6 =
    // 10080, and 1340 × 0.6 = 804 for Z.
    EXPECT_EQ(SprGetText(&u, 5, 2), CString(u"10080.0000"));
    EXPECT_EQ(SprGetText(&u, 6, 2), CString(u"804.0000"));

    // No allowances at all: η 100, the corroded values are the catalogue's.
    u.UserEdit(2, 2, CString(u"考慮"));
    page->CheckRadioButton(Cond::IDC_FROM_CHART, Cond::IDC_GIVEN, Cond::IDC_FROM_CHART);
    page->SendMessage(WM_COMMAND, Cond::IDC_FROM_CHART, 0);
    // Both allowances are entered as 0, which satisfies t1 ≥ t2 and gives 100 %, so 16800 comes
    // through the rounding unchanged.
    Leave(page, Cond::IDC_T1, u"0");
    Leave(page, Cond::IDC_T2, u"0");
    EXPECT_EQ(wall.etaMode, 0);
    EXPECT_EQ(ArwText(*page, Cond::IDC_ETA_CHART), CString(u"100"));
    EXPECT_EQ(SprGetText(&s, 4, 1), CString(u"16800.0000"));
    EXPECT_FALSE(page->GetDlgItem(Cond::IDC_ETA_GIVEN)->IsWindowEnabled());
    EXPECT_TRUE(page->GetDlgItem(Cond::IDC_T1)->IsWindowEnabled());
}

// Two cases are told apart: no section chosen, and an ID that the catalogue does not have. Both
// leave the grid with a text in the name and empty values.
TEST_F(ArwDialogsTest, TheCorrosionPageNamesAMissingSection)
{
    for (const auto& [id, text] : {std::pair {BLANK_INT, u"未選択"}, {99, u"鋼矢板が見つかりません"}}) {
        // AddWall appends, so the wall of the pass before is removed and the list holds just the
        // one under test.
        Case().m_measures.RemoveAll();
        AddWall().arw.steelID = id;
        CCmdMeasureArwSelectDlg* dlg = OpenSelect();
        ASSERT_NE(dlg, nullptr);
        CSpread7& s = static_cast<Cond*>(dlg->GetPage(1))->SectionGrid();
        EXPECT_EQ(SprGetText(&s, SS_HEADER, 1), CString(u"-"));
        EXPECT_EQ(SprGetText(&s, 1, 1), CString(text));
        EXPECT_EQ(SprGetText(&s, 2, 1), CString());
        // The slot has to be free again before the next pass opens the dialog for its own wall.
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    }
}

// The references are first accepted and then cancelled, so both taking a value over and leaving a
// field alone are covered.
TEST_F(ArwDialogsTest, ReferenceButtonsOpenTheirDialogsAndTakeTheirValues)
{
    CPrmMesArw& wall = AddWall().arw;
    wall.steelID = 9; // SP-10H, a hat type
    // Differs from the 200 that the reference gives, so the change can be seen.
    wall.E = 205;
    CCmdMeasureArwSelectDlg* dlg = OpenSelect();
    ASSERT_NE(dlg, nullptr);
    CDialog* page = dlg->GetPage(1);
    CDialog* values = dlg->GetPage(2);

    // -1 stands for a dialog that never opened, so the later check for 1 also proves that it ran.
    int hat = -1;
    answer = [&hat](CDialog& d) {
        if (auto* iz = dynamic_cast<CRefMeasureArwSelectIzDlg*>(&d)) {
            // The I/Z reference is closed through its own OK command, so that it can set its
            // results first. The common one is ended with IDOK directly, and the detail dialog is
            // left for the runner to cancel.
            hat = iz->m_nHatType;
            d.SendMessage(WM_COMMAND, IDOK, 0);
        }
        if (dynamic_cast<CRefCommonDlg*>(&d))
            d.EndDialog(IDOK);
    };
    page->SendMessage(WM_COMMAND, Cond::IDC_USE_REF, 0);
    EXPECT_EQ(hat, 1);
    CSpread7& u = static_cast<Cond*>(page)->UseGrid();
    // The accepted reference fills the factors of both uses, and the next check shows that they
    // reached the wall and not just the grid.
    EXPECT_EQ(SprGetText(&u, 3, 1), CString(u"1.0000"));
    EXPECT_EQ(SprGetText(&u, 3, 2), CString(u"1.0000"));
    EXPECT_DOUBLE_EQ(wall.g2ZFactor, 1.0);
    page->SendMessage(WM_COMMAND, Cond::IDC_T_REF, 0);
    // One button fills both allowances with 1.0; t1 is checked in its field and t2 in the wall.
    EXPECT_EQ(ArwText(*page, Cond::IDC_T1), CString(u"1.0"));
    EXPECT_DOUBLE_EQ(wall.t2, 1.0);
    values->SendMessage(WM_COMMAND, CCmdMeasureArwSelectSetDlg::IDC_E_REF, 0);
    EXPECT_EQ(ArwText(*values, CCmdMeasureArwSelectSetDlg::IDC_E), CString(u"200"));
    page->SendMessage(WM_COMMAND, Cond::IDC_DETAIL, 0);
    EXPECT_TRUE(Opened<CRefMeasureArwSelectDetailDlg>());

    // Cancelled references leave the fields as they were.
    answer = nullptr;
    // The text is set without the notification that the focus has left the field, yet 190 is
    // expected in the measure after OK.
    values->SetDlgItemText(CCmdMeasureArwSelectSetDlg::IDC_E, CString(u"190"));
    values->SendMessage(WM_COMMAND, CCmdMeasureArwSelectSetDlg::IDC_E_REF, 0);
    values->SendMessage(WM_COMMAND, CCmdMeasureArwSelectSetDlg::IDC_DELTA_REF, 0);
    values->SendMessage(WM_COMMAND, CCmdMeasureArwSelectSetDlg::IDC_SIGMA_REF, 0);
    EXPECT_TRUE(Opened<CRefMeasureArwSelectSigaDlg>());
    EXPECT_EQ(ArwText(*values, CCmdMeasureArwSelectSetDlg::IDC_E), CString(u"190"));
    EXPECT_EQ(ArwText(*values, CCmdMeasureArwSelectSetDlg::IDC_DELTA), CString());

    // The displacement fields follow their box.
    EXPECT_FALSE(values->GetDlgItem(CCmdMeasureArwSelectSetDlg::IDC_DELTA)->IsWindowEnabled());
    WindowDriver(*values).Click(CCmdMeasureArwSelectSetDlg::IDC_DELTA_CHECK);
    EXPECT_TRUE(values->GetDlgItem(CCmdMeasureArwSelectSetDlg::IDC_DELTA)->IsWindowEnabled());
    EXPECT_TRUE(values->GetDlgItem(CCmdMeasureArwSelectSetDlg::IDC_DELTA_REF)->IsWindowEnabled());
    dlg->SelectPage(CCmdMeasureArwSelectDlg::PAGE_VALUES);
    ArwSaveGrab(*dlg, "arw-select-values.png");
    EXPECT_TRUE(testsupport::ClippedTexts(values->Widget()).isEmpty())
        << testsupport::ClippedTexts(values->Widget()).join(u'|').toStdString();
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(frame.Last(0x8214).wParam, 1u);
    EXPECT_DOUBLE_EQ(Selected().arw.E, 190);
    EXPECT_EQ(Selected().arw.deltaFlag, 1);
}

// The results are set by hand, so nothing is calculated and each cell can be compared with a known
// value. The dialog is then shown with an input error, and again without it.
TEST_F(ArwDialogsTest, TheResultShowsTheSectionLengthsAndChecks)
{
    CPrmMeasure& m = AddWall();
    m.arw.steelID = 2;
    CPrmMesArwResValue& v = m.arwRes.values;
    v.lr = 2.91;
    v.lrmin = 2.5;
    v.l = 3.0;
    v.L = 9.91;
    v.deltaMax = 12.3;
    v.Mmax = 45.6;
    v.sgm = 190;
    v.sgmA = 180;
    // The flag chooses the colour and the text is shown as stored: 0 with OUT is red, 1 with OK is
    // blue.
    v.sgmOK = 0;
    v.sgmText = u"OUT";
    v.deltaA = 50;
    v.deltaOK = 1;
    v.deltaText = u"OK";
    // Added before the dialog is opened, so it starts in the state with errors.
    m.arwRes.messages.Add(u"計算ピッチには0より大きい値を入力してください。");
    EXPECT_EQ(stage.CmdMeasureArwResult(&frame), 0);
    auto* dlg = dynamic_cast<CCmdMeasureArwResultDlg*>(stage.GetSlot(Slot::SLOT_MEASURE_ARW_RESULT));
    ASSERT_NE(dlg, nullptr);
    ArwSaveGrab(*dlg, "arw-result.png");
    EXPECT_TRUE(testsupport::ClippedTexts(dlg->Widget()).isEmpty())
        << testsupport::ClippedTexts(dlg->Widget()).join(u'|').toStdString();
    // A reference, not a copy: the checks after closing read the same switches again.
    const tagPRINTINFO& print = core.m_Core.m_PrintInfo;
    // Opening the result switches on the report and its stress part but not the frame part.
    // Closing it switches the two off again.
    EXPECT_EQ(print.bArw, 1);
    EXPECT_EQ(print.bArwStress, 1);
    EXPECT_EQ(print.bArwFrame, 0);

    CSpread7& s = dlg->SectionGrid();
    EXPECT_EQ(SprGetText(&s, 1, 1), CString(u"U形鋼矢板 SP-Ⅲ"));
    EXPECT_EQ(SprGetText(&s, 2, 1), CString(u"Ⅲ"));
    EXPECT_EQ(SprGetText(&s, 3, 1), CString(u"400"));
    EXPECT_EQ(SprGetText(&s, 8, 1), CString(u"2.910"));
    // lrmin holds 2.5, but the flag for a minimum length is not set, and the flag decides whether
    // the value is shown.
    EXPECT_EQ(SprGetText(&s, 9, 1), CString(u"-")) << "no minimum length set";
    EXPECT_EQ(s.CellAt(9, 1)->hAlign, SS_ALIGN_CENTER);
    EXPECT_EQ(SprGetText(&s, 10, 1), CString(u"3.000"));
    EXPECT_EQ(SprGetText(&s, 11, 1), CString(u"9.910"));
    EXPECT_TRUE(SprIsLocked(&s, 10, 1));
    EXPECT_EQ(SprGetText(&dlg->MaxGrid(), 1, 1), CString(u"12.3"));
    EXPECT_EQ(SprGetText(&dlg->MaxGrid(), 1, 2), CString(u"45.60"));
    CSpread7& c = dlg->CheckGrid();
    // The sign comes from the comparison: 190 is greater than the allowed 180, while in the second
    // row 12.3 is within 50.
    EXPECT_EQ(SprGetText(&c, 2, 1), CString(u"＞"));
    EXPECT_EQ(SprGetText(&c, 4, 1), CString(u"OUT"));
    EXPECT_EQ(ArwFore(c, 4, 1), kArwRed);
    EXPECT_EQ(SprGetText(&c, 2, 2), CString(u"≦"));
    EXPECT_EQ(SprGetText(&c, 4, 2), CString(u"OK"));
    EXPECT_EQ(ArwFore(c, 4, 2), kArwBlue);

    // Input errors: the warning, the list, no printing.
    EXPECT_TRUE(dlg->GetDlgItem(CCmdMeasureArwResultDlg::IDC_WARNING)->IsWindowVisible());
    EXPECT_TRUE(dlg->GetDlgItem(CCmdMeasureArwResultDlg::IDC_ERRORS)->IsWindowEnabled());
    EXPECT_FALSE(dlg->GetDlgItem(CCmdMeasureArwResultDlg::IDC_PRINT)->IsWindowEnabled());
    std::vector<CString> listed;
    // The messages are copied out while the error list is open, as it is gone once the command
    // returns.
    answer = [&listed](CDialog& d) {
        if (auto* errors = dynamic_cast<CErrorListDlg*>(&d))
            listed = errors->m_errors;
    };
    dlg->SendMessage(WM_COMMAND, CCmdMeasureArwResultDlg::IDC_ERRORS, 0);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0], CString(u"計算ピッチには0より大きい値を入力してください。"));
    dlg->SendMessage(WM_COMMAND, CCmdMeasureArwResultDlg::IDC_RESULT_LIST, 0);
    dlg->SendMessage(WM_COMMAND, CCmdMeasureArwResultDlg::IDC_GRAPHS, 0);
    EXPECT_TRUE(Opened<CRefMeasureArwResultListDlg>());
    EXPECT_TRUE(Opened<CRefMeasureArwResultGraphDlg>());

    // Without errors printing opens the print items, then the preview.
    m.arwRes.messages.RemoveAll();
    // Removing the messages does not change an open dialog; it has to be filled again before the
    // warning goes and printing is allowed.
    dlg->SetDlgData();
    EXPECT_FALSE(dlg->GetDlgItem(CCmdMeasureArwResultDlg::IDC_WARNING)->IsWindowVisible());
    EXPECT_TRUE(dlg->GetDlgItem(CCmdMeasureArwResultDlg::IDC_PRINT)->IsWindowEnabled());
    int entryResult = 0;
    bool previewed = false;
    answer = [&entryResult, &previewed](CDialog& d) {
        // The runner comes here for each dialog that opens, so the result is kept with "or" and a
        // later dialog cannot clear it.
        previewed = previewed || dynamic_cast<CPrintPreviewDlg*>(&d) != nullptr;
        if (dynamic_cast<CPrintEntryArwDlg*>(&d)) {
            EXPECT_EQ(d.IsDlgButtonChecked(CPrintEntryArwDlg::IDC_STRESS), UINT(BST_CHECKED));
            // The print items need an OK to get on to the preview. The preview is just noted and
            // then cancelled by the runner.
            d.SendMessage(WM_COMMAND, IDOK, 0);
            entryResult = d.GetModalResult();
        }
    };
    // Earlier messages are removed so that the check on the last text is about printing alone.
    boxes.Clear();
    dlg->SendMessage(WM_COMMAND, CCmdMeasureArwResultDlg::IDC_PRINT, 0);
    EXPECT_EQ(entryResult, IDOK);
    // The preview shows the wall's report.
    EXPECT_NE(boxes.LastText(), CString(u"印刷する項目がありません。"));
    EXPECT_TRUE(previewed);

    // Only looked at, OK closes as a cancel (nothing to redesign or save)
    // and switches the report off; nothing is recalculated.
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(frame.Last(0x8216).wParam, 2u);
    EXPECT_EQ(frame.lastAnswer, 0);
    EXPECT_EQ(print.bArw, 0);
    EXPECT_EQ(print.bArwStress, 0);
    // The length set by hand is still there; a recalculation would have replaced it.
    EXPECT_DOUBLE_EQ(Selected().arwRes.values.L, 9.91);
}

// Unlike the test before, this one runs the real design, because the given length has to give new
// results and Cancel has to bring the old ones back.
TEST_F(ArwDialogsTest, AGivenEmbedmentLengthRecalculatesAndCancelRestoresTheDesign)
{
    QTemporaryDir work;
    // The calculation works in a folder of its own, set before CalcMeasure runs and removed with
    // the test.
    CurrentTornvikSettings().workFolder = CString(work.path());
    CPrmMeasure& m = AddWall();
    m.arw.steelID = 2; // SP-Ⅲ
    FillDesignableWall(m.arw);
    // These three ask for a minimum length of 5, which makes the length column show a number
    // instead of a dash.
    m.arw.lminFlag = 1;
    m.arw.lminMode = 1;
    m.arw.lminValue = 5;
    ASSERT_TRUE(m.CalcMeasure(0, &core.m_Core.m_CoreLiquid.m_PrmAnalyzeArray, &core.m_Core.m_CoreCommon, &core.m_Data,
        &core.m_Core.m_EstyManager))
        << (m.arwRes.messages.GetSize() ? m.arwRes.messages[0].ToQString().toStdString() : "");
    // Kept as a plain number, since the edit below writes new results into the measure.
    const double L = m.arwRes.values.L;
    EXPECT_EQ(stage.CmdMeasureArwResult(&frame), 0);
    auto* dlg = dynamic_cast<CCmdMeasureArwResultDlg*>(stage.GetSlot(Slot::SLOT_MEASURE_ARW_RESULT));
    ASSERT_NE(dlg, nullptr);
    dlg->Invalidate();
    ArwSaveGrab(*dlg, "arw-result-designed.png");
    CSpread7& s = dlg->SectionGrid();
    EXPECT_NE(SprGetText(&s, 9, 1), CString(u"-")) << "the minimum length is set";
    EXPECT_FALSE(SprGetText(&dlg->CheckGrid(), 1, 1).IsEmpty());

    // The box opens the embedment cell, which is locked until then.
    WindowDriver(*dlg).Click(CCmdMeasureArwResultDlg::IDC_EDIT_LENGTH);
    EXPECT_FALSE(SprIsLocked(&s, 10, 1));
    ASSERT_TRUE(s.UserEdit(10, 1, CString(u"6.5")));
    // The entry goes into the measure at once as a flag and a length, before OK is pressed.
    EXPECT_EQ(Selected().arw.neireFlag, 1);
    EXPECT_DOUBLE_EQ(Selected().arw.neireL, 6.5);
    EXPECT_EQ(SprGetText(&s, 10, 1), CString(u"6.500"));
    // la 1 + bearing depth 6 + l 6.5.
    EXPECT_EQ(SprGetText(&s, 11, 1), CString(u"13.500"));
    // Compared with the stress now in the results, written with two decimals, so a grid still
    // showing the value from before the edit would fail.
    EXPECT_EQ(SprGetText(&dlg->CheckGrid(), 1, 1), FormatDouble(Selected().arwRes.values.sgm, 2));

    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(frame.Last(0x8216).wParam, 2u);
    EXPECT_EQ(frame.lastAnswer, 0);
    // Cancel has to bring back the input and the results together, or the measure would show a
    // design that does not belong to its values.
    EXPECT_EQ(Selected().arw.neireFlag, 0);
    EXPECT_DOUBLE_EQ(Selected().arwRes.values.L, L);
    // The settings are shared by the whole program, so they go back to their defaults and later
    // tests do not point at a folder that has been removed.
    CurrentTornvikSettings() = TornvikSettings();
}
